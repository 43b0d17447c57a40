/*
 * Checks what happens to things when the floor or ceiling of their sector moves, when something
 * teleports onto them and when a spike rises through them. The crushing tests set a sector height
 * directly and then call P_SectorHeightChanged, which deals with the things inside and returns
 * whether one of them does not fit. Results are read from the fields of the things and from the
 * log in calls, where things appear by type number.
 */
#include <gtest/gtest.h>

#include "map_world.h"
#include "sarnu/play/p_move.h"
#include "world/m_random.h"

namespace tw::sarnu::test {
namespace {

constexpr ActorFlags kMonster{Flag::Solid, Flag::Shootable, Flag::CountsAsKill};

// A hall, and a closet in it (sector 1) whose ceiling comes down.
MapBuilder Closet() {
  // The closet is centred on (256, 128), where the things to be crushed are put.
  MapBuilder map;
  map.AddSector(Box(0, 0, 512, 256));
  map.AddSector(Box(192, 64, 320, 192));
  return map;
}

// Sets the height only; nothing in the closet is touched until P_SectorHeightChanged runs.
void LowerClosetCeiling(int to) { level.sectors[1].ceiling_height = Units(to); }

TEST(Crushing, WhatNoLongerFitsIsCrushedByItsKind) {
  const struct {
    const char* name;
    ActorFlags flags;
    ActorFlags2 flags2;
    int health;
    std::vector<std::string> calls;
    // Only the living monsters count as not fitting. Corpses and dropped items are squashed or
    // deleted, and plain scenery is ignored.
    bool no_fit;
  } cases[] = {
      {"corpse",
       {Flag::Corpse},
       {},
       0,
       {"state 1582 of 350", "sound " + std::to_string(int(Sound::PlayerFallingSplat)) + " on 350"},
       false},
      {"corpse without blood", {Flag::Corpse, Flag::Bloodless}, {}, -5, {"delete 350"}, false},
      {"dropped item", {Flag::Pickup}, {Flag2::Dropped}, 100, {"delete 350"}, false},
      {"scenery", {Flag::Solid}, {}, 100, {}, false},
      {"monster", kMonster, {}, 100, {"damage 10 to 350", "create 272"}, true},
      {"monster without blood", kMonster | Flag::Bloodless, {}, 100, {"damage 10 to 350"}, true},
  };
  for (const auto& c : cases) {
    StartMap(Closet());
    // A multiple of 4, since crushing does no damage on other tics.
    level.time = 8;
    MapObject& thing = Spawn(Thing::Ettin, 256, 128);
    thing.flags = c.flags;
    thing.flags2 = c.flags2;
    thing.health = c.health;
    LowerClosetCeiling(40);
    EXPECT_EQ(P_SectorHeightChanged(level.sectors[1], 10), c.no_fit) << c.name;
    EXPECT_EQ(calls, c.calls) << c.name;
  }
}

TEST(Crushing, ACorpseTurnsToGibsOnce) {
  StartMap(Closet());
  MapObject& corpse = Spawn(Thing::Ettin, 256, 128);
  corpse.flags = {Flag::Corpse};
  corpse.health = 0;
  corpse.height = 56_units;
  LowerClosetCeiling(40);
  P_SectorHeightChanged(level.sectors[1], 0);
  // Without height or radius the gibs fit under any ceiling.
  EXPECT_EQ(corpse.height, 0);
  EXPECT_EQ(corpse.radius, 0);
  corpse.height = 56_units;  // Something else gave it a height again.
  calls.clear();
  // The corpse is too tall again, but having turned to gibs once it must not change state or make
  // the sound again.
  P_SectorHeightChanged(level.sectors[1], 0);
  EXPECT_TRUE(calls.empty());
}

TEST(Crushing, DamageComesEveryFourthTicWithBloodThatFlies) {
  for (const int32_t time : {8, 9}) {
    StartMap(Closet());
    level.time = time;
    MapObject& monster = Spawn(Thing::Ettin, 256, 128);
    monster.flags = kMonster;
    LowerClosetCeiling(40);
    M_ResetRandom();
    // The x speed is drawn before the y speed. A spread of 16 gives 16 << 12 = 65536, which is one
    // unit a tic.
    const int32_t vx = P_RandomSpread() << 12;
    const int32_t vy = P_RandomSpread() << 12;
    M_ResetRandom();
    // True on both tics: the monster does not fit even when it takes no damage.
    EXPECT_TRUE(P_SectorHeightChanged(level.sectors[1], 10));
    if (time % 4 != 0) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 2u);
    const MapObject& blood = *last_created;
    EXPECT_EQ(blood.z, 28_units);
    EXPECT_EQ(blood.vx, vx);
    EXPECT_EQ(blood.vy, vy);
  }
}

TEST(Crushing, AThingOnAFloorRidesItDownLessThanNineUnitsATic) {
  for (const int drop : {8, 9}) {
    StartMap(Closet());
    MapObject& monster = Spawn(Thing::Ettin, 256, 128);
    level.sectors[1].floor_height = -Units(drop);
    EXPECT_FALSE(P_SectorHeightChanged(level.sectors[1], 0));
    EXPECT_EQ(monster.floor_z, -Units(drop));
    // After a drop of 8 it stands on the new floor. After 9 it stays at 0, in the air above a
    // floor that has gone down without it.
    EXPECT_EQ(monster.z, drop < 9 ? -Units(drop) : 0) << drop;
  }
}

TEST(Teleporting, OnlyAStomperGetsWhereSomethingStands) {
  for (const bool stomps : {false, true}) {
    StartMap(Closet());
    MapObject& victim = Spawn(Thing::Ettin, 256, 128);
    victim.flags = kMonster;
    MapObject& player = SpawnPlayer(40, 40);
    player.flags2 = stomps ? ActorFlags2{Flag2::StompsOnTeleport} : ActorFlags2{};
    EXPECT_EQ(P_TeleportTo(player, 260_units, 128_units), stomps);
    // A refused teleport leaves the player where it was.
    EXPECT_EQ(player.x, stomps ? 260_units : 40_units);
    EXPECT_EQ(calls, stomps ? std::vector<std::string>{"damage 10000 to 350 by 275 for 275"}
                            : std::vector<std::string>{});
  }
}

TEST(Teleporting, WallsDoNotStopATeleport) {
  StartMap(Closet());
  MapObject& player = SpawnPlayer(40, 40);
  // Raised so that floor_z shows whether the teleport took its floor from the closet.
  level.sectors[1].floor_height = 16_units;
  // Into the closet, its box across the closet's west wall.
  ASSERT_TRUE(P_TeleportTo(player, 200_units, 128_units));
  EXPECT_EQ(player.floor_z, 16_units);
  EXPECT_EQ(player.subsector->sector, &level.sectors[1]);
}

TEST(Spikes, ASpikeImpalesWhatStandsInItButNotAbove) {
  // The spike is 56 high, so a victim at 40 is within it and one at 60 is above its tip.
  for (const int z : {40, 60}) {
    StartMap(Closet());
    MapObject& spike = Spawn(Thing::RaisedSpike, 256, 128);
    spike.radius = 20_units;
    spike.height = 56_units;
    MapObject& victim = Spawn(Thing::Ettin, 280, 128, z);
    victim.flags = kMonster;
    MapObject& afar = Spawn(Thing::Ettin, 300, 128);  // 44 apart, beyond both radii.
    afar.flags = kMonster;
    P_SpikeStomp(spike);
    // The spike notes in this argument that it has hit something.
    EXPECT_EQ(spike.args[1], z <= 56 ? 1 : 0);
    EXPECT_EQ(calls, z <= 56 ? std::vector<std::string>{"damage 10001 to 350 by 19 for 19"}
                             : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace tw::sarnu::test
