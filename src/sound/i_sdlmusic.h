// Music through SDL_mixer: songs become MIDI files for its synthesiser, or recorded substitutes
// play instead, looped at the loop points of their tags.
#pragma once

#include "sound/sound_module.h"

namespace tw {

extern const MusicModule sdl_music_module;

}  // namespace tw
