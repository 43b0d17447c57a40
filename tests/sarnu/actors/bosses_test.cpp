// The bosses fought through every phase to their deaths.
#include <algorithm>

#include "replay_world.h"
#include "sampledata/sarnu/script_assembler.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/play/p_inventory.h"

namespace tw::sarnu::test {
namespace {

void Arm(Weapon weapon = Weapon::First) {
  Player& player = Hero();
  player.weapon_owned.fill(true);
  player.mana.fill(kMaxMana);
  player.pending_weapon = weapon;
  player.cheats.Set(Cheat::God);
}

// Keeps the player's mana up while it fights the boss to its death.
int FightToDeath(const Ref<MapObject>& boss, int limit) {
  int tics = 0;
  while (boss->health > 0 && tics < limit) {
    Hero().mana.fill(kMaxMana);
    Tic({.turn = TurnTowards(*boss), .buttons = kButtonFire});
    ++tics;
  }
  return tics;
}

bool SeenAny(std::initializer_list<Thing> types) {
  return std::ranges::any_of(types, [](Thing type) { return seen.contains(type); });
}

TEST(SarnuReplays, TheSorcererCastsEachSpellAndHisBallsBurstWhenHeDies) {
  StartLevel(Hall());
  Arm(Weapon::Third);
  const Ref<MapObject> sorcerer = &Spawn(Thing::Sorcerer, 110);
  Wait(35);
  EXPECT_EQ(All(Thing::HeadBall).size(), 1u);
  EXPECT_EQ(All(Thing::ShieldBall).size(), 1u);
  EXPECT_EQ(All(Thing::BishopBall).size(), 1u);
  // Bishops come only once he is badly hurt; while his shield is up he takes no harm.
  int bishop_health = 0;
  int shielded_tics = 0;
  for (int tic = 0; tic < 40'000 && sorcerer->health > 0; ++tic) {
    Hero().mana.fill(kMaxMana);
    const int health = sorcerer->health;
    const bool shielded = sorcerer->args[0] > 0;  // The shield's time left.
    Tic({.turn = TurnTowards(*sorcerer), .buttons = kButtonFire});
    if (bishop_health == 0 && !All(Thing::BishopMissile).empty()) bishop_health = health;
    if (shielded && sorcerer->args[0] > 0) {
      ++shielded_tics;
      EXPECT_EQ(sorcerer->health, health);
    }
  }
  ASSERT_LE(sorcerer->health, 0);
  EXPECT_GT(bishop_health, 0);
  EXPECT_LT(bishop_health, 2500);
  EXPECT_GT(shielded_tics, 0);
  EXPECT_TRUE(SeenAny({Thing::HeadMissile, Thing::RapidShot}));  // The first ball's spells.
  EXPECT_TRUE(seen.contains(Thing::ShieldSpark));                // The second's.
  EXPECT_TRUE(seen.contains(Thing::BishopMissile));              // The third's, once hurt.
  EXPECT_TRUE(RunUntil(
      [] {
        return All(Thing::HeadBall).empty() && All(Thing::ShieldBall).empty() &&
               All(Thing::BishopBall).empty();
      },
      500));
  EXPECT_EQ(WorldDigest(), "edecb9a7f7e965fe");
}

// Ulmar's hall: the spot he flees to when badly hurt (thing ID 248), two more to wander to (249),
// and the reserved scripts, each of which counts its runs in a map variable of its own.
MapData UlmarsHall() {
  MapBuilder map = Hall();
  // A search of the thing IDs from the start passes over the first one listed.
  map.AddThing({.x = 0, .y = -700, .type = 9001, .tid = 1});
  map.AddThing({.x = -600, .y = 600, .type = 9001, .tid = 248});
  map.AddThing({.x = 600, .y = -600, .type = 9001, .tid = 249});
  map.AddThing({.x = -600, .y = -600, .type = 9001, .tid = 249});
  ScriptAssembler code;
  for (int number = 249; number <= 255; ++number) {
    code.Script(number)(Op::IncrementMapVar, {number - 249})(Op::End);
  }
  MapData data = map.Build();
  data.scripts = code.Build();
  return data;
}

TEST(SarnuReplays, UlmarCommandsFleesWandersAndReleasesHisSpirits) {
  StartLevel(UlmarsHall(), PlayerClass::Mage);
  script_map_vars = {};
  Arm();
  const Ref<MapObject> ulmar = &Spawn(Thing::Ulmar, 400);
  Position fled{};
  bool at_spot = false;
  int wanderings = 0;
  // The player holds its fire for a while, at first and again once Ulmar is down to half his
  // health, so that he has time for all his commands.
  int waited = 0;
  for (int tic = 0; tic < 40'000 && ulmar->health > 0; ++tic) {
    Hero().mana.fill(kMaxMana);
    const int before = script_map_vars[0];
    const int last_commands = script_map_vars[5];
    const Position was = *ulmar;
    const int health = ulmar->health;
    const bool holds = tic < 3000 || (health <= 2500 && waited++ < 3000);
    Tic({.turn = TurnTowards(*ulmar), .buttons = static_cast<uint8_t>(holds ? 0 : kButtonFire)});
    // The fifth command is his only once he is down to half his health.
    if (script_map_vars[5] != last_commands) {
      EXPECT_LE(health, 2500);
    }
    if (before == 0 && script_map_vars[0] == 1) {
      fled = *ulmar;
      at_spot = ulmar->x == -600_units && ulmar->y == 600_units;
    } else if (before == 1 && (ulmar->x != was.x || ulmar->y != was.y) && ulmar->y == -600_units &&
               Abs(ulmar->x) == 600_units) {
      ++wanderings;
    }
  }
  ASSERT_LE(ulmar->health, 0);
  EXPECT_EQ(script_map_vars[0], 1);  // Below half health, once.
  EXPECT_TRUE(at_spot) << (fled.x >> kFracBits) << "," << (fled.y >> kFracBits);
  EXPECT_GT(wanderings, 0);
  int commands = 0;
  for (int i = 1; i <= 5; ++i) commands += script_map_vars[i];
  EXPECT_GT(commands, 5);
  EXPECT_GT(script_map_vars[5], 0);  // The fifth, which is his only once badly hurt.
  EXPECT_TRUE(seen.contains(Thing::CommandBolt));
  EXPECT_TRUE(SeenAny({Thing::WraithBolt, Thing::DemonFireball, Thing::AshDemonFireball,
                       Thing::FireDemonMissile, Thing::CentaurBolt, Thing::SerpentSpit}));

  // The spirits swarm for 35 tics, the first of them the one they were released in, and then
  // fade, while the death script runs.
  ASSERT_TRUE(RunUntil([] { return !All(Thing::UlmarSpirit1).empty(); }, 200));
  EXPECT_EQ(script_map_vars[6], 1);
  const auto roaming = [](const MapObject* spirit) {
    return spirit->state < State::UlmarSpiritDie;
  };
  std::vector<MapObject*> spirits;
  for (int i = 0; i < 6; ++i) {
    const std::vector<MapObject*> of_type = All(Thing::UlmarSpirit1 + i);
    ASSERT_EQ(of_type.size(), 1u) << i;
    spirits.push_back(of_type[0]);
  }
  Wait(34);  // Some have burst against something by now.
  EXPECT_TRUE(std::ranges::any_of(spirits, roaming));
  Tic();
  EXPECT_TRUE(std::ranges::none_of(spirits, roaming));
  EXPECT_TRUE(RunUntil([] { return All(Thing::UlmarSpirit1).empty(); }, 100));
  EXPECT_EQ(WorldDigest(), "8dd83d34e347cb92");
}

// A route of three spots, each naming the next by its thing ID, that takes the Dragon past the
// player and back; the Dragon carries the first spot's ID.
MapBuilder DragonRoute() {
  MapBuilder map = Hall();
  map.AddThing({.x = 500, .y = 300, .angle = 180, .type = 254, .tid = 10});
  map.AddThing({.x = -600, .y = 300, .type = 9001, .tid = 10, .height = 64, .args = {11}});
  map.AddThing({.x = 600, .y = -300, .type = 9001, .tid = 11, .height = 64, .args = {12}});
  map.AddThing({.x = 600, .y = 300, .type = 9001, .tid = 12, .height = 64, .args = {10, 11}});
  return map;
}

TEST(SarnuReplays, TheDragonFliesItsRouteAttacksAndCrashes) {
  StartLevel(DragonRoute(), PlayerClass::Mage);
  Arm();
  const Ref<MapObject> dragon = All(Thing::Dragon).at(0);
  // It flies the whole route, and round again, while the player looks on.
  std::vector<int> route;
  for (int tic = 0; tic < 3000 && route.size() < 4; ++tic) {
    Tic();
    if (dragon->link1 && (route.empty() || route.back() != dragon->link1->tid)) {
      route.push_back(dragon->link1->tid);
    }
  }
  EXPECT_EQ(route, (std::vector<int>{10, 11, 12, 10}));
  FightToDeath(dragon, 20'000);
  ASSERT_LE(dragon->health, 0);
  EXPECT_TRUE(seen.contains(Thing::DragonFireball));
  EXPECT_TRUE(RunUntil([&] { return dragon->z <= dragon->floor_z; }, 500));
  Wait(100);
  EXPECT_EQ(WorldDigest(), "9af2c1e686585622");
}

// A spot that names no next one keeps the Dragon circling it; one that names a thing ID that
// nothing carries is passed over.
TEST(SarnuReplays, TheDragonKeepsToTheLastSpotOfAnOpenRoute) {
  MapBuilder map = Hall();
  map.AddThing({.x = 500, .y = 300, .angle = 180, .type = 254, .tid = 10});
  map.AddThing({.x = -600, .y = 300, .type = 9001, .tid = 10, .height = 64, .args = {77, 11}});
  map.AddThing({.x = 600, .y = -300, .type = 9001, .tid = 11, .height = 64});
  StartLevel(map);
  Hero().cheats.Set(Cheat::God);
  const Ref<MapObject> dragon = All(Thing::Dragon).at(0);
  std::vector<int> route;
  for (int tic = 0; tic < 3000; ++tic) {
    Tic();
    if (dragon->link1 && (route.empty() || route.back() != dragon->link1->tid)) {
      route.push_back(dragon->link1->tid);
    }
  }
  EXPECT_EQ(route, (std::vector<int>{10, 11}));
  EXPECT_EQ(WorldDigest(), "cc17ec8e2d0773ca");
}

// The dark servant hunts its master's enemies, and fades when its time is up.
TEST(SarnuReplays, TheServantFightsForItsMasterAndThenFades) {
  StartLevel(Hall());
  Player& player = Hero();
  player.cheats.Set(Cheat::God);
  ASSERT_TRUE(P_GrantArtifact(player, Artifact::DarkServant));
  Tic({.artifact = static_cast<uint8_t>(Number(Artifact::DarkServant))});
  ASSERT_TRUE(RunUntil([] { return !All(Thing::Brumhorn).empty(); }, 100));
  const Ref<MapObject> servant = All(Thing::Brumhorn)[0];
  EXPECT_EQ(servant->args[0], level.time - 1);  // The low byte of the tic it came in.
  const Ref<MapObject> ettin = &Spawn(Thing::Ettin, -400);
  EXPECT_TRUE(RunUntil([&] { return ettin->health <= 0; }, 800));  // The player never fires.
  EXPECT_GT(servant->health, 0);
  // Its charge has cleared that byte, so that it fades 875 tics after the level's start, at its
  // first look or chase from then on.
  EXPECT_EQ(servant->args[0], 0);
  EXPECT_TRUE(RunUntil([&] { return servant->health <= 0; }, 900));
  EXPECT_GE(level.time, 875);
  EXPECT_LE(level.time, 875 + 12);
  EXPECT_EQ(WorldDigest(), "fd3c6f99c54d3145");
}

}  // namespace
}  // namespace tw::sarnu::test
