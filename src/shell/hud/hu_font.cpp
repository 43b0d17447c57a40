/*
 * Loads one picture per character and measures and draws text with them. `Glyph` decides what the
 * font can show, and the widths and drawing all rest on it, so a character without a picture
 * advances by `kBlankWidth` everywhere. `Load` must run before anything is measured or drawn.
 */
#include "shell/hud/hu_font.h"

#include <algorithm>

#include "engine/patch/deh_str.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"

namespace tw {

void HudFont::Load(char variant) {
  for (int code = kFirst; code <= kLast; ++code) {
    std::string name = DEH_FormatReplaced("STCFN%.3d", code);
    // A replaced name may be too short to have a third letter; it is then used unchanged.
    if (variant && name.size() > 2) name[2] = variant;
    glyphs_[code - kFirst] = V_CachePatch(name, ZT_STATIC);
  }
}

const Patch* HudFont::Glyph(char c) const {
  const int code = M_ToUpper(c);
  return code >= kFirst && code <= kLast ? &glyphs_[code - kFirst] : nullptr;
}

int HudFont::Advance(char c) const {
  const Patch* glyph = Glyph(c);
  return glyph ? glyph->width() : kBlankWidth;
}

// A line break counts as a blank here, so text of several lines has to be measured line by line.
int HudFont::Width(std::string_view text) const {
  int width = 0;
  for (const char c : text) width += Advance(c);
  return width;
}

int HudFont::Height(std::string_view text) const {
  // Empty text still has the height of one line.
  return height() * (1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')));
}

void HudFont::DrawCharacter(int x, int y, char c) const {
  const Patch* glyph = Glyph(c);
  if (!glyph) return;
  const int left = x - glyph->left_offset();
  const int top = y - glyph->top_offset();
  if (left < 0 || left >= kScreenWidth || top < 0 || top >= kScreenHeight) return;
  V_DrawPatch(x, y, *glyph);
}

void HudFont::Draw(int x, int y, std::string_view text, int line_spacing) const {
  int pen = x;
  for (const char c : text) {
    if (c == '\n') {
      pen = x;
      y += line_spacing;
      continue;
    }
    // Blanks may carry the pen past the edge; the next character with a picture then ends the
    // text, including any lines below.
    if (Glyph(c) && pen + Advance(c) > kScreenWidth) return;
    DrawCharacter(pen, y, c);
    pen += Advance(c);
  }
}

void HU_ForEachLine(std::string_view text, FunctionRef<void(std::string_view)> visit) {
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    visit(line);
    // The last line has no break to skip, hence the minimum. "a\n" visits only "a", while "a\n\nb"
    // visits "a", an empty line and "b".
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
}

}  // namespace tw
