// From input events to the console player's tic commands.
#pragma once

#include "shell/g_input.h"

namespace tw::vell {

// "-turbo" scales these.
inline MoveSpeeds move_speeds;

// For the events that the menu has left; true when the event was used.
bool G_HandleEvent(const InputEvent& event);

void G_MakeTicCommand(TicCommand& command, int32_t tic);

}  // namespace tw::vell
