/*
 * Types cheat words key by key into SB_HandleCheatKey and checks what they do to the console
 * player and what they ask of the host, as recorded in requests. The handler keeps its progress
 * between keys, so a word can be followed by digits that complete its argument. Which words are
 * known depends on game.mode, so the mode is set before SB_Init, both in the fixture and in the
 * test that changes it.
 */
#include <string>
#include <vector>

#include "sarnu/play/p_inventory.h"
#include "sarnu/ui/sb_bar.h"
#include "sarnu/ui/sb_cheats.h"
#include "screens.h"

namespace tw::sarnu {
namespace {

using namespace test_screens;

class SarnuCheats : public SarnuScreen {
 protected:
  void SetUp() override {
    SarnuScreen::SetUp();
    body.health = 100;
    players[0].body = &body;
    game.mode = GameMode::Commercial;
    SB_Init();
  }
  void TearDown() override {
    players = {};
    game.mode = {};
  }

  // The result for the last key.
  static int32_t Type(std::string_view keys) {
    int32_t result = 0;
    for (const char c : keys) result = SB_HandleCheatKey({EventType::KeyDown, c, c});
    return result;
  }

  MapObject body;
};

TEST_F(SarnuCheats, WordsChangeTheConsolePlayer) {
  Player& player = players[0];
  Type("vorpo");
  EXPECT_TRUE(player.cheats.Has(Cheat::God));
  Type("bremfulda");
  // 2047 has its lowest eleven bits set, one for each key.
  EXPECT_EQ(player.keys, 2047u);
  Type("qev");
  EXPECT_EQ(player.mana[Mana::Green], 200);
  EXPECT_TRUE(player.weapon_owned[Weapon::Fourth]);
  EXPECT_EQ(player.armor_points[Armor::Amulet], player.info().armor_value[Armor::Amulet] << 16);
  body.health = 3;
  Type("yintova");
  // Health is kept both in the player and in the body, and the cheat has to restore the two
  // together.
  EXPECT_EQ(std::pair(player.health, body.health), std::pair(100, 100));
  Type("corvelt");
  EXPECT_EQ(requests.granted.size(), 15u * 25u);
  EXPECT_EQ(requests.messages, (std::vector<std::string>{"GOD MODE ON", "ALL KEYS", "ALL WEAPONS",
                                                         "FULL HEALTH", "ALL ARTIFACTS"}));
}

TEST_F(SarnuCheats, TheClassCheatTakesOnlyZeroToTwo) {
  struct Case {
    char digit;
    const char* message;  // After the prompt.
  };
  // '3' is just above the allowed range and '/' is the character just below '0'. The valid digit
  // must come last, because the cases before it expect the class to be Fighter still.
  for (const Case& c : {Case{'3', "INVALID PLAYER CLASS"}, Case{'/', "INVALID PLAYER CLASS"},
                        Case{'a', "INVALID PLAYER CLASS"}, Case{'2', nullptr}}) {
    requests.messages.clear();
    EXPECT_EQ(Type("plimberfaunt"), 0);
    EXPECT_EQ(requests.messages, std::vector<std::string>{"ENTER NEW PLAYER CLASS (0 - 2)"});
    Type(std::string(1, c.digit));
    if (c.message) {
      EXPECT_EQ(requests.messages.back(), c.message) << c.digit;
      EXPECT_EQ(players[0].player_class, PlayerClass::Fighter);
    }
  }
  EXPECT_EQ(players[0].player_class, PlayerClass::Mage);
  EXPECT_EQ(slot_classes[0], PlayerClass::Mage);
}

TEST_F(SarnuCheats, NothingCompletesAtTheHardestSkillOrWhenDead) {
  game.skill = Skill::Hardest;
  Type("vorpo");
  game.skill = Skill::Medium;
  // Only the player's own health is 0, while the body still has 100, so the refusal rests on
  // player.health.
  players[0].health = 0;
  Type("vorpo");
  EXPECT_FALSE(players[0].cheats.Has(Cheat::God));
  EXPECT_TRUE(requests.messages.empty());
}

TEST_F(SarnuCheats, TheThirdWarningPassesTheFirstTwo) {
  // One, two and three repeats of the word are separate rows, matched side by side. The second
  // word completes the one-word row again and the two-word row; the third completes the one-word
  // and three-word rows, while the two-word row, begun afresh, is only half done.
  Type("sevlonsevlonsevlon");
  EXPECT_EQ(requests.messages,
            (std::vector<std::string>{"FIRST WARNING", "FIRST WARNING", "SECOND WARNING",
                                      "FIRST WARNING", "NO MORE WARNINGS"}));
  EXPECT_EQ(requests.damage, 10000);
}

TEST_F(SarnuCheats, WarpsGoByWarpNumber) {
  struct Case {
    const char* digits;
    const char* message;
    int map;  // Teleported to, or 0.
  };
  // Map 2 has warp number 3; map 3 (warp 5) has no lump; map 1 is the current one.
  for (const Case& c :
       {Case{"03", "LEVEL WARP", 2}, Case{"01", "BAD INPUT", 0}, Case{"x3", "BAD INPUT", 0},
        Case{"05", "CAN'T FIND MAP", 0}, Case{"42", "CAN'T FIND MAP", 0}}) {
    requests = {};
    Type(std::string("drumo") + c.digits);
    EXPECT_EQ(requests.messages, std::vector<std::string>{c.message}) << c.digits;
    EXPECT_EQ(requests.teleports.empty(), c.map == 0);
    if (c.map) {
      EXPECT_EQ(requests.teleports[0], std::pair(c.map, 0));
    }
  }
}

TEST_F(SarnuCheats, TheFourLevelSetHasItsOwnWords) {
  game.mode = GameMode::Shareware;
  // Called again after the mode has changed, to take up the other set of words.
  SB_Init();
  Type("vorpo");
  EXPECT_FALSE(players[0].cheats.Has(Cheat::God));
  Type("kelmor");
  EXPECT_TRUE(players[0].cheats.Has(Cheat::God));
  Type("yorb");  // The map restart keeps its word.
  EXPECT_EQ(requests.restarts, 1);
  Type("grumblegrumblegrumble");
  EXPECT_EQ(requests.damage, 10000);
}

TEST_F(SarnuCheats, TheResultIsThatOfTheLastRow) {
  EXPECT_EQ(Type("nelbru"), 1);
  // This word does switch its cheat on, yet its last key gives 0, so a result of 0 does not mean
  // that nothing was completed.
  EXPECT_EQ(Type("vorpo"), 0);
}

}  // namespace
}  // namespace tw::sarnu
