/*
 * Turns register writes into the state from which an FM chip is rendered. The wave, volume and
 * key-scaling tables are built once and shared; OPL_Emu_SetRate then works out one chip's steps
 * per output sample and resets its registers. A write is routed by address to the chip, an
 * operator or a channel, where the changed bits decide which derived values are worked out again.
 * Handlers compare with the stored register and skip unchanged values, so a stored register and
 * what is derived from it must change together.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sound/opl/opl_emu.h"
#include "sound/opl/opl_emu_envelope.h"

namespace tw {
namespace {

OplEmuTables tables;
bool tables_built = false;

constexpr double kPi = 3.14159265358979323846;

// base is the wave's place in tables.wave, mask wraps the position, and start is the position at
// which a note begins. Waveform 0 starts at 512, in the positive half of the sine, and wraps round
// to the negative half at 0.
struct Waveform {
  uint16_t base, mask, start;
};
constexpr Waveform kWaveforms[8] = {{0, 1023, 512},  {512, 1023, 0},   {512, 511, 0},
                                    {2048, 511, 0},  {2560, 1023, 0},  {3072, 1023, 512},
                                    {256, 512, 512}, {1024, 1023, 256}};

// Register channel to position, within a bank.
constexpr int kPositionOfChannel[9] = {0, 2, 4, 1, 3, 5, 6, 7, 8};
// Indexed by position, not by register channel. The low six bits name a four-operator pair and
// 0x80 marks its second half; 0x40 marks the rhythm channels. Channels 0 and 3 sit at positions 0
// and 1, so the halves of a pair are neighbours, and code that has one reaches the other by adding
// or subtracting 1.
constexpr uint8_t kPairMasks[18] = {0x01, 0x81, 0x02, 0x82, 0x04, 0x84, 0x40, 0x40, 0x40,
                                    0x08, 0x88, 0x10, 0x90, 0x20, 0xA0, 0,    0,    0};

// Indexed by the top two bits of register 0x40. The shift of 31 removes the key scaling
// altogether; the others leave a half, a quarter or all of it.
constexpr int kKeyScaleShift[4] = {31, 1, 2, 0};
constexpr int kKeyScaleLevelDrop[16] = {64, 32, 24, 19, 16, 12, 11, 10, 8, 6, 5, 4, 3, 2, 1, 0};
// Twice the real multiples, so that setting 0, which means one half, is a whole number.
// OPL_Emu_SetRate halves the unit to match.
constexpr uint32_t kMultiples[16] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20, 24, 24, 30, 30};
constexpr uint32_t kRateFactors[13] = {4, 5, 6, 7, 8, 10, 12, 14, 16, 20, 24, 28, 32};
constexpr uint32_t kAttackLengths[13] = {69, 55, 46, 40, 35, 29, 23, 20, 19, 15, 11, 10, 9};

constexpr uint8_t kKeyBitRegister = 1;
constexpr uint8_t kKeyBitRhythm = 2;

constexpr uint8_t Bit(OplEnvelope state) { return uint8_t(1u << static_cast<int>(state)); }

// zero_rates has one bit for each envelope state, set while the envelope should stand still in
// that state.
void SetZeroRate(OplEmuOperator& op, uint8_t bits, bool zero) {
  op.zero_rates = zero ? uint8_t(op.zero_rates | bits) : uint8_t(op.zero_rates & ~bits);
}

// The factor and the shift of a rate-scaled step.
struct RateIndex {
  int factor, shift;
};
// Up to 51, four indexes share a shift and the factor runs from 4 to 7. From 52 on the shift stays
// at 21 and the factor grows instead: 52 gives 8 << 21, the same as 4 << 22.
RateIndex LinearIndex(int i) {
  if (i <= 51) return {i % 4, 9 + i / 4};
  if (i <= 59) return {i - 48, 21};
  return {12, 21};
}

// The samples that an attack at `step` takes to bring the envelope from 511 to 0, or `limit` when
// it takes as many or more. The envelope moves only when the 24-bit fraction carries; a step below
// one carry a sample goes straight to the next carry, since the samples between change nothing.
int64_t AttackSamples(uint32_t step, int64_t limit) {
  constexpr uint32_t kCarry = 1u << 24;
  int32_t env = 511;
  uint32_t fraction = 0;
  int64_t n = 0;
  while (env > 0 && n < limit) {
    int32_t k = 1;
    if (step < kCarry) {
      if (step == 0) return limit;
      // Rounds up to the sample on which the fraction carries. With a step of 0x600000 and no
      // fraction, 3 samples make 0x1200000, which leaves 0x200000 after the carry.
      const int64_t samples = (kCarry - fraction + step - 1) / step;
      if (n + samples > limit) return limit;
      n += samples;
      fraction = static_cast<uint32_t>(fraction + samples * step - kCarry);
    } else {
      fraction += step;
      k = static_cast<int32_t>(fraction >> 24);
      fraction &= kCarry - 1;
      ++n;
    }
    // ~env is -(env + 1) and the shift rounds down, so the envelope falls by at least 1 each time
    // and cannot stick above 0. From 511 with k = 1 it falls by 64 to 447; from 1 it reaches 0.
    if (k > 0) env += (~env * k) >> 3;
  }
  return n;
}

// Finds the attack step whose simulated length is nearest to the wanted number of output samples.
// The curve has no simple inverse, so each pass runs the attack, compares, and scales the step by
// the ratio of the lengths. It stops on an exact match, or gives the best of 16 passes.
uint32_t SearchAttackStep(int i, double x, uint32_t guess) {
  const int f = i <= 51 ? i % 4 : i <= 59 ? i - 48 : 12;
  const double length = i <= 51 ? double(kAttackLengths[f] << (12 - i / 4)) : kAttackLengths[f];
  const int64_t wanted = static_cast<int64_t>(length / x);
  // An attack shorter than one sample gets a step of eight carries, which takes the envelope from
  // 511 to -1 in a single sample.
  if (wanted <= 0) return 0x8000000;
  uint32_t g = guess;
  uint32_t best = guess;
  int64_t best_distance = int64_t{1} << 30;
  for (int pass = 0; pass < 16; ++pass) {
    // The limit of twice the wanted length bounds the work for a step that is far too small, or
    // zero.
    const int64_t n = AttackSamples(g, 2 * wanted);
    const int64_t d = wanted - n;
    if (std::llabs(d) < best_distance) {
      if (d == 0) return g;
      best = g;
      best_distance = std::llabs(d);
    }
    // The ratio has 12 fraction bits: 150 samples where 100 are wanted gives 6144, or 1.5 times
    // the step. The 1 added or taken away below keeps the step moving when the ratio rounds to no
    // change.
    const uint64_t scaled = (uint64_t{g} * uint64_t((n * 4096) / wanted)) >> 12;
    g = static_cast<uint32_t>(d < 0 ? scaled + 1 : scaled - 1);
  }
  return best;
}

OplEmuChannel* ChannelFor(OplEmuChip& chip, int reg) {
  const int channel = reg & 0x0F;
  if (channel > 8) return nullptr;
  return &chip.channels[(reg >> 8) * 9 + kPositionOfChannel[channel]];
}

// Each block of eight addresses serves three channels: slots 0 to 2 are their first operators, 3
// to 5 their second, and 6 and 7 are unused. For 0x4B the offset is 0x0B, so group 1 and slot 3,
// which is the second operator of channel 3. Gives null for an address without an operator.
OplEmuOperator* OperatorFor(OplEmuChip& chip, int reg) {
  const int r = reg & 0x1F;
  const int group = r >> 3;
  const int slot = r & 7;
  if (group == 3 || slot > 5) return nullptr;
  const int position = (reg >> 8) * 9 + kPositionOfChannel[group * 3 + slot % 3];
  return &chip.channels[position].op[slot / 3];
}

bool IsSecondHalfOfActivePair(const OplEmuChip& chip, const OplEmuChannel& channel) {
  // Above 0x80 means that the second-half mark and the pair's own bit are both left. This works
  // because four_op is stored with 0x80 set and opl3 is either 0 or 0xFF.
  return (chip.four_op & channel.pair_mask & chip.opl3) > 0x80;
}

bool IsFirstHalfOfActivePair(const OplEmuChip& chip, const OplEmuChannel& channel) {
  return channel.pair_mask < 0x40 && (chip.four_op & channel.pair_mask & chip.opl3) != 0;
}

// The frequency word holds the frequency number in bits 0 to 9, the block in bits 10 to 12, the
// key-scale level in bits 16 to 23 and the note from bit 24. The vibrato amount comes from the top
// three bits of the number, scaled like the phase step.
void UpdateFrequency(OplEmuOperator& op) {
  const uint32_t fnum = op.freq_word & 0x3FF;
  const uint32_t block = (op.freq_word >> 10) & 7;
  op.phase_step = op.multiple * (fnum << block);
  if (op.reg_20 & 0x40) {
    op.vib_strength = uint8_t(fnum >> 7);
    op.vib_amount = op.multiple * ((fnum >> 7) << block);
  } else {
    op.vib_strength = 0;
    op.vib_amount = 0;
  }
}

void UpdateTotalLevel(OplEmuOperator& op) {
  const int base = (op.freq_word >> 16) & 0xFF;
  // Adds the scaled key level to 4 times the 6-bit attenuation. With a base of 128 and 0x50 in the
  // register, that is 128 >> 1 plus 16 * 4, or 128.
  op.total_level = (base >> kKeyScaleShift[op.reg_40 >> 6]) + (op.reg_40 & 0x3F) * 4;
}

void SetAttack(const OplEmuChip& chip, OplEmuOperator& op, int rate) {
  // The key adds up to 15 to four times the rate, so the highest index is 75, the last entry of
  // the step tables. Rate 0 means no movement at all, whatever the key.
  op.attack_step = rate ? chip.attack_steps[(op.rate_key + 4 * rate) & 0xFF] : 0;
  SetZeroRate(op, Bit(OplEnvelope::Attack), rate == 0);
}

void SetDecay(const OplEmuChip& chip, OplEmuOperator& op, int rate) {
  op.decay_step = rate ? chip.linear_steps[(op.rate_key + 4 * rate) & 0xFF] : 0;
  SetZeroRate(op, Bit(OplEnvelope::Decay), rate == 0);
}

void SetRelease(const OplEmuChip& chip, OplEmuOperator& op, int rate) {
  op.release_step = rate ? chip.linear_steps[(op.rate_key + 4 * rate) & 0xFF] : 0;
  uint8_t bits = Bit(OplEnvelope::Release);
  // Without the hold bit, a note goes on falling at the release rate during sustain, so a zero
  // release rate stops that state too.
  if ((op.reg_20 & 0x20) == 0) bits |= Bit(OplEnvelope::Sustain);
  SetZeroRate(op, bits, rate == 0);
}

void UpdateRates(const OplEmuChip& chip, OplEmuOperator& op) {
  const uint8_t note = uint8_t(op.freq_word >> 24);
  // With the 0x10 bit set the whole note number speeds up the envelope, otherwise only a quarter
  // of it.
  const uint8_t key = (op.reg_20 & 0x10) ? note : uint8_t(note >> 2);
  if (key == op.rate_key) return;
  op.rate_key = key;
  SetAttack(chip, op, op.reg_60 >> 4);
  SetDecay(chip, op, op.reg_60 & 15);
  SetRelease(chip, op, op.reg_80 & 15);
}

// A key can be held by the channel's register and by the rhythm register at once, one bit each.
// Only the first of them restarts the note, and KeyOff releases it only when both are gone. The
// envelope's level is not reset, so the attack starts from where it stands.
void KeyOn(OplEmuOperator& op, uint8_t key_bit) {
  if (op.keys == 0) {
    op.phase = op.wave_start;
    op.env_fraction = 0;
    op.state = OplEnvelope::Attack;
  }
  op.keys |= key_bit;
}

void KeyOff(OplEmuOperator& op, uint8_t key_bit) {
  op.keys &= uint8_t(~key_bit);
  if (op.keys == 0 && op.state != OplEnvelope::Off) op.state = OplEnvelope::Release;
}

void SetKeys(OplEmuChannel& channel, bool on, uint8_t key_bit) {
  for (OplEmuOperator& op : channel.op) on ? KeyOn(op, key_bit) : KeyOff(op, key_bit);
}

void GiveFrequencyWord(const OplEmuChip& chip, OplEmuChannel& channel, uint32_t word) {
  channel.freq_word = word;
  for (OplEmuOperator& op : channel.op) {
    // The bits that differ show which parts of the word changed, so levels and rates are worked
    // out again only when their own byte did.
    const uint32_t changed = op.freq_word ^ word;
    op.freq_word = word;
    UpdateFrequency(op);
    if (changed & 0x00FF0000) UpdateTotalLevel(op);
    if (changed & 0xFF000000) UpdateRates(chip, op);
  }
}

void SetChannelFrequency(OplEmuChip& chip, OplEmuChannel& channel) {
  const uint32_t b = channel.freq_word & 0xFFFF;
  const uint32_t fnum = b & 0x3FF;
  const uint32_t block = (b >> 10) & 7;
  const uint32_t top_bit = (chip.note_select & 0x40) ? (fnum >> 8) & 1 : (fnum >> 9) & 1;
  const uint32_t note = (block << 1) | top_bit;
  // b >> 6 joins the block and the top four bits of the frequency number, which is the block * 16
  // + top order in which the table was filled.
  const uint32_t word = b | uint32_t{tables.key_scale_level[b >> 6]} << 16 | note << 24;
  GiveFrequencyWord(chip, channel, word);
  // The second half of an active pair sounds at the first half's frequency, and its own frequency
  // writes are ignored.
  if (IsFirstHalfOfActivePair(chip, channel)) GiveFrequencyWord(chip, (&channel)[1], word);
}

void ChooseRoutine(OplEmuChip& chip, OplEmuChannel& channel, uint8_t value) {
  if (value == channel.reg_c0) return;
  channel.reg_c0 = value;
  const int feedback = (value >> 1) & 7;
  // More feedback means a smaller shift: 1 gives 8 and 7 gives 2. The value 31 stands for none.
  channel.feedback_shift = feedback ? uint8_t(9 - feedback) : 31;
  const bool rhythm_channel = channel.pair_mask == 0x40 && (chip.rhythm & 0x20);
  if (chip.opl3) {
    const uint8_t pair_bit = channel.pair_mask & 0x3F;
    if (pair_bit && (chip.four_op & pair_bit)) {
      OplEmuChannel* first = (channel.pair_mask & 0x80) ? &channel - 1 : &channel;
      const int c1 = first[0].reg_c0 & 1;
      const int c2 = first[1].reg_c0 & 1;
      // The connection bits of both halves choose among four routines, numbered 5 to 8, so this
      // depends on the order of OplRoutine. The result goes to the first half, whichever half was
      // written.
      first->render = static_cast<OplRoutine>(5 + c1 + 2 * c2);
    } else if (!rhythm_channel) {
      channel.render = (value & 1) ? OplRoutine::AddStereo : OplRoutine::ModulateStereo;
    }
    channel.left_mask = (value & 0x10) ? -1 : 0;
    channel.right_mask = (value & 0x20) ? -1 : 0;
  } else if (!rhythm_channel) {
    channel.render = (value & 1) ? OplRoutine::AddMono : OplRoutine::ModulateMono;
  }
}

OplRoutine RhythmRoutine(const OplEmuChip& chip) {
  return chip.opl3 ? OplRoutine::RhythmStereo : OplRoutine::RhythmMono;
}

void ChooseAgain(OplEmuChip& chip, OplEmuChannel& channel) {
  const uint8_t value = channel.reg_c0;
  // Storing a value that is sure to differ gets past the early return in ChooseRoutine, so the
  // same register value is evaluated again under the chip's new mode.
  channel.reg_c0 = uint8_t(~value);
  ChooseRoutine(chip, channel, value);
}

void WriteRhythm(OplEmuChip& chip, uint8_t value) {
  if (value == chip.rhythm) return;
  const bool was_on = chip.rhythm & 0x20;
  chip.rhythm = value;
  chip.vib_depth = (value & 0x40) ? 0 : 1;
  chip.trem_depth = (value & 0x80) ? 0 : 2;
  OplEmuChannel& bass = chip.channels[6];
  OplEmuChannel& hat_snare = chip.channels[7];
  OplEmuChannel& tom_cymbal = chip.channels[8];
  OplEmuOperator* const drums[6] = {&bass.op[0],      &bass.op[1],       &hat_snare.op[0],
                                    &hat_snare.op[1], &tom_cymbal.op[0], &tom_cymbal.op[1]};
  if (value & 0x20) {
    if (!was_on) bass.render = RhythmRoutine(chip);
    // Bass drum, bass drum, hi-hat, snare, tom-tom, cymbal.
    constexpr uint8_t kBits[6] = {0x10, 0x10, 0x01, 0x08, 0x04, 0x02};
    // One bit keys one drum, but the bass drum uses both operators of channel 6, so its bit
    // appears twice.
    for (int i = 0; i < 6; ++i) {
      (value & kBits[i]) ? KeyOn(*drums[i], kKeyBitRhythm) : KeyOff(*drums[i], kKeyBitRhythm);
    }
  } else if (was_on) {
    // The new rhythm value must already be stored here, since ChooseRoutine leaves rhythm channels
    // alone while its 0x20 bit is set. The drums then lose only their rhythm key, so notes held by
    // the channel registers go on.
    ChooseAgain(chip, bass);
    for (OplEmuOperator* op : drums) KeyOff(*op, kKeyBitRhythm);
  }
}

void WriteChipRegister(OplEmuChip& chip, int reg, uint8_t value) {
  switch (reg) {
    case 0x001:
      chip.wave_select = (value & 0x20) ? 7 : 0;
      break;
    case 0x008:
      chip.note_select = value;
      break;
    case 0x104:
      // The added 0x80 is not part of the register; IsSecondHalfOfActivePair needs it for its
      // comparison.
      if ((value & 0x3F) != (chip.four_op & 0x3F)) chip.four_op = uint8_t(0x80 | (value & 0x3F));
      break;
    case 0x105:
      if ((value & 1) == (chip.opl3 & 1)) break;
      chip.opl3 = (value & 1) ? 0xFF : 0;
      for (OplEmuChannel& channel : chip.channels) ChooseAgain(chip, channel);
      // Channel 6 keeps its rhythm routine, but it must write the new layout of samples.
      if (chip.rhythm & 0x20) chip.channels[6].render = RhythmRoutine(chip);
      break;
    default:
      break;
  }
}

void WriteOperator(OplEmuChip& chip, OplEmuOperator& op, int group, uint8_t value) {
  switch (group) {
    case 0x20: {
      if (value == op.reg_20) return;
      const uint8_t changed = op.reg_20 ^ value;
      op.reg_20 = value;
      op.trem_mask = (value & 0x80) ? 0xFF : 0;
      if (changed & 0x10) UpdateRates(chip, op);
      // A held note stands still in sustain; one that is not held does so only when its release
      // step is zero.
      SetZeroRate(op, Bit(OplEnvelope::Sustain), (value & 0x20) || op.release_step == 0);
      // These bits are the vibrato switch and the multiple, the two settings here that the phase
      // step or vibrato depends on.
      if (changed & 0x4F) {
        op.multiple = chip.multiple_steps[value & 15];
        UpdateFrequency(op);
      }
      return;
    }
    case 0x40:
      if (value == op.reg_40) return;
      op.reg_40 = value;
      UpdateTotalLevel(op);
      return;
    case 0x60: {
      const uint8_t changed = op.reg_60 ^ value;
      op.reg_60 = value;
      if (changed & 0x0F) SetDecay(chip, op, value & 15);
      if (changed & 0xF0) SetAttack(chip, op, value >> 4);
      return;
    }
    case 0x80: {
      if (value == op.reg_80) return;
      const uint8_t changed = op.reg_80 ^ value;
      op.reg_80 = value;
      const int s = value >> 4;
      // Steps of 16 up to 14 * 16 = 224; the top setting jumps to 31 * 16 = 496, close to silence.
      op.sustain_level = s < 15 ? 16 * s : 496;
      if (changed & 0x0F) SetRelease(chip, op, value & 15);
      return;
    }
    case 0xE0: {
      if (value == op.reg_e0) return;
      op.reg_e0 = value;
      // All eight waveforms need OPL3 mode and the first four need the select bit; otherwise the
      // value is forced to the sine. The mode counts as it is at the time of this write.
      const int mask = chip.opl3 ? 7 : chip.wave_select ? 3 : 0;
      const Waveform& wave = kWaveforms[value & mask];
      op.wave = wave.base;
      op.wave_mask = wave.mask;
      // The start becomes the top ten bits of the 32-bit phase, which KeyOn loads.
      op.wave_start = uint32_t{wave.start} << 22;
      return;
    }
  }
}

void WriteChannel(OplEmuChip& chip, OplEmuChannel& channel, int group, uint8_t value) {
  switch (group) {
    case 0xA0:
      if (IsSecondHalfOfActivePair(chip, channel)) return;
      if ((channel.freq_word & 0xFF) == value) return;
      channel.freq_word = (channel.freq_word & ~0xFFu) | value;
      SetChannelFrequency(chip, channel);
      return;
    case 0xB0: {
      if (IsSecondHalfOfActivePair(chip, channel)) return;
      // The frequency goes in before the key is handled, so a new note starts with its own pitch
      // and rates.
      if (((channel.freq_word >> 8) & 0x1F) != (value & 0x1Fu)) {
        channel.freq_word = (channel.freq_word & ~0x1F00u) | uint32_t(value & 0x1F) << 8;
        SetChannelFrequency(chip, channel);
      }
      if (((value ^ channel.reg_b0) & 0x20) == 0) return;
      channel.reg_b0 = value;
      const bool on = value & 0x20;
      SetKeys(channel, on, kKeyBitRegister);
      if (IsFirstHalfOfActivePair(chip, channel)) SetKeys((&channel)[1], on, kKeyBitRegister);
      return;
    }
    case 0xC0:
      ChooseRoutine(chip, channel, value);
      return;
  }
}

}  // namespace

const OplEmuTables& OPL_Emu_Tables() { return tables; }

void OPL_Emu_BuildTables() {
  if (tables_built) return;
  tables_built = true;
  for (int i = 0; i < 384; ++i) {
    // The volume halves every 32 entries, since 8 * 32 / 256 is one whole power of two. Entry 0
    // lies just under 65536 and so fits 16 bits.
    const double exponent = (255.0 - 8.0 * i) / 256.0 - 1.0;
    tables.volume[i] = static_cast<uint16_t>(65536.0 * std::pow(2.0, exponent) + 0.5);
  }
  int16_t sine[512];
  for (int i = 0; i < 512; ++i) {
    // Half a period, sampled at the middle of each step so that no point falls on zero.
    sine[i] = static_cast<int16_t>(4084.0 * std::sin((i + 0.5) * kPi / 512.0));
  }
  int16_t exponential[256];
  for (int j = 0; j < 256; ++j) {
    const double exponent = (255.0 - 8.0 * j) / 256.0 - 1.0;
    exponential[j] = static_cast<int16_t>(4085.0 * std::pow(2.0, exponent) + 0.5);
  }
  // The silent stretches hold the smallest sine value negated, -12, rather than 0.
  const int16_t quiet = static_cast<int16_t>(-sine[0]);
  auto& w = tables.wave;
  for (int i = 0; i < 4096; ++i) {
    int16_t value = quiet;
    if (i < 512)
      value = static_cast<int16_t>(-sine[i]);
    else if (i < 1024)
      value = sine[i - 512];
    else if (i < 1536)
      value = quiet;
    else if (i < 1792)
      value = static_cast<int16_t>(-exponential[1791 - i]);
    else if (i < 2048)
      value = exponential[i - 1792];
    else if (i < 2304)
      value = sine[i - 2048];
    else if (i < 2560)
      value = quiet;
    else if (i < 2816)
      value = sine[2 * (i - 2560)];
    else if (i < 3072)
      value = static_cast<int16_t>(-sine[2 * (i - 2816)]);
    else if (i < 3584)
      value = quiet;
    else if (i < 3840)
      value = sine[2 * (i - 3584)];
    else
      value = sine[2 * (i - 3840)];
    w[i] = value;
  }
  for (int block = 0; block < 8; ++block) {
    for (int top = 0; top < 16; ++top) {
      // Each block adds 8 and low frequency numbers take some away, never below 0. Block 4 with
      // top 8 gives (32 - 8) * 4 = 96; the largest, 56 * 4 = 224, still fits a byte.
      const int level = std::max(0, 8 * block - kKeyScaleLevelDrop[top]) * 4;
      tables.key_scale_level[block * 16 + top] = static_cast<uint8_t>(level);
    }
  }
}

// Replacing the channels also drops the pair masks, which OPL_Emu_SetRate fills in, so that call
// has to come after this one.
void OPL_Emu_Clear(OplEmuChip& chip) {
  for (OplEmuChannel& channel : chip.channels) channel = OplEmuChannel{};
  chip.four_op = 0;
  chip.note_select = 0;
  chip.rhythm = 0;
  chip.opl3 = 0;
}

void OPL_Emu_SetRate(OplEmuChip& chip, int rate) {
  // Outside this range the steps would not fit their 32 bits.
  rate = std::clamp(rate, 1000, 1000000);
  // The number of chip samples in one output sample. Steps grow with it: at half the chip's rate
  // they are twice as large.
  const double x = kOplChipRate / rate;
  chip.lfo_counter = 0;
  chip.noise_counter = 0;
  chip.noise = 1;
  chip.vib_index = 0;
  chip.trem_index = 0;
  chip.lfo_step = static_cast<uint32_t>(4096.0 * x + 0.5);
  chip.noise_step = chip.lfo_step;
  const uint32_t unit = static_cast<uint32_t>(2048.0 * x + 0.5);
  for (int i = 0; i < 16; ++i) chip.multiple_steps[i] = unit * kMultiples[i];
  for (int i = 0; i < 76; ++i) {
    const RateIndex index = LinearIndex(i);
    chip.linear_steps[i] =
        static_cast<uint32_t>(x * double(kRateFactors[index.factor] << index.shift));
  }
  for (int i = 0; i < 62; ++i) chip.attack_steps[i] = SearchAttackStep(i, x, chip.linear_steps[i]);
  for (int i = 62; i < 76; ++i) chip.attack_steps[i] = 0x8000000;
  for (int i = 0; i < 18; ++i) chip.channels[i].pair_mask = kPairMasks[i];

  // Since handlers skip unchanged values, writing 0xFF and then 0 forces the derived values to be
  // worked out from the new tables. The first sweep runs in OPL3 mode to cover both banks, and
  // passes over 0x105 to stay in it. The second repeats the first bank with the mode off, so
  // waveforms and routines end up chosen for OPL2.
  OPL_Emu_Write(chip, 0x105, 1);
  for (int reg = 0; reg <= 0x1FF; ++reg) {
    if (reg == 0x105) continue;
    OPL_Emu_Write(chip, reg, 0xFF);
    OPL_Emu_Write(chip, reg, 0);
  }
  OPL_Emu_Write(chip, 0x105, 0);
  for (int reg = 0; reg <= 0xFE; ++reg) {
    OPL_Emu_Write(chip, reg, 0xFF);
    OPL_Emu_Write(chip, reg, 0);
  }
}

void OPL_Emu_Write(OplEmuChip& chip, int reg, uint8_t value) {
  reg &= 0x1FF;
  const int group = reg & 0xF0;
  switch (group) {
    case 0x00:
      return WriteChipRegister(chip, reg, value);
    case 0x20:
    case 0x30:
    case 0x40:
    case 0x50:
    case 0x60:
    case 0x70:
    case 0x80:
    case 0x90:
    case 0xE0:
    case 0xF0:
      // Operator registers fill two rows of 16 addresses, so the mask folds 0x70 into 0x60, and so
      // on. Addresses that belong to no operator are ignored.
      if (OplEmuOperator* op = OperatorFor(chip, reg))
        WriteOperator(chip, *op, group & 0xE0, value);
      return;
    case 0xA0:
    case 0xC0:
      if (OplEmuChannel* channel = ChannelFor(chip, reg))
        WriteChannel(chip, *channel, group, value);
      return;
    case 0xB0:
      // The rhythm register exists only in the first bank; 0x1BD goes on to ChannelFor, which
      // finds no channel 13.
      if (reg == 0xBD) return WriteRhythm(chip, value);
      if (OplEmuChannel* channel = ChannelFor(chip, reg))
        WriteChannel(chip, *channel, group, value);
      return;
    default:
      return;
  }
}

void OPL_Emu_EnvelopeStep(OplEmuOperator& op) { OplEnvelopeStep(op); }

}  // namespace tw
