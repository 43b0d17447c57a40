#include <algorithm>

#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_map.h"
#include "world/p_blockmap.h"
#include "world/p_game.h"
#include "world/p_geometry.h"

namespace tw::sarnu {
namespace {

constexpr uint32_t kConeRight = 226;  // Bearings in 256ths of a turn, either side of straight on.
constexpr uint32_t kConeLeft = 30;

// A monster, or a player other than the one named; never a player of one's own side.
bool IsFoe(const MapObject& other, const MapObject* friendly) {
  if (!other.flags.Has(Flag::CountsAsKill) && !(other.player && &other != friendly)) return false;
  if (!other.flags.Has(Flag::Shootable) || other.flags2.Has(Flag2::Dormant)) return false;
  return !(game.cooperative() && other.player);
}

// A servant without a master serves nobody.
bool ServesMaster(const MapObject& other, const MapObject* master) {
  return master && other.type == Thing::Brumhorn && other.link1 == master;
}

bool InFrontOf(const MapObject& shooter, const MapObject& other) {
  const uint32_t bearing = (R_AngleFromPoint(shooter, other) - shooter.angle) >> 24;
  return bearing > kConeRight || bearing < kConeLeft;
}

bool Suits(const MapObject& searcher, const MapObject& other) {
  // A servant without a master would otherwise find itself.
  if (&other == &searcher) return false;
  if (searcher.player) {
    return IsFoe(other, &searcher) && !ServesMaster(other, &searcher) && P_CanSee(searcher, other);
  }
  if (searcher.type == Thing::Brumhorn) {
    const MapObject* master = searcher.link1;
    return IsFoe(other, master) && !ServesMaster(other, master) && P_CanSee(searcher, other);
  }
  const MapObject* shooter = searcher.target;
  if (searcher.type == Thing::EmberBall) {
    return IsFoe(other, shooter) && P_CanSee(searcher, other) &&
           (!shooter || InFrontOf(*shooter, other));
  }
  return IsFoe(other, shooter) && &other != shooter && P_CanSee(searcher, other);
}

MapObject* SearchBlock(const MapObject& searcher, int32_t column, int32_t row) {
  MapObject* found = nullptr;
  P_VisitBlockThings<MapObject>(column, row, [&](MapObject& other) {
    if (!Suits(searcher, other)) return true;
    found = &other;
    return false;
  });
  return found;
}

}  // namespace

// The rings go round anticlockwise from their bottom left corners; the first found wins, not the
// nearest. What suits depends on who searches.
MapObject* P_SearchBlocksForTarget(MapObject& searcher, int32_t block_distance) {
  const BlockMap& map = level.block_map;
  const int32_t column = map.Column(searcher.x);
  const int32_t row = map.Row(searcher.y);
  if (level.block_map.At(column, row)) {
    if (MapObject* found = SearchBlock(searcher, column, row)) return found;
  }
  for (int32_t ring = 1; ring <= block_distance; ++ring) {
    const int32_t left = std::clamp(column - ring, 0, map.columns - 1);
    const int32_t bottom = std::clamp(row - ring, 0, map.rows - 1);
    int32_t right = column + ring;
    int32_t top = row + ring;
    if (right < 0 || top < 0) continue;
    right = std::min(right, map.columns - 1);
    top = std::min(top, map.rows - 1);

    MapObject* found = nullptr;
    const auto search = [&](int32_t x, int32_t y) {
      found = SearchBlock(searcher, x, y);
      return found != nullptr;
    };
    // Round the ring anticlockwise, from its bottom left corner.
    for (int32_t x = left; x <= right; ++x) {
      if (search(x, bottom)) return found;
    }
    for (int32_t y = bottom + 1; y <= top; ++y) {
      if (search(right, y)) return found;
    }
    for (int32_t x = right - 1; x >= left; --x) {
      if (search(x, top)) return found;
    }
    for (int32_t y = top - 1; y > bottom; --y) {
      if (search(left, y)) return found;
    }
  }
  return nullptr;
}

}  // namespace tw::sarnu
