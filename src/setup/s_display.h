// The display page's choice of size, apart from the screen, for the tests.
#pragma once

#include <span>
#include <vector>

namespace tw {

struct ScreenSize {
  int width;
  int height;
  bool operator==(const ScreenSize&) const = default;
};

// Those offered in a window, by aspect-ratio correction.
std::span<const ScreenSize> WindowSizes(bool aspect_ratio_correct);

bool IsOfferedFullscreenMode(ScreenSize mode);

// The index of the size nearest to the remembered one, the first of equals; -1 when none is.
int NearestSize(std::span<const ScreenSize> sizes, ScreenSize remembered, bool fullscreen);

// Whether a size gets a button.
bool IsShownSize(ScreenSize size, bool fullscreen);

}  // namespace tw
