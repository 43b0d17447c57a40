/*
 * Picks one speaker driver and forwards start and stop to it. PCSound_Init walks the table in
 * order and remembers the driver that starts, which PCSound_Shutdown later stops and forgets. The
 * sample rate is only stored here for drivers to read, so it has to be set before PCSound_Init.
 */
#include "sound/pcspeaker/pcsound.h"
#include "sound/pcspeaker/pcsound_internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tw {
namespace {

constexpr const PcSoundDriver* kDrivers[] = {&pcsound_windows_driver, &pcsound_sdl_driver};

struct {
  const PcSoundDriver* driver = nullptr;
  int sample_rate = 0;
} pcsound;

}  // namespace

// The speaker of a Windows machine is reached only through its port-I/O service.
const PcSoundDriver pcsound_windows_driver = {
    .name = "Windows",
    .startup = [](PcSoundCallback) { return false; },
    .shutdown = [] {},
};

void PCSound_SetSampleRate(int rate) { pcsound.sample_rate = rate; }

int PCSound_SampleRate() { return pcsound.sample_rate; }

bool PCSound_Init(PcSoundCallback callback) {
  // A second call while a driver runs succeeds, but its callback is ignored.
  if (pcsound.driver) return true;
  const char* wanted = std::getenv("PCSOUND_DRIVER");
  for (const PcSoundDriver* driver : kDrivers) {
    // With a name given there is no fallback: an unknown name, or a named driver that fails,
    // leaves no driver and the result is false.
    if (wanted) {
      if (std::strcmp(driver->name, wanted) != 0) continue;
      if (driver->startup(callback)) {
        pcsound.driver = driver;
      } else {
        std::printf("Failed to initialize PC sound driver: %s\n", driver->name);
        break;
      }
    } else if (driver->startup(callback)) {
      pcsound.driver = driver;
      break;
    }
  }
  if (!pcsound.driver) {
    std::printf("Failed to find a working PC sound driver.\n");
    return false;
  }
  std::printf("Using PC sound driver: %s\n", pcsound.driver->name);
  return true;
}

void PCSound_Shutdown() {
  if (pcsound.driver) pcsound.driver->shutdown();
  pcsound.driver = nullptr;
}

}  // namespace tw
