// The things that a map of the tagged format places: which of them a game gets, and how taken items
// queue up to come back.
#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "world/p_game.h"
#include "world/p_level.h"

namespace tw {

inline constexpr int16_t kDeathmatchStart = 11;
inline constexpr size_t kMaxDeathmatchStarts = 10;

// By the skill, and by whether it is for network games only.
inline bool P_IsSpotInThisGame(const MapThing& spot) {
  constexpr int kEasy = 1, kMedium = 2, kHard = 4, kNetworkOnly = 16;
  if (!game.netgame && (spot.options & kNetworkOnly)) return false;
  if (game.skill <= Skill::Easy) return spot.options & kEasy;
  return spot.options & (game.skill == Skill::Medium ? kMedium : kHard);
}

// The value of `game.deathmatch` under which items come back.
inline constexpr int32_t kItemsRespawn = 2;

struct ItemQueue {
  static constexpr size_t kRoom = 127;
  static constexpr int32_t kDelay = 30 * 35;

  struct Entry {
    MapThing spot;
    int32_t taken_at;
  };

  // A full queue forgets its oldest item. Shuffled, the new item and the oldest trade their types
  // and options, so that each comes back at the other's place.
  void Add(const MapThing& spot, bool shuffle = false) {
    entries.push_back({spot, level.time});
    if (shuffle && entries.size() > 1) {
      MapThing& added = entries.back().spot;
      MapThing& oldest = entries.front().spot;
      std::swap(added.type, oldest.type);
      std::swap(added.options, oldest.options);
    }
    if (entries.size() > kRoom) entries.pop_front();
  }

  std::optional<MapThing> TakeDue() {
    if (game.deathmatch != kItemsRespawn || entries.empty()) return std::nullopt;
    const Entry oldest = entries.front();
    if (level.time - oldest.taken_at < kDelay) return std::nullopt;
    entries.pop_front();
    return oldest.spot;
  }

  std::deque<Entry> entries;
};

}  // namespace tw
