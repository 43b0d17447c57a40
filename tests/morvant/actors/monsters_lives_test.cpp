/*
 * Checks the longer-lived behaviour of creatures: noticing and chasing, drops, morphing, boss
 * deaths, pods, scenery and the player's own death. Most tests walk a table of cases, start a new
 * level for each, force the next draw where chance decides, call one action and read the result
 * from the objects or the shared record. Cases sit on both sides of a limit, so a comparison that
 * is off by one fails. Multi-step tests keep one level and depend on the state left by the call
 * before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "morvant/actors/creatures/creatures.h"
#include "morvant/play/monsters/monster.h"
#include "world/m_random.h"
#include "world/movers/p_floors.h"
#include "world/p_game.h"
#include "world/p_rules.h"

namespace tw::morvant {
namespace {

using namespace test;

// Every draw from the play stream gives `value`.
struct SteadyDraws {
  // The rules get a pointer to this object's own table, so the steady draws last exactly as long
  // as the object does.
  explicit SteadyDraws(uint8_t value) {
    table.fill(value);
    world_rules.random_table = &table;
  }
  // The standard table is put back at scope end; otherwise the pointer would outlive the table and
  // later tests would draw from it.
  ~SteadyDraws() { world_rules.random_table = &kStandardRandomTable; }
  RandomTable table;
};

// Distance and speed decide whether the draw matters at all: at 300 units a speed of 4 fails even
// with 248, while 5 passes. At 120 units a hero standing still can be noticed, but only by a high
// draw.
TEST(MorvantMonsterSenses, AVeiledPlayerIsSeenOnlyCloseOrMovingAndThenSeldom) {
  // Draws above 224 notice one; 248 is, 222 is not.
  const struct {
    int distance;
    Fixed speed;
    int32_t draw;
    bool noticed;
  } cases[] = {
      {300, 0, 248, false},        // Creeping beyond 128 units.
      {300, 4_units, 248, false},  // Still creeping.
      {300, 5_units, 248, true},  {120, 0, 248, true}, {120, 0, 222, false},
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& imp = Spawn(Thing::Imp, 0, 0);
    MapObject& hero = Hero(c.distance, 0);
    hero.flags.Set(Flag::PartlyInvisible);
    hero.vx = c.speed;
    // Only the next draw is chosen here; those after it follow the table's own order.
    NextDrawIs(c.draw);
    A_WaitForTarget(imp);
    EXPECT_EQ(imp.target.get() == &hero, c.noticed) << c.distance << " " << c.speed;
    EXPECT_EQ(imp.state, c.noticed ? thing_info[Thing::Imp].see_state : State::ImpStand);
  }
}

TEST(MorvantMonsterSenses, WithTheOnlyPlayerDeadMonstersTurnOnEachOther) {
  // Each candidate is passed over on a draw below 16: 8 is, 109 is not.
  const struct {
    bool netgame;
    int32_t draw;
    bool feud;
  } cases[] = {{false, 109, true}, {false, 8, false}, {true, 109, false}};
  for (const auto& c : cases) {
    StartLevel();
    game.netgame = c.netgame;
    MapObject& hero = Hero(-300, 0);
    // Health is kept both in the player and in its body, so both must be zero for the player to
    // count as dead.
    hero.health = players[0].health = 0;
    MapObject& imp = Spawn(Thing::Imp, 0, 0);
    MapObject& beast = Spawn(Thing::Beast, 300, 0);
    NextDrawIs(c.draw);
    A_WaitForTarget(imp);
    // The beast becomes the target only outside a netgame and when the draw does not pass it over.
    // In the netgame case 109 would have let it through, so the game kind alone stops the feud.
    EXPECT_EQ(imp.target.get() == &beast, c.feud);
  }
}

// The distance limit excludes its edge, 63 reaching and 64 not, but the height limit includes it:
// a hero whose feet are level with the imp's head at 36 is reached, and one at 37 is not. From
// above, the imp reaches down to a hero's top at 56, not from 57.
TEST(MorvantMonsterSenses, MeleeReachIsUnder64UnitsWithHeightsOverlapping) {
  // An imp is 36 units tall.
  const struct {
    int distance;
    int target_z;
    int imp_z;
    bool reached;
  } cases[] = {
      {63, 0, 0, true},   {64, 0, 0, false}, {40, 36, 0, true},
      {40, 37, 0, false}, {40, 0, 56, true}, {40, 0, 57, false},
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& imp = Spawn(Thing::Imp, 0, 0, c.imp_z);
    imp.target = &Hero(c.distance, 0, c.target_z);
    EXPECT_EQ(P_TargetInMeleeRange(imp), c.reached)
        << c.distance << " " << c.target_z << " " << c.imp_z;
  }
}

// The last two cases pin the cut: 200 is below the uncut 208 and would hold fire, but it is not
// below 200, so the beast shoots.
TEST(MorvantMonsterSenses, TheChanceOfHoldingFireGrowsWithDistance) {
  // At 400 units an imp (which has a melee attack) holds fire below (400 - 64) / 2 = 168; a beast
  // (which has none) below 400 - 192 = 208, cut to 200.
  const struct {
    Thing type;
    int32_t draw;
    bool fires;
  } cases[] = {
      {Thing::Imp, 149, false},
      {Thing::Imp, 175, true},
      {Thing::Beast, 197, false},
      {Thing::Beast, 200, true},
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& monster = Spawn(c.type, 0, 0);
    monster.target = &Hero(400, 0);
    // A monster with reaction time left would hold its fire whatever the draw.
    monster.reaction_time = 0;
    NextDrawIs(c.draw);
    EXPECT_EQ(P_ShouldFireMissile(monster), c.fires) << c.draw;
  }
}

TEST(MorvantMonsterSenses, InTheHardestSkillMonstersMoveTwiceAsOften) {
  // The tics left are cut by half with integer division: 8 - 4 = 4 and 5 - 2 = 3. One skill lower,
  // 8 stays 8.
  for (const auto& [skill, tics, after] :
       {std::tuple{Skill::Hardest, 8, 4}, {Skill::Hardest, 5, 3}, {Skill::Hard, 8, 8}}) {
    StartLevel();
    game.skill = skill;
    MapObject& clink = Spawn(Thing::Clink, 0, 0);
    clink.target = &Hero(400, 0);
    clink.tics = tics;
    A_PursueTarget(clink);
    EXPECT_EQ(clink.tics, after);
  }
}

TEST(MorvantMonsterSenses, AWalkerSteppingDownLandsWithASplash) {
  for (const auto& [z, splashes] : {std::pair{10, 1}, {0, 0}}) {
    StartLevel();
    MapObject& knight = Spawn(Thing::Knight, 0, 0, z);
    knight.target = &Hero(400, 0);
    // A direction already set, with steps left in it, keeps the walker from choosing a new one, so
    // the move is exactly one step east.
    knight.move_dir = Direction::East;
    knight.move_count = 5;
    A_PursueTarget(knight);
    EXPECT_EQ(knight.x, Units(thing_info[Thing::Knight].speed));
    EXPECT_EQ(knight.z, 0);
    // Only a real drop splashes: from 10 units up the knight lands once, while one already on the
    // floor makes none.
    EXPECT_EQ(record.splashes, splashes);
  }
}

TEST(MorvantMonsterSenses, NowAndThenAWalkerMakesItsSound) {
  // Below 3 it sounds; a wizard then gives its sight sound below 128. Table entries 122 and 123
  // are 2 and 37, 83 and 84 are 0 and 175, and entry 1 is 8.
  const struct {
    Thing type;
    // The stream advances before it reads, so 121 makes the next draws entries 122 and 123: 2
    // sounds, and 37 picks the wizard's sight sound. From 82 they are 0 and 175, which gives the
    // active sound. From 0 the draw is 8, too high for a sound.
    uint8_t index;  // Of the last draw before the step.
    Sound sound;
    bool loud;
  } cases[] = {
      {Thing::Wizard, 121, Sound::WizardSight, false},
      {Thing::Wizard, 82, Sound::WizardActive, false},
      {Thing::Sorcerer2, 82, Sound::SorcererActive, true},
      {Thing::Knight, 82, Sound::KnightActive, false},
      {Thing::Knight, 0, Sound::None, false},
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& walker = Spawn(c.type, 0, 0);
    walker.target = &Hero(400, 0);
    walker.move_dir = Direction::East;
    walker.move_count = 5;
    random_streams.play_index = c.index;
    A_PursueTarget(walker);
    SCOPED_TRACE(static_cast<int>(c.type));
    if (c.sound == Sound::None) {
      EXPECT_TRUE(record.sounds.empty());
      continue;
    }
    ASSERT_EQ(record.sounds.size(), 1u);
    EXPECT_EQ(record.sounds[0].sound, c.sound);
    EXPECT_EQ(record.sounds[0].origin == nullptr, c.loud);
  }
}

// Two runs per monster separate the likely drops from the rare ones. With draws of 0 a wizard
// leaves both orb and tome; with 84 the tome's smaller chance fails and only the orb is left.
TEST(MorvantMonsterDrops, EachKindDropsItsOwnWithItsOwnOdds) {
  // A draw of 0 passes every chance; 84 only those of 84 out of 256.
  using enum Thing;
  const struct {
    Thing monster;
    std::vector<Thing> always;  // With draws of 0.
    std::vector<Thing> often;   // With draws of 84.
    int32_t amount;             // Of the first.
  } cases[] = {
      {Mummy, {WandCrystal}, {WandCrystal}, 3},
      {MummyLeaderGhost, {WandCrystal}, {WandCrystal}, 3},
      {Knight, {SplinterArrows}, {SplinterArrows}, 5},
      {Wizard, {ClawOrb, TomeOfVigor}, {ClawOrb}, 10},
      {Lich, {ClawOrb, ChangeEgg}, {ClawOrb}, 10},
      {Beast, {SplinterArrows}, {SplinterArrows}, 10},
      {Clink, {LesserRunes}, {LesserRunes}, 20},
      {Snake, {FlameOrb}, {FlameOrb}, 5},
      {Minotaur, {MenderUrn, FlameOrb}, {FlameOrb}, 10},
      {Imp, {}, {}, 0},
  };
  for (const auto& c : cases) {
    for (const uint8_t draw : {0, 84}) {
      StartLevel();
      MapObject& monster = Spawn(c.monster, 0, 0, 10);
      // Made after the monster, and destroyed at the end of each pass, before the next level
      // starts.
      const SteadyDraws draws(draw);
      A_DropAndUnblock(monster);
      SCOPED_TRACE(static_cast<int>(c.monster));
      EXPECT_FALSE(monster.flags.Has(Flag::Solid));
      EXPECT_EQ(record.spawned, draw == 0 ? c.always : c.often);
      // An imp drops nothing, so there is no item to look at.
      if (record.created.empty()) continue;
      const MapObject& item = *record.created.back();
      EXPECT_TRUE(item.flags.Has(Flag::Dropped));
      EXPECT_EQ(item.z, 10_units + (monster.height >> 1));
      // The upward speed uses a single draw: nothing extra at 0, and 84 << 10 = 86016 at 84.
      EXPECT_EQ(item.vz, 5_units + (draw << 10));
      // With steady draws a difference of two draws is 0, so no sideways speed is left even at 84.
      EXPECT_EQ(item.vx, 0);
      // The amount is compared only when a single item fell. For the minotaur that is the run with
      // 84, so its 10 is checked on the flame orb.
      if (c.often.size() == 1 && record.created.size() == 1) {
        EXPECT_EQ(item.health, c.amount);
      }
    }
  }
  // The amount always becomes the health, 0 for an artifact: so a door that crushes it leaves it
  // flattened as remains are, rather than deleting it as a dropped thing.
  StartLevel();
  P_ThrowDroppedItem(Spawn(Thing::Imp, 0, 0), Thing::TomeOfVigor, 0);
  EXPECT_EQ(record.created.back()->health, 0);
}

TEST(MorvantMorphedMonsters, AChickenTurnsBackWhenItsTimeRunsOut) {
  StartLevel();
  MapObject& hero = Hero(300, 0);
  MapObject& chicken = Spawn(Thing::Chicken, 0, 0);
  chicken.flags.Clear(Flag::Solid);  // As it is once the object code frees it.
  // In a morphed monster special1 counts down the time left and special2 holds the type to turn
  // back into.
  chicken.special1.value = 12;
  chicken.special2.value = static_cast<int32_t>(Thing::Knight);
  chicken.target = &hero;

  A_MorphedPursue(chicken);
  // Pursuing takes 3 off the count, 12 to 9, and the wait below takes enough to use up the
  // remaining 9.
  EXPECT_EQ(chicken.special1.value, 9);
  EXPECT_TRUE(record.spawned.empty());
  // Set after the pursuit, which may turn the chicken, so that the angle handed to the knight is
  // known.
  chicken.angle = kAngle90;

  A_MorphedWait(chicken);
  EXPECT_EQ(chicken.state, State::FreedBody);
  ASSERT_EQ(record.spawned, (std::vector{Thing::Knight, Thing::TeleportFog}));
  const MapObject& knight = *record.created[0];
  EXPECT_EQ(knight.angle, kAngle90);
  EXPECT_EQ(knight.target.get(), &hero);
  EXPECT_EQ(record.created[1]->z, 32_units);
  EXPECT_TRUE(record.Heard(Sound::Teleport));
}

TEST(MorvantMorphedMonsters, InATightPlaceItTriesAgainFiveSecondsLater) {
  StartLevel();
  MapObject& chicken = Spawn(Thing::Chicken, 0, 0);
  // With the old body out of the way, the pod is the only thing that can block the knight.
  chicken.flags.Clear(Flag::Solid);
  Spawn(Thing::Pod, 20, 0);  // Too close for a knight.
  chicken.special1.value = 3;
  chicken.special2.value = static_cast<int32_t>(Thing::Knight);
  chicken.health = 7;
  chicken.flags.Set(Flag::PartlyInvisible);
  chicken.flags2.Set(Flag2::OnThing);  // The old body's; the new one starts with its type's.

  // Taking 3 from 3 runs the time out, yet the result is false because the change back failed. The
  // knight is made, found not to fit and deleted, and then a new chicken takes the old one's
  // place.
  EXPECT_FALSE(P_MorphedMonsterTime(chicken, 3));
  ASSERT_EQ(record.spawned, (std::vector{Thing::Knight, Thing::Chicken}));
  EXPECT_EQ(record.deleted, (std::vector<const MapObject*>{record.created[0]}));
  const MapObject& again = *record.created[1];
  // Five seconds at 35 tics each: 5 * 35 = 175.
  EXPECT_EQ(again.special1.value, 175);
  EXPECT_EQ(again.special2.value, static_cast<int32_t>(Thing::Knight));
  // Health and partial invisibility are carried over to the new chicken, so a failed attempt
  // neither heals nor reveals it.
  EXPECT_EQ(again.health, 7);
  EXPECT_TRUE(again.flags.Has(Flag::PartlyInvisible));
  EXPECT_FALSE(again.flags2.Has(Flag2::OnThing));
}

TEST(MorvantMorphedMonsters, ChickensPeckAndShedFeathers) {
  StartLevel();
  MapObject& chicken = Spawn(Thing::Chicken, 0, 0);
  // Far more time than a peck uses, so the chicken stays one; the peck takes 18 and leaves 982.
  chicken.special1.value = 1000;
  MapObject& hero = Hero(30, 0);
  chicken.target = &hero;
  NextDrawIs(8);  // 1 + (8 & 1).
  A_MorphedPeck(chicken);
  EXPECT_EQ(hero.health, 99);
  EXPECT_EQ(chicken.special1.value, 982);

  // Alive: 2 feathers on a draw below 32, else 1; dead: 5 + (draw & 3).
  for (const auto& [health, draw, count] : {std::tuple{10, 16, 2}, {10, 66, 1}, {0, 222, 7}}) {
    StartLevel();
    MapObject& bird = Spawn(Thing::Chicken, 0, 0);
    bird.health = health;
    NextDrawIs(draw);
    A_ShedFeathers(bird);
    // For the dead bird, 222 & 3 = 2, which makes 5 + 2 = 7 feathers.
    EXPECT_EQ(record.Spawned(Thing::Feather), count);
    for (const MapObject* feather : record.created) {
      EXPECT_EQ(feather->z, 20_units);
      EXPECT_EQ(feather->target.get(), &bird);
      EXPECT_GE(feather->state, State::Feather);
      // Feathers start in one of eight consecutive states, so the draw may pick any offset from 0
      // to 7.
      EXPECT_LE(feather->state, State::Feather + 7);
    }
  }
}

TEST(MorvantBosses, ANinthBossSpotIsFatal) {
  StartLevel();
  // Eight spots fill the list; the next one must stop the game rather than be dropped or written
  // past the end.
  for (int i = 0; i < 8; ++i) P_RecordBossSpot(Units(i * 100), 0, 0);
  EXPECT_FATAL(P_RecordBossSpot(0, 0, 0), "Too many boss spots.");
}

TEST(MorvantBosses, TheBossBlinksToASpotAtLeast128UnitsAway) {
  // The draw 8 starts the pass at spot (8 + 1) mod 3 = 0, which is too near; spot 1 is taken.
  StartLevel();
  P_RecordBossSpot(100_units, 0, 0);
  P_RecordBossSpot(-300_units, 200_units, kAngle90);
  P_RecordBossSpot(300_units, 300_units, kAngle180);
  MapObject& boss = Spawn(Thing::Sorcerer2, 0, 0, 40);
  boss.vx = 3_units;
  // Spot 2 is far enough away too, but the pass stops at the first spot that fits. The boss lands
  // on the floor with its speed gone and takes the spot's angle.
  P_TeleportToBossSpot(boss);
  EXPECT_EQ(boss.x, -300_units);
  EXPECT_EQ(boss.y, 200_units);
  EXPECT_EQ(boss.z, 0);
  EXPECT_EQ(boss.angle, kAngle90);
  EXPECT_EQ(boss.vx, 0);
  EXPECT_EQ(boss.state, State::Sorcerer2Arrive);
  ASSERT_EQ(record.spawned, (std::vector{Thing::Sorcerer2Fade}));
  // The fade is left where the boss stood, at its old height, not at the new spot.
  EXPECT_EQ(record.created[0]->x, 0);
  EXPECT_EQ(record.created[0]->z, 40_units);
  EXPECT_EQ(std::ranges::count(record.sounds, Sound::Teleport, &Heard::sound), 2);
}

TEST(MorvantBosses, WithEverySpotNearTheBossStaysAfterOneDraw) {
  StartLevel();
  P_RecordBossSpot(100_units, 0, 0);
  P_RecordBossSpot(0, -100_units, 0);
  MapObject& boss = Spawn(Thing::Sorcerer2, 0, 0);
  P_TeleportToBossSpot(boss);
  EXPECT_EQ(boss.x, 0);
  EXPECT_EQ(boss.state, State::Sorcerer2Stand);
  EXPECT_TRUE(record.spawned.empty());
  // Both spots are 100 units off and refused, yet the stream moved once: the draw picks only where
  // the pass starts, not each spot tried.
  EXPECT_EQ(random_streams.play_index, 1);
}

TEST(MorvantBosses, HurtBossesBlinkMoreOften) {
  // Chances by health / (3500 / 8): 8 (from 3496) 0, 7 (from 3059) 16, ..., 0 192. The draw 8
  // blinks from 7 down.
  for (const auto& [health, blinks] : {std::pair{3500, false}, {3496, false}, {3495, true}}) {
    StartLevel();
    P_RecordBossSpot(300_units, 0, 0);
    MapObject& boss = Spawn(Thing::Sorcerer2, 0, 0);
    boss.health = health;
    A_BossDecideTeleport(boss);
    // The only spot lies at x 300, so any x other than 0 means the boss blinked.
    EXPECT_EQ(boss.x != 0, blinks) << health;
  }
  StartLevel();
  A_BossDecideTeleport(Spawn(Thing::Sorcerer2, 0, 0));
  EXPECT_EQ(random_streams.play_index, 0) << "no spots, no draw";
}

TEST(MorvantBosses, TheSorcerersDeathKillsEveryMonster) {
  StartLevel();
  MapObject& boss = Spawn(Thing::Sorcerer2, 0, 0);
  boss.health = 0;
  MapObject& imp = Spawn(Thing::Imp, 200, 0);
  MapObject& pod = Spawn(Thing::Pod, -200, 0);
  A_BossDeathStart(boss);
  EXPECT_LE(imp.health, 0);
  EXPECT_EQ(imp.state, thing_info[Thing::Imp].extreme_death_state);
  EXPECT_GT(pod.health, 0) << "not a monster";
  // The count of blasts starts at 7. Six calls of the loop send the boss back to the blasts, and
  // the seventh lets it go on dying.
  EXPECT_EQ(boss.special1.value, 7);
  for (int blast = 1; blast < 7; ++blast) {
    // Set by hand, as the state the boss is in when the loop is called; a repeat shows as a jump
    // back to the blasts.
    boss.state = State::Sorcerer2Die;
    A_BossDeathLoop(boss);
    EXPECT_EQ(boss.state, State::Sorcerer2Blasts);
  }
  boss.state = State::Sorcerer2Die;
  A_BossDeathLoop(boss);
  EXPECT_EQ(boss.state, State::Sorcerer2Die);
}

// The floor moves only when map, episode and boss type all match and no other boss of that type is
// alive. The first episode leaves the remaining monsters living; the second, third and fourth kill
// them as well.
TEST(MorvantBosses, TheLastBossOfAnEpisodeLowersTheFloorsTagged666) {
  const struct {
    int32_t episode;
    int32_t map;
    Thing boss;
    bool second;  // Another of its type still lives.
    bool lowers;
    bool sweeps;
  } cases[] = {
      {1, 8, Thing::Lich, false, true, false},      {2, 8, Thing::Minotaur, false, true, true},
      {3, 8, Thing::Sorcerer2, false, true, true},  {4, 8, Thing::Lich, false, true, true},
      {1, 8, Thing::Lich, true, false, false},      {1, 7, Thing::Lich, false, false, false},
      {1, 8, Thing::Minotaur, false, false, false}, {6, 8, Thing::Lich, false, false, false},
      {9, 8, Thing::Lich, false, false, false},
  };
  for (const auto& c : cases) {
    sample::MapBuilder map = Hall();
    // A raised floor with the tag, so that there is something to lower.
    map.AddSector(sample::Box(512, 0, 640, 128), {.floor = 64, .tag = 666});
    StartLevel(map);
    game.episode = c.episode;
    game.map = c.map;
    MapObject& boss = Spawn(c.boss, 0, 0);
    boss.health = 0;
    if (c.second) Spawn(c.boss, 200, 200);
    MapObject& imp = Spawn(Thing::Imp, -200, 0);
    A_BossDeathCheck(boss);
    SCOPED_TRACE(c.episode * 10 + c.map);
    int movers = 0;
    // The lowering is seen through its mover: one running floor mover means that the tagged sector
    // was started.
    for ([[maybe_unused]] FloorMover& mover : Thinkers<FloorMover>()) ++movers;
    EXPECT_EQ(movers, c.lowers ? 1 : 0);
    EXPECT_EQ(imp.health <= 0, c.sweeps);
  }
}

TEST(MorvantPods, AGeneratorGrowsUpToSixteenPods) {
  StartLevel();
  MapObject& generator = Spawn(Thing::PodGenerator, 0, 0);
  A_GrowPod(generator);
  ASSERT_EQ(record.spawned, (std::vector{Thing::Pod}));
  MapObject& pod = *record.created[0];
  EXPECT_EQ(pod.state, State::PodGrowing);
  // The pod remembers its generator in special2, and the generator counts its living pods in
  // special1. Removing a pod follows that link to lower the count, so both must be set together.
  EXPECT_EQ(pod.special2.object.get(), &generator);
  EXPECT_EQ(generator.special1.value, 1);
  EXPECT_TRUE(record.Heard(Sound::NewPod));
  // The draw 8 sends it off at 8 << 24, 4.5 units a tic.
  EXPECT_EQ(pod.vx, Polar(8u << 24, 4_units + 1_units / 2).x);

  A_PodRemoved(pod);
  EXPECT_EQ(generator.special1.value, 0);
  MapObject& placed = Spawn(Thing::Pod, 300, 0);
  A_PodRemoved(placed);  // Placed on the map: no generator, nothing to do.

  // At the limit nothing is made at all, unlike the blocked case below, where a pod is made and
  // then deleted.
  generator.special1.value = 16;
  // The level goes on, so the record has to be emptied by hand before the next check.
  record = {};
  A_GrowPod(generator);
  EXPECT_TRUE(record.spawned.empty());

  generator.special1.value = 3;
  pod.vx = 0;
  Spawn(Thing::Barrel, 10, 0);  // In the way.
  A_GrowPod(generator);
  EXPECT_EQ(record.deleted.size(), 1u);
  // A pod that found no room must not be counted, or the generator would reach its limit with
  // fewer pods than it allows.
  EXPECT_EQ(generator.special1.value, 3);
}

TEST(MorvantPods, AHitPodOozes) {
  // Below 128 nothing; 1 goo, or 2 above 240.
  for (const auto& [draw, goo] : {std::pair{109, 0}, {220, 1}, {241, 2}}) {
    StartLevel();
    MapObject& pod = Spawn(Thing::Pod, 0, 0);
    NextDrawIs(draw);
    A_PodGoo(pod);
    EXPECT_EQ(record.Spawned(Thing::PodGoo), goo);
    for (const MapObject* blob : record.created) {
      EXPECT_EQ(blob->target.get(), &pod);
      EXPECT_EQ(blob->z, 48_units);
    }
  }
}

// Damage falls by one for each unit beyond the hero's radius: the pod's 128 becomes 114 and the
// floor fire's 24 becomes 10. The missile's strength has a draw in it: 80 + 8 = 88, less 14 is 74.
TEST(MorvantBlasts, EachExplosionHasItsOwnStrength) {
  // The hero stands 30 units off, 14 beyond its radius.
  const struct {
    Thing type;
    int32_t damage;
  } cases[] = {
      {Thing::Pod, 128 - 14},
      {Thing::TimeBomb, 128 - 14},
      {Thing::FloorFire, 24 - 14},
      {Thing::Sorcerer2Missile, 80 + (8 & 31) - 14},
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& blast = Spawn(c.type, 0, 0);
    MapObject& hero = Hero(30, 0);
    // Enough health to survive the strongest blast, so the loss can be read exactly.
    hero.health = players[0].health = 1000;
    blast.flags.Set(Flag::PartlyInvisible);
    A_ExplosionDamage(blast);
    EXPECT_EQ(hero.health, 1000 - c.damage) << static_cast<int>(c.type);
    EXPECT_EQ(record.splashes, 1);
    // Only the time bomb is also lifted 32 units and made fully visible when it goes off.
    if (c.type != Thing::TimeBomb) continue;
    EXPECT_EQ(blast.z, 32_units);
    EXPECT_FALSE(blast.flags.Has(Flag::PartlyInvisible));
  }
}

TEST(MorvantScenery, VolcanoesKeyGizmosAndGlitter) {
  StartLevel();
  MapObject& volcano = Spawn(Thing::Volcano, 0, 0);
  // 8 % 3 is 2, so three blasts are made. The following draws, 109 and 220, then set the first
  // one's angle and rise.
  NextDrawIs(8);  // 1 + 8 % 3 blasts.
  A_VolcanoErupt(volcano);
  EXPECT_EQ(record.Spawned(Thing::VolcanoBlast), 3);
  EXPECT_EQ(record.launch_checks, 3);
  // The first blast: angle 109 << 24, upward 2.5 units + (220 << 10).
  const MapObject& blast = *record.created[0];
  EXPECT_EQ(blast.angle, 109u << 24);
  EXPECT_EQ(blast.vz, 2_units + 1_units / 2 + (220 << 10));
  EXPECT_EQ(blast.z, 44_units);
  EXPECT_EQ(blast.target.get(), &volcano);
  EXPECT_TRUE(record.Heard(Sound::VolcanoShot));

  NextDrawIs(8);
  A_VolcanoTimer(volcano);
  // The wait is 105 tics plus the draw, here 113.
  EXPECT_EQ(volcano.tics, 105 + 8);

  for (const auto& [gizmo, key] : {std::pair{Thing::BlueKeyGizmo, State::FloatingBlueKey},
                                   {Thing::GreenKeyGizmo, State::FloatingGreenKey},
                                   {Thing::YellowKeyGizmo, State::FloatingYellowKey}}) {
    A_KeyGizmoInit(Spawn(gizmo, 100, 100));
    EXPECT_EQ(record.created.back()->state, key);
    EXPECT_EQ(record.created.back()->z, 60_units);
  }

  MapObject& glitter = Spawn(Thing::Glitter1, 0, 0);
  glitter.vz = 1_units;
  glitter.health = 35;
  A_GlitterAccelerate(glitter);
  // Half the present speed is added, so 1 unit becomes 1.5.
  EXPECT_EQ(glitter.vz, 3_units / 2);
}

// The killing damage is looked at before the health: 9 gives the weak cry even at -200. From 10 up
// the health decides, with -50 the first crazy death and -100 the first gibbed one.
TEST(MorvantPlayerDeaths, TheCryTellsHowThePlayerDied) {
  const struct {
    int32_t killing_damage;
    int32_t health;
    Sound cry;
  } cases[] = {
      {9, -200, Sound::PlayerWeakDeath},  {10, -49, Sound::PlayerDeath},
      {10, -50, Sound::PlayerCrazyDeath}, {10, -99, Sound::PlayerCrazyDeath},
      {10, -100, Sound::PlayerGibDeath},
  };
  for (const auto& c : cases) {
    StartLevel();
    MapObject& body = Hero(0, 0);
    body.special1.value = c.killing_damage;
    body.health = c.health;
    A_DeathCry(body);
    ASSERT_EQ(record.sounds.size(), 1u);
    EXPECT_EQ(record.sounds[0].sound, c.cry) << c.health;
  }
  // Other types skip these rules and give their own death sound, heard everywhere.
  for (const Thing type : {Thing::ChickenPlayer, Thing::Sorcerer, Thing::Minotaur}) {
    StartLevel();
    A_DeathCry(Spawn(type, 0, 0));
    EXPECT_TRUE(record.HeardLoud(thing_info[type].death_sound));
  }
}

TEST(MorvantPlayerDeaths, ThePlayerFollowsItsSkull) {
  StartLevel();
  MapObject& body = Hero(0, 0);
  body.health = -20;
  body.angle = kAngle90;
  players[0].look_dir = 30;
  A_SkullDetach(body);
  ASSERT_EQ(record.spawned, (std::vector{Thing::Skull}));
  MapObject& skull = *record.created[0];
  // The link moves in both directions: the player's body is now the skull, the skull points to the
  // player, and the old body lets go. Health and angle go along, while the view is levelled.
  EXPECT_EQ(players[0].body, &skull);
  EXPECT_EQ(skull.player, &players[0]);
  EXPECT_EQ(body.player, nullptr);
  EXPECT_EQ(skull.health, -20);
  EXPECT_EQ(skull.angle, kAngle90);
  EXPECT_EQ(skull.z, 48_units);
  EXPECT_EQ(players[0].look_dir, 0);
  EXPECT_EQ(players[0].damage_count, 32);

  // The skull is still 48 units up, so the first check leaves it alone; only at floor height does
  // it change state.
  A_SkullFloorCheck(skull);
  EXPECT_EQ(skull.state, State::Skull);
  skull.z = 0;
  A_SkullFloorCheck(skull);
  EXPECT_EQ(skull.state, State::SkullOnFloor);
  A_SkullWaitReborn(skull);
  EXPECT_EQ(skull.state, State::SkullOnFloor);
  // As with the ashes, the skull waits until special2 is 666 before taking its last state.
  skull.special2.value = 666;
  A_SkullWaitReborn(skull);
  EXPECT_EQ(skull.state, State::SkullLeft);
}

TEST(MorvantPlayerDeaths, The33rdCorpseRemovesTheOldest) {
  StartLevel();
  std::vector<MapObject*> corpses;
  for (int i = 0; i < 34; ++i) {
    // Rows of thirty, 10 units apart: x runs from -300 to -10, and the last four corpses start a
    // second row.
    corpses.push_back(&Spawn(Thing::Player, 10 * (i % 30) - 300, 10 * (i / 30)));
    A_KeepPlayerCorpse(*corpses.back());
    // The 32nd corpse still fits, so nothing may have been deleted by now.
    if (i == 31) {
      EXPECT_TRUE(record.deleted.empty());
    }
  }
  // The 33rd corpse pushes out the first and the 34th the second, so removal follows the order in
  // which they were kept.
  EXPECT_EQ(record.deleted, (std::vector<const MapObject*>{corpses[0], corpses[1]}));
}

}  // namespace
}  // namespace tw::morvant
