/*
 * Lets monsters hear, see and walk. Noise leaves its target in the sectors it reaches,
 * P_LookForPlayers searches by sight, and P_NewChaseDir settles a walking direction in move_dir,
 * from which P_TurnTowardMoveDir turns the monster. What differs between games comes in as
 * callbacks. State is shared through checkcount, the probe's list of touched lines and each
 * monster's last_look, and the order of random draws is part of the behaviour.
 */
#include "world/p_chase.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "world/m_random.h"
#include "world/p_game.h"
#include "world/p_probe.h"
#include "world/p_shot.h"
#include "world/p_sight.h"

namespace tw {
namespace {

constexpr int kDirections = 8;
constexpr Fixed kDiagonal = 47000;
// Indexed by Direction, so the order must stay the same: from East anticlockwise.
constexpr Vector2 kSteps[kDirections] = {
    {kFracUnit, 0},  {kDiagonal, kDiagonal},   {0, kFracUnit},  {-kDiagonal, kDiagonal},
    {-kFracUnit, 0}, {-kDiagonal, -kDiagonal}, {0, -kFracUnit}, {kDiagonal, -kDiagonal}};

// A noise passes one sound-blocking line but not a second.
void SpreadSound(Sector& sector, Actor& target, bool muffled) {
  const int32_t depth = muffled ? 2 : 1;
  // Depth 1 is clear sound and 2 is muffled. A sector first reached at 2 and then at 1 is done
  // again, since the clearer sound may pass one more blocking line; an equal or worse depth ends
  // the recursion.
  if (sector.stamp == checkcount && sector.sound_depth <= depth) return;
  // Marked before the neighbours are visited, or two sectors that share a line would call each
  // other without end.
  sector.stamp = checkcount;
  sector.sound_depth = depth;
  sector.sound_target = &target;

  for (const Line* line : sector.lines) {
    // A line with no opening, such as a shut door, stops the noise altogether.
    if (!line->two_sided() || P_ComputeLineOpening(*line).range <= 0) continue;
    const bool muffles = line->flags.Has(LineFlag::BlocksSound);
    if (muffles && muffled) continue;
    Sector& other = line->front_sector == &sector ? *line->back_sector : *line->front_sector;
    SpreadSound(other, target, muffled || muffles);
  }
}

Direction Toward(Fixed offset, Direction positive, Direction negative) {
  constexpr Fixed kCloseEnough = 10_units;
  // An offset of exactly 10 units still counts as none, in either direction.
  if (offset > kCloseEnough) return positive;
  return offset < -kCloseEnough ? negative : Direction::None;
}

Direction Diagonal(Fixed dx, Fixed dy) {
  // A zero dx would come out as west, but the caller asks only when both offsets exceed 10 units.
  if (dy < 0) return dx > 0 ? Direction::SouthEast : Direction::SouthWest;
  return dx > 0 ? Direction::NorthEast : Direction::NorthWest;
}

bool IsUnnoticedBehind(const Actor& self, const Actor& body) {
  // Relative to where the monster faces, and unsigned, so all that lies behind it falls between 90
  // and 270 degrees.
  const Angle bearing = R_AngleFromPoint(self, body) - self.angle;
  return bearing > kAngle90 && bearing < kAngle270 && P_QuickDistance(self, body) > kMeleeRange;
}

}  // namespace

void P_WakeMonstersBySound(Actor& target, const Actor& emitter) {
  // Makes all earlier stamps stale, so the noise starts with no sector visited.
  ++checkcount;
  SpreadSound(SectorOf(emitter), target, false);
}

Vector2 P_StepOffset(Direction direction, int32_t speed) {
  // As an unsigned number a negative direction becomes huge, so one test catches it along with
  // None.
  const auto index = static_cast<uint32_t>(direction);
  if (index >= kDirections) I_Error("Weird actor->movedir!");
  return {speed * kSteps[index].x, speed * kSteps[index].y};
}

void P_TurnTowardMoveDir(Actor& monster) {
  if (monster.move_dir >= Direction::None) return;
  monster.angle -= monster.angle % kAngle45;
  // The signed difference picks the shorter way round. Facing 315 degrees and moving East, it is
  // -45, so the monster turns up by 45 to 0. An exact about-turn also comes out negative.
  const auto excess = static_cast<int32_t>(monster.angle - Number(monster.move_dir) * kAngle45);
  if (excess > 0) monster.angle -= kAngle45;
  if (excess < 0) monster.angle += kAngle45;
}

// Tries the diagonal, the two straight ways, the old direction, a sweep of all the others and last
// the way back. Each attempt overwrites move_dir, so the old direction is read first, and the one
// that succeeds is simply left in place.
void P_NewChaseDir(Actor& monster, const Position& target, FunctionRef<bool()> try_step) {
  const Direction old = monster.move_dir;
  const Direction turnaround = Opposite(old);
  const auto walks = [&](Direction direction) {
    if (direction == Direction::None) return false;
    monster.move_dir = direction;
    return try_step();
  };
  const auto walks_onward = [&](Direction direction) {
    return direction != turnaround && walks(direction);
  };

  const Fixed dx = target.x - monster.x;
  const Fixed dy = target.y - monster.y;
  Direction first = Toward(dx, Direction::East, Direction::West);
  Direction second = Toward(dy, Direction::North, Direction::South);
  if (first != Direction::None && second != Direction::None && walks_onward(Diagonal(dx, dy))) {
    return;
  }

  // The longer way comes first, and now and then the north or south one regardless.
  constexpr int32_t kTurnsAsideAbove = 200;
  // The draw stands before the comparison so that it is made whichever offset is longer. For dx =
  // 100 and dy = 30 units East goes first, unless the draw is above 200 and puts North first.
  if (P_GameRandom() > kTurnsAsideAbove || Abs(dy) > Abs(dx)) std::swap(first, second);
  if (walks_onward(first) || walks_onward(second) || walks(old)) return;

  const bool anticlockwise = P_GameRandom() & 1;
  for (int i = 0; i < kDirections; ++i) {
    // Sweeps from East upward, or from SouthEast downward.
    if (walks_onward(static_cast<Direction>(anticlockwise ? i : kDirections - 1 - i))) return;
  }
  // A failed attempt leaves its direction behind, so None has to be set when nothing works.
  if (!walks(turnaround)) monster.move_dir = Direction::None;
}

// Uses every touched line and empties the list, since a success does not stop the loop. The
// monster loses its direction even if no line did anything.
bool P_UseTouchedLines(Actor& monster, FunctionRef<bool(Line&)> use) {
  if (probe.spechit.empty()) return false;
  monster.move_dir = Direction::None;
  bool used = false;
  while (!probe.spechit.empty()) used |= use(*probe.spechit.Pop());
  return used;
}

// A look may give up before it has come to every player; the next one goes on from there. Demos
// depend on which players are skipped.
Actor* P_LookForPlayers(Actor& monster, Look look, int slots,
                        FunctionRef<Actor*(int)> living_body) {
  return P_LookForPlayers(monster, look, slots, living_body, [](Actor&) { return Notice::Take; });
}

Actor* P_LookForPlayers(Actor& monster, Look look, int slots, FunctionRef<Actor*(int)> living_body,
                        FunctionRef<Notice(Actor&)> notice) {
  constexpr int kPlayersPerLook = 2;
  const auto in_game = game.player_in_game.begin();
  // With nobody in the game the loop below would go round for ever.
  if (std::count(in_game, in_game + slots, true) == 0) return nullptr;

  // A reference, so wherever the loop ends is remembered for the next look.
  int32_t& slot = monster.last_look;
  // Wrapping by mask needs `slots` to be a power of two. With 4 slots and last_look at 0, the stop
  // is -1 & 3, which is 3.
  const int32_t mask = slots - 1;
  const int32_t stop = (slot - 1) & mask;
  int examined = 0;
  for (slot &= mask;; slot = (slot + 1) & mask) {
    if (!in_game[slot]) continue;
    // The third player met ends the look before being examined: from slot 0 with four players, 0
    // and 1 are examined and the next look starts at 2. If the stop slot is empty, the count alone
    // ends the loop, and a lone player can be examined twice.
    if (examined++ == kPlayersPerLook || slot == stop) return nullptr;
    Actor* body = living_body(slot);
    if (!body || !P_CanSee(monster, *body)) continue;
    if (look == Look::Ahead && IsUnnoticedBehind(monster, *body)) continue;
    switch (notice(*body)) {
      case Notice::Take:
        return body;
      case Notice::PassOver:
        continue;
      case Notice::GiveUp:
        return nullptr;
    }
  }
}

}  // namespace tw
