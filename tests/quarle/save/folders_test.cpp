/*
 * Checks saved games at the level of folders and files: travel between maps, saving to and loading
 * from slots, recovery after an interrupted or refused save, and the refusal of damaged data. Each
 * SaveTest starts a new game in its own temporary folder, changes the live level, drives the save
 * code through Travel and Save, then compares live values or whole folder contents. DamagedFile
 * goes lower: it saves one small level into memory, works out where its records lie, overwrites
 * single fields and expects the reader to stop with a given message.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/files.h"
#include "quarle/data/tuning.h"
#include "quarle/game/g_game.h"
#include "quarle/play/specials/sliding_doors.h"
#include "quarle/save/p_saveg.h"
#include "quarle/save/sv_save.h"
#include "support/engine.h"

namespace tw::quarle {
namespace {

using namespace test;
using Folder = std::map<std::string, std::vector<uint8_t>>;

// Names are the keys and bytes the values, so comparing two results finds a file added, lost or
// altered. A folder that cannot be listed gives an empty map.
Folder Contents(const std::string& folder) {
  Folder contents;
  for (const std::string& name : FolderNames(folder)) {
    contents[name] = FileBytes(M_PathJoin(folder, name));
  }
  return contents;
}

std::vector<std::string> Names(const std::string& folder) { return FolderNames(folder); }

// A save folder of its own for each test, ending in a separator.
struct SaveTest : ::testing::Test {
  void SetUp() override { StartGame(root()); }
  std::string root() const { return folder.path() + "/"; }
  std::string Slot(int slot) const { return M_PathJoin(root(), M_SaveFolderName(slot)); }
  MapObject& Guard() { return *Find(Thing::FieldGuard); }

  // Leaves the map in play for another, as game actions 6 and 8 do.
  void Travel(int32_t map) {
    // The map must be stored before G_EnterNextMap, which replaces the level in play; the
    // destination must be set by then too, as it is not passed as an argument.
    ASSERT_TRUE(G_WriteLevelState(savepath_current));
    destination = {.map = map, .spot = 1};
    G_EnterNextMap();
  }

  void Save(int slot, std::string_view description) {
    // G_BeginSlotSave has to come first: G_SaveGame without it writes nothing, as
    // OnlyASaveThisProgramBeganWritesFiles shows. The action is set by hand here because no game
    // loop runs between the two.
    ASSERT_TRUE(G_BeginSlotSave(slot, description));
    game_action = GameAction::SaveGame;
    G_SaveGame();
  }

  tw::test::TempFolder folder;
};

TEST_F(SaveTest, PathsJoinWithOneSeparator) {
  // An empty folder becomes "./", and doubled, leading and trailing separators shrink to a single
  // one between the parts. The name with number 6 is the folder of the game in progress, one past
  // the slots that a player can choose.
  EXPECT_EQ(M_PathJoin("", "name"), "./name");
  EXPECT_EQ(M_PathJoin("a//b/", "/c/"), "a/b/c");
  EXPECT_EQ(M_SaveFolderName(6), "qrlesav6.qsg");
  EXPECT_EQ(M_DirectoryOfPath("saves/qrlesav1.qsg/2"), "saves/qrlesav1.qsg");
  EXPECT_EQ(M_DirectoryOfPath("2"), ".");
  EXPECT_EQ(savepath_current, root() + "qrlesav6.qsg");
}

TEST_F(SaveTest, AMapLeftIsRestoredOnReturnAndANewOneStartsAfresh) {
  // Each value differs from what a fresh map 2 would have, such as 220 against the guard's usual
  // 200, so a map started again cannot pass for one restored.
  Guard().x = 220_units;
  Guard().health = 13;
  level.sectors[0].light = 99;
  level.time = 500;
  players[0].health = 55;
  players[0].body->flags.Set(Flag::Faint);

  Travel(3);
  EXPECT_EQ(flow_calls.entered, std::vector<int32_t>{3});
  EXPECT_EQ(game.map, 3);
  EXPECT_EQ(Guard().x, Units(kGuardX)) << "map 3 was never visited";
  EXPECT_EQ(players[0].health, 55) << "the player's record travels";
  EXPECT_TRUE(players[0].body->flags.Has(Flag::Faint));
  // G_EnterLevel sets the time to 0 for a fresh map, so 500 here means that the travel carried the
  // clock over.
  EXPECT_EQ(level.time, 500);
  EXPECT_EQ(flow_calls.placed, 1);
  // Map 3 has a file as soon as it is entered, before it is ever left.
  EXPECT_EQ(Names(savepath_current), (std::vector<std::string>{"2", "3", "current", "mis_obj"}));
  EXPECT_EQ(game_action, GameAction::None);
  EXPECT_TRUE(flow.view_active);

  // Map 2's file was written when the health was 55, so 44 after the return can come only from the
  // live record.
  players[0].health = 44;
  Travel(2);
  EXPECT_EQ(Guard().x, 220_units);
  EXPECT_EQ(Guard().health, 13);
  EXPECT_EQ(level.sectors[0].light, 99);
  EXPECT_EQ(players[0].health, 44) << "not the record stored with the map";
  EXPECT_EQ(flow_calls.placed, 2);
}

TEST_F(SaveTest, AMapFileOfAnotherVersionStartsThatMapAfresh) {
  Travel(3);
  Guard().health = 7;
  Travel(2);
  std::vector<uint8_t> file = FileBytes(M_PathJoin(savepath_current, "3"));
  // The file opens with the text "ver 101", so byte 4 is the first digit of the version. The
  // guard's health of 7 is in this file; its usual health after the next journey shows that the
  // file was not read.
  file[4] = '9';
  ASSERT_TRUE(platform::ReplaceFile(M_PathJoin(savepath_current, "3"), file));
  flow_calls = {};
  Travel(3);
  EXPECT_EQ(Guard().health, thing_info[Thing::FieldGuard].spawn_health);
}

TEST_F(SaveTest, SavingReplacesTheWholeSlotAndLoadingRestoresIt) {
  Travel(3);
  Travel(2);
  // The file written on entering map 2, before the guard is hurt. A save keeps this copy as
  // "here", while "2" in the slot holds the state at the moment of saving.
  const std::vector<uint8_t> entered_map2 = FileBytes(M_PathJoin(savepath_current, "2"));
  Guard().health = 21;
  ASSERT_TRUE(platform::MakeFolder(Slot(1)));
  // A stray file that no save would write. It must be gone afterwards, since a save replaces the
  // slot rather than adding to it.
  ASSERT_TRUE(platform::ReplaceFile(M_PathJoin(Slot(1), "9"), std::vector<uint8_t>{1}));

  Save(1, "first");
  EXPECT_EQ(players[0].message, "first saved.");
  EXPECT_EQ(Names(Slot(1)),
            (std::vector<std::string>{"2", "3", "current", "here", "mis_obj", "name"}));
  EXPECT_EQ(FileBytes(M_PathJoin(Slot(1), "here")), entered_map2);
  // The map number is stored as four bytes, lowest first, so map 2 is 2, 0, 0, 0.
  EXPECT_EQ(FileBytes(M_PathJoin(Slot(1), "current")), (std::vector<uint8_t>{2, 0, 0, 0}));

  Guard().health = 22;
  Save(1, "second");
  EXPECT_EQ(G_ReadSlotDescription(1), "second");
  EXPECT_EQ(Names(root()).size(), 7U) << "the seven folders, and nothing beside them";

  // A value found in neither save: 22 after the load has to come from the second one.
  Guard().health = 99;
  flow_calls = {};
  ASSERT_TRUE(G_BeginSlotLoad(1, "second"));
  EXPECT_EQ(game_action, GameAction::LoadLevelState);
  G_LoadGame();
  EXPECT_EQ(flow_calls.games_started, 1);
  EXPECT_EQ(Guard().health, 22);
  // There is no "here" after a load, because its bytes have taken the place of "2" in the current
  // folder.
  EXPECT_EQ(Names(savepath_current),
            (std::vector<std::string>{"2", "3", "current", "mis_obj", "name"}));
  EXPECT_EQ(FileBytes(M_PathJoin(savepath_current, "2")), entered_map2)
      << "a death goes back to the map as it was entered";
}

TEST_F(SaveTest, TheHubComesBackAfterASaveARestartAndALoad) {
  Travel(3);
  Guard().health = 7;
  Travel(2);
  Save(0, "hub");
  StartGame(root());  // As after a restart: the current game's folder is emptied.
  ASSERT_TRUE(G_BeginSlotLoad(0, "hub"));
  G_LoadGame();
  // Map 3 is not the map that was in play at the save, so the 7 can reach this game only through
  // the map files that the slot carried along.
  Travel(3);
  EXPECT_EQ(Guard().health, 7);
}

TEST_F(SaveTest, ASlotLeftHalfReplacedIsWholeAgainAtStartUp) {
  Save(3, "kept");
  const Folder saved = Contents(Slot(3));
  // The moment between two renames: the old slot has been moved aside and nothing has taken its
  // place. Creating the folders at start-up has to notice this and move the old one back, not make
  // an empty slot.
  ASSERT_TRUE(platform::RenameFile(Slot(3), Slot(3) + ".old"));
  M_CreateSaveFolders(root());
  EXPECT_EQ(Contents(Slot(3)), saved);
  EXPECT_FALSE(platform::PathExists(Slot(3) + ".old"));
}

TEST_F(SaveTest, TheDescriptionIsCutTo31Characters) {
  Save(2, std::string(40, 'd'));
  const std::vector<uint8_t> name = FileBytes(M_PathJoin(Slot(2), "name"));
  ASSERT_EQ(name.size(), kSaveDescriptionSize);
  // The last byte stays zero, so of the 40 letters 31 are kept and the text has an end inside its
  // fixed size.
  EXPECT_EQ(name.back(), 0);
  EXPECT_EQ(G_ReadSlotDescription(2), std::string(31, 'd'));
}

TEST_F(SaveTest, OnlyASaveThisProgramBeganWritesFiles) {
  // The action alone, without G_BeginSlotSave, as it might come from somewhere else. It must be
  // used up and leave each slot empty.
  game_action = GameAction::SaveGame;
  G_SaveGame();
  EXPECT_EQ(game_action, GameAction::None);
  for (int slot = 0; slot < kSaveSlots; ++slot) EXPECT_TRUE(Names(Slot(slot)).empty());
}

// Each way that the disk can refuse a save keeps the old one whole, and says so.
TEST_F(SaveTest, AFailedSaveKeepsTheOldOne) {
  const struct {
    const char* name;
    void (*block)(const std::string& root);
  } cases[] = {
      {"no temporary file",
       [](const std::string& root) { ASSERT_TRUE(platform::MakeFolder(root + "temp.vsg")); }},
      {"no room beside the slot",
       [](const std::string& root) {
         ASSERT_TRUE(platform::ReplaceFile(root + "qrlesav1.qsg.new", std::vector<uint8_t>{}));
       }},
      {"a read-only folder", [](const std::string& root) { chmod(root.c_str(), 0555); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tw::test::TempFolder other;
    StartGame(other.path() + "/");
    Save(1, "old");
    const Folder old_slot = Contents(M_PathJoin(other.path(), M_SaveFolderName(1)));
    const Folder old_current = Contents(savepath_current);
    c.block(other.path() + "/");
    // If the folder can still be written after the chmod, the case proves nothing, so it is
    // skipped once the mode is put back.
    if (std::string(c.name) == "a read-only folder" && access(other.path().c_str(), W_OK) == 0) {
      chmod(other.path().c_str(), 0755);
      continue;  // Nothing is read-only to the superuser.
    }
    Guard().health = 1;
    Save(1, "new");
    EXPECT_EQ(players[0].message, "new NOT saved: the files could not be written.");
    EXPECT_EQ(game_action, GameAction::None);
    EXPECT_EQ(Contents(M_PathJoin(other.path(), M_SaveFolderName(1))), old_slot);
    // Write permission has to return before `other` goes out of scope, or its folder could not be
    // emptied and removed.
    chmod(other.path().c_str(), 0755);
  }
}

TEST_F(SaveTest, AMapThatCannotBeStoredKeepsItsOldFileAndSaysSo) {
  Travel(3);
  Travel(2);
  const Folder old_current = Contents(savepath_current);
  ASSERT_TRUE(platform::MakeFolder(root() + "temp.vsg"));
  // A pending action that would leave the map. The failure has to cancel it, or the game would
  // move on with the state of this map lost.
  game_action = GameAction::FinishLevel;
  EXPECT_FALSE(G_WriteLevelState(savepath_current));
  EXPECT_EQ(game_action, GameAction::None);
  EXPECT_EQ(players[0].message, "The state of this map could not be stored.");
  EXPECT_EQ(Contents(savepath_current), old_current);
}

TEST_F(SaveTest, ASlotWithoutItsMapNumberStartsANewGameOnMap2) {
  // Two kinds of missing number: an empty list stands for no "current" file at all, and two bytes
  // are too short for a number that takes four.
  for (const std::vector<uint8_t>& current : {std::vector<uint8_t>{}, std::vector<uint8_t>{3, 0}}) {
    SCOPED_TRACE(current.size());
    if (!current.empty()) {
      ASSERT_TRUE(platform::ReplaceFile(M_PathJoin(Slot(4), "current"), current));
    }
    game.map = 3;
    game.skill = Skill::Easiest;  // As a title demo may leave it.
    // Neither 0 nor the map in play is the expected answer, so the 2 below has to be set by the
    // load.
    new_game_map = 0;
    new_game_skill = Skill::Hard;
    unsent_save_slot = 1;  // A save asked for before the load is not made of the new game.
    ASSERT_TRUE(G_BeginSlotLoad(4, ""));
    EXPECT_FALSE(unsent_save_slot);
    EXPECT_EQ(game_action, GameAction::NewGame);
    EXPECT_EQ(new_game_map, 2);
    EXPECT_EQ(new_game_skill, Skill::Hard) << "the skill the last new game was asked for";
    EXPECT_EQ(game.map, 2);
  }
}

TEST_F(SaveTest, ALoadOfAnotherVersionIsRefusedBeforeAnythingChanges) {
  Save(1, "saved");
  std::vector<uint8_t> file = FileBytes(M_PathJoin(Slot(1), "2"));
  // Spoils the first letter of the version text. Only map 2's file is touched, which is the map
  // that the slot would load.
  file[0] = 'x';
  ASSERT_TRUE(platform::ReplaceFile(M_PathJoin(Slot(1), "2"), file));
  Travel(3);
  const Folder current = Contents(savepath_current);
  game_action = GameAction::None;

  EXPECT_FALSE(G_BeginSlotLoad(1, "saved"));
  EXPECT_EQ(players[0].message, "That saved game is of another version.");
  EXPECT_EQ(game.map, 3);
  EXPECT_EQ(game_action, GameAction::None);
  EXPECT_EQ(Contents(savepath_current), current);
  EXPECT_FALSE(G_BeginSlotLoad(6, "")) << "no such slot";

  // Four bytes of 0xFF make -1 as a signed number, which names no map, so the load is refused as
  // damaged.
  ASSERT_TRUE(platform::ReplaceFile(M_PathJoin(Slot(1), "current"),
                                    std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_FALSE(G_BeginSlotLoad(1, "saved"));
  EXPECT_EQ(players[0].message, "That saved game is damaged.");
  EXPECT_EQ(Contents(savepath_current), current);
}

// A small level: the hero, the guard and a sliding door. The offsets of its records are found
// from the sizes of the format.
struct DamagedFile : SaveTest {
  void SetUp() override {
    SaveTest::SetUp();
    // The door is the only special thinker added, so its record comes straight after the end of
    // the objects.
    SlidingDoor& door = P_NewMover<SlidingDoor>(level.sectors[5]);
    door.first_line = door.second_line = &level.lines[0];
    file = P_SaveLevel();
    size_t at = kLevelHeaderSize + kPlayerRecordSize;
    at += 10 * level.sectors.size();
    for (const Line& line : level.lines) {
      // A line takes 4 bytes and 6 more for each side it has: 10 with one side, 16 with two.
      at += 4 + 6 * (line.front_side != nullptr) + 6 * (line.back_side != nullptr);
    }
    for (int i = 0; i < 2; ++i) {
      object_class[i] = at;
      // A class byte comes first, then padding up to a multiple of four. With the class byte at
      // 1115 the record begins at 1116; with it at 1116 the record begins at 1120.
      objects[i] = (at + 1 + 3) / 4 * 4;
      at = objects[i] + kObjectRecordSize;
    }
    sliding_door_class = at + 1;  // After the end of the objects.
    sliding_door = (sliding_door_class + 1 + 3) / 4 * 4;
  }

  void Put(size_t at, uint32_t value, size_t width = 4) {
    // Lowest byte first, the order of the format: 345 with a width of 2 is written as 0x59, 0x01.
    for (size_t i = 0; i < width; ++i) file[at + i] = static_cast<uint8_t>(value >> 8 * i);
  }

  void Load() {
    level_file_path = folder.Write("damaged", file);
    G_ReadLevelState(true);
  }

  // The level as saved. Each test damages this copy in memory, and Load writes it out and reads it
  // back.
  std::vector<uint8_t> file;
  // Where the records and their class bytes begin: the hero's body, the guard, the sliding door.
  size_t object_class[2] = {};
  size_t objects[2] = {};
  size_t sliding_door_class = 0;
  size_t sliding_door = 0;
};

constexpr size_t kPlayer = kLevelHeaderSize;

TEST_F(DamagedFile, EveryStoredIndexIsChecked) {
  // Most values lie just beyond a range: with seven sectors numbered 0 to 6, 7 is refused. Others
  // are negative when read as signed numbers. An object's player is stored one higher than its
  // number, so 2 means player 1, and 1 on the guard claims player 0, who has a body already.
  const struct {
    const char* field;
    size_t at;   // Relative to the record named.
    int record;  // -1 for the player, 0 and 1 for the objects, 2 for the sliding door.
    uint32_t value;
    size_t width = 4;
  } cases[] = {
      {"player state", 4, -1, 3},
      {"armour type", 43, -1, 3, 2},
      {"relic piece", 69, -1, 5},
      {"inventory sprite", 89, -1, 263},
      {"inventory type", 93, -1, 345},
      {"inventory count", 477, -1, 33, 2},
      {"inventory cursor", 479, -1, 32, 2},
      {"ready weapon", 641, -1, 11},
      {"pending weapon", 645, -1, 11},
      {"fixed colour map", 779, -1, 0xFFFFFFFF},
      {"weapon layer state", 785, -1, 1518},
      {"sprite", 36, 1, 263},
      {"type", 88, 1, 344},
      {"state", 100, 1, 0xFFFFFFFF},
      {"move direction", 112, 1, 9},
      {"player", 132, 1, 2},  // Player 1 is not in the game.
      {"second body of player 0", 132, 1, 1},
      {"last look", 136, 1, 8},
      {"first line", 16, 2, 0x10000},
      {"frame", 24, 2, 8},
      {"family", 28, 2, 0xFFFFFFFF},
      {"sector", 36, 2, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // One field is wrong at a time; without the copy put back, an earlier case could cause the
    // failure that a later one expects.
    const std::vector<uint8_t> intact = file;
    size_t base = kPlayer;
    if (c.record == 0 || c.record == 1) base = objects[c.record];
    if (c.record == 2) base = sliding_door;
    Put(base + c.at, c.value, c.width);
    EXPECT_FATAL(Load(), "Bad savegame");
    file = intact;
  }
}

// Only positive numbers name a weapon layer's state or an object's player.
TEST_F(DamagedFile, NumbersBelowOneNameNoLayerStateAndNoPlayer) {
  // 0xFFFFFFFF reads as -1. For these two fields that means none, unlike the indexes above, where
  // it is refused.
  Put(kPlayer + 785, 0xFFFFFFFF);
  Put(objects[1] + 132, 0xFFFFFFFF);
  Load();
  EXPECT_FALSE(players[0].overlays[0].shown());
  EXPECT_FALSE(Guard().player);
  EXPECT_EQ(players[0].body->type, Thing::Player);
}

TEST_F(DamagedFile, ArmourOfAPatchedClassLoads) {
  Put(kPlayer + 43, 3, 2);
  // The limit on the armour type follows the tuning: 3 is refused with the usual classes, as the
  // table above shows, but loads once a class is set to 3. The tuning is shared by the whole
  // program, so it is put back.
  const int32_t usual = tuning.metal_armour_class;
  tuning.metal_armour_class = 3;
  Load();
  tuning.metal_armour_class = usual;
  EXPECT_EQ(players[0].armour_type, 3);
}

TEST_F(DamagedFile, AShortFileOrAWrongEndIsBadAndAnUnknownClassIsNamed) {
  const std::vector<uint8_t> intact = file;
  // Ends the file inside the player's record, which is 1025 bytes long.
  file.resize(kLevelHeaderSize + 100);
  EXPECT_FATAL(Load(), "Bad savegame");
  file = intact;
  // The last byte of a level file is its end mark, and 30 is another value.
  file.back() = 30;
  EXPECT_FATAL(Load(), "Bad savegame");
  file = intact;
  // Objects are class 1 and their list ends with 0, so 2 is unknown there. Special thinkers have
  // numbers of their own, ending with 8, which makes 9 unknown.
  file[object_class[1]] = 2;
  EXPECT_FATAL(Load(), "Unknown tclass 2 in savegame");
  file = intact;
  file[sliding_door_class] = 9;
  EXPECT_FATAL(Load(), "P_UnarchiveSpecials:Unknown tclass 9 in savegame");
  file = intact;
  Load();
  EXPECT_TRUE(level.sectors[5].mover) << "the intact file reads";
}

}  // namespace
}  // namespace tw::quarle
