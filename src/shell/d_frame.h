// Parts of a frame in the games that keep the view's border in a buffer and wipe between screens.
#pragma once

#include "shell/g_flow.h"

namespace tw {

// What the previous frame showed, and so what this one has to draw afresh.
class FrameHistory {
 public:
  // Applies a pending change of the view's size; true when there was one.
  bool ApplyViewSize();

  // Whether the status bar must be drawn in full because something covered it.
  bool StatusBarUncovered() const;
  void NoteStatusBarDrawn();

  // After the view: restores the palette outside levels, and the border around a small view.
  void RestoreSurroundings();

  void NoteFrameDrawn();

  bool menu_was_active = false;

 private:
  GameState state_ = GameState::None;
  int border_redraws_ = 0;
  bool view_was_active_ = false;
  bool view_was_full_height_ = false;
  bool help_was_shown_ = false;
};

bool D_ViewIsFullHeight();

// The picture "M_PAUSE", centred at the top of the view.
void D_DrawPausePicture();

// Presents the frames of a wipe in real time, at least `min_tics` apart, until `step` says that it
// is done. No game tics run meanwhile.
void D_PresentWipe(bool (*step)(int tics), void (*draw_menu)(), int min_tics = 1);

}  // namespace tw
