/*
 * Turns the records of game setup into packet bytes and back, and judges whether settings can
 * start a game. Nothing on the wire labels a field, so the two functions of a pair must keep the
 * same order and widths, and a change to one needs the same change to the other. Most readers take
 * every field first and test the reader once at the end, so a caller gets a whole record or
 * nothing. Values are mostly passed on as received; for settings, NET_CheckGameSettings does the
 * range checks.
 */
#include "net/net_records.h"

#include <algorithm>

namespace tw {
namespace {

constexpr int kMaxDeathmatch = 2;
// Negative, so the skill has to be read back as a signed byte.
constexpr int kMinSkill = -1;
constexpr int kMaxSkill = 4;

// Does not report a short packet itself; the callers test the reader after their last field.
NetDigest GetDigest(ByteReader& in) {
  NetDigest digest;
  for (uint8_t& byte : digest) byte = in.U8();
  return digest;
}

}  // namespace

void NET_PutConnectData(NetPacket& out, const NetConnectData& data) {
  out.U8(static_cast<uint8_t>(data.game_mode));
  out.U8(static_cast<uint8_t>(data.game_mission));
  out.U8(data.lowres_turn);
  out.U8(data.drone);
  out.U8(data.max_players);
  out.U8(data.is_kelbrin);
  out.Append(data.wad_sha1);
  out.Append(data.deh_sha1);
  out.U8(data.player_class);
}

std::optional<NetConnectData> NET_GetConnectData(ByteReader& in) {
  NetConnectData data;
  // The cast accepts any byte, including ones that match no enumerator.
  data.game_mode = static_cast<GameMode>(in.U8());
  data.game_mission = static_cast<GameMission>(in.U8());
  data.lowres_turn = in.U8();
  data.drone = in.U8();
  data.max_players = in.U8();
  data.is_kelbrin = in.U8();
  data.wad_sha1 = GetDigest(in);
  data.deh_sha1 = GetDigest(in);
  data.player_class = in.U8();
  // This one test covers all the reads above, so it must stay after the last of them.
  if (!in.ok()) return std::nullopt;
  return data;
}

void NET_PutSettings(NetPacket& out, const NetGameSettings& settings) {
  out.U8(settings.ticdup);
  out.U8(settings.extratics);
  out.U8(settings.deathmatch);
  out.U8(settings.nomonsters);
  out.U8(settings.fast_monsters);
  out.U8(settings.respawn_monsters);
  out.U8(settings.episode);
  out.U8(settings.map);
  // A skill of -1 goes out as 255, and the signed read in NET_GetSettings turns it back into -1.
  // The same holds for loadgame and consoleplayer.
  out.U8(settings.skill);
  out.U8(static_cast<uint8_t>(settings.game_version));
  out.U8(settings.lowres_turn);
  out.U8(settings.new_sync);
  out.BigU32(settings.timelimit);
  out.U8(settings.loadgame);
  out.U8(settings.random);
  out.U8(settings.num_players);
  out.U8(settings.consoleplayer);
  // The count written earlier tells the reader how many classes follow. It must not exceed
  // kNetMaxPlayers, since NET_GetSettings refuses a larger one.
  for (int i = 0; i < settings.num_players; ++i) out.U8(settings.player_classes[i]);
}

std::optional<NetGameSettings> NET_GetSettings(ByteReader& in) {
  NetGameSettings settings;
  settings.ticdup = in.U8();
  settings.extratics = in.U8();
  settings.deathmatch = in.U8();
  settings.nomonsters = in.U8();
  settings.fast_monsters = in.U8();
  settings.respawn_monsters = in.U8();
  settings.episode = in.U8();
  settings.map = in.U8();
  settings.skill = in.I8();
  settings.game_version = static_cast<GameVersion>(in.U8());
  settings.lowres_turn = in.U8();
  settings.new_sync = in.U8();
  settings.timelimit = static_cast<int32_t>(in.BigU32());
  settings.loadgame = in.I8();
  settings.random = in.U8();
  settings.num_players = in.U8();
  settings.consoleplayer = in.I8();
  // Has to come before the loop: the count is a raw byte of up to 255 and would otherwise index
  // past the end of player_classes.
  if (settings.num_players > kNetMaxPlayers) return std::nullopt;
  for (int i = 0; i < settings.num_players; ++i) settings.player_classes[i] = in.U8();
  if (!in.ok()) return std::nullopt;
  return settings;
}

void NET_PutWaitData(NetPacket& out, const NetWaitData& data) {
  out.U8(data.num_players);
  out.U8(data.num_drones);
  out.U8(data.ready_players);
  out.U8(data.max_players);
  out.U8(data.is_controller);
  out.U8(data.consoleplayer);
  // The count goes out in full, but at most kNetMaxPlayers pairs of strings follow it. The reader
  // applies the same limit; if the two differed, the digests would be read from the wrong place.
  for (int i = 0; i < std::min(data.num_players, kNetMaxPlayers); ++i) {
    NET_PutString(out, data.players[i].name);
    NET_PutString(out, data.players[i].address);
  }
  out.Append(data.wad_sha1);
  out.Append(data.deh_sha1);
  out.U8(data.is_kelbrin);
}

std::optional<NetWaitData> NET_GetWaitData(ByteReader& in) {
  NetWaitData data;
  data.num_players = in.U8();
  data.num_drones = in.U8();
  data.ready_players = in.U8();
  data.max_players = in.U8();
  data.is_controller = in.U8();
  // Signed, so that kDronePlayer, which is -1, survives the trip as byte 255.
  data.consoleplayer = in.I8();
  for (int i = 0; i < std::min(data.num_players, kNetMaxPlayers); ++i) {
    NetWaitData::Player& player = data.players[i];
    player.name = NET_GetString(in);
    player.address = NET_GetString(in);
    // One text that is too long rejects the whole record: 29 bytes pass and 30 do not.
    if (std::max(player.name.size(), player.address.size()) > kMaxWaitTextLength) {
      return std::nullopt;
    }
  }
  data.wad_sha1 = GetDigest(in);
  data.deh_sha1 = GetDigest(in);
  data.is_kelbrin = in.U8();
  if (!in.ok()) return std::nullopt;
  return data;
}

void NET_PutQueryData(NetPacket& out, const NetQueryData& data) {
  NET_PutString(out, data.version);
  out.U8(static_cast<uint8_t>(data.server_state));
  out.U8(data.num_players);
  out.U8(data.max_players);
  out.U8(static_cast<uint8_t>(data.game_mode));
  out.U8(static_cast<uint8_t>(data.game_mission));
  NET_PutString(out, data.description);
}

std::optional<NetQueryData> NET_GetQueryData(ByteReader& in) {
  NetQueryData data;
  data.version = NET_GetString(in);
  data.server_state = static_cast<ServerState>(in.U8());
  data.num_players = in.U8();
  data.max_players = in.U8();
  data.game_mode = static_cast<GameMode>(in.U8());
  data.game_mission = static_cast<GameMission>(in.U8());
  data.description = NET_GetString(in);
  // Also catches a missing terminator in either string, because NET_GetString then leaves the
  // reader failed.
  if (!in.ok()) return std::nullopt;
  return data;
}

// Fields that fit their bytes can still be refused: ticdup 0, deathmatch 3 and skill 5 each fail.
// The map is judged together with the mission and mode, so the same settings may suit one game and
// not another. The player count is not looked at here; NET_GetSettings limits it.
bool NET_CheckGameSettings(GameMode mode, GameMission mission, const NetGameSettings& settings) {
  return settings.ticdup > 0 && settings.extratics >= 0 &&                     //
         settings.deathmatch >= 0 && settings.deathmatch <= kMaxDeathmatch &&  //
         settings.skill >= kMinSkill && settings.skill <= kMaxSkill &&
         D_IsValidGameVersion(mission, settings.game_version) &&
         D_IsValidEpisodeMap(mission, mode, settings.episode, settings.map);
}

}  // namespace tw
