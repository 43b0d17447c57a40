// Quarle's menus, message boxes and function keys. Every event goes here before the game sees it.
#pragma once

#include "engine/input/d_event.h"

namespace tw::quarle {

void M_Init();
// True when the event was used.
bool M_HandleEvent(const InputEvent& event);
void M_MenuTicker();
void M_DrawMenu();

// Opens the main menu when no menu is up.
void M_OpenMenu();

// While set, the world stands still in single play.
bool M_MenuPausesGame();
void M_SetMenuPause(bool pause);

// For "-loadgame" at start-up.
void M_LoadSlot(int slot);

}  // namespace tw::quarle
