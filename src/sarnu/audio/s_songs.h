// Music: songs from the data, or the CD tracks that the map information puts in their place.
#pragma once

#include <string_view>

namespace tw::sarnu {

// Part of S_StartUpSound, S_UpdatePlayingSounds and S_ShutdownSound.
void S_StartUpMusic(void (*print)(const char* text));
void S_KeepCdLooping();
void S_ShutdownMusic();

// A map's song that already plays is left alone. A missing lump is fatal.
void S_PlayMapSong(int map, bool looping);
void S_PlaySongByName(std::string_view name, bool looping);

// Stops every sound effect and loops the current map's song.
void S_RestartMapMusic();

void S_PauseMusic();
void S_ResumeMusic();
// After music_volume has changed.
void S_ApplyMusicVolume();

bool S_CdMusicInUse();
// Loops the track in place of the maps' own. False when it cannot be played.
bool S_PlayCustomCdTrack(int track);
// -1 when there is none.
int S_CurrentCdTrack();

}  // namespace tw::sarnu
