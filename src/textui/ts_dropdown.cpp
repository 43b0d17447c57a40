/*
 * Shows the text that an int selects and, when activated, opens a pop-up window with one button
 * for each text. Pressing a button runs the callback from Chooser, which stores that button's
 * index, emits the signal and closes the pop-up. Escape or a click outside closes it with the
 * variable unchanged.
 */
#include "textui/ts_dropdown.h"

#include <algorithm>

#include "platform/keys.h"
#include "textui/ts_button.h"
#include "textui/ts_draw.h"
#include "textui/ts_utf8.h"
#include "textui/ts_window.h"

namespace tw {
namespace {

constexpr int kLowestPopupRow = 22;

bool HasValidValue(const TS_DropdownList& list) {
  return list.variable >= 0 && list.variable < list.values.size();
}

// The current value's line covers the list itself, as far as the screen allows.
int PopupRow(const TS_DropdownList& list) {
  const int count = list.values.size();
  const int row = list.y - (HasValidValue(list) ? list.variable : count / 2) - 1;
  // For a list at row 10 with value 3, row is 10 - 3 - 1 = 6. With 18 texts it is limited to 22 -
  // 18 = 4, and a longer list still starts no higher than row 1.
  return std::max(std::min(row, kLowestPopupRow - count), 1);
}

TS_Callback Chooser(TS_DropdownList& list, TS_Window& popup, int value) {
  return [list = TS_Watch(list), popup = TS_Watch(popup), value] {
    if (list) {
      list->variable = value;
      TS_EmitSignal(*list, kSignalChanged);
    }
    // Tested only now, because a handler of the signal may already have closed the pop-up.
    if (popup) TS_CloseWindow(*popup);
  };
}

void MakeDismissable(TS_Window& popup) {
  const auto close_if = [&popup](bool condition) {
    if (condition) TS_CloseWindow(popup);
    return condition;
  };
  TS_SetWindowKeyListener(popup, [close_if](int key) { return close_if(key == kKeyEscape); });
  TS_SetWindowMouseListener(popup, [close_if, &popup](TS_Point cell, int /*button*/) {
    return close_if(!popup.Contains(cell));
  });
}

}  // namespace

void TS_DropdownList::CalcSize() {
  width = 0;
  for (int i = 0; i < values.size(); ++i) width = std::max(width, TS_Utf8Length(values[i]));
  height = 1;
}

void TS_DropdownList::Draw() {
  TS_HighlightWidget(*this);
  TS_DrawPadded(HasValidValue(*this) ? values[variable] : "???", width);
}

void TS_DropdownList::Activate() {
  TS_Window& popup = TS_NewWindow();
  TS_SetWindowActions(popup, nullptr, nullptr, nullptr);
  TS_SetWindowPosition(popup, TS_Align::Left, TS_VertAlign::Top, x - 2, PopupRow(*this));
  MakeDismissable(popup);
  for (int i = 0; i < values.size(); ++i) {
    const TS_Button& button =
        TS_AddWidget(popup, TS_NewCallbackButton(values[i], Chooser(*this, popup, i)));
    if (i == variable) TS_SelectTableWidget(popup, button);
  }
}

std::unique_ptr<TS_DropdownList> TS_NewDropdownList(int& variable, TS_TextList values) {
  return std::make_unique<TS_DropdownList>(variable, std::move(values));
}

}  // namespace tw
