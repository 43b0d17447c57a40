// A real game's sound, from the mixer's output while it plays the data's first demo.
#include <gtest/gtest.h>

#include "audio_capture.h"
#include "support/paths.h"
#include "support/process.h"

namespace tw {
namespace {

// Runs the program in a temporary folder with the given settings and returns everything it mixed.
// SDL's disk driver writes the output to a file instead of a device, and the dummy video driver
// needs no screen.
std::vector<test::StereoFrame> PlayDemo(const std::string& settings) {
  const test::TempFolder folder;
  folder.Write("default.cfg", settings);
  const std::string audio = folder / "audio.raw";
  const test::Outcome timed =
      test::RunToEnd({.command = {test::ProgramPath("twvell"), "-iwad", test::DataPath("vell.wad"),
                                  "-nomusic", "-quickstart", "0", "-timedemo", "demo1"},
                      .folder = folder.path(),
                      .environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=disk",
                                      "SDL_DISKAUDIOFILE=" + audio, "SDL_DISKAUDIODELAY=20"}});
  // A timed demo ends with status 255 and a line with its timing, so both are checked to show that
  // the demo ran through.
  EXPECT_EQ(timed.status, 255);
  EXPECT_NE(timed.output.find("timed "), std::string::npos) << timed.output;
  const std::vector<uint8_t> bytes = test::ReadBytes(audio);
  // Four bytes a frame: left then right, each 16 bits, low byte first.
  std::vector<test::StereoFrame> frames(bytes.size() / 4);
  for (size_t i = 0; i < frames.size(); ++i) {
    frames[i] = {static_cast<int16_t>(bytes[4 * i] | bytes[4 * i + 1] << 8),
                 static_cast<int16_t>(bytes[4 * i + 2] | bytes[4 * i + 3] << 8)};
  }
  return frames;
}

TEST(GameSound, EffectsAreHeardAndPanned) {
  const std::vector<test::StereoFrame> frames = PlayDemo("snd_sfxdevice 3\nsfx_volume 15\n");
  size_t sounding = 0, one_sided = 0;
  for (const auto& [left, right] : frames) {
    sounding += left != 0 || right != 0;
    // A centred effect is equal on both sides; only panning makes them differ this much.
    one_sided += std::abs(left - right) > 2000;
  }
  EXPECT_GT(sounding, 44100u);  // A second of effects at least.
  EXPECT_GT(one_sided, 1000u);  // Some come from one side.
}

TEST(GameSound, TheSpeakerPlaysSquareWaves) {
  const std::vector<test::StereoFrame> frames = PlayDemo("snd_sfxdevice 1\n");
  size_t sounding = 0;
  for (const auto& [left, right] : frames) {
    // Assertions that stop the test, since one wrong level could otherwise print a message for
    // every frame.
    ASSERT_EQ(left, right);
    ASSERT_TRUE(left == 0 || left == 8192 || left == -8192) << left;
    sounding += left != 0;
  }
  // A tenth of a second at 44100 Hz.
  EXPECT_GT(sounding, 4410u);
}

}  // namespace
}  // namespace tw
