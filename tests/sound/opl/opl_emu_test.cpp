#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sound/opl/opl_emu.h"

namespace tw {
namespace {

OplEmuChip NewChip(int rate = 44100) {
  OPL_Emu_BuildTables();
  OplEmuChip chip;
  OPL_Emu_Clear(chip);
  OPL_Emu_SetRate(chip, rate);
  return chip;
}

TEST(OplEmuTest, TablesHoldTheirCheckValues) {
  OPL_Emu_BuildTables();
  const OplEmuTables& t = OPL_Emu_Tables();
  EXPECT_EQ(t.volume[0], 65359);
  EXPECT_EQ(t.volume[32], 32679);
  EXPECT_EQ(t.volume[383], 16);
  // The sine's half period, its quiet fill and the exponential curve.
  EXPECT_EQ(t.wave[512], 12);
  EXPECT_EQ(t.wave[512 + 255], 4083);
  EXPECT_EQ(t.wave[512 + 256], 4083);
  EXPECT_EQ(t.wave[255], -4083);
  EXPECT_EQ(t.wave[1024], -12);
  EXPECT_EQ(t.wave[1792], 4074);
  EXPECT_EQ(t.wave[2047], 16);
  EXPECT_EQ(t.wave[1791], -4074);
  EXPECT_EQ(t.wave[2561], t.wave[512 + 2]);
  EXPECT_EQ(t.wave[2817], -t.wave[512 + 2]);
  // max(0, 8 * block - drop) * 4
  EXPECT_EQ(t.key_scale_level[0x7F], 56 * 4);
  EXPECT_EQ(t.key_scale_level[0x10], 0);
  EXPECT_EQ(t.key_scale_level[7 * 16], 0);
  EXPECT_EQ(t.key_scale_level[7 * 16 + 1], 24 * 4);
}

// Each stretch of the wave table at its first entry, a quarter and half way in, and its last.
TEST(OplEmuTest, TheWaveTableJoinsItsCurvesStretchByStretch) {
  OPL_Emu_BuildTables();
  const auto& w = OPL_Emu_Tables().wave;
  const struct {
    int first, last;
    int values[4];
  } stretches[] = {
      {0, 511, {-12, -2896, -4083, -12}},      // The sine's negative half.
      {512, 1023, {12, 2896, 4083, 12}},       // Its positive half.
      {1024, 1535, {-12, -12, -12, -12}},      // Quiet.
      {1536, 1791, {-16, -65, -260, -4074}},   // The falling curve, negated.
      {1792, 2047, {4074, 1018, 255, 16}},     // The falling curve.
      {2048, 2303, {12, 1574, 2896, 4083}},    // The sine's first quarter.
      {2304, 2559, {-12, -12, -12, -12}},      // Quiet.
      {2560, 2815, {12, 2896, 4083, 37}},      // The sine at double speed.
      {2816, 3071, {-12, -2896, -4083, -37}},  // The same, negated.
      {3072, 3583, {-12, -12, -12, -12}},      // Quiet.
      {3584, 3839, {12, 2896, 4083, 37}},      // The sine at double speed, twice.
      {3840, 4095, {12, 2896, 4083, 37}},
  };
  for (const auto& s : stretches) {
    const int length = s.last + 1 - s.first;
    const int at[4] = {s.first, s.first + length / 4, s.first + length / 2, s.last};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(w[at[k]], s.values[k]) << "entry " << at[k];
  }
}

TEST(OplEmuTest, StepsAt44100HoldTheirCheckValues) {
  const OplEmuChip chip = NewChip();
  EXPECT_EQ(chip.lfo_step, 4618u);
  EXPECT_EQ(chip.noise_step, 4618u);
  EXPECT_EQ(chip.multiple_steps[0], 2309u);
  EXPECT_EQ(chip.multiple_steps[15], 2309u * 30);
  EXPECT_EQ(chip.linear_steps[0], 2308u);
  EXPECT_EQ(chip.attack_steps[0], 2342u);
  EXPECT_EQ(chip.attack_steps[31], 517550u);
  EXPECT_EQ(chip.attack_steps[51], 17022220u);
  EXPECT_EQ(chip.attack_steps[60], 75654824u);
  EXPECT_EQ(chip.attack_steps[62], 0x8000000u);
  // Twice the chip's multipliers.
  constexpr uint32_t kMultiples[16] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20, 24, 24, 30, 30};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(chip.multiple_steps[i], 2309u * kMultiples[i]) << i;
  // The linear steps of each kind of index: four factors an octave, then the fast rates.
  const std::pair<int, uint32_t> linear[] = {
      {1, 2886},      {2, 3463},      {3, 4040},      {4, 4617},      {27, 258585},  {51, 16549492},
      {52, 18913706}, {55, 33098985}, {59, 66197971}, {60, 75654824}, {75, 75654824}};
  for (const auto& [index, step] : linear) EXPECT_EQ(chip.linear_steps[index], step) << index;
}

// The search of the attack steps runs whole attacks, skipping the samples between carries; other
// rates reach both the slow steps and the fast ones that carry more than once a sample.
TEST(OplEmuTest, AttackStepsAtOtherRatesHoldTheirCheckValues) {
  struct Case {
    int rate;
    int index;
    uint32_t step;
  };
  const Case cases[] = {
      {8000, 0, 12912}, {8000, 30, 2494943}, {8000, 52, 104261804}, {8000, 61, 417047219},
      {22050, 0, 4685}, {22050, 30, 901515}, {22050, 52, 40348624}, {22050, 61, 112015555},
      {49716, 0, 2078}, {49716, 30, 399071}, {49716, 52, 17256415}, {49716, 61, 67108732},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NewChip(c.rate).attack_steps[c.index], c.step) << c.rate << " Hz, " << c.index;
  }
}

// Channel 0's carrier: register offset 3.
OplEmuOperator& Carrier(OplEmuChip& chip) { return chip.channels[0].op[1]; }

void KeyOn(OplEmuChip& chip, int block) {
  OPL_Emu_Write(chip, 0xA0, 0x80);
  OPL_Emu_Write(chip, 0xB0, 0x20 | block << 2 | 1);
}

int StepsToFullLevel(OplEmuOperator& op) {
  int steps = 0;
  while (op.env > 0 && steps < 100000) {
    OPL_Emu_EnvelopeStep(op);
    ++steps;
  }
  return steps;
}

TEST(OplEmuTest, AttackTakesItsSearchedStepOrEndsInOneSample) {
  struct Case {
    uint8_t reg_20;  // 0x10: the key-scale rate follows the note.
    uint8_t attack_decay;
    int block;
    int steps;  // To full level from silence; 0 for never.
  };
  const Case cases[] = {
      {0x30, 0xF0, 7, 1},  // Step index 60 + 15: one sample.
      {0x30, 0xF0, 1, 1},  // 60 + 2 = 62.
      {0x20, 0xF0, 0, 7},  // 60: 9 chip samples, 7 at this rate.
      {0x20, 0x00, 4, 0},  // Attack rate 0 holds silence.
  };
  for (const Case& c : cases) {
    OplEmuChip chip = NewChip();
    OPL_Emu_Write(chip, 0x23, c.reg_20);
    OPL_Emu_Write(chip, 0x63, c.attack_decay);
    KeyOn(chip, c.block);
    OplEmuOperator& op = Carrier(chip);
    EXPECT_EQ(op.state, OplEnvelope::Attack);
    EXPECT_EQ(op.env, 511);
    const int steps = StepsToFullLevel(op);
    EXPECT_EQ(c.steps ? steps : op.env, c.steps ? c.steps : 511) << int(c.attack_decay);
  }
}

TEST(OplEmuTest, SustainHoldsOnlyWithTheEnvelopeTypeBit) {
  for (bool hold : {true, false}) {
    OplEmuChip chip = NewChip();
    OPL_Emu_Write(chip, 0x23, hold ? 0x21 : 0x01);
    OPL_Emu_Write(chip, 0x63, 0xFF);
    OPL_Emu_Write(chip, 0x83, 0xF4);  // Sustain level 15, release 4.
    OplEmuOperator& op = Carrier(chip);
    EXPECT_EQ(op.sustain_level, 496);
    KeyOn(chip, 4);
    for (int i = 0; i < 5000 && op.state != OplEnvelope::Sustain; ++i) OPL_Emu_EnvelopeStep(op);
    ASSERT_EQ(op.state, OplEnvelope::Sustain);
    const int level = op.env;
    for (int i = 0; i < 20000; ++i) OPL_Emu_EnvelopeStep(op);
    if (hold) {
      EXPECT_EQ(op.env, level);
    } else {
      EXPECT_EQ(op.state, OplEnvelope::Off);
      EXPECT_EQ(op.env, 511);
    }
  }
}

TEST(OplEmuTest, AHeldKeyKeepsTheAttackFromRestarting) {
  OplEmuChip chip = NewChip();
  OPL_Emu_Write(chip, 0x23, 0x21);
  OPL_Emu_Write(chip, 0x63, 0x40);  // A slow attack.
  OPL_Emu_Write(chip, 0xBD, 0x21);  // Rhythm mode: the hi-hat is channel 7's modulator.
  OplEmuOperator& hat = chip.channels[7].op[0];
  EXPECT_EQ(hat.keys, 2);
  hat.phase = 0x12345678;
  OPL_Emu_Write(chip, 0xB7, 0x20);
  EXPECT_EQ(hat.keys, 3);
  EXPECT_EQ(hat.phase, 0x12345678u);
  OPL_Emu_Write(chip, 0xBD, 0x20);
  OPL_Emu_Write(chip, 0xB7, 0x00);
  EXPECT_EQ(hat.state, OplEnvelope::Release);

  // A restart keeps the envelope where it was, but the phase goes back to the wave's start.
  OplEmuOperator& op = Carrier(chip);
  OPL_Emu_Write(chip, 0xE3, 0);
  op.env = 300;
  op.phase = 5;
  KeyOn(chip, 4);
  EXPECT_EQ(op.env, 300);
  EXPECT_EQ(op.phase, 512u << 22);
}

TEST(OplEmuTest, WaveformsNeedTheirSelectionBits) {
  struct Case {
    bool opl3, wave_select;
    uint8_t value;
    uint32_t base;
  };
  const Case cases[] = {{false, false, 3, 0},
                        {false, true, 3, 2048},
                        {false, true, 6, 512},
                        {true, false, 6, 256},
                        {true, false, 7, 1024}};
  for (const Case& c : cases) {
    OplEmuChip chip = NewChip();
    if (c.opl3) OPL_Emu_Write(chip, 0x105, 1);
    if (c.wave_select) OPL_Emu_Write(chip, 0x01, 0x20);
    OPL_Emu_Write(chip, 0xE3, c.value);
    EXPECT_EQ(Carrier(chip).wave, c.base) << int(c.value);
  }
}

TEST(OplEmuTest, EachWaveformHasItsBaseMaskAndStart) {
  constexpr struct {
    uint32_t base, mask, start;
  } kWaveforms[8] = {{0, 1023, 512},  {512, 1023, 0},    {512, 511, 0},   {2048, 511, 0},
                     {2560, 1023, 0}, {3072, 1023, 512}, {256, 512, 512}, {1024, 1023, 256}};
  OplEmuChip chip = NewChip();
  OPL_Emu_Write(chip, 0x105, 1);
  for (uint8_t waveform = 0; waveform < 8; ++waveform) {
    OPL_Emu_Write(chip, 0xE3, waveform);
    const OplEmuOperator& op = Carrier(chip);
    EXPECT_EQ(op.wave, kWaveforms[waveform].base) << int(waveform);
    EXPECT_EQ(op.wave_mask, kWaveforms[waveform].mask) << int(waveform);
    EXPECT_EQ(op.wave_start, kWaveforms[waveform].start << 22) << int(waveform);
  }
}

TEST(OplEmuTest, UnchangedValuesChangeNothing) {
  OplEmuChip chip = NewChip();
  OPL_Emu_Write(chip, 0x63, 0xA5);
  OplEmuOperator& op = Carrier(chip);
  op.attack_step = 1;  // Marks whether the attack is set again.
  OPL_Emu_Write(chip, 0x63, 0xA7);
  EXPECT_EQ(op.attack_step, 1u);
  EXPECT_EQ(op.decay_step, chip.linear_steps[op.rate_key + 4 * 7]);

  // Bank 1's pair needs the chip's third mode, set only by a change of bit 0.
  OPL_Emu_Write(chip, 0x104, 0x08);
  OPL_Emu_Write(chip, 0x105, 0);
  EXPECT_EQ(chip.channels[9].render, OplRoutine::ModulateMono);
  OPL_Emu_Write(chip, 0x105, 1);
  EXPECT_EQ(chip.channels[9].render, OplRoutine::FourChain);
  chip.channels[9].render = OplRoutine::ModulateStereo;
  OPL_Emu_Write(chip, 0x105, 3);
  EXPECT_EQ(chip.channels[9].render, OplRoutine::ModulateStereo);

  // The second half of an active pair ignores its frequency registers.
  const uint32_t word = chip.channels[10].freq_word;
  OPL_Emu_Write(chip, 0x1A3, 0x99);
  OPL_Emu_Write(chip, 0x1B3, 0x3F);
  EXPECT_EQ(chip.channels[10].freq_word, word);
  EXPECT_EQ(chip.channels[10].op[1].keys, 0);
  OPL_Emu_Write(chip, 0x1B0, 0x3F);
  EXPECT_EQ(chip.channels[10].op[1].keys, 1);
  EXPECT_EQ(chip.channels[10].freq_word & 0xFFFF, 0x1F00u);
}

TEST(OplEmuTest, VibratoAndTremoloFollowTheLfoTicks) {
  // Vibrato shifts of the eight table entries and which way they move the pitch.
  struct Depth {
    uint8_t rhythm;  // Bits 6 and 7 of the rhythm register deepen vibrato and tremolo.
    int trem_shift, vib_extra;
  };
  for (const Depth depth : {Depth{0x00, 2, 1}, Depth{0xC0, 0, 0}}) {
    OplEmuChip chip = NewChip();
    OPL_Emu_Write(chip, 0xBD, depth.rhythm);
    OPL_Emu_Write(chip, 0x23, 0xE1);  // Tremolo, vibrato, hold, multiple 1.
    OPL_Emu_Write(chip, 0x63, 0xF0);
    OPL_Emu_Write(chip, 0xA0, 0xFF);
    OPL_Emu_Write(chip, 0xB0, 0x20 | 4 << 2 | 3);  // F-number 0x3FF: vibrato strength 7.
    OplEmuOperator& op = Carrier(chip);
    ASSERT_EQ(op.vib_strength, 7);
    constexpr int kVibrato[8] = {1, 0, 1, 30, -127, -128, -127, -98};
    constexpr int kTremolo[52] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                  13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                  25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13,
                                  12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0};
    // A tick every 256 chip samples: 227 or 228 output samples at 44100 Hz.
    int32_t out[1];
    int samples = 0, last_tick = 0;
    for (int tick = 0; tick < 104; ++tick) {
      const int e = kVibrato[(tick % 32) >> 2];
      const int shift = (e & 7) + depth.vib_extra;
      uint32_t step = op.phase_step;
      if ((7 >> shift) != 0) {
        const uint32_t amount = op.vib_amount >> shift;
        step = e < 0 ? step - amount : step + amount;
      }
      const int level = op.total_level + (kTremolo[tick % 52] >> depth.trem_shift);
      const uint8_t index = chip.vib_index;
      while (chip.vib_index == index) {
        OPL_Emu_RenderMono(chip, 1, out);
        ++samples;
        ASSERT_EQ(op.phase_step_now, step) << "tick " << tick;
        ASSERT_EQ(op.level_now, level) << "tick " << tick;
      }
      if (tick > 0) {
        EXPECT_NEAR(samples - last_tick, 256 * 44100 / kOplChipRate, 1.0);
      }
      last_tick = samples;
    }
  }
}

TEST(OplEmuTest, KeyScalingFollowsTheNoteAndItsSelectedBit) {
  struct Case {
    uint8_t note_select, reg_40;
    int fnum, block;
    int total_level, rate_key;  // With the key-scale rate following the whole note.
  };
  const Case cases[] = {
      {0x00, 0x40, 0x3FF, 7, 112 + 0, 15},   // Base 224, halved; bit 9 of the F-number.
      {0x00, 0x80, 0x1FF, 7, 46, 14},        // Base 184 (top bits 7), quartered; bit 9 clear.
      {0x40, 0x80, 0x1FF, 7, 46, 15},        // Bit 8 chosen instead.
      {0x00, 0xC5, 0x3FF, 7, 224 + 20, 15},  // Full base plus level 5.
      {0x00, 0x05, 0x3FF, 7, 20, 15},        // No key scaling.
      {0x00, 0xC0, 0x3FF, 0, 0, 1},          // Block 0 has no drop.
  };
  for (const Case& c : cases) {
    OplEmuChip chip = NewChip();
    OPL_Emu_Write(chip, 0x08, c.note_select);
    OPL_Emu_Write(chip, 0x23, 0x10);
    OPL_Emu_Write(chip, 0x43, c.reg_40);
    OPL_Emu_Write(chip, 0x63, 0x11);
    OPL_Emu_Write(chip, 0xA0, uint8_t(c.fnum));
    OPL_Emu_Write(chip, 0xB0, uint8_t(c.block << 2 | c.fnum >> 8));
    const OplEmuOperator& op = Carrier(chip);
    EXPECT_EQ(op.total_level, c.total_level) << int(c.reg_40);
    EXPECT_EQ(op.rate_key, c.rate_key) << int(c.note_select);
    EXPECT_EQ(op.decay_step, chip.linear_steps[c.rate_key + 4]);
    EXPECT_EQ(op.attack_step, chip.attack_steps[c.rate_key + 4]);
  }
}

TEST(OplEmuTest, NoiseShiftsOncePerTwelveBitCarryOfATwentyTwoBitCounter) {
  OplEmuChip chip = NewChip();
  OPL_Emu_Write(chip, 0xBD, 0x20);
  uint32_t counter = 0, noise = 1;
  std::vector<int32_t> out(2000);
  OPL_Emu_RenderMono(chip, int(out.size()), out.data());
  for (size_t i = 0; i < out.size(); ++i) {
    counter += chip.noise_step;
    for (uint32_t k = counter >> 12; k > 0; --k)
      noise = (noise ^ ((noise & 1) ? 0x800302 : 0)) >> 1;
    counter &= 0x3FFFFF;
  }
  EXPECT_EQ(chip.noise_counter, counter);
  EXPECT_EQ(chip.noise, noise);
  EXPECT_NE(noise, 1u);
}

}  // namespace
}  // namespace tw
