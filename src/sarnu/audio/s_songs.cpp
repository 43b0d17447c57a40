/*
 * Plays music either from song lumps or from CD tracks, as settled in music.cd at start-up. The
 * record in `music` lets a request for the map song or CD track already under way pass without
 * starting it again. A looping CD track is timed by the clock, so S_KeepCdLooping has to be called
 * regularly to start it over. A track chosen by the cheat stands in for the maps' tracks until a
 * named song with a track of its own replaces it.
 */
#include "sarnu/audio/s_songs.h"

#include "engine/config/m_settings.h"
#include "engine/system/i_timer.h"
#include "engine/system/m_argv.h"
#include "engine/wad/w_wad.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/level/p_mapinfo.h"
#include "shell/s_ranked.h"
#include "sound/i_cdmus.h"
#include "world/p_game.h"

namespace tw::sarnu {
namespace {

struct {
  int map = -1;  // Whose song is registered; -1 for a song by name, or none.
  bool cd = false;
  int cd_track = 0;  // 0 for none.
  bool cd_looping = false;
  int cd_ends_at_ms = 0;  // When the looping track has played once.
  int custom_track = 0;   // Chosen by a cheat, in place of the maps' tracks.
} music;

void StopSong() {
  S_StopSongLump();
  music.map = -1;
}

bool LoopHasEnded() { return music.cd_looping && I_GetMillisecondCount() > music.cd_ends_at_ms; }

bool S_PlayCdTrack(int track, bool looping) {
  // The same track counts as a success without being touched, unless it is a loop whose time has
  // run out, which goes on to be started again.
  if (track == music.cd_track && !LoopHasEnded()) return true;
  if (I_CDMusPlayTrack(track) == -1) return false;
  music.cd_track = track;
  music.cd_looping = looping;
  // A track of 90 seconds that starts at 5000 ms ends at 95000 ms.
  music.cd_ends_at_ms = I_GetMillisecondCount() + I_CDMusTrackSeconds(track) * 1000;
  return true;
}

// The track that stands for a song outside the maps; 0 for none.
int CdTrackForSong(std::string_view name) {
  if (name == "sarnu") return cd_tracks.title;
  if (name == "hub") return cd_tracks.intermission;
  if (name == "hall") return cd_tracks.end1;
  if (name == "orb") return cd_tracks.end2;
  // With a custom track chosen this falls through to 0, and S_PlaySongByName then leaves the CD as
  // it is.
  if (name == "chess" && music.custom_track == 0) return cd_tracks.end3;
  return 0;
}

}  // namespace

void S_StartUpMusic(void (*print)(const char* text)) {
  I_MusicSetVolume(music_volume * 8);
  music.cd = false;
  if (sound_settings.snd_musicdevice != kDeviceCdAudio) return;
  print("    Attempting to initialize CD Music: ");
  if (M_HasArg("-cdrom")) {
    print("failed.\n");
    return;
  }
  music.cd = I_CDMusOpen() != -1;
  print(music.cd ? "initialized.\n" : "failed.\n");
  I_CDMusInit();
}

void S_KeepCdLooping() {
  // If the track cannot be started, its end time stays in the past and the next call tries again.
  if (music.cd && LoopHasEnded()) S_PlayCdTrack(music.cd_track, true);
}

void S_ShutdownMusic() {
  StopSong();
  if (music.cd) I_CDMusStop();
}

void S_PlayMapSong(int map, bool looping) {
  if (music.cd) {
    const int track = music.custom_track ? music.custom_track : P_MapCdTrack(game.map);
    S_PlayCdTrack(track, looping);
    return;
  }
  if (map == music.map) return;
  StopSong();
  const std::string_view name = P_MapSongName(map);
  // The old song has stopped by now, so a map without a song is silent.
  if (name.empty()) return;
  S_PlaySongLump(W_GetNumForName(name), looping);
  music.map = map;
}

void S_PlaySongByName(std::string_view name, bool looping) {
  if (name.empty()) return;
  if (music.cd) {
    if (const int track = CdTrackForSong(name)) {
      music.custom_track = 0;
      S_PlayCdTrack(track, looping);
    }
    return;
  }
  // This also forgets the map, so that a later S_PlayMapSong starts its song even if the map is
  // the same.
  StopSong();
  S_PlaySongLump(W_GetNumForName(name), looping);
}

void S_RestartMapMusic() {
  S_SilenceAll();
  S_PlayMapSong(game.map, true);
}

void S_PauseMusic() {
  if (music.cd) {
    I_CDMusStop();
  } else {
    I_MusicPause();
  }
}

void S_ResumeMusic() {
  if (music.cd) {
    I_CDMusResume();
  } else {
    I_MusicResume();
  }
}

void S_ApplyMusicVolume() {
  if (music.cd) {
    I_CDMusSetVolume(music_volume * 8);
  } else {
    S_SetSongVolume(music_volume);
  }
}

bool S_CdMusicInUse() { return music.cd; }

bool S_PlayCustomCdTrack(int track) {
  // The choice is recorded only once the track plays; a failure leaves the earlier choice in
  // force.
  if (!S_PlayCdTrack(track, true)) return false;
  music.custom_track = track;
  return true;
}

int S_CurrentCdTrack() { return music.cd && music.cd_track != 0 ? music.cd_track : -1; }

}  // namespace tw::sarnu
