// The setup's pages on a screen with no window, with the settings of one game bound.
#pragma once

#include <functional>
#include <vector>

#include "setup/s_inputs.h"
#include "textui/fixture.h"
#include "textui/ts_table.h"
#include "textui/ts_window.h"

namespace tw {

// Every widget of a kind in the table and the tables within it, in order.
template <typename Widget>
std::vector<Widget*> FindWidgets(TS_Table& table) {
  std::vector<Widget*> found;
  for (const TS_WidgetPtr& cell : table.cells) {
    if (auto* widget = dynamic_cast<Widget*>(cell.get())) found.push_back(widget);
    if (auto* inner = dynamic_cast<TS_Table*>(cell.get())) {
      for (Widget* widget : FindWidgets<Widget>(*inner)) found.push_back(widget);
    }
  }
  return found;
}

inline BindingInput& InputFor(int& variable) {
  for (BindingInput* input : FindWidgets<BindingInput>(*TS_GetTopWindow())) {
    if (&input->variable == &variable) return *input;
  }
  ADD_FAILURE() << "No input for the variable";
  static int none = 0;
  static auto missing = NewKeyInput(none);
  return *missing;
}

inline std::string TopTitle() { return TS_GetTopWindow() ? TS_GetTopWindow()->title : "(none)"; }

}  // namespace tw
