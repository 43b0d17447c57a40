// One interface to an FM chip, real or emulated: register writes with the chip's timing, chip
// detection, and callbacks timed in the chip's own clock.
#pragma once

#include <cstdint>
#include <span>

#include "sound/opl/opl_queue.h"

namespace tw {

enum OplChipKind : int { kOplNone = 0, kOplTwo = 1, kOplThree = 2 };

// Offsets from the port base.
enum OplPort : int {
  kOplRegisterPort = 0,  // Also the status port.
  kOplDataPort = 1,
  kOplRegisterPortBank1 = 2,
  kOplDataPortBank1 = 3,
};

struct OplDriver {
  const char* name;
  bool (*startup)(unsigned port_base);
  void (*shutdown)();
  uint8_t (*read_port)(OplPort port);
  void (*write_port)(OplPort port, uint8_t value);
  void (*set_callback)(uint64_t delay_us, OplCallback callback, void* data);
  void (*clear_callbacks)();
  // The callback lock; it may be taken again by its holder.
  void (*lock)();
  void (*unlock)();
  void (*set_paused)(bool paused);
  void (*adjust_callbacks)(float factor);
};

// The environment variable OPL_DRIVER names one driver to use.
OplChipKind OPL_Init(unsigned port_base);
void OPL_Shutdown();
void OPL_SetSampleRate(int rate);
int OPL_SampleRate();

uint8_t OPL_PortIn(OplPort port);
void OPL_PortOut(OplPort port, uint8_t value);
uint8_t OPL_StatusIn();
// Registers 0x100-0x1FF are the second bank. Safe from any thread.
void OPL_WriteRegister(int reg, uint8_t value);

OplChipKind OPL_Detect();
void OPL_InitRegisters(bool opl3);

// A callback taken from the queue runs under the callback lock, so one cleared by a holder of
// the lock never runs.
void OPL_SetCallback(uint64_t delay_us, OplCallback callback, void* data);
void OPL_ClearCallbacks();
void OPL_Lock();
void OPL_Unlock();
void OPL_SetPaused(bool paused);
// Pending delays are divided by the factor.
void OPL_AdjustCallbacks(float factor);
// Waits that long in the chip's clock. The caller must not hold the callback lock.
void OPL_Delay(uint64_t us);

}  // namespace tw
