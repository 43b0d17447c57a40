// Sarnu's renderer: two skies, scrolling floors, fog, translucency, class colours and earthquakes.
#pragma once

#include "render/r_main.h"

namespace tw::sarnu {

struct RenderStartup {
  int screenblocks = kFullWidthViewBlocks;
  int max_players = 8;
  void (*step_progress)() = [] {};
  // Asked about recoloured things: the class of a player's body, else the first scratch word.
  int (*class_of)(const Actor& thing) = [](const Actor&) { return 0; };
};

// Once at start-up: textures, flats, sprite sizes, colour maps, the view size, the plane lights,
// the sky flat and the tint and translation tables. It then draws with Sarnu's rules.
void R_Init(const RenderStartup& startup);

// From P_Init: which lumps show each sprite. In the four-level data set a sprite may have no
// lumps, which is fatal only when it is drawn.
void R_SetupSprites(bool four_level_set);

struct SkyLayer {
  int texture = 0;
  Fixed scroll_speed = 0;
  Fixed offset = 0;  // In columns; the surface animation adds the speed to it every tic.
};

struct Skies {
  SkyLayer first;
  SkyLayer second;
  bool doubled = false;  // The second shows through colour 0 of the first.
};

// Set from the map information whenever a map is entered (R_SetLevelSkies, p_mapinfo.h).
inline Skies skies;

// Loads a level's colour maps. In fog, which is any lump but COLORMAP, no frame is full bright.
void R_SetFadeTable(int lump);

// R_PrecacheLevelGraphics, with both skies. Level set-up leaves it out while a demo plays.
void R_CacheLevelGraphics();

// What the view shows of Sarnu's own player fields.
struct Viewer {
  int player_class = 0;
  int ready_weapon = 0;     // The console player's.
  int invulnerability = 0;  // Tics left of the power.
  int quake = 0;            // Intensity.
  bool paused = false;
};

// The player's view, with its sprites and weapon, into the window of the view size last applied
// (R_RequestViewSize, then R_ApplyViewSize between frames). It first repaints the border around a
// reduced view where border_requests ask for it (r_border.h). While the ground shakes this draws
// twice from the second random stream.
void R_DrawPlayerView(const PlayerBase& player, const Actor& body, const Viewer& viewer);

}  // namespace tw::sarnu
