// Finds nothing until the map queries are linked in; their definition replaces this one.
#include "sarnu/play/p_attack.h"

namespace tw::sarnu {

[[gnu::weak]] MapObject* P_SearchBlocksForTarget(MapObject&, int32_t) { return nullptr; }

}  // namespace tw::sarnu
