// Stand-ins for the routines that the players call and whose areas have not landed yet: using the
// line ahead and offering it a puzzle item.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "sarnu/play/p_map.h"

namespace tw::sarnu {

[[gnu::weak]] void P_SearchUseLine(Player& player) {}
[[gnu::weak]] bool P_UsePuzzleLine(Player& player, int32_t puzzle_type) { return {}; }

}  // namespace tw::sarnu
