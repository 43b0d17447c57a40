// Buttons, check boxes and radio buttons. Labels are copied; a variable must outlive its widget.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "textui/ts_widget.h"

namespace tw {

// Emits "pressed".
struct TS_Button : TS_Control {
  void CalcSize() override;
  void Draw() override;
  void Activate() override;

  std::string label;
};

std::unique_ptr<TS_Button> TS_NewButton(std::string_view label);
std::unique_ptr<TS_Button> TS_NewCallbackButton(std::string_view label, TS_Callback on_pressed);
void TS_SetButtonLabel(TS_Button& button, std::string_view label);

// Emit "changed". An inverted box shows its mark while the variable is 0.
TS_WidgetPtr TS_NewCheckBox(std::string_view label, int& variable);
TS_WidgetPtr TS_NewInvertedCheckBox(std::string_view label, int& variable);

// Emits "selected" when it changes the variable to its value.
TS_WidgetPtr TS_NewRadioButton(std::string_view label, int& variable, int value);

}  // namespace tw
