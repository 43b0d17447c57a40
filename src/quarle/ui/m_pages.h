// The pages of Quarle's menus, and the commands that both their rows and the function keys give.
#pragma once

#include "shell/menu/m_engine.h"
#include "world/p_game.h"

namespace tw::quarle {

extern Menu main_menu, options_menu, sound_menu, skill_menu;
// Naming a new game's slot, saving into one and loading from one.
extern Menu naming_menu, save_menu, load_menu;
extern Menu first_help, second_help, third_help;

// The slot being named, saved or quick-saved; kNoQuickSlot before one is chosen.
inline constexpr int kNoQuickSlot = -1;
inline constexpr int kPickingQuickSlot = -2;

struct MenuChoices {
  int chosen_slot = kNoQuickSlot;
  Skill new_game_skill = Skill::Easiest;
  bool new_game_naming = false;  // The name being typed is that of a new game.
  int view_size_step = 0;        // The view size, from 0.
};
inline MenuChoices menu_choices;

// Looks up the pages' pictures in the patch-file string table, and fits them to the version.
void M_AdaptPages();

// What Enter does at the end of a name.
void M_FinishNameEntry(int slot);

void M_SaveCommand();
void M_LoadCommand();
void M_QuickSaveCommand();
void M_QuickLoadCommand();
void M_SaveToSlot(int slot);
void M_LoadSlot(int slot);
void M_EndGameCommand();
void M_QuitCommand();
void M_Quit();
void M_ToggleAutoUseHealth();
void M_ToggleConversationText();
void M_ChangeViewSize(int choice);

}  // namespace tw::quarle
