// Music on the FM chip, real or emulated, with the instrument bank of the lump GENMIDI. A song is
// read as MIDI and played by one timed callback for each track.
#pragma once

#include <string>

#include "sound/sound_module.h"

namespace tw {

// Serves music devices 2 and 3; the second module of the music list.
extern const MusicModule kOplMusicModule;

// What the chip plays now, for the developers' overlay.
std::string I_OPL_DebugText();

}  // namespace tw
