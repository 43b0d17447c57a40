/*
 * Keeps a level's thinkers, runs them in order and frees them once nothing needs them. Removal
 * only sets a mark; the next pass or a clear then takes the thinker out of the running ring and
 * gives up the list's reference. That deletes it, or parks it in the retired ring until its last
 * reference goes. Once enough have been retired, a sweep after the pass breaks up groups that only
 * keep each other alive.
 */
#include "world/p_thinker.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "world/p_blockmap.h"

namespace tw {

// Every thinker made for a level is in one of two rings: the one that runs, or, once it is removed
// but still referred to, the retired one.
struct ThinkerList {
  static constexpr size_t kLeastSweepInterval = 256;

  static Thinker& Of(ThinkerLinks* links) { return static_cast<Thinker&>(*links); }

  // Leaves the links pointing at themselves, so that unlinking twice does no harm: Retire does it
  // once and the destructor again.
  static void Unlink(ThinkerLinks& links) {
    links.previous->next = links.next;
    links.next->previous = links.previous;
    links.previous = links.next = &links;
  }

  static void Append(ThinkerLinks& ring, Thinker& thinker) {
    ThinkerLinks& links = thinker;
    links.previous = ring.previous;
    links.next = &ring;
    ring.previous->next = &links;
    ring.previous = &links;
  }

  static void MarkRemoved(Thinker& thinker) { thinker.removed_ = true; }

  // Gives up the list's share of it.
  void Retire(Thinker& thinker) {
    thinker.removed_ = true;
    if (Actor* actor = thinker.As<Actor>()) P_UnlinkThing(*actor);
    Unlink(thinker);
    if (--thinker.references_ == 0) {
      delete &thinker;
    } else {
      Append(retired, thinker);
      ++retired_since_sweep;
    }
  }

  void Run() {
    for (ThinkerLinks* links = running.next; links != &running;) {
      Thinker& thinker = Of(links);
      if (thinker.removed_) {
        // Step on before retiring, which may delete this thinker or move it to the other ring. The
        // next one stays valid, as the list still holds its own reference to it.
        links = links->next;
        Retire(thinker);
      } else {
        thinker.Think();
        // Read after Think, so that a thinker appended by the last one in the ring is still
        // reached.
        links = links->next;
      }
    }
    if (retired_since_sweep >= sweep_interval) SweepCycles();
  }

  void Clear() {
    while (running.next != &running) Retire(Of(running.next));
    SweepCycles();
  }

  // The thinker given must still be in the running ring, since the walk ends only at that ring's
  // head.
  Thinker* Next(Thinker* thinker) {
    ThinkerLinks* links = thinker ? thinker->next : running.next;
    while (links != &running && Of(links).removed_) links = links->next;
    return links == &running ? nullptr : &Of(links);
  }

  std::vector<Thinker*> Retired() {
    std::vector<Thinker*> all;
    for (ThinkerLinks* links = retired.next; links != &retired; links = links->next) {
      all.push_back(&Of(links));
    }
    return all;
  }

  // Counting alone never frees two removed things that name each other. This finds the retired
  // thinkers that nothing outside their ring leads to, and cuts their references.
  void SweepCycles() {
    const std::vector<Thinker*> all = Retired();
    std::unordered_map<Thinker*, uint32_t> from_retired;
    for (Thinker* thinker : all) from_retired[thinker] = 0;
    for (Thinker* thinker : all) {
      thinker->VisitReferences([&](ThinkerRef& ref) {
        const auto found = from_retired.find(ref.thinker());
        if (found != from_retired.end()) ++found->second;
      });
    }

    // What is reachable leaves the map.
    std::vector<Thinker*> reachable;
    for (Thinker* thinker : all) {
      // Two retired things that name only each other have a count of one each, all from the ring.
      // If a running thinker names the first as well, its count is two against one, and it keeps
      // both.
      if (thinker->references_ > from_retired[thinker]) reachable.push_back(thinker);
    }
    while (!reachable.empty()) {
      Thinker* thinker = reachable.back();
      reachable.pop_back();
      // Nothing is erased for null, for a running thinker or for one already handled, and this
      // ends the walk on cycles.
      if (from_retired.erase(thinker) == 0) continue;
      thinker->VisitReferences([&](ThinkerRef& ref) { reachable.push_back(ref.thinker()); });
    }

    // These references keep the doomed alive while their own are cut; otherwise one could be
    // deleted in the middle of its visit. They are freed when this vector goes.
    std::vector<ThinkerRef> doomed;
    for (const auto& entry : from_retired) doomed.emplace_back(entry.first);
    for (const ThinkerRef& held : doomed) {
      held.thinker()->VisitReferences([](ThinkerRef& ref) { ref = nullptr; });
    }
    retired_since_sweep = 0;
    // The interval grows with the number kept: with 1000 survivors the next sweep waits for 1000
    // more retirements, so the same survivors are not searched over and over.
    sweep_interval = std::max(kLeastSweepInterval, all.size() - doomed.size());
  }

  ThinkerLinks running;
  ThinkerLinks retired;
  size_t retired_since_sweep = 0;
  size_t sweep_interval = kLeastSweepInterval;
};

namespace {
constinit ThinkerList list;
}  // namespace

// A record that was never linked points at itself, so this changes no ring.
Thinker::~Thinker() { ThinkerList::Unlink(*this); }

void ThinkerRef::Reclaim(Thinker* thinker) { delete thinker; }

void P_LinkThinker(Thinker& thinker) { ThinkerList::Append(list.running, thinker); }
void P_MarkThinkerRemoved(Thinker& thinker) { ThinkerList::MarkRemoved(thinker); }
void P_RunAllThinkers() { list.Run(); }
void P_ClearThinkers() { list.Clear(); }
Thinker* P_NextThinker(Thinker* thinker) { return list.Next(thinker); }
size_t P_CountRetiredThinkers() { return list.Retired().size(); }

}  // namespace tw
