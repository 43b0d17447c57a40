// Quarle's start-up, from the command line to the main loop; the frame; the title pages.
#pragma once

#include <string>

#include "engine/input/d_event.h"
#include "engine/video/v_patch.h"
#include "shell/d_startup.h"

namespace tw::quarle {

inline std::string game_title = "Quarle: Wraithmoor";

// "-flip" mirrors the weapon.
inline bool view_flip = false;

// "-nodraw" with "-timedemo": the frames are not drawn.
inline bool no_drawing = false;

// Everything but the main loop: afterwards a game, a demo or the title pages are ready to run.
void D_PrepareGame();
[[noreturn]] void D_GameStartup();
[[noreturn]] void D_RunMainLoop();

// The values that index, divide or size something are brought into range after loading.
void D_ClampSettings();

inline constexpr EmulatedVersion kEmulatedVersions[] = {
    {"Quarle 1.2", "1.2", GameVersion::Quarle1_2},
    {"Quarle 1.31", "1.31", GameVersion::Quarle1_31},
};

// The banner, or a patch file's replacement with both of its numbers 1.
std::string D_PickGameTitle();
std::string D_FormatBanner(std::string_view text);

// "-turbo", which scales the move speeds before the settings are read.
void D_TakeTurboOption();

// "-skill", "-warp", "-loadgame" and the time limit, into `start_options`.
void D_TakeStartOptions();

// The slot that "-loadgame" or a server names, if it is one; otherwise says why not.
bool D_IsLoadableSlot(int32_t slot);

// The tic loop's first callback, and the window's question.
void D_DispatchEvents();
bool D_MouseGrabAllowed();
bool D_PatchClipCheck(Patch patch, int x, int y);

void D_DrawFrame();

// The title cycle: pages, voices and the title demo, in turn, while nobody plays.
void D_StartTitleCycle();
void D_StartQuitSequence();
void D_RequestTitleAdvance();
bool D_TitleAdvanceRequested();
void D_NextTitlePage();
void D_TickTitlePage();
void D_DrawTitlePage();
int D_TitleStep();
const char* D_TitlePageLump();

// The start-up picture with its moving marker; each module that starts moves it on a step.
void D_StartupProgressTick();
void D_OpenStartupScreen();
inline bool startup_screen_active = true;

// Network glue: describes the game to the server, then takes back what it decided.
void D_JoinNetGame();
void D_CheckNetGame();

}  // namespace tw::quarle
