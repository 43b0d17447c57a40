/*
 * Provides push buttons and two kinds of marked control, check boxes and radio buttons. The marked
 * ones share layout, drawing and key handling in a base class and differ in when the mark shows
 * and what activation does to the caller's variable. Activation reports through a signal, which
 * for the marked controls follows the change, so handlers see the new value.
 */
#include "textui/ts_button.h"

#include "platform/keys.h"
#include "textui/ts_draw.h"
#include "textui/ts_output.h"
#include "textui/ts_utf8.h"

namespace tw {
namespace {

// A label behind a mark in brackets, which Space works as well as Enter.
class MarkedControl : public TS_Control {
 public:
  explicit MarkedControl(std::string_view label) : label_(label) {}

  void CalcSize() override {
    width = TS_Utf8Length(label_) + kDecorationWidth;
    height = 1;
  }

  void Draw() override {
    DrawMark();
    TS_HighlightWidget(*this);
    TS_DrawPadded(label_, width - kDecorationWidth);
  }

  // Space is passed on as Enter, so the base class needs to know only one key for activation.
  bool KeyPress(int key) override { return TS_Control::KeyPress(key == ' ' ? kKeyEnter : key); }

 private:
  static constexpr int kDecorationWidth = 5;

  // Asked afresh at each draw, so a change made to the variable elsewhere shows without telling
  // the widget.
  virtual bool Marked() const = 0;

  void DrawMark() const {
    const TS_ColorScope colors;
    TS_SetForeground(TS_Color::BrightCyan);
    TS_DrawString("(");
    TS_SetForeground(TS_Color::BrightWhite);
    TS_DrawChar(Marked() ? kGlyphBullet : ' ');
    TS_SetForeground(TS_Color::BrightCyan);
    TS_DrawString(") ");
  }

  std::string label_;
};

class CheckBox : public MarkedControl {
 public:
  CheckBox(std::string_view label, int& variable, bool inverted)
      : MarkedControl(label), variable_(variable), inverted_(inverted) {}

 private:
  // Inversion only turns the mark around: an inverted box is marked while the variable is 0.
  bool Marked() const override { return (variable_ != 0) != inverted_; }

  void Activate() override {
    // Any value other than 0 becomes 0, and 0 becomes 1, inverted or not. A variable holding 5
    // thus goes to 0 and then to 1.
    variable_ = variable_ == 0;
    TS_EmitSignal(*this, kSignalChanged);
  }

  // Refers to the caller's variable, which must outlive the widget.
  int& variable_;
  bool inverted_;
};

// Buttons given the same variable form a group without knowing of each other: storing one button's
// value takes the mark from the others.
class RadioButton : public MarkedControl {
 public:
  RadioButton(std::string_view label, int& variable, int value)
      : MarkedControl(label), variable_(variable), value_(value) {}

 private:
  bool Marked() const override { return variable_ == value_; }

  void Activate() override {
    // Choosing the button that is already selected emits no signal.
    if (Marked()) return;
    variable_ = value_;
    TS_EmitSignal(*this, kSignalSelected);
  }

  int& variable_;
  int value_;
};

}  // namespace

void TS_Button::CalcSize() {
  // Measured with TS_Utf8Length, as a label's size in bytes can exceed the columns it takes.
  width = TS_Utf8Length(label);
  height = 1;
}

void TS_Button::Draw() {
  TS_HighlightWidget(*this);
  TS_DrawPadded(label, width);
}

void TS_Button::Activate() { TS_EmitSignal(*this, kSignalPressed); }

std::unique_ptr<TS_Button> TS_NewButton(std::string_view label) {
  auto button = std::make_unique<TS_Button>();
  TS_SetButtonLabel(*button, label);
  return button;
}

std::unique_ptr<TS_Button> TS_NewCallbackButton(std::string_view label, TS_Callback on_pressed) {
  return TS_On(kSignalPressed, TS_NewButton(label), std::move(on_pressed));
}

// Leaves the width alone; it follows the new label at the next CalcSize.
void TS_SetButtonLabel(TS_Button& button, std::string_view label) { button.label = label; }

TS_WidgetPtr TS_NewCheckBox(std::string_view label, int& variable) {
  return std::make_unique<CheckBox>(label, variable, /*inverted=*/false);
}

TS_WidgetPtr TS_NewInvertedCheckBox(std::string_view label, int& variable) {
  return std::make_unique<CheckBox>(label, variable, /*inverted=*/true);
}

TS_WidgetPtr TS_NewRadioButton(std::string_view label, int& variable, int value) {
  return std::make_unique<RadioButton>(label, variable, value);
}

}  // namespace tw
