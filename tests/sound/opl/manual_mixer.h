// The FM library on the emulator, with the mixer's own thread held still once the chip is found,
// so that a test makes the sound itself and the music clock moves only when it does.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <vector>

#include "sound/opl/opl.h"
#include "sound/opl/opl_drivers.h"

namespace tw::test {

inline constexpr int kMixRate = 44100;

class ManualMixer {
 public:
  // With open_mixer false the FM library opens the audio device itself.
  explicit ManualMixer(bool open_mixer = true, int buffer_frames = 1024) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("OPL_DRIVER");
    if (open_mixer) {
      SDL_InitSubSystem(SDL_INIT_AUDIO);
      Mix_OpenAudio(kMixRate, AUDIO_S16LSB, 2, buffer_frames);
    } else {
      OPL_SetSampleRate(kMixRate);
    }
    opened_mixer_ = open_mixer;
    kind = OPL_Init(0x388);
    SDL_PauseAudio(1);
    SDL_LockAudio();  // Waits for a mix in progress.
    SDL_UnlockAudio();
  }

  ~ManualMixer() {
    OPL_Shutdown();
    if (opened_mixer_) {
      Mix_CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }

  ManualMixer(const ManualMixer&) = delete;
  ManualMixer& operator=(const ManualMixer&) = delete;

  // Interleaved left and right.
  std::vector<int16_t> Mix(int frames) {
    std::vector<int16_t> out(2 * frames);
    OplSdlMix(nullptr, reinterpret_cast<uint8_t*>(out.data()), 4 * frames);
    return out;
  }

  static int Frames(int ms) { return kMixRate * ms / 1000; }

  OplChipKind kind = kOplNone;

 private:
  bool opened_mixer_ = false;
};

// From the first to the last rising zero crossing of one side, interpolated between samples.
inline double MeasureFrequency(const std::vector<int16_t>& stereo, int side = 0) {
  double first = -1, last = -1;
  int crossings = 0;
  for (size_t i = 2 + side; i < stereo.size(); i += 2) {
    const double a = stereo[i - 2], b = stereo[i];
    if (a < 0 && b >= 0) {
      const double at = double(i / 2 - 1) + (-a / (b - a));
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  return crossings < 2 ? 0 : (crossings - 1) * kMixRate / (last - first);
}

inline bool Silent(const std::vector<int16_t>& samples) {
  for (int16_t s : samples) {
    if (s != 0) return false;
  }
  return true;
}

}  // namespace tw::test
