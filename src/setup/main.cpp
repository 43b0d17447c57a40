// twsetup: edits a game's settings in a text window, and starts the game.
#include "engine/system/i_system.h"
#include "setup/s_start.h"

int main(int argc, char** argv) { tw::I_RunProgram(argc, argv, tw::SetupMain); }
