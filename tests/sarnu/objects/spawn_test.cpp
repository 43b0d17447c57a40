// The things of a map: which of them appear, where and how, and the players' starts.
#include "objects_world.h"
#include "sarnu/data/items.h"
#include "sarnu/data/states.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_spawn.h"
#include "sarnu/play/p_tid.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_rules.h"

namespace tw::sarnu::objects_test {
namespace {

constexpr int16_t kIceGuyNumber = 8020;
// Option bits come in groups: these three for the skills, 224 for the classes and 1792 for the
// kinds of game. Together they make 2023, the 0x7E7 written out in later tests, which passes all
// three filters and leaves bits 8 and 16, ambush and dormant, unset.
constexpr int16_t kAllSkills = 1 | 2 | 4;
constexpr int16_t kAllClasses = 32 | 64 | 128;
constexpr int16_t kAllModes = 256 | 512 | 1024;

// Entries are taken by position from the start of the table, so a test that knows how many draws
// came before can name the exact value expected.
int32_t Draw(int n) { return kStandardRandomTable[n]; }

// Coordinates are whole map units. Fields not named here, such as the ID, height, angle and
// special, keep their defaults until a test sets them.
MapThing Thing_(int16_t type, int16_t options, int16_t x = 0, int16_t y = 0) {
  return {.x = x, .y = y, .type = type, .options = options};
}

size_t IceGuys() { return All(Thing::IceGuy).size(); }

// Three filters must all pass: skill, kind of game and class. Each case takes bits away from a
// full set, so the name of the case says what is left. Clearing 6 leaves skill bit 1, clearing 5
// leaves 2 and clearing 3 leaves 4.
TEST(SarnuSpawning, TheOptionsChooseTheSkillsTheKindsOfGameAndTheClasses) {
  struct Case {
    const char* what;
    Game game;
    PlayerClass first_class;
    int16_t options;
    bool spawns;
  };
  const Game single{.skill = Skill::Easiest, .player_in_game = {true}};
  const Game medium{.skill = Skill::Medium, .player_in_game = {true}};
  const Game hardest{.skill = Skill::Hardest, .player_in_game = {true}};
  const Game coop{.skill = Skill::Medium, .netgame = true, .player_in_game = {true, true}};
  const Game brawl{
      .skill = Skill::Medium, .netgame = true, .deathmatch = 1, .player_in_game = {true, true}};
  // Among the mode bits, clearing 1536 leaves 256 for single play, clearing 1280 leaves 512 for
  // cooperative play and clearing 768 leaves 1024 for deathmatch.
  constexpr int16_t kAll = kAllSkills | kAllClasses | kAllModes;
  const Case cases[] = {
      {"all", single, PlayerClass::Fighter, kAll, true},
      {"no skill", single, PlayerClass::Fighter, kAll & ~kAllSkills, false},
      {"no mode", single, PlayerClass::Fighter, kAll & ~kAllModes, false},
      {"easy only, at skill 0", single, PlayerClass::Fighter, kAll & ~6, true},
      {"easy only, at skill 2", medium, PlayerClass::Fighter, kAll & ~6, false},
      {"medium only", medium, PlayerClass::Fighter, kAll & ~5, true},
      {"hard only, at skill 4", hardest, PlayerClass::Fighter, kAll & ~3, true},
      {"hard only, at skill 2", medium, PlayerClass::Fighter, kAll & ~3, false},
      {"single only, in a cooperative game", coop, PlayerClass::Fighter, kAll & ~1536, false},
      {"cooperative only", coop, PlayerClass::Fighter, kAll & ~1280, true},
      {"deathmatch only", brawl, PlayerClass::Fighter, kAll & ~768, true},
      {"deathmatch only, in single play", single, PlayerClass::Fighter, kAll & ~768, false},
      {"cleric's, for a fighter", single, PlayerClass::Fighter, kAll & ~(32 | 128), false},
      {"cleric's, for a cleric", single, PlayerClass::Cleric, kAll & ~(32 | 128), true},
      {"mage's, for the second player's mage", coop, PlayerClass::Fighter, kAll & ~96, true},
      {"no class, in deathmatch", brawl, PlayerClass::Fighter, kAll & ~kAllClasses, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    StartLevel(Room(), test.game);
    // The second slot is a mage in every case, but it counts only when that player is in the game:
    // a mage's thing appears in the cooperative case though player 1 is a fighter. In deathmatch
    // the class bits are not asked for at all.
    slot_classes = {test.first_class, PlayerClass::Mage};
    P_SpawnMapThing(Thing_(kIceGuyNumber, test.options));
    EXPECT_EQ(IceGuys(), test.spawns ? 1u : 0u);
  }
}

TEST(SarnuSpawning, APlacedThingTakesItsIdSpecialHeightAngleAndOptions) {
  StartLevel(Room({.floor = 8, .ceiling = 256}));
  slot_classes = {PlayerClass::Fighter};
  // Bit 8 becomes the Ambush flag and bit 16 makes the monster dormant, both checked below.
  MapThing spot = Thing_(kIceGuyNumber, kAllSkills | kAllClasses | kAllModes | 8 | 16, 64, 32);
  spot.tid = 12;
  spot.height = 20;
  spot.angle = 100;  // A monster faces the eighth below.
  spot.special = 80;
  spot.args = {1, 2, 3, 4, 5};
  P_SpawnMapThing(spot);
  ASSERT_EQ(IceGuys(), 1u);
  const MapObject& guy = *All(Thing::IceGuy)[0];
  EXPECT_EQ(guy.x, 64_units);
  // A thing's height is measured from the floor of its sector: 8 + 20 = 28.
  EXPECT_EQ(guy.z, 28_units);
  // 100 / 45 is 2 in whole numbers, and two eighths of a turn are 90 degrees.
  EXPECT_EQ(guy.angle, AngleFromDegrees45(90));
  EXPECT_EQ(guy.tid, 12);
  EXPECT_EQ(guy.special, 80);
  EXPECT_EQ(guy.args, (SpecialArgs{1, 2, 3, 4, 5}));
  EXPECT_TRUE(guy.flags.Has(Flag::Ambush));
  EXPECT_TRUE(guy.flags2.Has(Flag2::Dormant));
  EXPECT_EQ(guy.state, State::IceGuyDormant);
  EXPECT_EQ(guy.tics, kForever);

  // Anything else turns to the nearest 256th of a turn below; a pickup bobs from the floor with
  // a random phase, after the draw of its look.
  M_ResetRandom();
  // Assigning a fresh thing also drops the ID, special and arguments set for the monster, and
  // these options no longer ask for ambush or dormancy.
  spot = Thing_(int16_t(thing_info[Thing::BlueMana].editor_number), 0x7E7);
  spot.angle = 100;
  spot.height = 20;
  P_SpawnMapThing(spot);
  const MapObject& mana = *All(Thing::BlueMana)[0];
  // 100 x 256 / 360 is 71 after the division drops its fraction. The shift puts that into the top
  // byte of the angle, a little under 100 degrees.
  EXPECT_EQ(mana.angle, Angle{100 * 256 / 360} << 24);
  EXPECT_EQ(mana.z, 28_units);
  // The 20 units above the floor are kept apart from z, which already includes the floor's 8.
  EXPECT_EQ(mana.scratch1, 20_units);
  EXPECT_EQ(mana.health, Draw(2));
  const int32_t tics = states[thing_info[Thing::BlueMana].spawn_state].tics;
  // Guards the remainder below, which has no meaning for a state of zero tics.
  ASSERT_GT(tics, 0);
  // The first state gets a random length from 1 to its full tics, so things of one type placed
  // together need not animate in step. This is the draw after the one for the bob phase, hence
  // entry 3.
  EXPECT_EQ(mana.tics, 1 + Draw(3) % tics);
}

// Tries the first type in the table that both hangs and has an editor number, then returns. A
// table without such a type skips the test instead of passing it unproved.
TEST(SarnuSpawning, HangingThingsHangTheirHeightBelowTheCeiling) {
  StartLevel(Room({.ceiling = 256}));
  for (int row = 0; row < kNumThings; ++row) {
    const ThingInfo& info = thing_info[Thing{row}];
    if (!info.flags.Has(Flag::HangsFromCeiling) || info.editor_number < 0) continue;
    MapThing spot = Thing_(int16_t(info.editor_number), 0x7E7);
    spot.height = 10;
    P_SpawnMapThing(spot);
    const MapObject& hanging = *All(Thing{row})[0];
    // The height of a hanging thing counts downwards, and z is its lower end, so its own height
    // comes off the ceiling as well.
    EXPECT_EQ(hanging.z, 256_units - info.height - 10_units);
    return;
  }
  GTEST_SKIP() << "no placed thing hangs";
}

TEST(SarnuSpawning, TheDrippingCorpseHangsOverItsPoolAndMonstersStayOutWhenAsked) {
  StartLevel();
  P_SpawnMapThing(Thing_(int16_t(thing_info[Thing::DrippingCorpse].editor_number), 0x7E7));
  EXPECT_EQ(All(Thing::BloodPool).size(), 1u);
  EXPECT_EQ(All(Thing::DrippingCorpse).size(), 1u);

  StartLevel();
  // The setting is read when a thing is placed, so changing it after the level has started is
  // enough.
  game.no_monsters = true;
  P_SpawnMapThing(Thing_(kIceGuyNumber, 0x7E7));
  EXPECT_EQ(IceGuys(), 0u);
}

TEST(SarnuSpawningDeathTest, AnUnknownEditorNumberIsFatal) {
  // The options admit the thing at these settings, so the filters cannot be what stops it. The
  // message gives the position in whole map units, as the map holds it.
  StartLevel();
  EXPECT_FATAL(P_SpawnMapThing(Thing_(4321, 0x7E7, 10, -20)),
               "P_SpawnMapThing: Unknown type 4321 at \\(10, -20\\)");
}

TEST(SarnuSpawning, SpotsAreRecordedAndSoundSpotsNameTheirSectorsSequence) {
  MapBuilder map = Room();
  // Seventeen deathmatch starts, of which sixteen are kept.
  for (int i = 0; i < 17; ++i) map.AddThing({.x = i * 8, .type = 11});
  map.AddThing({.x = 100, .y = 100, .type = 1403});
  // Leaves no object behind, as the count of two at the end proves.
  map.AddThing({.x = 200, .type = 3001});
  map.AddThing({.x = -64, .type = 1});
  map.AddThing({.x = 64, .type = kIceGuyNumber, .tid = 33});
  StartLevel(map, {.skill = Skill::Medium, .player_in_game = {true}});
  P_LoadThings();
  EXPECT_EQ(deathmatch_starts.size(), 16u);
  // The starts are kept in map order: index 15 is the one at x 120, and the seventeenth, at 128,
  // is dropped without an error.
  EXPECT_EQ(deathmatch_starts[15].x, 15 * 8);
  EXPECT_EQ(level.sectors[0].sound_sequence, 3);
  EXPECT_TRUE(Called("corpse queue"));
  // Only the player and the monster became objects, and the monster can be found by its ID.
  ASSERT_TRUE(players[0].body);
  EXPECT_EQ(players[0].body->x, -64_units);
  // The test never builds the ID list itself, so finding the monster shows that P_LoadThings has
  // done it after spawning.
  const MapObject* guy = P_FirstMobjWithTID(33);
  ASSERT_TRUE(guy);
  EXPECT_EQ(guy->x, 64_units);
  size_t objects = 0;
  // A removed object can still be in the thinker list, so it is passed over in the count.
  for (const MapObject& thing : Thinkers<MapObject>()) objects += thing.removed() ? 0 : 1;
  EXPECT_EQ(objects, 2u);
}

TEST(SarnuSpawning, ANewLevelNamesNothingOfTheLevelBefore) {
  // The room holds no things, so nothing that P_LoadThings places can refill what it is meant to
  // clear.
  StartLevel(Room(), {.player_in_game = {true, true}});
  MapObject& old = P_CreateMobj(0, 0, kOnFloor, Thing::IceGuy);
  aim_target = &old;
  last_puff = &old;
  last_player_missile = &old;
  players[1].body = &old;
  players[1].attacker = &old;
  players[1].poisoner = &old;
  // Group 2, second player. A type of 0 marks a start as empty.
  player_starts[2][1].type = 2;

  // The things of a map are loaded once the one before has been taken down.
  P_LoadThings();
  EXPECT_FALSE(aim_target);
  EXPECT_FALSE(last_puff);
  EXPECT_FALSE(last_player_missile);
  EXPECT_FALSE(players[1].body);
  EXPECT_FALSE(players[1].attacker);
  EXPECT_FALSE(players[1].poisoner);
  EXPECT_EQ(player_starts[2][1].type, 0);
}

// The first argument of a start is its group. The angle of 100 lets a test see the body turned to
// 90, as a monster would be.
MapThing Start(int16_t type, uint8_t group, int16_t x = 0) {
  return {.x = x, .angle = 100, .type = type, .args = {group}};
}

TEST(SarnuSpawning, PlayerStartsFillTheirGroupAndOnlyGroupZeroSpawns) {
  StartLevel(Room(),
             {.skill = Skill::Medium, .player_in_game = {true, true, false, false, false, true}});
  slot_classes = {PlayerClass::Fighter, PlayerClass::Cleric,  PlayerClass::Mage,
                  PlayerClass::Fighter, PlayerClass::Fighter, PlayerClass::Mage};
  P_SpawnMapThing(Start(1, 0, 64));
  P_SpawnMapThing(Start(2, 1, 128));
  P_SpawnMapThing(Start(9101, 0, 192));  // Player 6.
  P_SpawnMapThing(Start(3, 8));          // No such group.
  // The start is still recorded, though no body comes of it.
  P_SpawnMapThing(Start(4, 0));          // Player 4 is not in the game.

  EXPECT_EQ(player_starts[0][0].x, 64);
  EXPECT_EQ(player_starts[1][1].x, 128);
  EXPECT_EQ(player_starts[0][5].x, 192);
  // The stored copy holds the player's number, 6, in place of the editor number 9101.
  EXPECT_EQ(player_starts[0][5].type, 6);
  EXPECT_EQ(player_starts[0][3].type, 4);
  // Start 3 asked for group 8, which lies outside the table, so its place in group 0 stays empty.
  EXPECT_EQ(player_starts[0][2].type, 0);

  ASSERT_TRUE(players[0].body);
  EXPECT_FALSE(players[1].body);  // Its start is in group 1.
  ASSERT_TRUE(players[5].body);
  EXPECT_FALSE(players[3].body);
  EXPECT_EQ(players[0].body->type, Thing::FighterPlayer);
  EXPECT_EQ(players[5].body->type, Thing::MagePlayer);
  EXPECT_EQ(players[5].body->x, 192_units);
  EXPECT_EQ(players[0].body->angle, AngleFromDegrees45(90));
  EXPECT_EQ(players[0].body->player, &players[0]);
  EXPECT_EQ(players[0].view_height, kViewHeight);
  EXPECT_EQ(players[0].keys, 0u);
  EXPECT_TRUE(Called("weapon sprites of 0"));
}

TEST(SarnuSpawningDeathTest, AMissingStartIsFatalWhereOneIsNeeded) {
  // P_PlayerStart takes the group first and the player's index second, while its message counts
  // players from 1. Group 9 is outside the table and must be reported, not looked up.
  StartLevel(Room(), {.map = 3, .player_in_game = {true}});
  P_SpawnMapThing(Start(1, 2));
  EXPECT_EQ(P_PlayerStart(2, 0).args[0], 2);
  EXPECT_FATAL(P_PlayerStart(0, 0), "map 3 has no start 0 for player 1");
  EXPECT_FATAL(P_PlayerStart(9, 0), "map 3 has no start 9 for player 1");
}

TEST(SarnuSpawning, AStartThatNamesNoPlayerSpawnsNobody) {
  // Five players are in the game, so start 5 is turned away by max_players and not because its
  // player is absent.
  StartLevel(Room(), {.player_in_game = {true, true, true, true, true}});
  max_players = 4;
  P_SpawnPlayer(MapThing{.type = 0});
  P_SpawnPlayer(MapThing{.type = 5});  // Beyond the slots of the data set.
  P_SpawnPlayer(MapThing{.type = 9});
  // With no thinker at all in the list, no body can have been made.
  EXPECT_EQ(P_NextThinker(nullptr), nullptr);
}

// The colour is the start's number less one, as with start 8 and 7, except that fighters swap the
// first and third: start 1 gets 2 and start 3 gets 0.
TEST(SarnuSpawning, EachStartGivesItsColoursAndADeathmatchLifeAllKeys) {
  struct Case {
    int start;
    PlayerClass player_class;
    uint32_t translation;
  };
  const Case cases[] = {
      {1, PlayerClass::Fighter, 2}, {1, PlayerClass::Cleric, 0}, {2, PlayerClass::Fighter, 1},
      {3, PlayerClass::Fighter, 0}, {3, PlayerClass::Mage, 2},   {8, PlayerClass::Cleric, 7},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.start);
    Game brawl{.netgame = true, .deathmatch = 1};
    brawl.player_in_game[test.start - 1] = true;
    StartLevel(Room(), brawl);
    slot_classes[test.start - 1] = test.player_class;
    P_SpawnPlayer(MapThing{.type = int16_t(test.start)});
    const MapObject& body = *players[test.start - 1].body;
    // The mask covers three bits, enough for the translations 0 to 7.
    EXPECT_EQ(body.flags.bits & 0x1C000000u, test.translation << kTranslationShift);
    EXPECT_EQ(body.type, class_info[test.player_class].body);
    EXPECT_EQ(players[test.start - 1].keys, kAllKeys);
    EXPECT_EQ(kAllKeys, 0x7FFu);
  }
}

TEST(SarnuSpawning, ARandomClassIsNeverTheOneBefore) {
  for (const PlayerClass before : {PlayerClass::Fighter, PlayerClass::Cleric, PlayerClass::Mage}) {
    // Each round uses up a different number of draws first, so the choice is tried from six places
    // in the random sequence for each class.
    for (int draws = 0; draws < 6; ++draws) {
      StartLevel(Room(), {.netgame = true, .deathmatch = 1, .player_in_game = {true}});
      random_class = true;
      slot_classes[0] = before;
      for (int i = 0; i < draws; ++i) P_GameRandom();
      players[0].player_class = before;
      P_SpawnPlayer(MapThing{.type = 1});
      EXPECT_NE(players[0].player_class, before);
      // The new class is written back to the slot, so slot and player agree.
      EXPECT_EQ(slot_classes[0], players[0].player_class);
      EXPECT_EQ(players[0].body->type, class_info[players[0].player_class].body);
    }
  }
}

TEST(SarnuSpawning, APlayerComingBackFromDeathIsResetFirst) {
  StartLevel();
  players[0].player_state = PlayerState::Reborn;
  players[0].damage_count = 5;
  players[0].morph_tics = 9;
  players[0].message = "old news";
  P_SpawnPlayer(MapThing{.type = 1});
  // The reset has to head the log: done after the spawn, it could wipe what the spawn has set up.
  EXPECT_EQ(calls.front(), "reset 0");
  EXPECT_EQ(players[0].player_state, PlayerState::Alive);
  EXPECT_EQ(players[0].damage_count, 0);
  EXPECT_EQ(players[0].morph_tics, 0);
  EXPECT_TRUE(players[0].message.empty());
  EXPECT_EQ(players[0].body->health, players[0].health);
}

TEST(SarnuSpawningDeathTest, APigClassCannotSpawn) {
  StartLevel();
  // The spawn takes the class from the slot, so this is how a pig would reach it.
  slot_classes[0] = PlayerClass::Pig;
  EXPECT_FATAL(P_SpawnPlayer(MapThing{.type = 1}), "P_SpawnPlayer: Unknown class type");
}

// One start for two players is refused in deathmatch alone; elsewhere in these tests a map without
// any deathmatch start loads normally.
TEST(SarnuSpawningDeathTest, ADeathmatchNeedsAStartForEachPlayer) {
  MapBuilder map = Room();
  map.AddThing({.type = 11});
  StartLevel(map, {.netgame = true, .deathmatch = 1, .player_in_game = {true, true}});
  EXPECT_FATAL(P_LoadThings(),
               "P_LoadThings: Player count \\(2\\) exceeds deathmatch spots \\(1\\)");
}

}  // namespace
}  // namespace tw::sarnu::objects_test
