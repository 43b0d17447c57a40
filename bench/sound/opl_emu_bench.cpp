// How much faster than real time the FM emulator renders a full chip.
#include <benchmark/benchmark.h>

#include <vector>

#include "sound/opl/opl_emu.h"

namespace tw {
namespace {

constexpr int kRate = 44100;

// Every one of the eighteen channels holds a note with vibrato, tremolo and feedback.
void SoundEighteenVoices(OplEmuChip& chip) {
  OPL_Emu_BuildTables();
  OPL_Emu_Clear(chip);
  OPL_Emu_SetRate(chip, kRate);
  OPL_Emu_Write(chip, 0x105, 1);
  OPL_Emu_Write(chip, 0x01, 0x20);
  constexpr int kOperators[9][2] = {{0, 3},   {1, 4},   {2, 5},   {8, 11}, {9, 12},
                                    {10, 13}, {16, 19}, {17, 20}, {18, 21}};
  for (int voice = 0; voice < 18; ++voice) {
    const int bank = voice < 9 ? 0 : 0x100;
    const int channel = voice % 9;
    for (int op : kOperators[channel]) {
      OPL_Emu_Write(chip, bank | (0x20 + op), 0xE1);
      OPL_Emu_Write(chip, bank | (0x40 + op), op == kOperators[channel][0] ? 0x10 : 0x00);
      OPL_Emu_Write(chip, bank | (0x60 + op), 0xF2);
      OPL_Emu_Write(chip, bank | (0x80 + op), 0x34);
      OPL_Emu_Write(chip, bank | (0xE0 + op), voice % 4);
    }
    OPL_Emu_Write(chip, bank | (0xC0 + channel), 0x30 | 0x0C);
    const int fnum = 400 + 17 * voice;
    OPL_Emu_Write(chip, bank | (0xA0 + channel), fnum & 0xFF);
    OPL_Emu_Write(chip, bank | (0xB0 + channel), 0x20 | (4 << 2) | (fnum >> 8));
  }
}

void BM_OplEighteenVoicesOneSecond(benchmark::State& state) {
  OplEmuChip chip;
  SoundEighteenVoices(chip);
  std::vector<int32_t> buffer(2 * 512);
  for (auto _ : state) {
    for (int done = 0; done < kRate; done += 512) {
      OPL_Emu_RenderStereo(chip, 512, buffer.data());
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  // Seconds of sound made in each second of work.
  state.counters["x_real_time"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OplEighteenVoicesOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
