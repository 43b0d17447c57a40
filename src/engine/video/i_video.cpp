/*
 * Runs the game's window from start to exit: it opens the window, turns SDL events into game input
 * and presents frames. I_InitGraphics must come first, and the started flag it sets at its end
 * lets I_PresentFrame and I_PollInput do their work. Event handling records focus and resizes in
 * one shared record, and I_PresentFrame later acts on them.
 */
#include "engine/video/i_video.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/config/m_settings.h"
#include "engine/input/d_event.h"
#include "engine/input/i_joystick.h"
#include "engine/input/i_keyboard.h"
#include "engine/input/i_mouse.h"
#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "engine/video/i_mouse_grab.h"
#include "engine/video/i_screen_mode.h"
#include "engine/video/i_window.h"
#include "engine/video/v_video.h"

namespace tw {
namespace {

constexpr int kQuickStartPasses = 10;
constexpr uint32_t kResizeSettleMilliseconds = 500;
constexpr int kTicMarks = 20;
constexpr int kTicMarkSpacing = 4;

struct PendingResize {
  // The latest size asked for; a newer event replaces it and starts the wait again.
  ScreenSize size;
  uint32_t time;
};

struct {
  bool started = false;
  bool focused = false;
  std::optional<PendingResize> resize;
  bool show_tic_marks = false;
  int last_marked_tic = 0;
} video;

void SetSdlEnvironment() {
  // The variables in this function must be set before SDL_Init, as SDL reads them when its video
  // starts.
  setenv("SDL_DISABLE_LOCK_KEYS", "1", true);
  if (const char* host_window = std::getenv(kScreensaverVariable)) {
    unsigned id = 0;
    std::sscanf(host_window, "0x%x", &id);
    // The host gives the window in hexadecimal and SDL is handed it in decimal: 0x1a becomes 26.
    setenv("SDL_WINDOWID", M_Format("%i", static_cast<int>(id)).c_str(), true);
  }
  I_SelectVideoDriver();

  int x = 0;
  int y = 0;
  if (video_settings.window_position == "center") {
    setenv("SDL_VIDEO_CENTERED", "1", true);
  } else if (std::sscanf(video_settings.window_position.c_str(), "%i,%i", &x, &y) == 2) {
    // Written from the two numbers that were read, so text after them is not passed on. A position
    // of another form leaves SDL's own placing.
    setenv("SDL_VIDEO_WINDOW_POS", M_Format("%i,%i", x, y).c_str(), true);
  }
}

void ReportBorders(const ScreenMode& mode, int width, int height) {
  if (mode.width == width && mode.height == height) return;
  const char* kind = "Windowboxed";
  // At most one of these tests can hold, because an exact fit has already returned. A 1280x960
  // picture within 1280x1024 is letterboxed; within 1920x1080 it keeps borders on all sides.
  if (mode.height == height) kind = "Pillarboxed";
  if (mode.width == width) kind = "Letterboxed";
  std::printf("I_InitGraphics: %s (%ix%i within %ix%i)\n", kind, mode.width, mode.height, width,
              height);
}

void OpenWindow() {
  if (screensaver_mode) return I_SetVideoMode(nullptr, 0, 0);
  // Comes before the size is read, since it may change it.
  if (video_settings.autoadjust_video_settings) I_AutoAdjustVideoSettings();
  const int width = video_settings.screen_width;
  const int height = video_settings.screen_height;
  const ScreenMode& mode = I_RequireScreenMode(width, height);
  ReportBorders(mode, width, height);
  I_SetVideoMode(&mode, width, height);
}

void ReadWindowState() {
  const Uint8 state = SDL_GetAppState();
  screen_visible = state & SDL_APPACTIVE;
  // A hidden window never counts as focused.
  video.focused = screen_visible && (state & SDL_APPINPUTFOCUS);
}

// Lets a player hold keys down before the first tic, so that a timed run starts at full speed.
void QuickStart(void (*dispatch_events)()) {
  // A file's value is held to what the setup program offers, so that an edit cannot stall the
  // start for days; one typed on the command line is taken as it stands.
  const int delay =
      M_ArgInt("-quickstart").value_or(std::clamp(tw_quickstart_delay, 0, kQuickStartDelayMost));
  // The delay is for each pass, so 100 ms makes a second in all. Events are dispatched on each
  // pass, so that keys pressed meanwhile are already known at the first tic.
  for (int pass = 0; pass < kQuickStartPasses; ++pass) {
    I_SleepMs(delay);
    I_GetEvent();
    dispatch_events();
  }
}

void DiscardPendingEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
  }
  ReadWindowState();  // A change of focus may have been among them.
}

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      I_HandleKeyEvent(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Clicks made while another window has the focus are not the game's.
      if (video.focused) I_HandleMouseButton(event.button);
      break;
    case SDL_QUIT:
      if (screensaver_mode) I_QuitProgram();
      // The game is told and decides for itself; a screensaver has nobody to ask and ends at once.
      D_QueueEvent({EventType::Quit});
      break;
    case SDL_ACTIVEEVENT:
      ReadWindowState();
      break;
    case SDL_VIDEORESIZE:
      video.resize = PendingResize{{event.resize.w, event.resize.h}, SDL_GetTicks()};
      break;
    case SDL_VIDEOEXPOSE:
      I_MarkPaletteChanged();
      break;
    default:
      break;
  }
}

// Waits until the player has stopped dragging the window's edge.
void ApplySettledResize() {
  // The subtraction is unsigned and stays right when the tick counter wraps. A resize at 1000 is
  // still waiting at 1500 and is applied from 1501.
  if (!video.resize || SDL_GetTicks() - video.resize->time <= kResizeSettleMilliseconds) return;
  const ScreenMode* mode = I_FindScreenMode(video.resize->size.width, video.resize->size.height);
  // For a window too small for the listed modes. The frame's own size has room for 512x400 even
  // with aspect correction, so this finds one.
  if (!mode) mode = I_FindScreenMode(kFrameWidth, kFrameHeight);
  video.resize.reset();

  // The window takes the mode's exact size, which leaves no borders, and the settings below follow
  // it.
  I_SetVideoMode(mode, mode->width, mode->height);
  std::printf("Resize to %ix%i\n", mode->width, mode->height);
  I_MarkPaletteChanged();
  video_settings.screen_width = mode->width;
  video_settings.screen_height = mode->height;
}

void DrawTicMarks() {
  const int now = I_GetTicCount();
  const int tics = now - video.last_marked_tic;
  video.last_marked_tic = now;
  uint8_t* bottom_row = frame_buffer + kFrameSize - kFrameWidth;
  // Marks stand at every fourth pixel, one lit for each tic since the last frame. After 3 tics,
  // pixels 0, 4 and 8 are lit and the other 17 are cleared; more than 20 tics look like 20.
  for (int i = 0; i < kTicMarks; ++i) bottom_row[i * kTicMarkSpacing] = i < tics ? 0xff : 0;
}

}  // namespace

void I_InitGraphics(void (*dispatch_events)()) {
  SetSdlEnvironment();
  I_CatchTerminationSignals();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) I_Error("Failed to initialize video: %s", SDL_GetError());
  I_ApplyWindowTitle();
  I_SetWindowIcon();
  OpenWindow();
  I_ApplyPalette(V_GamePalette());
  I_UploadPalette();

  I_InitMouseGrab();
  // The grab depends on the focus, which has to be read from the new window first.
  ReadWindowState();
  I_UpdateMouseGrab(video.focused);
  QuickStart(dispatch_events);
  // A monitor takes a moment to settle in a new mode.
  if (video_settings.fullscreen && !screensaver_mode) {
    I_SleepMs(std::clamp(video_settings.startup_delay, 0, kStartupDelayMost));
  }

  I_DrawDirectlyIfPossible();
  V_ResetDestBuffer();
  // Follows the two calls above, so that the buffer blanked is frame_buffer as they leave it.
  std::fill_n(frame_buffer, kFrameSize, 0);

  // Makes SDL fill in the character that a key press produces as well as the key.
  SDL_EnableUNICODE(1);
  SDL_EnableKeyRepeat(tw_typematic_delay, tw_typematic_rate);
  DiscardPendingEvents();
  // Set late, so frames and input polls asked for during the start do nothing. QuickStart calls
  // I_GetEvent, which does not test it.
  video.started = true;
  I_AddExitHandler(I_ShutdownGraphics, true);
}

void I_ShutdownGraphics() {
  if (!video.started) return;
  // Cleared first, so that a later call, such as the exit handler's, returns at once.
  video.started = false;
  I_ShutdownMouseGrab();
  I_CloseWindow();
}

void I_SetShowTicMarks(bool show) { video.show_tic_marks = show; }

void I_PresentFrame() {
  if (!video.started || never_present_frames) return;
  // A new window size has to be in place before the frame is drawn. This and the grab are brought
  // up to date even when the window is hidden and the frame is skipped.
  ApplySettledResize();
  I_UpdateMouseGrab(video.focused);
  if (!screen_visible) return;
  // Drawn into the frame itself, so it must come before the frame is shown.
  if (video.show_tic_marks) DrawTicMarks();
  I_ShowWholeFrame();
}

void I_CopyFrameBuffer(std::span<uint8_t> destination) {
  assert(destination.size() >= kFrameSize);
  std::copy_n(frame_buffer, kFrameSize, destination.begin());
}

void I_GetEvent() {
  for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event);
  // Looked at on every call, even when the queue was empty.
  I_QuitOnTerminationSignal();
}

void I_PollInput() {
  if (!video.started) return;
  I_GetEvent();
  if (I_MouseEnabled()) {
    int dx = 0;
    int dy = 0;
    // Read even without the focus, because reading resets SDL's count. Otherwise the movement made
    // elsewhere would arrive as one jump when the focus returns.
    SDL_GetRelativeMouseState(&dx, &dy);
    if (video.focused) I_HandleMouseMotion(dx, dy);
    // After the motion is read, so that moving the pointer cannot alter the distance just taken.
    I_CentreGrabbedMouse();
  }
  I_ReadJoystick();
}

}  // namespace tw
