// A stand-in for the weapon code's set-up of a new body's hands, until that code lands.
#include "quarle/play/p_player.h"

namespace tw::quarle {

[[gnu::weak]] void P_SetupWeaponSprites(Player&) {}

}  // namespace tw::quarle
