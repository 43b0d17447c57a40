// The map object is made and run by the actors, but every part of the level knows its record.
#include "sarnu/play/p_mobj.h"

namespace tw::sarnu {

MapObject::~MapObject() = default;

}  // namespace tw::sarnu
