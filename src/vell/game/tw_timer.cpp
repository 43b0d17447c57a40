/*
 * Formats level times and draws them, as small glyphs in a shaded box over the view or with
 * patches on the intermission screen. The shared box holds the position and the length in
 * characters. TW_PlaceTimer derives the position from the settings and the view window, so it must
 * run again whenever either of them or the length changes.
 */
#include "vell/game/tw_timer.h"

#include <algorithm>
#include <string_view>

#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "net/d_loop.h"
#include "render/r_colormaps.h"
#include "render/r_main.h"
#include "world/p_level.h"

namespace tw::vell {
namespace {

constexpr int kTicsPerHour = 60 * kTicsPerMinute;

// In the font, '#' is the digits' colour and '+' their shadow.
constexpr std::string_view kGlyphs = "0123456789:.";
constexpr int kGlyphWidth = 5;
// Each glyph is five columns wide, in the order of kGlyphs: the colon has index 10 and starts at
// column 50.
constexpr std::string_view kFont[] = {
    "####  ##  #### #### # #  #### #### #### #### ####           ",
    "#++#+  #+  ++#+#++#+#+#+ #++++#++++ ++#+#++#+#++#+  #       ",
    "#+ #+  #+ ####+ +##+#+#+ ####+####+  #++####+####+   +      ",
    "#+ #+  #++#++++#  #+####+ ++#+#++#+  #+ #++#+ ++#+  #       ",
    "####+####+#### ####+ +#++####+####+  #+ ####+####+   +   #  ",
    " ++++ ++++ ++++ ++++  ++  ++++ ++++   +  ++++ ++++        + ",
};

constexpr int kUsualLength = 8;
constexpr int kBoxHeight = 9;
constexpr int kTextLeft = 3;
constexpr int kTextTop = 2;

// In frame pixels.
struct {
  int x = 0;
  int y = 0;
  int length = kUsualLength;  // In characters.

  // One glyph wider than the text: eight characters take 45 pixels, with 3 free on the left and 2
  // on the right.
  int width() const { return (length + 1) * kGlyphWidth; }
  // Nothing is clipped here, so drawing relies on Place having kept the box inside the frame.
  uint8_t* Row(int row) const { return frame_buffer + (y + row) * kFrameWidth + x; }
} box;

// A negative offset counts from the far edge.
int Place(int offset, int view_start, int view_size, int box_size) {
  // In a view 320 wide that starts at 0, an offset of -50 gives 270. An offset of -10 would give
  // 310, but a box of 45 is held at 275.
  const int wanted = view_start + offset + (offset < 0 ? view_size : 0);
  return std::max(std::min(wanted, view_start + view_size - box_size), 0);
}

void ShadeBox() {
  // Colormap 0 or an unknown number leaves the background as it is.
  if (tw_timer_bg_colormap <= 0 || tw_timer_bg_colormap >= R_ColormapCount()) return;
  const Colormap shade = R_Colormap(tw_timer_bg_colormap);
  for (int row = 0; row < kBoxHeight; ++row) {
    for (uint8_t& pixel : std::span(box.Row(row), box.width())) pixel = shade[pixel];
  }
}

void DrawGlyph(char character, int left) {
  const size_t glyph = kGlyphs.find(character);
  if (glyph == kGlyphs.npos) I_Error("TW_DrawTimerCharacter: Bad character #%i.\n", character);
  for (int row = 0; row < std::ssize(kFont); ++row) {
    uint8_t* pixel = box.Row(kTextTop + row) + left;
    // Blank cells are skipped, so the shaded view shows through between the strokes.
    for (const char cell : kFont[row].substr(glyph * kGlyphWidth, kGlyphWidth)) {
      if (cell == '#') *pixel = static_cast<uint8_t>(tw_timer_color_index);
      if (cell == '+') *pixel = static_cast<uint8_t>(tw_timer_shadow_index);
      ++pixel;
    }
  }
}

}  // namespace

std::string TW_TimerText(int32_t tics) {
  // Two minutes and 3.5 seconds give "02:03.50". From 100 minutes on, the text has nine
  // characters.
  return M_Format("%02i:%05.2f", tics / kTicsPerMinute, tics % kTicsPerMinute / double{kTicRate});
}

std::string TW_TotalTimeText(int32_t tics) {
  // The remainder is below an hour, so the minutes keep to two digits.
  return M_Format("%02i:", tics / kTicsPerHour) + TW_TimerText(tics % kTicsPerHour);
}

void TW_ResetTimerBox() {
  box.length = kUsualLength;
  TW_PlaceTimer();
}

void TW_PlaceTimer() {
  box.x = Place(tw_timer_offset_x, view_window.x, view_window.width, box.width());
  box.y = Place(tw_timer_offset_y, view_window.y, view_window.height, kBoxHeight);
}

void TW_DrawTimerCharacter() {
  const std::string text = TW_TimerText(level.time);
  // The box only grows here, and is placed again so that the wider one still fits the view.
  // TW_ResetTimerBox brings it back to the usual length.
  if (std::ssize(text) > box.length) {
    box.length = static_cast<int>(text.size());
    TW_PlaceTimer();
  }
  // Before the glyphs, which would otherwise be shaded as well.
  ShadeBox();
  int left = kTextLeft;
  for (const char character : text) {
    DrawGlyph(character, left);
    left += kGlyphWidth;
  }
}

void TW_DrawIntermissionTime(int x, int y, std::span<const Patch, 10> digits, Patch colon) {
  // Blinks once a second. It goes by gametic because the level's time no longer advances on this
  // screen.
  const bool separators_lit = gametic % kTicRate <= kTicRate / 2;
  const std::string text = TW_TimerText(level.time);
  x -= 2;
  // Drawn from the right edge leftwards, so a longer time grows to the left.
  for (auto character = text.rbegin(); character != text.rend(); ++character) {
    if (M_IsDigit(*character)) {
      x -= digits[0].width();
      V_DrawPatch(x, y, digits[*character - '0']);
    } else {
      // The space is taken even while the separator is dark, so the digits don't jump. The decimal
      // point is drawn as a colon too.
      x -= colon.width();
      if (separators_lit) V_DrawPatch(x, y, colon);
    }
  }
}

}  // namespace tw::vell
