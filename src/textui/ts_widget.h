// The base of every widget, and the named signals through which widgets report what the user did.
//
// A widget belongs to the table, pane or window it was added to. A handler may destroy any widget,
// the emitting one included, so code that emits either does so last or holds a TS_Watch.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "textui/ts_screen.h"

namespace tw {

inline constexpr std::string_view kSignalPressed = "pressed";    // buttons, window actions
inline constexpr std::string_view kSignalChanged = "changed";    // check boxes, lists, input boxes
inline constexpr std::string_view kSignalSelected = "selected";  // radio buttons
inline constexpr std::string_view kSignalClosed = "closed";      // windows

enum class TS_Align { Left, Center, Right };

// How many of the spare cells lie to the left of something aligned this way.
constexpr int TS_AlignmentIndent(TS_Align align, int spare) {
  return align == TS_Align::Left ? 0 : align == TS_Align::Center ? spare / 2 : spare;
}

using TS_Callback = std::function<void()>;

// The operations that make a kind of widget. A kind, the toolkit's or a program's own, derives
// from TS_Widget and overrides them; drawing and focus go through TS_DrawWidget and
// TS_SetWidgetFocus, which do more than call the operation, and the others are called directly.
class TS_WidgetClass {
 public:
  virtual bool Selectable() { return false; }
  // Sets width and height.
  virtual void CalcSize() = 0;
  // Called with the cursor at the widget's corner; the colours are restored afterwards.
  virtual void Draw() = 0;
  // True when the key was consumed.
  virtual bool KeyPress(int /*key*/) { return false; }
  virtual ~TS_WidgetClass() = default;
  virtual void MousePress(TS_Point /*cell*/, int /*button*/) {}
  // Places the children.
  virtual void Layout() {}
  // Called once `focused` has its new value.
  virtual void FocusChanged() {}
};

struct TS_SignalTable;

// The rectangle is in screen cells; a parent's layout sets the place and may stretch the width.
// A new widget has a signal table of its own and no parent, and is visible, left-aligned and not
// focused. Destroying it destroys what it holds.
class TS_Widget : public TS_WidgetClass, public TS_Rect {
 public:
  TS_Widget();
  TS_Widget(const TS_Widget&) = delete;
  TS_Widget& operator=(const TS_Widget&) = delete;
  ~TS_Widget() override;

  bool visible = true;  // A table's selection passes over a widget that is not.
  TS_Align align = TS_Align::Left;
  bool focused = false;
  TS_Widget* parent = nullptr;
  const std::shared_ptr<TS_SignalTable> signals;  // Outlives the widget while it is in use.
};

using TS_WidgetPtr = std::unique_ptr<TS_Widget>;

// A base for widgets that take the focus and act on Enter and on the left button.
class TS_Control : public TS_Widget {
 public:
  bool Selectable() override { return true; }
  bool KeyPress(int key) override;
  void MousePress(TS_Point cell, int button) override;

 protected:
  virtual void Activate() = 0;
};

bool TS_OwnerExists(const TS_SignalTable& signals);

// A pointer to a widget that turns null when the widget is destroyed.
template <typename Widget>
class TS_Watch {
 public:
  TS_Watch() = default;
  explicit TS_Watch(Widget& widget) : widget_(&widget), signals_(widget.signals) {}

  Widget* get() const { return signals_ && TS_OwnerExists(*signals_) ? widget_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  Widget& operator*() const { return *get(); }
  Widget* operator->() const { return get(); }

 private:
  Widget* widget_ = nullptr;
  std::shared_ptr<TS_SignalTable> signals_;
};

void TS_ConnectSignal(TS_Widget& widget, std::string_view signal, TS_Callback handler);

// Calls the handlers in the order of connection, those connected meanwhile included, and stops when
// one destroys the widget: connect a handler that closes the window last.
void TS_EmitSignal(TS_Widget& widget, std::string_view signal);

void TS_DrawWidget(TS_Widget& widget);
void TS_SetWidgetFocus(TS_Widget* widget, bool focused);
void TS_SetWidgetAlign(TS_Widget& widget, TS_Align align);

// Whether the widget is in the top window and under the pointer.
bool TS_HoverWidget(const TS_Widget& widget);

// Sets the background that marks the focused widget, or the one under the pointer.
void TS_HighlightWidget(const TS_Widget& widget);

// These three hand the widget back, so that a page can be written as one expression:
//
//   TS_AddWidgets(window, TS_NewSeparator("Sound"),
//                 TS_NewGrid({20, 8}, "Volume", TS_NewSpinControl(volume, 0, 15)),
//                 TS_On(kSignalChanged, TS_NewCheckBox("Music", music), UpdatePage),
//                 TS_Aligned(TS_Align::Center, TS_Keep(status, TS_NewLabel(""))));

template <typename Widget>
std::unique_ptr<Widget> TS_On(std::string_view signal, std::unique_ptr<Widget> widget,
                              TS_Callback handler) {
  TS_ConnectSignal(*widget, signal, std::move(handler));
  return widget;
}

template <typename Widget>
std::unique_ptr<Widget> TS_Aligned(TS_Align align, std::unique_ptr<Widget> widget) {
  TS_SetWidgetAlign(*widget, align);
  return widget;
}

template <typename Base, typename Widget>
std::unique_ptr<Widget> TS_Keep(Base*& pointer, std::unique_ptr<Widget> widget) {
  pointer = widget.get();
  return widget;
}

}  // namespace tw
