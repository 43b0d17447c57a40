// Saved games: the slots' files, their header, and the actions that write and read them.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/util/m_file.h"
#include "engine/util/m_string.h"
#include "morvant/game/g_game.h"
#include "morvant/game/sv_records.h"
#include "morvant/play/p_inter.h"
#include "platform/files.h"
#include "shell/g_input.h"

namespace tw::morvant {
namespace {

constexpr size_t kDescriptionBufferSize = 32;
constexpr size_t kDescriptionSize = 24;
constexpr size_t kVersionSize = 16;
constexpr int kVersionCode = 130;

constexpr const char* kGameSaved = "GAME SAVED";
constexpr const char* kGameNotSaved = "GAME NOT SAVED";

std::string load_file_name;

struct SaveHeader {
  std::string description;
  std::string version;
  Skill skill{};
  int32_t episode = 0;
  int32_t map = 0;
  int32_t level_time = 0;
};

// The players in the game go straight into the game.
void Sync(Archive& ar, SaveHeader& header) {
  ar.Text(header.description, kDescriptionSize);
  ar.Text(header.version, kVersionSize);
  ar.Byte(header.skill, header.episode, header.map);
  ar.Require(header.skill <= Skill::Hardest);
  for (int i = 0; i < kMaxPlayers; ++i) {
    const uint8_t in_game = ar.Tag8(game.player_in_game[i]);
    ar.Require(in_game <= 1);
    game.player_in_game[i] = in_game;
  }
  ar.Require(game.player_in_game[game.console_player]);
  ar.BigInt24(header.level_time);
}

std::string VersionText() { return DEH_FormatReplaced("version %i", kVersionCode); }

// A file of another version is passed over in silence; one too short to tell is damaged.
std::optional<std::vector<uint8_t>> ReadIfOfThisVersion(const std::string& file_name) {
  auto file = platform::ReadFile(file_name);
  if (!file) return std::nullopt;
  ByteReader reader(*file);
  reader.Skip(kDescriptionSize);
  const Bytes version = reader.Take(kVersionSize);
  if (!reader.ok()) I_Error("Bad savegame");
  // All 16 bytes count, the zeros after the text included.
  ByteWriter expected;
  expected.Text(VersionText(), kVersionSize);
  if (!std::ranges::equal(version, expected.bytes())) return std::nullopt;
  return file;
}

}  // namespace

std::string SV_SaveFileName(int slot) {
  return flow.save_directory + M_Format("mrvtsav%d.mvg", slot);
}

void G_RequestLoadGame(const std::string& file_name) {
  load_file_name = file_name;
  game_action = GameAction::LoadGame;
}

// The slot comes back through a tic command, which the ticker turns into the save-game action.
void G_RequestSaveGame(int slot, const char* description) {
  save_request = {slot, std::string(description).substr(0, kDescriptionBufferSize)};
  G_RequestSaveCommand(slot);
}

void G_ReadSaveGame() {
  game_action = GameAction::Nothing;
  const auto file = ReadIfOfThisVersion(std::exchange(load_file_name, {}));
  if (!file) return;

  Archive ar(*file, "Bad savegame", AddressSlots::Zero);
  SaveHeader header;
  Sync(ar, header);
  G_StartNewGame(header.skill, header.episode, header.map);
  level.time = header.level_time;
  SV_SyncLevel(ar);
}

// The slot's old file stays as it was unless the new one was written whole.
void G_WriteSaveGame() {
  game_action = GameAction::Nothing;
  SaveHeader header{.description = std::exchange(save_request.description, {}),
                    .version = VersionText(),
                    .skill = game.skill,
                    .episode = game.episode,
                    .map = game.map,
                    .level_time = level.time};
  Archive ar(AddressSlots::Zero);
  Sync(ar, header);
  SV_SyncLevel(ar);

  const std::string file_name = SV_SaveFileName(save_request.slot);
  if (M_WriteWholeFile(file_name, ar.bytes())) {
    P_ShowMessage(ConsolePlayer(), DEH_LookupString(kGameSaved), true);
    return;
  }
  std::fprintf(stderr, "%s could not be written: %s\n", file_name.c_str(), std::strerror(errno));
  P_ShowMessage(ConsolePlayer(), DEH_LookupString(kGameNotSaved), true);
}

}  // namespace tw::morvant
