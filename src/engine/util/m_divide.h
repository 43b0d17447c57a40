// Integer division by a number that a data or patch file controls.
#pragma once

#include <cstdint>

namespace tw {

// Never traps: a divisor of 0 gives the fallback, and the one quotient that overflows wraps.
constexpr int32_t DivideOr(int32_t dividend, int32_t divisor, int32_t fallback) {
  return divisor == 0 ? fallback : static_cast<int32_t>(int64_t{dividend} / divisor);
}

}  // namespace tw
