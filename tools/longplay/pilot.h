// The commands of a restless player: a pace, a sidestep, a turn and the trigger held for a while,
// with taps of use and of the weapon keys between, and the game's own buttons. No cheat, no save,
// no pause and no quitting: nothing that a command's special bit would carry.
#pragma once

#include "games.h"

namespace tw::longplay {

class Pilot {
 public:
  Pilot(uint64_t seed, const GameDriver& game) : dice_(seed), game_(game) {}

  TicCommand Next();
  Dice& dice() { return dice_; }

 private:
  void ChooseIntent();

  Dice dice_;
  const GameDriver& game_;
  TicCommand intent_;
  int tics_left_ = 0;
};

}  // namespace tw::longplay
