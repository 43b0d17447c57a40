// The pages that the main menu opens, and the settings each one binds.
#pragma once

namespace tw {

void BindDisplayPageSettings();
void BindSoundPageSettings();
void BindKeyboardPageSettings();
void BindMousePageSettings();
void BindGamepadPageSettings();
void BindContestPageSettings();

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
