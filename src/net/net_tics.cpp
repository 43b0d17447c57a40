/*
 * Turns a player's commands into differences and back, and packs them, whole tics and resend
 * requests into packets. A sender compares a command with the one before it and writes only the
 * marked fields; a receiver reads them and patches them onto the same earlier command. Both ends
 * must therefore agree on the base command and on the short_turns setting, which the packed data
 * does not mention. The readers give nothing when a packet ends too soon.
 */
#include "net/net_tics.h"

#include <algorithm>

namespace tw {
namespace {

constexpr int kShortTurnUnit = 256;

int16_t GetTurn(ByteReader& in, bool short_turns) {
  return static_cast<int16_t>(short_turns ? in.I8() * kShortTurnUnit : in.BigU16());
}

void PutTurn(NetPacket& out, int16_t turn, bool short_turns) {
  if (short_turns) {
    // 1000 / 256 is 3, which is read back as 768. For -1000 the division gives -3 and so -768,
    // where a shift would give -4 and -1024.
    out.U8(turn / kShortTurnUnit);  // Toward zero, not a shift: peers do the same.
  } else {
    out.BigU16(turn);
  }
}

}  // namespace

// The chat character, the artifact and the inventory item are events, not held states: they are
// sent whenever they are set, and are zero whenever they are not sent.
TicDiff NET_DiffTicCommands(const TicCommand& previous, const TicCommand& next) {
  TicDiff diff{.command = next};
  if (next.forward != previous.forward) diff.fields.Set(TicField::Forward);
  if (next.side != previous.side) diff.fields.Set(TicField::Side);
  if (next.turn != previous.turn) diff.fields.Set(TicField::Turn);
  if (next.buttons != previous.buttons) diff.fields.Set(TicField::Buttons);
  if (next.consistency != previous.consistency) diff.fields.Set(TicField::Consistency);
  if (next.chat_char != 0) diff.fields.Set(TicField::ChatChar);
  // One flag covers a held state and an event, so using an artifact also sends look_fly again,
  // even if it has not changed.
  if (next.look_fly != previous.look_fly || next.artifact != 0) {
    diff.fields.Set(TicField::LookAndArtifact);
  }
  if (next.extra_buttons != previous.extra_buttons || next.inventory != 0) {
    diff.fields.Set(TicField::ExtraAndInventory);
  }
  return diff;
}

TicCommand NET_PatchTicCommand(const TicCommand& base, const TicDiff& diff) {
  const auto& [fields, sent] = diff;
  TicCommand command = base;
  // Cleared before patching, or an event in the base would happen again on each following tic that
  // does not send the field.
  command.chat_char = 0;
  command.artifact = 0;
  command.inventory = 0;
  if (fields.Has(TicField::Forward)) command.forward = sent.forward;
  if (fields.Has(TicField::Side)) command.side = sent.side;
  if (fields.Has(TicField::Turn)) command.turn = sent.turn;
  if (fields.Has(TicField::Buttons)) command.buttons = sent.buttons;
  if (fields.Has(TicField::Consistency)) command.consistency = sent.consistency;
  if (fields.Has(TicField::ChatChar)) command.chat_char = sent.chat_char;
  if (fields.Has(TicField::LookAndArtifact)) {
    command.look_fly = sent.look_fly;
    command.artifact = sent.artifact;
  }
  if (fields.Has(TicField::ExtraAndInventory)) {
    command.extra_buttons = sent.extra_buttons;
    command.inventory = sent.inventory;
  }
  return command;
}

void NET_PutTicDiff(NetPacket& out, const TicDiff& diff, bool short_turns) {
  const auto& [fields, command] = diff;
  // The flags go first because they alone tell the reader which bytes follow. The order of the
  // fields must stay the same as in NET_GetTicDiff.
  out.U8(fields.bits);
  if (fields.Has(TicField::Forward)) out.U8(command.forward);
  if (fields.Has(TicField::Side)) out.U8(command.side);
  if (fields.Has(TicField::Turn)) PutTurn(out, command.turn, short_turns);
  if (fields.Has(TicField::Buttons)) out.U8(command.buttons);
  if (fields.Has(TicField::Consistency)) out.U8(command.consistency);
  if (fields.Has(TicField::ChatChar)) out.U8(command.chat_char);
  if (fields.Has(TicField::LookAndArtifact)) {
    out.U8(command.look_fly);
    out.U8(command.artifact);
  }
  if (fields.Has(TicField::ExtraAndInventory)) {
    out.U8(command.extra_buttons);
    out.BigU16(command.inventory);
  }
}

std::optional<TicDiff> NET_GetTicDiff(ByteReader& in, bool short_turns) {
  TicDiff diff;
  auto& [fields, command] = diff;
  fields = Flags<TicField>::FromBits(in.U8());
  if (fields.Has(TicField::Forward)) command.forward = in.I8();
  if (fields.Has(TicField::Side)) command.side = in.I8();
  if (fields.Has(TicField::Turn)) command.turn = GetTurn(in, short_turns);
  if (fields.Has(TicField::Buttons)) command.buttons = in.U8();
  if (fields.Has(TicField::Consistency)) command.consistency = in.U8();
  if (fields.Has(TicField::ChatChar)) command.chat_char = in.U8();
  if (fields.Has(TicField::LookAndArtifact)) {
    command.look_fly = in.U8();
    command.artifact = in.U8();
  }
  if (fields.Has(TicField::ExtraAndInventory)) {
    command.extra_buttons = in.U8();
    command.inventory = in.BigU16();
  }
  if (!in.ok()) return std::nullopt;
  return diff;
}

void NET_PutFullTic(NetPacket& out, const NetFullTicCommand& tic, bool short_turns) {
  uint8_t present = 0;
  for (int player = 0; player < kNetMaxPlayers; ++player) {
    // One bit for each player, so the byte has room for eight. Players 0 and 2 give 0x05, and
    // their two differences follow in that order.
    if (tic.diffs[player]) present |= 1 << player;
  }
  out.BigU16(tic.latency);
  out.U8(present);
  for (const auto& diff : tic.diffs) {
    if (diff) NET_PutTicDiff(out, *diff, short_turns);
  }
}

std::optional<NetFullTicCommand> NET_GetFullTic(ByteReader& in, bool short_turns) {
  NetFullTicCommand tic;
  tic.latency = static_cast<int16_t>(in.BigU16());
  const uint8_t present = in.U8();
  for (int player = 0; player < kNetMaxPlayers; ++player) {
    if (present & (1 << player)) tic.diffs[player] = NET_GetTicDiff(in, short_turns);
  }
  // A difference that was cut short looks just like an absent player, so the whole tic is given up
  // instead.
  if (!in.ok()) return std::nullopt;
  return tic;
}

NetPacket NET_MakeResendRequest(TicRange tics) {
  NetPacket packet = NET_AllocPacket(PacketType::ResendRequest);
  packet.BigU32(tics.first);
  // The count travels in one byte, so the range must hold from 1 to 255 tics.
  packet.U8(tics.count());
  return packet;
}

std::optional<TicRange> NET_GetResendRequest(ByteReader& in) {
  // In 64 bits the sum cannot overflow: a first tic of 0xFFFFFFFF stays a large positive number
  // and is refused below.
  const int64_t first = in.BigU32();
  const int64_t count = in.U8();
  if (!in.ok() || count == 0 || first + count > INT32_MAX) return std::nullopt;
  return TicRange{static_cast<int32_t>(first), static_cast<int32_t>(first + count - 1)};
}

int32_t NET_WidenTicNumber(int32_t reference, uint8_t low_byte) {
  // Not symmetric about 0x80, but every peer uses these bounds.
  constexpr int kJustWrapped = 0x40;
  constexpr int kAboutToWrap = 0xB0;
  const int reference_byte = reference & 0xFF;
  // Starts with the reference's upper bytes, then corrects by 0x100 if the low byte wrapped in
  // between. From 0x1F0, a byte of 0x05 gives 0x105 and then 0x205; from 0x205, a byte of 0xF0
  // gives 0x2F0 and then 0x1F0.
  const int32_t tic = reference - reference_byte + low_byte;
  if (reference_byte < kJustWrapped && low_byte > kAboutToWrap) return tic - 0x100;
  if (reference_byte > kAboutToWrap && low_byte < kJustWrapped) return tic + 0x100;
  return tic;
}

TicRange NET_WithExtraTics(int32_t tic, int32_t extratics) {
  // Never more than kBackupTics tics and never below tic 0: tic 300 with 200 extra gives 173 to
  // 300, and tic 2 with 5 extra gives 0 to 2.
  return {std::max(0, tic - std::min(extratics, kBackupTics - 1)), tic};
}

}  // namespace tw
