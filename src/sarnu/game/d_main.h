// Sarnu's start-up, from the command line to the main loop, and the title pages.
#pragma once

#include <string>

#include "engine/input/d_event.h"
#include "world/p_actor.h"

namespace tw::sarnu {

// What the command line asked for, beyond `start_options` and `game`.
struct CommandLineFlags {
  bool f1_screenshot = false;  // "-qirpic": F1 takes a screenshot rather than showing help.
  bool frag_reports = false;   // "-cmdfrag".
  bool cdrom = false;
};
inline CommandLineFlags command_line;

inline std::string game_title = "Sarnu";
inline int warp_number = 1;

// Everything but the main loop: afterwards a game, a demo or the title pages are ready to run.
void D_PrepareGame();
[[noreturn]] void D_GameStartup();
[[noreturn]] void D_RunMainLoop();

// The game's settings; the values that index, divide or size something are then brought into
// range by D_ClampSettings.
void D_BindGameVariables();
void D_ClampSettings();

// "-nomonsters", "-respawn", "-skill", "-playdemo" and the rest. Gives the demo's lump name, or
// an empty one.
std::string D_ReadGameOptions();

// Tells the four-level data set from the full one, and refuses the first release of the full
// one unless "-v10override" is given.
void D_CheckDataVersion();
void D_PickGameTitle();

// Hands the level, the simulation, the sounds and the renderer the game's hooks.
void D_InstallGameHooks();
// What the renderer recolours a thing by: its player's class, else its first scratch word.
int D_ClassOfThing(const Actor& thing);

// The tic loop's first callback, and the window's question.
void D_DispatchEvents();
bool D_MouseGrabAllowed();

// An exit handler, not run on errors.
void D_ShowExitMessage();

// Takes the next step of the title pages and demos; D_StartTitleCycle begins them again.
void D_AdvanceTitle();
void D_StartTitleCycle();

// The frame's drawers, for the tests.
void D_InitFrameRules();

// The start-up's choice of what to do first.
void D_BeginPlay(const std::string& demo_lump);

// Network glue: describes the game to the server, then takes back what it decided.
void D_JoinNetGame();
void D_CheckNetGame();
bool D_NetProgressCallback(int ready, int total);
// The kill code calls this in a network game with "-cmdfrag"; it does nothing.
void D_ReportFrags();

}  // namespace tw::sarnu
