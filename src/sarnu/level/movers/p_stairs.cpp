/*
 * Builds stairs by spreading out from the tagged sectors over two-sided lines, giving each sector
 * a floor mover that goes one step further than the sector it was reached from. The queue hands
 * sectors out in the order found, along with the height and the mark that their neighbours need.
 * The movers then run in T_FloorMover.
 */
#include <array>

#include "engine/system/i_system.h"
#include "sarnu/level/movers/p_mover_parts.h"
#include "sarnu/level/specials/p_special_names.h"

namespace tw::sarnu {
namespace {

struct Step {
  Sector* sector;
  int32_t mark;  // Which of the two stair specials the next steps carry.
  Fixed height;
};

// The sectors found but not yet given a mover, oldest first.
class StepQueue {
 public:
  bool empty() const { return count_ == 0; }

  void Push(const Step& step) {
    // One slot of the ring stays free, so at most 31 steps can wait at once.
    if (count_ == kSize - 1) I_Error("BuildStairs:  Too many branches located.\n");
    ring_[(first_ + count_++) % kSize] = step;
  }

  Step Pop() {
    // There is no check for an empty queue, so the caller has to ask empty() first.
    const Step step = ring_[first_];
    first_ = (first_ + 1) % kSize;
    --count_;
    return step;
  }

 private:
  static constexpr int kSize = 32;
  std::array<Step, kSize> ring_{};
  int first_ = 0;
  int count_ = 0;
};

}  // namespace

int32_t BuildStairs(const SpecialArgs& args, int32_t direction, StairKind kind) {
  // The direction gives the step its sign, so the sums below serve stairs that go down as well.
  const Fixed step_height = direction * Units(args[2]);
  const Fixed speed = ArgSpeed(args[1]);
  const bool normal = kind == StairKind::Normal;
  const int32_t delay = normal ? args[3] : 0;
  // The two kinds read their bytes differently: synchronised stairs have no delay, and their reset
  // time takes the place of it in args[3].
  const int32_t reset = normal ? args[4] : args[3];
  // A fresh number marks the sectors found in this run, so marks from earlier searches need no
  // clearing.
  const uint32_t stamp = ++checkcount;

  int16_t texture = 0;
  Fixed start_height = 0;
  StepQueue queue;
  for (Sector& sector : level.sectors) {
    if (sector.tag != args[0]) continue;
    texture = sector.floor_flat;
    start_height = sector.floor_height;
    if (sector.mover) continue;
    queue.Push({&sector, 0, sector.floor_height});
    sector.special = 0;
  }

  while (!queue.empty()) {
    const Step step = queue.Pop();
    Sector& sector = *step.sector;
    const Fixed height = step.height + step_height;

    FloorMover& floor = P_NewMover<FloorMover>(sector);
    floor.type = FloorType::Stair;
    floor.direction = direction;
    floor.destination = height;
    if (normal) {
      floor.speed = speed;
      if (delay) {
        floor.delay_total = delay;
        floor.stair_delay_height = sector.floor_height + step_height;
        floor.stair_delay_step = step_height;
      }
    } else {
      // Each step's speed is in proportion to its climb, so that all arrive together.
      floor.speed = M_FixedMultiply(speed, M_FixedDivide(height - start_height, step_height));
    }
    floor.reset_delay = static_cast<int16_t>(reset);
    floor.reset_countdown = static_cast<int16_t>(reset);
    floor.reset_height = sector.floor_height;
    StartPlatformSequence(sector);

    const int16_t next_special = static_cast<int16_t>(sector_special::kStairOdd + step.mark);
    for (const Line* line : sector.lines) {
      if (!line->two_sided()) continue;
      for (Sector* other : {line->front_sector, line->back_sector}) {
        if (!other || other->special != next_special || other->mover ||
            other->floor_flat != texture || other->stamp == stamp) {
          continue;
        }
        // Flipping the mark makes the search follow sectors whose two specials alternate, which
        // keeps it from turning back to the step before.
        queue.Push({other, step.mark ^ 1, height});
        // Marked when queued, not when taken out: a waiting sector has no mover yet, and a second
        // neighbour could otherwise queue it again.
        other->stamp = stamp;
      }
    }
  }
  return 1;
}

}  // namespace tw::sarnu
