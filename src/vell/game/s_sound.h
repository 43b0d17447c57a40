// Vell's sound effects and songs, by name.
#pragma once

#include "shell/s_channels.h"
#include "shell/s_music.h"
#include "vell/data/sounds.h"

namespace tw::vell {

// Volumes are from 0 to 127.
void S_Init(int sfx_volume, int music_volume);

// From a thing or a sector's sound origin, by pointer or reference, or from nowhere (nullptr).
void S_PlaySound(SoundOrigin origin, Sound sound);

void S_PlaySong(Music music, bool looping);
inline void S_StartMusic(Music music) { S_PlaySong(music, false); }

// Whether S_PlaySong would find this number's lump.
bool S_HasSong(Music music);

// Stops every sound effect and starts the level's song.
void S_StartLevelMusic();

// The records that patch files edit, by sound number.
extern std::array<SoundEffectInfo, kNumSounds> sound_table;

}  // namespace tw::vell
