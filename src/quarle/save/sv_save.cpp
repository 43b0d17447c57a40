/*
 * Keeps saved games as folders of level files and moves them between the current game and the
 * slots. A save runs in two steps: G_BeginSlotSave gathers a copy of the current game beside the
 * slot, and G_SaveGame later adds the state of the map in play and swaps the copy in. A load
 * checks the slot, copies it over the current game and sets a game action, after which G_LoadGame
 * reads the level file. G_EnterNextMap uses the same reading and writing between maps. The steps
 * share the selected slot, its paths and slot_save, so the slot has to be selected first.
 */
#include "quarle/save/sv_save.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/config/m_settings.h"
#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/util/m_bytes.h"
#include "engine/util/m_string.h"
#include "platform/files.h"
#include "quarle/dialogue/p_objective.h"
#include "quarle/game/g_game.h"
#include "quarle/play/p_player.h"
#include "quarle/save/p_saveg.h"

namespace tw::quarle {
namespace {

constexpr char kCurrentFile[] = "current";
constexpr char kNameFile[] = "name";
// Holds the slot's earlier state of the map being played while that map's own file takes the state
// at the save. Loading the slot later puts it back under the map's number.
constexpr char kHereFile[] = "here";
constexpr char kObjectiveFile[] = "mis_obj";
constexpr char kTemporaryFile[] = "temp.vsg";
// A slot's next content, and its last while the two change places.
constexpr char kNewContent[] = ".new";
constexpr char kOldContent[] = ".old";
// This is 180224 bytes, and it is enforced only while vanilla_savegame_limit is set.
constexpr size_t kVanillaSizeLimit = 0x2C000;
constexpr int32_t kLastMap = 99;  // Map lumps are named with two digits.

constexpr char kGameSaved[] = "%s saved.";
constexpr char kGameNotSaved[] = "%s NOT saved: the files could not be written.";
constexpr char kMapNotStored[] = "The state of this map could not be stored.";
constexpr char kOtherVersion[] = "That saved game is of another version.";
constexpr char kDamaged[] = "That saved game is damaged.";
constexpr char kNoSuchSlot[] = "There is no save slot %d.";

// Whether the slot's new content that ClearSlot and FromCurr gathered is whole, and that this
// program asked for the save at all.
enum class SlotSave { None, Gathered, Failed };
// ClearSlot sets Gathered or Failed, FromCurr can turn Gathered into Failed, and G_SaveGame brings
// it back to None.
SlotSave slot_save = SlotSave::None;

void Tell(const std::string& text) { ConsolePlayer().message = text; }

std::string FolderPath(int folder, std::string_view suffix = {}) {
  return M_PathJoin(save_root, M_SaveFolderName(folder, suffix));
}

std::string NewContentFolder() { return FolderPath(save_slot, kNewContent); }

std::string MapFileName(int32_t map) { return std::to_string(map); }

bool WriteFile(const std::string& path, Bytes data) { return platform::ReplaceFile(path, data); }

// Empties the folder; false when it cannot be read.
bool EmptyFolder(const std::string& folder) {
  const std::optional<std::vector<std::string>> names = platform::ListFolder(folder);
  if (!names) return false;
  // The result of a single removal is not looked at; true means that the folder could be listed.
  for (const std::string& name : *names) platform::RemoveFile(M_PathJoin(folder, name));
  return true;
}

void RemoveFolder(const std::string& folder) {
  if (!platform::IsFolder(folder)) return;
  // The files go first, since a folder that still holds some cannot normally be removed.
  EmptyFolder(folder);
  platform::RemoveFile(folder);
}

// False when a file could not be read or written; what was copied stays.
bool CopyFolder(const std::string& from, const std::string& to, const char* complaint) {
  const std::optional<std::vector<std::string>> names = platform::ListFolder(from);
  // A source folder that cannot be listed ends the program, while a single file that fails only
  // makes the result false. The complaint must contain one %s for the folder.
  if (!names) I_Error(complaint, from.c_str());
  bool copied = true;
  for (const std::string& name : *names) {
    const std::optional<std::vector<uint8_t>> data = platform::ReadFile(M_PathJoin(from, name));
    // The earlier result stands last on purpose: placed first, it would skip the remaining files
    // after one failure. Once false, it stays false.
    copied = data && WriteFile(M_PathJoin(to, name), *data) && copied;
  }
  return copied;
}

// A swap that stopped half way is finished, or undone when the new content never arrived.
void RepairFolder(const std::string& folder) {
  // For "qrlesav2.qsg" this is "qrlesav2.qsg.old". If both folders exist, the swap had got through
  // and the old one is surplus. If only the old one exists, it is the slot's sole content and gets
  // its name back.
  const std::string old = folder + kOldContent;
  if (!platform::IsFolder(old)) return;
  if (platform::IsFolder(folder)) return RemoveFolder(old);
  platform::RenameFile(old, folder);
}

// The replacement takes the folder's place; the old content goes only once it has.
bool ReplaceFolder(const std::string& folder, const std::string& replacement) {
  // Clears away an old folder left from an earlier swap, which would stand in the way of the first
  // rename.
  RepairFolder(folder);
  const std::string old = folder + kOldContent;
  const bool had_folder = platform::IsFolder(folder);
  if (had_folder && !platform::RenameFile(folder, old)) return false;
  if (!platform::RenameFile(replacement, folder)) {
    // Undoes the first rename, so that a failed swap leaves the folder under its own name. A stop
    // between the two renames leaves just the state that RepairFolder puts right.
    if (had_folder) platform::RenameFile(old, folder);
    return false;
  }
  RemoveFolder(old);
  return true;
}

// Through the temporary file beside the folders, which replaces the target only once it is whole.
bool WriteLevelFile(const std::string& target, Bytes data) {
  // Plain concatenation works because save_root is either empty or ends in a separator.
  const std::string temporary = save_root + kTemporaryFile;
  if (!WriteFile(temporary, data)) return false;
  if (platform::RenameFile(temporary, target)) return true;
  platform::RemoveFile(temporary);
  return false;
}

std::optional<int32_t> ReadCurrentMap(std::string_view folder) {
  const std::optional<std::vector<uint8_t>> file =
      platform::ReadFile(M_PathJoin(folder, kCurrentFile));
  // A missing or short file counts as no map at all, which G_LoadFromSlot takes as a request for a
  // new game.
  if (!file || file->size() < 4) return std::nullopt;
  return ByteReader(*file).I32();
}

void PrepareBackScreen() { save_host.prepare_back_screen(); }

}  // namespace

std::string M_SaveFolderName(int folder, std::string_view suffix) {
  // A string_view need not end in a zero, so its length is passed along. Folder 2 with ".new"
  // gives "qrlesav2.qsg.new".
  return M_Format("qrlesav%d.qsg%.*s", folder, static_cast<int>(suffix.size()), suffix.data());
}

std::string M_PathJoin(std::string_view folder, std::string_view name) {
  // "saves/" and "3" first become "saves//3" and then "saves/3"; an empty folder with "3" gives
  // "./3". Only '/' is folded, and a path that is nothing but "/" is kept.
  const std::string joined = std::string(folder.empty() ? "." : folder) + "/" + std::string(name);
  std::string path;
  for (const char c : joined) {
    if (c == '/' && !path.empty() && path.back() == '/') continue;
    path += c;
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string M_DirectoryOfPath(std::string_view path) {
  const size_t last = path.find_last_of("/\\");
  return last == std::string_view::npos ? "." : std::string(path.substr(0, last));
}

void M_CreateSaveFolders(std::string_view root) {
  save_root = root;
  // The bound is included, because folder 6 is the current game.
  for (int folder = 0; folder <= kCurrentGameFolder; ++folder) {
    // Must come before MakeFolder. With an empty folder already made, RepairFolder would take the
    // swap for finished and delete the old content, the only copy there is.
    RepairFolder(FolderPath(folder));
    // Content gathered by a program that stopped before it took the folder's place.
    RemoveFolder(FolderPath(folder, kNewContent));
    platform::MakeFolder(FolderPath(folder));
  }
  savepath_current = FolderPath(kCurrentGameFolder);
  savepath_slot = FolderPath(save_slot);
}

bool G_SetSaveSlot(int slot, std::string_view description) {
  // Checked before anything is changed, so a refused slot leaves the earlier selection in force.
  if (slot < 0 || slot >= kSaveSlots) {
    Tell(DEH_FormatReplaced(kNoSuchSlot, slot));
    return false;
  }
  save_slot = slot;
  savepath_current = FolderPath(kCurrentGameFolder);
  savepath_slot = FolderPath(slot);
  // Cut to 31 characters, which leaves room for a zero in the 32-byte field.
  save_description = description.substr(0, kSaveDescriptionSize - 1);
  ByteWriter name;
  name.Text(save_description, kSaveDescriptionSize);
  // The name goes into the current game's folder and reaches the slot with the copy that FromCurr
  // makes. A failure here is only logged, and the slot is still selected.
  if (!WriteFile(M_PathJoin(savepath_current, kNameFile), name.bytes())) {
    std::fprintf(stderr, "G_SetSaveSlot: cannot write the name of %s\n", savepath_current.c_str());
  }
  return true;
}

void G_SetLevelFilePath(int32_t map) {
  level_file_path = M_PathJoin(savepath_current, MapFileName(map));
}

std::string G_ReadSlotDescription(int slot) {
  const std::optional<std::vector<uint8_t>> file =
      platform::ReadFile(M_PathJoin(FolderPath(slot), kNameFile));
  if (!file) return {};
  // At most 31 bytes are looked at, and the text stops at the first zero, so a name file without
  // one still gives a bounded description.
  const Bytes bytes = Bytes(*file).first(std::min(file->size(), kSaveDescriptionSize - 1));
  const std::string_view text = AsText(bytes);
  return std::string(text.substr(0, text.find('\0')));
}

void ClearTmp() {
  // M_PathJoin takes an empty folder for the working directory, so the deletion below must not run
  // with an empty path.
  if (savepath_current.empty()) I_Error("ClearTmp: no current-game folder");
  if (!EmptyFolder(savepath_current)) {
    I_Error("ClearTmp: Couldn't open dir %s", savepath_current.c_str());
  }
}

void ClearSlot() {
  if (savepath_slot.empty()) I_Error("ClearSlot: no slot folder");
  // The slot itself is left alone here; what is emptied is the folder beside it, such as
  // "qrlesav2.qsg.new".
  const std::string folder = NewContentFolder();
  RemoveFolder(folder);
  slot_save = platform::MakeFolder(folder) ? SlotSave::Gathered : SlotSave::Failed;
}

void FromCurr() {
  // Without a new folder from ClearSlot there is nowhere to copy to, and after a failure there is
  // no point in going on.
  if (slot_save != SlotSave::Gathered) return;
  if (!CopyFolder(savepath_current, NewContentFolder(), "FromCurr: Couldn't open dir %s")) {
    slot_save = SlotSave::Failed;
  }
}

void SlotToCurr() {
  const std::string gathered = savepath_current + kNewContent;
  RemoveFolder(gathered);
  const bool copied = platform::MakeFolder(gathered) &&
                      CopyFolder(savepath_slot, gathered, "SlotToCurr: Couldn't open dir %s");
  // The current game is swapped in one piece when possible, so that it does not end up as a
  // mixture of two games.
  if (copied && ReplaceFolder(savepath_current, gathered)) return;
  // The slot is whole, and the copy is made the plain way.
  RemoveFolder(gathered);
  ClearTmp();
  if (!CopyFolder(savepath_slot, savepath_current, "SlotToCurr: Couldn't open dir %s")) {
    Tell(kMapNotStored);
  }
}

// On map 5 the gathered file "5" becomes "here", which frees the name for the state that
// G_WriteLevelState writes next. It therefore has to run before that call. A map without a file
// needs nothing, and a failed rename is reported through slot_save.
void SaveMapFileToHere() {
  const std::string folder = NewContentFolder();
  const std::string map_file = M_PathJoin(folder, MapFileName(game.map));
  if (!platform::PathExists(map_file)) return;
  if (!platform::RenameFile(map_file, M_PathJoin(folder, kHereFile))) slot_save = SlotSave::Failed;
}

// Has to wait until G_ReadLevelState has read the map's file, because the rename puts the earlier
// state in its place. A later reload after a death then starts from that earlier state.
void SaveHereToMapFile() {
  const std::string here = M_PathJoin(savepath_current, kHereFile);
  if (!platform::PathExists(here)) return;
  platform::RenameFile(here, M_PathJoin(savepath_current, MapFileName(game.map)));
}

bool M_WriteObjectiveFile(std::string_view folder) {
  ByteWriter text;
  text.Text(mission_objective.substr(0, kObjectiveSize - 1), kObjectiveSize);
  return WriteFile(M_PathJoin(folder, kObjectiveFile), text.bytes());
}

void M_ReadObjectiveFile() {
  const std::optional<std::vector<uint8_t>> file =
      platform::ReadFile(M_PathJoin(savepath_current, kObjectiveFile));
  // Without a file the objective stays as it was.
  if (file) P_SetObjective(Bytes(*file).first(std::min(file->size(), kObjectiveSize)));
}

void G_LoadFromSlot(std::string_view folder) {
  // The game loaded, or the new one, is not the one that a save not yet sent was asked for.
  unsent_save_slot.reset();
  if (const std::optional<int32_t> map = ReadCurrentMap(folder)) {
    game.map = *map;
    game_action = GameAction::LoadLevelState;
  } else {
    // The new game keeps the skill that the last one was asked for with.
    game.map = kNewGameMap;
    new_game_map = kNewGameMap;
    game_action = GameAction::NewGame;
  }
  // Follows both branches, as the path has to match whichever map was chosen above.
  G_SetLevelFilePath(game.map);
}

bool G_WriteLevelState(std::string_view folder) {
  game_action = GameAction::None;
  const std::vector<uint8_t> file = P_SaveLevel();
  if (vanilla_savegame_limit && file.size() > kVanillaSizeLimit) I_Error("Savegame buffer overrun");

  ByteWriter current;
  current.U32(static_cast<uint32_t>(game.map));
  // The level file is written first, and the current-map file only if that worked, so a failed
  // level write does not make the folder point to a new map.
  const bool written = WriteLevelFile(M_PathJoin(folder, MapFileName(game.map)), file) &&
                       WriteFile(M_PathJoin(folder, kCurrentFile), current.bytes());
  if (!written) {
    std::fputs("saveg_write8: Error while writing save game\n", stderr);
    Tell(kMapNotStored);
  }
  PrepareBackScreen();
  return written;
}

bool G_ReadLevelState(bool as_new_game) {
  game_action = GameAction::None;
  const std::optional<std::vector<uint8_t>> file = platform::ReadFile(level_file_path);
  // No file means that this map has no stored state; it is entered fresh, and that counts as
  // success.
  if (!file) {
    G_EnterLevel();
    return true;
  }
  Archive ar = P_LoadingArchive(*file);
  const std::optional<LevelHeader> header =
      file->size() >= kLevelHeaderSize ? P_ReadSaveHeader(ar) : std::nullopt;
  if (!header) {
    Tell(kOtherVersion);
    return false;
  }

  game.skill = header->skill;
  // P_ArchivePlayers decides by these flags which records to read, so they are set before it.
  for (int i = 0; i < kMaxPlayers; ++i) game.player_in_game[i] = header->in_game[i];
  if (as_new_game) {
    G_StartGame(game.skill, game.map);
  } else {
    G_EnterLevel();
  }
  // Set once the level has been entered, so that the stored time is the one that stays.
  level.time = header->level_time;

  // A loaded game takes its players from the file. On a change of map the records are skipped and
  // the players arrive as they left.
  P_ArchivePlayers(ar, as_new_game);
  P_ArchiveWorld(ar);
  P_ArchiveThinkers(ar);
  P_ArchiveSpecials(ar);
  if (!P_ArchiveEndMarker(ar)) I_Error("Bad savegame");

  save_host.apply_pending_view_size();
  PrepareBackScreen();
  return true;
}

void G_EnterNextMap() {
  // The level file brings the time at which it was written. Keeping the running time lets the
  // clock go on across maps instead of jumping back.
  const int32_t time = level.time;
  flow.state = GameState::Level;
  game.map = destination.map;
  G_SetLevelFilePath(game.map);

  const MapObject* body = players[0].body;
  // Copied by value before the load, because loading removes every object, and the body pointer is
  // of no use afterwards.
  const ActorFlags kept = body ? body->flags : ActorFlags{};
  // A file of another version is no state of this map, which starts afresh instead.
  if (!G_ReadLevelState(false)) G_EnterLevel();
  level.time = time;

  if (!game.deathmatch) {
    constexpr ActorFlags kCarried{Flag::Faded, Flag::Faint};
    if (MapObject* arrived = players[0].body) {
      // Clearing before setting makes the two flags match the departure exactly: a player who left
      // with Faint and whose stored body had Faded ends up with Faint alone.
      arrived->flags.Clear(kCarried);
      arrived->flags.Set(kept & kCarried);
    }
    G_PlacePlayerAtSpot();
    // Written after the player has been placed, so that G_RequestDeathReload finds the map as it
    // was entered.
    G_WriteLevelState(savepath_current);
    if (!M_WriteObjectiveFile(savepath_current)) Tell(kMapNotStored);
  }
  game_action = GameAction::None;
  flow.view_active = true;
}

bool G_BeginSlotSave(int slot, std::string_view description) {
  // Comes first because it selects the slot and writes the name file that FromCurr copies along
  // with the rest.
  if (!G_SetSaveSlot(slot, description)) return false;
  ClearSlot();
  FromCurr();
  return true;
}

void G_SaveGame() {
  game_action = GameAction::None;
  // The request is used up at once, so a second save action without a new G_BeginSlotSave finds
  // None and writes nothing.
  const SlotSave gathered = std::exchange(slot_save, SlotSave::None);
  if (gathered == SlotSave::None) return;

  const std::string folder = NewContentFolder();
  bool saved = gathered == SlotSave::Gathered;
  if (saved) {
    // Put back for the next call alone, since SaveMapFileToHere can report a failure only through
    // this variable.
    slot_save = SlotSave::Gathered;
    SaveMapFileToHere();
    // Each step runs only if the one before it worked, and the swap is last, so the slot keeps its
    // old content until the new one is complete.
    saved = slot_save == SlotSave::Gathered && M_WriteObjectiveFile(folder) &&
            G_WriteLevelState(folder) && ReplaceFolder(savepath_slot, folder);
    slot_save = SlotSave::None;
  }
  if (saved) return Tell(DEH_FormatReplaced(kGameSaved, save_description.c_str()));
  RemoveFolder(folder);
  Tell(DEH_FormatReplaced(kGameNotSaved, save_description.c_str()));
}

bool G_BeginSlotLoad(int slot, std::string_view description) {
  if (slot < 0 || slot >= kSaveSlots) {
    Tell(DEH_FormatReplaced(kNoSuchSlot, slot));
    return false;
  }
  const std::string folder = FolderPath(slot);
  // A slot without a current map is not refused: it passes these checks, and G_LoadFromSlot starts
  // a new game from it.
  if (const std::optional<int32_t> map = ReadCurrentMap(folder)) {
    if (*map < 1 || *map > kLastMap) {
      Tell(kDamaged);
      return false;
    }
    const std::optional<std::vector<uint8_t>> file =
        platform::ReadFile(M_PathJoin(folder, MapFileName(*map)));
    // A missing level file is let through as well, because G_ReadLevelState then enters that map
    // fresh.
    if (file) {
      Archive ar = P_LoadingArchive(*file);
      if (file->size() < kLevelHeaderSize || !P_ReadSaveHeader(ar)) {
        Tell(kOtherVersion);
        return false;
      }
    }
  }
  G_SetSaveSlot(slot, description);
  // Replaces the whole current game, which is why the checks above come first.
  SlotToCurr();
  G_LoadFromSlot(savepath_slot);
  return true;
}

void G_LoadGame() {
  // When the file is refused, the two steps below are left out, and the folder and the objective
  // stay as they are.
  if (!G_ReadLevelState(true)) return;
  SaveHereToMapFile();
  M_ReadObjectiveFile();
}

void G_RequestDeathReload() {
  // Points at the current game's folder and not at the slot, so progress made on other maps since
  // the last save is kept.
  G_SetLevelFilePath(game.map);
  game_action = GameAction::LoadLevelState;
}

}  // namespace tw::quarle
