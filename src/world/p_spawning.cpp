/*
 * Sorts out which placed things a game gets, counts them into the level's totals, and decides when
 * a corpse may rise.
 */
#include "world/p_spawning.h"

#include "world/p_common_flags.h"

namespace tw {
namespace {

constexpr int kAmbushOption = 8;

}  // namespace

bool P_RecordDeathmatchStart(const MapThing& spot, std::vector<MapThing>& starts) {
  if (spot.type != kDeathmatchStart) return false;
  // A start beyond the limit is dropped, yet the answer is still true because the spot was a
  // start.
  if (starts.size() < kMaxDeathmatchStarts) starts.push_back(spot);
  return true;
}

bool P_TypeIsInThisGame(ActorFlags flags) {
  if (game.deathmatch && flags.Has(ActorFlag::NotInDeathmatch)) return false;
  return !(game.no_monsters && flags.Has(ActorFlag::CountsAsKill));
}

bool P_IsAmbushSpot(const MapThing& spot) { return spot.options & kAmbushOption; }

void P_SettlePlacedThing(Actor& thing, const MapThing& spot) {
  if (thing.tics > 0) thing.tics = Roll(thing.tics);
  if (thing.flags.Has(ActorFlag::CountsAsKill)) ++level.total_kills;
  if (thing.flags.Has(common_flag::CountsAsItem)) ++level.total_items;
  if (P_IsAmbushSpot(spot)) thing.flags.Set(common_flag::Ambush);
}

bool P_MonsterRespawnIsDue(Actor& self, int32_t delay) {
  if (!game.monsters_respawn || !self.flags.Has(ActorFlag::CountsAsKill)) return false;
  constexpr int32_t kTicsBetweenChances = 32;
  constexpr int32_t kReturnsAtMost = 4;  // Five draws in 256.
  // The count rises on each call that gets here, but a random number is drawn only on every 32nd
  // tic of the level after the delay. At five chances in 256 that makes a mean wait of about 1638
  // tics.
  if (++self.move_count < delay || level.time % kTicsBetweenChances != 0) return false;
  return P_GameRandom() <= kReturnsAtMost;
}

}  // namespace tw
