// The drivers behind the FM interface.
#pragma once

#include "sound/opl/opl.h"
#include "sound/opl/opl_emu.h"

namespace tw {

// Feeds the emulator and mixes it into the music stream of the mixer.
extern const OplDriver kOplSdlDriver;
// The mixer's music hook, and the chip it renders; a caller must hold the callback lock while it
// reads the chip.
void OplSdlMix(void* unused, uint8_t* stream, int length);
const OplEmuChip& OplSdlChip();

// Writes a real chip's ports (see platform/port_io.h) and runs callbacks on a thread of its own.
extern const OplDriver kOplPortDriver;

}  // namespace tw
