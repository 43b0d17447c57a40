/*
 * Sets up one game's configuration before its files are read: the function for a game stores the
 * file names, assigns the defaults in which the game differs, and binds the shared settings and
 * then the game's own. The games use the same variables, so a second such call in one run would
 * leave the first game's bindings and changed defaults in place.
 */
#include "engine/config/m_settings.h"

#include "engine/config/m_config.h"
#include "engine/config/m_controls.h"
#include "engine/util/m_string.h"

namespace tw {
namespace {

// `chat_keys` has the default key for each player of the game.
void BindSharedSettings(std::string_view chat_keys) {
  M_ControlDefaultsHook();
  M_BindCommonKeys();
  M_BindWeaponKeys();
  M_BindAutomapKeys();
  M_BindMenuKeys();

  // The length of the text is the number of players: "gibr" gives four, with 'g' for player 1.
  // More than eight would run past the array.
  for (size_t i = 0; i < chat_keys.size(); ++i) key_multi_msgplayer[i] = chat_keys[i];
  M_BindChatKeys(static_cast<int>(chat_keys.size()));
  for (size_t i = 0; i < chat_macros.size(); ++i) {
    M_BindString(M_Format("chatmacro%zu", i), chat_macros[i]);
  }

  M_BIND(mouse_sensitivity);
  M_BIND(sfx_volume);
  M_BIND(music_volume);
  M_BIND(snd_channels);
}

}  // namespace

void M_BindContestSettings() {
  M_BIND(tw_precache_sounds);
  M_BIND(tw_quickstart_delay);
  M_BIND(tw_timer_enabled);
  M_BIND(tw_timer_bg_colormap);
  M_BIND(tw_timer_offset_x);
  M_BIND(tw_timer_offset_y);
  M_BIND(tw_timer_color_index);
  M_BIND(tw_timer_shadow_index);
  M_BIND(tw_secret_message);
  M_BIND(tw_typematic_delay);
  M_BIND(tw_typematic_rate);
  M_BIND(tw_meta_id);
}

void M_BindVellSettings() {
  M_StoreConfigFileNames("default.cfg", "twvell.cfg");
  BindSharedSettings("gibr");
  M_BIND(mouse_sensitivity_y);
  M_BIND(show_messages);
  M_BIND(screenblocks);
  M_BIND(detaillevel);
  M_BIND(vanilla_savegame_limit);
  M_BIND(vanilla_demo_limit);
  M_BIND(show_envell);
}

void M_BindMorvantSettings() {
  M_StoreConfigFileNames("morvant.cfg", "twmorvant.cfg");
  // Assigned before the files are loaded, so that a value in the player's file wins.
  mouse_sensitivity = 0;
  sfx_volume = 10;
  music_volume = 10;
  snd_channels = 16;

  BindSharedSettings("gyrb");
  M_BindFlyLookInventoryKeys();
  M_BIND(screenblocks);
  M_BIND(show_envell);
  M_BIND(graphical_startup);
}

void M_BindSarnuSettings() {
  M_StoreConfigFileNames("sarnu.cfg", "twsarnu.cfg");
  sfx_volume = 10;
  music_volume = 10;
  snd_channels = 16;
  // The position is the number in the setting's name: "No" is chatmacro0 and "Yes" is chatmacro9.
  chat_macros = {"No",        "Ready when you are.", "All fine here.", "I am badly hurt.", "Help!",
                 "Nice try.", "Until next time.",    "Come here!",     "Leave it to me.",  "Yes"};

  BindSharedSettings("brygjwhp");
  M_BindFlyLookInventoryKeys();
  M_BindJumpArtifactKeys();
  M_BindInt("messageson", show_messages);
  M_BIND(screenblocks);
  M_BIND(graphical_startup);
  M_BIND(savedir);
}

void M_BindQuarleSettings() {
  M_StoreConfigFileNames("quarle.cfg", "twquarle.cfg");
  music_volume = 13;

  BindSharedSettings("12345678");
  M_BindExtendedInventoryKeys();
  M_BindInt("screensize", screenblocks);
  M_BIND(voice_volume);
  M_BIND(show_talk);
  M_BIND(vanilla_savegame_limit);
  M_BIND(vanilla_demo_limit);
  M_BIND(show_envell);
  M_BIND(graphical_startup);
  M_BIND(back_flat);
  M_BIND(nickname);
  M_BIND(comport);
}

}  // namespace tw
