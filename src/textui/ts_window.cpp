/*
 * Builds windows, lays them out with their frame and up to three actions along the bottom, and
 * routes input to them. The window is itself a table, whose rectangle lies inside the separate
 * frame rectangle. Drawing and input both run TS_LayoutWindow first, so hit tests use current
 * places. Input goes to the listener, then the table, then the actions, and a true result means
 * that it was consumed or that the window is gone. The desktop owns the window from TS_NewWindow
 * until TS_CloseWindow removes it.
 */
#include "textui/ts_window.h"

#include <algorithm>
#include <cstdarg>

#include "platform/keys.h"
#include "platform/process.h"
#include "textui/ts_desktop.h"
#include "textui/ts_draw.h"
#include "textui/ts_input.h"
#include "textui/ts_output.h"
#include "textui/ts_utf8.h"

namespace tw {
namespace {

constexpr size_t kLongestMessage = 255;

// Only the letters A to Z change; other key codes pass through as they are.
int LowerCase(int key) { return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key; }

int WidthOf(const std::unique_ptr<TS_WindowAction>& action) { return action ? action->width : 0; }

// Where a stretch of cells starts when its first, middle or last cell is at the anchor.
template <typename Alignment>
int StartFor(Alignment alignment, int anchor, int length) {
  // The enumerator with value zero is the leading edge, such as Left. With the anchor at 79 and a
  // length of 20, the last branch gives 60, so the stretch covers 60 to 79.
  if (alignment == Alignment{}) return anchor;
  return alignment == Alignment::Center ? anchor - length / 2 : anchor - length + 1;
}

void PlaceActions(TS_Window& window) {
  const TS_Rect& frame = window.frame;
  const auto& [left, center, right] = window.actions;
  if (left) left->x = frame.x + 1;
  if (right) right->x = frame.x + frame.width - right->width - 1;
  if (center) {
    // The middle action is centred in the gap between its neighbours, not in the frame. In a frame
    // of 40 with widths 11, 9 and 14, 6 cells are spare and it starts 11 + 3 = 14 cells from the
    // frame's left edge.
    const int spare = frame.width - WidthOf(left) - WidthOf(right) - center->width;
    center->x = frame.x + WidthOf(left) + spare / 2;
  }
  for (const auto& action : window.actions) {
    if (action) action->y = frame.y + frame.height - action->height - 1;
  }
}

void ClickAction(TS_Window& window, TS_WindowAction& clicked, TS_Point cell, int button) {
  // Taking the focus away finishes an edit in progress, so the action sees the value typed.
  const TS_Watch watch(window);
  const TS_Watch action(clicked);
  TS_SetWidgetFocus(&window, false);
  // Losing the focus may have run a handler that closed this window or opened another above it;
  // only a window still on top gets the focus back.
  if (watch && &window == TS_GetTopWindow()) TS_SetWidgetFocus(&window, true);
  // The action has a watch of its own, because a handler may replace it while the window lives on.
  if (action) action->MousePress(cell, button);
}

bool HandleClick(TS_Window& window, int button) {
  const TS_Watch watch(window);
  const TS_Point cell = TS_GetMousePosition();
  const TS_MouseListener listener = window.mouse_listener;  // A copy: it may close the window.
  if ((listener && listener(cell, button)) || !watch) return true;

  if (window.Contains(cell)) {
    window.MousePress(cell, button);
    return true;
  }
  for (const auto& action : window.actions) {
    if (action && action->Contains(cell)) {
      ClickAction(window, *action, cell, button);
      return true;
    }
  }
  return false;
}

bool HandleKey(TS_Window& window, int key) {
  const TS_Watch watch(window);
  const TS_KeyListener listener = window.key_listener;  // A copy: it may close the window.
  if ((listener && listener(key)) || !watch) return true;
  // The table comes before the actions, so a widget that takes typed letters gets them before an
  // action with the same key does.
  if (window.KeyPress(key) || !watch) return true;
  for (const auto& action : window.actions) {
    // Returns at once, since the action's handler may have closed the window and destroyed the
    // list being walked.
    if (action && action->KeyPress(key)) return true;
  }
  return false;
}

}  // namespace

void TS_WindowAction::CalcSize() {
  // The 3 stands for the two spaces and the equals sign in Draw, so the two must change together.
  // A key description of 3 characters with the label "Close" takes 3 + 5 + 3 = 11 cells.
  width = TS_Utf8Length(label) + TS_Utf8Length(TS_GetKeyDescription(key)) + 3;
  height = 1;
}

void TS_WindowAction::Draw() {
  if (TS_HoverWidget(*this)) TS_SetBackground(TS_Color::Black);
  TS_DrawSpaces(1);
  TS_SetForeground(TS_Color::BrightGreen);
  TS_DrawString(TS_GetKeyDescription(key));
  TS_SetForeground(TS_Color::BrightCyan);
  TS_DrawChar('=');
  TS_SetForeground(TS_Color::BrightWhite);
  TS_DrawUtf8String(label);
  TS_DrawSpaces(1);
}

bool TS_WindowAction::KeyPress(int code) {
  if (LowerCase(code) != LowerCase(key)) return false;
  TS_EmitSignal(*this, kSignalPressed);
  return true;
}

void TS_WindowAction::MousePress(TS_Point /*cell*/, int button) {
  // Passing its own key makes the comparison in KeyPress succeed, so a click and the key share one
  // path.
  if (button == kTextMouseLeft) KeyPress(key);
}

std::unique_ptr<TS_WindowAction> TS_NewWindowAction(int key, std::string_view label,
                                                    TS_Callback on_pressed) {
  auto action = std::make_unique<TS_WindowAction>();
  action->key = key;
  action->label = label;
  return TS_On(kSignalPressed, std::move(action), std::move(on_pressed));
}

std::unique_ptr<TS_WindowAction> TS_NewCloseAction(TS_Window& window) {
  return TS_NewWindowAction(kKeyEscape, "Close", [&window] { TS_CloseWindow(window); });
}

std::unique_ptr<TS_WindowAction> TS_NewAbortAction(TS_Window& window) {
  return TS_NewWindowAction(kKeyEscape, "Abort", [&window] { TS_CloseWindow(window); });
}

std::unique_ptr<TS_WindowAction> TS_NewSelectAction(TS_Window& window) {
  // Mostly of use to the mouse: HandleKey offers a typed Enter to the table first, and this action
  // sees it only if the table declines.
  return TS_NewWindowAction(kKeyEnter, "Select", [&window] { window.KeyPress(kKeyEnter); });
}

TS_Window& TS_NewWindow(std::string_view title) {
  auto owner = std::make_unique<TS_Window>();
  // Taken before the move below; the window stays at the same address when its ownership passes to
  // the desktop.
  TS_Window& window = *owner;
  window.title = title;
  // TS_LayoutWindow counts on this first row. A page that begins with a separator of its own
  // replaces this one through Append.
  TS_AddWidget(window, TS_NewSeparator());
  TS_SetWindowActions(window, TS_NewCloseAction(window), nullptr, TS_NewSelectAction(window));
  TS_AddDesktopWindow(std::move(owner));
  return window;
}

void TS_CloseWindow(TS_Window& window) {
  // A handler that runs on the way may ask to close the window again.
  if (std::exchange(window.closing, true)) return;
  // Emitted before the removal, so that handlers can still read the window's widgets.
  TS_EmitSignal(window, kSignalClosed);
  TS_RemoveDesktopWindow(window);
}

TS_Window& TS_MessageBox(std::string_view title, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string text = TS_CopyString(TS_FormatV(format, arguments), kLongestMessage);
  va_end(arguments);

  TS_Window& window = TS_NewWindow(title);
  TS_AddWidget(window, TS_NewLabel(text));
  // Replaces the default actions of TS_NewWindow, leaving just Close in the middle.
  TS_SetWindowActions(window, nullptr, TS_NewCloseAction(window), nullptr);
  return window;
}

void TS_SetWindowAction(TS_Window& window, TS_Align place,
                        std::unique_ptr<TS_WindowAction> action) {
  // The parent link lets TS_HoverWidget climb from the action to its window.
  if (action) action->parent = &window;
  // The enumerator is the index, so Left, Center and Right must keep the order that PlaceActions
  // unpacks. A null action empties the place, and the previous action is destroyed.
  window.actions[static_cast<size_t>(place)] = std::move(action);
}

void TS_SetWindowActions(TS_Window& window, std::unique_ptr<TS_WindowAction> left,
                         std::unique_ptr<TS_WindowAction> center,
                         std::unique_ptr<TS_WindowAction> right) {
  TS_SetWindowAction(window, TS_Align::Left, std::move(left));
  TS_SetWindowAction(window, TS_Align::Center, std::move(center));
  TS_SetWindowAction(window, TS_Align::Right, std::move(right));
}

void TS_SetWindowPosition(TS_Window& window, TS_Align horizontal, TS_VertAlign vertical, int x,
                          int y) {
  window.horizontal = horizontal;
  window.vertical = vertical;
  window.anchor = {x, y};
}

void TS_SetWindowKeyListener(TS_Window& window, TS_KeyListener listener) {
  window.key_listener = std::move(listener);
}

void TS_SetWindowMouseListener(TS_Window& window, TS_MouseListener listener) {
  window.mouse_listener = std::move(listener);
}

void TS_SetWindowHelpURL(TS_Window& window, const char* address) { window.help_address = address; }

void TS_OpenWindowHelp(const TS_Window& window) {
  if (window.help_address) platform::OpenUrl(window.help_address);
}

void TS_LayoutWindow(TS_Window& window) {
  // Brings the table back to its natural size; the last layout may have stretched its width to the
  // frame.
  window.CalcSize();
  int actions_width = 0;
  int actions_height = 0;
  for (const auto& action : window.actions) {
    if (!action) continue;
    action->CalcSize();
    actions_width += action->width;
    actions_height = std::max(actions_height, action->height);
  }

  // The table's first row, a separator, lies on the line under the title or on the top edge.
  const int title_rows = window.title.empty() ? 0 : 2;
  const int action_rows = actions_height > 0 ? actions_height + 1 : 0;
  TS_Rect& frame = window.frame;
  // A table 30 wide and 8 high, with a title and actions 25 wide and 1 high, gets a frame of
  // max(25, 32) + 2 = 34 by 2 + 8 + 2 + 1 = 13. Actions 40 wide would make the frame 42 and
  // stretch the table to 38.
  frame.width = std::max(actions_width, window.width + 2) + 2;
  frame.height = title_rows + window.height + action_rows + 1;
  frame.x = StartFor(window.horizontal, window.anchor.x, frame.width);
  frame.y = StartFor(window.vertical, window.anchor.y, frame.height);

  window.x = frame.x + 2;
  window.y = frame.y + title_rows;
  window.width = frame.width - 4;
  PlaceActions(window);
  // Must follow the new place and width, from which the table derives those of its cells.
  window.Layout();
}

void TS_DrawWindow(TS_Window& window) {
  TS_LayoutWindow(window);
  const TS_Rect frame = window.frame;
  TS_SetBackground(window.focused ? TS_Color::Blue : TS_Color::Black);
  TS_SetForeground(TS_Color::BrightWhite);
  // The frame goes first, because without a title the table's separator is drawn over its top
  // edge.
  TS_DrawWindowFrame(window.title, frame.x, frame.y, frame.width, frame.height);
  TS_DrawWidget(window);

  const int below_table = window.y + window.height;
  // Without actions the table reaches down to the bottom edge, which leaves no line for a
  // separator. In a frame 13 high with actions, the table ends at row 10 and the edge is row 12.
  if (below_table >= frame.y + frame.height - 1) return;
  TS_DrawSeparatorLine(frame.x, below_table, frame.width);
  for (const auto& action : window.actions) {
    if (action) TS_DrawWidget(*action);
  }
}

bool TS_WindowKeyPress(TS_Window& window, int code) {
  // Keys need the layout too: pop-ups open over their widget, and panes scroll to theirs.
  TS_LayoutWindow(window);
  // For the mouse, the code itself tells which button was pressed, and the place is read from the
  // pointer.
  return TS_IsMouseCode(code) ? HandleClick(window, code) : HandleKey(window, code);
}

}  // namespace tw
