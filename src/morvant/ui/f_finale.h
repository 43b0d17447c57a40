// The end of a Morvant episode: its story, and the pictures after it.
#pragma once

#include "engine/input/d_event.h"

namespace tw::morvant {

void F_StartEpisodeFinale();
void F_FinaleTicker();
// True when the finale used the event.
bool F_FinaleResponder(const InputEvent& event);
void F_FinaleDrawer();

}  // namespace tw::morvant
