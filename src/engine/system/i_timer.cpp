#include "engine/system/i_timer.h"

#include <SDL.h>

namespace tw {
namespace {

constexpr int kRetraceRate = 70;

uint32_t ElapsedMilliseconds() {
  // SDL restarts its count when any part of it is first initialised, so that must come first.
  [[maybe_unused]] static const int started = SDL_InitSubSystem(0);
  const uint32_t now = SDL_GetTicks();
  static const uint32_t base = now;
  return now - base;
}

}  // namespace

void I_TimerInit() { SDL_Init(SDL_INIT_TIMER); }

int I_GetTicCount() { return MillisecondsToTics(ElapsedMilliseconds()); }

int I_GetMillisecondCount() { return static_cast<int>(ElapsedMilliseconds()); }

void I_SleepMs(int milliseconds) { SDL_Delay(milliseconds > 0 ? milliseconds : 0); }

void I_WaitRetraces(int count) { I_SleepMs(count * 1000 / kRetraceRate); }

}  // namespace tw
