// What a back end offers to the dispatcher.
#pragma once

#include <span>

#include "sound/i_sound.h"

namespace tw {

struct SoundModule {
  std::span<const int> devices;
  bool (*startup)(bool use_prefix);
  void (*shutdown)();
  int (*lump_number)(const SoundEffectInfo& sound);
  void (*update)();
  void (*update_params)(int channel, int volume, int separation);
  int (*start)(SoundEffectInfo& sound, int channel, int volume, int separation);
  void (*stop)(int handle);
  bool (*is_playing)(int handle);
  void (*precache)(std::span<SoundEffectInfo> sounds);  // May be null.
};

struct MusicModule {
  std::span<const int> devices;
  bool (*startup)();
  void (*shutdown)();
  void (*set_volume)(int volume);
  void (*pause)();
  void (*resume)();
  SongHandle (*register_song)(Bytes data);
  void (*unregister)(SongHandle song);
  void (*play)(SongHandle song, bool looping);
  void (*stop)();
  bool (*is_playing)();
  void (*poll)();  // May be null.
};

// The candidates, in the order they are tried.
struct SoundBackEnds {
  std::span<const SoundModule* const> effects;
  std::span<const MusicModule* const> music;
  // The mixer reads that file as it opens, which either side may be the first to do.
  void (*write_timidity_config)() = nullptr;
};

// I_InitSoundAndMusic with a given set of back ends.
void I_StartSoundBackEnds(const SoundBackEnds& back_ends, bool use_prefix);

}  // namespace tw
