// Fitting the video settings to the modes that exist and to what the display can do.
#pragma once

#include <span>

#include "engine/video/i_scale.h"

namespace tw {

struct ScreenSize {
  int width;
  int height;

  bool operator==(const ScreenSize&) const = default;
};

// The largest mode that fits, under the current settings; null when none does.
const ScreenMode* I_FindScreenMode(int width, int height);

// Corrects the configured size, given the sizes that the display offers in full screen. Falls back
// on a window when none of them will do.
void I_AdjustScreenSize(std::span<const ScreenSize> fullscreen_sizes);

// Corrects depth and size to what SDL reports, and tells the player of any change.
void I_AutoAdjustVideoSettings();

}  // namespace tw
