// The hub of maps on disk: the current game's folder, the six slot folders, and the level files in
// them. Every map left is kept as a level file of the current game; a saved game is a copy of that
// folder with the state of the map being played.
//
// No file is ever lost: a level file is written beside the old one and takes its place only once
// it is whole, and a slot's new content is gathered in a folder beside the slot, which it replaces
// only when the save has succeeded. A failed write keeps the old files and says so.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tw::quarle {

inline constexpr int kSaveSlots = 6;
inline constexpr int kCurrentGameFolder = 6;  // The folder numbered after the slots.
inline constexpr size_t kSaveDescriptionSize = 32;
inline constexpr int32_t kNewGameMap = 2;

// Set once at start-up: empty, or ending in a separator.
inline std::string save_root;

// Recomputed by every slot selection.
inline std::string savepath_current;
inline std::string savepath_slot;
inline int32_t save_slot = 0;
inline std::string save_description;  // At most kSaveDescriptionSize - 1 characters.

// The level file that the next load reads.
inline std::string level_file_path;

// What the save folders need of the renderer; the program fills these at start-up.
struct SaveHost {
  void (*prepare_back_screen)() = [] {};  // The view border, drawn again.
  void (*apply_pending_view_size)() = [] {};
};
inline SaveHost save_host;

// "qrlesav%d.qsg" and the suffix.
std::string M_SaveFolderName(int folder, std::string_view suffix = {});
// With '/' between; runs of separators become one, and none is left at the end. An empty folder
// is the current one.
std::string M_PathJoin(std::string_view folder, std::string_view name);
// Up to the last separator, or "." when there is none.
std::string M_DirectoryOfPath(std::string_view path);

// At start-up. A slot that a save left half swapped is put back together, and content that a
// save had not finished gathering is removed.
void M_CreateSaveFolders(std::string_view root);
// False, with a message, for a slot outside 0-5.
bool G_SetSaveSlot(int slot, std::string_view description);
void G_SetLevelFilePath(int32_t map);
// The description stored in a slot; empty when it has none.
std::string G_ReadSlotDescription(int slot);

// Copies between the folders. The slot's new content is gathered beside it: ClearSlot empties that
// folder, FromCurr fills it from the current game, and the save (game action 4) completes it.
void ClearTmp();
void ClearSlot();
void FromCurr();
void SlotToCurr();
void SaveMapFileToHere();  // In the slot's new content.
void SaveHereToMapFile();  // In the current game.

// False when the file could not be written.
bool M_WriteObjectiveFile(std::string_view folder);
void M_ReadObjectiveFile();

// Sets the game action that loads the slot, or starts a new game on the first map when it holds
// none.
void G_LoadFromSlot(std::string_view folder);

// The game actions that write and read level files. A write that fails keeps the old file and
// says so. A read checks the file's version before it changes anything.
bool G_WriteLevelState(std::string_view folder);
bool G_ReadLevelState(bool as_new_game);
void G_EnterNextMap();

// The whole operations of the menu and the game actions.
//
// Save: G_BeginSlotSave, then game action 4 (G_SaveGame) on the tic that carries the request.
// Only a save that this program began writes files; any other save command writes nothing.
bool G_BeginSlotSave(int slot, std::string_view description);
void G_SaveGame();
// Load: refused with a message, before anything changes, when the slot's level file is of another
// version. Game action 3 (G_LoadGame) then reads it.
bool G_BeginSlotLoad(int slot, std::string_view description);
void G_LoadGame();
// After a death in single play: the map as it was entered or last saved.
void G_RequestDeathReload();

}  // namespace tw::quarle
