#include "engine/system/i_system.h"
#include "quarle/game/d_main.h"

int main(int argc, char** argv) { tw::I_RunProgram(argc, argv, tw::quarle::D_GameStartup); }
