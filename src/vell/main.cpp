/*
 * Starts the program by handing the command line and D_GameStartup to I_RunProgram.
 */
#include "engine/system/i_system.h"
#include "vell/game/d_main.h"

int main(int argc, char** argv) { tw::I_RunProgram(argc, argv, tw::vell::D_GameStartup); }
