/*
 * Runs the movement, teleport, blast, shot and sector code on small maps, and checks both the
 * bodies and the calls made to the object code. The object functions that the play code needs are
 * defined here, and most of them do little more than note their call in one global record. Each
 * test begins with Start, which empties that record, loads a map and resets the random numbers, so
 * it must come before any body is placed. The test then places bodies by hand, makes a move, shot
 * or tick, and compares the record with what it expects. The player behind a hero body is a single
 * shared global, set afresh whenever such a body is made.
 */
#include <algorithm>
#include <vector>

#include "morvant/play/body.h"
#include "morvant/play/p_attack.h"
#include "morvant/play/p_move.h"
#include "morvant/play/p_player.h"
#include "morvant/play/p_world.h"
#include "morvant/play/specials/p_spec.h"
#include "morvant/play/specials/teleport.h"
#include "world/m_random.h"
#include "world/movers/p_doors.h"
#include "world/p_game.h"
#include "world/p_probe.h"
#include "world/small_world.h"

namespace tw::morvant {

using sample::Box;
using sample::MapBuilder;

ObjectCalls calls;

namespace {

// Places a body directly, so nothing is added to the record of spawned things. The position is set
// before linking, and the floor and ceiling are read from the sector only after it. Every type
// gets radius 16 and height 56, and the distances worked out in the tests rest on these sizes.
Body& Spawn(Thing type, int x, int y, int z = 0, ActorFlags flags = {Flag::Solid, Flag::Shootable},
            ActorFlags2 flags2 = {}) {
  Body& thing = P_NewThinker<Body>();
  thing.type = type;
  thing.x = Units(x);
  thing.y = Units(y);
  thing.z = Units(z);
  thing.radius = 16_units;
  thing.height = 56_units;
  thing.health = 100;
  thing.flags = flags;
  thing.flags2 = flags2;
  P_LinkThing(thing);
  thing.floor_z = SectorOf(thing).floor_height;
  thing.ceiling_z = SectorOf(thing).ceiling_height;
  return thing;
}

// Starts 16 units above height 0 and is 8 in radius and height, so it spans 16 to 24 and meets
// anything standing on a floor at 0. Its target field holds the shooter, which is whom the hits
// name as their source.
Body& Missile(Thing type, MapObject* shooter, int x, int y, int32_t damage = 1,
              ActorFlags2 flags2 = {}) {
  Body& missile =
      Spawn(type, x, y, 16, {Flag::Missile, Flag::NoGravity, Flag::StepsOffLedges}, flags2);
  missile.radius = 8_units;
  missile.height = 8_units;
  missile.damage = damage;
  missile.target = shooter;
  return missile;
}

// The rules are initialised before they are copied for the map. The random numbers are reset last,
// so rolls made while loading cannot shift the sequence that the expected damage depends on.
void Start(const MapBuilder& map = test::TwoRooms()) {
  calls = {};
  P_InitRules({});
  const WorldRules rules = world_rules;
  test::LoadMap(map.Build(), rules);
  M_ResetRandom();
}

Player hero;

// Links body and player both ways. A second call in the same test wipes the player and hands it to
// the new body, while the earlier body still points at it.
Body& Hero(int x, int y, int z = 0) {
  hero = {};
  Body& body = Spawn(Thing::Player, x, y, z);
  body.player = &hero;
  hero.body = &body;
  return body;
}

}  // namespace

// Only type and position are set. Radius, height, health and flags keep their defaults, unlike
// those of a body from Spawn.
MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  calls.spawned.push_back(type);
  Body& thing = P_NewThinker<Body>();
  thing.type = type;
  thing.x = x;
  thing.y = y;
  thing.z = z;
  P_LinkThing(thing);
  return thing;
}
// Stores the state and runs no action for it, so a test can compare the field with the table entry
// directly.
bool P_ChangeMobjState(MapObject& self, State state) {
  self.state = state;
  return true;
}
// The object is only noted, so it stays in the level and its pointer can still be compared
// afterwards.
void P_DeleteMobj(MapObject& self) { calls.deleted.push_back(&self); }
void P_SpawnBulletPuff(Fixed, Fixed, Fixed) { ++calls.puffs; }
void P_SpawnBloodSplatter(Fixed, Fixed, Fixed, MapObject&) { ++calls.splatters; }
void P_SpawnRipperBlood(MapObject&) { ++calls.ripper_blood; }
// Goes into the same list as created things, under the type of whatever splashed: a player
// stepping in lava shows up as Thing::Player.
Terrain P_SplashOnFloor(MapObject& self) {
  calls.spawned.push_back(self.type);
  return Terrain::Solid;
}
void MapObject::Think() {}
// The number is the distance from the first element, so this holds only for members of the players
// array and not for hero.
void P_UpdatePlayer(Player& player) {
  calls.thinking.push_back(static_cast<int>(&player - &players[0]));
}
// Health is left untouched, so a target never dies and can be hit again and again within one test.
void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage) {
  calls.hits.push_back({&target, inflictor, source, damage});
}
void P_SpecialThing(MapObject& item, MapObject&) { calls.touched.push_back(&item); }

namespace {

// The play draws from the start are 8, 109, 220, 222, 241: a missile's first roll is 8 % 8 + 1.
TEST(MorvantMovement, WhatAMissileDoesToWhatItTouches) {
  using enum Thing;
  // With a first roll of 1, a damage of 3 is dealt as 3. A ripper uses its own formula: 8 & 3 is
  // 0, so the factor is 2 and 3 becomes 6.
  const struct {
    Thing shooter, other;
    ActorFlags other_flags;
    ActorFlags2 missile_flags2;
    int32_t damage;
    bool moved;
    int32_t dealt;  // -1 for no hit.
    int splatters;
  } cases[] = {
      {Player, Imp, {Flag::Solid, Flag::Shootable}, {}, 3, false, 3, 1},
      {Player, Imp, {Flag::Solid, Flag::Shootable, Flag::Bloodless}, {}, 3, false, 3, 0},
      {Imp, Imp, {Flag::Solid, Flag::Shootable}, {}, 3, false, -1, 0},  // Its own kind.
      {Player, Player, {Flag::Solid, Flag::Shootable}, {}, 3, false, 3, 1},
      {Player, Imp, {Flag::Solid, Flag::Shootable}, {}, 0, false, -1, 0},
      {Player, Imp, {Flag::Solid}, {}, 3, false, -1, 0},
      {Player,
       Imp,
       {Flag::Shootable, Flag::PartlyInvisible},
       {Flag2::PassesGhosts},
       3,
       true,
       -1,
       0},
      {Player, Imp, {Flag::Solid, Flag::Shootable}, {Flag2::Rips}, 3, true, ((8 & 3) + 2) * 3, 0},
  };
  for (const auto& c : cases) {
    Start();
    Body& shooter = Spawn(c.shooter, 40, 40);
    Body& other = Spawn(c.other, 100, 128, 0, c.other_flags);
    // At 70 the missile is 30 units from the other body and clear of it. At 80 it is 20 away, less
    // than 8 + 16, so the move makes contact.
    Body& missile = Missile(WandMissile, &shooter, 70, 128, c.damage, c.missile_flags2);
    EXPECT_EQ(P_AttemptMove(missile, 80_units, 128_units), c.moved) << Number(c.other);
    const std::vector<Hit> expected =
        c.dealt < 0 ? std::vector<Hit>{} : std::vector<Hit>{{&other, &missile, &shooter, c.dealt}};
    EXPECT_EQ(calls.hits, expected) << Number(c.other);
    EXPECT_EQ(calls.splatters, c.splatters);
    // The flag compares as 0 or 1: a ripper draws blood once for its one contact, and other
    // missiles not at all.
    EXPECT_EQ(calls.ripper_blood, c.missile_flags2.Has(Flag2::Rips));
  }
}

TEST(MorvantMovement, ARipperHurtsEachOfARowOnEveryContact) {
  Start();
  Body& shooter = Spawn(Thing::Player, 20, 20);
  std::vector<Body*> row;
  for (const int x : {140, 180, 220}) row.push_back(&Spawn(Thing::Imp, x, 128));
  Body& ripper = Missile(Thing::Ripper, &shooter, 100, 128, 2, {Flag2::Rips});
  // The imp at 140 is touched by the moves ending at 120, 130, 140, 150 and 160. The one at 180 is
  // touched from 160 to 200, so the moves ending at 160 and 200 each hurt two imps.
  for (int x = 110; x <= 240; x += 10) ASSERT_TRUE(P_AttemptMove(ripper, Units(x), 128_units));
  std::vector<const MapObject*> hurt;
  for (const Hit& hit : calls.hits) hurt.push_back(hit.target);
  // Each is hurt on every move that ends less than 8 + 16 units from it.
  for (const Body* imp : row) EXPECT_EQ(std::ranges::count(hurt, imp), 5);
}

TEST(MorvantMovement, ThingsThatFlyKeepApartOnlyFromTheirKind) {
  const struct {
    Thing mover, other;
    int other_z;
    bool moved;
  } cases[] = {
      {Thing::Imp, Thing::Wizard, 200, false},  // Whatever their heights.
      {Thing::Imp, Thing::Imp, 200, false},
      {Thing::Imp, Thing::Mummy, 100, true},  // It flies over.
      {Thing::Imp, Thing::Mummy, 0, false},
  };
  for (const auto& c : cases) {
    MapBuilder map = test::TwoRooms();
    // Makes room for a body at height 200, whose top is at 256.
    map.sector(0).ceiling = 512;
    Start(map);
    Body& mover =
        Spawn(c.mover, 60, 128, 0, {Flag::Solid, Flag::Shootable}, {Flag2::MovesOverThings});
    Spawn(c.other, 100, 128, c.other_z);
    // The move ends 20 units from the other body, inside 16 + 16, so only height could let it
    // pass. The mover's top is at 56, which clears a mummy at 100 but not one at 0.
    EXPECT_EQ(P_AttemptMove(mover, 80_units, 128_units), c.moved) << Number(c.other);
  }
}

TEST(MorvantMovement, AChargeEndsAtWhatItHits) {
  Start();
  Body& minotaur = Spawn(Thing::Minotaur, 60, 128);
  minotaur.flags.Set(Flag::Charging);
  minotaur.damage = 4;
  // The speeds are set so that their clearing can be seen.
  minotaur.vx = 10_units;
  minotaur.vz = 1_units;
  Body& victim = Spawn(Thing::Player, 100, 128);
  EXPECT_FALSE(P_AttemptMove(minotaur, 80_units, 128_units));
  EXPECT_EQ(calls.hits, (std::vector<Hit>{{&victim, &minotaur, &minotaur, 4}}));
  EXPECT_FALSE(minotaur.flags.Has(Flag::Charging));
  // The three combined by OR give 0 only when each of them is 0.
  EXPECT_EQ(minotaur.vx | minotaur.vy | minotaur.vz, 0);
  EXPECT_EQ(minotaur.state, thing_info[Thing::Minotaur].see_state);
}

TEST(MorvantMovement, APlayersMissileOpensADoorThatIsShot) {
  // A ceiling of 0 shuts the passage, sector 2, so the missile is stopped whoever fired it. What
  // differs is whether the door starts to move.
  MapBuilder map = test::TwoRooms({.ceiling = 0, .tag = 3});
  map.SetLine({256, 200}, {256, 240}, {.special = 46, .tag = 3});
  Start(map);
  // The map is loaded once for both shots, so the imp must go first: after the player's shot the
  // sector already has a mover.
  for (const bool by_player : {false, true}) {
    Body& shooter = by_player ? Hero(40, 40) : Spawn(Thing::Imp, 40, 40);
    Body& missile = Missile(Thing::WandMissile, &shooter, 240, 220);
    // With radius 8 the missile reaches 248 before the move and 258 after it, past the line at
    // 256.
    EXPECT_FALSE(P_AttemptMove(missile, 250_units, 220_units));
    EXPECT_EQ(level.sectors[2].mover != nullptr, by_player);
  }
}

TEST(MorvantMovement, AFlyingPlayerIsPushedAwayFromACeilingItPressesInto) {
  Start(test::TwoRooms({.ceiling = 100}));
  Body& body = Hero(230, 128, 60);
  body.flags.Set(Flag::NoGravity);
  body.flags2.Set(Flag2::Flies);
  // The body's top is at 60 + 56 = 116, above the passage ceiling of 100. Moving to 250 would put
  // its edge at 266, inside the passage that begins at 256.
  EXPECT_FALSE(P_AttemptMove(body, 250_units, 128_units));
  EXPECT_EQ(body.vz, -8_units);
  EXPECT_EQ(body.x, 230_units);
}

TEST(MorvantMovement, MovesCrossEveryTouchedLineHoweverMany) {
  MapBuilder map = test::TwoRooms();
  for (int i = 0; i < 12; ++i) {
    // Every line gets its own tagged sector, dim at first, so a sector still at 100 tells which
    // line was missed. They follow the three sectors of the base map, hence the index 3 + i below.
    map.AddSector(Box(1000 + i * 100, 0, 1064 + i * 100, 64), {.light = 100, .tag = i + 1});
    map.SetLine({111 + i, 40}, {111 + i, 220}, {.special = 81, .tag = i + 1});
  }
  Start(map);
  Body& body = Hero(80, 128);
  // At 126 the body spans 110 to 142, so it touches all the lines from 111 to 122 at once.
  ASSERT_TRUE(P_AttemptMove(body, 126_units, 128_units));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(level.sectors[3 + i].light, 255) << i;
}

TEST(MorvantMovement, TeleportsOntoSomeoneKillOnlyForThoseWhoMay) {
  for (const bool stomps : {false, true}) {
    Start();
    Body& monster = Spawn(Thing::Imp, 60, 128);
    if (stomps) monster.flags2.Set(Flag2::StompsOnTeleport);
    Body& standing = Spawn(Thing::Mummy, 400, 128);
    // The mummy at 400 is only 10 units from the destination. With the flag the teleport succeeds
    // although the mummy is still there, since damage is merely recorded.
    EXPECT_EQ(P_TeleportPosition(monster, 410_units, 128_units), stomps);
    const std::vector<Hit> expected{{&standing, &monster, &monster, 10000}};
    EXPECT_EQ(calls.hits, stomps ? expected : std::vector<Hit>{});
  }
}

TEST(MorvantMovement, TeleportLinesSendThingsToTheSpotInTheTaggedSector) {
  // The spot faces east in room 1, whose floor is 16 high.
  const struct {
    bool missile, spot;
    // The missile flies 16 above a floor of 0 and arrives 16 above a floor of 16, hence 32. A
    // player is put on the floor itself.
    Fixed z, vx;
    int32_t reaction_time;
  } cases[] = {
      // 22 units a tic, times the table's cosine of 0, which is 65535.
      {true, true, 16_units + 16_units, 22 * 65535, 0},
      {false, true, 16_units, 0, 18},
      {false, false, 0, 3_units, 0},  // Nowhere to go.
  };
  for (const auto& c : cases) {
    MapBuilder map = test::TwoRooms();
    map.sector(1).floor = 16;
    map.sector(1).tag = 7;
    map.SetLine({105, 256}, {105, 0}, {.special = 97, .tag = 7});  // Facing west.
    Start(map);
    // Without flags the spot is not solid, so it does not stand in the way of what arrives on it.
    if (c.spot) Spawn(Thing::TeleportSpot, 400, 128, 16, {});
    Body& shooter = Hero(40, 40);
    Body& thing = c.missile ? Missile(Thing::WandMissile, &shooter, 95, 128) : Hero(95, 128);
    thing.vx = 3_units;
    thing.vz = 1_units;
    // Set only after the last call to Hero, which would have wiped it.
    hero.look_dir = 20;
    calls.spawned.clear();
    ASSERT_TRUE(P_AttemptMove(thing, 110_units, 128_units));
    EXPECT_EQ(thing.x, c.spot ? 400_units : 110_units);
    EXPECT_EQ(thing.z, c.z);
    EXPECT_EQ(thing.vx, c.vx);
    // A missile keeps its vertical speed through the teleport, while a player is brought to rest.
    EXPECT_EQ(thing.vz, c.missile || !c.spot ? 1_units : 0);
    EXPECT_EQ(thing.reaction_time, c.reaction_time);
    EXPECT_EQ(calls.spawned.size(), c.spot ? 2u : 0u);
    // The view is levelled only if the player itself was teleported, not when its missile was.
    EXPECT_EQ(hero.look_dir, !c.missile && c.spot ? 0 : 20);
  }
}

TEST(MorvantMovement, OneSimulatedTicOfRisingAndFalling) {
  // In the passage: floor 0, ceiling 128.
  const struct {
    ActorFlags flags;
    ActorFlags2 flags2;
    int z;
    // The height changes by the old speed before gravity acts, so a thing at rest at 50 stays
    // there for the tic and leaves it with -2 units. One already falling gains 1 unit a tic. Low
    // gravity is an eighth of both: 0x4000 is a quarter of a unit and 0x2000 an eighth.
    Fixed vz, after_z, after_vz;
  } cases[] = {
      {{}, {}, 50, 0, 50_units, -2_units},
      {{}, {}, 50, -3_units, 47_units, -4_units},
      {{}, {Flag2::LowGravity}, 50, 0, 50_units, -0x4000},
      {{}, {Flag2::LowGravity}, 50, -1_units, 49_units, -1_units - 0x2000},
      {{Flag::NoGravity}, {}, 50, 0, 50_units, 0},
      {{}, {}, 2, -3_units, 0, 0},                // Lands.
      {{Flag::Charging}, {}, 2, -3_units, 0, 0},  // Lands; nothing left to turn.
      // Pressed down by a ceiling, a charge turns back up.
      {{Flag::NoGravity, Flag::Charging}, {}, 80, -1_units, 72_units, 1_units},
      {{Flag::NoGravity}, {}, 70, 3_units, 72_units, 0},  // Stopped by the ceiling.
  };
  for (const auto& c : cases) {
    Start();
    // Under a ceiling of 128 a body 56 high can be at 72 at most, which is where the rows that
    // meet the ceiling end.
    Body& thing = Spawn(Thing::Imp, 264, 128, c.z, c.flags, c.flags2);
    thing.vz = c.vz;
    P_SimulateHeightMove(thing);
    EXPECT_EQ(thing.z, c.after_z) << c.z << " " << c.vz;
    EXPECT_EQ(thing.vz, c.after_vz) << c.z << " " << c.vz;
  }
}

TEST(MorvantMovement, AThingFallingOntoAnotherFindsIt) {
  Start();
  Body& below = Spawn(Thing::Mummy, 100, 128);
  Body& above = Spawn(Thing::Imp, 110, 128, 57);
  above.vz = -2_units;
  // The mummy's top is at 56. Falling 2 units from 57 would reach 55, so the two would meet,
  // though they do not touch yet. From 120 the fall ends at 118, far above.
  EXPECT_EQ(P_CheckStandOn(above), &below);
  EXPECT_EQ(above.z, 57_units);  // Left as it was.
  EXPECT_EQ(above.vz, -2_units);
  above.z = 120_units;
  EXPECT_EQ(P_CheckStandOn(above), nullptr);
}

TEST(MorvantMovement, CrushingShrinksTheDeadAndRemovesDroppedItems) {
  // A gap of 40 is too low for bodies 56 high, so none of the three fits.
  Start(test::TwoRooms({.floor = 0, .ceiling = 40}));
  Body& corpse = Spawn(Thing::Imp, 264, 128);
  corpse.health = 0;
  Body& item = Spawn(Thing::Mummy, 264, 100, 0, {Flag::Dropped});
  Body& living = Spawn(Thing::Mummy, 264, 140);
  level.time = 4;
  EXPECT_TRUE(P_SectorHeightChanged(level.sectors[2], 1));
  EXPECT_EQ(corpse.height | corpse.radius, 0);
  EXPECT_EQ(calls.deleted, (std::vector<const MapObject*>{&item}));
  // Nobody is named as inflictor or source, since the sector itself does the harm.
  EXPECT_EQ(calls.hits, (std::vector<Hit>{{&living, nullptr, nullptr, 10}}));
  EXPECT_EQ(calls.spawned, (std::vector{Thing::Blood}));
}

TEST(MorvantSectors, WhatTheFloorDoesToAPlayerStandingOnIt) {
  // Pushes are along the table's cosine and sine of the heading: east is 65535 and 25.
  const struct {
    int special, time;
    bool above_floor;
    // A thrust of 51200 gives 51200 * 65535 / 65536 = 51199 east and 51200 * 25 / 65536 = 19
    // north, rounded down. One of 57344 gives 57343 and 21.
    Fixed vx, vy;
    // Harm depends on the level clock: special 4 hurts at 16 but not at 17, and special 7 skips
    // 48, where special 16 does hurt. Special 15 does nothing even at time 0.
    int32_t damage;  // -1 for none.
    bool from_lava;
  } cases[] = {
      {22, 1, false, 51199, 19, -1, false}, {22, 1, true, 0, 0, -1, false},
      {4, 16, false, 57343, 21, 5, true},   {4, 17, false, 57343, 21, -1, false},
      {5, 32, false, 0, 0, 5, true},        {16, 48, false, 0, 0, 8, true},
      {7, 48, false, 0, 0, -1, false},      {7, 64, false, 0, 0, 4, false},
      {15, 0, false, 0, 0, -1, false},
  };
  for (const auto& c : cases) {
    Start(test::TwoRooms({.special = c.special}));
    Body& body = Hero(264, 128, c.above_floor ? 8 : 0);
    level.time = c.time;
    P_PlayerInSpecialSector(hero);
    EXPECT_EQ(body.vx, c.vx) << c.special;
    EXPECT_EQ(body.vy, c.vy) << c.special;
    // This has to stop the test on a mismatch, because the lines below read the first hit.
    ASSERT_EQ(calls.hits.size(), c.damage < 0 ? 0u : 1u) << c.special;
    if (c.damage < 0) continue;
    EXPECT_EQ(calls.hits[0].damage, c.damage);
    const MapObject* inflictor = calls.hits[0].inflictor;
    // Damage without an inflictor is read as Thing::Player, so that both kinds of row can be
    // compared by type.
    EXPECT_EQ(inflictor ? inflictor->type : Thing::Player,
              c.from_lava ? Thing::Flame : Thing::Player);
    EXPECT_EQ(calls.spawned, c.from_lava ? std::vector{Thing::Player} : std::vector<Thing>{});
  }
}

TEST(MorvantSectors, ASecretIsFoundOnceAndAFlickerIsFatal) {
  Start(test::TwoRooms({.special = 9}));
  Hero(264, 128);
  P_PlayerInSpecialSector(hero);
  EXPECT_EQ(hero.secret_count, 1);
  // Clearing the special is what keeps the same secret from being counted on the next tic.
  EXPECT_EQ(level.sectors[2].special, 0);
  // Written straight into the sector under the hero, so that the player code meets the number
  // itself.
  level.sectors[2].special = 17;
  EXPECT_FATAL(P_PlayerInSpecialSector(hero), "P_PlayerInSpecialSector: unknown special 17");
}

TEST(MorvantWorld, ATicRunsThePlayersInTheGameUnlessPaused) {
  Start();
  game.player_in_game = {true, false, true, true};
  game.paused = true;
  P_RunPlayTick();
  EXPECT_EQ(level.time, 0);
  game.paused = false;
  P_RunPlayTick();
  // The list also shows that the paused tick ran nobody, as any player run then would appear
  // before these three.
  EXPECT_EQ(calls.thinking, (std::vector{0, 2, 3}));
  EXPECT_EQ(level.time, 1);
  // Start does not reset this global, so the players would otherwise carry over into later tests.
  game = {};
}

TEST(MorvantShots, TheStaffPassesThroughGhostsAndNothingElseDoes) {
  const struct {
    bool by_player;
    Weapon weapon;
    bool hit;
  } cases[] = {
      {true, Weapon::Staff, false},
      {true, Weapon::Wand, true},
      {false, Weapon::Staff, true},  // A monster holds no weapon.
  };
  for (const auto& c : cases) {
    Start();
    Body& shooter = c.by_player ? Hero(60, 128) : Spawn(Thing::Imp, 60, 128);
    // Set even when the imp shoots, so the last row shows that the staff counts only for a shooter
    // that is a player.
    hero.ready_weapon = c.weapon;
    Body& ghost =
        Spawn(Thing::Imp, 160, 128, 0, {Flag::Solid, Flag::Shootable, Flag::PartlyInvisible});
    P_FireHitscan(shooter, 0, 2048_units, 0, 5);
    const std::vector<Hit> expected{{&ghost, &shooter, &shooter, 5}};
    EXPECT_EQ(calls.hits, c.hit ? expected : std::vector<Hit>{}) << c.by_player;
    EXPECT_EQ(calls.puffs, 1);  // At the ghost, or at the far wall.
  }
}

TEST(MorvantShots, APodsBlastIsTheWorkOfWhoeverBurstIt) {
  Start();
  Body& player = Hero(40, 40);
  Body& pod = Spawn(Thing::Pod, 100, 128);
  // The blast is given the pod as its source, but the hit on the imp must name the pod's target,
  // the player.
  pod.target = &player;
  Body& imp = Spawn(Thing::Imp, 130, 128);
  Spawn(Thing::Minotaur, 70, 128);  // Blasts never harm it.
  P_BlastDamage(pod, &pod, 128);
  std::vector<Hit> imp_hits;
  // Picks out the imp's hits, so the check does not depend on the order in which the blast reaches
  // things.
  for (const Hit& hit : calls.hits) {
    if (hit.target == &imp) imp_hits.push_back(hit);
  }
  // 30 units apart, less the imp's radius of 16: 14.
  EXPECT_EQ(imp_hits, (std::vector<Hit>{{&imp, &pod, &player, 128 - 14}}));
  // The minotaur is as near to the pod as the imp is, so a total of three shows that it was passed
  // over.
  EXPECT_EQ(calls.hits.size(), 3u);  // The pod, the player and the imp.
}

}  // namespace
}  // namespace tw::morvant
