// Tic commands and tic numbers as they travel in a running game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/util/m_flags.h"
#include "net/d_ticcmd.h"
#include "net/net_game.h"
#include "net/net_packet.h"

namespace tw {

// How many tics the loop's ring, the send queues and the receive windows hold.
inline constexpr int kBackupTics = 128;

enum class TicField : uint8_t {
  Forward = 0x01,
  Side = 0x02,
  Turn = 0x04,
  Buttons = 0x08,
  Consistency = 0x10,
  ChatChar = 0x20,
  LookAndArtifact = 0x40,
  ExtraAndInventory = 0x80,
};

// A command as its difference from the same player's previous one.
struct TicDiff {
  Flags<TicField> fields;  // The fields of the command that count.
  TicCommand command;
};

// One tic of everybody but the client it is sent to.
struct NetFullTicCommand {
  int32_t latency = 0;  // The slowest of those players' round trips, in milliseconds.
  std::array<std::optional<TicDiff>, kNetMaxPlayers> diffs;
};

// The tics from first to last, both included.
struct TicRange {
  int32_t first;
  int32_t last;

  int32_t count() const { return last - first + 1; }
  bool operator==(const TicRange&) const = default;
};

TicDiff NET_DiffTicCommands(const TicCommand& previous, const TicCommand& next);
TicCommand NET_PatchTicCommand(const TicCommand& base, const TicDiff& diff);

// With short turns only the top byte of a turn travels, as in a demo of the short-turn format.
void NET_PutTicDiff(NetPacket& out, const TicDiff& diff, bool short_turns);
std::optional<TicDiff> NET_GetTicDiff(ByteReader& in, bool short_turns);

void NET_PutFullTic(NetPacket& out, const NetFullTicCommand& tic, bool short_turns);
std::optional<NetFullTicCommand> NET_GetFullTic(ByteReader& in, bool short_turns);

NetPacket NET_MakeResendRequest(TicRange tics);
// Gives nothing for a range that is empty or reaches outside the possible tic numbers.
std::optional<TicRange> NET_GetResendRequest(ByteReader& in);

// The tic near the reference whose number ends in that byte. It may be negative.
int32_t NET_WidenTicNumber(int32_t reference, uint8_t low_byte);

// The tics to send along with a new one, so that a lost packet seldom needs a resend.
TicRange NET_WithExtraTics(int32_t tic, int32_t extratics);

}  // namespace tw
