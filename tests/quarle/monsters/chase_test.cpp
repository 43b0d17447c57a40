/*
 * Checks how monsters decide to fire, reach, step, pursue, pick targets, hear noises and bleed.
 * The tests build a small map, place actors with Monster and Hero, and call the decision or action
 * function directly, without running tics. Results come from the function's return value, the
 * actors, and the `calls` record of states, sounds, spawns and kills. Where a random draw decides,
 * NextDrawsAre sets it beforehand, so it must come right before the call under test.
 */
#include <gtest/gtest.h>

#include "draws.h"
#include "objects.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_enemy.h"
#include "quarle/play/specials/p_spec.h"
#include "support/engine.h"
#include "world/m_random.h"
#include "world/p_geometry.h"
#include "world/p_rules.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace {

using namespace test;
using sample::Box;
using sample::MapBuilder;

// Long enough for the missile test, which puts a monster 2000 units from a hero at x 100.
MapBuilder Hall() {
  MapBuilder map;
  map.AddSector(Box(0, 0, 2304, 512));
  return map;
}

// Stands on the floor with the flags of an ordinary monster. The extra flags are added to these
// and do not replace them.
MapObject& Monster(Thing type, int x, int y, ActorFlags extra = {}) {
  ActorFlags flags{Flag::Solid, Flag::Shootable, Flag::CountsAsKill};
  flags.Set(extra);
  return Spawn(type, x, y, 0, flags);
}

// Tries the two draws on either side of each threshold. The acolyte at distance 1000 works with
// 808, and 808 / 16 is 50.5, cut to 50, so a draw of 50 holds its fire and the next higher one
// lets it shoot.
TEST(QuarleMonsters, MissileUrgeGrowsWithDistanceUpToTheTypesCap) {
  const struct {
    const char* what;
    Thing type;
    int distance;
    int32_t holds_up_to;  // The draw above which it fires.
  } cases[] = {
      {"an acolyte takes a sixteenth of 808", Thing::Acolyte, 1000, 50},
      {"a juggernaut is capped at 120", Thing::Juggernaut, 2000, 120},
      {"others are capped at 150", Thing::Rebel, 2000, 150},
  };
  const RandomTable& table = *world_rules.random_table;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Draws can only be values that the random table contains, so the test searches it for the
    // largest one up to the threshold and the smallest one above. The starting values lie outside
    // the range of a byte, so the first match replaces them.
    int32_t holding = -1;
    int32_t firing = 256;
    for (const uint8_t value : table) {
      if (value <= c.holds_up_to) holding = std::max<int32_t>(holding, value);
      if (value > c.holds_up_to) firing = std::min<int32_t>(firing, value);
    }
    for (const int32_t draw : {holding, firing}) {
      Start(Hall());
      Player& hero = Hero(100, 256);
      MapObject& monster = Monster(c.type, 100 + c.distance, 256);
      monster.target = hero.body;
      NextDrawsAre({draw});
      EXPECT_EQ(P_WantsMissile(monster), draw == firing) << draw;
    }
  }

  Start(Hall());
  MapObject& monster = Monster(Thing::Acolyte, 1100, 256);
  EXPECT_FALSE(P_WantsMissile(monster)) << "no target";
  monster.target = Hero(100, 256).body;
  monster.reaction_time = 3;
  EXPECT_FALSE(P_WantsMissile(monster)) << "slow to react";
  // The reaction time is still 3, so this shows that being hurt overrides it. The flag is used up
  // by the answer.
  monster.flags.Set(Flag::JustHurt);
  // An unchanged index proves that the answer took no draw. An extra draw would shift the random
  // numbers for everything that comes after it.
  const uint8_t before = random_streams.play_index;
  EXPECT_TRUE(P_WantsMissile(monster)) << "hurt";
  EXPECT_FALSE(monster.flags.Has(Flag::JustHurt));
  EXPECT_EQ(random_streams.play_index, before);
}

// Both limits are tried on each side. Melee reach must be less than 60 units, with a height
// difference of up to 84 still allowed; a leap works at 263 units and no longer at 264. Without a
// target both answers are false.
TEST(QuarleMonsters, ReachTests) {
  Start(Hall());
  Player& hero = Hero(100, 256);
  MapObject& monster = Monster(Thing::Acolyte, 159, 256);
  EXPECT_FALSE(P_InMeleeReach(monster));
  EXPECT_FALSE(P_InLeapRange(monster));
  monster.target = hero.body;
  EXPECT_TRUE(P_InMeleeReach(monster)) << "59 is inside 16 + 44";
  monster.x = Units(160);
  EXPECT_FALSE(P_InMeleeReach(monster)) << "60 is not";
  monster.x = Units(159);
  hero.body->z = Units(85);
  EXPECT_FALSE(P_InMeleeReach(monster)) << "above one and a half heights";
  hero.body->z = Units(84);
  EXPECT_TRUE(P_InMeleeReach(monster));

  monster.x = Units(363);
  EXPECT_TRUE(P_InLeapRange(monster));
  // At the distance that has just passed, so only the reaction time can refuse the leap.
  monster.reaction_time = 1;
  EXPECT_FALSE(P_InLeapRange(monster));
  monster.reaction_time = 0;
  monster.x = Units(364);
  EXPECT_FALSE(P_InLeapRange(monster));
}

TEST(QuarleMonsters, StepsFloatsAndStopsOnAWeirdDirection) {
  Start(Hall());
  MapObject& walker = Monster(Thing::Acolyte, 200, 256);
  walker.move_dir = Direction::North;
  // The type's speed is in whole units and positions are fixed-point, hence the conversion.
  const Fixed speed = Units(thing_info[Thing::Acolyte].speed);
  ASSERT_TRUE(P_TryStep(walker));
  EXPECT_EQ(walker.y, Units(256) + speed);
  EXPECT_LT(walker.move_count, 16);

  walker.move_dir = Direction::None;
  EXPECT_FALSE(P_StepMonster(walker));
  // A value outside the named directions. None quietly refuses to step, but this one must stop the
  // program with the message.
  walker.move_dir = static_cast<Direction>(9);
  EXPECT_FATAL(P_StepMonster(walker), "Weird actor->movedir!");

  // Blocked by a high ledge that it could fit over, a floater rises by 5 instead.
  MapBuilder map = Hall();
  // The opening above the ledge is 48 high, so the floater, made 16 high, would fit once it had
  // risen far enough.
  map.AddSector(Box(300, 0, 400, 512), {.floor = 80, .ceiling = 128});
  Start(map);
  MapObject& floater = Monster(Thing::Drone, 280, 256, {Flag::Floats});
  floater.height = 16_units;
  floater.z = Units(10);
  floater.move_dir = Direction::East;
  // The rise counts as a successful step although x stays at 280; a false result would say that
  // the way was blocked.
  EXPECT_TRUE(P_StepMonster(floater));
  EXPECT_EQ(floater.z, Units(15));
  EXPECT_TRUE(floater.flags.Has(Flag::FloatingToHeight));
  EXPECT_EQ(floater.x, Units(280));
}

// Just after a step up, a walker is still below the floor that it stands on.
TEST(QuarleMonsters, AWalkerThatStepsUpIntoWaterStandsInIt) {
  MapBuilder map = Hall();
  map.AddSector(Box(300, 0, 400, 512), {.floor = 8, .floor_flat = "F_WATR01"});
  Start(map);
  // The terrain table is built by looking up flat names, so the lookup must be in place before the
  // table is loaded.
  surfaces.find_flat = FlatNumber;
  P_LoadTerrainTable();
  const int speed = thing_info[Thing::Acolyte].speed;
  // One step east ends at x 302, just inside the water that begins at 300, whatever the type's
  // speed is.
  MapObject& walker = Monster(Thing::Acolyte, 302 - speed, 256);
  walker.move_dir = Direction::East;
  ASSERT_TRUE(P_StepMonster(walker));
  // Makes sure that the case is the intended one: the step has not yet lifted the walker from 0 to
  // the floor at 8, and its feet must be clipped all the same.
  ASSERT_LT(walker.z, walker.floor_z);
  EXPECT_TRUE(walker.flags.Has(Flag::FeetClipped));

  walker.move_dir = Direction::West;
  // No tic runs to raise the walker, so the test puts it on the floor by hand before it steps
  // back.
  walker.z = walker.floor_z;
  ASSERT_TRUE(P_StepMonster(walker));
  EXPECT_FALSE(walker.flags.Has(Flag::FeetClipped)) << "back on dry ground";

  // The lookup and the table are global, so both are put back for the tests that follow.
  surfaces.find_flat = nullptr;
  P_LoadTerrainTable();
}

// The flag is cleared and no attack state is entered in either mode. At normal speed the monster
// moves in that call; with the fast option it stays where it is.
TEST(QuarleMonsters, JustAttackedMovesBeforeAttackingAgainUnlessFast) {
  for (const bool fast : {false, true}) {
    SCOPED_TRACE(fast ? "fast" : "normal");
    Start(Hall());
    game.fast_option = fast;
    Player& hero = Hero(100, 256);
    MapObject& monster = Monster(Thing::Acolyte, 600, 256);
    monster.target = hero.body;
    monster.move_dir = Direction::West;
    monster.flags.Set(Flag::JustAttacked);
    A_Pursue(monster);
    EXPECT_FALSE(monster.flags.Has(Flag::JustAttacked));
    EXPECT_TRUE(calls.states.empty());
    EXPECT_EQ(monster.x != Units(600), !fast);
    game.fast_option = false;
  }
}

TEST(QuarleMonsters, PursueWithoutTargetGoesBackToSpawnAndMeleesInReach) {
  Start(Hall());
  MapObject& monster = Monster(Thing::Slicer, 600, 256);
  A_Pursue(monster);
  EXPECT_EQ(calls.states, std::vector{thing_info[Thing::Slicer].spawn_state});

  calls.states.clear();
  // At 40 units the hero is inside the melee reach of 60.
  monster.target = Hero(560, 256).body;
  // If the type had no melee state, the check below would say nothing about reach.
  ASSERT_NE(thing_info[Thing::Slicer].melee_state, State::Null);
  A_Pursue(monster);
  EXPECT_EQ(calls.states, std::vector{thing_info[Thing::Slicer].melee_state});
}

// The ally faces west, towards the hero at x 100, with the second rebel put between them later on.
// The same rebel is refused while it has the Ally flag and taken once it loses it.
TEST(QuarleMonsters, AllyTakesOwnersTargetOrWhatItAimsAtButNeverItsOwnerOrFriends) {
  Start(Hall());
  Player& hero = Hero(100, 256);
  MapObject& ally = Monster(Thing::Rebel, 300, 256, {Flag::Ally});
  ally.allegiance = 5;  // Names no player in the game: the first player owns it.
  ally.angle = kAngle180;
  EXPECT_FALSE(P_SeekPlayerTarget(ally, false)) << "it aims at its owner";
  EXPECT_EQ(ally.target.get(), nullptr);

  MapObject& friend_ahead = Monster(Thing::Rebel2, 200, 256, {Flag::Ally});
  EXPECT_FALSE(P_SeekPlayerTarget(ally, false)) << "a fellow ally";
  EXPECT_EQ(ally.target.get(), nullptr);

  friend_ahead.flags.Clear(Flag::Ally);
  EXPECT_TRUE(P_SeekPlayerTarget(ally, false));
  EXPECT_EQ(ally.target.get(), &friend_ahead);

  MapObject& foe = Monster(Thing::Acolyte, 900, 400);
  // The foe is behind the ally while the other rebel is still in its line of aim, so this shows
  // that the owner's target goes before what the ally aims at.
  hero.body->target = &foe;
  EXPECT_TRUE(P_SeekPlayerTarget(ally, false));
  EXPECT_EQ(ally.target.get(), &foe);
}

TEST(QuarleMonsters, AmbushersReactToSoundOnlyWhenTheySeeItsSource) {
  MapBuilder map = Hall();
  // The pillar covers y 200 to 312. From y 256 the line to the monster runs straight into it; from
  // y 450 it passes x 400 at y 353, clear of the pillar.
  map.AddPillar(Box(400, 200, 420, 312));
  for (const bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "behind the pillar" : "in the open");
    Start(map);
    Player& hero = Hero(100, hidden ? 256 : 450);
    MapObject& monster = Monster(Thing::Acolyte, 700, 256, {Flag::Ambush});
    monster.angle = kAngle90;  // Facing away.
    // The noise has to reach the monster's sector before the monster looks, since it faces north
    // and would not notice the hero by sight alone.
    P_NoiseAlert(*hero.body, *hero.body);
    A_WatchForEnemy(monster);
    EXPECT_EQ(calls.states.empty(), hidden);
    EXPECT_EQ(monster.threshold, hidden ? 0 : 20);
  }

  // Uses the level left by the loop's last pass, with its hero still in place. Turning to the
  // target also ends the ambush.
  MapObject& monster = Monster(Thing::Acolyte, 700, 256, {Flag::Ambush});
  monster.target = players[0].body;
  A_TurnToTarget(monster);
  EXPECT_FALSE(monster.flags.Has(Flag::Ambush));
  EXPECT_EQ(monster.angle, R_AngleFromPoint(monster, *players[0].body));
}

// The border between sectors 0 and 1 is open, and the next two block sound. The noise passes the
// first of these into sector 2 and stops at the second, so sector 3 hears nothing.
TEST(QuarleMonsters, NoiseCrossesOneSoundBlockingLineButNotTwo) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 128, 128));
  map.AddSector(Box(128, 0, 256, 128));
  map.AddSector(Box(256, 0, 384, 128));
  map.AddSector(Box(384, 0, 512, 128));
  map.SetLine({256, 0}, {256, 128}, {.flags = 0x40});
  map.SetLine({384, 0}, {384, 128}, {.flags = 0x40});
  Start(map);
  MapObject& noise = Spawn(Thing::Player, 64, 64);
  P_NoiseAlert(noise, noise);
  for (const int sector : {0, 1, 2}) EXPECT_EQ(level.sectors[sector].sound_target.get(), &noise);
  EXPECT_EQ(level.sectors[3].sound_target.get(), nullptr);
}

// The four bystanders differ in one way each: the victim goes to its pain state, the witness to
// its see state, the acolyte already alerted is left alone, and so is the peasant, which is no
// acolyte.
TEST(QuarleMonsters, PunchWakesTheVictimAndTheAcolytesThatSee) {
  Start(Hall());
  Player& hero = Hero(100, 256);
  MapObject& victim = Monster(Thing::Acolyte, 150, 256);
  MapObject& witness = Monster(Thing::Acolyte3, 400, 256);
  MapObject& busy = Monster(Thing::Acolyte4, 400, 100, {Flag::Alerted});
  MapObject& peasant = Monster(Thing::Peasant1, 400, 400);
  P_AlertByPunch(*hero.body, victim);
  EXPECT_EQ(victim.target.get(), hero.body.get());
  EXPECT_EQ(victim.state, thing_info[Thing::Acolyte].pain_state);
  EXPECT_EQ(witness.target.get(), hero.body.get());
  EXPECT_EQ(witness.state, thing_info[Thing::Acolyte3].see_state);
  EXPECT_TRUE(witness.flags.Has(Flag::Alerted));
  EXPECT_EQ(busy.target.get(), nullptr);
  EXPECT_EQ(peasant.target.get(), nullptr);

  // An alerted monster, or a sector that already heard a noise, is not woken again.
  calls.states.clear();
  P_AlertByPunch(*hero.body, witness);
  // The victim's Alerted flag is cleared next, so only the noise already heard in its sector can
  // keep it from waking.
  SectorOf(victim).sound_target = hero.body.get();
  victim.flags.Clear(Flag::Alerted);
  P_AlertByPunch(*hero.body, victim);
  EXPECT_TRUE(calls.states.empty());
}

TEST(QuarleMonsters, DebrisAngleStaysInsideTheTable) {
  Start(Hall());
  MapObject& machine = Monster(Thing::Turret, 300, 256, {Flag::Mechanical});
  NextDrawsAre({255}, 1);
  // Reads a coming draw without using it up, wrapping at the end of the 256 entries. The speeds
  // must be worked out before the action, which moves the index on.
  const auto draw = [](int n) {
    return (*world_rules.random_table)[(random_streams.play_index + n) & 255];
  };
  const Fixed speed_x = Units(draw(3) & 15);
  const Fixed speed_y = Units(draw(4) & 15);
  A_SpawnDebris(machine);
  ASSERT_EQ(calls.spawned, std::vector{Thing::MetalDebris});
  // With a single spawn recorded, the thing at the head of the sector's list is taken to be the
  // new piece.
  const MapObject& piece = *AsMapObject(SectorOf(machine).things);
  EXPECT_EQ(piece.angle, 0u);
  EXPECT_EQ(piece.vx, M_FixedMultiply(FineCosine(0), speed_x));
  EXPECT_EQ(piece.vy, M_FixedMultiply(FineSine(0), speed_y));
  EXPECT_EQ(piece.z, Units(24));
}

// A draw divisible by 5 costs one point of health, and the peasant dies when the result is 0 or
// less: a draw of 25 takes 1 to 0, and a draw of 0 takes -3 to -4 and reports a kill again.
TEST(QuarleMonsters, AWoundBleedsOnOneDrawInFiveAndKillsInTheEnd) {
  const struct {
    const char* what;
    int32_t draw;
    int32_t health;
    int32_t health_after;
    bool bleeds;
    bool dies;
  } cases[] = {
      {"8 mod 5 is not 0", 8, 10, 10, false, false},
      {"20 mod 5 is", 20, 10, 9, true, false},
      {"the last point", 25, 1, 0, true, true},
      {"a body already below 0 bleeds on", 0, -3, -4, true, true},
      {"and is spared on other draws", 7, -3, -3, false, false},
  };
  // With no pain sound, the expected list would not tell a bleeding wound apart from a quiet one.
  ASSERT_NE(thing_info[Thing::Peasant1].pain_sound, Sound::None);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(Hall());
    Player& hero = Hero(100, 256);
    MapObject& peasant = Monster(Thing::Peasant1, 300, 256);
    peasant.target = hero.body;
    peasant.health = c.health;
    NextDrawsAre({c.draw});
    A_Bleed(peasant);
    // Expected in the cases that do not bleed too: the wound alerts the peasant whatever the draw.
    EXPECT_TRUE(peasant.flags.Has(Flag::Alerted));
    EXPECT_EQ(peasant.health, c.health_after);
    EXPECT_EQ(calls.sounds, c.bleeds ? std::vector{thing_info[Thing::Peasant1].pain_sound}
                                     : std::vector<Sound>{});
    // The kill is credited to the peasant's target, which is why the hero is made its target
    // above.
    const std::vector<Kill> killed{Kill{hero.body.get(), &peasant}};
    EXPECT_EQ(calls.kills, c.dies ? killed : std::vector<Kill>{});
  }
}

}  // namespace
}  // namespace tw::quarle
