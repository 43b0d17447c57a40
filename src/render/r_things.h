// Inside the renderer: projecting things and the player's weapon into the view.
#pragma once

#include <span>

#include "render/r_main.h"
#include "render/r_masked.h"
#include "world/p_level.h"

namespace tw {

// Starts a frame in which `hidden`, if any, is not seen.
void R_ResetVisSprites(const Actor* hidden);

// Does nothing for a sector that it has had in this frame.
void R_AddSectorThings(Sector& sector);

std::span<const VisSprite> R_VisSprites();

void R_DrawWeaponSprites(const PlayerBase& player, const Sector& sector,
                         const ViewEffects& effects);

}  // namespace tw
