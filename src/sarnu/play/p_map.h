// The traces that act on what they meet: sliding and bouncing off walls, using the line ahead,
// and seeing.
#pragma once

#include "sarnu/play/p_player.h"
#include "world/p_sight.h"
#include "world/p_slide.h"

namespace tw::sarnu {

// From three quarters of the looker's height; lines of polyobjects block like any other.
using tw::P_CanSee;

// Goes up to the wall that blocked the move, then along it.
using tw::P_SlidingMove;

// Mirrors the missile's momentum off the wall ahead of it, at three quarters of the speed. With
// no wall found in this level it turns straight back.
void P_WallBounce(MapObject& missile);

// Uses the line that the player faces, from its front only.
void P_SearchUseLine(Player& player);

// Offers the puzzle item to the line or object ahead. True when it took the item.
bool P_UsePuzzleLine(Player& player, int32_t puzzle_type);

}  // namespace tw::sarnu
