/*
 * Reads the instrument bank in one forward pass: I_ReadGenmidiBank checks length and signature
 * first, then takes the records and, after them, the names, copying everything out of the lump.
 */
#include "sound/i_oplbank.h"

namespace tw {
namespace {

constexpr char kSignature[] = "#OPL_II#";
constexpr size_t kSignatureSize = 8;
// Four bytes of header, then two voices of 16 bytes: 4 + 2 * 16.
constexpr int kInstrumentSize = 36;
constexpr int kNameSize = 32;
// 8 + 175 * 68 = 11908 bytes; a longer lump passes and its tail is left unread.
constexpr size_t kGenmidiSize = kSignatureSize + kInstrumentCount * (kInstrumentSize + kNameSize);

GenmidiOperator ReadOperator(ByteReader& in) {
  GenmidiOperator op;
  op.tremolo = in.U8();
  op.attack = in.U8();
  op.sustain = in.U8();
  op.waveform = in.U8();
  op.scale = in.U8();
  op.level = in.U8();
  return op;
}

}  // namespace

std::optional<GenmidiBank> I_ReadGenmidiBank(Bytes lump) {
  if (lump.size() < kGenmidiSize || AsText(lump.first(kSignatureSize)) != kSignature) {
    return std::nullopt;
  }
  ByteReader in(lump);
  in.Skip(kSignatureSize);
  GenmidiBank bank;
  bank.instruments.assign(kInstrumentCount, {});
  for (GenmidiInstrument& instrument : bank.instruments) {
    instrument.flags = in.U16();
    instrument.fine_tuning = in.U8();
    instrument.fixed_note = in.U8();
    for (GenmidiVoice& voice : instrument.voices) {
      voice.modulator = ReadOperator(in);
      voice.feedback = in.U8();
      voice.carrier = ReadOperator(in);
      in.Skip(1);
      voice.base_note_offset = in.I16();
    }
  }
  for (int i = 0; i < kInstrumentCount; ++i) bank.names.emplace_back(in.Text(kNameSize));
  if (!in.ok()) return std::nullopt;
  return bank;
}

}  // namespace tw
