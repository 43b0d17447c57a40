// Morvant's status bar: the fields redrawn when their values change, the health chain, the
// inventory bar, the overlay of the full-frame view, the power-up icons and the sound display.
#pragma once

#include <cstdint>

#include "engine/input/d_event.h"
#include "morvant/play/p_player.h"

namespace tw::morvant {

struct StatusBar {
  int32_t bar_state = -1;     // -1 redraw everything, 0 main bar shown, 1 inventory bar shown.
  int32_t health_marker = 0;  // The health that the chain shows.
  int32_t chain_wiggle = 0;   // 0 or 1.
  int32_t palette = 0;
  bool flight_icon_centred = false;
  bool sound_debug = false;
  bool show_frame_rate = false;

  // What the bar shows now, so that only a field that changed is drawn again.
  Artifact shown_artifact = Artifact::None;
  int32_t shown_artifact_count = -1;
  int32_t shown_frags = -9999;
  int32_t shown_life = -1;
  int32_t shown_keys = -1;
  int32_t shown_ammo = -1;
  int32_t shown_weapon = -1;
  int32_t shown_armour = -1;
  int32_t shown_chain = -1;
};
inline StatusBar status_bar;

void SB_Init();
// Every tic. On odd level tics it draws a play random number, which demos depend on.
void SB_StatusBarTicker();
// Every frame.
void SB_DrawStatusBar();
// Watches the keys for cheats (sb_cheats.h); it never uses an event.
bool SB_CheatResponder(const InputEvent& event);

// The whole bar again with the next frame.
void SB_ForceRedraw();

// The large digits from "IN0" and the small ones from "SMALLIN0", capped at 999 and 99.
void SB_DrawNumber(int32_t value, int x, int y);
void SB_DrawSmallNumber(int32_t value, int x, int y);
// The shadowed digits of the large font, for the full-frame view.
void SB_DrawBigNumber(int32_t value, int x, int y);

}  // namespace tw::morvant
