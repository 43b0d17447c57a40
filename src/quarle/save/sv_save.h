// The hub of maps on disk: the current game's folder, the six slot folders, and the level files in
// them. Every map left is kept as a level file of the current game; a saved game is a copy of that
// folder with the state of the map being played.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tw::quarle {

inline constexpr int kSaveSlots = 6;
inline constexpr int kCurrentGameFolder = 6;  // The folder numbered after the slots.
inline constexpr size_t kSaveDescriptionSize = 32;

// Set once at start-up: empty, or ending in a separator.
inline std::string save_root;

// Recomputed by every slot selection.
inline std::string savepath_current;
inline std::string savepath_slot;
inline int32_t save_slot = 0;
inline std::string save_description;  // At most kSaveDescriptionSize - 1 characters.

// The level file that the next load reads.
inline std::string level_file_path;

void M_CreateSaveFolders(std::string_view root);
void G_SetSaveSlot(int slot, std::string_view description);
void G_SetLevelFilePath(int32_t map);

// Copies between the folders.
void ClearTmp();
void ClearSlot();
void FromCurr();
void SlotToCurr();
void SaveMapFileToHere();
void SaveHereToMapFile();

void M_WriteObjectiveFile(std::string_view folder);
void M_ReadObjectiveFile();

// Sets the game action that loads the slot, or starts a new game when it holds none.
void G_LoadFromSlot(std::string_view folder);

// The game actions that write and read level files. A write that fails keeps the old file and
// says so.
bool G_WriteLevelState(std::string_view folder);
void G_ReadLevelState(bool as_new_game);
void G_EnterNextMap();

}  // namespace tw::quarle
