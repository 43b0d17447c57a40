// The one song that is playing, for the games whose song lumps are named "d_" and the song's name.
#pragma once

#include "sound/i_sound.h"

namespace tw {

// 0 to 127; anything else is fatal.
void S_SetMusicVolume(int volume);

// The song's lump, or -1 when the data has none.
int S_FindSongLump(const MusicInfo& song);

// The song that is already current plays on undisturbed. A missing lump is fatal.
void S_ChangeSong(MusicInfo& song, bool looping);
void S_StopMusic();

void S_PauseMusic();
void S_ResumeMusic();

inline bool S_MusicPlaying() { return I_MusicPlaying(); }

}  // namespace tw
