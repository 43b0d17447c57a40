/*
 * Runs the graphical start-up screen on SDL's dummy video driver and reads its pixels back from
 * the video surface. The picture is a made-up lump whose palette lets a pixel's colour number be
 * worked out from its red and green. Sound hooks write to a shared log, and the progress
 * characters are caught from standard output. The tests thus compare picture, sound and text for
 * the same steps, both with the screen open and with it kept closed.
 */
#include "sarnu/game/st_startup.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/config/m_settings.h"
#include "shell/d_startup.h"
#include "shell/g_flow.h"
#include "support/engine.h"

namespace tw::sarnu {
namespace {

// A palette of 16 colours in 3 bytes each, then four planes of one bit per pixel: 48 + 4 * 38400 =
// 153648.
constexpr size_t kLumpSize = 153648;
constexpr size_t kPlaneSize = 640 * 480 / 8;

// Stands at file scope because the sound hooks capture nothing. The fixture empties it for each
// test.
std::vector<std::string> played;

// The two low bits of a colour number set the red and the two high bits the green, in steps far
// enough apart to tell them even in a window of few colours.
std::vector<uint8_t> ScreenLump(size_t size = kLumpSize) {
  std::vector<uint8_t> lump(size);
  for (int colour = 0; colour < 16 && size >= 48; ++colour) {
    lump[colour * 3] = (colour & 3) * 21;
    lump[colour * 3 + 1] = (colour >> 2) * 21;
  }
  if (size == kLumpSize) {
    // A pixel's colour number has one bit in each plane, and the high bit of a byte is the
    // leftmost pixel. So 0x80 in plane 3 gives colour 8 at the far left, and 0x01 in the last byte
    // of plane 0 gives colour 1 at the far right.
    lump[48 + 3 * kPlaneSize] = 0x80;                  // (0, 0) is colour 8,
    lump[48 + 0 * kPlaneSize + 479 * 80 + 79] = 0x01;  // (639, 479) colour 1.
  }
  return lump;
}

int Colour(int x, int y) {
  const SDL_Surface* surface = SDL_GetVideoSurface();
  const int size = surface->format->BytesPerPixel;
  Uint32 pixel = 0;
  std::memcpy(&pixel, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * size, size);
  Uint8 red, green, blue;
  SDL_GetRGB(pixel, surface->format, &red, &green, &blue);
  // Adding 42 rounds each channel to the nearest step of 85. Colour 13 has red step 1 and green
  // step 3, about 85 and 255, which gives 1 + 3 * 4 = 13.
  return (red + 42) / 85 + (green + 42) / 85 * 4;
}

class StartupScreen : public testing::Test {
 protected:
  StartupScreen() {
    setenv("SDL_VIDEODRIVER", "dummy", true);
    startup_debug = false;
    graphical_startup = 1;
    flow.test_controls = false;
    played.clear();
    startup_sounds = {
        .play_song = [](std::string_view name) { played.push_back("song " + std::string(name)); },
        .play_sound =
            [](Sound sound) { played.push_back(std::to_string(static_cast<int>(sound))); },
    };
    test::LoadLumps({{"STARTUP", ScreenLump()}});
  }
  // Closes the screen even when a test stops early at a failed assertion.
  ~StartupScreen() override { ST_Finish(); }

  static std::string Steps(int count, void (*step)()) {
    testing::internal::CaptureStdout();
    for (int i = 0; i < count; ++i) step();
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(StartupScreen, ShowsThePictureAndANotchForEachOfThirtyTwoSteps) {
  ST_Init();
  ASSERT_TRUE(ST_Active());
  EXPECT_EQ(played, std::vector<std::string>{"song orb"});
  EXPECT_EQ(Colour(0, 0), 8);
  EXPECT_EQ(Colour(639, 479), 1);
  EXPECT_EQ(Colour(1, 0), 0);

  played.clear();
  EXPECT_EQ(Steps(33, ST_StepProgress), std::string(33, '.'));
  // All 33 steps print a dot, but only the 32 that draw a notch make a sound.
  EXPECT_EQ(played, std::vector<std::string>(32, "226"));
  // Pixels of the notch, worked from its planes, for the first and the last notch.
  struct Pixel {
    int x, y, colour;
  };
  // Notches are 16 pixels apart from x 64, so the last one starts at 64 + 31 * 16 = 560.
  for (const int left : {64, 64 + 31 * 16}) {
    for (const Pixel& p : {Pixel{8, 0, 7}, {7, 2, 12}, {3, 14, 13}, {4, 20, 10}, {0, 0, 0}}) {
      EXPECT_EQ(Colour(left + p.x, 441 + p.y), p.colour) << left << " " << p.x << "," << p.y;
    }
  }
  // The 33rd step would have gone to x 576.
  EXPECT_EQ(Colour(576 + 8, 441), 0);

  played.clear();
  EXPECT_EQ(Steps(9, ST_NetworkStep), std::string(9, '*'));
  EXPECT_EQ(played, std::vector<std::string>(8, "95"));
  // These notches are 8 pixels apart, the eighth at 288 + 56 = 344. A ninth would start at 352,
  // where the picture must still be blank.
  for (const int left : {288, 288 + 7 * 8}) {
    for (const Pixel& p : {Pixel{0, 0, 5}, {1, 0, 2}, {3, 0, 0}}) {
      EXPECT_EQ(Colour(left + p.x, 32 + p.y), p.colour) << left << " " << p.x << "," << p.y;
    }
  }
  EXPECT_EQ(Colour(288 + 64, 32), 0);

  played.clear();
  ST_NetworkComplete();
  EXPECT_EQ(played, std::vector<std::string>{"46"});
  ST_Finish();
  EXPECT_FALSE(ST_Active());
}

TEST_F(StartupScreen, StaysClosedWhenAskedButStillPrintsTheProgress) {
  const std::vector<std::function<void()>> closers = {
      [] { graphical_startup = 0; },
      [] { startup_debug = true; },
      [] { flow.test_controls = true; },
  };
  // Each switch must keep the screen closed by itself, so all three are put back before the next
  // one is tried.
  for (const auto& close : closers) {
    close();
    ST_Init();
    EXPECT_FALSE(ST_Active());
    EXPECT_EQ(Steps(2, ST_StepProgress), "..");
    EXPECT_EQ(Steps(1, ST_NetworkStep), "*");
    ST_NetworkComplete();
    EXPECT_TRUE(played.empty());
    graphical_startup = 1;
    flow.test_controls = false;
    startup_debug = false;
  }
}

TEST_F(StartupScreen, AShortPictureIsFatalAndNamesTheLump) {
  // One byte too few is refused, while extra bytes are accepted and returned with the rest.
  test::LoadLumps({{"STARTUP", ScreenLump(kLumpSize - 1)}});
  EXPECT_FATAL(ST_ReadScreenLump(), "STARTUP");
  EXPECT_FATAL(ST_Init(), "STARTUP");
  test::LoadLumps({{"STARTUP", ScreenLump(kLumpSize + 10)}});
  EXPECT_EQ(ST_ReadScreenLump().size(), kLumpSize + 10);
}

// The key is queued after the screen has opened, and the next progress step must find it.
// EXPECT_EXIT runs this in a child process, so the exit does not end the test program.
void PressEscapeDuringLoading() {
  ST_Init();
  SDL_Event escape{};
  escape.key.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&escape);
  ST_StepProgress();
}

TEST_F(StartupScreen, EscapeDuringLoadingQuits) {
  EXPECT_EXIT(PressEscapeDuringLoading(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tw::sarnu
