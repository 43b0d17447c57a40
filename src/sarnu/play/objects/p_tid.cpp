// The thing-ID list: two parallel arrays, in which 0 ends the list and -1 marks a free slot.
#include "sarnu/play/p_tid.h"

#include <algorithm>
#include <array>

#include "engine/system/i_system.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kMaxTIDCount = 200;
constexpr int32_t kEndOfList = 0;
constexpr int32_t kFreeSlot = -1;

// One slot more than may be used, for the end of a full list.
struct {
  std::array<int32_t, kMaxTIDCount + 1> tids{};
  std::array<Ref<MapObject>, kMaxTIDCount + 1> objects;
} list;

void Clear() {
  list.tids.fill(kEndOfList);
  list.objects.fill(nullptr);
}

}  // namespace

void P_CreateTIDList() {
  // All of it, so that no search can reach an entry of the level before.
  Clear();
  int32_t count = 0;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.fast_missile || thing.tid == 0) continue;
    if (count == kMaxTIDCount) {
      I_Error("P_CreateTIDList: MAX_TID_COUNT (%d) exceeded.", kMaxTIDCount);
    }
    list.tids[count] = thing.tid;
    list.objects[count] = &thing;
    ++count;
  }
}

void P_InsertMobjIntoTIDList(MapObject& self, int32_t tid) {
  int32_t slot = 0;
  while (list.tids[slot] != kEndOfList && list.tids[slot] != kFreeSlot) ++slot;
  if (list.tids[slot] == kEndOfList) {
    if (slot == kMaxTIDCount) {
      I_Error("P_InsertMobjIntoTIDList: MAX_TID_COUNT (%d)exceeded.", kMaxTIDCount);
    }
    list.tids[slot + 1] = kEndOfList;
  }
  // An ID of 0, which a morph can list, ends the list here.
  self.tid = static_cast<int16_t>(tid);
  list.tids[slot] = tid;
  list.objects[slot] = &self;
}

void P_UnlistMobjTID(MapObject& self) {
  for (int32_t slot = 0; slot < kMaxTIDCount && list.tids[slot] != kEndOfList; ++slot) {
    if (list.objects[slot] == &self) {
      list.tids[slot] = kFreeSlot;
      list.objects[slot] = nullptr;
      break;
    }
  }
  self.tid = 0;
}

MapObject* P_NextMobjWithTID(int32_t tid, int32_t& position) {
  for (int32_t slot = std::max(position + 1, 0);
       slot < kMaxTIDCount && list.tids[slot] != kEndOfList; ++slot) {
    if (list.tids[slot] == tid) {
      position = slot;
      return list.objects[slot];
    }
  }
  position = kBeforeFirstTID;
  return nullptr;
}

void P_ForgetTIDList() { Clear(); }

}  // namespace tw::sarnu
