// The contest timer, drawn over the view and on the intermission screen.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/video/v_patch.h"

namespace tw::vell {

// Minutes, seconds and hundredths: "01:48.00".
std::string TW_TimerText(int32_t tics);
// With hours in front: "00:01:48.00".
std::string TW_TotalTimeText(int32_t tics);

// At the start of every level.
void TW_ResetTimerBox();
// After the view's size has changed.
void TW_PlaceTimer();

// Draws the box with the level's time in it.
void TW_DrawTimerCharacter();

// Right-aligned at x - 2, in the intermission's pictures.
void TW_DrawIntermissionTime(int x, int y, std::span<const Patch, 10> digits, Patch colon);

}  // namespace tw::vell
