// The lettering of the intermission: its banners and its three scoreboards.
#pragma once

#include "vell/ui/in_count.h"
#include "vell/ui/in_pictures.h"

namespace tw::vell {

// Right-aligned at x, which it returns moved to the number's left. `digits` below 0: as many as
// the number has.
int IN_DrawNumber(const IntermissionPictures& pictures, int x, int y, int number, int digits = -1);
void IN_DrawTime(const IntermissionPictures& pictures, int x, int y, int seconds);

// Under the name of the finished level.
void IN_DrawStatistics(const IntermissionPictures& pictures, const IntermissionInfo& info,
                       const StatisticsCount& count);
void IN_DrawEntering(const IntermissionPictures& pictures);

}  // namespace tw::vell
