#include "pilot.h"

#include <iterator>

namespace tw::longplay {

// Splitmix64: every seed, 0 too, gives a stream of its own.
uint64_t Dice::Next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

namespace {

// The keyboard's walking and running paces, mostly ahead so that the player gets somewhere.
constexpr int8_t kPaces[] = {50, 50, 50, 25, 25, 0, -25, -50};
constexpr int kMaxSidestep = 40;
constexpr int kMaxTurn = 1280;  // The fast turn of the keys.
constexpr int kShortestIntent = 4;
constexpr int kLongestIntent = 70;

}  // namespace

void Pilot::ChooseIntent() {
  tics_left_ = dice_.Between(kShortestIntent, kLongestIntent);
  intent_ = {};
  intent_.forward = kPaces[dice_.Below(std::size(kPaces))];
  if (dice_.OneIn(3))
    intent_.side = static_cast<int8_t>(dice_.Between(-kMaxSidestep, kMaxSidestep));
  if (!dice_.OneIn(3)) intent_.turn = static_cast<int16_t>(dice_.Between(-kMaxTurn, kMaxTurn) / 2);
  if (dice_.OneIn(3)) intent_.buttons |= kButtonFire;
}

TicCommand Pilot::Next() {
  if (tics_left_-- <= 0) ChooseIntent();
  TicCommand command = intent_;
  if (dice_.OneIn(25)) command.buttons |= kButtonUse;
  if (dice_.OneIn(200)) command.buttons |= WeaponButtons(dice_.Below(game_.weapon_keys));
  game_.add_own_buttons(command, dice_);
  return command;
}

}  // namespace tw::longplay
