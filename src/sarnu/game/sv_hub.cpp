#include "sarnu/game/sv_hub.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "engine/util/m_file.h"
#include "engine/util/m_string.h"
#include "platform/files.h"
#include "sarnu/data/states.h"
#include "sarnu/game/g_game.h"
#include "sarnu/game/sv_records.h"
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/level/p_world.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_spawn.h"

namespace tw::sarnu {
namespace {

constexpr char kVersionText[] = "SNS Ver 2.37";
constexpr size_t kDescriptionWidth = 24;
constexpr size_t kVersionWidth = 16;
constexpr size_t kMessageWidth = 80;
constexpr int kSlotMaps = kLastMap + 1;  // Maps 0 to 99.
constexpr int kPlayerStates = Number(PlayerState::Reborn) + 1;
constexpr int kWeaponSprites = 2;
constexpr const char* kRebornDescription = "TEMP GAME";

std::string GameFileName(int slot) { return M_Format("%ssrn%d.sns", savedir.c_str(), slot); }

std::string MapFileName(int slot, int map) {
  return M_Format("%ssrn%d%02d.sns", savedir.c_str(), slot, map);
}

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
  if (!M_PathExists(path)) return std::nullopt;
  return M_ReadWholeFile(path);
}

void RemoveFile(const std::string& path) {
  if (M_PathExists(path)) platform::RemoveFile(path);
}

// ---- The game file.

void SyncCommand(Archive& ar, TicCommand& command) {
  ar.Byte(command.forward, command.side);
  ar.Int16(command.turn, command.consistency);
  ar.Byte(command.chat_char, command.buttons, command.look_fly, command.artifact);
}

void SyncInventory(Archive& ar, Player& player) {
  for (InventorySlot& slot : player.inventory) {
    ar.Below32(slot.type, kNumArtifacts);
    ar.Int32(slot.count);
  }
  ar.Below32(player.ready_artifact, kNumArtifacts);
  ar.Int32(player.artifact_count);
  ar.Below32(player.inventory_slots, kNumArtifacts + 1);
}

void SyncWeapons(Archive& ar, Player& player) {
  ar.Below32(player.ready_weapon, kNumWeapons);
  ar.Int32(player.pending_weapon);
  ar.Require((player.pending_weapon >= Weapon::First && player.pending_weapon <= Weapon::Fourth) ||
             player.pending_weapon == Weapon::NoChange);
  for (int i = 0; i < kNumWeapons; ++i) ar.Below32(player.weapon_owned[Weapon{i}], 2);
  ar.Int32(player.mana);
}

void SyncMessage(Archive& ar, Player& player) {
  ar.Text(player.message, kMessageWidth);
  if (player.message.size() > kMaxMessageLength) player.message.resize(kMaxMessageLength);
  ar.Int32(player.message_tics);
  ar.Int16(player.priority_message, player.yellow_message);
}

void SyncWeaponSprite(Archive& ar, PlayerSprite& overlay) {
  int32_t state = overlay.state;
  ar.Below32(state, kNumStates);
  ar.Int32(overlay.tics, overlay.x, overlay.y);
  if (!ar.loading()) return;
  const int32_t tics = overlay.tics;
  overlay.state = 0;
  if (state != 0) overlay.Show(State{state}, states[State{state}]);
  overlay.tics = tics;
}

void SyncWorldScripts(Archive& ar) {
  ar.Int32(script_world_vars);
  for (StoredScript& stored : stored_scripts) {
    ar.Int32(stored.map, stored.number);
    ar.Byte(stored.args);
    ar.Tag8();  // The fourth argument, which a stored script never has.
    ar.Require(stored.map >= StoredScript::kFree && stored.map <= kLastMap);
  }
  ar.Require(stored_scripts.back().map == StoredScript::kEndOfStore);
}

std::vector<uint8_t> ArchiveGame(std::string_view description) {
  Archive ar(AddressSlots::Zero);
  std::string text(description.substr(0, kDescriptionWidth));
  ar.Text(text, kDescriptionWidth);
  std::string version = kVersionText;
  ar.Text(version, kVersionWidth);
  SV_CheckSegment(ar, Segment::GameHeader);
  ar.Byte(game.map, game.skill);
  SyncWorldScripts(ar);
  SV_CheckSegment(ar, Segment::Players);
  for (int i = 0; i < max_players; ++i) ar.Byte(game.player_in_game[i]);
  for (int i = 0; i < max_players; ++i) {
    if (!game.player_in_game[i]) continue;
    ar.Byte(slot_classes[i]);
    SV_SyncPlayer(ar, players[i]);
  }
  SV_CheckSegment(ar, Segment::End);
  const Bytes bytes = ar.bytes();
  return {bytes.begin(), bytes.end()};
}

// The game file's version, and the map it was saved on; nothing for a file of another version.
std::optional<int> SavedMap(Bytes file) {
  if (file.size() < kDescriptionWidth + kVersionWidth + 4 + 2) return std::nullopt;
  const Bytes version = file.subspan(kDescriptionWidth, sizeof(kVersionText));
  if (!std::equal(version.begin(), version.end(), kVersionText)) return std::nullopt;
  return file[kDescriptionWidth + kVersionWidth + 4];
}

// A game of this version, with the file of the map that it was saved on.
bool IsComplete(int slot, Bytes file) {
  const std::optional<int> map = SavedMap(file);
  return map && M_PathExists(MapFileName(slot, *map));
}

void UnarchiveGame(Bytes file) {
  Archive ar = SV_LoadingArchive(file);
  std::string text;
  ar.Text(text, kDescriptionWidth);
  ar.Text(text, kVersionWidth);
  SV_CheckSegment(ar, Segment::GameHeader);
  game.episode = 1;
  ar.Byte(game.map, game.skill);
  ar.Require(game.map >= 1 && game.map <= kLastMap);
  ar.Require(game.skill >= Skill::Easiest && game.skill <= Skill::Hardest);
  SyncWorldScripts(ar);
  SV_CheckSegment(ar, Segment::Players);
  for (int i = 0; i < max_players; ++i) ar.Byte(game.player_in_game[i]);
  for (int i = 0; i < max_players; ++i) {
    if (!game.player_in_game[i]) continue;
    int32_t player_class = 0;
    ar.Byte(player_class);
    ar.Require(player_class <= Number(PlayerClass::Pig));
    slot_classes[i] = PlayerClass{player_class};
    SV_SyncPlayer(ar, players[i]);
    P_ClearPlayerMessage(players[i]);
  }
  SV_CheckSegment(ar, Segment::End);
}

// ---- Map files and slots.

// A hub travel that starts the map afresh is no new game: a demo being made or shown goes on.
void StartFresh() {
  const bool recording = game.demo_recording;
  const bool playing = game.demo_playback;
  G_StartGame(game.skill, game.episode, game.map);
  game.demo_recording = recording;
  game.demo_playback = playing;
}

// Loads the current map fresh and then as the working slot holds it.
void ReadMap(std::vector<Ref<MapObject>*>& player_references) {
  const std::optional<std::vector<uint8_t>> file = ReadFile(MapFileName(kWorkingSlot, game.map));
  if (!file) I_Error("Corrupt save game: the file of map %d is missing", game.map);
  StartFresh();
  SV_UnarchiveMap(*file, player_references);
}

void ReadMap() {
  std::vector<Ref<MapObject>*> player_references;
  ReadMap(player_references);
}

bool WriteMap(bool save_players) {
  return M_WriteWholeFile(MapFileName(kWorkingSlot, game.map), SV_ArchiveMap(save_players));
}

// Every file of the slot, by its name's map number; -1 for the game file.
struct SlotFile {
  int map;
  std::vector<uint8_t> bytes;
};

std::vector<SlotFile> ReadSlot(int slot) {
  std::vector<SlotFile> files;
  for (int map = 0; map < kSlotMaps; ++map) {
    if (auto bytes = ReadFile(MapFileName(slot, map))) files.push_back({map, std::move(*bytes)});
  }
  if (auto bytes = ReadFile(GameFileName(slot))) files.push_back({-1, std::move(*bytes)});
  return files;
}

std::string FileName(int slot, int map) {
  return map < 0 ? GameFileName(slot) : MapFileName(slot, map);
}

// A slot's next content is written beside it, each file with this suffix. The game file comes
// last, so that once it is there the new content is whole and takes the slot's place.
constexpr char kNewContent[] = ".new";

std::string NewFileName(int slot, int map) { return FileName(slot, map) + kNewContent; }

// Puts the new content in place. Until the old game file has gone, the old map files that the new
// content lacks are removed; after that, every final map file belongs to the new content. So the
// work may stop at any step and be taken up again from the start.
void CompleteSlot(int slot) {
  if (M_PathExists(GameFileName(slot))) {
    for (int map = 0; map < kSlotMaps; ++map) {
      if (!M_PathExists(NewFileName(slot, map))) RemoveFile(MapFileName(slot, map));
    }
    RemoveFile(GameFileName(slot));
  }
  for (int map = 0; map < kSlotMaps; ++map) {
    if (M_PathExists(NewFileName(slot, map))) {
      platform::RenameFile(NewFileName(slot, map), MapFileName(slot, map));
    }
  }
  platform::RenameFile(NewFileName(slot, -1), GameFileName(slot));
}

// A change of the slot that stopped half way is finished, or undone when its new content never
// became whole.
void RepairSlot(int slot) {
  if (M_PathExists(NewFileName(slot, -1))) return CompleteSlot(slot);
  for (int map = 0; map < kSlotMaps; ++map) RemoveFile(NewFileName(slot, map));
}

// Either the slot holds exactly these files afterwards, or it is as it was. The game file must be
// the last of them.
bool ReplaceSlot(int slot, const std::vector<SlotFile>& files) {
  RepairSlot(slot);
  // Map files without a game file are no game, and must not join the new one.
  if (!M_PathExists(GameFileName(slot))) SV_EraseSlot(slot);
  for (const SlotFile& file : files) {
    if (!M_WriteWholeFile(NewFileName(slot, file.map), file.bytes)) {
      for (const SlotFile& written : files) RemoveFile(NewFileName(slot, written.map));
      return false;
    }
  }
  CompleteSlot(slot);
  return M_PathExists(GameFileName(slot));
}

void RestorePlayers(const std::array<Player, kMaxPlayerSlots>& saved) {
  for (int i = 0; i < max_players; ++i) {
    if (!game.player_in_game[i]) continue;
    Ref<MapObject> body = players[i].body;
    players[i] = saved[i];
    players[i].body = body;
  }
}

}  // namespace

void SV_SyncPlayer(Archive& ar, Player& player) {
  ar.Tag32();  // The body, which the map file links.
  ar.Below32(player.player_state, kPlayerStates);
  SyncCommand(ar, player.cmd);
  ar.Below32(player.player_class, Number(PlayerClass::Pig) + 1);
  ar.Int32(player.view_z, player.view_height, player.view_delta, player.bob, player.fly_height);
  ar.Int32(player.look_dir, player.centering, player.health);
  ar.Int32(player.armor_points);
  SyncInventory(ar, player);
  ar.Int32(player.powers, player.keys, player.pieces);
  for (int i = 0; i < max_players; ++i) ar.Int32(player.frags[i]);
  SyncWeapons(ar, player);
  ar.Int32(player.attack_down, player.use_down, player.cheats, player.refire);
  ar.Int32(player.kill_count, player.item_count, player.secret_count);
  SyncMessage(ar, player);
  ar.Int32(player.damage_count, player.bonus_count, player.poison_count);
  ar.Tag32();  // The poisoner and the attacker are forgotten.
  ar.Tag32();
  ar.Int32(player.extra_light, player.fixed_colormap, player.colormap);
  for (int i = 0; i < kWeaponSprites; ++i) SyncWeaponSprite(ar, player.overlays[i]);
  ar.Int32(player.morph_tics, player.jump_tics, player.world_timer);
  if (ar.loading()) {
    player.body = nullptr;
    player.poisoner = nullptr;
    player.attacker = nullptr;
  }
}

bool SV_WriteGame(int slot, std::string_view description) {
  const std::vector<uint8_t> game_file = ArchiveGame(description);
  std::vector<uint8_t> map_file = SV_ArchiveMap(/*save_players=*/true);
  if (slot != kWorkingSlot) {
    std::vector<SlotFile> files;
    for (SlotFile& file : ReadSlot(kWorkingSlot)) {
      if (file.map >= 0 && file.map != game.map) files.push_back(std::move(file));
    }
    files.push_back({game.map, map_file});
    files.push_back({-1, game_file});
    if (!ReplaceSlot(slot, files)) return false;
  }
  // The working slot follows once the slot is safe.
  return M_WriteWholeFile(GameFileName(kWorkingSlot), game_file) &&
         M_WriteWholeFile(MapFileName(kWorkingSlot, game.map), map_file);
}

bool SV_ReadGame(int slot) {
  RepairSlot(slot);
  const std::optional<std::vector<uint8_t>> file = ReadFile(GameFileName(slot));
  if (!file || !IsComplete(slot, *file)) return false;

  if (slot != kWorkingSlot) {
    SV_EraseSlot(kWorkingSlot);
    SV_DuplicateSlot(slot, kWorkingSlot);
  }
  UnarchiveGame(*file);
  const std::array<Player, kMaxPlayerSlots> saved = players;
  ReadMap();
  RestorePlayers(saved);
  inventory_cursor = {};
  Player& console = ConsolePlayer();
  console.ready_artifact = console.inventory[0].type;
  return true;
}

std::optional<std::string> SV_SlotDescription(int slot) {
  RepairSlot(slot);
  const std::optional<std::vector<uint8_t>> file = ReadFile(GameFileName(slot));
  if (!file || !IsComplete(slot, *file)) return std::nullopt;
  return std::string(ByteReader(*file).Text(kDescriptionWidth));
}

// The game file goes first: a slot without it holds no game, whatever map files are left.
void SV_EraseSlot(int slot) {
  RemoveFile(GameFileName(slot));
  for (int map = 0; map < kSlotMaps; ++map) RemoveFile(MapFileName(slot, map));
}

bool SV_DuplicateSlot(int from, int to) {
  if (from == to) return true;
  bool copied = true;
  for (const SlotFile& file : ReadSlot(from)) {
    copied = M_WriteWholeFile(FileName(to, file.map), file.bytes) && copied;
  }
  return copied;
}

void SV_CopyToRebornSlot() {
  SV_EraseSlot(kRebornSlot);
  SV_DuplicateSlot(kWorkingSlot, kRebornSlot);
}

bool SV_HasRebornSlot() { return M_PathExists(GameFileName(kRebornSlot)); }

void SV_TravelToMap(int map, int position) {
  if (!game.deathmatch) {
    if (P_MapCluster(game.map) == P_MapCluster(map)) {
      if (!WriteMap(/*save_players=*/false)) {
        P_ShowMessage(ConsolePlayer(), "THE MAP COULD NOT BE STORED", Priority::High);
      }
    } else {
      SV_ClearBaseSlot();
    }
  }
  const bool was_random_class = std::exchange(random_class, false);
  const std::array<Player, kMaxPlayerSlots> saved = players;
  const InventoryCursor cursor = inventory_cursor;
  std::vector<Ref<MapObject>*> player_references;

  game.map = map;
  if (game.deathmatch || !M_PathExists(MapFileName(kWorkingSlot, map))) {
    StartFresh();
    for (int i = 0; i < max_players; ++i) {
      if (game.player_in_game[i] && players[i].body) {
        players[i].body->player = nullptr;
        P_DeleteMobj(*players[i].body);
        players[i].body = nullptr;
      }
    }
  } else {
    ReadMap(player_references);
  }

  MapObject* first_body = nullptr;
  for (int i = 0; i < max_players; ++i) {
    if (!game.player_in_game[i]) continue;
    Player& player = players[i];
    Ref<MapObject> body = player.body;
    player = saved[i];
    player.body = body;
    P_ClearPlayerMessage(player);
    player.attacker = nullptr;
    player.poisoner = nullptr;
    if (game.netgame && player.player_state == PlayerState::Dead) {
      player.player_state = PlayerState::Reborn;
    }
    const bool reborn = player.player_state == PlayerState::Reborn;
    if (game.deathmatch) {
      player.frags = {};
      P_EnterDeathmatch(i);
    } else {
      const uint32_t keys = player.keys;
      const int32_t pieces = player.pieces;
      const auto weapons = player.weapon_owned;
      P_SpawnPlayer(G_PlayerStart(position, i));
      if (game.netgame && reborn) {
        player.keys = keys;
        player.pieces = pieces;
        Weapon best = Weapon::First;
        for (int w = 0; w < kNumWeapons; ++w) {
          if (!weapons[Weapon{w}]) continue;
          player.weapon_owned[Weapon{w}] = true;
          best = Weapon{w};
        }
        player.mana[Mana::Blue] = 25;
        player.mana[Mana::Green] = 25;
        if (best != Weapon::First) player.pending_weapon = best;
      }
    }
    if (!first_body) first_body = player.body;
  }
  random_class = was_random_class;
  for (Ref<MapObject>* link : player_references) *link = first_body;

  for (int i = 0; i < max_players; ++i) {
    if (game.player_in_game[i] && players[i].body) {
      P_TeleportTo(*players[i].body, players[i].body->x, players[i].body->y);
    }
  }
  inventory_cursor = cursor;
  if (!game.deathmatch) P_RunStoredScripts();
  if (!game.netgame) static_cast<void>(SV_WriteGame(kRebornSlot, kRebornDescription));
}

}  // namespace tw::sarnu
