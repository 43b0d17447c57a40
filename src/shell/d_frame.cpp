/*
 * Works out what a frame has to draw afresh by comparing the global `flow` with a copy kept from
 * the frame before. RestoreSurroundings and StatusBarUncovered read that copy, so NoteFrameDrawn
 * belongs at the end of a frame, and NoteStatusBarDrawn after the status bar question has been
 * answered. The pause picture and the wipe use no part of this history.
 */
#include "shell/d_frame.h"

#include "engine/system/i_timer.h"
#include "engine/video/i_video.h"
#include "engine/video/v_video.h"
#include "render/r_border.h"
#include "render/r_main.h"

namespace tw {
namespace {

constexpr int kBorderRedraws = 3;

}  // namespace

bool FrameHistory::ApplyViewSize() {
  if (!R_ViewSizePending()) return false;
  R_ApplyViewSize();
  // While a level is shown, this no longer matches `flow.state`, so RestoreSurroundings takes the
  // level as newly entered and fills the border's background again for the new size.
  state_ = GameState::None;
  border_redraws_ = kBorderRedraws;
  return true;
}

bool FrameHistory::StatusBarUncovered() const {
  return (view_was_full_height_ && !D_ViewIsFullHeight()) ||
         (help_was_shown_ && !flow.help_screen_shown);
}

void FrameHistory::NoteStatusBarDrawn() { view_was_full_height_ = D_ViewIsFullHeight(); }

void FrameHistory::RestoreSurroundings() {
  const bool entered = flow.state != state_;
  if (flow.state != GameState::Level) {
    if (entered) I_ApplyPalette(V_GamePalette());
    return;
  }
  if (entered) {
    view_was_active_ = false;
    R_FillBorderBackground();
  }
  if (flow.automap_active || view_window.width == kFrameWidth) return;
  // Each frame with a menu, and the first one after it closes, sets the count back. The border is
  // then drawn in that frame and the two after it.
  if (flow.menu_active || menu_was_active || !view_was_active_) border_redraws_ = kBorderRedraws;
  if (border_redraws_ > 0) {
    R_RedrawViewBorder();
    --border_redraws_;
  }
}

void FrameHistory::NoteFrameDrawn() {
  menu_was_active = flow.menu_active;
  view_was_active_ = flow.view_active;
  help_was_shown_ = flow.help_screen_shown;
  state_ = flow.wipe_state = flow.state;
}

bool D_ViewIsFullHeight() { return view_window.height == kFrameHeight; }

void D_DrawPausePicture() {
  constexpr int kPictureWidth = 68;
  // In 320-wide units: a view 320 wide puts the picture at (320 - 68) / 2 = 126.
  const int x = view_window.x / kFrameScale + (view_window.width / kFrameScale - kPictureWidth) / 2;
  const int top = flow.automap_active ? 0 : view_window.y / kFrameScale;
  V_DrawPatch(x, top + 4, "M_PAUSE");
}

void D_PresentWipe(bool (*step)(int tics), void (*draw_menu)(), int min_tics) {
  // One tic back, so that with `min_tics` at 1 the first step runs without waiting and gets at
  // least one tic.
  int start = I_GetTicCount() - 1;
  for (bool done = false; !done;) {
    while (I_GetTicCount() - start < min_tics) I_SleepMs(1);
    const int now = I_GetTicCount();
    done = step(now - start);
    start = now;
    I_PrepareUpdate();
    draw_menu();
    I_PresentFrame();
  }
}

}  // namespace tw
