// The back ends that the games are built with.
#include "sound/sound_module.h"

namespace tw {

void I_InitSoundAndMusic(bool use_prefix) {
  I_StartSoundBackEnds({.effects = {}, .music = {}}, use_prefix);
}

}  // namespace tw
