#include "engine/system/i_system.h"
#include "sarnu/game/d_main.h"

int main(int argc, char** argv) { tw::I_RunProgram(argc, argv, tw::sarnu::D_GameStartup); }
