/*
 * Anchors the virtual table of MapObject through its out-of-line destructor.
 */
#include "morvant/play/p_mobj.h"

namespace tw::morvant {

MapObject::~MapObject() = default;

}  // namespace tw::morvant
