// The games' MUS songs as Standard MIDI Files.
#pragma once

#include "engine/util/memio.h"

namespace tw {

// Writes a type-0 MIDI file of the MUS song. 0 on success, 1 when the song is broken; the output
// then holds part of a file. Conversions must not overlap.
int MUS_ConvertToMidi(MemStream& input, MemStream& output);

}  // namespace tw
