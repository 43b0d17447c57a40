// The list in which scripts and line specials find objects by their thing ID.
#pragma once

#include "sarnu/play/p_mobj.h"

namespace tw::sarnu {

// Lists every object that has an ID, in thinker order. More than 200 are fatal.
void P_CreateTIDList();

// Into the first free slot, else at the end.
void P_InsertMobjIntoTIDList(MapObject& self, int32_t tid);
void P_UnlistMobjTID(MapObject& self);

// Empties the list, for the level that comes next.
void P_ForgetTIDList();

inline constexpr int32_t kBeforeFirstTID = -1;

// The next object with the ID after `position`, which follows it. At the end: null, and the
// position is kBeforeFirstTID again.
MapObject* P_NextMobjWithTID(int32_t tid, int32_t& position);

inline MapObject* P_FirstMobjWithTID(int32_t tid) {
  int32_t position = kBeforeFirstTID;
  return P_NextMobjWithTID(tid, position);
}

// The visitor may list and remove objects.
template <typename Visitor>
void P_ForEachMobjWithTID(int32_t tid, Visitor&& visit) {
  int32_t position = kBeforeFirstTID;
  while (MapObject* thing = P_NextMobjWithTID(tid, position)) visit(*thing);
}

}  // namespace tw::sarnu
