/*
 * Keeps things in doubly linked lists, one by sector and one by block. Each link stores the
 * address of the pointer that names it, so a thing can be taken out without knowing its list's
 * head. Insert and Remove get the link as a template argument and so serve both lists.
 */
#include "world/p_blockmap.h"

#include "world/p_geometry.h"

namespace tw {
namespace {

template <ActorLink Actor::*kLink>
void Insert(Actor*& head, Actor& actor) {
  actor.*kLink = {.next = head, .holder = &head};
  // The old first thing is now named by the new one's `next`, so its holder has to follow before
  // the head changes.
  if (head) (head->*kLink).holder = &(actor.*kLink).next;
  head = &actor;
}

template <ActorLink Actor::*kLink>
void Remove(Actor& actor) {
  ActorLink& link = actor.*kLink;
  if (!link.holder) return;
  *link.holder = link.next;
  if (link.next) (link.next->*kLink).holder = link.holder;
  link.holder = nullptr;
}

}  // namespace

void P_UnlinkThing(Actor& actor) {
  Remove<&Actor::in_sector>(actor);
  Remove<&Actor::in_block>(actor);
}

void P_LinkThing(Actor& actor) {
  P_UnlinkThing(actor);
  actor.subsector = &R_SubsectorAt(actor.x, actor.y);
  if (!actor.flags.Has(ActorFlag::NoSectorLink)) {
    Insert<&Actor::in_sector>(SectorOf(actor).things, actor);
  }
  if (!actor.flags.Has(ActorFlag::NoBlockLink)) {
    BlockMap& map = level.block_map;
    if (Block* block = map.At(map.Column(actor.x), map.Row(actor.y))) {
      Insert<&Actor::in_block>(block->things, actor);
    } else {
      // Remove leaves the old `next` standing. Clearing it off the map ends a walk that had
      // reached this thing.
      actor.in_block = {};
    }
  }
}

}  // namespace tw
