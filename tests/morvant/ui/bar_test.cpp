/*
 * Drives the status bar's ticker, drawing and cheat input for player 0, then reads the outcome
 * from single pixels or from the player and bar state. A digit is recognised by its colour, a base
 * plus the digit's value, so one pixel tells which number was drawn. The height of the view window
 * picks the layout: 316 rows leave the bar visible, and the frame's full height gives the
 * full-frame display. Table tests run SetUp again where a case would otherwise inherit the last
 * one's changes.
 */
#include <vector>

#include "morvant/ui/sb_bar.h"
#include "morvant/ui/sb_cheats.h"
#include "morvant/ui/tx_font.h"
#include "render/r_main.h"
#include "screen.h"
#include "world/m_random.h"

namespace tw::morvant {
namespace {

class MorvantBar : public MorvantScreen {
 protected:
  // The bar's state is cleared after SB_Init, so every test starts with the marker at 0 and the
  // sound display off. Health is kept both in the player and in the body, and the two start equal
  // at 50; tests that change only one of them show which one the code reads.
  void SetUp() override {
    MorvantScreen::SetUp();
    SB_Init();
    status_bar = {};
    view_window = {.x = 0, .y = 0, .width = kFrameWidth, .height = 316};
    player().body = &body;
    player().health = body.health = 50;
  }

  Player& player() { return players[0]; }

  MapObject body;
};

// From 50 to 20 the gap is 30, a quarter of it 7, hence 43. From 0 to 100 the quarter, 25, is held
// to 8, and from 100 to 98 it would be 0, so the marker moves 1. Health below zero counts as 0: 10
// goes to 8, where a target of -5 would have given 7.
TEST_F(MorvantBar, TheChainMovesAQuarterOfTheWayAtLeastOneAndAtMostEight) {
  const struct {
    int marker;
    int health;
    int next;
  } cases[] = {
      {0, 100, 8}, {100, 98, 99}, {50, 20, 43}, {10, -5, 8}, {40, 40, 40}, {37, 40, 38},
  };
  for (const auto& c : cases) {
    status_bar.health_marker = c.marker;
    body.health = c.health;
    SB_StatusBarTicker();
    EXPECT_EQ(status_bar.health_marker, c.next) << c.marker << " to " << c.health;
  }
}

// Demos recorded with the bar's draws play back only if every odd tic makes one, drawn or not.
TEST_F(MorvantBar, TheChainWiggleDrawsFromThePlayStreamOnOddTics) {
  M_ResetRandom();
  // The expected wiggles are the low bits of the stream's first three draws, for tics 1, 3 and 5.
  // The stream is then rewound so that the ticker meets the same numbers, and an extra draw on an
  // even tic would shift them and raise the final index above 3.
  std::vector<int> expected;
  for (int tic = 0; tic < 6; ++tic) {
    if (tic & 1) expected.push_back(P_GameRandom() & 1);
  }
  M_ResetRandom();
  std::vector<int> wiggles;
  for (int tic = 0; tic < 6; ++tic) {
    level.time = tic;
    SB_StatusBarTicker();
    if (tic & 1) wiggles.push_back(status_bar.chain_wiggle);
  }
  EXPECT_EQ(wiggles, expected);
  EXPECT_EQ(random_streams.play_index, 3);
}

// The gem sits at 17 + health x 256 / 100, a unit lower while the chain wiggles.
TEST_F(MorvantBar, TheLifeGemShowsTheHealthMarker) {
  // 17 + 50 x 256 / 100 puts the gem at 145.
  status_bar.health_marker = 50;
  SB_DrawStatusBar();
  EXPECT_EQ(UnitPixel(145, 191), kLifeGemColour);
  EXPECT_EQ(UnitPixel(70, 170), kDigitColour + 5);  // The life number, tens and ones.
  EXPECT_EQ(UnitPixel(79, 170), kDigitColour + 0);

  // The gem follows the marker and not the health: 51 gives 17 + 130 = 147 with the fraction cut,
  // while 60 would give 170.
  body.health = 60;
  status_bar.health_marker = 51;
  status_bar.chain_wiggle = 1;
  SB_DrawStatusBar();
  EXPECT_EQ(UnitPixel(147, 192), kLifeGemColour);
  EXPECT_NE(UnitPixel(147, 191), kLifeGemColour);
}

TEST_F(MorvantBar, NumbersAreCappedAtThreeDigitsAndSmallOnesAtTwo) {
  const struct {
    int value;
    std::array<int, 3> digits;  // Hundreds, tens and ones; -1 where nothing is drawn.
  } large[] = {
      {1234, {9, 9, 9}},
      {150, {1, 5, 0}},
      {7, {-1, -1, 7}},
      {40, {-1, 4, 0}},
  };
  // Digits stand 9 units apart and leading zeros stay blank. The frame is wiped for each case, so
  // that a digit of the previous number cannot pass for one of this number.
  for (const auto& c : large) {
    std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
    SB_DrawNumber(c.value, 100, 50);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(UnitPixel(100 + 9 * i, 50), c.digits[i] < 0 ? 0 : kDigitColour + c.digits[i])
          << c.value << " digit " << i;
    }
  }
  const struct {
    int value;
    std::array<int, 2> digits;  // Tens and ones.
  } small[] = {{150, {9, 9}}, {42, {4, 2}}, {7, {-1, 7}}, {1, {-1, -1}}, {0, {-1, 0}}};
  // A small 1 draws nothing at all, though 0 does draw its digit.
  for (const auto& c : small) {
    std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
    SB_DrawSmallNumber(c.value, 100, 50);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(UnitPixel(100 + 4 * i, 50), c.digits[i] < 0 ? 0 : kSmallDigitColour + c.digits[i])
          << c.value << " digit " << i;
    }
  }
}

// Over the full frame the health stands in big digits at the bottom left, centred at 11, 23, 35.
TEST_F(MorvantBar, TheFullFrameShowsHealthInBigDigitsAndNoneBelowZero) {
  view_window.height = kFrameHeight;
  const struct {
    int health;
    std::array<int, 3> digits;
  } cases[] = {{105, {1, 0, 5}}, {-20, {-1, -1, 0}}, {42, {-1, 4, 2}}};
  for (const auto& c : cases) {
    std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
    body.health = c.health;
    SB_DrawStatusBar();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(UnitPixel(8 + 12 * i, 180), c.digits[i] < 0 ? 0 : kBigDigitColour + c.digits[i])
          << c.health << " digit " << i;
    }
  }
}

// Its title blinks with bit 4 of the level time; the table stays, and a free channel shows dashes.
TEST_F(MorvantBar, TheSoundDisplaysTitleBlinksOverTheChannels) {
  TX_LoadFonts();
  status_bar.sound_debug = true;
  snd_channels = 2;
  // 15 is the last tic with bit 4 clear and 16 the first with it set. With two channels the table
  // ends at row 50, so row 60 has to stay empty.
  for (const int time : {15, 16}) {
    std::fill(frame_buffer, frame_buffer + kFrameSize, 0);
    level.time = time;
    SB_DrawStatusBar();
    const bool shown = time & 16;
    EXPECT_EQ(UnitPixel(1, 20), shown ? '*' : 0) << time;
    EXPECT_EQ(UnitPixel(1, 30), 'N') << time;
    EXPECT_EQ(UnitPixel(260, 30), 'D') << time;
    EXPECT_EQ(UnitPixel(1, 40), '-') << time;
    EXPECT_EQ(UnitPixel(1, 50), '-') << time;
    EXPECT_EQ(UnitPixel(1, 60), 0) << time;
  }
  // The channel count is a global that SetUp above does not restore.
  snd_channels = 8;
}

// Player 1 has left the deathmatch: the bar still counts the frags against him, the full frame
// only those against the players still in the game.
TEST_F(MorvantBar, TheBarCountsEveryFragAndTheFullFrameThoseOfThePlayersLeft) {
  game.deathmatch = 1;
  game.player_in_game = {true, false, true, false};
  // The bar shows 3 + 2 = 5; the full frame leaves out player 1's 3 and shows 2.
  player().frags = {0, 3, 2, 0};
  SB_ForceRedraw();
  SB_DrawStatusBar();
  EXPECT_EQ(UnitPixel(79, 170), kDigitColour + 5);

  view_window.height = kFrameHeight;
  SB_DrawStatusBar();
  EXPECT_EQ(UnitPixel(63, 185), kDigitColour + 2);
}

// The count and the picture of the ammunition stand at (109, 162) and (111, 172).
TEST_F(MorvantBar, AnEmptyWeaponShowsNoAmmunition) {
  player().ready_weapon = Weapon::Wand;
  int32_t& ammo = player().ammo[weapon_info[Weapon::Wand].ammo];
  ammo = 25;
  SB_ForceRedraw();
  SB_DrawStatusBar();
  EXPECT_EQ(UnitPixel(118, 162), kDigitColour + 2);
  EXPECT_EQ(UnitPixel(127, 162), kDigitColour + 5);

  // No redraw is forced after the count drops to 0, so the next draw has to replace the digits by
  // itself. A pixel inside the square serves as the reference colour for both digit places.
  ammo = 0;
  SB_DrawStatusBar();
  const uint8_t black_square = UnitPixel(110, 163);
  EXPECT_EQ(UnitPixel(127, 162), black_square);
  EXPECT_EQ(UnitPixel(118, 162), black_square);
  // The square hides the picture too: it is drawn as over an unarmed player.
  std::vector<uint8_t> unarmed(frame_buffer, frame_buffer + kFrameSize);
  player().ready_weapon = Weapon::Staff;
  SB_DrawStatusBar();
  EXPECT_TRUE(std::equal(unarmed.begin(), unarmed.end(), frame_buffer));
}

// Sends key presses only, and ignores whether the responder took them.
void Type(std::string_view keys) {
  for (const char key : keys) SB_CheatResponder({EventType::KeyDown, key, key});
}

TEST_F(MorvantBar, EachCheatHasItsEffect) {
  // Each case sets up the player, types the word and tests the result. The repeated words cover
  // the morphed player, who is healed to 30 instead of 100 and keeps his weapons.
  const struct {
    const char* sequence;
    void (*prepare)(Player& player);
    bool (*done)(const Player& player);
  } cases[] = {
      {"belstag", [](Player&) {}, [](const Player& p) { return p.cheats.Has(Cheat::God); }},
      {"jurvo", [](Player&) {}, [](const Player& p) { return p.cheats.Has(Cheat::NoClip); }},
      {"glurt", [](Player&) {},
       [](const Player& p) { return p.health == 100 && p.body->health == 100; }},
      {"glurt", [](Player& p) { p.morph_tics = 100; },
       [](const Player& p) { return p.health == 30 && p.body->health == 30; }},
      {"dwim", [](Player&) {},
       [](const Player& p) {
         return p.Holds(Key::Yellow) && p.Holds(Key::Green) && p.Holds(Key::Blue);
       }},
      {"kravo", [](Player&) {}, [](const Player&) { return status_bar.sound_debug; }},
      {"pokely", [](Player& p) { p.power(Power::WeaponLevel2) = 500; },
       [](const Player& p) { return p.power(Power::WeaponLevel2) == 0; }},
      {"zuvet",
       [](Player& p) {
         p.weapons_owned.fill(true);
         p.ready_weapon = Weapon::Crossbow;
       },
       [](const Player& p) {
         return p.weapons_owned[Weapon::Staff] && !p.weapons_owned[Weapon::Wand] &&
                !p.weapons_owned[Weapon::Gauntlets] && p.pending_weapon == Weapon::Staff;
       }},
      {"zuvet",
       [](Player& p) {
         p.weapons_owned.fill(true);
         p.morph_tics = 100;
       },
       [](const Player& p) { return p.weapons_owned[Weapon::Wand]; }},
  };
  for (const auto& c : cases) {
    SetUp();
    // Forgets partly typed words, so a case cannot finish a sequence begun in an earlier one.
    cheats = {};
    c.prepare(player());
    Type(c.sequence);
    EXPECT_TRUE(c.done(player())) << c.sequence;
  }
}

TEST_F(MorvantBar, AllWeaponsFillsTheBagOnceAndLeavesOutWhatSharewareLacks) {
  for (const GameMode mode : {GameMode::Retail, GameMode::Shareware}) {
    SetUp();
    game.mode = mode;
    // Typing the word twice shows that the bag counts once: the limit goes from 50 to 100 and not
    // on to 200.
    player().max_ammo.fill(50);
    Type("fendu");
    Type("fendu");
    EXPECT_EQ(player().armour_points, 200);
    EXPECT_EQ(player().armour_type, kEnchantedShield);
    EXPECT_EQ(player().max_ammo[Ammo::Arrows], 100);
    EXPECT_EQ(player().ammo[Ammo::Arrows], 100);
    const bool shareware = mode == GameMode::Shareware;
    EXPECT_TRUE(player().weapons_owned[Weapon::Gauntlets]);
    EXPECT_TRUE(player().weapons_owned[Weapon::Claw]);
    EXPECT_EQ(player().weapons_owned[Weapon::Runestaff], !shareware);
    EXPECT_EQ(player().weapons_owned[Weapon::Mace], !shareware);
    EXPECT_FALSE(player().weapons_owned[Weapon::Beak]);
  }
}

// The two characters after the word: a letter from "a" for the kind, and how many; "z" and "0"
// for 16 of every kind.
TEST_F(MorvantBar, TheArtifactCheatGivesWhatItsCharactersName) {
  // Ten kinds at 16 each make 160. Shareware lacks two of them, "d" and "j", which leaves 8 x 16 =
  // 128. "k" lies past the last kind, and a count of "0" means 16 only after "z", so "a0" gives
  // nothing.
  const struct {
    const char* typed;
    GameMode mode;
    int kinds;      // Slots filled.
    int artifacts;  // All held.
  } cases[] = {
      {"hespoz0", GameMode::Retail, 10, 160}, {"hespoz0", GameMode::Shareware, 8, 128},
      {"hespoc3", GameMode::Retail, 1, 3},    {"hespod2", GameMode::Retail, 1, 2},
      {"hespod2", GameMode::Shareware, 0, 0}, {"hespoj9", GameMode::Shareware, 0, 0},
      {"hespok5", GameMode::Retail, 0, 0},    {"hespoa0", GameMode::Retail, 0, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    cheats = {};
    game.mode = c.mode;
    Type(c.typed);
    EXPECT_EQ(player().slot_count, c.kinds) << c.typed;
    EXPECT_EQ(player().artifact_count, c.artifacts) << c.typed;
  }
  SetUp();
  Type("hespoc3");
  EXPECT_EQ(player().inventory[0].artifact, Artifact::HealerFlask);
}

// The keys typed while dead feed no sequence, so the word goes on where it stopped.
TEST_F(MorvantBar, CheatsNeedASinglePlayerAliveBelowTheHardestSkill) {
  cheats = {};
  game.netgame = true;
  Type("belstag");
  game.netgame = false;
  game.skill = Skill::Hardest;
  Type("belstag");
  EXPECT_FALSE(player().cheats.Has(Cheat::God));

  game.skill = Skill::Medium;
  // Five letters are accepted while the player lives. The first "ag" is typed at health 0 and
  // ignored, so the second one, at health 1, still completes the word.
  Type("belst");
  player().health = 0;
  Type("ag");
  EXPECT_FALSE(player().cheats.Has(Cheat::God));
  player().health = 1;
  Type("ag");
  EXPECT_TRUE(player().cheats.Has(Cheat::God));
}

}  // namespace
}  // namespace tw::morvant
