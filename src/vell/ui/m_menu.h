// Vell's menus, prompts and function keys.
#pragma once

#include "shell/menu/m_engine.h"

namespace tw::vell {

void M_Init();
bool M_MenuResponder(const InputEvent& event);
void M_DrawMenu();

}  // namespace tw::vell
