// The spots a boss may blink to, the end of a boss level, and the sweep that kills every monster.
#include <optional>
#include <vector>

#include "engine/system/i_system.h"
#include "morvant/play/monsters/monster.h"
#include "morvant/play/p_move.h"
#include "morvant/play/specials/mover_kinds.h"
#include "world/p_harm.h"
#include "world/p_motion.h"

namespace tw::morvant {
namespace {

constexpr size_t kMaxBossSpots = 8;
constexpr Fixed kNearestSpot = 128_units;
constexpr int16_t kBossFloorTag = 666;
constexpr int32_t kBossMap = 8;

struct BossSpot {
  Fixed x = 0;
  Fixed y = 0;
  Angle angle = 0;
};

// Filled by P_RecordBossSpot. Needs P_ClearBossSpots before another level records its own, or the
// old spots stay in use and count towards the limit.
std::vector<BossSpot> boss_spots;

// Episodes 1-6 have one; later episodes none.
std::optional<Thing> BossOfEpisode(int32_t episode) {
  switch (episode) {
    case 1:
    case 4:
      return Thing::Lich;
    case 2:
    case 5:
      return Thing::Minotaur;
    case 3:
      return Thing::Sorcerer2;
    default:
      return std::nullopt;
  }
}

// The health test keeps corpses, which are still thinkers, from counting.
bool OthersOfTypeLive(const MapObject& self) {
  for (const MapObject& other : Thinkers<MapObject>()) {
    if (&other != &self && other.type == self.type && other.health > 0) return true;
  }
  return false;
}

}  // namespace

void P_ClearBossSpots() { boss_spots.clear(); }

void P_RecordBossSpot(Fixed x, Fixed y, Angle angle) {
  if (boss_spots.size() == kMaxBossSpots) I_Error("Too many boss spots.");
  boss_spots.push_back({x, y, angle});
}

bool P_HasBossSpots() { return !boss_spots.empty(); }

// One pass over the spots, from one chosen at random; when every one is too near, he stays.
void P_TeleportToBossSpot(MapObject& boss) {
  if (boss_spots.empty()) return;
  const size_t count = boss_spots.size();
  // The roll may exceed the count, as the modulo below wraps it. With 4 spots and a roll of 10,
  // the order is 3, 0, 1, 2.
  size_t index = static_cast<size_t>(P_GameRandom());
  for (size_t tries = 0; tries < count; ++tries) {
    const BossSpot& spot = boss_spots[++index % count];
    if (P_QuickDistance(boss.x - spot.x, boss.y - spot.y) < kNearestSpot) continue;
    // Copied before the teleport moves the boss, so that the fade appears where he stood.
    const Position from = boss;
    // A spot that cannot be entered ends the attempt; the remaining ones are not tried.
    if (!P_TeleportPosition(boss, spot.x, spot.y)) return;
    MapObject& fade = P_CreateMobj(from.x, from.y, from.z, Thing::Sorcerer2Fade);
    P_Sound(fade, Sound::Teleport);
    P_ChangeMobjState(boss, State::Sorcerer2Arrive);
    P_Sound(boss, Sound::Teleport);
    boss.z = boss.floor_z;
    boss.angle = spot.angle;
    P_Halt(boss);
    return;
  }
}

void P_BossTeleportIfSpots(MapObject& boss) {
  if (P_HasBossSpots()) P_TeleportToBossSpot(boss);
}

// Returns how many living monsters it struck; the dead are passed over and not counted.
int32_t P_KillAllMonsters() {
  int32_t killed = 0;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (!thing.flags.Has(Flag::CountsAsKill) || thing.health <= 0) continue;
    P_ApplyDamage(thing, nullptr, nullptr, kCertainDeath);
    ++killed;
  }
  return killed;
}

void A_BossDeathCheck(MapObject& self) {
  if (game.map != kBossMap || BossOfEpisode(game.episode) != self.type) return;
  // With two bosses alive, the death of the first changes nothing and that of the second moves the
  // floors.
  if (OthersOfTypeLive(self)) return;
  if (game.episode > 1) P_KillAllMonsters();
  // No real line triggers this, so a temporary one carries the tag that picks the sectors.
  EV_MoveFloors(Line{.tag = kBossFloorTag}, Floor::DownToHighest);
}

}  // namespace tw::morvant
