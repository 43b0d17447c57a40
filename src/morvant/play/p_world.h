// Morvant's rules for the shared level machinery.
#pragma once

#include "morvant/play/p_host.h"

namespace tw::morvant {

// Hands Morvant's rules to the shared world and movers.
void P_InitRules(const PlayHost& host);

// At start-up, once the textures and flats are known: switches, animations and terrain.
void P_Init(const PlayHost& host);

}  // namespace tw::morvant
