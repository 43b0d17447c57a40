// The pages of Vell's menus, and the commands that both their rows and the function keys give.
#pragma once

#include "shell/menu/m_engine.h"

namespace tw::vell {

extern Menu main_menu;
extern Menu sound_menu;

// Fits the pages to the data set and the emulated version.
void M_AdaptPages();

void M_DrawText(int x, int y, std::string_view text);

void M_Episode(int row);
void M_OpenHelp();

void M_LoadGame();
void M_SaveGame();
void M_SaveToSlot(int slot);
void M_QuickLoad();
void M_QuickSave();

void M_ToggleMessages();
void M_ToggleDetail();
void M_ChangeScreenSize(int choice);

void M_EndGame();
void M_AskToQuit();
[[noreturn]] void M_Quit();

}  // namespace tw::vell
