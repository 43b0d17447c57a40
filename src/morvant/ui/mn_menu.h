// Morvant's menus, their pages and the menu fonts.
#pragma once

#include <string_view>

#include "engine/input/d_event.h"

namespace tw::morvant {

void MN_Init();
// While a menu is up, its tic counter rises.
void MN_MenuTicker();
// True when the menu used the event.
bool MN_MenuResponder(const InputEvent& event);
void MN_DrawMenu();

void MN_OpenMenu();
void MN_CloseMenu();

// In the small and the large menu font, at 320x200 coordinates.
void MN_DrawTextSmall(std::string_view text, int x, int y);
void MN_DrawTextLarge(std::string_view text, int x, int y);
int MN_TextSmallWidth(std::string_view text);
int MN_TextLargeWidth(std::string_view text);

// The saved games' descriptions, read afresh for the load and save pages.
void MN_ReadSlotDescriptions();

}  // namespace tw::morvant
