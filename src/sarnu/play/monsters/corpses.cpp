// The queues of bodies: the oldest goes when a queue is full, so a long level keeps only so many.
#include "sarnu/play/p_corpses.h"

#include <algorithm>
#include <array>

#include "sarnu/play/p_actions.h"

namespace tw::sarnu {
namespace {

template <int kSlots>
struct CorpseQueue {
  std::array<Ref<MapObject>, kSlots> slots;
  int32_t count = 0;

  void Add(MapObject& corpse) {
    Ref<MapObject>& slot = slots[count % kSlots];
    // Every removal leaves the queue, so a slot holds a live object or none.
    if (count >= kSlots && slot) {
      MapObject& oldest = *slot;
      slot = nullptr;
      P_DeleteMobj(oldest);
    }
    slot = &corpse;
    ++count;
  }

  void Forget(const MapObject& corpse) {
    for (Ref<MapObject>& slot : slots) {
      if (slot == &corpse) slot = nullptr;
    }
  }

  void Clear() {
    slots.fill(nullptr);
    count = 0;
  }
};

CorpseQueue<kMonsterCorpseSlots> monster_corpses;
CorpseQueue<kPlayerCorpseSlots> player_corpses;

// The monsters that leave bodies, and their body parts.
bool LeavesQueuedBody(Thing type) {
  switch (type) {
    case Thing::Pig:
    case Thing::Centaur:
    case Thing::CentaurLeader:
    case Thing::BuriedWraith:
    case Thing::Wraith:
    case Thing::Bishop:
    case Thing::Ettin:
    case Thing::Splotch1:
    case Thing::Splotch2:
      return true;
    default:
      return IsBetween(type, Thing::CentaurShield, Thing::DemonPiece5) ||
             IsBetween(type, Thing::AshDemon, Thing::AshDemonPiece5);
  }
}

}  // namespace

void P_QueueMonsterCorpse(MapObject& corpse) { monster_corpses.Add(corpse); }
void P_QueuePlayerCorpse(MapObject& corpse) { player_corpses.Add(corpse); }

void P_ResetCorpseQueue(bool scan) {
  monster_corpses.Clear();
  if (!scan) return;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.fast_missile || !thing.flags.Has(Flag::Corpse)) continue;
    if (thing.flags.Has(Flag::IceCorpse) || !LeavesQueuedBody(thing.type)) continue;
    P_QueueMonsterCorpse(thing);
  }
}

void P_ForgetCorpses() {
  monster_corpses.Clear();
  player_corpses.Clear();
}

void P_UnqueueCorpse(const MapObject& corpse) {
  monster_corpses.Forget(corpse);
  player_corpses.Forget(corpse);
}

void A_QueueMonsterCorpse(MapObject& self) { P_QueueMonsterCorpse(self); }
void A_QueuePlayerCorpse(MapObject& self) { P_QueuePlayerCorpse(self); }

}  // namespace tw::sarnu
