// Inside the renderer: what can be seen through, drawn last and from far to near. That is sprites,
// and the gratings that hang in two-sided lines.
#pragma once

#include <span>

#include "render/r_rules.h"
#include "render/r_sprite_defs.h"

namespace tw {

// A sprite's picture, projected.
struct VisSprite {
  int lump = 0;
  int first = 0;  // Columns of the view.
  int last = 0;
  Fixed scale = 0;
  Fixed start = 0;  // The picture's column at `first`, and the step to the next.
  Fixed step = 0;
  Fixed middle = 0;  // The picture's row on the horizon.
  Fixed top = 0;     // The view's row at the top of the picture.
  Colormap colormap = nullptr;
  SpriteLook look;

  // Of a thing only.
  Fixed x = 0;
  Fixed y = 0;
  Fixed bottom_z = 0;
  Fixed top_z = 0;
  Fixed foot_clip = 0;
};

// Draws the things, each cut by the walls before it, and all gratings.
void R_DrawMaskedLayer(std::span<const VisSprite> things);

// Over everything else.
void R_DrawUnclippedSprite(const VisSprite& sprite);

}  // namespace tw
