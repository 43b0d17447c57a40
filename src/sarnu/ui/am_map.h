// Sarnu's automap: the level's lines over a parchment that scrolls with the window, the players'
// arrows, the hub's world timer, the map's name and, in deathmatch, a table of frags.
#pragma once

#include <span>
#include <string_view>

#include "engine/input/d_event.h"
#include "shell/automap/am_window.h"

namespace tw::sarnu {

// What the automap asks of the rest of the program. Texts are placed in 320x200 units.
struct AutomapHost {
  void (*draw_text)(std::string_view text, int x, int y) = [](std::string_view, int, int) {};
  void (*redraw_status_bar)() = [] {};
};

inline AutomapHost automap_host;

// Offered the events of level play; true when it used one. While the map is closed only the
// toggle key is looked at, and it opens the map during a level.
bool AM_HandleEvent(const InputEvent& event);

// Once per game tic: following, zooming and panning.
void AM_RunTic();

// Over the frame's first 322 rows, while the map is open.
void AM_Draw();

// Also when the intermission begins. Asks for the view's border to be repainted.
void AM_Close();

// The player's arrow, facing east, in map units around the player.
std::span<const MapLine> AM_PlayerArrow();

// 0 none, 1 every line, 2 every line and thing. The map cheat steps through them.
int AM_RevealLevel();
void AM_SetRevealLevel(int level);

// The word that toggles the frag table, typed while the map is open in a deathmatch network game.
inline constexpr std::string_view kFragTableWord = "tally";

}  // namespace tw::sarnu
