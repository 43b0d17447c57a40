// The drivers behind the FM interface.
#pragma once

#include "sound/opl/opl.h"

namespace tw {

// Feeds the emulator and mixes it into the music stream of the mixer.
extern const OplDriver kOplSdlDriver;
// Writes a real chip's ports (see platform/port_io.h) and runs callbacks on a thread of its own.
extern const OplDriver kOplPortDriver;

}  // namespace tw
