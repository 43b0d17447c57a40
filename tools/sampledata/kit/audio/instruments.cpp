/*
 * Builds a bank of two-operator FM instruments: 16 families in 8 variants for the 128 melodic
 * programs, then 47 drums for the notes 35 to 81. Each instrument is written as a record of fixed
 * size, and its name is collected separately. The names follow after the last record in the same
 * order, so both loops must add one of each per instrument.
 */
#include "sampledata/kit/audio/music.h"
#include "sampledata/kit/words.h"

namespace tw::sample {
namespace {

// The values of an operator's registers.
struct Operator {
  uint8_t character;  // 0x40 vibrato, 0x20 holds the note; the low digit multiplies the pitch.
  // Two values of four bits: 0xF2 is attack 15 and decay 2. The next field packs sustain and
  // release likewise.
  uint8_t attack_decay;
  uint8_t sustain_release;
  uint8_t waveform;
};

struct Instrument {
  std::string_view name;
  Operator modulator;
  uint8_t softness;  // How far the modulator is turned down.
  uint8_t feedback;
  Operator carrier;
  // 0 lets the instrument follow the note that is played; other values pin its pitch.
  uint8_t fixed_note = 0;
};

// One for each eight programs.
// clang-format off
constexpr Instrument kFamilies[] = {
    {"Piano",   {0x01, 0xF2, 0x53, 0}, 22, 3, {0x01, 0xF2, 0x75, 0}},
    {"Mallets", {0x04, 0xF5, 0x64, 0}, 28, 1, {0x01, 0xF3, 0x94, 0}},
    {"Organ",   {0x22, 0xC0, 0x07, 0}, 27, 2, {0x21, 0xA0, 0x07, 0}},
    {"Guitar",  {0x03, 0xF4, 0x45, 0}, 24, 5, {0x01, 0xF2, 0x66, 0}},
    {"Bass",    {0x01, 0xF5, 0x37, 0}, 15, 4, {0x21, 0xF3, 0x28, 0}},
    {"Fiddle",  {0x61, 0x81, 0x16, 0}, 24, 6, {0x61, 0x71, 0x16, 0}},
    {"Strings", {0x61, 0x71, 0x14, 0}, 29, 6, {0x61, 0x51, 0x15, 0}},
    {"Brass",   {0x21, 0x73, 0x17, 0}, 23, 6, {0x21, 0x91, 0x07, 0}},
    {"Reed",    {0x22, 0x91, 0x17, 0}, 24, 4, {0x61, 0x81, 0x08, 0}},
    {"Pipe",    {0x62, 0x85, 0x47, 0}, 33, 5, {0x61, 0x71, 0x07, 0}},
    {"Lead",    {0x21, 0xF1, 0x17, 0}, 22, 7, {0x21, 0xF1, 0x18, 0}},
    {"Pad",     {0x61, 0x31, 0x23, 1}, 28, 3, {0x21, 0x41, 0x14, 0}},
    {"Glass",   {0x47, 0xA3, 0x43, 0}, 29, 2, {0x01, 0x92, 0x54, 0}},
    {"Plucked", {0x03, 0xF6, 0x55, 1}, 17, 3, {0x01, 0xF4, 0x86, 0}},
    {"Struck",  {0x05, 0xF8, 0x87, 0}, 18, 4, {0x01, 0xF6, 0xF6, 0}},
    {"Hiss",    {0x2E, 0xF0, 0x04, 0},  2, 7, {0x01, 0x63, 0x75, 0}},
};

constexpr Instrument kKick  {"Kick",   {0x01, 0xFA, 0xF8, 0},  8, 3, {0x01, 0xF7, 0xF7, 0}, 22};
constexpr Instrument kSnare {"Snare",  {0x2C, 0xF0, 0x07, 0},  3, 7, {0x01, 0xF7, 0xF7, 0}, 44};
constexpr Instrument kHiHat {"Hi-hat", {0x2F, 0xF0, 0x09, 0},  0, 7, {0x0E, 0xF9, 0xF9, 2}, 80};
constexpr Instrument kCymbal{"Cymbal", {0x2F, 0xF0, 0x03, 0},  0, 7, {0x0C, 0xF4, 0xF4, 2}, 76};
// Has no fixed note of its own; `Drum` fills it in for each tom.
constexpr Instrument kTom   {"Tom",    {0x01, 0xF9, 0xF7, 0}, 14, 2, {0x01, 0xF6, 0xF6, 0}};
// clang-format on

constexpr int kFirstDrum = 35;
constexpr int kLastDrum = 81;

// The tests depend on their order: 54 must reach the hi-hat before the range 51 to 59 claims it
// for the cymbal. Whatever is left becomes a tom.
Instrument Drum(int note) {
  if (note <= 36) return kKick;
  if (note <= 40) return kSnare;
  if (note == 42 || note == 44 || note == 54 || note == 69 || note == 70) return kHiHat;
  if (note == 46 || note == 49 || (note >= 51 && note <= 59)) return kCymbal;
  Instrument tom = kTom;
  // Gives each tom its own pitch: note 41 sounds as 29, note 50 as 38.
  tom.fixed_note = note - 12;
  return tom;
}

// The level is an attenuation, so 0 is the loudest.
void WriteOperator(ByteWriter& out, const Operator& op, uint8_t level) {
  out.Append(Lump{op.character, op.attack_decay, op.sustain_release, op.waveform, 0, level});
}

// A record takes 36 bytes: 4 at the start and 16 for each of the two voices, which are filled
// alike.
void WriteInstrument(ByteWriter& out, const Instrument& instrument, int variant) {
  constexpr int kFixedPitch = 1;
  constexpr int kInTune = 128;
  constexpr int kNoteOffset = -12;  // The player's pitch table lies an octave high.
  out.U16(instrument.fixed_note ? kFixedPitch : 0);
  out.U8(kInTune);
  out.U8(instrument.fixed_note);
  for (int voice = 0; voice < 2; ++voice) {
    // Each variant turns the modulator down one more step, which makes the tone milder: the pianos
    // go from 22 to 29.
    WriteOperator(out, instrument.modulator, instrument.softness + variant);
    // Feedback sits above the lowest bit. That bit stays 0, so the first operator modulates the
    // second instead of sounding beside it.
    out.U8(instrument.feedback << 1);
    WriteOperator(out, instrument.carrier, 0);
    out.U8(0);
    out.U16(kNoteOffset);
  }
}

}  // namespace

Lump MakeInstrumentBank() {
  ByteWriter out, names;
  out.Text("#OPL_II#", 8);
  for (const Instrument& family : kFamilies) {
    for (int variant = 0; variant < 8; ++variant) {
      WriteInstrument(out, family, variant);
      names.Text(Numbered(std::string(family.name) + " ", variant + 1), 32);
    }
  }
  for (int note = kFirstDrum; note <= kLastDrum; ++note) {
    WriteInstrument(out, Drum(note), 0);
    names.Text(Drum(note).name, 32);
  }
  // The names start at byte 8 + 175 * 36 = 6308, after the header and all records.
  out.Append(names.bytes());
  return out.Release();
}

}  // namespace tw::sample
