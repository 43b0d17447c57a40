/*
 * Gathers each player's commands in a window of tics and passes them on to the other clients.
 * HandleGameData fills the windows, Pump merges and sends a client's next tic, and AdvanceWindow
 * drops tics that are finished with. Acknowledgements steer both ends: the lowest one limits how
 * far Pump may run ahead and how far the windows may move. Lost commands are asked for again when
 * a gap appears, when a request is overdue, or when a player has gone quiet.
 */
#include "net/net_relay.h"

#include <algorithm>

#include "engine/system/i_system.h"

namespace tw {
namespace {

// How far sending may run ahead of the slowest client, which keeps 8-bit tic numbers unambiguous.
constexpr int32_t kMaxUnacknowledged = 40;
// With nobody else's commands to wait for, only this paces the empty tics.
constexpr int32_t kLonePlayerLead = 10;
constexpr NetTime kStallMs = 1000;
constexpr int32_t kStallExtraTics = 5;

}  // namespace

// The slots are viewed, not copied, so they must outlive the relay, and a client who disconnects
// is noticed at the next call.
TicRelay::TicRelay(std::span<const ClientSlot> slots, const NetGameSettings& settings)
    : slots_(slots), extratics_(settings.extratics), short_turns_(settings.lowres_turn) {}

void TicRelay::HandleGameData(ServerClient& client, ByteReader& in) {
  const uint8_t acknowledgement = in.U8();
  // Only the low byte of a tic number travels, and the window's start supplies the rest: near tic
  // 250, a byte of 4 stands for 260.
  const int32_t first = NET_WidenTicNumber(window_start(), in.U8());
  const int count = in.U8();
  // The playing() test also keeps a drone's number, -1, from being used as an index below.
  if (!in.ok() || !client.playing()) return;

  auto& window = windows_[client.player_number];
  for (int i = 0; i < count; ++i) {
    const auto latency = static_cast<int16_t>(in.BigU16());
    const auto diff = NET_GetTicDiff(in, short_turns_);
    // Commands stored before a malformed one are kept, but the acknowledgement and the gap check
    // are skipped.
    if (!diff) return;
    // The time moves only when Store takes a tic, so packets that bring nothing it accepts do not
    // put off the stall check.
    if (window.Store(first + i, {latency, *diff})) client.last_game_data = NET_Now();
  }
  Acknowledge(client, acknowledgement);
  if (const auto gap = window.GapBefore(first)) NET_SV_AskResend(client, *gap);
}

void TicRelay::HandleGameDataAck(ServerClient& client, ByteReader& in) {
  const uint8_t acknowledgement = in.U8();
  if (in.ok()) Acknowledge(client, acknowledgement);
}

void TicRelay::HandleResendRequest(ServerClient& client, ByteReader& in) {
  const auto tics = NET_GetResendRequest(in);
  // The whole range must still be held. NET_SV_TransmitTics treats a tic that is not in the queue
  // as a fatal error.
  if (tics && client.sent.Held(*tics) == tics) NET_SV_TransmitTics(client, *tics);
}

void TicRelay::Pump(ServerClient& client) {
  const int32_t tic = client.send_sequence;
  // If the slowest client has acknowledged up to 100, tic 140 may go out but 141 waits.
  if (tic - LowestAcknowledged() > kMaxUnacknowledged) return;
  // Window 0 can answer for all of them because they advance together. The client's own command is
  // not needed, since it is never sent back to it.
  if (!windows_[0].Covers(tic) || !Complete(tic, &client)) return;
  if (!AnyPlayerBut(&client) && tic > window_start() + kLonePlayerLead) return;

  // Stored before sending, because NET_SV_TransmitTics reads the commands from this queue, as
  // later resends do.
  client.sent.Store(tic, OthersCommands(client, tic));
  NET_SV_TransmitTics(client, NET_WithExtraTics(tic, extratics_));
  ++client.send_sequence;
}

void TicRelay::AdvanceWindow() {
  // With nobody playing, each tic counts as complete, and with nobody connected the lowest
  // acknowledgement is INT32_MAX, so the loop below would run on almost without end.
  if (!AnyPlayerBut(nullptr)) return;
  while (window_start() < LowestAcknowledged() && Complete(window_start(), nullptr)) {
    for (auto& window : windows_) window.Advance();
  }
}

// A gap shows only once a later tic arrives, so the loss of a player's last packets needs this.
void TicRelay::NET_SV_CheckStall(ServerClient& player) {
  if (!NET_OlderThan(player.last_game_data, kStallMs)) return;
  if (const auto tic = windows_[player.player_number].FirstMissing()) {
    // The range includes both ends: if tic 100 is missing, 100 to 105 are requested.
    NET_SV_AskResend(player, {*tic, *tic + kStallExtraTics});
    // Restarts the wait, so a silent player is asked about once a second and not on each call.
    player.last_game_data = NET_Now();
  }
}

void TicRelay::CheckResends(ServerClient& player) {
  for (const TicRange tics : windows_[player.player_number].Overdue(NET_Now())) {
    NET_SV_AskResend(player, tics);
  }
}

int32_t TicRelay::LowestAcknowledged() const {
  int32_t lowest = INT32_MAX;
  for (const ClientSlot& slot : slots_) {
    // Drones count here although they send no commands, because they too must receive each tic.
    if (slot && slot->connected()) lowest = std::min(lowest, slot->acknowledged);
  }
  return lowest;
}

bool TicRelay::AnyPlayerBut(const ServerClient* client) const {
  return std::any_of(slots_.begin(), slots_.end(), [&](const ClientSlot& slot) {
    // Compares addresses, so the client passed in must be the object in the slot and not a copy. A
    // null pointer excludes nobody.
    return slot && slot->playing() && &*slot != client;
  });
}

bool TicRelay::Complete(int32_t tic, const ServerClient* but) const {
  return std::none_of(slots_.begin(), slots_.end(), [&](const ClientSlot& slot) {
    return slot && slot->playing() && &*slot != but && !windows_[slot->player_number].Find(tic);
  });
}

// A player who has left stays in the game for as long as the commands already received last.
NetFullTicCommand TicRelay::OthersCommands(const ServerClient& client, int32_t tic) const {
  NetFullTicCommand full;
  std::optional<int32_t> slowest;
  for (int player = 0; player < kNetMaxPlayers; ++player) {
    const PlayerTic* received = windows_[player].Find(tic);
    if (!received || player == client.player_number) continue;
    full.diffs[player] = received->diff;
    // An empty optional compares less than any number, so the first latency is taken even when it
    // is negative; starting from 0 would hide it.
    if (received->latency > slowest) slowest = received->latency;
  }
  full.latency = slowest.value_or(0);
  return full;
}

void TicRelay::Acknowledge(ServerClient& client, uint8_t low_byte) const {
  const int32_t tic = NET_WidenTicNumber(window_start(), low_byte);
  // Acknowledgements only move forward, and never past what was sent. With 20 acknowledged and 25
  // next to send, 21 to 25 are taken, while 19 and 26 are ignored.
  if (tic > client.acknowledged && tic <= client.send_sequence) client.acknowledged = tic;
}

void TicRelay::NET_SV_TransmitTics(ServerClient& client, TicRange tics) const {
  NetPacket packet = NET_AllocPacket(PacketType::GameData);
  packet.U8(tics.first);
  packet.U8(tics.count());
  for (int32_t tic = tics.first; tic <= tics.last; ++tic) {
    const NetFullTicCommand* full = client.sent.Find(tic);
    if (!full) I_Error("Wanted to send %i, but %i is in its place", tic, client.sent.Occupant(tic));
    NET_PutFullTic(packet, *full, short_turns_);
  }
  NET_LinkSend(client.link, packet);
}

void TicRelay::NET_SV_AskResend(ServerClient& player, TicRange tics) {
  NET_LinkSend(player.link, NET_MakeResendRequest(tics));
  // Each request is recorded with its time, which is what CheckResends later relies on to find the
  // overdue ones.
  windows_[player.player_number].MarkRequested(tics, NET_Now());
}

}  // namespace tw
