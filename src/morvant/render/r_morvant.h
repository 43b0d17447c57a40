// Morvant's renderer: translucent shadows, feet in liquids, scrolling floors and a tall sky.
#pragma once

#include "render/r_main.h"

namespace tw::morvant {

// The start-up screen's part in R_Init.
struct RenderStartup {
  void (*set_total)(int steps) = [](int) {};
  void (*step)() = [] {};
  void (*check_escape)() = [] {};
};

// Prints its progress dots. `shareware` chooses the border's flat.
void R_Init(int screenblocks, bool shareware, const RenderStartup& startup = {});

// What the view shows of Morvant's own player fields.
struct Viewer {
  int invisibility = 0;  // Tics left of the power.
  int ready_weapon = 0;
  bool morphed = false;  // Into a chicken, whose eye follows its pecking head.
  int peck = 0;          // How far that head is thrust out. A player changed back may keep some.
};

void R_DrawPlayerView(const PlayerBase& player, const Actor& body, const Viewer& viewer);

}  // namespace tw::morvant
