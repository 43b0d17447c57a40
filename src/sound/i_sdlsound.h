// Sound effects through SDL_mixer: each lump is converted once to the mixer's rate and kept in
// the sound cache. The game's channel numbers are the mixer's sixteen channels.
#pragma once

#include "sound/sound_module.h"

namespace tw {

extern const SoundModule sdl_sound_module;

}  // namespace tw
