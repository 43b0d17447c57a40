// Morvant's intermission between levels, with the figures of the game type.
#pragma once

#include <string_view>

namespace tw::morvant {

void IN_StartIntermission();
void IN_TickIntermission();
void IN_DrawIntermission();
// Ends it, and tells the game flow.
void IN_StopIntermission();
void IN_InitStatistics();

void IN_DrawNumber(int value, int x, int y, int digits);
void IN_DrawTime(int x, int y, int hours, int minutes, int seconds);
void IN_DrawTextLarge(std::string_view text, int x, int y);

}  // namespace tw::morvant
