// Sarnu's status bar: health on a chain with a life gem, the ready artifact or the open inventory
// bar, mana, armour, keys and the fourth weapon's pieces, redrawn field by field as values change;
// the overlay of the full-frame view; the power icons; and the palette that follows pain, bonuses,
// poison and ice.
#pragma once

#include <cstdint>

#include "engine/input/d_event.h"
#include "sarnu/data/items.h"

namespace tw::sarnu {

struct StatusBar {
  int32_t health_marker = 0;  // Chases the health shown.
  int32_t redraw = -1;        // -1 everything, 0 the main bar is up, 1 the inventory bar is up.
  // What was drawn last, so that only a field that changed is drawn again.
  int32_t shown_health = -1;
  Artifact shown_artifact = Artifact::None;
  int32_t shown_artifact_count = -1;
  int32_t shown_mana1 = -1;
  int32_t shown_mana2 = -1;
  int32_t shown_weapon = -1;
  int32_t shown_pieces = -1;
  int32_t shown_armour = -1;
  int32_t shown_keys = -1;
  int32_t shown_frags = -9999;
  int32_t shown_marker = -1;
  int32_t palette = -1;  // In use; -1 none.
  bool flight_icon_centred = false;
  bool sound_debug = false;
};
inline StatusBar status_bar;

// Also the cheats' words for the four-level data set.
void SB_Init();
// For the class stored in the console player's slot. Asks for a full redraw.
void SB_LoadClassPictures();
void SB_RunTic();
void SB_DrawStatusBar();
void SB_UpdatePalette(bool force);
inline void SB_ForceRedraw() { status_bar.redraw = -1; }

// Drawn at once, before an action that takes a while.
void SB_ShowTeleportIcon();
void SB_ShowSaveIcon();
void SB_ShowLoadIcon();

// Small digits right-aligned in three columns; nothing for 0 or less.
void SB_DrawSmallNumber(int32_t value, int x, int y);
// Large digits in three columns, or a minus sign and at most two.
void SB_DrawLargeNumber(int32_t value, int x, int y);
// The shadowed digits of the full-frame view, centred on their columns.
void SB_DrawBigHealth(int32_t value);

}  // namespace tw::sarnu
