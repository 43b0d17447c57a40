/*
 * Registers the fields of the global sound_settings with the configuration system, one by one.
 */
#include "sound/sound_settings.h"

#include "engine/config/m_config.h"

namespace tw {

// The list covers the whole of SoundSettings, so a new member needs its own line here. As the
// macro is handed the member's name, renaming a member touches its configuration key too.
void I_BindSoundSettings() {
  M_BIND_MEMBER(sound_settings, snd_musicdevice);
  M_BIND_MEMBER(sound_settings, snd_sfxdevice);
  // These four stay bound although unused, so that they are kept in the file.
  M_BIND_MEMBER(sound_settings, snd_sbport);
  M_BIND_MEMBER(sound_settings, snd_sbirq);
  M_BIND_MEMBER(sound_settings, snd_sbdma);
  M_BIND_MEMBER(sound_settings, snd_mport);
  M_BIND_MEMBER(sound_settings, snd_maxslicetime_ms);
  M_BIND_MEMBER(sound_settings, snd_musiccmd);
  M_BIND_MEMBER(sound_settings, snd_dmxoption);
  M_BIND_MEMBER(sound_settings, snd_samplerate);
  M_BIND_MEMBER(sound_settings, snd_cachesize);
  M_BIND_MEMBER(sound_settings, opl_io_port);
  M_BIND_MEMBER(sound_settings, timidity_cfg_path);
  M_BIND_MEMBER(sound_settings, gus_patch_path);
  M_BIND_MEMBER(sound_settings, gus_ram_kb);
  M_BIND_MEMBER(sound_settings, use_libsamplerate);
  M_BIND_MEMBER(sound_settings, libsamplerate_scale);
}

}  // namespace tw
