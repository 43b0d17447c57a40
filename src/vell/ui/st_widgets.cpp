/*
 * Draws the bar's numbers and icons on the screen and wipes them with pieces of a background kept
 * in memory. ST_DrawBackground has to fill that background before a widget draws. Its row 0 is the
 * screen's row ST_Y, and Restore converts between the two.
 */
#include "vell/ui/st_widgets.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "engine/util/m_fixed.h"
#include "engine/video/v_video.h"

namespace tw::vell {
namespace {

constexpr int kMinusWidth = 8;

// As large as the frame, so that it has room for any picture.
std::array<uint8_t, kFrameSize> background;

void Restore(int x, int y, int width, int height) {
  V_CopyRect(x, y - ST_Y, background, std::min(width, kScreenWidth - x),
             std::min(height, kScreenHeight - y), x, y);
}

}  // namespace

void ST_DrawBackground(Patch bar, int face_x, Patch face_backing) {
  V_SetDestBuffer(background);
  V_DrawPatch(0, 0, bar);
  V_DrawPatch(face_x, 0, face_backing);
  // Restore copies to the screen, so drawing has to be sent back there first.
  V_ResetDestBuffer();
  Restore(0, ST_Y, kScreenWidth, kScreenHeight - ST_Y);
}

void NumberWidget::Draw(const NumberFont& font, int value) const {
  const int width = font.digits[0].width();
  Restore(right - digits * width, y, digits * width, font.digits[0].height());

  // The sign takes the place of a digit.
  int rest = Abs(std::max(value, digits == 2 ? -9 : -99));
  if (rest == kNoNumber) return;
  int x = right;
  int places = digits;
  // Three places show 1234 as 234, and -150, which was raised to -99 above, as 99 and a minus. A 0
  // still draws one digit.
  do {
    x -= width;
    V_DrawPatch(x, y, font.digits[rest % 10]);
    rest /= 10;
  } while (rest != 0 && --places > 0);
  if (value < 0) V_DrawPatch(x - kMinusWidth, y, font.minus);
}

// The remembered index points into `pictures`, so a widget needs the same set at every call. The
// old picture is wiped first, as the new one may be smaller.
void IconWidget::Draw(std::span<const Patch> pictures, int index, bool refresh) {
  if (index == drawn_ && !refresh) return;
  if (drawn_ != -1) {
    const Patch old = pictures[drawn_];
    const int top = y_ - old.top_offset();
    if (top < ST_Y) I_Error("updateMultIcon: y - ST_Y < 0");
    Restore(x_ - old.left_offset(), top, old.width(), old.height());
  }
  if (index != -1) V_DrawPatch(x_, y_, pictures[index]);
  drawn_ = index;
}

}  // namespace tw::vell
