// Widgets whose value is typed. Enter starts and finishes an edit, Escape abandons it, and losing
// the focus finishes it. A variable must outlive its widget.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "textui/ts_widget.h"

namespace tw {

// Take up to `size` characters, are one cell wider, and emit "changed" when an edit is finished.
TS_WidgetPtr TS_NewInputBox(std::string& variable, int size);
TS_WidgetPtr TS_NewIntInputBox(int& variable, int size);

// An input box for a path, which may be much longer than the box.
TS_WidgetPtr TS_NewFileSelector(std::string& variable, int width, std::string_view prompt,
                                std::vector<std::string> extensions);

// Left and right step by 1 or by 0.1. Spin controls emit no signal.
TS_WidgetPtr TS_NewSpinControl(int& variable, int minimum, int maximum);
TS_WidgetPtr TS_NewFloatSpinControl(float& variable, float minimum, float maximum);

}  // namespace tw
