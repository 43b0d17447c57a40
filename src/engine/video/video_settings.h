// The display settings, which the games and the setup program both edit. Members are named after
// their configuration keys.
#pragma once

#include <string>

namespace tw {

inline constexpr int kGammaLevels = 5;
// The longest start-up delay, in milliseconds, that the setup program offers, and all that a file
// gets.
inline constexpr int kStartupDelayMost = 5000;

struct VideoSettings {
  int autoadjust_video_settings = 1;
  int fullscreen = 1;
  int aspect_ratio_correct = 1;
  int startup_delay = 1000;
  int screen_width = 640;
  int screen_height = 400;
  int screen_bpp = 0;  // 0 for the desktop's depth.
  int usegamma = 4;    // Within 0..4 once the graphics have started.
  int png_screenshots = 1;
  std::string video_driver;
  std::string window_position;  // "center" or "x,y".
};

inline VideoSettings video_settings;

// Binds these and the keyboard and mouse settings.
void I_BindVideoVariables();

// Lets the command line override the settings.
void I_CheckVideoCommandLine();

// The "-noblit" option, which is never saved.
inline bool never_present_frames = false;

// Whether a screensaver host has lent the program its window.
inline bool screensaver_mode = false;
inline constexpr char kScreensaverVariable[] = "XSCREENSAVER_WINDOW";

// Sets screensaver_mode; returns the host's name for the window, or null.
const char* I_CheckScreensaverMode();

// Hands video_driver to SDL through the environment, unless it names a Windows driver.
void I_SelectVideoDriver();

}  // namespace tw
