// The setup's start: choosing the game, binding and loading its settings, and the main menu.
#pragma once

#include <functional>

namespace tw {

// Chooses by "-game", by the program's own name, or in a window when base data files of several
// games are found; the continuation runs once the choice is made.
void SelectGame(std::function<void()> continuation);

// Binds the chosen game's settings and loads its files.
void LoadSetupSettings();

void SetupStart();

// The main menu, with the buttons of the chosen game.
void SetupMainMenu();

// Opens the screen; exits when it cannot.
void InitSetupGUI();

void SetupMain();

// The key that the main menu's listener is given; true when it completed the hidden sequence.
bool MainMenuKeyHook(int key);

}  // namespace tw
