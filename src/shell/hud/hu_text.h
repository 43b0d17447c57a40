// Lines of text that lie over the view, in `hud_font`. Each repairs the border of a small view
// where it has written on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/video/v_frame.h"

namespace tw {

struct TextStyle {
  char last_glyph = '_';  // Later characters are drawn as blanks.
  int right_edge = kScreenWidth;
  bool idle_backspace_taken = true;  // Backspace is taken even when it has nothing to delete.
};

class TextLine {
 public:
  static constexpr size_t kMaxLength = 80;

  explicit TextLine(int x = 0, int y = 0, TextStyle style = {}) : x_(x), y_(y), style_(style) {}

  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }

  // Drops what does not fit.
  void Add(std::string_view text);
  void DeleteLast();
  void Clear();

  void Draw(bool with_cursor = false) const;

  // Once per frame, before anything is drawn. It acts for a few frames after each change.
  void Erase();
  void MarkChanged() { frames_to_erase_ = kFramesToErase; }

 private:
  static constexpr int kFramesToErase = 4;

  int x_;
  int y_;
  TextStyle style_;
  std::string text_;
  int frames_to_erase_ = 1;
};

// The latest few messages. The newest line is at y and each older one a line higher, so that a
// message broken over two lines reads from top to bottom.
class ScrollText {
 public:
  explicit ScrollText(int x = 0, int y = 0, int line_count = 1, TextStyle style = {});

  void AddMessage(std::string_view prefix, std::string_view text);

  // Shows the lines for that many calls of Tick.
  void ShowFor(int tics) { tics_left_ = tics; }
  void Tick();
  bool shown() const { return tics_left_ > 0; }
  // The newest line is 0.
  const std::string& line(size_t age) const;

  void Draw() const;
  void Erase();

 private:
  std::vector<TextLine> lines_;  // By age, the newest first.
  int tics_left_ = 0;
  bool was_shown_ = true;
};

// A line that is being typed.
class InputText {
 public:
  explicit InputText(int x = 0, int y = 0, TextStyle style = {}) : line_(x, y, style) {}

  const std::string& text() const { return line_.text(); }

  // True for what the font can show, for Enter and for Backspace, whether or not the line changed;
  // for Backspace only when it deleted if the style says so.
  bool KeyIn(int character);

  // What the line holds after this cannot be deleted by typing.
  void AddPrefix(std::string_view prefix);
  void Reset();

  void Draw() const;
  void Erase();

  bool shown = false;

 private:
  TextLine line_;
  size_t margin_ = 0;
  bool was_shown_ = true;
};

}  // namespace tw
