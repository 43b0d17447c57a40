// Vell's menus, prompts and function keys.
#pragma once

#include "engine/input/d_event.h"

namespace tw::vell {

void M_Init();
bool M_MenuResponder(const InputEvent& event);
void M_MenuTicker();
void M_DrawMenu();

// Does nothing while a menu is up.
void M_OpenMainMenu();

}  // namespace tw::vell
