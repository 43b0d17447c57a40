#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "quarle/data/tuning.h"
#include "quarle/play/p_host.h"
#include "quarle/ui/st_bar.h"
#include "quarle/ui/st_cheats.h"
#include "shell/g_flow.h"
#include "st_world.h"

namespace tw::quarle {
namespace {

using test::calls;

// Without releasing them: a released keys key would turn the keys pop-up's pages.
void Type(std::string_view keys) {
  for (const char key : keys) ST_HandleEvent({EventType::KeyDown, key, key});
}

// One row of the table: the keys to type, the message that must stand at the end, and a check run
// on the same player straight after.
struct CheatCase {
  const char* typed;
  const char* message;
  std::function<void(Player&)> check;
};

TEST(QuarleCheats, EachCheatHasItsEffect) {
  const auto owns_all_but_relic = [](Player& p) {
    for (int w = 0; w < kNumWeapons; ++w) EXPECT_EQ(p.weapons_owned[Weapon{w}], w != 7) << w;
    EXPECT_EQ(p.ammo, p.max_ammo);
    EXPECT_EQ(p.armour_points, 200);
    EXPECT_EQ(p.armour_type, 2);
  };
  const CheatCase cases[] = {
      {"dowmarquil", "You're Invincible!",
       [](Player& p) {
         EXPECT_TRUE(p.cheats.Has(Cheat::God));
         EXPECT_EQ(p.body->health, 100);
         EXPECT_EQ(p.health, 66);  // From the tuning.
         EXPECT_TRUE(p.status_changed);
       }},
      {"dowmarquildowmarquil", "You're mortal again.",
       [](Player& p) { EXPECT_FALSE(p.cheats.Has(Cheat::God)); }},
      {"falnurek", "Ammo Added", owns_all_but_relic},
      {"tocha", "No Clipping Mode ON",
       [](Player& p) {
         EXPECT_TRUE(p.cheats.Has(Cheat::NoClip));
         EXPECT_TRUE(p.body->flags.Has(Flag::PassesWalls));
       }},
      {"tochatocha", "No Clipping Mode OFF",
       [](Player& p) { EXPECT_FALSE(p.body->flags.Has(Flag::PassesWalls)); }},
      {"sunvold", "STEALTH BOOTS ON", [](Player& p) { EXPECT_EQ(p.cheats.bits, 4u); }},
      {"sunvoldsunvold", "STEALTH BOOTS OFF", [](Player& p) { EXPECT_EQ(p.cheats.bits, 0u); }},
      {"klavenb", "Power-up Toggled",
       [](Player&) { EXPECT_EQ(calls.powers, std::vector{Power::Strength}); }},
      {"klavenbklavenb", "Power-up Toggled",
       [](Player& p) { EXPECT_EQ(p.powers[Power::Strength], 1); }},  // Strength stays on.
      {"klaveniklaveni", "Power-up Toggled",
       [](Player& p) { EXPECT_EQ(p.powers[Power::Invisibility], 0); }},
      {"klavenmklavenm", "Power-up Toggled",
       [](Player& p) { EXPECT_EQ(p.powers[Power::EnvironmentSuit], 1); }},
      {"klavenh", "Items added",
       [](Player&) {
         const std::vector<std::pair<Sprite, Thing>> items{{Sprite::PTCH, Thing::MedPatch},
                                                           {Sprite::MKIT, Thing::MedicalKit},
                                                           {Sprite::SURG, Thing::SurgeryKit}};
         EXPECT_EQ(calls.items, items);
       }},
      {"klavenpklavenp", "Items added",
       [](Player& p) {
         EXPECT_TRUE(p.backpack);
         EXPECT_EQ(p.max_ammo[Ammo::Bullets], 500);  // Doubled once only.
         EXPECT_EQ(calls.ammo.size(), 14u);
         EXPECT_EQ(calls.ammo[6], Ammo::PhosphorusGrenades);
       }},
      {"klavens", "Items added",
       [](Player&) {
         const std::vector<std::pair<Sprite, Thing>> items{{Sprite::TOKN, Thing::StaminaToken},
                                                           {Sprite::TOKN, Thing::AccuracyToken}};
         EXPECT_EQ(calls.items, items);
       }},
      {"klavent", "Items added",
       [](Player&) { EXPECT_EQ(calls.powers, std::vector{Power::Targeter}); }},
      {"klaven", "Bzrk, Inviso, Mask, Health, Pack, Stats", [](Player&) {}},
      {"yux", "ang=0x40000000;x,y=(0xfff00000,0x20000)", [](Player&) {}},
      {"mivandrel", "Kill-all mode toggled", [](Player&) { EXPECT_TRUE(cheat_killall); }},
      {"garbelinox", "Gold added",
       [](Player&) {
         const std::vector<std::pair<Sprite, Thing>> items{{Sprite::TUFF, Thing::ToughnessMedal}};
         EXPECT_EQ(calls.items, items);
       }},
      {"vump01", "Music Change", [](Player&) { EXPECT_EQ(calls.songs, std::vector{1}); }},
      {"vump34", "Music Change", [](Player&) { EXPECT_EQ(calls.songs, std::vector{34}); }},
      {"vump00", "NO SUCH SONG", [](Player&) { EXPECT_TRUE(calls.songs.empty()); }},
      {"vump35", "NO SUCH SONG", [](Player&) { EXPECT_TRUE(calls.songs.empty()); }},
      {"wemb", "devparm ON", [](Player&) { EXPECT_TRUE(flow.dev_mode); }},
      {"wembwemb", "devparm OFF", [](Player&) { EXPECT_FALSE(flow.dev_mode); }},
      {"yulk05", "Changing Level...",
       [](Player&) {
         EXPECT_EQ(calls.exits, (std::vector<std::pair<int32_t, int32_t>>{{5, 0}}));
       }},
      {"trelk3", "Spawning to spot", [](Player&) { EXPECT_EQ(calls.spots, std::vector{3}); }},
      {"trelk:", "Spawning to spot", [](Player&) { EXPECT_EQ(calls.spots, std::vector{10}); }},
  };
  for (const CheatCase& c : cases) {
    Player& player = test::StartBar();
    // StartBar leaves tuning and cheat_killall alone, so both are set here. The kill-all word
    // toggles, and a true left by an earlier run would turn to false.
    tuning.god_mode_health = 66;
    cheat_killall = false;
    player.body->angle = 0x40000000;
    // In 16.16 fixed point -16 units is -0x100000, which as unsigned 32-bit hex is the 0xfff00000
    // that yux reports; 2 units are 0x20000.
    player.body->x = -16 * 65536;
    player.body->y = 2 * 65536;
    Type(c.typed);
    EXPECT_EQ(player.message, c.message) << c.typed;
    c.check(player);
  }
}

// Refused numbers leave no trace.
TEST(QuarleCheats, WarpsAndSpotsOutsideTheirRangesDoNothing) {
  // The warp stops at 34 for Quarle1_31 but at 40 for Quarle1_2, and refuses 00 in both. The spot
  // is one character counted from '0', so ':' is 10 and still taken in the table above, while ';'
  // is 11 and refused along with 0.
  const struct {
    GameVersion version;
    const char* typed;
    bool accepted;
  } cases[] = {
      {GameVersion::Quarle1_31, "yulk34", true},  {GameVersion::Quarle1_31, "yulk35", false},
      {GameVersion::Quarle1_31, "yulk00", false}, {GameVersion::Quarle1_2, "yulk40", true},
      {GameVersion::Quarle1_2, "yulk41", false},  {GameVersion::Quarle1_2, "yulk00", false},
      {GameVersion::Quarle1_31, "trelk0", false}, {GameVersion::Quarle1_31, "trelk;", false},
  };
  for (const auto& c : cases) {
    Player& player = test::StartBar();
    game.version = c.version;
    Type(c.typed);
    // A warp is recorded in exits and a spot in spots, so the sum lets one expectation cover both
    // kinds: exactly one call when accepted, none when refused.
    EXPECT_EQ(calls.exits.size() + calls.spots.size(), c.accepted ? 1u : 0u) << c.typed;
    if (!c.accepted) {
      EXPECT_EQ(player.message, "") << c.typed;
    }
  }
}

TEST(QuarleCheats, KeysComeInTwoStepsAndThenGo) {
  Player& player = test::StartBar();
  Type("plest");
  EXPECT_EQ(std::count(player.keys.begin(), player.keys.end(), true), 16);
  EXPECT_TRUE(player.keys[15]);
  // The second typing adds 11 keys to the 16 held, and the third, with 27 held, clears them all.
  Type("plest");
  EXPECT_EQ(std::count(player.keys.begin(), player.keys.end(), true), 27);
  EXPECT_EQ(player.message, "Cheater Keys Added");
  Type("plest");
  EXPECT_EQ(std::count(player.keys.begin(), player.keys.end(), true), 0);
  EXPECT_EQ(player.message, "Keys removed");
}

TEST(QuarleCheats, TheRelicStepsThroughItsPiecesAndIsTaken) {
  Player& player = test::StartBar();
  for (int piece = 0; piece <= 4; ++piece) {
    Type("fusk");
    EXPECT_TRUE(player.weapons_owned[Weapon::Relic]);
    EXPECT_EQ(player.relic_piece, piece);
    EXPECT_EQ(player.pending_weapon, Weapon::Relic);
  }
  // The five typings above step relic_piece from 0 to 4; a sixth finds the last piece held and
  // takes the weapon away, with -1 standing for no piece.
  Type("fusk");
  EXPECT_FALSE(player.weapons_owned[Weapon::Relic]);
  EXPECT_EQ(player.relic_piece, -1);
}

TEST(QuarleCheats, NetworkGamesAndTheTitleOnlyChangeMusicAndDeveloperMode) {
  for (const bool netgame : {true, false}) {
    Player& player = test::StartBar();
    game.netgame = netgame;
    flow.user_game = netgame;  // Without a network game: the title pages.
    Type("dowmarquilfalnurektochamivandrel");
    // Bits of 0 rule out both invincibility and no clipping in one check.
    EXPECT_EQ(player.cheats.bits, 0u);
    EXPECT_FALSE(player.weapons_owned[Weapon::Crossbow]);
    EXPECT_FALSE(cheat_killall);
    Type("vump05wemb");
    EXPECT_EQ(calls.songs, std::vector{5});
    EXPECT_TRUE(flow.dev_mode);
  }
}

// A key that completes one of the first group is not offered to the rest of it, and a dead
// player's keys reach no cheat.
TEST(QuarleCheats, OnlyTheFirstOfAGroupActsAndOnlyForTheLiving) {
  Player& player = test::StartBar();
  // With the same word in two cheats, one final key completes both, which shows that god is tried
  // before no clipping and ends the group's turn.
  cheats.god.sequence = "tocha";
  Type("tocha");
  EXPECT_TRUE(player.cheats.Has(Cheat::God));
  EXPECT_FALSE(player.cheats.Has(Cheat::NoClip));
  cheats = Cheats();

  Player& dead = test::StartBar();
  // Only the body's health drops. The player's own health keeps the 100 from StartBar, so the
  // refusal rests on the body's value.
  dead.body->health = 0;
  Type("falnurek");
  EXPECT_FALSE(dead.weapons_owned[Weapon::Crossbow]);
}

}  // namespace
}  // namespace tw::quarle
