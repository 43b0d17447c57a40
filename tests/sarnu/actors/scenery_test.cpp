// The world's scenery at work: fog, leaves, bats, bridges, corpses, bells, trees, spikes, quakes.
#include <algorithm>
#include <functional>

#include "replay_world.h"
#include "sarnu/data/script_things.h"
#include "sarnu/level/specials/p_lines.h"

namespace tw::sarnu::test {
namespace {

// The loop below uses a row in this order: it places the thing in the map, loads the level, runs
// then, picks the weapon, and ticks until shows holds or tics have passed. Rows name their fields
// in the order declared here, as designated initializers require, so moving a field means
// reordering the rows.
struct Scene {
  const char* name;
  sample::ThingRecord thing;  // Placed in the hall, 150 units ahead unless said otherwise.
  int ceiling = 256;
  Weapon weapon = Weapon::NoChange;  // The mage fires it at the thing, if any, all along.
  std::function<void(MapObject&)> then = [](MapObject&) {};  // Before the wait.
  int tics = 300;                                            // Within which it shows.
  // Has no default, and calling an empty std::function throws, so a row must give it. RunUntil
  // asks it before the first tic as well, so it should be false of the thing as then leaves it,
  // unless then has already done the checking, as with the bridge.
  std::function<bool(const MapObject&)> shows;
  const char* digest = "";
};

// Position of the flask in kScriptThingTypes, passed as the first argument of a pot. The assertion
// stops the build if the table is reordered.
inline constexpr uint8_t kFlaskIndex = 23;
static_assert(kScriptThingTypes[kFlaskIndex] == Thing::HealerFlask);

// Whether any object of the types lies farther than the distance from the thing.
bool FartherThan(std::initializer_list<Thing> types, const MapObject& from, Fixed distance) {
  // Measures over the floor plan alone, so height does not count: a leaf that drops straight down
  // is no farther away. All lists live objects, so one that has already vanished is not found.
  for (const Thing type : types) {
    for (const MapObject* thing : All(type)) {
      if (P_QuickDistance(thing->x - from.x, thing->y - from.y) > distance) return true;
    }
  }
  return false;
}

void RunSpecial(Special special, SpecialArgs args) {
  P_RunLineSpecial(special, args, {.activator = &Body()});
}

TEST(SarnuReplays, TheSceneryDoesWhatItShould) {
  const Scene scenes[] = {
      {.name = "fog drifts from its emitter",
       .thing = {.x = 150, .type = 7037, .args = {1, 8, 4, 40, 1}},
       .shows =
           [](const MapObject& emitter) {
             return FartherThan({Thing::SmallFog, Thing::MediumFog, Thing::LargeFog}, emitter,
                                32_units);
           },
       .digest = "06b3b02ecf63c004"},
      {.name = "leaves fall",
       .thing = {.x = 150, .type = 7181},
       .shows =
           [](const MapObject& emitter) {
             return FartherThan({Thing::Leaf1, Thing::Leaf2}, emitter, 160_units);
           },
       .digest = "550b8449b20ab1a0"},
      {.name = "balls orbit the bridge",
       .thing = {.x = 150, .type = 7186},
       .then =
           [](MapObject&) {
             // The scene's checks are made here. If the three balls are still there after these 35
             // + 2 tics, shows holds when RunUntil first asks and no further tic runs. A failed
             // ASSERT leaves this lambda alone, and the scene goes on.
             Wait(35);
             ASSERT_EQ(All(Thing::BridgeBall).size(), 3u);
             // A copy, so that it keeps the old place while the ball moves on. All lists the
             // oldest first, which makes index 0 the same ball both times.
             const Position was = *All(Thing::BridgeBall)[0];
             Wait(2);
             const Position is = *All(Thing::BridgeBall)[0];
             EXPECT_TRUE(was.x != is.x || was.y != is.y);
           },
       .tics = 1,
       .shows = [](const MapObject&) { return All(Thing::BridgeBall).size() == 3; },
       .digest = "397e3996dc256438"},
      {.name = "bats leave their roost",
       .thing = {.x = 150, .type = 7396, .args = {5, 30, 0, 5, 10}},
       .shows = [](const MapObject& roost) { return FartherThan({Thing::Bat}, roost, 64_units); },
       .digest = "bfa8a0b5973ad3f2"},
      {.name = "a corpse drips blood",
       .thing = {.x = 150, .type = 109},
       .shows = [](const MapObject&) { return seen.contains(Thing::BloodDrip); },
       .digest = "34901b7113ef4a14"},
      {.name = "a sitting corpse bursts when struck",
       .thing = {.x = 150, .type = 7176},
       .weapon = Weapon::First,
       .shows = [](const MapObject&) { return seen.contains(Thing::CorpsePiece); },
       .digest = "e603e77014db55fa"},
      {.name = "a pot holds what its first argument names",
       .thing = {.x = 150, .type = 7170, .args = {kFlaskIndex}},
       .weapon = Weapon::First,
       .shows = [](const MapObject&) { return All(Thing::HealerFlask).size() == 1; },
       .digest = "abe147522a7feb06"},
      {.name = "a pot whose argument names nothing holds nothing",
       .thing = {.x = 150, .type = 7170, .args = {200}},
       .weapon = Weapon::First,
       .shows =
           [](const MapObject&) {
             // The pot must be gone and its bits seen, or an unbroken pot would pass for an empty
             // one.
             return All(Thing::Pot1).empty() && seen.contains(Thing::PotBit) &&
                    std::ranges::none_of(kScriptThingTypes, [](Thing type) {
                      return type != Thing::MapSpot && seen.contains(type);
                    });
           },
       .digest = "a856532fed3d5bb6"},
      {.name = "a suit of armour shatters",
       .thing = {.x = 150, .type = 7199},
       .weapon = Weapon::First,
       .shows = [](const MapObject&) { return seen.contains(Thing::ArmorChunk); },
       .digest = "bc25bc944c40805a"},
      {.name = "the bell rings and hangs again",
       .thing = {.x = 150, .type = 7201, .tid = 4},
       .then =
           [](MapObject& bell) {
             // The 4 is the tid given to the bell above. Seeing it unshootable here makes sure
             // that shows finds a bell that has come back, not one that was never struck.
             RunSpecial(Special::ThingActivate, {4});  // A blow of 10.
             Wait(5);
             EXPECT_FALSE(bell.flags.Has(Flag::Shootable));
           },
       .tics = 600,
       .shows =
           [](const MapObject& bell) {
             return bell.flags.Has(Flag::Shootable) && bell.health == 5 &&
                    !bell.flags.Has(Flag::Corpse);
           },
       .digest = "bdf26fe305dc18d6"},
      {.name = "a struck shrub springs back",
       .thing = {.x = 150, .type = 7191},
       .weapon = Weapon::First,
       .shows =
           [](const MapObject& tree) {
             return tree.height == 24_units && tree.flags.Has(Flag::Shootable) && tree.health == 35;
           },
       .digest = "eea65fd97cdc74e2"},
      {.name = "the dry tree burns",
       .thing = {.x = 150, .type = 7101},
       .weapon = Weapon::Fourth,
       .tics = 100,
       .shows =
           [](const MapObject& tree) {
             return tree.height == 24_units && tree.flags2.Has(Flag2::FireDamage);
           },
       .digest = "6d9e01a52197239b"},
      {.name = "a struck mushroom puffs poison",
       .thing = {.x = 150, .type = 7194},
       .weapon = Weapon::First,
       .shows = [](const MapObject&) { return seen.contains(Thing::PoisonCloud); },
       .digest = "274d7a6156a747dc"},
      {.name = "a brief flame burns out",
       .thing = {.x = 150, .type = 7009, .args = {3}},
       .shows = [](const MapObject&) { return All(Thing::BriefSmallFlame).empty(); },
       .digest = "6d2cdb0b9b93e518"},
      {.name = "a sunk spike rises and sinks again",
       .thing = {.x = 150, .type = 7020, .tid = 2},
       .then =
           [](MapObject& spike) {
             Wait(10);  // It has sunk into the floor.
             EXPECT_EQ(spike.floor_clip, 128_units);
             RunSpecial(Special::ThingActivate, {2});
             Wait(100);
             // args[0] is 1 while the spike is up and 0 once it has sunk. Seeing the 1 here is
             // what gives the 0 in shows its meaning.
             EXPECT_EQ(spike.args[0], 1);
             EXPECT_EQ(spike.floor_clip, 0);
             EXPECT_TRUE(spike.flags.Has(Flag::Solid));
             RunSpecial(Special::ThingDeactivate, {2});
           },
       .tics = 100,
       .shows = [](const MapObject& spike) { return spike.args[0] == 0; },
       .digest = "3486128dacc1d6bb"},
      {.name = "the ground quakes",
       .thing = {.x = 150, .type = 9001, .tid = 3},
       .then =
           [](MapObject&) {
             // The first argument, 4, comes back as the player's entry in local_quakes, and the
             // last, 3, is the tid of the thing placed above. The quake must have died down within
             // 5 + 20 = 25 tics.
             RunSpecial(Special::Earthquake, {4, 20, 0, 10, 3});
             Wait(5);
             EXPECT_EQ(local_quakes[0], 4);
           },
       .tics = 20,
       .shows = [](const MapObject&) { return local_quakes[0] == 0; },
       .digest = "189456a5f9ee8ee2"},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    MapBuilder map = Hall({.ceiling = scene.ceiling});
    map.AddThing(scene.thing);
    StartLevel(map, PlayerClass::Mage);
    Player& player = Hero();
    player.cheats.Set(Cheat::God);
    player.weapon_owned.fill(true);
    player.mana.fill(kMaxMana);
    Ref<MapObject> placed;
    for (MapObject& thing : Thinkers<MapObject>()) {
      // Finds the loaded thing by its exact place, before any tic can move it or make others
      // there. With no match, the ASSERT below ends the test and the remaining scenes do not run.
      if (!thing.player && thing.x == Units(scene.thing.x) && thing.y == Units(scene.thing.y)) {
        placed = &thing;
        break;
      }
    }
    ASSERT_TRUE(placed);
    scene.then(*placed);
    Drive drive;
    if (scene.weapon != Weapon::NoChange) {
      // Raised during the wait, so the time it takes counts towards the scene's tics.
      player.pending_weapon = scene.weapon;
      drive = {.buttons = kButtonFire, .aim = placed.get()};
    }
    EXPECT_TRUE(RunUntil([&] { return scene.shows(*placed); }, scene.tics, drive));
    EXPECT_EQ(WorldDigest(), scene.digest);
  }
}

}  // namespace
}  // namespace tw::sarnu::test
