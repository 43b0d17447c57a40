// Making, changing and removing map objects.
#include <vector>

#include "objects_world.h"
#include "sarnu/data/actions.h"
#include "sarnu/data/sprites.h"
#include "sarnu/data/states.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_tid.h"
#include "world/m_random.h"
#include "world/p_rules.h"
#include "world/p_thinker.h"

namespace tw::sarnu::objects_test {
namespace {

// The n-th draw of the play stream after a reset.
int32_t Draw(int n) { return kStandardRandomTable[n]; }

// Most expectations are read from the tables rather than written out, so the test follows a change
// to the ice guy's record and fails only if creation stops copying a value.
TEST(SarnuObjects, ANewObjectTakesItsTypeAndStartsInItsSpawnStateWithoutItsAction) {
  StartLevel(Room({.floor = 8, .ceiling = 256}), {.skill = Skill::Medium});
  const ThingInfo& info = thing_info[Thing::IceGuy];
  MapObject& self = P_CreateMobj(64_units, 32_units, kOnFloor, Thing::IceGuy);
  // kOnFloor is a code and not a height; it is replaced by the floor under the point, here 8
  // units.
  EXPECT_EQ(self.z, 8_units);
  EXPECT_EQ(self.floor_z, 8_units);
  EXPECT_EQ(self.ceiling_z, 256_units);
  EXPECT_EQ(self.radius, info.radius);
  EXPECT_EQ(self.height, info.height);
  EXPECT_EQ(self.health, info.spawn_health);
  EXPECT_EQ(self.flags, info.flags);
  EXPECT_EQ(self.flags2, info.flags2);
  EXPECT_EQ(self.reaction_time, info.reaction_time);
  EXPECT_EQ(self.state, info.spawn_state);
  EXPECT_EQ(self.tics, states[info.spawn_state].tics);
  // The look is the first draw after StartLevel, brought into the range of the player slots.
  EXPECT_EQ(self.last_look, Draw(1) % kMaxPlayerSlots);
  EXPECT_TRUE(calls.empty());  // No action ran, and nothing was heard.

  // At the hardest skill monsters attack at once; the look goes round the slots in play.
  StartLevel(Room(), {.skill = Skill::Hardest});
  // Set after StartLevel and before the objects are made, as creation takes the remainder by it.
  max_players = 3;
  EXPECT_EQ(P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy).reaction_time, 0);
  // The second object on this level, so its look is draw 2: creating the one above took exactly
  // one.
  EXPECT_EQ(P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy).last_look, Draw(2) % 3);
}

TEST(SarnuObjects, TheHeightCodesPlaceANewObject) {
  StartLevel(Room({.floor = 16, .ceiling = 256}));
  // The code puts the top against the ceiling, so the feet are at 256 - 75 = 181.
  EXPECT_EQ(P_CreateMobj(0, 0, kOnCeiling, Thing::IceGuy).z, 256_units - 75_units);
  EXPECT_EQ(P_CreateMobj(0, 0, 100_units, Thing::IceGuy).z, 100_units);
  // A bobbing thing counts from the floor.
  EXPECT_EQ(P_CreateMobj(0, 0, 20_units, Thing::BlueMana).z, 36_units);

  // At random: 40 units up and a share of the room that is left, with the draw after the look's.
  M_ResetRandom();
  const MapObject& floating = P_CreateMobj(0, 0, kAtRandomHeight, Thing::IceGuy);
  // What is left between floor and ceiling once the body is counted: 256 - 75 - 16 = 165 units.
  // The draw shares out the 125 above the first 40, so the feet land from 56 up to about 180.5 and
  // the top never passes the ceiling.
  const Fixed space = 256_units - 75_units - 16_units;
  EXPECT_EQ(floating.z, 16_units + 40_units + ((space - 40_units) * Draw(2) >> 8));

  // Where there is no room for that, on the floor and with no draw.
  StartLevel(Room({.ceiling = 100}));
  // The room is 100 high and the ice guy 75, which leaves 25, less than the 40 needed.
  EXPECT_EQ(P_CreateMobj(0, 0, kAtRandomHeight, Thing::IceGuy).z, 0);
  // Seeing draw 2 here proves that the object above took one draw for its look and none for its
  // height.
  EXPECT_EQ(P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy).last_look, Draw(2) % kMaxPlayerSlots);
}

TEST(SarnuObjects, AWaderSinksIntoALiquidFloorOnlyWhenItStandsOnIt) {
  struct Case {
    const char* flat;
    Fixed z;
    Fixed clip;
  };
  // The three liquids sink a wader by 10 units. Ice has its own terrain but is firm, and over
  // water at a height of 30 the feet do not touch.
  for (const Case& test : {Case{kWater, kOnFloor, 10_units}, Case{kLava, kOnFloor, 10_units},
                           Case{kSludge, kOnFloor, 10_units}, Case{kIce, kOnFloor, 0},
                           Case{"FLOOR", kOnFloor, 0}, Case{kWater, 30_units, 0}}) {
    SCOPED_TRACE(test.flat);
    StartLevel(Room({.ceiling = 256, .floor_flat = test.flat}));
    EXPECT_EQ(P_CreateMobj(0, 0, test.z, Thing::FighterPlayer).floor_clip, test.clip);
  }
  // Moved out of the water, it stands tall again.
  StartLevel(Room({.ceiling = 256, .floor_flat = kWater}));
  MapObject& wader = P_CreateMobj(0, 0, kOnFloor, Thing::FighterPlayer);
  ASSERT_EQ(wader.floor_clip, 10_units);
  // One unit above the surface is enough to count as not standing in it. The clip is worked out
  // anew from the present height, so P_UpdateFloorClip has to run after the height changes.
  wader.z = 1_units;
  P_UpdateFloorClip(wader);
  EXPECT_EQ(wader.floor_clip, 0);
  wader.z = 0;
  P_UpdateFloorClip(wader);
  EXPECT_EQ(wader.floor_clip, 10_units);

  // A type that does not wade never sinks.
  StartLevel(Room({.ceiling = 256, .floor_flat = kWater}));
  EXPECT_EQ(P_CreateMobj(0, 0, kOnFloor, Thing::Fireball).floor_clip, 0);
}

TEST(SarnuObjects, ADeletedObjectStaysReadableWhileNamedAndGoesOnlyOnce) {
  StartLevel();
  // Taken first, since the later checks count from whatever was already waiting.
  const size_t retired = P_CountRetiredThinkers();
  MapObject& self = P_CreateMobj(64_units, 0, kOnFloor, Thing::IceGuy);
  P_InsertMobjIntoTIDList(self, 7);
  // This reference is what keeps the object's memory after the deletion; self is a plain reference
  // and holds nothing.
  Ref<MapObject> kept = &self;
  P_DeleteMobj(self);
  // Deletion takes the object out of the corpse queues, then stops its sounds. It leaves the tid
  // list as well, so a search by number no longer finds it.
  EXPECT_EQ(calls, (std::vector<std::string>{"unqueue 361", "silence 361"}));
  EXPECT_EQ(P_FirstMobjWithTID(7), nullptr);
  EXPECT_EQ(self.tid, 0);
  // The second deletion returns without repeating any of this: the log still has two entries.
  P_DeleteMobj(self);
  EXPECT_EQ(calls.size(), 2u);

  // Running the thinkers is when a removed object would be let go. Two rounds show that it stays
  // as long as it is named, with its type and place still readable.
  P_RunAllThinkers();
  P_RunAllThinkers();
  EXPECT_TRUE(kept->removed());
  EXPECT_EQ(kept->type, Thing::IceGuy);
  EXPECT_EQ(kept->x, 64_units);
  EXPECT_EQ(P_CountRetiredThinkers(), retired + 1);
  // Dropping the last name releases it, and the count falls back to where it began.
  kept = nullptr;
  EXPECT_EQ(P_CountRetiredThinkers(), retired);
}

TEST(SarnuObjects, AStateChangeRunsItsActionAndTheNullStateDeletes) {
  StartLevel();
  MapObject& self = P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy);
  const State walk = thing_info[Thing::IceGuy].see_state;
  // The quiet change sets the state without running its action, which is why the log is still
  // empty.
  EXPECT_TRUE(P_ChangeMobjStateQuiet(self, walk));
  EXPECT_TRUE(calls.empty());
  // The object is in this state already, yet entering it again runs the action: a change to the
  // same state is not skipped.
  EXPECT_TRUE(P_ChangeMobjState(self, walk));
  EXPECT_EQ(calls, std::vector<std::string>{"A_" + ActionName(states[walk].action)});
  EXPECT_EQ(self.state, walk);
  EXPECT_EQ(self.sprite, Number(states[walk].sprite));
  EXPECT_EQ(self.tics, states[walk].tics);

  // False tells the caller that the object is gone, so code that changes a state must check the
  // result before it uses the object further.
  EXPECT_FALSE(P_ChangeMobjState(self, State::Null));
  EXPECT_TRUE(self.removed());
  EXPECT_EQ(self.state, State::Null);
}

// A row that lasts and leads into a row of no time with an action.
State RowBeforeAZeroTicAction() {
  for (int row = 1; row < kNumStates; ++row) {
    const StateInfo& first = states[State{row}];
    // A row of no time or of endless time would not count down to its successor, so it cannot lead
    // into the next row by a tic.
    if (first.tics <= 0 || first.next == State::Null) continue;
    const StateInfo& zero = states[first.next];
    if (zero.tics == 0 && zero.action != Action::None) return State{row};
  }
  // Null stands for no such row; the test asserts on it before it uses the result.
  return State::Null;
}

TEST(SarnuObjects, ZeroTicStatesPassOnlyInsideTheTicAndStickWhenEnteredFromOutside) {
  const State before = RowBeforeAZeroTicAction();
  ASSERT_NE(before, State::Null);
  const State zero = states[before].next;
  const std::string action = "A_" + ActionName(states[zero].action);
  StartLevel();

  // Reached by the tic: passed through in the same tic, its action run, into the row after.
  MapObject& passing = P_CreateMobj(0, 0, kOnFloor, Thing::MapSpot);
  // The quiet change keeps this row's own action out of the log, so the first entry there belongs
  // to the zero-tic row.
  P_ChangeMobjStateQuiet(passing, before);
  // With one tic left the next P_MobjTick uses it up and moves on, whatever length the table gives
  // the row.
  passing.tics = 1;
  P_MobjTick(passing);
  ASSERT_FALSE(calls.empty());
  // Only the first entry is compared, as the row after may run an action of its own in the same
  // tic.
  EXPECT_EQ(calls[0], action);
  const State after = states[zero].next;
  // The row after depends on what the search found. If it is the null state the object is deleted
  // instead of moved on.
  if (after == State::Null) {
    EXPECT_TRUE(passing.removed());
  } else {
    EXPECT_EQ(passing.state, after);
  }

  // Entered from outside: its action runs once, and the count goes to -1 for good.
  calls.clear();
  MapObject& stuck = P_CreateMobj(0, 0, kOnFloor, Thing::MapSpot);
  P_ChangeMobjState(stuck, zero);
  // The count is 0 on entry, so this tic takes it to -1, which is kForever. The next tic finds an
  // endless state and leaves it alone, so the object never reaches the following row by itself.
  P_MobjTick(stuck);
  EXPECT_EQ(stuck.state, zero);
  EXPECT_EQ(stuck.tics, kForever);
  P_MobjTick(stuck);
  EXPECT_EQ(stuck.state, zero);
  EXPECT_FALSE(stuck.removed());
  // One entry for the change and both tics together: the ticking does not run the action again.
  EXPECT_EQ(calls, std::vector<std::string>{action});
}

// The two scratch words are judged apart. 247 and 255 keep a link in both, 246, 259 and 375 in the
// first only, and 256 and 257 in the second only. Taking a plain number for a link, or the
// reverse, would mishandle the object it names, so a new type that links must be added to the
// right test.
TEST(SarnuObjects, UsesOfTheScratchWordsAsLinks) {
  for (const int type : {18, 19, 20, 246, 247, 255, 259, 309, 326, 327, 375, 385, 390}) {
    EXPECT_TRUE(UsesLink1(Thing{type})) << type;
  }
  for (const int type : {256, 257, 384, 2, 275}) EXPECT_FALSE(UsesLink1(Thing{type})) << type;
  for (const int type : {247, 255, 256, 257}) EXPECT_TRUE(UsesLink2(Thing{type})) << type;
  for (const int type : {246, 259, 375}) EXPECT_FALSE(UsesLink2(Thing{type})) << type;
}

TEST(SarnuObjects, ATeleportFogRisesAboveTheFeetWithItsSound) {
  StartLevel();
  P_SpawnTeleportFog({32_units, 16_units, 8_units});
  const std::vector<MapObject*> fog = All(Thing::TeleportFog);
  ASSERT_EQ(fog.size(), 1u);
  // The fog stands 32 units above the point given: 8 + 32 = 40.
  EXPECT_EQ(fog[0]->z, 40_units);
  EXPECT_TRUE(Called("sound " + std::to_string(int(Sound::Teleport)) + " on 224"));
}

// The rows that the weapons, the player and the world's objects are known by, and what they run.
TEST(SarnuObjects, TheNamedStateRowsRunTheirActions) {
  using enum Action;
  // The rows are plain positions in the state table. Inserting or removing a row moves all that
  // follow, and this list then shows where the actions no longer match.
  const struct {
    Action action;
    std::vector<int> rows;
  } cases[] = {
      {WeaponLightOff, {985}},
      {FistPunch, {991}},
      {AxeSwing, {1015, 1036}},
      {HammerSwing, {1064}},
      {HammerThrow, {1067}},
      {GreatswordFire, {1115}},
      {GreatswordFlames, {1128}},
      {MaceSwing, {1156}},
      {SerpentStaffBlinkInit, {1169}},
      {SerpentStaffBlink, {1177}},
      {SerpentStaffBite, {1193}},
      {SerpentStaffFire, {1194}},
      {SerpentStaffSlither, {1200, 1201, 1202, 1203}},
      {FirestormFire, {1239}},
      {FirestormCircle, {1280, 1284, 1288, 1292}},
      {FirestormPuff, {1306}},
      {FirestormBurst, {1307}},
      {SpiritRodFire, {1316}},
      {SpiritRodPalette, {1317, 1318, 1319}},
      {SpiritSeek, {1320, 1321, 1322}},
      {SpiritSeekScream, {1323}},
      {SpiritTail, {1330}},
      {SpiritPuff, {1337, 1338, 1339, 1340}},
      {SpiritRelease, {1341}},
      {WandFire, {1351}},
      {ArcIdle, {1378, 1390}},
      {ArcFire, {1401}},
      {ArcZap, {1410, 1433}},
      {ArcClip, {1411, 1412, 1413, 1434, 1435, 1436}},
      {ArcRemovePartner, {1414, 1437}},
      {ArcLastZap, {1451}},
      {ArcZapFollow, {1456, 1457, 1458, 1459, 1460}},
      {EmberStaffFire, {1507}},
      {EmberStaffPalette, {1508, 1509, 1510}},
      {EmberStaffWeave, {1513, 1514, 1515, 1516, 1517, 1518}},
      {EmberStaffTrack, {1529, 1530, 1531, 1532}},
      {SnoutBite, {1550, 1551}},
      {FrostShardsFire, {1562}},
      {ShardSplit, {1567}},
      {PotShatter, {692}},
      {PotBitPick, {698}},
      {PotBitWait, {700, 702, 704, 706, 708}},
      {CorpseDrip, {710}},
      {CorpseBurst, {712}},
      {ArmorShatter, {844}},
      {LeafRelease, {726}},
      {LeafLift, {730, 734, 738, 742, 749, 753, 757, 761}},
      {LeafFlutter, {745}},
      {OrbitStart, {774}},
      {OrbitBall, {779}},
      {Conceal, {58, 70, 114, 135, 156, 1432, 1455}},
      {Reveal, {61, 73, 115, 136, 157, 2110, 2303}},
      {MakeShootable, {2112}},
      {MakeUnshootable, {2118}},
      {UseAltFade, {2252}},
      {SpikeSolid, {204, 208}},
      {StopGravity, {512}},
      {BellHang, {856}},
      {BellRearm, {902}},
      {TreeFall, {791, 796, 910}},
      {BatSourceStart, {2839}},
      {LoopSound, {303, 1076, 2157}},
      {AmbientWind, {2370, 2371}},
      {HatchServant, {192}},
      {FogEmit, {275}},
      {DriftFog, {276, 277, 278, 279, 280, 282, 283, 284, 285, 286, 292, 293}},
      {CloudStart, {477, 807}},
      {CloudHurt, {480, 481, 482, 483, 484, 485, 486, 487, 488, 489, 490, 491}},
      {CloudTimer, {495}},
      {ShroomWait, {802}},
      {BombFuse, {500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511}},
      {QuakeShake, {302, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314}},
      {BanishTrail1, {227}},
      {BanishTrail2, {226, 228}},
      {BanishTrail3, {225, 229}},
      {BanishTrail4, {230}},
      {BanishTrailEnd, {237, 243, 249, 255}},
      {SpikeSetUp, {194, 196}},
      {SpikeSetDown, {198, 200}},
      {SpikeRise, {201, 202, 203, 205, 206, 207, 211, 212}},
      {SpikeImpale, {209, 210}},
      {SpikeSink, {215, 216}},
      {FlameCountdown, {37, 40, 42, 56}},
      {BatRelease, {2840}},
      {BatFlap, {2842, 2843, 2844}},
  };
  for (const auto& c : cases) {
    // Checked in one direction: each listed row must run the action. A row that runs it without
    // being listed goes unnoticed.
    for (const int row : c.rows) {
      EXPECT_EQ(states[State{row}].action, c.action) << "row " << row;
    }
  }
}

// The rows of the thing table whose values are given rather than chosen.
TEST(SarnuObjects, TheGivenRowsOfTheThingTable) {
  // Sizes are in whole map units and turned into fixed point when compared. The flags are raw
  // bits, so one flag more or less in a record fails the whole word.
  const struct {
    Thing type;
    int32_t editor_number;
    Sprite sprite;
    int32_t health;
    int radius, height;
    uint32_t flags, flags2;
  } cases[] = {
      {Thing::MapSpot, 9001, Sprite::TLGL, 1000, 20, 16, 0x218, 0},
      {Thing::Fireball, -1, Sprite::FBL1, 1000, 8, 8, 0x10610, 0x10080},
      {Thing::FighterPlayer, -1, Sprite::PLAY, 100, 16, 64, 0x2000c06, 0x441422},
      {Thing::ClericPlayer, -1, Sprite::CLER, 100, 16, 64, 0x2000c06, 0x441422},
      {Thing::MagePlayer, -1, Sprite::MAGE, 100, 16, 64, 0x2000c06, 0x441422},
      {Thing::PigPlayer, -1, Sprite::PIGY, 100, 16, 24, 0x2000406, 0x441422},
      {Thing::IceGuy, 8020, Sprite::ICEY, 120, 22, 75, 0x480006, 0x20c41000},
  };
  for (const auto& c : cases) {
    const ThingInfo& info = thing_info[c.type];
    EXPECT_EQ(info.editor_number, c.editor_number) << Number(c.type);
    // The sprite is not part of the thing's record; it is reached through the spawn state, so a
    // wrong state shows up here too.
    EXPECT_EQ(states[info.spawn_state].sprite, c.sprite) << Number(c.type);
    EXPECT_EQ(info.spawn_health, c.health) << Number(c.type);
    EXPECT_EQ(info.radius, Units(c.radius)) << Number(c.type);
    EXPECT_EQ(info.height, Units(c.height)) << Number(c.type);
    EXPECT_EQ(info.flags.bits, c.flags) << Number(c.type);
    EXPECT_EQ(info.flags2.bits, c.flags2) << Number(c.type);
  }
  // A missile's speed is a fixed-point distance per tic, which the launchers divide into
  // distances. The ice guy's below is the plain number 14, so the two must not be mixed.
  EXPECT_EQ(thing_info[Thing::Fireball].speed, 2_units);
  EXPECT_EQ(thing_info[Thing::Fireball].damage, 4);
  EXPECT_EQ(thing_info[Thing::Fireball].death_sound, Sound::Fireball);
  EXPECT_EQ(thing_info[Thing::IceGuy].speed, 14);
}

}  // namespace
}  // namespace tw::sarnu::objects_test
