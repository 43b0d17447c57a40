/*
 * Ties the display settings to their configuration keys and lets the command line, the environment
 * and the host system change them. The options overwrite the very variables that are bound, so a
 * configuration loaded after I_CheckVideoCommandLine would undo its overrides.
 */
#include "engine/video/video_settings.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/config/m_config.h"
#include "engine/input/input_settings.h"
#include "engine/system/m_argv.h"
#include "engine/video/v_frame.h"
#include "platform/host.h"

namespace tw {
namespace {

constexpr int kTrueColourDepth = 32;

void SetIfGiven(const char* option, int& setting, int value) {
  if (M_HasArg(option)) setting = value;
}

void ReadIfGiven(const char* option, int& setting) { setting = M_ArgInt(option).value_or(setting); }

// Such as "800x600", "800x600f" or "800x600w".
void ApplyGeometry(const char* geometry) {
  int width = 0;
  int height = 0;
  char letter = 0;
  // Both numbers must be read before anything changes: "800" alone yields 1 and is ignored. The
  // letter is optional, so "800x600" yields 2 and keeps the current fullscreen choice.
  if (std::sscanf(geometry, "%ix%i%1c", &width, &height, &letter) < 2) return;
  video_settings.screen_width = width;
  video_settings.screen_height = height;
  if (letter == 'f') video_settings.fullscreen = 1;
  if (letter == 'w') video_settings.fullscreen = 0;
}

// From Windows Vista on the colour depth starts at true colour; elsewhere it is the desktop's own.
bool DesktopLacksPalettes() {
  constexpr int kLastMajorWithPalettes = 5;
  const std::optional<platform::WindowsVersion> version = platform::host.windows_version();
  // Major version 5 still answers false and 6 answers true. A host that reports no version answers
  // false as well.
  return version && version->nt_family && version->major > kLastMajorWithPalettes;
}

void ApplyScaleFactor(int factor) {
  // The 4:3 height for the frame's width: a width of 320 gives 240, so factor 2 asks for 640x480.
  constexpr int kCorrectedHeight = kFrameWidth * 3 / 4;
  const int height = video_settings.aspect_ratio_correct ? kCorrectedHeight : kFrameHeight;
  video_settings.screen_width = kFrameWidth * factor;
  video_settings.screen_height = height * factor;
}

}  // namespace

void I_BindVideoVariables() {
  // Set before the binding, so that a depth loaded later through the bound variable replaces it.
  if (DesktopLacksPalettes()) video_settings.screen_bpp = kTrueColourDepth;
  I_BindInputVariables();
  M_BIND_MEMBER(video_settings, autoadjust_video_settings);
  M_BIND_MEMBER(video_settings, fullscreen);
  M_BIND_MEMBER(video_settings, aspect_ratio_correct);
  M_BIND_MEMBER(video_settings, startup_delay);
  M_BIND_MEMBER(video_settings, screen_width);
  M_BIND_MEMBER(video_settings, screen_height);
  M_BIND_MEMBER(video_settings, screen_bpp);
  M_BIND_MEMBER(video_settings, usegamma);
  M_BIND_MEMBER(video_settings, png_screenshots);
  M_BIND_MEMBER(video_settings, video_driver);
  M_BIND_MEMBER(video_settings, window_position);
}

// Where options conflict, the one that comes later here wins.
void I_CheckVideoCommandLine() {
  never_present_frames = M_HasArg("-noblit");
  SetIfGiven("-grabmouse", input_settings.grabmouse, 1);
  SetIfGiven("-nograbmouse", input_settings.grabmouse, 0);
  SetIfGiven("-window", video_settings.fullscreen, 0);
  SetIfGiven("-nofullscreen", video_settings.fullscreen, 0);
  SetIfGiven("-fullscreen", video_settings.fullscreen, 1);
  ignore_mouse = M_HasArg("-nomouse");
  ReadIfGiven("-width", video_settings.screen_width);
  ReadIfGiven("-height", video_settings.screen_height);
  ReadIfGiven("-bpp", video_settings.screen_bpp);
  SetIfGiven("-8in32", video_settings.screen_bpp, kTrueColourDepth);
  if (const char* geometry = M_ArgValue("-geometry")) ApplyGeometry(geometry);
  // These replace any size given above, and the highest factor wins: "-1 -3" ends with 3.
  if (M_HasArg("-1")) ApplyScaleFactor(1);
  if (M_HasArg("-2")) ApplyScaleFactor(2);
  if (M_HasArg("-3")) ApplyScaleFactor(3);
  SetIfGiven("-novert", input_settings.novert, 1);
  SetIfGiven("-nonovert", input_settings.novert, 0);
}

const char* I_CheckScreensaverMode() {
  const char* window = std::getenv(kScreensaverVariable);
  // Presence alone counts, so a variable that is set but empty also turns the mode on.
  if (window) screensaver_mode = true;
  return window;
}

void I_SelectVideoDriver() {
  const std::string& driver = video_settings.video_driver;
  if (driver.empty() || driver == "directx" || driver == "windib") return;
  // Replaces a value already in the environment. SDL reads the variable when its video part
  // starts, so this has to run before that.
  setenv("SDL_VIDEODRIVER", driver.c_str(), true);
}

}  // namespace tw
