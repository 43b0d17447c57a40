// Connects the screens and the game's course: the table through which the game reaches the
// screens. Entries that no screen fills do nothing.
#include "quarle/screens.h"

#include "quarle/game/g_screens.h"
#include "quarle/ui/am_map.h"

namespace tw::quarle {

void D_InstallScreens() {
  screens.automap_responder = AM_HandleEvent;
  screens.automap_ticker = AM_RunTic;
  screens.draw_automap = AM_Draw;
  screens.close_automap = AM_Close;
}

}  // namespace tw::quarle
