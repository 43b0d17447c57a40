// Connects the screens to the game's course.
#pragma once

namespace tw::quarle {

// Fills the game's table of screens with those that are built.
void D_InstallScreens();

}  // namespace tw::quarle
