/*
 * Passes register access, callbacks and locking on to the active driver, held in one atomic
 * pointer. While that pointer is null, port reads give 0 and the other driver calls do nothing. A
 * driver being tried is made active right after its startup, because chip detection uses the same
 * register writes and delays as later playing; it stays active only if two detections in a row
 * find a chip.
 */
#include "sound/opl/opl.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "sound/opl/opl_drivers.h"

namespace tw {
namespace {

// Tried in this order, so a real chip is preferred to the emulator.
constexpr const OplDriver* kDrivers[] = {&kOplPortDriver, &kOplSdlDriver};

struct {
  // Callbacks on the audio or timer thread read it while the main thread starts or stops.
  std::atomic<const OplDriver*> driver = nullptr;
  std::atomic<int> sample_rate = 22050;
  bool init_stage = false;  // While a driver is being detected.
} opl;

// The pointer is stored after startup has returned, so a thread that sees the driver through this
// load also sees what startup set up.
const OplDriver* Driver() { return opl.driver.load(std::memory_order_acquire); }

OplChipKind StartDriver(const OplDriver& driver, unsigned port_base) {
  if (!driver.startup(port_base)) return kOplNone;
  opl.driver = &driver;
  opl.init_stage = true;
  const OplChipKind first = OPL_Detect();
  const OplChipKind second = OPL_Detect();
  opl.init_stage = false;
  if (first != kOplNone && second != kOplNone) {
    std::printf("OPL_Init: Using driver '%s'.\n", driver.name);
    return second;
  }
  std::printf("OPL_Init: No OPL detected using '%s' driver.\n", driver.name);
  // The pointer is cleared only after shutdown, so a callback that runs meanwhile still reaches
  // the driver and its lock.
  driver.shutdown();
  opl.driver = nullptr;
  return kOplNone;
}

}  // namespace

OplChipKind OPL_Init(unsigned port_base) {
  if (const char* name = std::getenv("OPL_DRIVER")) {
    // A named driver is the only one tried: if it fails, the others are not used in its place.
    for (const OplDriver* driver : kDrivers) {
      if (std::strcmp(driver->name, name) != 0) continue;
      const OplChipKind kind = StartDriver(*driver, port_base);
      if (kind == kOplNone) std::printf("OPL_Init: Failed to initialize driver: '%s'.\n", name);
      return kind;
    }
    std::printf("OPL_Init: unknown driver: '%s'.\n", name);
    return kOplNone;
  }
  for (const OplDriver* driver : kDrivers) {
    if (const OplChipKind kind = StartDriver(*driver, port_base); kind != kOplNone) return kind;
  }
  std::printf("OPL_Init: Failed to find a working driver.\n");
  return kOplNone;
}

void OPL_Shutdown() {
  if (const OplDriver* driver = Driver()) {
    driver->shutdown();
    opl.driver = nullptr;
  }
}

void OPL_SetSampleRate(int rate) { opl.sample_rate = rate; }
int OPL_SampleRate() { return opl.sample_rate; }

uint8_t OPL_PortIn(OplPort port) {
  const OplDriver* driver = Driver();
  return driver ? driver->read_port(port) : 0;
}

void OPL_PortOut(OplPort port, uint8_t value) {
  if (const OplDriver* driver = Driver()) driver->write_port(port, value);
}

uint8_t OPL_StatusIn() { return OPL_PortIn(kOplRegisterPort); }

void OPL_WriteRegister(int reg, uint8_t value) {
  // The index and the data must reach the chip as a pair, whichever thread writes.
  OPL_Lock();
  // Bit 8 picks the bank through the index port: 0x105 writes index 5 to the second bank's port.
  OPL_PortOut((reg & 0x100) ? kOplRegisterPortBank1 : kOplRegisterPort, uint8_t(reg & 0xFF));
  const OplPort delay_port = opl.init_stage ? kOplRegisterPort : kOplDataPort;
  // The reads are there for the time they take. The chip needs a short pause after the index and a
  // longer one after the data, hence 6 reads here and 24 below.
  for (int i = 0; i < 6; ++i) OPL_PortIn(delay_port);
  OPL_PortOut(kOplDataPort, value);
  for (int i = 0; i < 24; ++i) OPL_PortIn(kOplRegisterPort);
  OPL_Unlock();
}

// Tests for a chip by its first timer. 0x60 masks both timers and 0x80 clears their flags, so the
// status must start with its top three bits clear. Timer 1 is then set to 0xFF, one tick from
// overflow, and started by 0x21. After the wait the top bits must read 0xC0: the interrupt flag
// and timer 1, without timer 2.
OplChipKind OPL_Detect() {
  OPL_WriteRegister(4, 0x60);
  OPL_WriteRegister(4, 0x80);
  const uint8_t before = OPL_StatusIn();
  OPL_WriteRegister(2, 0xFF);
  OPL_WriteRegister(4, 0x21);
  for (int i = 0; i < 200; ++i) OPL_StatusIn();
  OPL_Delay(1000);
  const uint8_t after = OPL_StatusIn();
  OPL_WriteRegister(4, 0x60);
  OPL_WriteRegister(4, 0x80);
  if ((before & 0xE0) != 0 || (after & 0xE0) != 0xC0) return kOplNone;
  // With the flags cleared again, the low bits tell the chips apart: an OPL3 reads 0 here.
  const uint8_t status = OPL_StatusIn();
  OPL_PortIn(kOplRegisterPortBank1);
  return status == 0 ? kOplThree : kOplTwo;
}

void OPL_InitRegisters(bool opl3) {
  const auto fill = [](int first, int last, uint8_t value) {
    for (int reg = first; reg <= last; ++reg) OPL_WriteRegister(reg, value);
  };
  // Full attenuation goes in first, so that the channels are silent while the other registers are
  // cleared.
  fill(0x40, 0x55, 0x3F);
  fill(0x60, 0xF5, 0);
  fill(0x01, 0x3F, 0);
  OPL_WriteRegister(4, 0x60);
  OPL_WriteRegister(4, 0x80);
  // Enables waveform selection. It has to follow the fill from 0x01, which would clear it.
  OPL_WriteRegister(1, 0x20);
  if (opl3) {
    // The second bank answers only in OPL3 mode, so the mode is set before its registers. The last
    // fill clears 0x105 again, which is why it is set once more at the end.
    OPL_WriteRegister(0x105, 1);
    fill(0x140, 0x155, 0x3F);
    fill(0x160, 0x1F5, 0);
    fill(0x101, 0x13F, 0);
  }
  OPL_WriteRegister(8, 0x40);
  if (opl3) OPL_WriteRegister(0x105, 1);
}

void OPL_SetCallback(uint64_t delay_us, OplCallback callback, void* data) {
  if (const OplDriver* driver = Driver()) driver->set_callback(delay_us, callback, data);
}

void OPL_ClearCallbacks() {
  if (const OplDriver* driver = Driver()) driver->clear_callbacks();
}

void OPL_Lock() {
  if (const OplDriver* driver = Driver()) driver->lock();
}

void OPL_Unlock() {
  if (const OplDriver* driver = Driver()) driver->unlock();
}

void OPL_SetPaused(bool paused) {
  if (const OplDriver* driver = Driver()) driver->set_paused(paused);
}

void OPL_AdjustCallbacks(float factor) {
  if (const OplDriver* driver = Driver()) driver->adjust_callbacks(factor);
}

void OPL_Delay(uint64_t us) {
  const OplDriver* driver = Driver();
  if (!driver) return;
  struct Wait {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
  } wait;
  driver->set_callback(
      us,
      [](void* data) {
        Wait& wait = *static_cast<Wait*>(data);
        // Held through the notify, so the waiting thread cannot return and destroy the Wait on its
        // stack while it is still being used.
        std::lock_guard lock(wait.mutex);
        wait.finished = true;
        wait.done.notify_one();
      },
      &wait);
  std::unique_lock lock(wait.mutex);
  // A driver whose clock stands still (an audio device that never asks for sound) must not hang
  // the caller; its callback is withdrawn under the callback lock, so it cannot run later.
  const auto limit = std::chrono::microseconds(us) + std::chrono::seconds(2);
  if (wait.done.wait_for(lock, limit, [&] { return wait.finished; })) return;
  // The callback runs under the callback lock and then takes this mutex. Taking the callback lock
  // with the mutex still held would reverse that order and could deadlock.
  lock.unlock();
  driver->lock();
  driver->clear_callbacks();
  driver->unlock();
}

}  // namespace tw
