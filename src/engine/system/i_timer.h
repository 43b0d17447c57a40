// The game clock. Time counts from the first call of either counter, which returns 0.
#pragma once

#include <cstdint>

namespace tw {

inline constexpr int kTicRate = 35;
inline constexpr int kTicsPerMinute = 60 * kTicRate;

constexpr int MillisecondsToTics(uint32_t milliseconds) {
  return static_cast<int>(uint64_t{milliseconds} * kTicRate / 1000);
}

void I_TimerInit();
int I_GetTicCount();
int I_GetMillisecondCount();

// A negative time counts as none.
void I_SleepMs(int milliseconds);
// Sleeps for that many refreshes of a 70 Hz display.
void I_WaitRetraces(int count);

}  // namespace tw
