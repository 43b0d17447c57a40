/*
 * Checks the game's sound calls against effects and music modules that make no noise and write
 * down what they are asked to do. SetUp loads small text lumps as voices and songs, starts the
 * back ends with these modules and opens three channels. Effects and voices then show up in
 * `playing`, by channel, and in `started`, in order, while songs and pauses are appended to
 * `music`. The tests call the S_ functions and compare these records, which SetUp empties before
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/config/m_settings.h"
#include "quarle/audio/s_sound.h"
#include "sound/sound_module.h"
#include "support/engine.h"
#include "world/p_game.h"

namespace tw::quarle {
namespace {

// The lump of the sound on each channel, or "." for none; and every start, in order.
std::vector<std::string> playing;
std::vector<std::string> started;
std::string music;

constexpr int kDevices[] = {kDeviceSb};
// A started sound does not end by itself here: it holds its channel until it is stopped or another
// starts there.
constexpr SoundModule kEffects{
    .devices = kDevices,
    .startup = [](bool) { return true; },
    .shutdown = [] {},
    .lump_number = [](const SoundEffectInfo&) { return 1; },
    .update = [] {},
    .update_params = [](int, int, int) {},
    .start =
        [](SoundEffectInfo& sound, int channel, int volume, int) {
          playing.at(channel) = sound.name;
          started.push_back(std::string(sound.name) + "@" + std::to_string(volume));
          // The channel doubles as the handle, so stop and is_playing get back an index into
          // `playing`.
          return channel;
        },
    .stop = [](int channel) { playing.at(channel) = "."; },
    .is_playing = [](int channel) { return playing.at(channel) != "."; },
};

// Only its address matters, as a handle that is not null.
int song_token = 0;
constexpr MusicModule kMusic{
    .devices = kDevices,
    .startup = [] { return true; },
    .shutdown = [] {},
    .set_volume = [](int) {},
    .pause = [] { music += "pause "; },
    .resume = [] { music += "resume "; },
    .register_song =
        [](Bytes data) {
          // Each song's lump holds its own name as text, so the bytes registered tell which song
          // was chosen.
          music += std::string(data.begin(), data.end()) + " ";
          return SongHandle(&song_token);
        },
    .unregister = [](SongHandle) {},
    .play = [](SongHandle, bool) {},
    .stop = [] {},
    .is_playing = [] { return false; },
};

class QuarleSound : public testing::Test {
 protected:
  void SetUp() override {
    test::SetCommandLine({});
    std::vector<test::Lump> lumps = {test::TextLump("VOICE1", "v"), test::TextLump("Voice2", "w")};
    for (const char* song : {"logo", "action", "tavern", "fight"}) {
      lumps.push_back(test::TextLump(std::string("d_") + song, song));
    }
    test::LoadLumps(lumps);
    static constexpr const SoundModule* kEffectModules[] = {&kEffects};
    static constexpr const MusicModule* kMusicModules[] = {&kMusic};
    I_StartSoundBackEnds({.effects = kEffectModules, .music = kMusicModules}, true);
    game = {};
    voices_disabled = false;
    snd_channels = 3;
    // One entry for each of the three channels, since the effects module reaches them with at(),
    // which throws past the end.
    playing.assign(3, ".");
    started.clear();
    music.clear();
    // The last volume is that of the voices, and shows up later in "VOICE1@90".
    S_Init(100, 100, 90);
  }
  void TearDown() override {
    S_EndMusic();
    S_StopAllChannels();
  }

  static std::string Channels() {
    std::string all;
    for (const std::string& name : playing) all += name + " ";
    all.pop_back();
    return all;
  }

  // The one source with a place: its sounds compete for a single channel, and S_StopObjectSound
  // silences them, while sounds from nullptr play on.
  Position near_ = {Units(50), 0};
};

TEST_F(QuarleSound, EffectsAreCheckedByNumberAndKeepTheirMoreImportantSounds) {
  S_PlaySound(near_, Sound::Swish);      // Priority 64.
  S_PlaySound(near_, Sound::FlameIdle);  // 118: less important, so it waits.
  EXPECT_EQ(Channels(), "swish . .");
  S_PlaySound(near_, Sound::PlayerDeath);  // 32 takes the source's channel.
  EXPECT_EQ(Channels(), "pldeth . .");
  S_PlaySound(nullptr, Sound::Valve);
  EXPECT_EQ(Channels(), "pldeth valve .");
  S_StopObjectSound(near_);
  EXPECT_EQ(Channels(), ". valve .");

  EXPECT_FATAL(S_PlaySound(nullptr, Sound{136}), "Bad sfx #: 136");
  EXPECT_FATAL(S_PlaySound(nullptr, Sound::None), "Bad sfx #: 0");
}

TEST_F(QuarleSound, AVoiceReplacesTheLastAndHoldsItsChannel) {
  S_PlayVoice("voice1");
  EXPECT_EQ(Channels(), "VOICE1 . .");
  // With the voice on the first channel, swish and rifle fill the other two, and yeah then takes
  // the place of swish.
  S_PlaySound(nullptr, Sound::Swish);
  S_PlaySound(nullptr, Sound::Rifle);
  S_PlaySound(nullptr, Sound::Yeah);  // Every channel is busy; the voice keeps its own.
  EXPECT_EQ(Channels(), "VOICE1 yeah rifle");
  S_PlayVoice("VOICE2XX_long_name");  // Cut to eight characters, found without regard to case.
  EXPECT_EQ(Channels(), ". yeah rifle");
  S_PlayVoice("VOICE2");
  EXPECT_EQ(Channels(), "VOICE2 yeah rifle");
  S_PlayVoice("nosuch");
  EXPECT_EQ(Channels(), ". yeah rifle");
  S_PlayVoice("Voice1");
  S_PlayVoice("");
  EXPECT_EQ(Channels(), ". yeah rifle");
  EXPECT_EQ(started.front(), "VOICE1@90");
  EXPECT_EQ(started.back(), "VOICE1@90");

  // Each bar to voices is tried alone, so netgame is cleared before voices are disabled.
  game.netgame = true;
  S_PlayVoice("voice1");
  game.netgame = false;
  voices_disabled = true;
  S_PlayVoice("voice1");
  EXPECT_EQ(Channels(), ". yeah rifle");
}

TEST_F(QuarleSound, AVoiceThatFindsNoChannelIsDropped) {
  snd_channels = 0;
  S_Init(100, 100, 90);
  S_PlayVoice("voice1");
  EXPECT_TRUE(started.empty());
}

TEST_F(QuarleSound, VolumesAreCheckedAndMapsPlayTheirSongs) {
  EXPECT_FATAL(S_SetVoiceLevel(128), "Attempt to set voice volume at 128");
  EXPECT_FATAL(S_SetMusicLevel(128), "Attempt to set music volume at 128");
  EXPECT_FATAL(S_SetSfxLevel(128), "Attempt to set sfx volume at 128");
  EXPECT_FATAL(S_SwitchMusic(35, true), "Bad music number 35");
  EXPECT_FATAL(S_SwitchMusic(0, true), "Bad music number 0");

  // The songs repeat after map 31: map 32 plays what map 1 does, and map 33 what map 2 does.
  const struct {
    int map;
    std::string song;
  } cases[] = {{1, "action"}, {2, "tavern"}, {31, "fight"}, {32, "action"}, {33, "tavern"}};
  for (const auto& c : cases) {
    music.clear();
    game.map = c.map;
    S_StartLevelMusic();
    EXPECT_EQ(music, c.song + " ") << c.map;
  }
  music.clear();
  // Song 1 is the logo. The second pause adds nothing to the record.
  S_PlayMusicOnce(1);
  S_PauseMusic();
  S_PauseMusic();
  S_SwitchMusic(1, true);  // Already playing: it stays paused.
  EXPECT_EQ(music, "logo pause ");
}

}  // namespace
}  // namespace tw::quarle
