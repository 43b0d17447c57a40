// The status bar, with the face and the palette's tints.
#pragma once

namespace tw::vell {

void ST_Init();

// When the console player's body is spawned.
void ST_StartLevel();

void ST_StatusBarTicker();
void ST_DrawStatusBar(bool full_screen, bool refresh);

}  // namespace tw::vell
