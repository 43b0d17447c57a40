#include "quarle/audio/s_sound.h"

#include <climits>
#include <map>
#include <string>

#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "quarle/play/p_player.h"
#include "sound/opl_driver_mode.h"
#include "world/p_game.h"

namespace tw::quarle {
namespace {

std::array<SoundEffectInfo, kNumSounds> MakeSoundTable() {
  std::array<SoundEffectInfo, kNumSounds> table;
  for (const SoundRow& row : kSounds) {
    SoundEffectInfo& sound = table[static_cast<size_t>(row.sound)];
    sound.priority = row.priority;
    M_CopyString(sound.name, row.name);
  }
  return table;
}

std::array<MusicInfo, kNumSongs> MakeSongTable() {
  std::array<MusicInfo, kNumSongs> table;
  for (size_t number = 1; number < kNumSongs; ++number) table[number].name = kSongNames[number];
  return table;
}

std::array<MusicInfo, kNumSongs> song_table = MakeSongTable();

int voice_volume = 0;

// Every voice lump that has been spoken keeps its record, which the mixer may cache it in. The
// names are upper case, as the lump directory compares them.
std::map<std::string, SoundEffectInfo, std::less<>> voices;

SoundEffectInfo& VoiceRecord(std::string_view name, int lump) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(M_ToUpper(c));
  auto [entry, added] = voices.try_emplace(std::move(key));
  SoundEffectInfo& voice = entry->second;
  if (added) {
    M_CopyString(voice.name, entry->first);
    voice.priority = INT_MIN;  // No effect ever takes a voice's channel.
    voice.usefulness = -1;
    voice.lumpnum = lump;
  }
  return voice;
}

const Actor* Listener() { return ConsolePlayer().body; }

}  // namespace

std::array<SoundEffectInfo, kNumSounds> sound_table = MakeSoundTable();

void S_Init(int sfx_volume, int music_volume, int voice_volume_setting) {
  I_OPL_SetDriverMode(OplDriverMode::Late);
  S_SetSfxLevel(sfx_volume);
  S_SetMusicLevel(music_volume);
  S_SetVoiceLevel(voice_volume_setting);
  // A source's sound gives way to a more important one of its own.
  S_InitChannels(sound_table, snd_channels, {.source_keeps_priority = true});
}

void S_PlaySound(SoundOrigin origin, Sound sound) {
  const int number = static_cast<int>(sound);
  // The table ends at 135, whatever number a map or a patch file names.
  if (number < 1 || number >= kNumSounds) I_Error("Bad sfx #: %d", number);
  S_StartSound(Listener(), origin, sound_table[static_cast<size_t>(number)]);
}

void S_StopObjectSound(SoundOrigin origin) { S_StopOriginSound(origin); }

void S_UpdateSounds() { S_UpdateChannels(Listener()); }

void S_PlayVoice(std::string_view lump_name) {
  if (game.netgame || voices_disabled) return;
  S_StopVoice();
  if (lump_name.empty()) return;
  const std::string_view name = lump_name.substr(0, kLumpNameLength);
  const int lump = W_FindNumForName(name);
  if (lump < 0) return;
  S_StartVoice(VoiceRecord(name, lump), voice_volume);
}

void S_SetSfxLevel(int volume) { S_SetSfxVolume(volume); }

void S_SetMusicLevel(int volume) { S_SetMusicVolume(volume); }

void S_SetVoiceLevel(int volume) {
  if (volume < 0 || volume > kMaxVolume) I_Error("Attempt to set voice volume at %d", volume);
  voice_volume = volume;
}

void S_SwitchMusic(int number, bool looping) {
  if (number < 1 || number >= kNumSongs) I_Error("Bad music number %d", number);
  S_ChangeSong(song_table[static_cast<size_t>(number)], looping);
}

void S_StartLevelMusic() {
  // The songs of the first maps are numbered after them; the last maps borrow from the start.
  S_StopAllChannels();
  S_ResumeMusic();
  S_SwitchMusic(game.map < 32 ? game.map + 1 : game.map - 30, true);
}

}  // namespace tw::quarle
