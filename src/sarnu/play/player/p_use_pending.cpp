// Stand-ins for the two searches in front of a player that the map queries own, so that programs
// link while those are missing. The map queries' own definitions replace them.
#include "sarnu/play/p_attack.h"

namespace tw::sarnu {

[[gnu::weak]] void P_SearchUseLine(Player&) {}
[[gnu::weak]] bool P_UsePuzzleLine(Player&, int32_t) { return false; }

}  // namespace tw::sarnu
