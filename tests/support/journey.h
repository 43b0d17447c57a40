// How a moving floor or ceiling travels, told as text that a test compares with a journey worked
// out by hand.
#pragma once

#include <functional>
#include <string>

#include "world/p_level.h"

namespace tw::test {

// "height@tic" for each of the first two places where the sector rests or turns, then the tic on
// which it is free again, unless it never is. `run_tic` advances the world by one tic.
inline std::string Journey(Sector& sector, const std::function<void()>& run_tic) {
  std::string stops;
  int stop_count = 0;
  Fixed moving = 0;
  const Fixed* plane = nullptr;
  int tic = 0;
  for (; sector.mover && tic < 11000; ++tic) {
    const Fixed floor = sector.floor_height;
    const Fixed ceiling = sector.ceiling_height;
    run_tic();
    const Fixed step = sector.floor_height - floor + sector.ceiling_height - ceiling;
    if (moving && !step && stop_count++ < 2) {
      stops += std::to_string(*plane >> kFracBits) + "@" + std::to_string(tic) + " ";
    }
    if (step) plane = sector.floor_height != floor ? &sector.floor_height : &sector.ceiling_height;
    moving = step;
  }
  if (moving) stops += std::to_string(*plane >> kFracBits) + "@" + std::to_string(tic) + " ";
  return stops + (sector.mover ? "endless" : "free@" + std::to_string(tic));
}

}  // namespace tw::test
