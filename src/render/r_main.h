// The 3-D view: its size and place in the frame, and drawing it. Each game's render/ folder starts
// the renderer up and says how the player's weapon looks.
#pragma once

#include <optional>

#include "engine/util/m_fixed.h"
#include "render/r_rules.h"

namespace tw {

struct PlayerBase;

inline constexpr int kMinViewBlocks = 3;
inline constexpr int kFullWidthViewBlocks = 10;  // All of the frame above the status bar.
inline constexpr int kMaxViewBlocks = 11;        // All of the frame.

// In frame pixels, whatever the detail.
struct ViewWindow {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
inline ViewWindow view_window;

// Turns the view away from where the player faces, for side screens. No weapon is drawn then.
inline Angle view_angle_offset = 0;

// Takes effect at R_ApplyViewSize. Blocks are clamped to 3-11, and detail to 0 (high) or 1 (low).
void R_RequestViewSize(int blocks, int detail = 0);
bool R_ViewSizePending();
void R_ApplyViewSize();

// What a game adds to one frame.
struct ViewEffects {
  Fixed shift_x = 0;  // Of the eye, from the player's body.
  Fixed shift_y = 0;
  bool hide_body = false;  // For an eye that may have left it.
  SpriteLook weapon;
  std::optional<bool> mirror_weapon;  // Overrides what the sprite's lumps say.
};

// Changes nothing in the world, except that the lines seen are marked for the automap.
void R_RenderView(const PlayerBase& player, const Actor& body, const ViewEffects& effects = {});

// Brings the pictures of the current level and of `sky_texture` into the lump cache. The games
// leave this out while a demo plays.
void R_PrecacheLevelGraphics();

}  // namespace tw
