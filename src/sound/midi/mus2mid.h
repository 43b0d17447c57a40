// Turns a song of the games' own music format into a type-0 standard MIDI file.
#pragma once

#include "engine/util/memio.h"

namespace tw {

// False when the song cannot be converted; the output then holds part of a file. Conversions
// share the channels' note volumes, which carry over from one song to the next, so they must
// not overlap.
bool MUS_ConvertToMidi(MemStream& input, MemStream& output);

}  // namespace tw
