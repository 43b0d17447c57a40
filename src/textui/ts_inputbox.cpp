/*
 * Turns typed keys into the string, integer or float that a widget is bound to. While an edit is
 * open, keys change only the buffer in Editor; the variable keeps its value until Finish passes
 * the buffer to the derived class's Store. Outside an edit, Load reads the variable at each draw,
 * so a value changed elsewhere shows by itself. Store may end in a handler that destroys the
 * widget, so no member is touched once it has run.
 */
#include "textui/ts_inputbox.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "platform/keys.h"
#include "textui/ts_draw.h"
#include "textui/ts_input.h"
#include "textui/ts_output.h"
#include "textui/ts_utf8.h"

namespace tw {
namespace {

// The longest UTF-8 sequence, which turns a limit in characters into one in bytes: 10 characters
// need at most 40.
constexpr int kBytesPerCharacter = 4;
constexpr int kLongestPath = 1024;

// The number that the text starts with, or 0; one too large for an int gives the nearest int.
int ParseInteger(const std::string& text) {
  using Limits = std::numeric_limits<int>;
  // strtoll stops at the first character that is no digit and itself saturates, so "12ab" gives
  // 12, "-" gives 0 and "9999999999" gives 2147483647.
  return static_cast<int>(
      std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

// The character that a key code types, or 0 when it types none that can be shown.
char32_t TypedCharacter(int key) {
  if (key >= ' ' && key <= '~') return key;
  // Undoes the offset that was added to the character: code 617 is 617 - 384 = 233. Mouse codes
  // come out negative and type nothing.
  const int code_point = key - kTextUnicodeOffset;
  return code_point >= 128 && TS_CanDrawCodepoint(code_point) ? code_point : 0;
}

// Cuts after `count` characters by measuring the bytes that remain behind them, so no multi-byte
// character is split. With 2 for "héy", one byte is left over and 4 - 1 = 3 are kept.
void KeepCharacters(std::string& text, int count) {
  text.resize(text.size() - TS_Utf8Skip(text, count).size());
}

// The edit mode that input boxes and spin controls share.
class Editor : public TS_Widget {
 public:
  bool Selectable() override { return true; }

  void FocusChanged() override {
    // After Enter or Escape editing_ is already false, so a later loss of focus stores nothing.
    if (editing_ && !focused) Finish();
  }

 protected:
  // The variable as text.
  virtual std::string Load() const = 0;
  // Called last of all, because a handler may destroy the widget.
  virtual void Store(const std::string& text) = 0;

  bool editing() const { return editing_; }
  std::string Shown() const { return editing_ ? buffer_ : Load(); }

  void Start(std::string text) {
    buffer_ = std::move(text);
    editing_ = true;
  }

  // Handles the keys that are not characters; false for any other.
  bool EditKey(int key) {
    if (key == kKeyEnter) {
      Finish();
    } else if (key == kKeyEscape) {
      editing_ = false;
    } else if (key == kKeyBackspace) {
      KeepCharacters(buffer_, TS_Utf8Length(buffer_) - 1);
    } else {
      return false;
    }
    return true;
  }

  void Type(char32_t character, int limit) {
    const int length = TS_Utf8Length(buffer_);
    if (length >= limit) return;
    KeepCharacters(buffer_, length);  // A malformed tail would hide what is typed after it.
    buffer_ += TS_EncodeUtf8(character);
  }

  void SetFieldBackground() const {
    if (editing_ && focused) {
      TS_SetBackground(TS_Color::Black);
    } else {
      TS_HighlightWidget(*this);
    }
  }

 private:
  void Finish() {
    // Cleared before Store, so that a handler which moves the focus does not make FocusChanged
    // store a second time.
    editing_ = false;
    Store(buffer_);
  }

  std::string buffer_;
  bool editing_ = false;
};

// Bound to a std::string or to an int.
template <typename Value>
class InputBox : public Editor {
 public:
  InputBox(Value& variable, int size, int shown_width)
      : variable_(variable), size_(size), shown_width_(shown_width) {}

  void CalcSize() override {
    width = shown_width_;
    height = 1;
  }

  void Draw() override {
    SetFieldBackground();
    const std::string text = Shown();
    const int length = TS_Utf8Length(text);
    // One cell stays free for the edit cursor. With a width of 10, a text of 12 characters shows
    // the marker and its last 8, and the cursor takes the tenth cell.
    if (length > width - 1) {
      TS_DrawChar(kGlyphMoreLeft);
      TS_DrawUtf8String(TS_Utf8Skip(text, length - (width - 2)));
    } else {
      TS_DrawUtf8String(text);
    }
    if (editing() && focused) {
      const TS_ColorScope colors;
      TS_SetBackground(TS_Color::Black, /*blink=*/true);
      TS_DrawChar('_');
    }
    TS_DrawSpaces(x + width - TS_GetCursor().x);
  }

  bool KeyPress(int key) override {
    if (editing()) {
      // Every key is consumed during an edit. When EditKey returns true the widget may be gone, so
      // Type runs only after false. An int box takes letters too; ParseInteger stops at them
      // later.
      if (!EditKey(key) && TypedCharacter(key)) Type(TypedCharacter(key), size_);
      return true;
    }
    // A number is typed afresh, so finishing with nothing typed stores 0.
    if (key == kKeyEnter) Start(kHoldsText ? Load() : "");
    // Callers rely on this being silent.
    if (kHoldsText && (key == kKeyBackspace || key == kKeyDelete)) variable_ = Value{};
    return key == kKeyEnter;
  }

  void MousePress(TS_Point /*cell*/, int button) override {
    if (button == kTextMouseLeft && !editing()) KeyPress(kKeyEnter);
  }

 private:
  static constexpr bool kHoldsText = std::is_same_v<Value, std::string>;

  std::string Load() const override {
    if constexpr (kHoldsText) {
      return TS_CopyString(variable_, size_ * kBytesPerCharacter);
    } else {
      return TS_CopyString(std::to_string(variable_), size_ * kBytesPerCharacter);
    }
  }

  void Store(const std::string& text) override {
    if constexpr (kHoldsText) {
      variable_ = text;
    } else {
      variable_ = ParseInteger(text);
    }
    TS_EmitSignal(*this, kSignalChanged);
  }

  Value& variable_;
  int size_;
  int shown_width_;
};

// There is no file browser: the prompt and the extensions only record what the path is for.
struct FileSelector : InputBox<std::string> {
  using InputBox::InputBox;

  std::string prompt;
  std::vector<std::string> extensions;
};

// Bound to an int or to a float.
template <typename Number>
class SpinControl : public Editor {
 public:
  SpinControl(Number& variable, Number minimum, Number maximum)
      : variable_(variable), minimum_(minimum), maximum_(maximum) {}

  void CalcSize() override {
    // Two arrows, the digits and a spare cell: a range of 0 to 100 has 3 digits and gives 4 + 3 +
    // 1 = 8 cells, 4 of them for the number.
    width = Digits() + 2 * kArrowWidth + 1;
    height = 1;
  }

  void Draw() override {
    DrawArrow({kGlyphLeftArrow, ' '});
    {
      const TS_ColorScope colors;
      SetFieldBackground();
      const std::string text = Shown();
      TS_DrawSpaces(width - 2 * kArrowWidth - TS_Utf8Length(text));
      TS_DrawString(text);
    }
    DrawArrow({' ', kGlyphRightArrow});
  }

  bool KeyPress(int key) override {
    if (editing()) {
      // An int control also takes a point, at which ParseInteger stops: "2.5" stores 2. Left and
      // right stay unconsumed during an edit, so a click on an arrow changes nothing then.
      const bool numeric = (key >= '0' && key <= '9') || key == '-' || key == '.';
      if (numeric) Type(key, Digits());
      return numeric || EditKey(key);
    }
    if (key == kKeyEnter) {
      Start("");
    } else if (key == kKeyLeft || key == kKeyRight) {
      Set(variable_ + (key == kKeyRight ? kStep : -kStep));
    } else {
      return false;
    }
    return true;
  }

  void MousePress(TS_Point cell, int /*button*/) override {
    if (cell.x < x + kArrowWidth) {
      KeyPress(kKeyLeft);
    } else if (cell.x >= x + width - kArrowWidth) {
      KeyPress(kKeyRight);
    }
  }

 private:
  static constexpr bool kFractional = std::is_floating_point_v<Number>;
  // Wide enough to step past either end of an int.
  using Sum = std::conditional_t<kFractional, float, int64_t>;
  static constexpr Sum kStep = static_cast<Sum>(kFractional ? 0.1 : 1);
  static constexpr int kArrowWidth = 2;

  static void DrawArrow(std::initializer_list<uint8_t> characters) {
    const TS_ColorScope colors;
    TS_SetForeground(TS_Color::BrightCyan);
    for (const uint8_t character : characters) TS_DrawChar(character);
  }

  // The longer of the two limits in characters, minus sign included: -5 to 100 gives 3. For a
  // float, 0 to 1 gives 1 + 2 = 3, as in "0.5". It also limits what can be typed.
  int Digits() const {
    const auto whole_digits = [](Number limit) {
      return TS_Utf8Length(std::to_string(static_cast<int>(limit)));
    };
    const int point_and_decimal = kFractional ? 2 : 0;
    return std::max(whole_digits(minimum_), whole_digits(maximum_)) + point_and_decimal;
  }

  // Compares before it narrows: one step above INT_MAX is still a valid Sum, exceeds the maximum
  // and becomes the maximum.
  void Set(Sum value) {
    variable_ = value > maximum_ ? maximum_ : value < minimum_ ? minimum_ : value;
  }

  std::string Load() const override {
    return TS_Format(kFractional ? "%.1f" : "%.0f", static_cast<double>(variable_));
  }

  void Store(const std::string& text) override {
    // Text without a number reads as 0, which Set then moves into the range: with 5 to 10 it
    // stores 5.
    Set(kFractional ? static_cast<Sum>(std::atof(text.c_str())) : ParseInteger(text));
  }

  Number& variable_;
  Number minimum_;
  Number maximum_;
};

}  // namespace

TS_WidgetPtr TS_NewInputBox(std::string& variable, int size) {
  return std::make_unique<InputBox<std::string>>(variable, size, size + 1);
}

TS_WidgetPtr TS_NewIntInputBox(int& variable, int size) {
  return std::make_unique<InputBox<int>>(variable, size, size + 1);
}

TS_WidgetPtr TS_NewFileSelector(std::string& variable, int width, std::string_view prompt,
                                std::vector<std::string> extensions) {
  auto selector = std::make_unique<FileSelector>(variable, kLongestPath, width);
  selector->prompt = prompt;
  selector->extensions = std::move(extensions);
  return selector;
}

TS_WidgetPtr TS_NewSpinControl(int& variable, int minimum, int maximum) {
  return std::make_unique<SpinControl<int>>(variable, minimum, maximum);
}

TS_WidgetPtr TS_NewFloatSpinControl(float& variable, float minimum, float maximum) {
  return std::make_unique<SpinControl<float>>(variable, minimum, maximum);
}

}  // namespace tw
