// The back ends that the games are built with.
#include "sound/i_oplmusic.h"
#include "sound/i_pcsound.h"
#include "sound/i_sdlmusic.h"
#include "sound/i_sdlsound.h"
#include "sound/sound_module.h"
#include "sound/timidity_config.h"

namespace tw {

// Names the effect and music back ends and hands them to I_StartSoundBackEnds, with a callback
// that writes the Timidity configuration. Both tables are static, so they outlive this call.
void I_InitSoundAndMusic(bool use_prefix) {
  static constexpr const SoundModule* kEffects[] = {&sdl_sound_module, &pc_speaker_sound_module};
  static constexpr const MusicModule* kMusic[] = {&sdl_music_module, &kOplMusicModule};
  I_StartSoundBackEnds({.effects = kEffects,
                        .music = kMusic,
                        .write_timidity_config = [] { I_WriteTimidityConfig(); }},
                       use_prefix);
}

}  // namespace tw
