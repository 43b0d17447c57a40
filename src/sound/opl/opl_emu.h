// A software FM synthesiser with the register interface of the two- and four-operator chips.
// It runs at the chip's own clock, scaled once to the output rate, and renders signed 32-bit sums.
// It has no timers, no status register and no locks: the caller serialises every call on a chip.
#pragma once

#include <array>
#include <cstdint>

namespace tw {

inline constexpr double kOplChipRate = 14318180.0 / 288.0;

enum class OplEnvelope : uint8_t { Off = 0, Release = 1, Sustain = 2, Decay = 3, Attack = 4 };

// How a channel turns its operators into output. The four-operator modes belong to the first
// half of a pair, the rhythm modes to channel 6.
enum class OplRoutine : uint8_t {
  AddMono = 0,
  ModulateMono = 1,
  AddStereo = 2,
  ModulateStereo = 3,
  FourChain = 5,     // 1 -> 2 -> 3 -> 4
  FourAddFirst = 6,  // 1 + (2 -> 3 -> 4)
  FourTwoPairs = 7,  // (1 -> 2) + (3 -> 4)
  FourAddThree = 8,  // 1 + (2 -> 3) + 4
  RhythmMono = 10,
  RhythmStereo = 11,
};

struct OplEmuOperator {
  OplEnvelope state = OplEnvelope::Off;
  uint32_t wave = 0;  // The base index into the wave table.
  uint32_t wave_mask = 0;
  uint32_t wave_start = 0;
  uint32_t phase = 0;  // Bits 22-31 are the position in the wave.
  uint32_t phase_step = 0;
  uint32_t phase_step_now = 0;  // With vibrato.
  uint32_t freq_word = 0;
  uint32_t multiple = 0;
  uint32_t vib_amount = 0;
  uint8_t vib_strength = 0;
  int32_t env = 511;
  uint32_t env_fraction = 0;  // 24 bits.
  uint32_t attack_step = 0;
  uint32_t decay_step = 0;
  uint32_t release_step = 0;
  int32_t sustain_level = 511;
  int32_t total_level = 511;
  int32_t level_now = 511;  // With tremolo.
  uint8_t zero_rates = 1;   // Bit n: the envelope cannot move in state n.
  uint8_t keys = 0;         // Bit 0 from register B0, bit 1 from the rhythm register.
  uint8_t reg_20 = 0, reg_40 = 0, reg_60 = 0, reg_80 = 0, reg_e0 = 0;
  uint8_t trem_mask = 0;
  uint8_t rate_key = 0;
};

struct OplEmuChannel {
  std::array<OplEmuOperator, 2> op;  // The modulator, then the carrier.
  OplRoutine render = OplRoutine::ModulateMono;
  uint32_t freq_word = 0;  // F-number, block, key-scale level base << 16, key-scale note << 24.
  int32_t out_prev = 0, out_last = 0;
  uint8_t feedback_shift = 31;
  uint8_t reg_b0 = 0, reg_c0 = 0;
  uint8_t pair_mask = 0;  // Bit 7: second half of a pair; 0x40: a rhythm channel.
  int32_t left_mask = -1, right_mask = -1;
};

struct OplEmuChip {
  uint32_t lfo_counter = 0, lfo_step = 0;
  uint32_t noise_counter = 0, noise_step = 0, noise = 1;
  std::array<uint32_t, 16> multiple_steps{};
  std::array<uint32_t, 76> linear_steps{};
  std::array<uint32_t, 76> attack_steps{};
  // By position: register channels 0, 3, 1, 4, 2, 5, 6, 7, 8 of bank 0, then those of bank 1, so
  // that the halves of a four-operator pair are neighbours.
  std::array<OplEmuChannel, 18> channels;
  uint8_t four_op = 0, note_select = 0, rhythm = 0, wave_select = 0, opl3 = 0;
  uint8_t vib_index = 0, trem_index = 0;
  int8_t vib_sign = 0;
  uint8_t vib_shift = 0, trem_value = 0;
  uint8_t vib_depth = 1, trem_depth = 2;
};

// The tables that every chip shares.
struct OplEmuTables {
  std::array<uint16_t, 384> volume;
  std::array<int16_t, 4096> wave;
  std::array<uint8_t, 128> key_scale_level;
};
const OplEmuTables& OPL_Emu_Tables();

// Builds the shared tables once; later calls return at once.
void OPL_Emu_BuildTables();
void OPL_Emu_Clear(OplEmuChip& chip);
// Also resets every register.
void OPL_Emu_SetRate(OplEmuChip& chip, int rate);
void OPL_Emu_Write(OplEmuChip& chip, int reg, uint8_t value);
// The nine bank-0 channels, one value a sample.
void OPL_Emu_RenderMono(OplEmuChip& chip, int count, int32_t* buffer);
// All eighteen channels, a left/right pair a sample.
void OPL_Emu_RenderStereo(OplEmuChip& chip, int count, int32_t* buffer);

// One output sample's step of an operator's envelope.
void OPL_Emu_EnvelopeStep(OplEmuOperator& op);

}  // namespace tw
