// What sets each family apart.
#include <gtest/gtest.h>

#include <algorithm>

#include "monster_world.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_enemy.h"
#include "sarnu/play/p_monsters.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_tid.h"
#include "world/m_random.h"
#include "world/p_geometry.h"
#include "world/p_level.h"

namespace tw::sarnu {
namespace {

using test::calls;
using test::Spawn;
using test::SpawnPlayer;
using test::StartLevel;

// Matches the start of each line recorded since StartLevel, so "missile" counts launches of all
// kinds and "missile 326" those of one type.
int CountCalls(std::string_view prefix) {
  return static_cast<int>(std::ranges::count_if(
      calls, [&](const std::string& call) { return call.starts_with(prefix); }));
}

TEST(SarnuMonsterShots, AimedShotsNeedATargetAndSurviveAMissileThatBurstsAtOnce) {
  // Some shooters sound whenever they have a target; the Demons, the Wraith and the FireDemon
  // only when a missile leaves.
  struct Case {
    ObjectAction* action;
    Thing shooter;
    // The numbers are those of Thing: first the missile, then its shooter, then the target. 275 is
    // the FighterPlayer that SpawnPlayer makes.
    std::string missile;
    std::string sound;
    bool sounds_when_bursting;
  };
  const Case cases[] = {
      {A_SerpentSpit, Thing::SerpentLeader, "missile 317 from 316 at 275", "", false},
      {A_CentaurBolt, Thing::CentaurLeader, "missile 285 from 284 at 275", "sound 101 from 284",
       true},
      {A_DemonFireball, Thing::Demon, "missile 294 from 288 at 275", "sound 115 from 288", false},
      {A_DemonFireball, Thing::AshDemon, "missile 301 from 295 at 275", "sound 115 from 295",
       false},
      {A_WraithBolt, Thing::Wraith, "missile 304 from 303 at 275", "sound 122 from 303", false},
      {A_DragonShoot, Thing::Dragon, "missile 328 from 327 at 275", "", false},
      {A_FireDemonShoot, Thing::FireDemon, "missile 360 from 352 at 275", "sound 147 from 352",
       false},
      {A_IceGuyShoot, Thing::IceGuy, "missile 362 from 361 aside at 275", "sound 152 from 361",
       true},
  };
  for (const Case& c : cases) {
    for (const bool bursts : {false, true}) {
      StartLevel();
      // Set after StartLevel, which turns it off. The launch is then still recorded but returns
      // null, so an action that used the missile unchecked would crash here.
      test::launches_burst = bursts;
      MapObject& shooter = Spawn(c.shooter, 100, 100);
      c.action(shooter);
      // The launch functions of monster_world.cpp record nothing for a null destination, so this
      // count also holds for an action that passes its empty target on. Staying silent is up to
      // the action itself.
      EXPECT_EQ(CountCalls("missile"), 0) << c.missile;
      EXPECT_TRUE(test::sounds.empty()) << c.missile;

      MapObject& body = SpawnPlayer(400, 100);
      shooter.target = &body;
      c.action(shooter);
      // The launch has to be the first thing recorded, so the call without a target must have left
      // no line of any kind. The IceGuy fires twice, and its first line stands for both.
      EXPECT_EQ(calls.front(), c.missile);
      EXPECT_EQ(CountCalls("missile"), c.shooter == Thing::IceGuy ? 2 : 1);
      std::vector<std::string> heard;
      // The whole list is compared below, so a second sound would fail as well: the IceGuy's two
      // shots share one.
      if (!c.sound.empty() && (!bursts || c.sounds_when_bursting)) heard.push_back(c.sound);
      EXPECT_EQ(test::sounds, heard) << c.missile << (bursts ? " bursting" : "");
    }
  }
}

TEST(SarnuMonsterShots, ADemonsFireballLeavesHigher) {
  StartLevel();
  MapObject& demon = Spawn(Thing::Demon, 100, 100);
  demon.target = &SpawnPlayer(400, 100);
  A_DemonFireball(demon);
  bool found = false;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type != Thing::DemonFireball) continue;
    // Without this mark the test would pass when no fireball is found at all.
    found = true;
    // The launch itself puts the missile at the shooter's own z, so the 30 units are what the
    // action adds.
    EXPECT_EQ(thing.z, demon.z + 30_units);
  }
  EXPECT_TRUE(found);
}

TEST(SarnuBishop, AVolleyFiresFiveToEightShotsAndThenWalks) {
  for (const bool bursts : {false, true}) {
    StartLevel();
    test::launches_burst = bursts;
    MapObject& bishop = Spawn(Thing::Bishop, 100, 100);
    // At 500 units the target is far out of melee reach, so the strike prepares a volley, with its
    // length in scratch1.
    MapObject& body = SpawnPlayer(600, 100);
    bishop.target = &body;
    A_BishopStrike(bishop);
    const int32_t shots = bishop.scratch1;
    EXPECT_GE(shots, 5);
    EXPECT_LE(shots, 8);
    for (int i = 0; i < shots; ++i) A_BishopVolley(bishop);
    EXPECT_EQ(CountCalls("missile 326"), shots);
    // The last shot does not end the volley. It takes one more call, which finds the count at
    // zero, fires nothing and changes the state. Shots that burst at once are counted down like
    // the others.
    EXPECT_NE(bishop.state, State::BishopRun);
    A_BishopVolley(bishop);
    EXPECT_EQ(bishop.state, State::BishopRun);
    EXPECT_EQ(CountCalls("missile 326"), shots);
  }

  // It stops when the target is gone.
  StartLevel();
  MapObject& bishop = Spawn(Thing::Bishop, 100, 100);
  // Four shots are still due, but with no target the volley drops them and clears the count.
  bishop.scratch1 = 4;
  A_BishopVolley(bishop);
  EXPECT_EQ(bishop.state, State::BishopRun);
  EXPECT_EQ(bishop.scratch1, 0);
}

TEST(SarnuBishop, ItsShotsHomeOnTheTargetAndWeave) {
  StartLevel();
  MapObject& bishop = Spawn(Thing::Bishop, 100, 100);
  MapObject& body = SpawnPlayer(600, 100);
  bishop.target = &body;
  bishop.scratch1 = 1;
  A_BishopVolley(bishop);
  MapObject* shot = nullptr;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == Thing::BishopShot) shot = &thing;
  }
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->link1, &body);
  // scratch2 packs two positions in the FloatBob wave: the upper half for the sideways weave, here
  // 0, and the lower for the height, here 16, the top of the wave.
  EXPECT_EQ(shot->scratch2, 16);

  // Facing east, it weaves north and falls back down its bob.
  const Fixed z = shot->z;
  A_BishopShotWeave(*shot);
  // Both halves move on by 2. The height goes from FloatBob(16) = 524287 to FloatBob(18) = 514213,
  // so the shot sinks by 10074, while the sideways part leaves 0 and pushes it to its left.
  EXPECT_EQ(shot->scratch2, (2 << 16) | 18);
  EXPECT_GT(shot->y, 100_units);
  EXPECT_EQ(shot->z, z - FloatBob(16) + FloatBob(18));
}

TEST(SarnuDragon, WithoutAnotherThingOfItsIDItNeverTakesOff) {
  StartLevel();
  MapObject& dragon = Spawn(Thing::Dragon, 100, 100, 40);
  P_InsertMobjIntoTIDList(dragon, 3);
  dragon.state = State::DragonTakeOff;
  // The Dragon is the one thing listed under ID 3, so the search can find nothing but the Dragon
  // itself, which must not count as a spot.
  A_DragonStart(dragon);
  EXPECT_EQ(dragon.state, dragon.info().spawn_state);
  EXPECT_EQ(dragon.tid, 3);

  MapObject& spot = Spawn(Thing::MapSpot, 500, 500);
  P_InsertMobjIntoTIDList(spot, 3);
  // The failed try kept the ID, so the same call can succeed later. The Dragon was listed before
  // the spot, so the search still meets it first and has to go on. The ID is given up once link1
  // is set.
  A_DragonStart(dragon);
  EXPECT_EQ(dragon.link1, &spot);
  EXPECT_EQ(dragon.tid, 0);
}

// The Dragon close by a spot of route, which names these thing IDs.
MapObject& DragonAtSpot(const SpecialArgs& route) {
  MapObject& dragon = Spawn(Thing::Dragon, 100, 100);
  // At 10 units the spot counts as reached, so the next A_DragonFly chooses a new one from the
  // thing IDs in its args.
  MapObject& spot = Spawn(Thing::MapSpot, 110, 100);
  spot.args = route;
  dragon.link1 = &spot;
  return dragon;
}

TEST(SarnuDragon, ARouteThatLeadsNowhereKeepsItsSpot) {
  // The first route names no thing ID at all; the second names 9, which no object has. In both
  // cases link1 must keep a spot to fly by instead of becoming null.
  for (const SpecialArgs route : {SpecialArgs{}, SpecialArgs{0, 0, 9, 0, 0}}) {
    StartLevel();
    MapObject& dragon = DragonAtSpot(route);
    MapObject* spot = dragon.link1;
    A_DragonFly(dragon);
    EXPECT_EQ(dragon.link1, spot);
  }
}

TEST(SarnuDragon, TowardItsTargetItTakesTheSpotThatLiesNearestItsWay) {
  StartLevel();
  MapObject& dragon = DragonAtSpot({4, 5, 6, 0, 0});
  MapObject& body = SpawnPlayer(100, 900);
  dragon.target = &body;
  // Seen from the Dragon, the target is due north. This spot lies 90 degrees off that way and the
  // other less than 4, so the angle decides between them; the ID without an object has to be
  // passed over.
  MapObject& east = Spawn(Thing::MapSpot, 900, 100);
  MapObject& north = Spawn(Thing::MapSpot, 150, 900);
  P_InsertMobjIntoTIDList(east, 5);
  P_InsertMobjIntoTIDList(north, 6);  // Thing ID 4 has no object.
  // The choice by the target's direction depends on a draw, held below 200 here.
  test::NextDrawsAre([](int32_t draw) { return draw < 200; });
  A_DragonFly(dragon);
  EXPECT_EQ(dragon.link1, &north);

  // Far from a spot it flies on toward it.
  A_DragonFly(dragon);
  EXPECT_EQ(dragon.link1, &north);
  EXPECT_GT(dragon.vy, 0);
}

TEST(SarnuDragon, ItBitesWhatIsCloseAheadAndBreathesFireAtWhatIsFurther) {
  struct Case {
    // Offsets from the Dragon, which stands at 100, 100 and faces east.
    int east;
    int north;
    std::string call;
    bool shoots;
  };
  const Case cases[] = {
      {50, 0, "damage", false}, {50, 15, "damage", false},  // About 17 degrees off its facing.
      {400, 0, "", true},       {400, 160, "", false},      // About 22 degrees.
      {0, 400, "", false},
  };
  for (const Case& c : cases) {
    StartLevel();
    MapObject& dragon = Spawn(Thing::Dragon, 100, 100);
    dragon.target = &SpawnPlayer(100 + c.east, 100 + c.north);
    // link1 is empty in this test, so what happens comes from the target alone.
    A_DragonFly(dragon);
    EXPECT_EQ(CountCalls("damage"), c.call.empty() ? 0 : 1) << c.east << "," << c.north;
    EXPECT_EQ(dragon.state == dragon.info().missile_state, c.shoots) << c.east << "," << c.north;
  }
}

TEST(SarnuSerpent, AStepOntoAnotherFloorIsTakenBack) {
  sample::MapBuilder map;
  map.AddSector(sample::Box(0, 0, 512, 1024));
  map.AddSector(sample::Box(512, 0, 1024, 1024));
  StartLevel(map);
  // The floors differ in their flat and not in height, so it is the flat that turns the Serpent
  // back.
  level.sectors[1].floor_flat = 1;
  MapObject& serpent = Spawn(Thing::Serpent, 505, 500);
  serpent.target = &SpawnPlayer(900, 500);
  serpent.move_dir = Direction::East;
  serpent.move_count = 5;
  std::vector<Fixed> tried;
  // P_AttemptMove asks this before each move, which makes it a log of the places tried. It answers
  // true so that the step over the border really happens and has to be undone.
  test::may_move_to = [&](const MapObject& self, Fixed x, Fixed) {
    if (&self == &serpent) tried.push_back(x);
    return true;
  };
  A_SerpentPursue(serpent);
  // The entries are indexed next, hence the assert. The first try crosses x = 512 and the second
  // returns to 505; later tries are of no concern.
  ASSERT_GE(tried.size(), 2u);
  EXPECT_GT(tried[0], 512_units);
  EXPECT_EQ(tried[1], 505_units);
}

TEST(SarnuSerpent, ItPicksAnAttackByItsReachAndRank) {
  struct Case {
    Thing type;
    int distance;
    bool low_draw;  // The draw that may send a biting Serpent back to its walk.
    State after;
  };
  // At 200 units, beyond both reaches, the leader attacks and the plain Serpent does nothing. At
  // 100, within the lunge, the plain one walks. At 40, within melee, its draw decides: below 32 it
  // walks, otherwise it bites.
  const Case cases[] = {
      {Thing::SerpentLeader, 200, false, State::SerpentMelee},
      {Thing::Serpent, 200, false, State::Null},
      {Thing::Serpent, 100, false, State::SerpentWalk},
      {Thing::SerpentLeader, 100, false, State::SerpentMelee},
      {Thing::Serpent, 40, true, State::SerpentWalk},
      {Thing::Serpent, 40, false, State::SerpentMelee},
  };
  for (const Case& c : cases) {
    StartLevel();
    MapObject& serpent = Spawn(c.type, 100, 100);
    serpent.target = &SpawnPlayer(100 + c.distance, 100);
    // A mark for "no state chosen". It is assigned directly because P_ChangeMobjState would delete
    // the Serpent on State::Null.
    serpent.state = State::Null;
    test::NextDrawsAre([&](int32_t draw) { return (draw < 32) == c.low_draw; });
    A_SerpentPickAttack(serpent);
    EXPECT_EQ(serpent.state, c.after) << Number(c.type) << " at " << c.distance;
  }
}

TEST(SarnuSerpent, OnlyTheLeaderSpits) {
  for (const Thing type : {Thing::Serpent, Thing::SerpentLeader}) {
    StartLevel();
    MapObject& serpent = Spawn(type, 100, 100);
    serpent.target = &SpawnPlayer(600, 100);
    // The target is 500 units off, so both types have something to spit at and the type alone
    // makes the difference.
    A_SerpentPickMissile(serpent);
    EXPECT_EQ(serpent.state == State::SerpentShoot, type == Thing::SerpentLeader);
  }
}

TEST(SarnuWraith, ADrainHealsByTheDamageDealt) {
  StartLevel();
  MapObject& wraith = Spawn(Thing::Wraith, 100, 100);
  wraith.target = &SpawnPlayer(140, 100);
  const int32_t health = wraith.health;
  // Draws below 220 let the drain hit; its damage is drawn too, so the test reads the amount back
  // from the recorded line.
  test::NextDrawsAre([](int32_t draw) { return draw < 220; });
  A_WraithDrain(wraith);
  ASSERT_EQ(calls.size(), 1u);
  int damage = 0;
  ASSERT_EQ(std::sscanf(calls[0].c_str(), "damage %d to 275", &damage), 1);
  // P_ApplyDamage just records here, so the Wraith's gain must come from the amount it dealt and
  // not from a loss in the target's health.
  EXPECT_EQ(wraith.health, health + damage);
  EXPECT_GE(damage, 2);
}

TEST(SarnuDemon, ItsFirstPieceFliesLeftAndTheRestRight) {
  StartLevel();
  MapObject& demon = Spawn(Thing::Demon, 100, 100);
  A_DemonBreakUp(demon);
  std::vector<MapObject*> pieces;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (IsBetween(thing.type, Thing::DemonPiece1, Thing::DemonPiece5)) pieces.push_back(&thing);
  }
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_EQ(pieces[0]->type, Thing::DemonPiece1);
  EXPECT_GT(pieces[0]->vy, 0);
  // The Demon faces east, so a positive vy is to its left and a negative one to its right.
  for (int i = 1; i < 5; ++i) EXPECT_LT(pieces[i]->vy, 0);
  for (MapObject* piece : pieces) {
    EXPECT_EQ(piece->z, demon.z + 45_units);
    EXPECT_EQ(piece->vz, 8_units);
    EXPECT_EQ(piece->target, &demon);
  }
}

TEST(SarnuFireDemon, BelowItsLowestHoverEachChaseLiftsIt) {
  StartLevel();
  MapObject& demon = Spawn(Thing::FireDemon, 100, 100, 10);
  demon.scratch1 = 0;
  A_FireDemonPursue(demon);
  // Here FloatBob(0) = 0, so z goes from 10 to 12 by the lift of 2 units alone, while the place in
  // the wave moves on by 2.
  EXPECT_EQ(demon.z, 12_units);
  EXPECT_EQ(demon.scratch1, 2);
  A_FireDemonPursue(demon);
  // The second call adds FloatBob(2) and another lift of 2 units to 12.
  EXPECT_EQ(demon.z, 14_units + FloatBob(2));
}

TEST(SarnuStrafing, NearItsTargetAMonsterDartsSidewaysForThreeTicsInsteadOfWalking) {
  struct Case {
    ObjectAction* chase;
    Thing type;
    int reach;
    int32_t chance;
    Fixed speed;
  };
  for (const Case c : {Case{A_ClassBossPursue, Thing::MageBoss, 640, 100, 13_units},
                       Case{A_FireDemonPursue, Thing::FireDemon, 512, 30, 8_units}}) {
    // The reach is exclusive: at 639 units the MageBoss darts and at 640 it walks, although the
    // draw allows the dart both times.
    for (const int distance : {c.reach - 1, c.reach}) {
      StartLevel();
      MapObject& monster = Spawn(c.type, 100, 100, 64);
      monster.target = &SpawnPlayer(100 + distance, 100);
      monster.move_dir = Direction::East;
      // With a count above zero, an ordinary chase takes one off it. 10 turning into 9 thus shows
      // a walk, and an unchanged 10 a dart.
      monster.move_count = 10;
      test::NextDrawsAre([&](int32_t draw) { return draw < c.chance; });
      c.chase(monster);
      if (distance == c.reach) {
        EXPECT_EQ(monster.scratch2, 0);
        EXPECT_EQ(monster.move_count, 9);
        continue;
      }
      EXPECT_EQ(monster.scratch2, 3);
      EXPECT_EQ(monster.move_count, 10);
      // The target is due east, so sideways means north or south. Either side is accepted, and the
      // small tolerance leaves room for rounding in the angle tables.
      EXPECT_NEAR(std::abs(monster.vy), c.speed, 1_units / 64);
      EXPECT_LT(std::abs(monster.vx), 1_units / 64);
      c.chase(monster);
      EXPECT_EQ(monster.scratch2, 2);
      EXPECT_EQ(monster.move_count, 10);
      // Nothing moves a thing by its velocity in this world, so a changed x could come just from a
      // walking step.
      EXPECT_EQ(monster.x, 100_units);
    }
  }
}

TEST(SarnuIceGuy, ItsShotBurstsIntoEightFallingSplinters) {
  StartLevel();
  MapObject& body = SpawnPlayer(600, 100);
  MapObject& shot = Spawn(Thing::IceShot, 100, 100);
  shot.target = &body;
  A_IceShotBurst(shot);
  ASSERT_EQ(CountCalls("missile 364"), 8);
  for (int i = 0; i < 8; ++i) {
    // The splinters leave in order, 45 degrees apart: 0, 45, 90 and so on up to 315.
    EXPECT_EQ(calls[i],
              "missile 364 from 362 at angle " + std::to_string(static_cast<Angle>(i) * kAngle45));
  }
  int splinters = 0;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type != Thing::IceSplinter) continue;
    ++splinters;
    EXPECT_EQ(thing.vz, -19660);
    // A launch sets the missile's target to its source, here the bursting shot. The burst must
    // replace that with the shot's own target, so that the splinters belong to whoever fired it.
    EXPECT_EQ(thing.target, &body);
  }
  EXPECT_EQ(splinters, 8);
}

TEST(SarnuFloorClip, SpikesSinkAndRiseFasterThanOthers) {
  struct Case {
    Thing type;
    int32_t scratch2;
    Fixed sink_step;
    Fixed rise_step;
  };
  for (const Case c : {Case{Thing::RaisedSpike, 5, 6_units, 5_units},
                       Case{Thing::BuriedWraith, 0, 1_units, 2_units}}) {
    StartLevel();
    MapObject& thing = Spawn(c.type, 100, 100);
    thing.scratch2 = c.scratch2;
    const Fixed depth = thing.info().height;
    EXPECT_FALSE(P_SinkIntoFloor(thing));
    EXPECT_EQ(thing.floor_clip, c.sink_step);
    int calls_to_sink = 1;
    do {
      ++calls_to_sink;
    } while (!P_SinkIntoFloor(thing));
    EXPECT_GE(thing.floor_clip, depth);
    // The depth divided by the step, rounded up: a height of 20 units sunk by 6 at a time would
    // take 4 calls. The call before the loop is counted by starting at 1.
    EXPECT_EQ(calls_to_sink, (depth + c.sink_step - 1) / c.sink_step);
    const Fixed sunk = thing.floor_clip;
    // Once it is down, a further call reports true again and sinks it no deeper.
    EXPECT_TRUE(P_SinkIntoFloor(thing));
    EXPECT_EQ(thing.floor_clip, sunk);

    // One raw step more than a single rise, so the first call leaves 1. The second would go below
    // zero and has to stop at 0.
    thing.floor_clip = c.rise_step + 1;
    EXPECT_FALSE(P_RiseFromFloor(thing));
    EXPECT_EQ(thing.floor_clip, 1);
    EXPECT_TRUE(P_RiseFromFloor(thing));
    EXPECT_EQ(thing.floor_clip, 0);
    EXPECT_TRUE(P_RiseFromFloor(thing));
  }
}

}  // namespace
}  // namespace tw::sarnu
