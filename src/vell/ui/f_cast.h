// The parade at the very end: each monster in turn walks and attacks until a key strikes it down.
#pragma once

#include <cstddef>

#include "vell/data/states.h"
#include "vell/data/things.h"

namespace tw::vell {

class Cast {
 public:
  Cast();

  void Tick();
  void StrikeDown();
  void Draw() const;

  Thing member() const;
  State state() const { return state_; }

 private:
  const ThingInfo& info() const { return thing_info[member()]; }
  void Advance();
  void BringOnNext();
  void Attack();
  void Walk();

  size_t index_ = 0;
  State state_;
  int tics_;
  int frames_ = 0;  // Since it last began to walk.
  bool dying_ = false;
  bool attacking_ = false;
  bool melee_next_ = false;
};

}  // namespace tw::vell
