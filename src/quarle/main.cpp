#include "engine/system/i_system.h"
#include "quarle/game/d_main.h"
#include "quarle/screens.h"

int main(int argc, char** argv) {
  tw::quarle::D_InstallScreens();
  tw::I_RunProgram(argc, argv, tw::quarle::D_GameStartup);
}
