// The status bar, with the face and the palette's tints.
#pragma once

namespace tw::vell {

struct Player;

void ST_Init();

// When the console player's body is spawned.
void ST_StartLevel();

void ST_StatusBarTicker();

// Draws only what has changed, unless `refresh` is set or ST_RequestRefresh was called.
void ST_DrawStatusBar(bool full_screen, bool refresh);
void ST_RequestRefresh();

// Which of the game's palettes tints this player's view.
int ST_PaletteFor(const Player& player);

}  // namespace tw::vell
