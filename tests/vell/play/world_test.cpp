#include <gtest/gtest.h>

#include "shell/g_flow.h"
#include "support/engine.h"
#include "vell/play/arena.h"
#include "vell/play/p_attack.h"
#include "vell/play/p_damage.h"
#include "vell/play/p_missile.h"
#include "vell/play/p_move.h"
#include "vell/play/p_overflow.h"
#include "vell/play/p_spawn.h"
#include "vell/play/p_weapon.h"
#include "world/p_probe.h"

namespace tw::vell::arena {
namespace {

constexpr int kRiflemanNumber = 3004;

TEST(VellLevel, EveryPlaceableTypeSpawnsAndLasts) {
  MapBuilder map = Hall();
  int placed = 0;
  for (const ThingInfo& info : thing_info) {
    if (info.editor_number < 0) continue;
    map.AddThing(
        {.x = placed % 11 * 150 - 750, .y = placed / 11 * 150 - 750, .type = info.editor_number});
    ++placed;
  }
  StartLevel(map);
  game.player_in_game = {};
  RunTics(200);
  int left = 0;
  for (const MapObject& thing : Thinkers<MapObject>()) {
    ++left;
    EXPECT_EQ(thing.flags.Has(Flag::HangsFromCeiling) ? 256_units - thing.top() : thing.z, 0);
  }
  EXPECT_EQ(left, placed + 1);
  EXPECT_EQ(level.total_kills, 18);
  EXPECT_EQ(level.total_items, 9);
}

TEST(VellLevel, OptionsAndModeChooseTheThings) {
  MapBuilder map = Hall();
  for (const int options : {1, 2, 2, 4, 4, 4, 16 | 7}) {
    map.AddThing({.x = 500, .type = kRiflemanNumber, .options = options});
  }
  map.AddThing({.x = 600, .type = 65});  // Only the commercial game gets past this one.
  map.AddThing({.x = 700, .type = kRiflemanNumber});
  const auto kills = [&](auto change) {
    Game settings = SinglePlayerGame();
    change(settings);
    StartLevel(map, settings);
    return level.total_kills;
  };
  EXPECT_EQ(kills([](Game& g) { g.skill = Skill::Easiest; }), 3);
  EXPECT_EQ(kills([](Game&) {}), 4);
  EXPECT_EQ(kills([](Game& g) { g.skill = Skill::Hardest; }), 5);
  EXPECT_EQ(kills([](Game& g) { g.netgame = true; }), 5);
  EXPECT_EQ(kills([](Game& g) { g.mode = GameMode::Retail; }), 2);
  EXPECT_EQ(kills([](Game& g) { g.no_monsters = true; }), 0);

  for (int i = 0; i < 12; ++i) map.AddThing({.x = i * 50, .y = 500, .type = 11});
  kills([](Game& g) { g.deathmatch = 1; });
  EXPECT_EQ(deathmatch_starts.size(), 10U);
  EXPECT_EQ(Body().y, 500_units);
  EXPECT_TRUE(Hero().keys[Key::RedSkull]);
}

TEST(VellLevel, BadMapsAndPatchesEndWithAMessage) {
  MapBuilder map = Hall();
  map.AddThing({.x = 5, .y = -6, .type = 999});
  EXPECT_FATAL(StartLevel(map), "Unknown type 999 at \\(5, -6\\)");

  Game two_players = SinglePlayerGame();
  two_players.player_in_game = {true, true};
  EXPECT_FATAL(StartLevel(Hall(), two_players), "no start for player 2");

  StartLevel();
  EXPECT_FATAL(P_ChangeMobjState(Body(), State{-1}), "bad state -1");
  states[State::Rocket].tics = 0;
  EXPECT_FATAL(P_ChangeMobjState(Body(), State::Rocket), "endless chain");
}

TEST(VellLevel, TheMenuHoldsALoneGameAfterItsFirstTic) {
  StartLevel();
  flow.menu_active = true;
  RunTics(5);
  EXPECT_EQ(level.time, 1);
  game.netgame = true;
  RunTics(5);
  game.paused = true;
  RunTics(5);
  EXPECT_EQ(level.time, 6);
}

TEST(VellLevel, MonstersRespawnWhereTheyWerePlaced) {
  MapBuilder map = Hall();
  map.AddThing({.x = -500, .angle = 200, .type = kRiflemanNumber, .options = 8 | 7});
  StartLevel(map);
  game.monsters_respawn = true;
  const Ref<MapObject> corpse = All(Thing::Rifleman).at(0);
  P_ApplyDamage(*corpse, &Body(), &Body(), 30);
  ASSERT_TRUE(RunUntil([&] { return corpse->removed(); }, 20000));
  EXPECT_GT(level.time, 420);
  EXPECT_EQ(level.time % 32, 1);
  const MapObject& monster = *All(Thing::Rifleman).at(0);
  EXPECT_EQ(monster.x, -500_units);
  EXPECT_EQ(monster.angle, kAngle180);
  EXPECT_TRUE(monster.flags.Has(Flag::Ambush));
  EXPECT_EQ(All(Thing::TeleportFog).size(), 2U);
}

TEST(VellMovement, ThrustAndFrictionRoundAsTheyAlwaysHave) {
  StartLevel();
  RunTics(1, {.forward = 50});
  EXPECT_EQ(Body().x, 102398);  // 50 * 2048 * 65535 / 65536
  EXPECT_EQ(Body().vx, 92798);  // Times 29 / 32.
  EXPECT_EQ(Body().state, State::PlayerRun);
  RunTics(40);
  EXPECT_EQ(Body().vx, 0);
  EXPECT_EQ(Body().state, State::PlayerStand);
}

TEST(VellMovement, StepsLedgesAndLineFlagsDecideWhoPasses) {
  struct Case {
    Thing type;
    sample::SectorSpec beyond;
    int line_flags;
    bool passes;
  };
  const Case cases[] = {
      {Thing::Clawer, {.floor = 24}, 0, true},
      {Thing::Clawer, {.floor = 25}, 0, false},
      {Thing::Clawer, {.floor = -25}, 0, false},
      {Thing::Floater, {.floor = -25}, 0, true},
      {Thing::Clawer, {.ceiling = 55}, 0, false},
      {Thing::Clawer, {}, sample::kLineBlocksMonsters, false},
      {Thing::Player, {.floor = -99}, sample::kLineBlocksMonsters, true},
      {Thing::Player, {}, sample::kLineBlocking, false},
      {Thing::Rocket, {}, sample::kLineBlocking, true},
  };
  for (const Case& c : cases) {
    MapBuilder map = Hall();
    map.AddSector(Box(200, -200, 400, 200), c.beyond);
    map.SetLine({200, -200}, {200, 200}, {.flags = c.line_flags});
    StartLevel(map);
    MapObject& mover = c.type == Thing::Player ? Body() : Spawn(c.type, 150);
    EXPECT_EQ(P_AttemptMove(mover, 195_units, 0), c.passes) << &c - cases;
  }
}

TEST(VellMovement, OnlyFastMovesWestwardSkipThinWalls) {
  MapBuilder map = Hall();
  map.AddPillar(Box(300, -100, 301, 100));
  StartLevel(map);
  MapObject& eastward = Spawn(Thing::Fireball, 285, 50);
  MapObject& westward = Spawn(Thing::Fireball, 315, -50);
  eastward.vx = 30_units;
  westward.vx = -30_units;
  RunTics(1);
  EXPECT_EQ(eastward.state, State::FireballBurst);
  EXPECT_EQ(westward.x, 285_units);
}

TEST(VellMovement, TheViewDipsOnStepsAndHardLandings) {
  MapBuilder map = Hall();
  map.AddSector(Box(20, -200, 400, 200), {.floor = 16, .ceiling = 256});
  StartLevel(map);
  ASSERT_TRUE(RunUntil([] { return Body().z == 16_units; }, 10, {.forward = 50}));
  EXPECT_EQ(Hero().view_height, 25_units);
  EXPECT_EQ(Hero().view_delta, 2_units);
  RunTics(10);
  EXPECT_EQ(Hero().view_height, kViewHeight);

  Body().z += 44_units;  // 2 + 3 + ... + 9
  RunTics(9);
  EXPECT_EQ(Hero().view_delta, -9_units / 8);
  EXPECT_TRUE(heard.Contains(Sound::Oof));
}

TEST(VellMovement, AChargeBouncesOffTheFloorOnlyInLaterVersions) {
  for (const GameVersion version : {GameVersion::Vell1_9, GameVersion::Ostrevan}) {
    StartLevel();
    game.version = version;
    MapObject& skull = Spawn(Thing::ChargingSkull, 500);
    skull.flags.Set(Flag::Charging);
    skull.vx = 1_units;
    skull.vz = -3_units;
    RunTics(1);
    EXPECT_EQ(skull.vz, version == GameVersion::Ostrevan ? 3_units : 0);
  }
}

TEST(VellMovement, MissilesVanishIntoTheSky) {
  MapBuilder map = Hall();
  map.AddSector(Box(200, -200, 400, 200), {.ceiling = 8, .ceiling_flat = "F_SKY1"});
  StartLevel(map);
  P_LaunchPlayerMissile(Body(), Thing::Rocket);
  RunTics(12);
  EXPECT_TRUE(All(Thing::Rocket).empty());
  EXPECT_FALSE(heard.Contains(Sound::Explosion));
}

TEST(VellMovement, MonstersStompOnlyOnTheLastMap) {
  StartLevel();
  MapObject& monster = Spawn(Thing::Clawer, 500);
  EXPECT_FALSE(P_TeleportPosition(monster, 0, 0));
  game.map = 30;
  Hero().cheats.Set(Cheat::God);
  EXPECT_TRUE(P_TeleportPosition(monster, 0, 0));
  EXPECT_EQ(Hero().player_state, PlayerState::Dead);
}

TEST(VellMovement, ACrusherHurtsTheLivingAndFlattensTheDead) {
  StartLevel();
  MapObject& corpse = Spawn(Thing::Rifleman, 300);
  P_ApplyDamage(corpse, nullptr, nullptr, 20);
  const MapObject& placed = Spawn(Thing::Clip, 400);
  Sector& hall = level.sectors[0];
  hall.ceiling_height = 8_units;

  level.time = 3;
  EXPECT_TRUE(P_SectorHeightChanged(hall, true));
  level.time = 4;
  EXPECT_TRUE(P_SectorHeightChanged(hall, false));
  EXPECT_EQ(Hero().health, 100);
  P_SectorHeightChanged(hall, true);
  EXPECT_EQ(Hero().health, 90);
  EXPECT_EQ(corpse.state, State::Remains);
  EXPECT_EQ(corpse.radius, 0);
  ASSERT_EQ(All(Thing::Clip).size(), 1U);  // The dropped one is gone.
  EXPECT_EQ(All(Thing::Clip)[0], &placed);
}

TEST(VellOverflow, LongTracesOverwriteWhatFollowedTheList) {
  StartLevel();
  const Intercept line{.fraction = 0x12345678, .line = &level.lines[3]};
  P_InterceptOverflow(130, line);
  EXPECT_EQ(opening.low_floor, 0x12345678);
  EXPECT_EQ(opening.bottom, 1);
  EXPECT_EQ(opening.top, 3);
  P_InterceptOverflow(142, line);
  EXPECT_EQ(bullet_slope, 1);
  P_InterceptOverflow(144, line);
  EXPECT_EQ(player_starts[0].angle, 0x5678);
  EXPECT_EQ(player_starts[0].type, 0x1234);

  // A shot through 200 things wrecks the block map, after which everybody walks through walls.
  for (int i = 0; i < 200; ++i) Spawn(Thing::Candle, 100 + i * 4);
  P_FireHitscan(Body(), 0, kMissileRange, 0, 1);
  EXPECT_EQ(level.block_map.columns, 0);
  EXPECT_TRUE(P_AttemptMove(Body(), 1024_units, 0));
  RunTics(35, {.forward = 50, .buttons = kButtonFire});
}

}  // namespace
}  // namespace tw::vell::arena
