/*
 * Registers the patch sections and installs the screens, then hands control to the engine with the
 * game's start-up function.
 */
#include "engine/system/i_system.h"
#include "quarle/audio/s_sound.h"
#include "quarle/game/d_main.h"
#include "quarle/patch/deh_quarle.h"
#include "quarle/screens.h"

int main(int argc, char** argv) {
  // Before any patch file is read.
  tw::quarle::DEH_UseQuarleSections(tw::quarle::sound_table);
  tw::quarle::D_InstallScreens();
  tw::I_RunProgram(argc, argv, tw::quarle::D_GameStartup);
}
