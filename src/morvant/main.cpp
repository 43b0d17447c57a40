/*
 * Passes the command line and Morvant's startup function to I_RunProgram and returns its result.
 */
#include "engine/system/i_system.h"
#include "morvant/game/d_main.h"

int main(int argc, char** argv) { tw::I_RunProgram(argc, argv, tw::morvant::D_GameStartup); }
