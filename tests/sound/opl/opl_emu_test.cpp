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
}

}  // namespace
}  // namespace tw
