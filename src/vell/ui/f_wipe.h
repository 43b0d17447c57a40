// The melt from one whole frame into the next.
#pragma once

namespace tw::vell {

// Each takes the frame as it is now.
void F_WipeStartScreen();
void F_WipeEndScreen();

// Melts on for that many tics; true when the end screen stands alone.
bool F_MeltWipe(int tics);

}  // namespace tw::vell
