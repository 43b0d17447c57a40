/*
 * Plays tone lumps through the PC speaker module and checks its replies and the sound that an
 * AudioCapture collects. The fixture clears the settings and the driver variable before a test and
 * shuts the module down after it; in between, a test calls startup, has Load fill the sounds
 * table, and starts entries of it on a channel whose number serves as the handle. Sound is
 * captured while the clock runs, so tests poll until a tone has ended and read the frames after
 * shutdown.
 */
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include "audio_capture.h"
#include "engine/util/m_string.h"
#include "sound/i_pcsound.h"
#include "sound/pcspeaker/pcsound.h"
#include "support/engine.h"

namespace tw {
namespace {

// The header is two 16-bit values, 0 and the number of tones, and one byte for each tone follows.
// With extra_count the header promises more tones than the lump holds.
std::vector<uint8_t> ToneLump(const std::vector<uint8_t>& tones, int extra_count = 0) {
  ByteWriter lump;
  lump.U16(0);
  lump.U16(static_cast<uint32_t>(tones.size()) + extra_count);
  lump.Append(tones);
  return lump.Release();
}

class PcSpeaker : public testing::Test {
 protected:
  void SetUp() override {
    sound_settings = {};
    unsetenv("PCSOUND_DRIVER");
  }
  // Shutdown must bear a second call and a call after a failed startup, since tests here reach
  // this point in both states.
  void TearDown() override { pc_speaker_sound_module.shutdown(); }

  void Load(const std::vector<test::Lump>& lumps) {
    test::LoadLumps(lumps);
    for (size_t i = 0; i < lumps.size(); ++i) {
      // The first two letters are the lump prefix: "dptone1" becomes the sound "tone1". A test may
      // load at most four lumps, the size of sounds.
      M_CopyString(sounds[i].name, lumps[i].name.substr(2));
      sounds[i].lumpnum = pc_speaker_sound_module.lump_number(sounds[i]);
    }
  }

  void WaitWhilePlaying(int handle) {
    while (pc_speaker_sound_module.is_playing(handle)) SDL_Delay(1);
  }

  test::AudioCapture capture;
  SoundEffectInfo sounds[4];
};

// Byte 1 divides the timer's 1193181 Hz by 6818, byte 127 by 179; each tone lasts 7 ms.
TEST_F(PcSpeaker, PlaysEachToneAtItsFrequencyForSevenMilliseconds) {
  // The divisions are between integers, so the expected pitches are 175, 960 and 6665 Hz; the
  // dropped fraction is far below the 1% allowed.
  struct Case {
    uint8_t tone;
    int count;
    double hz;
  } cases[] = {{1, 100, 1193181 / 6818},
               {60, 50, 1193181 / 1242},
               // Some 4.5 seconds: far enough for phase × frequency × 2 to pass 32 bits.
               {127, 640, 1193181 / 179}};
  testing::internal::CaptureStdout();
  ASSERT_TRUE(pc_speaker_sound_module.startup(true));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Using PC sound driver: SDL\n");
  std::vector<test::Lump> lumps;
  for (const Case& c : cases) {
    lumps.push_back(
        {M_Format("dptone%d", c.tone), ToneLump(std::vector<uint8_t>(c.count, c.tone))});
  }
  // Twenty zero tones are 140 milliseconds of silence. The lump comes after the three cases, so it
  // is sounds[3].
  lumps.push_back({"dprest", ToneLump(std::vector<uint8_t>(20, 0))});
  Load(lumps);
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_EQ(pc_speaker_sound_module.start(sounds[i], 2, 0, 0), 2);
    WaitWhilePlaying(2);
    ASSERT_EQ(pc_speaker_sound_module.start(sounds[3], 2, 0, 0), 2);  // A rest between.
    WaitWhilePlaying(2);
  }
  pc_speaker_sound_module.shutdown();

  const std::vector<test::StereoFrame> frames = capture.Frames();
  const std::vector<int16_t> left = test::Channel(frames, false);
  EXPECT_EQ(left, test::Channel(frames, true));
  // Walks the recording tone by tone: from is where the previous tone ended, and span.first skips
  // the rest that follows it.
  size_t from = 0;
  for (const Case& c : cases) {
    const std::vector<int16_t> rest(left.begin() + static_cast<ptrdiff_t>(from), left.end());
    const test::HeardSpan span = test::Span(rest);
    // A sounding tone is never 0, as its samples are checked below to be plus or minus
    // kPcSoundLevel, so the first zero is the end of the tone.
    size_t last = span.first;
    while (last < rest.size() && rest[last] != 0) ++last;  // To the next rest.
    const std::vector<int16_t> heard(rest.begin() + static_cast<ptrdiff_t>(span.first),
                                     rest.begin() + static_cast<ptrdiff_t>(last));
    SCOPED_TRACE(c.tone);
    // 7 ms at 44100 Hz is 308.7 frames, cut to 308.
    EXPECT_EQ(heard.size(), c.count * 308u);
    EXPECT_NEAR(test::Frequency(heard, 44100), c.hz, c.hz * 0.01);
    // Just the 640 tones of byte 127 are this long, 640 x 308 = 197120 frames. Their end is
    // measured apart, since a phase that overflowed would spoil the later part first.
    if (heard.size() > 44100) {  // The last second too.
      const std::vector<int16_t> end(heard.end() - 44100, heard.end());
      EXPECT_NEAR(test::Frequency(end, 44100), c.hz, c.hz * 0.01);
    }
    for (const int16_t sample : heard) ASSERT_EQ(std::abs(sample), kPcSoundLevel);
    from += last;
  }
}

TEST_F(PcSpeaker, RefusesBadLumpsAndTheSoundsWithoutASpeakerVersion) {
  ASSERT_TRUE(pc_speaker_sound_module.startup(true));
  // The first lump lasts 2000 x 7 milliseconds, 14 seconds, so it still plays at each check unless
  // something stops it. The second is shorter than its four-byte header.
  Load({{"dplong", ToneLump(std::vector<uint8_t>(2000, 1))},
        {"dpshort", {0, 0, 1}},
        {"dpcount", ToneLump({1, 1}, 1)},  // A count that equals the length less 3.
        {"dpsawidl", ToneLump({1, 1})}});
  ASSERT_EQ(pc_speaker_sound_module.start(sounds[0], 1, 0, 0), 1);
  // This sound is refused by name before the speaker is touched, so the one playing goes on. The
  // bad lumps in the loop below are refused later and do stop it.
  EXPECT_EQ(pc_speaker_sound_module.start(sounds[3], 4, 0, 0), -1);
  EXPECT_TRUE(pc_speaker_sound_module.is_playing(1));
  EXPECT_FALSE(pc_speaker_sound_module.is_playing(4));
  for (SoundEffectInfo& bad : std::span(sounds).subspan(1, 2)) {
    ASSERT_EQ(pc_speaker_sound_module.start(sounds[0], 1, 0, 0), 1);
    EXPECT_EQ(pc_speaker_sound_module.start(bad, 3, 0, 0), -1) << bad.name;
    EXPECT_FALSE(pc_speaker_sound_module.is_playing(1)) << bad.name;  // The old one stopped.
  }
  ASSERT_EQ(pc_speaker_sound_module.start(sounds[0], 1, 0, 0), 1);
  // There is one speaker, so a sound on channel 6 ends the one on channel 1. A late stop of
  // channel 1 must then leave channel 6 alone.
  ASSERT_EQ(pc_speaker_sound_module.start(sounds[0], 6, 0, 0), 6);
  EXPECT_FALSE(pc_speaker_sound_module.is_playing(1));
  pc_speaker_sound_module.stop(1);
  EXPECT_TRUE(pc_speaker_sound_module.is_playing(6));
  pc_speaker_sound_module.stop(6);
  EXPECT_FALSE(pc_speaker_sound_module.is_playing(6));
}

// A driver that is named but cannot be had makes startup fail, without falling back to SDL. A
// start after that returns -1.
TEST_F(PcSpeaker, TheNamedDriverIsTheOnlyOneTried) {
  setenv("PCSOUND_DRIVER", "Windows", 1);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(pc_speaker_sound_module.startup(true));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Failed to initialize PC sound driver: Windows\n"
            "Failed to find a working PC sound driver.\n");
  SoundEffectInfo sound;
  EXPECT_EQ(pc_speaker_sound_module.start(sound, 0, 0, 0), -1);
}

}  // namespace
}  // namespace tw
