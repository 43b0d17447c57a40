// The pages that the main menu opens.
#pragma once

namespace tw {

// The display settings, with the setup's own start for the colour depth. The other pages edit
// settings that are bound with the game's own.
void BindDisplayPageSettings();

void OpenDisplayPage();
void OpenSoundPage();
void OpenKeyboardPage();
void OpenMousePage();
void OpenGamepadPage();
void OpenContestPage();
void OpenAdvancedPage();

void OpenStartGamePage();
void OpenWarpPage();
void OpenJoinGamePage();
void OpenMultiplayerConfigPage();

// Before every start of the screen.
void SetVideoDriverEnv();

// Closes and reopens the screen, as a change of video driver needs.
void RestartSetupGUI();

}  // namespace tw
