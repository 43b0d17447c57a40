// Sound effects as PC-speaker tones: one sound at a time, one tone every 7 milliseconds.
#pragma once

#include "sound/sound_module.h"

namespace tw {

extern const SoundModule pc_speaker_sound_module;

}  // namespace tw
