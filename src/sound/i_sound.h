// The games' one way to sound and music. Calls go to the back ends chosen at start-up; without a
// back end they do nothing and answer 0, false or null.
#pragma once

#include <span>
#include <string>

#include "engine/util/m_bytes.h"
#include "sound/sound_settings.h"

namespace tw {

inline constexpr int kMaxVolume = 127;
inline constexpr int kMaxSeparation = 254;  // Fully right; 0 is fully left.
inline constexpr int kCentreSeparation = 128;

// A row of a game's sound table.
struct SoundEffectInfo {
  const char* tag_name = nullptr;   // The name that scripts use.
  char name[9] = {};                // The lump's name, without its prefix.
  int priority = 0;                 // Smaller is more important.
  SoundEffectInfo* link = nullptr;  // Plays that sound's lump instead.
  int pitch = -1;
  int volume = -1;  // Added to the volume of a linked sound.
  int usefulness = 0;
  int lumpnum = 0;
  int channel_count = -1;
  void* driver_data = nullptr;  // The back end's cached form of the sound.
};

using SongHandle = void*;

// A row of a game's music table.
struct MusicInfo {
  std::string name;  // The lump's name, without its prefix.
  int lumpnum = 0;
  Bytes data = {};  // The cached lump, while the song is current.
  SongHandle handle = nullptr;
};

// With use_prefix, a sound's lump is named "ds" ("dp" for the PC speaker) and the sound's name.
void I_InitSoundAndMusic(bool use_prefix);
void I_ShutdownSoundAndMusic();
// Once per frame.
void I_UpdateSoundAndMusic();

int I_SfxLumpNumber(const SoundEffectInfo& sound);
void I_SfxPrecache(std::span<SoundEffectInfo> sounds);
// The handle is the channel, or -1 when the sound cannot play. Volume and separation are clamped.
int I_SfxStart(SoundEffectInfo& sound, int channel, int volume, int separation);
void I_SfxUpdateChannel(int handle, int volume, int separation);
void I_SfxStop(int handle);
bool I_SfxIsPlaying(int handle);

// Hooks only: the music starts and stops with the effects.
inline void I_MusicInit() {}
inline void I_MusicShutdown() {}

void I_MusicSetVolume(int volume);
void I_MusicPause();
void I_MusicResume();
// Null when the song cannot be played. The data must stay valid until it is unregistered.
SongHandle I_MusicRegister(Bytes data);
void I_MusicUnregister(SongHandle song);
void I_MusicPlay(SongHandle song, bool looping);
void I_MusicStop();
bool I_MusicPlaying();

}  // namespace tw
