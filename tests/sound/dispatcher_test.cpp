/*
 * Runs the sound dispatcher against fake back ends that add a word to one shared log at each call,
 * so a test can compare order and arguments with a single literal. Start sets the command line and
 * the devices, starts the back ends and hands back the log. Taking the log also empties it, so an
 * expectation sees only what was logged since the last take.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/util/m_string.h"
#include "engine/video/video_settings.h"
#include "sound/sound_module.h"
#include "support/engine.h"
#include "support/fresh_start.h"

namespace tw {
namespace {

std::string calls;

std::string TakeCalls() { return std::exchange(calls, ""); }

// As a program starts: not a screensaver, and with no back end running.
const test::FreshStart kNothingStarted([] {
  screensaver_mode = false;
  I_ShutdownSoundAndMusic();
  // Cleared last, because shutting down a back end that an earlier test left running writes to the
  // log too.
  calls.clear();
});

// Devices 2, 8 and 0 are used below as ones that no module lists.
constexpr int kDevices[] = {3, 5};

template <bool kStarts>
constexpr SoundModule kEffects{
    .devices = kDevices,
    .startup =
        [](bool use_prefix) {
          calls += kStarts ? M_Format("effects(%d) ", use_prefix) : "broken ";
          return kStarts;
        },
    .shutdown = [] { calls += "effects-off "; },
    .update = [] { calls += "update "; },
    .update_params = [](int, int volume,
                        int pan) { calls += M_Format("set(%d,%d) ", volume, pan); },
    .start =
        [](SoundEffectInfo&, int channel, int volume, int pan) {
          calls += M_Format("start(%d,%d) ", volume, pan);
          return channel;
        },
};

constexpr MusicModule kMusic{
    .devices = kDevices,
    .startup =
        [] {
          calls += "music ";
          return true;
        },
    .shutdown = [] { calls += "music-off "; },
    .set_volume = [](int volume) { calls += M_Format("volume(%d) ", volume); },
};

std::string Start(const std::vector<std::string>& options, int effects_device, int music_device) {
  // A failing module stands before two working ones, so "broken effects(1)" shows that the search
  // goes on after a failure and ends at the first success.
  static constexpr const SoundModule* kEffectsList[] = {&kEffects<false>, &kEffects<true>,
                                                        &kEffects<true>};
  static constexpr const MusicModule* kMusicList[] = {&kMusic};
  test::SetCommandLine(options);
  sound_settings.snd_sfxdevice = effects_device;
  sound_settings.snd_musicdevice = music_device;
  I_StartSoundBackEnds({kEffectsList, kMusicList, [] { calls += "timidity "; }}, true);
  return TakeCalls();
}

TEST(Dispatcher, StartsTheFirstWorkingBackEndOfEachDevice) {
  EXPECT_EQ(Start({}, 3, 3), "broken effects(1) music ");
  EXPECT_EQ(Start({}, 3, 5), "timidity broken effects(1) music ");
  EXPECT_EQ(Start({}, 2, 8), "timidity ");
  EXPECT_EQ(Start({"-nosfx"}, 3, 3), "music ");
  EXPECT_EQ(Start({"-nomusic"}, 3, 5), "broken effects(1) ");
  EXPECT_EQ(Start({"-nosound"}, 3, 5), "");
  screensaver_mode = true;
  EXPECT_EQ(Start({}, 3, 5), "");
}

TEST(Dispatcher, ClampsLevelsAndSkipsOptionalOperations) {
  Start({}, 3, 3);
  SoundEffectInfo sound;
  EXPECT_EQ(I_SfxStart(sound, 4, 200, -5), 4);
  // Volumes are held to 0..127 and pans to 0..254, so -1 becomes 0 and 300 becomes 254.
  I_SfxUpdateChannel(4, -1, 300);
  I_MusicSetVolume(800);
  // The fake has no precache operation, so this must neither crash nor log.
  I_SfxPrecache({&sound, 1});
  I_UpdateSoundAndMusic();
  EXPECT_EQ(TakeCalls(), "start(127,0) set(0,254) volume(127) update ");

  I_ShutdownSoundAndMusic();
  // The second call finds nothing running and must not log "effects-off" again.
  I_ShutdownSoundAndMusic();
  EXPECT_EQ(TakeCalls(), "effects-off music-off ");
}

TEST(Dispatcher, IsSilentWithoutBackEnds) {
  Start({}, 0, 0);
  SoundEffectInfo sound;
  EXPECT_EQ(I_SfxLumpNumber(sound), 0);
  EXPECT_EQ(I_SfxStart(sound, 4, 100, 128), 0);
  EXPECT_FALSE(I_SfxIsPlaying(0));
  I_SfxStop(0);
  EXPECT_EQ(I_MusicRegister({}), nullptr);
  I_MusicPlay(nullptr, true);
  I_MusicPause();
  I_MusicResume();
  I_MusicStop();
  I_MusicUnregister(nullptr);
  EXPECT_FALSE(I_MusicPlaying());
}

}  // namespace
}  // namespace tw
