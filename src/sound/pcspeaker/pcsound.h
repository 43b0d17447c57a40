// Square-wave tones as a PC speaker makes them. The library asks its caller for one tone at a
// time and renders it through the first driver that starts.
#pragma once

namespace tw {

// Fills in how long the next tone lasts and its frequency; 0 Hz is silence.
using PcSoundCallback = void (*)(int* duration_ms, int* frequency_hz);

struct PcSoundDriver {
  const char* name;
  bool (*startup)(PcSoundCallback callback);
  void (*shutdown)();
};

void PCSound_SetSampleRate(int rate);
// True when a driver runs. PCSOUND_DRIVER in the environment names the only driver to try.
bool PCSound_Init(PcSoundCallback callback);
void PCSound_Shutdown();

// The drivers, in the order they are tried.
extern const PcSoundDriver pcsound_windows_driver;
extern const PcSoundDriver pcsound_sdl_driver;

// The level that the SDL driver adds to both channels, and how it picks the sign.
inline constexpr int kPcSoundLevel = 8192;

}  // namespace tw
