// The screens around the view join the game's course before it starts.
#pragma once

namespace tw::sarnu {

void D_InstallScreens();

}  // namespace tw::sarnu
