// Quarle's sound: effects by name, the voices of conversations and slideshows, and the songs.
#pragma once

#include <array>
#include <string_view>

#include "quarle/data/sounds.h"
#include "shell/s_channels.h"
#include "shell/s_music.h"

namespace tw::quarle {

// Volumes are from 0 to 127.
void S_Init(int sfx_volume, int music_volume, int voice_volume);

// From a thing or a sector's sound origin, by pointer or reference, or from nowhere (nullptr).
void S_PlaySound(SoundOrigin origin, Sound sound);
void S_StopObjectSound(SoundOrigin origin);

// Once per frame, for the console player's ears.
void S_UpdateSounds();

// Replaces the voice that is speaking. An empty name only silences it; a name without a lump
// leaves silence. Network games are played without voices.
void S_PlayVoice(std::string_view lump_name);
inline bool voices_disabled = false;

// 0 to 127; anything else is fatal.
void S_SetSfxLevel(int volume);
void S_SetMusicLevel(int volume);
void S_SetVoiceLevel(int volume);

// Songs 1 to 34; any other number is fatal.
void S_SwitchMusic(int number, bool looping);
inline void S_PlayMusicOnce(int number) { S_SwitchMusic(number, false); }
inline void S_EndMusic() { S_StopMusic(); }
inline bool S_IsMusicPlaying() { return S_MusicPlaying(); }

// Stops every effect and plays the map's song.
void S_StartLevelMusic();

// The records that patch files edit, by sound number.
extern std::array<SoundEffectInfo, kNumSounds> sound_table;

}  // namespace tw::quarle
