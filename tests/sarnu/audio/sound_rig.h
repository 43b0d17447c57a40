// A sound back end that remembers what it was asked to do, and the data that Sarnu's sound reads.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/config/m_settings.h"
#include "render/r_view.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/audio/sn_sequences.h"
#include "sarnu/level/p_mapinfo.h"
#include "sound/sound_module.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "world/m_random.h"
#include "world/p_game.h"

namespace tw::sarnu::rig {

struct Body : Actor {
  Body() = default;
  Body(int at_x, int at_y) { Place(at_x, at_y); }
  void Place(int at_x, int at_y) {
    x = Units(at_x);
    y = Units(at_y);
  }
  void Think() override {}
};

// What the back end was asked to do.
struct Heard {
  std::array<std::string, kMaxSoundChannels> playing;  // The lump on each channel.
  std::array<int, kMaxSoundChannels> volume{};
  std::array<int, kMaxSoundChannels> separation{};
  std::vector<std::string> started;  // "lump@volume", in order.
  int moves = 0;
  int stops = 0;
  bool refuse_next = false;  // The next start fails.
  std::string music;
};
inline Heard heard;

inline constexpr int kDevices[] = {kDeviceSb, kDeviceCdAudio};

inline constexpr SoundModule kEffects{
    .devices = kDevices,
    .startup = [](bool) { return true; },
    .shutdown = [] {},
    .lump_number = [](const SoundEffectInfo&) { return 1; },
    .update = [] {},
    .update_params =
        [](int channel, int volume, int separation) {
          ++heard.moves;
          heard.volume.at(channel) = volume;
          heard.separation.at(channel) = separation;
        },
    .start =
        [](SoundEffectInfo& sound, int channel, int volume, int separation) {
          if (std::exchange(heard.refuse_next, false)) return -1;
          heard.playing.at(channel) = sound.name;
          heard.volume.at(channel) = volume;
          heard.separation.at(channel) = separation;
          heard.started.push_back(std::string(sound.name) + "@" + std::to_string(volume));
          return channel;
        },
    .stop =
        [](int channel) {
          ++heard.stops;
          heard.playing.at(channel).clear();
        },
    .is_playing = [](int channel) { return !heard.playing.at(channel).empty(); },
};

inline int song_token = 0;

inline constexpr MusicModule kMusic{
    .devices = kDevices,
    .startup = [] { return true; },
    .shutdown = [] {},
    .set_volume = [](int) {},
    .pause = [] { heard.music += "pause "; },
    .resume = [] { heard.music += "resume "; },
    .register_song =
        [](Bytes data) {
          heard.music += "register " + std::string(data.begin(), data.begin() + 5) + " ";
          return SongHandle(&song_token);
        },
    .unregister = [](SongHandle) { heard.music += "unregister "; },
    .play = [](SongHandle, bool) { heard.music += "play "; },
    .stop = [] { heard.music += "stop "; },
    .is_playing = [] { return false; },
};

// Loudness by distance: 127 near, falling by one every 16 units, with a marked last entry.
inline std::vector<uint8_t> Curve() {
  std::vector<uint8_t> curve(kFarthestHeard + 1);
  for (int d = 0; d < kFarthestHeard; ++d) curve[d] = static_cast<uint8_t>(127 - d / 16);
  curve[kFarthestHeard] = 100;
  return curve;
}

inline std::string start_up_text;

inline Body* player_body = nullptr;

// Songs are 4096 bytes, so that their place in the zone shows.
inline test::Lump Song(const std::string& name) {
  return test::TextLump(name, name + std::string(4096, '.'));
}

// Starts the sound with these scripts, listening from a player at (0, 0) who faces east.
inline void StartSound(Body& player, std::string_view sndinfo, std::string_view sndseq,
                       std::vector<test::Lump> more = {}) {
  more.push_back({"SNDCURVE", Curve()});
  more.push_back(test::TextLump("sndinfo", sndinfo));
  more.push_back(test::TextLump("SNDSEQ", sndseq));
  test::LoadLumps(more);
  static constexpr const SoundModule* kEffectModules[] = {&kEffects};
  static constexpr const MusicModule* kMusicModules[] = {&kMusic};
  I_StartSoundBackEnds({.effects = kEffectModules, .music = kMusicModules}, false);
  sfx_volume = 15;
  music_volume = 10;
  player_body = &player;
  S_SetSoundWorld({.listener = [] { return static_cast<const Actor*>(player_body); },
                   .is_player = [](const Actor& thing) { return &thing == player_body; }});
  eye = {};
  game = {};
  M_ResetRandom();
  // The table as the program starts: how useful each sound has been is kept in it, and the script
  // names its lumps afresh.
  static const auto kFirstTable = sound_table;
  sound_table = kFirstTable;
  P_InitMapSongs();
  S_InitScript();
  start_up_text.clear();
  S_StartUpSound([](const char* text) { start_up_text += text; });
  SN_InitSequenceScript();
  heard = {};
}

// The lump on each channel, or "." for none.
inline std::string Channels() {
  std::string all;
  for (const std::string& name : heard.playing) all += (name.empty() ? "." : name) + " ";
  all.pop_back();
  return all;
}

inline void Finish(int channel) { heard.playing.at(channel).clear(); }

}  // namespace tw::sarnu::rig
