// The window's logic, on SDL's dummy driver.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/config/m_config.h"
#include "engine/config/m_settings.h"
#include "engine/input/input_settings.h"
#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "engine/video/i_exit_screen.h"
#include "engine/video/i_startup_screen.h"
#include "engine/video/i_video.h"
#include "input/events.h"
#include "platform/host.h"
#include "video/fixtures.h"

namespace tw::test {
namespace {

// Opens windows that need no display. Sizes, depths and margins can be read from SDL's surface,
// and the destructor closes the graphics even if a test stopped early.
class Window : public testing::Test {
 protected:
  Window() {
    // SDL reads this when its video starts, so it must be set before anything opens a window.
    setenv("SDL_VIDEODRIVER", "dummy", true);
    // In the grey palette a colour's index is nearly its red value, which is why reading red is
    // enough. The two icons differ in colour to show which one was picked.
    LoadLumps({PaletteLump(GreyPalette()),
               {"STDISK", PictureBytes({{200}})},
               {"STCDROM", PictureBytes({{100}})}});
    video_settings = {.autoadjust_video_settings = 0, .startup_delay = -1, .usegamma = 0};
    tw_quickstart_delay = -1;
  }
  ~Window() override {
    I_ShutdownGraphics();
    // What a screensaver's window leaves behind.
    screensaver_mode = false;
    unsetenv("XSCREENSAVER_WINDOW");
    unsetenv("SDL_WINDOWID");
  }

  // Returns what I_InitGraphics prints. The options are applied first, because it takes size and
  // depth from video_settings.
  static std::string Open(
      const std::vector<std::string>& options, void (*dispatch)() = [] {}) {
    SetCommandLine(options);
    I_CheckVideoCommandLine();
    return Printed([&] { I_InitGraphics(dispatch); });
  }

  // The red of a pixel of the window.
  static int Shown(int x, int y) {
    const SDL_Surface* surface = SDL_GetVideoSurface();
    const int size = surface->format->BytesPerPixel;
    Uint32 pixel = 0;
    // Copies 1 to 4 bytes to the low end of pixel, as fits a little-endian machine. SDL_GetRGB
    // then handles palette and true colour surfaces alike.
    std::memcpy(&pixel, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * size, size);
    Uint8 red, green, blue;
    SDL_GetRGB(pixel, surface->format, &red, &green, &blue);
    return red;
  }

  // SDL copies the event into its queue, so the address of the parameter will do.
  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
};

// The order that counts is the engine's and not that on the command line: -3 wins over a -2 that
// follows it, and -geometry over a later -width. An unknown letter after a geometry leaves full
// screen as it was, and a geometry without a height is ignored.
TEST(VideoSettings, LaterOptionsOverrideEarlierOnes) {
  const struct {
    std::vector<std::string> options;
    std::array<int, 4> width_height_depth_fullscreen;
  } cases[] = {
      {{"-fullscreen", "-window", "-width", "800", "-bpp", "8"}, {800, 400, 8, 1}},
      {{"-8in32", "-bpp", "8", "-nofullscreen", "-height", "600"}, {640, 600, 32, 0}},
      {{"-geometry", "1024x800w", "-fullscreen", "-width", "5"}, {1024, 800, 0, 0}},
      {{"-geometry", "800x600x"}, {800, 600, 0, 1}},
      {{"-geometry", "800"}, {640, 400, 0, 1}},
      {{"-3", "-2", "-geometry", "800x600f", "-window"}, {1920, 1440, 0, 1}},
  };
  for (const auto& c : cases) {
    // The assignment yields the global itself, so s shows what the options change afterwards.
    const VideoSettings& s = video_settings = {};
    SetCommandLine(c.options);
    I_CheckVideoCommandLine();
    EXPECT_EQ((std::array{s.screen_width, s.screen_height, s.screen_bpp, s.fullscreen}),
              c.width_height_depth_fullscreen);
  }
  video_settings.aspect_ratio_correct = 0;
  SetCommandLine({"-2", "-nonovert", "-novert", "-nograbmouse", "-grabmouse"});
  I_CheckVideoCommandLine();
  // Without aspect correction twice the frame is 1280x800 and not 1280x960.
  EXPECT_EQ(video_settings.screen_height, 800);
  // The negative forms win although their opposites come later.
  EXPECT_EQ(input_settings.novert, 0);
  EXPECT_EQ(input_settings.grabmouse, 0);
}

// The desktop's depth, except on the Windows versions that start at true colour.
TEST(VideoSettings, TheColourDepthStartsAtTrueColourOnlyFromWindowsVista) {
  // No version at all stands for a system other than Windows. The depth is 32 only if both
  // conditions hold: the NT family and a major version of 6.
  const struct {
    std::optional<platform::WindowsVersion> (*version)();
    int depth;
  } cases[] = {
      {[] { return std::optional<platform::WindowsVersion>(); }, 0},
      {[] { return std::optional(platform::WindowsVersion{.nt_family = true, .major = 5}); }, 0},
      {[] { return std::optional(platform::WindowsVersion{.nt_family = true, .major = 6}); }, 32},
      {[] { return std::optional(platform::WindowsVersion{.nt_family = false, .major = 6}); }, 0},
  };
  // The host table is global, so it is put back for the tests that follow.
  const platform::Host real_host = platform::host;
  for (const auto& c : cases) {
    video_settings = {};
    platform::host.windows_version = c.version;
    I_BindVideoVariables();
    EXPECT_EQ(video_settings.screen_bpp, c.depth);
  }
  platform::host = real_host;
}

TEST(VideoSettings, AreBoundToKeysThatTheFilesKnow) {
  I_BindVideoVariables();
  I_BindJoystickVariables();
  EXPECT_TRUE(M_SetConfigValue("mouse_acceleration_y", "2.5"));
  EXPECT_TRUE(M_SetConfigValue("joystick_physical_button9", "3"));
  EXPECT_EQ(input_settings.mouse_acceleration_y, 2.5f);
  // The number in the key is the index in the array.
  EXPECT_EQ(joystick_settings.joystick_physical_button[9], 3);
}

TEST_F(Window, CentresThePictureAtEveryDepth) {
  // Keeps the picture at 640x400, so the margins are half the difference: (700 - 640) / 2 = 30 and
  // (500 - 400) / 2 = 50.
  video_settings.aspect_ratio_correct = 0;
  video_settings.video_driver = "directx";  // Must not reach SDL.
  const struct {
    const char* geometry;
    const char* depth;
    int left, top;
    const char* note;
  } cases[] = {
      {"700x500w", "32", 30, 50, "I_InitGraphics: Windowboxed (640x400 within 700x500)\n"},
      {"700x400w", "8", 30, 0, "I_InitGraphics: Pillarboxed (640x400 within 700x400)\n"},
      {"640x500w", "24", 0, 50, "I_InitGraphics: Letterboxed (640x400 within 640x500)\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Open({"-geometry", c.geometry, "-bpp", c.depth}), c.note);
    FramePixel(0, 0) = 40;
    FramePixel(639, 399) = 80;
    I_PresentFrame();
    EXPECT_EQ(Shown(c.left, c.top), 40);
    EXPECT_EQ(Shown(c.left + 639, c.top + 399), 80);
    I_ShutdownGraphics();
    // Shutting down twice must do no harm.
    I_ShutdownGraphics();
  }
  // The comma sets the width before the call. The 500 in the message is the height left by the
  // last case.
  EXPECT_FATAL(I_InitGraphics((video_settings.screen_width = 100, [] {})),
               "Unable to find a screen mode small enough for 100x500");
}

TEST_F(Window, AnExactFullScreenAtEightBitsIsDrawnIntoDirectly) {
  Open({"-geometry", "640x400f", "-bpp", "8"});
  const void* pixels = SDL_GetVideoSurface()->pixels;
  // The frame is then the surface's own memory. After the shutdown it must point elsewhere, as SDL
  // frees that memory.
  EXPECT_EQ(frame_buffer, pixels);
  I_ShutdownGraphics();
  EXPECT_NE(frame_buffer, pixels);
}

TEST_F(Window, APaletteTakesEffectWithTheNextFrameUnlessBlittingIsOff) {
  Open({});
  I_PresentFrame();
  // Sets the red of colour 0, the colour of the whole frame; 255 less its two low bits is 252.
  I_ApplyPalette({255});
  EXPECT_EQ(Shown(0, 0), 0);
  I_PresentFrame();
  EXPECT_EQ(Shown(0, 0), 252);
  never_present_frames = true;
  I_ApplyPalette({});
  I_PresentFrame();
  EXPECT_EQ(Shown(0, 0), 252);
}

TEST_F(Window, KeysPressedDuringStartUpReachTheGame) {
  // Static because the callback is a plain function pointer and cannot capture.
  static int passes = 0;
  Open({}, [] {
    if (++passes == 3) Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_w}}});
  });
  EXPECT_EQ(passes, 10);
  Push({.type = SDL_QUIT});
  I_PollInput();
  // The key was pushed in the third of ten passes, before the game asked for input, and must still
  // come ahead of the quit request.
  EXPECT_EQ(TakeEvents(), (Events{{EventType::KeyDown, 'w'}, {EventType::Quit}}));
}

// A configuration file may ask for weeks; it gets the longest delays that the setup program
// offers, 10 x 300 ms and 5 s.
TEST_F(Window, TheStartUpDelaysOfAFileAreHeldToTheSetupProgramsRanges) {
  tw_quickstart_delay = std::numeric_limits<int>::max();
  video_settings.startup_delay = std::numeric_limits<int>::max();
  const auto start = std::chrono::steady_clock::now();
  Open({});
  const auto taken = std::chrono::steady_clock::now() - start;
  // The sum of both longest delays, 3 s and 5 s. The upper limit leaves room for a slow machine.
  EXPECT_GE(taken, std::chrono::milliseconds(10 * kQuickStartDelayMost + kStartupDelayMost));
  EXPECT_LT(taken, std::chrono::seconds(30));
}

TEST_F(Window, OnlyTheLastOfSeveralResizesIsApplied) {
  video_settings.aspect_ratio_correct = 0;
  Open({"-window"});
  Push({.resize = {SDL_VIDEORESIZE, 2000, 1300}});
  Push({.resize = {SDL_VIDEORESIZE, 1300, 900}});
  I_PollInput();
  FramePixel(639, 399) = 80;
  // A resize is held back for a while in case another follows; this outlasts the wait.
  I_SleepMs(520);
  // 1280x800 is the largest mode within 1300x900, and nothing is printed for the 2000x1300 that
  // came first.
  EXPECT_EQ(Printed(I_PresentFrame), "Resize to 1280x800\n");
  EXPECT_EQ(video_settings.screen_width, 1280);
  // The frame's last pixel, doubled, ends at 1279, 799, so the frame is really drawn at the new
  // size.
  EXPECT_EQ(Shown(1279, 799), 80);
  EXPECT_EQ(Printed(I_PresentFrame), "");
}

TEST_F(Window, TicMarksCountTheTicsOfAFrame) {
  Open({});
  I_SetShowTicMarks(true);
  std::fill_n(frame_buffer, kFrameSize, 1);
  I_GetTicCount();
  I_SleepMs(90);
  const int before = I_GetTicCount();
  I_PresentFrame();
  const uint8_t* row = &FramePixel(0, 399);
  const int marks = std::count(row, row + kFrameWidth, 0xff);
  // The tics go on while the frame is shown, so the marks can only be held between a count taken
  // before and one taken after. There are at most 20.
  EXPECT_GE(marks, std::min(before, 20));
  EXPECT_LE(marks, I_GetTicCount());
  for (int x = 0; x < 100; ++x) {
    // Marks stand at every fourth pixel from 0 to 76. With 3 tics, 0, 4 and 8 are white and 12 to
    // 76 are black, while the pixels between keep the frame's 1.
    EXPECT_EQ(row[x], x % 4 != 0 || x > 76 ? 1 : x / 4 < marks ? 0xff : 0) << x;
  }
}

TEST_F(Window, TheDiskIconShowsOnlyDuringARead) {
  // The option picks STCDROM, colour 100, over STDISK, colour 200.
  Open({"-cdrom"});
  I_InitDiskIcon();
  FramePixel(609, 369) = 40;
  I_BeginRead();
  EXPECT_EQ(Shown(609, 369), 100);
  I_EndRead();
  EXPECT_EQ(Shown(609, 369), 40);

  FramePixel(609, 369) = 80;
  W_CacheLumpByName("STDISK", ZT_CACHE);  // A real read refreshes the corner.
  EXPECT_EQ(Shown(609, 369), 80);
}

TEST_F(Window, AScreensaverQuitsAtOnce) {
  setenv("XSCREENSAVER_WINDOW", "0x2a", true);
  EXPECT_STREQ(I_CheckScreensaverMode(), "0x2a");
  ASSERT_TRUE(screensaver_mode);
  // The dummy driver has no size of its own to offer, so a window stands in for the host's.
  SDL_Init(SDL_INIT_VIDEO);
  SDL_SetVideoMode(700, 500, 32, 0);
  video_settings.aspect_ratio_correct = 0;
  Open({"-window"});
  // The hexadecimal 0x2a is handed to SDL in decimal.
  EXPECT_STREQ(std::getenv("SDL_WINDOWID"), "42");
  // The width comes from the surface already there and not from the default of 640.
  EXPECT_EQ(SDL_GetVideoSurface()->w, 700);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  Push({.type = SDL_QUIT});
  // As a screensaver the program ends at the quit request itself, where a game would get a Quit
  // event. The exit happens in a child process.
  EXPECT_EXIT(I_PollInput(), testing::ExitedWithCode(0), "");
}

TEST_F(Window, TheStartUpScreenShowsPlanesAndWatchesForEscape) {
  // Without a start-up screen the answer is no.
  EXPECT_FALSE(I_CheckStartupAbort());
  ASSERT_TRUE(I_SetStartupVideoMode());
  std::vector<uint8_t> palette(kStartupPaletteSize);
  // Colour 9 is 1 + 8, so its pixels need a bit in the first and the fourth plane.
  palette[9 * 3] = 63;
  I_SetStartupPalette(palette);
  // Two bytes per plane, one per row: 0x80 is the leftmost pixel of the first row and 0x01 the
  // rightmost of the second, at 16, 4 and 23, 5 below.
  const std::vector<uint8_t> planes = {0x80, 0x01, 0, 0, 0, 0, 0x80, 0x01};  // 8x2.
  I_BlitPlanarImage(16, 4, 8, 2, planes);
  // Reaches past the right and bottom edges, where the rest is cut off.
  I_BlitPlanarImage(636, 479, 8, 2, planes);
  for (const auto& [x, y] : {std::pair{16, 4}, {23, 5}, {636, 479}}) EXPECT_GT(Shown(x, y), 200);
  EXPECT_EQ(Shown(17, 4), 0);
  I_BlackStartupPalette();
  // A palette change shows at once here, without drawing the image again.
  EXPECT_EQ(Shown(16, 4), 0);
  EXPECT_FATAL(I_BlitPlanarScreen(planes), "too short");
  // 65536 x 65537 pixels must not pass for 65536.
  EXPECT_FATAL(I_BlitPlanarImage(0, 0, 65536, 65537, std::vector<uint8_t>(32768)), "too short");

  Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_a}}});
  EXPECT_TRUE(I_CheckStartupAbort());
  // The first call used up the Escape, and the A behind it does not count.
  EXPECT_FALSE(I_CheckStartupAbort());
  I_UnsetStartupVideoMode();
  I_UnsetStartupVideoMode();
}

TEST_F(Window, ARequestToEndDuringTheStartUpScreenEndsTheGameAtItsFirstEvents) {
  // The signal comes while the start-up screen is up. The request must survive the change to the
  // game's window and end the program with code 0 when input is first polled.
  EXPECT_EXIT(
      {
        ASSERT_TRUE(I_SetStartupVideoMode());
        std::raise(SIGTERM);
        I_UnsetStartupVideoMode();
        Open({});
        I_PollInput();
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(Window, TheExtraScreensAreSkippedWithoutVideo) {
  // SDL has no driver of this name, so its video cannot start. The start-up and exit screens are
  // optional and give way, but the game itself cannot go on.
  setenv("SDL_VIDEODRIVER", "none", true);
  EXPECT_FALSE(I_SetStartupVideoMode());
  I_DisplayExitScreen({});
  EXPECT_FATAL(I_InitGraphics([] {}), "Failed to initialize video");
}

}  // namespace
}  // namespace tw::test
