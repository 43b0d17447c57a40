// From input events to the console player's tic commands: movement, looking and flying, weapons
// and the use of artifacts, with the inventory bar browsed by keys.
#pragma once

#include "engine/input/d_event.h"
#include "net/d_ticcmd.h"

namespace tw::morvant {

// The artifact byte that says "use none, but do not use one either".
inline constexpr uint8_t kSkipArtifact = 0xff;

// How long the inventory bar stays open after a key moved it.
inline constexpr int kInventoryBarTics = 5 * 35;

// For the events that the finale and the menu have left; true when the event was used.
bool G_GameResponder(const InputEvent& event);

void G_MakeTicCommand(TicCommand& command, int32_t tic);

// The bar closes and the artifact under its cursor becomes the ready one.
void G_CloseInventoryBar();

}  // namespace tw::morvant
