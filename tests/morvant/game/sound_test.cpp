/*
 * Checks the sound code against a fake back end that plays nothing and records each request in one
 * shared record, which the tests read back as text, volumes and separations. The fixture loads a
 * small volume curve and two songs, installs the fake effects and music modules, and makes one of
 * its own bodies the listener. A test then places bodies, plays sounds from them, and compares the
 * state of the channels. The sound code keeps its state between tests, so channels and song are
 * cleared before and after each one. A change in a channel's state can take two steps: the fake
 * marks a sound as ended, and the next channel update notices it.
 */
#include <gtest/gtest.h>

#include "engine/config/m_settings.h"
#include "morvant/game/s_sound.h"
#include "render/r_view.h"
#include "sound/sound_module.h"
#include "support/engine.h"
#include "world/p_game.h"

namespace tw::morvant {
namespace {

// A sound source at a position given in whole map units, which Place converts to the fixed-point
// values an Actor holds. Think does nothing, so a body moves only when a test moves it.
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
struct {
  std::array<std::string, kMaxSoundChannels> playing;  // The lump name on each channel.
  std::array<int, kMaxSoundChannels> volume{};
  std::array<int, kMaxSoundChannels> separation{};
  int updates = 0;
  int moves = 0;
  std::string music;
} heard;

constexpr int kDevices[] = {kDeviceSb};

// The callbacks capture nothing, which is why they write to the global record. Indexing with at()
// makes a channel number outside the record throw instead of writing past it.
constexpr SoundModule kEffects{
    .devices = kDevices,
    .startup = [](bool) { return true; },
    .shutdown = [] {},
    .lump_number = [](const SoundEffectInfo&) { return 1; },
    .update = [] { ++heard.updates; },
    .update_params =
        [](int channel, int volume, int separation) {
          ++heard.moves;
          heard.volume.at(channel) = volume;
          heard.separation.at(channel) = separation;
        },
    .start =
        [](SoundEffectInfo& sound, int channel, int volume, int separation) {
          // A sound that links to another is recorded under the linked sound's name, so the
          // expected strings name that one.
          heard.playing.at(channel) = sound.link ? sound.link->name : sound.name;
          heard.volume.at(channel) = volume;
          heard.separation.at(channel) = separation;
          // Returning the channel itself means that a later stop, update or query reaches the same
          // slot of the record whether it is given the channel or this result.
          return channel;
        },
    .stop = [](int channel) { heard.playing.at(channel).clear(); },
    .is_playing = [](int channel) { return !heard.playing.at(channel).empty(); },
};

// Only the address matters: it gives register_song a non-null handle to return.
int songs = 0;

constexpr MusicModule kMusic{
    .devices = kDevices,
    .startup = [] { return true; },
    .shutdown = [] {},
    .set_volume = [](int) {},
    .pause = [] { heard.music += "pause "; },
    .resume = [] { heard.music += "resume "; },
    .register_song =
        [](Bytes data) {
          heard.music += "register " + std::string(data.begin(), data.end()) + " ";
          return SongHandle(&songs);
        },
    .unregister = [](SongHandle) { heard.music += "unregister "; },
    .play = [](SongHandle, bool) { heard.music += "play "; },
    .stop = [] { heard.music += "stop "; },
    .is_playing = [] { return false; },
};

// The listener callbacks cannot capture the fixture, so they find the player through this pointer.
// SetUp points it at the current fixture's body each time.
Body* player_body = nullptr;

class MorvantSound : public testing::Test {
 protected:
  void SetUp() override {
    // Integer division rounds the loss down: at distance 800 it is 800 x 127 / 1600 = 63, which
    // leaves 64. The expected volumes below repeat this formula.
    std::vector<uint8_t> curve(kHearingDistance);
    for (int d = 0; d < kHearingDistance; ++d)
      curve[d] = static_cast<uint8_t>(127 - d * 127 / 1600);
    test::LoadLumps({{"SNDCURVE", curve},
                     test::TextLump("MUS_E1M1", "first"),
                     test::TextLump("MUS_E2M1", "second")});
    // Static, so the lists outlive SetUp even if the back ends hold on to them.
    static constexpr const SoundModule* kEffectModules[] = {&kEffects};
    static constexpr const MusicModule* kMusicModules[] = {&kMusic};
    test::SetCommandLine({});
    I_StartSoundBackEnds({.effects = kEffectModules, .music = kMusicModules}, false);
    // Effects volume 15 gives the factor 15 x 8 = 120 in the expected volumes: a sound at full
    // curve value is heard at (120 x 127) >> 7 = 119.
    sfx_volume = 15;
    music_volume = 10;
    // More than there are channels, so that the first test can see the setting brought down to
    // kMaxSoundChannels.
    snd_channels = 16;
    player_body = &player_;
    S_SetSoundWorld({.listener = [] { return static_cast<const Actor*>(player_body); },
                     .is_player = [](const Actor& thing) { return &thing == player_body; }});
    S_Init();
    // The expected separations count on a view at rest, looking along the positive x axis.
    eye = {};
    heard = {};
    Clear();
  }

  // The channels let go of the bodies before they end.
  void TearDown() override { Clear(); }

  // A level start wipes the channels; this one has no song.
  static void Clear() {
    game.episode = 6;
    game.map = 9;
    S_StartLevelMusic();
    // Leaving a song behind makes the music module log its stop and unregister; dropping them lets
    // each test start from an empty log.
    heard.music.clear();
  }

  // Hands out a new body on each call, since sounds are told apart by the address of their source.
  // The seventeenth call in one test would throw.
  Body& At(int x, int y) {
    Body& body = bodies_.at(used_++);
    body.Place(x, y);
    return body;
  }

  // The sound on each channel, or "." for none.
  static std::string Channels() {
    std::string all;
    for (const std::string& name : heard.playing) all += (name.empty() ? "." : name) + " ";
    all.pop_back();
    return all;
  }

  // Acts as a sound that ran out by itself. Only the back end's record changes; the sound code
  // still counts the channel as taken until S_UpdateChannels asks is_playing.
  static void Finish(int channel) { heard.playing.at(channel).clear(); }

  Body player_;
  std::array<Body, 16> bodies_;
  size_t used_ = 0;
};

TEST_F(MorvantSound, APlayerSoundsOnManyChannelsAndAMonsterOnOne) {
  EXPECT_EQ(snd_channels, kMaxSoundChannels);
  Body& monster = At(100, 0);
  S_PlaySound(&player_, Sound::ImpSight);
  S_PlaySound(&player_, Sound::MummySight);
  S_PlaySound(&monster, Sound::BeastSight);
  S_PlaySoundAtVolume(&monster, Sound::Wind, 64);
  EXPECT_EQ(Channels(), "impsit mumsit bstsit wind . . . .");

  // Every older sound of the monster stops, and its first channel carries the new one.
  S_PlaySound(&monster, Sound::ClinkSight);
  EXPECT_EQ(Channels(), "impsit mumsit clksit . . . . .");
  // A sound without a source takes a free channel and stops nobody else's.
  S_PlaySound(nullptr, Sound::Chat);
  EXPECT_EQ(Channels(), "impsit mumsit clksit chat . . . .");
  S_StopOriginSound(&monster);
  EXPECT_EQ(Channels(), "impsit mumsit . chat . . . .");
}

TEST_F(MorvantSound, ACopyBeyondTheLimitReplacesTheLeastImportantOrIsDropped) {
  Body& near = At(0, 0);
  Body& middle = At(400, 0);  // Priority 32 x (10 - 2).
  Body& closer = At(100, 0);
  Body& far = At(1500, 0);  // Priority 32 x (10 - 9).
  S_PlaySound(&near, Sound::ImpSight);
  S_PlaySound(&middle, Sound::ImpSight);
  S_PlaySound(&far, Sound::ImpSight);
  EXPECT_EQ(Channels(), "impsit impsit . . . . . .");
  // At distance 100 the priority is 32 x (10 - 0) = 320, which beats the 256 of the copy at 400.
  // The far copy, with 32, beat neither and was dropped.
  S_PlaySound(&closer, Sound::ImpSight);
  EXPECT_EQ(Channels(), "impsit impsit . . . . . .");
  // The names look the same before and after, so the volume proves the exchange: 112 for the
  // closer source, where the one at 400 would give 90.
  EXPECT_EQ(heard.volume[1], (120 * (127 - 100 * 127 / 1600)) >> 7);

  // A sound without a limit plays as often as it is asked to.
  for (Body* source : {&near, &middle, &closer}) S_PlaySound(source, Sound::GauntletsHit);
  EXPECT_EQ(Channels(), "gnthit gnthit gnthit . . . . .");
}

TEST_F(MorvantSound, WhenEveryChannelIsTakenAWeakerOneGivesWay) {
  // Priority 32 x (10 - distance / 160): 320 320 288 256 224 192 160 128.
  constexpr Sound kSights[] = {Sound::ImpSight,    Sound::MummySight,   Sound::BeastSight,
                               Sound::ClinkSight,  Sound::SnakeSight,   Sound::KnightSight,
                               Sound::WizardSight, Sound::MinotaurSight};
  for (int i = 0; i < kMaxSoundChannels; ++i) S_PlaySound(&At(150 * i, 0), kSights[i]);
  EXPECT_EQ(Channels(), "impsit mumsit bstsit clksit snksit kgtsit wizsit minsit");
  // The search starts one channel further on each time, and takes the first that is not more
  // important: 800, then 500, then 10 x (10 - 7) finds none.
  S_PlaySound(&player_, Sound::ImpDeath);
  EXPECT_EQ(Channels(), "impsit impdth bstsit clksit snksit kgtsit wizsit minsit");
  S_PlaySound(&player_, Sound::Teleport);
  EXPECT_EQ(Channels(), "impsit impdth telept clksit snksit kgtsit wizsit minsit");
  // Its priority of 30 is below even the weakest channel's 128, so the new sound is the one that
  // is lost.
  S_PlaySound(&At(1200, 0), Sound::Rain);
  EXPECT_EQ(Channels(), "impsit impdth telept clksit snksit kgtsit wizsit minsit");
}

TEST_F(MorvantSound, OneAmbientSoundAtATime) {
  Body& source = At(50, 0);
  S_PlaySound(&player_, Sound::Ambient1);
  S_PlaySound(&source, Sound::Ambient2);
  EXPECT_EQ(Channels(), "amb1 . . . . . . .");
  Finish(0);
  // Without this update the first ambient sound would still hold its channel and the second would
  // be refused again.
  S_UpdateChannels();
  S_PlaySound(&source, Sound::Ambient2);
  EXPECT_EQ(Channels(), "amb2 . . . . . . .");
}

TEST_F(MorvantSound, TheFirstChannelIsFollowedAndFreedLikeTheOthers) {
  Body& monster = At(100, 0);
  S_PlaySound(&monster, Sound::ImpSight);
  S_PlaySound(&player_, Sound::MummySight);
  // The count of channels using a sound rises when it starts and falls back once an update finds
  // it finished, as checked below.
  EXPECT_EQ(sound_table[Number(Sound::ImpSight)].usefulness, 1);
  monster.Place(0, 800);
  S_UpdateChannels();
  EXPECT_EQ(heard.moves, 1);  // The player's own sound stays where it is.
  EXPECT_EQ(heard.volume[0], (15 * 8 * (127 - 800 * 127 / 1600)) >> 7);
  EXPECT_EQ(heard.separation[0], 2);

  Finish(0);
  S_UpdateChannels();
  EXPECT_EQ(sound_table[Number(Sound::ImpSight)].usefulness, 0);
  S_PlaySound(&monster, Sound::BeastSight);
  EXPECT_EQ(Channels(), "bstsit mumsit . . . . . .");

  // Out of hearing, every sound of the source stops.
  monster.Place(1600, 0);
  S_UpdateChannels();
  EXPECT_EQ(Channels(), ". mumsit . . . . . .");
}

// Between far corners of a map 28672 units square the approximate distance leaves 32 bits.
TEST_F(MorvantSound, AcrossTheWidestMapsNothingIsHeard) {
  Body& corner = At(0, 0);
  // In 16.16 fixed point this is 28672 units. The approximate distance, the sum less half the
  // smaller part, is 28672 + 28672 - 14336 = 43008, beyond the 32767 a signed 32-bit value can
  // hold.
  corner.x = corner.y = 0x70000000;
  S_PlaySound(&corner, Sound::ImpSight);
  EXPECT_EQ(Channels(), ". . . . . . . .");

  Body& monster = At(100, 0);
  S_PlaySound(&monster, Sound::ImpSight);
  monster.x = monster.y = 0x70000000;
  S_UpdateChannels();
  EXPECT_EQ(Channels(), ". . . . . . . .");
}

// Low separations lie to the left and high ones to the right: the positive y axis gives 2 and the
// negative one the maximum, while straight ahead and straight behind both come out near the
// middle.
TEST_F(MorvantSound, SoundsLeanToTheirSideOfTheView) {
  // Angles to points on an axis come out a hair short of a quarter turn, or of a half.
  const struct {
    int x, y;
    int separation;
    int volume;
  } cases[] = {
      {100, 0, 128, (120 * (127 - 100 * 127 / 1600)) >> 7},
      {0, 100, 2, (120 * (127 - 100 * 127 / 1600)) >> 7},
      {-100, 0, 126, (120 * (127 - 100 * 127 / 1600)) >> 7},
      {0, -300, kMaxSeparation, (120 * (127 - 300 * 127 / 1600)) >> 7},
      {1000, 1000, 66, (120 * (127 - 1500 * 127 / 1600)) >> 7},
  };
  for (const auto& c : cases) {
    Body& source = At(c.x, c.y);
    S_PlaySound(&source, Sound::ImpSight);
    // Each name here is six letters and a space, hence the 7. Every round stops its sound at the
    // end, so the next one is found on channel 0 again.
    const int channel = static_cast<int>(Channels().find("impsit") / 7);
    EXPECT_EQ(heard.separation.at(channel), c.separation) << &c - cases;
    EXPECT_EQ(heard.volume.at(channel), c.volume) << &c - cases;
    S_StopOriginSound(&source);
  }
  S_PlaySound(nullptr, Sound::ImpSight);
  EXPECT_EQ(heard.separation[0], kCentreSeparation);
  EXPECT_EQ(heard.volume[0], 119);

  // Ambient sequences give their own volume, scaled by the effects volume.
  Body& place = At(900, 900);
  sfx_volume = 10;
  S_PlaySoundAtVolume(&place, Sound::Ambient3, 100);
  // This path scales by the effects volume plus one, 11 x 8 = 88, not by 10 x 8: 100 x 88 = 8800,
  // shifted down to 68. Distance plays no part, and the sound stays centred.
  EXPECT_EQ(heard.volume[1], (100 * 11 * 8) >> 7);
  EXPECT_EQ(heard.separation[1], kCentreSeparation);
  // A volume of 0 starts nothing and also leaves the source's earlier sound playing.
  S_PlaySoundAtVolume(&place, Sound::Ambient3, 0);
  EXPECT_EQ(Channels(), "impsit amb3 . . . . . .");
}

TEST_F(MorvantSound, WithoutEffectsVolumeNothingStartsOrChanges) {
  Body& monster = At(100, 0);
  S_PlaySound(&monster, Sound::ImpSight);
  sfx_volume = 0;
  S_PlaySound(&monster, Sound::BeastSight);
  S_PlaySoundAtVolume(&monster, Sound::Wind, 100);
  Finish(0);
  monster.x = Units(300);
  const int updates = heard.updates;
  // The back end still gets its update, but the pass over the channels is skipped: the moved
  // source is not followed, and the finished sound keeps its count of 1.
  S_UpdateChannels();
  EXPECT_EQ(heard.updates, updates + 1);
  EXPECT_EQ(heard.moves, 0);
  EXPECT_EQ(sound_table[Number(Sound::ImpSight)].usefulness, 1);
}

TEST_F(MorvantSound, OnlyTheSongTableIsPlayed) {
  // A number below the table is ignored without a trace, and asking for the song already playing
  // does not restart it.
  S_PlaySong(-1, true);
  S_PlaySong(0, true);
  S_PlaySong(0, true);
  EXPECT_EQ(heard.music, "register first play ");
  heard.music.clear();
  // A number past the table's end stops the current song and puts none in its place. Nothing is
  // current afterwards, so the repeat logs nothing and song 0 must be registered anew.
  S_PlaySong(51, true);
  S_PlaySong(51, true);
  EXPECT_EQ(heard.music, "stop unregister ");
  heard.music.clear();
  S_PlaySong(0, true);
  EXPECT_EQ(heard.music, "register first play ");

  heard.music.clear();
  Body& monster = At(10, 0);
  // Gives the level start a sound to silence, along with the song it changes.
  S_PlaySound(&monster, Sound::ImpSight);
  game.episode = 2;
  game.map = 1;
  S_StartLevelMusic();
  EXPECT_EQ(heard.music, "stop unregister register second play ");
  EXPECT_EQ(Channels(), ". . . . . . . .");

  heard.music.clear();
  music_volume = 0;
  // Volume 0 pauses the song, again on every call, and a volume above 0 resumes it.
  S_SetMusicVolume();
  S_SetMusicVolume();
  music_volume = 3;
  S_SetMusicVolume();
  EXPECT_EQ(heard.music, "pause pause resume ");
}

TEST(MorvantSoundCurve, AShortCurveIsFatal) {
  // One byte short of the required length, the smallest shortfall there can be.
  test::LoadLumps({{"SNDCURVE", std::vector<uint8_t>(kHearingDistance - 1)}});
  EXPECT_FATAL(S_BuildVolumeCurve(true), "SNDCURVE");
}

}  // namespace
}  // namespace tw::morvant
