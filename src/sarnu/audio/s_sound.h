// Sound effects: which lump each one plays, and how loud it is where the listener stands.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "sarnu/data/sounds.h"
#include "shell/s_ranked.h"

namespace tw::sarnu {

inline constexpr int kMaxSoundChannels = 8;
// The sound curve has a loudness for each whole unit of distance up to this one.
inline constexpr int kFarthestHeard = 2024;

// Indexed by sound number. The sound script fills in the lump names.
extern std::array<SoundEffectInfo, kNumSounds> sound_table;

// The listener is the displayed player's object.
void S_SetSoundWorld(SoundWorld world);

// Reads the sndinfo script, which binds sounds to lumps and maps to songs.
void S_InitScript();

// After S_InitScript. `print` writes to the start-up screen.
void S_StartUpSound(void (*print)(const char* text));
// Runs by itself at exit.
void S_ShutdownSound();

// From a thing or a sound origin, by pointer or reference, or from the listener (nullptr).
// `volume` is 0 to 127.
void S_PlaySoundAtVolume(SoundOrigin origin, Sound sound, int volume);
inline void S_PlaySound(SoundOrigin origin, Sound sound) {
  S_PlaySoundAtVolume(origin, sound, kMaxVolume);
}

// Here too nullptr stands for the listener, from which the sounds from no place play.
void S_StopSoundsOf(SoundOrigin origin);
void S_SilenceAll();
bool S_IsSoundPlaying(SoundOrigin origin, Sound sound);

// Case matters. Sound::None when no sound has the tag.
Sound S_SoundNumberForTag(std::string_view tag);

// Once per frame. It also runs the sound sequences and keeps a CD track looping.
void S_UpdatePlayingSounds(const Actor* listener);

struct ChannelInfo {
  const Position* origin = nullptr;  // Null for a free channel.
  const Actor* actor = nullptr;      // Null also for a sector or polyobject.
  Sound sound = Sound::None;
  std::string_view lump_name{};
  int priority = 0;
  int distance = 0;  // Whole units from the view point.
};

// One row for each channel, for the debugging display.
std::vector<ChannelInfo> S_ChannelReport();

}  // namespace tw::sarnu
