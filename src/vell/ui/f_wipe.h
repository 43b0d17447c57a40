// The melt from one whole frame into the next.
#pragma once

namespace tw::vell {

// Each takes the frame as it is now.
void WIPE_SaveStartScreen();
void WIPE_SaveEndScreen();

// Melts on for that many tics; true when the end screen stands alone.
bool WIPE_RunWipe(int tics);

}  // namespace tw::vell
