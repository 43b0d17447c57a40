// Morvant's status bar, its inventory bar and the cheats.
#pragma once

#include "engine/input/d_event.h"

namespace tw::morvant {

void SB_Init();
void SB_StatusBarTicker();
void SB_DrawStatusBar();
// Watches the keys for cheats; it never uses an event.
bool SB_CheatResponder(const InputEvent& event);

}  // namespace tw::morvant
