/*
 * Builds the sound and song tables from constant rows, and plays their entries through the shared
 * channel and music code. Callers pass enum values, which are checked here before they index a
 * table, since the helpers below index without a check.
 */
#include "vell/game/s_sound.h"

#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "engine/util/m_flags.h"
#include "engine/util/m_string.h"
#include "sound/opl_driver_mode.h"
#include "vell/play/p_player.h"
#include "world/p_game.h"

namespace tw::vell {
namespace {

std::array<SoundEffectInfo, kNumSounds> MakeSoundTable() {
  std::array<SoundEffectInfo, kNumSounds> table;
  for (const SoundRow& row : kSounds) {
    SoundEffectInfo& sound = table[Number(row.sound)];
    // The links point into the global sound_table, not into this local one, so they hold after the
    // return. The assignment resets the whole record, which is why the name is copied after it.
    sound = {.priority = row.priority,
             .link = row.link == Sound::None ? nullptr : &sound_table[Number(row.link)],
             .pitch = row.pitch,
             .volume = row.volume};
    M_CopyString(sound.name, row.name);
  }
  return table;
}

std::array<MusicInfo, kNumSongs> MakeSongTable() {
  std::array<MusicInfo, kNumSongs> table;
  for (const MusicRow& row : kSongs) table[Number(row.music)].name = row.name;
  return table;
}

std::array<MusicInfo, kNumSongs> song_table = MakeSongTable();

// Number 0 is refused too, so it can't be played as a song.
bool IsSong(Music music) { return Number(music) >= 1 && Number(music) < kNumSongs; }

MusicInfo& SongFor(Music music) {
  const int device = sound_settings.snd_musicdevice;
  const bool on_opl = device == kDeviceAdlib || device == kDeviceSb;
  return song_table[Number(music == Music::Title && on_opl ? Music::TitleOpl : music)];
}

Music LevelSong() {
  // Later episodes borrow their songs.
  constexpr Music kBorrowed[] = {Music::E3M4, Music::E3M2, Music::E3M3, Music::E1M5, Music::E2M7,
                                 Music::E2M4, Music::E2M6, Music::E2M5, Music::E1M9};
  if (game.mode == GameMode::Commercial) return Music{Number(Music::Map01) + game.map - 1};
  // Relies on the enum listing nine songs per episode in map order: episode 2, map 3 is 9 + 3 - 1
  // = 11 places after E1M1.
  if (game.episode < 4) return Music{Number(Music::E1M1) + (game.episode - 1) * 9 + game.map - 1};
  // Map 9 takes the last entry, E1M9, and the remainder keeps a higher map within the table.
  return kBorrowed[(game.map - 1) % std::size(kBorrowed)];
}

// The whole of an episode's last level hears its master.
bool SoundsCarry() { return game.map == 8; }

}  // namespace

std::array<SoundEffectInfo, kNumSounds> sound_table = MakeSoundTable();

void S_Init(int sfx_volume, int music_volume) {
  I_OPL_SetDriverMode(OplDriverMode::Late);
  S_SetSfxVolume(sfx_volume);
  S_SetMusicVolume(music_volume);
  // SoundsCarry is passed as a function, so the map can be looked up when it matters and isn't
  // fixed at start-up.
  S_InitChannels(sound_table, snd_channels, {.sounds_carry = SoundsCarry});
}

void S_PlaySound(SoundOrigin origin, Sound sound) {
  const int number = Number(sound);
  if (number < 1 || number >= kNumSounds) I_Error("Bad sfx #: %d", number);
  S_StartSound(ConsolePlayer().body, origin, sound_table[number]);
}

void S_PlaySong(Music music, bool looping) {
  if (!IsSong(music)) I_Error("Bad music number %d", Number(music));
  S_ChangeSong(SongFor(music), looping);
}

bool S_HasSong(Music music) { return IsSong(music) && S_FindSongLump(SongFor(music)) >= 0; }

void S_StartLevelMusic() {
  S_StopAllChannels();
  // A pause left over from before is lifted ahead of the change of song.
  S_ResumeMusic();
  S_PlaySong(LevelSong(), true);
}

}  // namespace tw::vell
