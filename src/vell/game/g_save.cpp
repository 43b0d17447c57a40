/*
 * Writes the game to a numbered slot and restores it. Requests set game_action and leave their
 * details in request, which G_ReadSaveGame and G_WriteSaveGame pick up later. Both take the same
 * two steps, Sync for the header and SV_SyncLevel for the rest, so reading and writing keep one
 * order of fields. A file whose version text differs is turned down before its contents change the
 * game.
 */
#include "vell/game/g_save.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "engine/config/m_settings.h"
#include "engine/util/m_file.h"
#include "engine/util/m_string.h"
#include "platform/files.h"
#include "shell/g_flow.h"
#include "shell/g_input.h"
#include "vell/data/d_text.h"
#include "vell/game/g_demo.h"
#include "vell/game/g_game.h"
#include "vell/game/sv_records.h"
#include "vell/play/p_player.h"

namespace tw::vell {
namespace {

constexpr size_t kVersionSize = 16;
constexpr size_t kVanillaSizeLimit = 0x2C000;

struct {
  std::string load_file_name;
  int save_slot = 0;
  std::string description;
} request;

struct SaveHeader {
  std::string description;
  std::string version;
  Skill skill{};
  int32_t episode = 0;
  int32_t map = 0;
  int32_t level_time = 0;
};

void Sync(Archive& ar, SaveHeader& header) {
  ar.Text(header.description, kSaveDescriptionSize);
  ar.Text(header.version, kVersionSize);
  ar.Byte(header.skill, header.episode, header.map);
  for (int i = 0; i < kMaxPlayers; ++i) {
    const uint8_t in_game = ar.Tag8(game.player_in_game[i]);
    // Only 0 and 1 are taken for a player's flag.
    ar.Require(in_game <= 1);
    game.player_in_game[i] = in_game;
  }
  // The header does not say who the console player is, so the running game's one must be among its
  // players.
  ar.Require(game.player_in_game[game.console_player]);
  ar.BigInt24(header.level_time);
}

// "version 109" has 11 characters and fits the 16-byte field.
std::string VersionText() { return M_Format("version %i", G_DemoVersionCode()); }

std::optional<std::vector<uint8_t>> ReadIfOfThisVersion(const std::string& file_name) {
  auto file = platform::ReadFile(file_name);
  if (!file) return std::nullopt;
  ByteReader reader(*file);
  reader.Skip(kSaveDescriptionSize);
  if (reader.Text(kVersionSize) != VersionText()) return std::nullopt;
  return file;
}

}  // namespace

std::string SV_SaveFileName(int slot) {
  return flow.save_directory + M_Format("%s%d.vsg", text::kSaveGameName, slot);
}

bool SV_CanLoad(const std::string& file_name) { return ReadIfOfThisVersion(file_name).has_value(); }

void G_RequestLoadGame(std::string file_name) {
  request.load_file_name = std::move(file_name);
  game_action = GameAction::LoadGame;
}

void G_RequestSaveGame(int slot, std::string_view description) {
  request.description = description;
  G_RequestSaveCommand(slot);
}

void G_AcceptSaveCommand(int slot) {
  // Only the slot goes through the save command, so a peer that did not ask for the save has no
  // description.
  if (request.description.empty()) request.description = "NET GAME";
  request.save_slot = slot;
  game_action = GameAction::SaveGame;
}

void G_ReadSaveGame() {
  game_action = GameAction::Nothing;
  const auto file = ReadIfOfThisVersion(request.load_file_name);
  if (!file) return;

  Archive ar(*file);
  SaveHeader header;
  Sync(ar, header);
  G_SetupNewGame(header.skill, header.episode, header.map);
  // Set after the new game is up, so that entering the level cannot overwrite it; ar now stands
  // just behind the header, where SV_SyncLevel reads on.
  level.time = header.level_time;
  SV_SyncLevel(ar);
}

void G_WriteSaveGame() {
  game_action = GameAction::Nothing;
  // Emptied as it is taken, or the next save without a description would repeat this one.
  SaveHeader header{.description = std::exchange(request.description, {}),
                    .version = VersionText(),
                    .skill = game.skill,
                    .episode = game.episode,
                    .map = game.map,
                    .level_time = level.time};
  Archive ar;
  Sync(ar, header);
  SV_SyncLevel(ar);
  // Tested before the file is touched: with the limit on, 180224 bytes still pass and one more
  // ends the program.
  if (vanilla_savegame_limit && ar.bytes().size() > kVanillaSizeLimit) {
    I_Error("Savegame buffer overrun");
  }

  const std::string file_name = SV_SaveFileName(request.save_slot);
  if (M_WriteWholeFile(file_name, ar.bytes())) return ConsolePlayer().Tell(text::kGameSaved);
  std::fprintf(stderr, "saveg_write8: Error while writing save game\n%s: %s\n", file_name.c_str(),
               std::strerror(errno));
  ConsolePlayer().Tell(text::kGameNotSaved);
}

}  // namespace tw::vell
