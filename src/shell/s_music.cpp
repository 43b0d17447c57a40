/*
 * Plays one song at a time through the music back end and remembers which one it is and whether it
 * is paused. Starting a song first stops the current one, then caches the lump, registers its data
 * and plays it; stopping undoes these steps in reverse.
 */
#include "shell/s_music.h"

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/wad/w_wad.h"

namespace tw {
namespace {

struct {
  MusicInfo* song = nullptr;
  bool paused = false;
} music;

std::string LumpName(const MusicInfo& song) {
  return DEH_FormatReplaced("d_%s", DEH_LookupString(song.name.c_str())).substr(0, kLumpNameLength);
}

}  // namespace

void S_SetMusicVolume(int volume) {
  if (volume < 0 || volume > kMaxVolume) I_Error("Attempt to set music volume at %d", volume);
  I_MusicSetVolume(volume);
}

int S_FindSongLump(const MusicInfo& song) { return W_FindNumForName(LumpName(song)); }

void S_ChangeSong(MusicInfo& song, bool looping) {
  if (music.song == &song) return;
  S_StopMusic();
  // Zero means not looked up yet; later starts reuse the number.
  if (song.lumpnum == 0) song.lumpnum = W_GetNumForName(LumpName(song));
  song.data = W_CacheLumpNum(song.lumpnum, ZT_STATIC);
  song.handle = I_MusicRegister(song.data);
  I_MusicPlay(song.handle, looping);
  music.song = &song;
}

void S_StopMusic() {
  if (!music.song) return;
  // Clears the paused flag too, or S_PauseMusic would ignore the next song.
  S_ResumeMusic();
  I_MusicStop();
  I_MusicUnregister(music.song->handle);
  W_ReleaseLumpNum(music.song->lumpnum);
  music.song->data = {};
  music.song = nullptr;
}

void S_PauseMusic() {
  if (!music.song || music.paused) return;
  I_MusicPause();
  music.paused = true;
}

void S_ResumeMusic() {
  if (!music.song || !music.paused) return;
  I_MusicResume();
  music.paused = false;
}

}  // namespace tw
