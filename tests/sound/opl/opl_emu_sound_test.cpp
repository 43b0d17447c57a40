// What the emulated chip sounds like, measured on its output.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sound/opl/opl_emu.h"
#include "sound/opl/opl_emu_envelope.h"

namespace tw {
namespace {

constexpr int kRate = 44100;

// Modulator and carrier register offsets of each register channel.
constexpr int kModulator[9] = {0, 1, 2, 8, 9, 10, 16, 17, 18};
constexpr int kCarrier[9] = {3, 4, 5, 11, 12, 13, 19, 20, 21};

class Chip {
 public:
  Chip() {
    OPL_Emu_BuildTables();
    OPL_Emu_Clear(chip);
    OPL_Emu_SetRate(chip, kRate);
  }

  void Write(int reg, int value) { OPL_Emu_Write(chip, reg, uint8_t(value)); }

  // A sine that holds at full level, attack at once; or a silent operator.
  void Operator(int bank, int offset, bool audible, int multiple = 1, int waveform = 0) {
    Write(bank | (0x20 + offset), 0x20 | multiple);
    Write(bank | (0x40 + offset), 0);
    Write(bank | (0x60 + offset), audible ? 0xF0 : 0x00);
    Write(bank | (0x80 + offset), 0x00);
    Write(bank | (0xE0 + offset), waveform);
  }

  // A pure tone: a silent modulator under a sine carrier.
  void Tone(int bank, int channel, int fnum, int block, int multiple = 1) {
    Operator(bank, kModulator[channel], false);
    Operator(bank, kCarrier[channel], true, multiple);
    Write(bank | (0xC0 + channel), 0x30);
    Play(bank, channel, fnum, block);
  }

  void Play(int bank, int channel, int fnum, int block) {
    Write(bank | (0xA0 + channel), fnum & 0xFF);
    Write(bank | (0xB0 + channel), 0x20 | block << 2 | fnum >> 8);
  }

  std::vector<int32_t> Mono(int count) {
    std::vector<int32_t> out(count);
    OPL_Emu_RenderMono(chip, count, out.data());
    return out;
  }

  // Left and right.
  std::vector<int32_t> Stereo(int count) {
    std::vector<int32_t> out(2 * count);
    OPL_Emu_RenderStereo(chip, count, out.data());
    return out;
  }

  OplEmuChip chip;
};

// From the first to the last rising zero crossing, interpolated between samples.
double MeasureFrequency(const std::vector<int32_t>& samples, int stride = 1) {
  double first = -1, last = -1;
  int crossings = 0;
  for (size_t i = stride; i < samples.size(); i += stride) {
    const double a = samples[i - stride], b = samples[i];
    if (a < 0 && b >= 0) {
      const double at = (i / stride - 1) + (-a / (b - a));
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  return (crossings - 1) * kRate / (last - first);
}

int64_t Energy(const std::vector<int32_t>& samples) {
  int64_t sum = 0;
  for (int32_t s : samples) sum += int64_t{s} * s;
  return sum;
}

double ChipFrequency(int fnum, int block, double multiple) {
  return fnum * std::ldexp(1.0, block) * kOplChipRate / 1048576.0 * multiple;
}

TEST(OplEmuSoundTest, ATwoOperatorNoteSoundsAtItsFrequency) {
  struct Case {
    int fnum, block, multiple_register;
    double multiple;
  };
  const Case cases[] = {
      {580, 4, 1, 1.0},  // The A of the tuning fork.
      {345, 3, 1, 1.0}, {0x2AE, 5, 1, 1.0}, {580, 2, 2, 2.0}, {440, 4, 0, 0.5}, {500, 1, 15, 15.0},
  };
  for (const Case& c : cases) {
    Chip chip;
    chip.Tone(0, 4, c.fnum, c.block, c.multiple_register);
    const double expected = ChipFrequency(c.fnum, c.block, c.multiple);
    const double measured = MeasureFrequency(chip.Mono(kRate));
    EXPECT_NEAR(measured, expected, expected * 0.001) << c.fnum << " block " << c.block;
  }
}

TEST(OplEmuSoundTest, FourOperatorPairTakesItsRoutineAtTheNextConnectionWrite) {
  Chip chip;
  chip.Write(0x105, 1);
  chip.Write(0x104, 0x01);  // Channels 0 and 3 make a pair.
  const OplEmuChannel& first = chip.chip.channels[0];
  EXPECT_EQ(first.render, OplRoutine::ModulateStereo);
  // The chain's last operator, the second half's carrier, is all that is heard.
  chip.Operator(0, kModulator[0], false);
  chip.Operator(0, kCarrier[0], false);
  chip.Operator(0, kModulator[3], false);
  chip.Operator(0, kCarrier[3], true);
  EXPECT_EQ(first.render, OplRoutine::ModulateStereo);
  chip.Write(0xC3, 0x30);  // A write to either half chooses for the pair.
  EXPECT_EQ(first.render, OplRoutine::FourChain);
  chip.Write(0x104, 0x00);
  chip.Write(0xC3, 0x30);  // The same value: nothing is chosen.
  EXPECT_EQ(first.render, OplRoutine::FourChain);
  chip.Write(0x104, 0x01);
  chip.Write(0xC3, 0x31);
  EXPECT_EQ(first.render, OplRoutine::FourTwoPairs);
  chip.Write(0xC3, 0x30);
  chip.Write(0xC0, 0x30);  // The first half's output bits serve the pair.

  // The first half's frequency and key drive both; the second half's own are ignored.
  chip.Play(0, 3, 300, 6);
  EXPECT_EQ(Energy(chip.Stereo(2000)), 0);
  chip.Play(0, 0, 580, 4);
  const std::vector<int32_t> out = chip.Stereo(kRate);
  EXPECT_NEAR(MeasureFrequency(out, 2), 440.0, 0.5);
  std::vector<int32_t> right(out.begin() + 1, out.end());
  EXPECT_NEAR(MeasureFrequency(right, 2), 440.0, 0.5);
}

TEST(OplEmuSoundTest, FourOperatorModesSoundThroughTheirOutputOperators) {
  // Operators 0..3: which are heard in each mode, from the two connection bits.
  struct Case {
    int c1, c2;
    OplRoutine routine;
    int heard;  // The operator that alone is audible.
  };
  const Case cases[] = {{0, 0, OplRoutine::FourChain, 3},
                        {1, 0, OplRoutine::FourAddFirst, 0},
                        {0, 1, OplRoutine::FourTwoPairs, 1},
                        {1, 1, OplRoutine::FourAddThree, 2}};
  const int offsets[4] = {kModulator[1], kCarrier[1], kModulator[4], kCarrier[4]};
  for (const Case& c : cases) {
    Chip chip;
    chip.Write(0x105, 1);
    chip.Write(0x104, 0x02);  // Channels 1 and 4.
    for (int op = 0; op < 4; ++op) chip.Operator(0, offsets[op], op == c.heard);
    chip.Write(0xC1, 0x30 | c.c1);
    chip.Write(0xC4, 0x30 | c.c2);
    EXPECT_EQ(chip.chip.channels[2].render, c.routine);
    chip.Play(0, 1, 580, 4);
    EXPECT_NEAR(MeasureFrequency(chip.Stereo(kRate), 2), 440.0, 0.5) << int(c.routine);
  }
}

TEST(OplEmuSoundTest, EachRhythmInstrumentSounds) {
  const struct {
    int bit;
    const char* name;
  } instruments[] = {
      {0x10, "bass drum"}, {0x08, "snare"}, {0x04, "tom-tom"}, {0x02, "cymbal"}, {0x01, "hi-hat"}};
  for (bool opl3 : {false, true}) {
    for (const auto& instrument : instruments) {
      Chip chip;
      if (opl3) chip.Write(0x105, 1);
      for (int channel = 6; channel < 9; ++channel) {
        chip.Operator(0, kModulator[channel], true);
        chip.Operator(0, kCarrier[channel], true);
        chip.Write(0xA0 + channel, 0x80);
        chip.Write(0xB0 + channel, 4 << 2 | 1);
      }
      chip.Write(0xBD, 0x20);
      EXPECT_EQ(chip.chip.channels[6].render,
                opl3 ? OplRoutine::RhythmStereo : OplRoutine::RhythmMono);
      EXPECT_EQ(Energy(opl3 ? chip.Stereo(4000) : chip.Mono(4000)), 0) << instrument.name;
      chip.Write(0xBD, 0x20 | instrument.bit);
      const std::vector<int32_t> out = opl3 ? chip.Stereo(4000) : chip.Mono(4000);
      EXPECT_GT(Energy(out), 0) << instrument.name;
      if (opl3) {
        for (size_t i = 0; i < out.size(); i += 2) ASSERT_EQ(out[i], out[i + 1]);
      }
    }
  }
}

TEST(OplEmuSoundTest, RhythmModeOffGivesChannelSixItsOwnRoutineAndReleasesTheDrums) {
  Chip chip;
  chip.Write(0xC6, 0x01);
  chip.Write(0xBD, 0x30);
  EXPECT_EQ(chip.chip.channels[6].op[0].keys, 2);
  chip.Write(0xBD, 0x00);
  EXPECT_EQ(chip.chip.channels[6].render, OplRoutine::AddMono);
  EXPECT_EQ(chip.chip.channels[6].op[0].keys, 0);
  EXPECT_EQ(chip.chip.channels[6].op[0].state, OplEnvelope::Release);
}

TEST(OplEmuSoundTest, MonoRenderingLeavesOutTheSecondBank) {
  Chip chip;
  chip.Tone(0x100, 2, 580, 4);
  EXPECT_EQ(Energy(chip.Mono(4000)), 0);
  chip.Tone(0, 2, 580, 4);
  EXPECT_GT(Energy(chip.Mono(4000)), 0);
}

TEST(OplEmuSoundTest, AQuietChannelStandsStillAndForgetsItsFeedback) {
  Chip chip;
  OplEmuChannel& channel = chip.chip.channels[0];
  channel.op[0].phase = 12345;
  channel.op[1].phase = 678;
  channel.out_prev = 9;
  channel.out_last = -4;
  chip.Mono(100);
  EXPECT_EQ(channel.op[0].phase, 12345u);
  EXPECT_EQ(channel.op[1].phase, 678u);
  EXPECT_EQ(channel.out_prev, 0);
  EXPECT_EQ(channel.out_last, 0);
}

TEST(OplEmuSoundTest, FeedbackZeroStillModulatesByOneAfterANegativeSum) {
  // With shift 31 the unsigned sum gives 1 exactly when it is negative, so the carrier reads
  // one position later than an unmodulated one.
  Chip chip;
  chip.Tone(0, 0, 580, 4);
  Chip reference;
  reference.Tone(0, 0, 580, 4);
  OplEmuChannel& channel = chip.chip.channels[0];
  channel.out_prev = -3;
  channel.out_last = 1;
  const std::vector<int32_t> shifted = chip.Mono(1);
  const std::vector<int32_t> plain = reference.Mono(1);
  const OplEmuTables& t = OPL_Emu_Tables();
  const OplEmuOperator& carrier = reference.chip.channels[0].op[1];
  const int level = carrier.level_now + carrier.env;
  const uint32_t position = carrier.phase >> 22;
  EXPECT_EQ(plain[0], (t.wave[position & 1023] * t.volume[level]) >> 16);
  EXPECT_EQ(shifted[0], (t.wave[(position + 1) & 1023] * t.volume[level]) >> 16);
}

}  // namespace
}  // namespace tw
