// Windows: a frame around a one-column table, with up to three actions along the bottom edge.
// The desktop owns a window from TS_NewWindow until TS_CloseWindow. An empty title means none.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "textui/ts_table.h"
#include "textui/ts_widget.h"

namespace tw {

enum class TS_VertAlign { Top, Center, Bottom };

// Listeners see input before the widgets do, and return true to consume it.
using TS_KeyListener = std::function<bool(int key)>;
using TS_MouseListener = std::function<bool(TS_Point cell, int button)>;

// A command shown as "KEY=Label". Emits "pressed" for its key, in either case, and for a click.
struct TS_WindowAction : TS_Widget {
  void CalcSize() override;
  void Draw() override;
  bool KeyPress(int code) override;
  void MousePress(TS_Point cell, int button) override;

  int key = 0;
  std::string label;
};

// The widget's own rectangle is that of the table inside the frame.
struct TS_Window : TS_Table {
  TS_Window() : TS_Table(1) {}

  std::string title;
  TS_Align horizontal = TS_Align::Center;
  TS_VertAlign vertical = TS_VertAlign::Center;
  TS_Point anchor{kTextColumns / 2, kTextRows / 2};
  std::array<std::unique_ptr<TS_WindowAction>, 3> actions;  // left, centre, right
  TS_KeyListener key_listener;
  TS_MouseListener mouse_listener;
  TS_Rect frame;
  const char* help_address = nullptr;
  bool closing = false;
};

// Opens a centred window on top of the others, with the actions Close and Select.
TS_Window& TS_NewWindow(std::string_view title = {});

// Emits "closed", then destroys the window and everything in it.
void TS_CloseWindow(TS_Window& window);

// A window with up to 255 bytes of text and a Close action.
[[gnu::format(printf, 2, 3)]] TS_Window& TS_MessageBox(std::string_view title, const char* format,
                                                       ...);

// Destroys the action that was in the place; nullptr leaves the place empty.
void TS_SetWindowAction(TS_Window& window, TS_Align place, std::unique_ptr<TS_WindowAction> action);
void TS_SetWindowActions(TS_Window& window, std::unique_ptr<TS_WindowAction> left,
                         std::unique_ptr<TS_WindowAction> center,
                         std::unique_ptr<TS_WindowAction> right);

void TS_SetWindowPosition(TS_Window& window, TS_Align horizontal, TS_VertAlign vertical, int x,
                          int y);
void TS_SetWindowKeyListener(TS_Window& window, TS_KeyListener listener);
void TS_SetWindowMouseListener(TS_Window& window, TS_MouseListener listener);

// The address is not copied: it must outlive the window.
void TS_SetWindowHelpURL(TS_Window& window, const char* address);
void TS_OpenWindowHelp(const TS_Window& window);

std::unique_ptr<TS_WindowAction> TS_NewWindowAction(int key, std::string_view label,
                                                    TS_Callback on_pressed = nullptr);
std::unique_ptr<TS_WindowAction> TS_NewCloseAction(TS_Window& window);
std::unique_ptr<TS_WindowAction> TS_NewAbortAction(TS_Window& window);
std::unique_ptr<TS_WindowAction> TS_NewSelectAction(TS_Window& window);

void TS_LayoutWindow(TS_Window& window);
void TS_DrawWindow(TS_Window& window);

// Takes a key or a mouse button; true when it was consumed. The window may be gone afterwards.
bool TS_WindowKeyPress(TS_Window& window, int code);

}  // namespace tw
