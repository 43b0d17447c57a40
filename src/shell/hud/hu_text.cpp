/*
 * Keeps the overlay's text lines and restores the view border beneath them. Each change sets a
 * countdown in `TextLine`, and each `Erase` uses up one frame of it, repairing the rows that the
 * line covers. `ScrollText` and `InputText` build on this and also restart the countdown when they
 * go from shown to hidden. In a frame `Erase` has to run before `Draw`, or it would wipe the new
 * text.
 */
#include "shell/hud/hu_text.h"

#include <algorithm>

#include "engine/util/m_string.h"
#include "platform/keys.h"
#include "render/r_border.h"
#include "render/r_main.h"
#include "shell/g_flow.h"
#include "shell/hud/hu_font.h"

namespace tw {
namespace {

constexpr char kCursor = '_';

void RestoreBorderRow(int row) {
  const int start = row * kFrameWidth;
  if (row < view_window.y || row >= view_window.y + view_window.height) {
    R_RestoreBorderArea(start, kFrameWidth);
  } else {
    // Beside the view only the two side strips are restored. Both are `view_window.x` wide, which
    // relies on the view being centred.
    R_RestoreBorderArea(start, view_window.x);
    R_RestoreBorderArea(start + view_window.x + view_window.width, view_window.x);
  }
}

}  // namespace

void TextLine::Add(std::string_view text) {
  // The subtraction cannot wrap, because text enters only here and so never exceeds `kMaxLength`.
  text_ += text.substr(0, kMaxLength - text_.size());
  MarkChanged();
}

void TextLine::DeleteLast() {
  if (text_.empty()) return;
  text_.pop_back();
  MarkChanged();
}

void TextLine::Clear() {
  text_.clear();
  frames_to_erase_ = 1;
}

void TextLine::Draw(bool with_cursor) const {
  int x = x_;
  const auto draw = [&](char c) {
    // Returning false ends the line at the right edge; the cursor obeys the same limit and is left
    // out when it does not fit.
    if (x + hud_font.Advance(c) > style_.right_edge) return false;
    hud_font.DrawCharacter(x, y_, c);
    x += hud_font.Advance(c);
    return true;
  };
  for (const char c : text_) {
    if (!draw(M_ToUpper(c) <= style_.last_glyph ? c : ' ')) break;
  }
  if (with_cursor) draw(kCursor);
}

void TextLine::Erase() {
  if (frames_to_erase_ == 0) return;
  // Counted down before the test below, so frames with the automap up or no side border use up the
  // countdown too.
  --frames_to_erase_;
  if (flow.automap_active || view_window.x == 0) return;
  // Text coordinates are scaled to frame rows. The extra unit matches the gap between the lines of
  // `ScrollText`: at y 0 with a font 7 high, 8 units are repaired.
  const int end = std::min((y_ + hud_font.height() + 1) * kFrameScale, kFrameHeight);
  for (int row = std::max(y_ * kFrameScale, 0); row < end; ++row) RestoreBorderRow(row);
}

ScrollText::ScrollText(int x, int y, int line_count, TextStyle style) {
  for (int i = 0; i < line_count; ++i) {
    // Reads the height of `hud_font`, so the font must be loaded first. `AddMessage` and `line`
    // need at least one line to exist.
    lines_.emplace_back(x, y - i * (hud_font.height() + 1), style);
  }
}

void ScrollText::AddMessage(std::string_view prefix, std::string_view text) {
  // Goes from the oldest line down, so each text is copied before it is replaced.
  for (size_t age = lines_.size() - 1; age > 0; --age) {
    lines_[age].Clear();
    lines_[age].Add(lines_[age - 1].text());
  }
  lines_[0].Clear();
  lines_[0].Add(prefix);
  // The prefix and the text share the 80 characters of one line.
  lines_[0].Add(text);
  for (TextLine& line : lines_) line.MarkChanged();
}

const std::string& ScrollText::line(size_t age) const { return lines_[age % lines_.size()].text(); }

void ScrollText::Tick() {
  if (tics_left_ > 0) --tics_left_;
}

void ScrollText::Draw() const {
  if (!shown()) return;
  for (const TextLine& line : lines_) line.Draw();
}

void ScrollText::Erase() {
  for (TextLine& line : lines_) {
    // `was_shown_` is updated only after the loop, so every line sees the change. It starts true,
    // so a text that begins hidden is erased as well.
    if (was_shown_ && !shown()) line.MarkChanged();
    line.Erase();
  }
  was_shown_ = shown();
}

bool InputText::KeyIn(int character) {
  const int capital = M_ToUpper(character);
  if (capital >= ' ' && capital <= HudFont::kLast) {
    line_.Add(std::string(1, static_cast<char>(capital)));
    return true;
  }
  if (character == kKeyBackspace) {
    // Typing cannot delete into the prefix: with a margin of 4, Backspace works from the fifth
    // character on.
    const bool deletes = text().size() > margin_;
    if (deletes) line_.DeleteLast();
    return deletes || line_.style().idle_backspace_taken;
  }
  return character == kKeyEnter;
}

void InputText::AddPrefix(std::string_view prefix) {
  line_.Add(prefix);
  margin_ = text().size();
}

void InputText::Reset() {
  // A margin left over from the old text would keep Backspace from deleting in the new one.
  margin_ = 0;
  line_.Clear();
}

void InputText::Draw() const {
  if (shown) line_.Draw(true);
}

void InputText::Erase() {
  // Marked before erasing, so that the repair begins in the very frame that hides the line.
  if (was_shown_ && !shown) line_.MarkChanged();
  line_.Erase();
  was_shown_ = shown;
}

}  // namespace tw
