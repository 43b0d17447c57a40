// Aiming, instant hits, using what is ahead, and blasts.
#pragma once

#include "morvant/play/p_mobj.h"
#include "world/p_shot.h"

namespace tw::morvant {

// Pods are never aimed at.
Aim P_AutoAimSlope(const MapObject& shooter, Angle angle, Fixed range);

void P_FireHitscan(MapObject& shooter, Angle angle, Fixed range, Fixed slope, int32_t damage);

// The first line with a special within reach in front of the player, used from its front.
void P_PlayerUse(MapObject& body);

// A pod's blast counts as the work of whoever burst it.
void P_BlastDamage(MapObject& spot, MapObject* source, int32_t damage);

}  // namespace tw::morvant
