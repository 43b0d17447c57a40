// The gauge that shows, in the controls test, when mouse acceleration sets in.
#include <algorithm>
#include <cmath>

#include "engine/input/input_settings.h"
#include "engine/video/i_palette.h"
#include "engine/video/v_video.h"

namespace tw {
namespace {

// The gauge is laid out in frame pixels, as V_FillRect expects, and not in the units of pictures.
constexpr int kLeft = 510;
constexpr int kTop = 15;
constexpr int kWidth = 120;
constexpr int kHeight = 9;
constexpr int kLineY = kTop + kHeight / 2;
constexpr int kThresholdLength = kWidth / 3;
constexpr int kThresholdX = kLeft + kThresholdLength;

// Shows the speed of the hand, so the acceleration is taken out again.
int LineLength(double speed) {
  const int threshold = input_settings.mouse_threshold;
  const double acceleration = input_settings.mouse_acceleration;
  // Both values are divisors below.
  if (threshold == 0 || acceleration == 0) return 0;
  // With threshold 10 and acceleration 2, a speed of 30 becomes 10 + 20 / 2 = 20. That gives 20 *
  // 40 / 10 = 80 pixels, 40 of them past the threshold.
  if (speed >= threshold) speed = std::trunc(threshold + (speed - threshold) / acceleration);
  const double length = speed * kThresholdLength / threshold;
  // The longest line, 119, ends at x = 628, just inside the box's right edge at 629.
  return length > 0 ? static_cast<int>(std::min<double>(length, kWidth - 1)) : 0;
}

}  // namespace

void V_ShowMouseSpeedBar(int speed) {
  if (!input_settings.use_mouse || std::abs(input_settings.mouse_acceleration - 1) < 0.01) return;
  const int grey = I_GetPaletteIndex(119, 119, 119);
  const int dark_grey = I_GetPaletteIndex(85, 85, 85);
  const int red = I_GetPaletteIndex(255, 0, 0);
  const int black = I_GetPaletteIndex(0, 0, 0);
  const int yellow = I_GetPaletteIndex(255, 255, 0);
  const int white = I_GetPaletteIndex(255, 255, 255);

  V_FillRect(kLeft, kTop, kWidth, kHeight, grey);
  V_DrawBox(kLeft, kTop, kWidth, kHeight, dark_grey);
  const int length = LineLength(speed);
  V_DrawHorizLine(kLeft + 1, kLineY, kWidth - 2, black);
  V_DrawHorizLine(kLeft + 1, kLineY, std::min(length, kThresholdLength), white);
  // Below the threshold this width is zero or negative, and V_FillRect then draws nothing.
  V_DrawHorizLine(kThresholdX, kLineY, length - kThresholdLength, yellow);
  // Drawn last, as both lines can cover this column.
  V_DrawVertLine(kThresholdX, kTop + 1, kHeight - 2, red);
}

}  // namespace tw
