/*
 * Installs the screens, then passes D_GameStartup to the engine's program runner.
 */
#include "engine/system/i_system.h"
#include "sarnu/game/d_main.h"
#include "sarnu/screens.h"

int main(int argc, char** argv) {
  tw::sarnu::D_InstallScreens();
  tw::I_RunProgram(argc, argv, tw::sarnu::D_GameStartup);
}
