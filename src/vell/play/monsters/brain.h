// The brain of the last map, and its shooter, whose cubes turn into monsters where they land.
#pragma once

namespace tw::vell {

// When the level goes. The next shot looks for the target spots again.
void P_ForgetCubeTargets();

}  // namespace tw::vell
