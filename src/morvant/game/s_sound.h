// Morvant's sound effects and songs. A sound's priority falls with its distance, one channel at a
// time holds an ambient sound, and each sound may limit how many copies of it play at once.
#pragma once

#include <array>
#include <cstdint>

#include "morvant/data/sounds.h"
#include "shell/s_ranked.h"

namespace tw::morvant {

inline constexpr int kMaxSoundChannels = 8;
// The volume curve has an entry for each whole unit closer than this.
inline constexpr int kHearingDistance = 1600;

// Indexed by sound number; patch files change the rows.
extern std::array<SoundEffectInfo, kNumSounds> sound_table;

// The listener is the console player's object.
void S_SetSoundWorld(SoundWorld world);

void S_Init();
void S_ShutdownSound();

// From the effects volume and the data's curve. With full false only the nearest entry changes,
// which is all a volume slider needs while it moves.
void S_BuildVolumeCurve(bool full);

// A null origin is the listener.
void S_PlaySound(SoundOrigin origin, Sound sound);
// For ambient sequences: at a given volume (0 to 127), in the centre, on a free channel only.
void S_PlaySoundAtVolume(SoundOrigin origin, Sound sound, int volume);
// Every sound from there.
void S_StopOriginSound(const Position* origin);
// Once per frame.
void S_UpdateChannels();

// The song of the level in `game`; the channels start empty.
void S_StartLevelMusic();
// Songs 0 to 50; any other number only stops the current song. The current song plays on.
void S_PlaySong(int song, bool looping);
// After music_volume changed: at 0 the song pauses until it rises again.
void S_SetMusicVolume();
void S_PauseMusic();
void S_ResumeMusic();

inline constexpr int kTitleSong = 48;
inline constexpr int kIntermissionSong = 49;
inline constexpr int kFinaleSong = 50;

// For the status bar's display of what is sounding.
struct SoundDebugInfo {
  struct Channel {
    int32_t sound = 0;
    int16_t priority = 0;
    const char* name = nullptr;
    const Position* origin = nullptr;
    const Actor* actor = nullptr;  // The origin, when that is a thing.
    int32_t distance = 0;          // Whole units from the view point; 0 without an origin.
  };
  int channel_count = 0;
  int music_volume = 0;
  int sfx_volume = 0;
  std::array<Channel, kMaxSoundChannels> channels{};
};
void S_FillSoundDebugInfo(SoundDebugInfo& info);

}  // namespace tw::morvant
