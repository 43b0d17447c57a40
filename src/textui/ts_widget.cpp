/*
 * Implements what widgets share: signals, focus, drawing and highlighting. Each widget holds a
 * signal table through a shared pointer; the destructor only marks it ownerless, so an emission
 * under way or a TS_Watch can still ask whether the widget exists.
 */
#include "textui/ts_widget.h"

#include <list>
#include <string>

#include "platform/keys.h"
#include "textui/ts_desktop.h"
#include "textui/ts_input.h"
#include "textui/ts_output.h"
#include "textui/ts_window.h"

namespace tw {

struct TS_SignalHandler {
  std::string signal;
  TS_Callback callback;
};

struct TS_SignalTable {
  std::list<TS_SignalHandler> handlers;  // A list, because it may grow while it is walked.
  bool owner_exists = true;
};

TS_Widget::TS_Widget() : signals(std::make_shared<TS_SignalTable>()) {}

TS_Widget::~TS_Widget() { signals->owner_exists = false; }

bool TS_OwnerExists(const TS_SignalTable& signals) { return signals.owner_exists; }

bool TS_Control::KeyPress(int key) {
  if (key != kKeyEnter) return false;
  // Comes last because a handler run from here may destroy the control.
  Activate();
  return true;
}

void TS_Control::MousePress(TS_Point /*cell*/, int button) {
  if (button == kTextMouseLeft) Activate();
}

void TS_ConnectSignal(TS_Widget& widget, std::string_view signal, TS_Callback handler) {
  // Drops an empty handler, since calling an empty std::function throws. Callers may therefore
  // pass none.
  if (handler) widget.signals->handlers.push_back({std::string(signal), std::move(handler)});
}

void TS_EmitSignal(TS_Widget& widget, std::string_view signal) {
  // This copy keeps the table and the running handler alive when that handler destroys the widget.
  const std::shared_ptr<TS_SignalTable> table = widget.signals;
  for (const TS_SignalHandler& handler : table->handlers) {
    if (!table->owner_exists) return;
    if (handler.signal == signal) handler.callback();
  }
}

void TS_DrawWidget(TS_Widget& widget) {
  const TS_ColorScope colors;
  TS_SetCursor(widget.x, widget.y);
  widget.Draw();
}

void TS_SetWidgetFocus(TS_Widget* widget, bool focused) {
  // Accepts null, so a table can pass on an empty cell. Leaving when nothing changes means
  // FocusChanged reports real changes only.
  if (!widget || widget->focused == focused) return;
  widget->focused = focused;
  widget->FocusChanged();
}

void TS_SetWidgetAlign(TS_Widget& widget, TS_Align align) { widget.align = align; }

bool TS_HoverWidget(const TS_Widget& widget) {
  const TS_Widget* root = &widget;
  while (root->parent) root = root->parent;
  // Climbing to the root keeps widgets in covered windows from reacting to the pointer.
  return root == TS_GetTopWindow() && widget.Contains(TS_GetMousePosition());
}

void TS_HighlightWidget(const TS_Widget& widget) {
  if (widget.focused) {
    TS_SetBackground(TS_Color::Grey);
  } else if (TS_HoverWidget(widget)) {
    TS_SetBackground(TS_Color::Cyan);
  }
}

}  // namespace tw
