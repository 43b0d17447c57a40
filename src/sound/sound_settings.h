// The sound settings, which the games and the setup program both edit. Members are named after
// their configuration keys.
#pragma once

#include <string>

namespace tw {

// The values of snd_sfxdevice and snd_musicdevice.
enum SoundDevice : int {
  kDeviceNone = 0,
  kDevicePcSpeaker = 1,
  kDeviceAdlib = 2,
  kDeviceSb = 3,
  kDeviceSampled = 4,
  kDeviceGus = 5,
  kDeviceWavetable = 6,
  kDeviceSynthModule = 7,
  kDeviceGeneralMidi = 8,
  kDeviceSbWavetable = 9,
  kDeviceCdAudio = 10,
};

struct SoundSettings {
  int snd_musicdevice = kDeviceSb;
  int snd_sfxdevice = kDeviceSb;

  // Unused, but kept in the file.
  int snd_sbport = 0;
  int snd_sbirq = 0;
  int snd_sbdma = 0;
  int snd_mport = 0;

  int snd_maxslicetime_ms = 28;
  std::string snd_musiccmd;
  std::string snd_dmxoption;
  int snd_samplerate = 44100;
  int snd_cachesize = 64 * 1024 * 1024;
  int opl_io_port = 0x388;
  std::string timidity_cfg_path;
  std::string gus_patch_path;
  int gus_ram_kb = 1024;
  int use_libsamplerate = 0;
  float libsamplerate_scale = 0.65f;
};

inline SoundSettings sound_settings;

void I_BindSoundSettings();

}  // namespace tw
