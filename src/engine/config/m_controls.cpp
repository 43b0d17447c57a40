/*
 * Binds the control variables to their settings, one function for each group of controls, so that
 * a game picks the groups it has. The bindings hold addresses: the value that a variable has when
 * the files are loaded is its default, even if it was assigned after the binding. A name that the
 * vocabularies lack ends the program in M_BindInt, so a new control needs an entry there too.
 */
#include "engine/config/m_controls.h"

#include "engine/config/m_config.h"
#include "engine/config/m_settings.h"
#include "engine/util/m_string.h"

namespace tw {

void M_BindCommonKeys() {
  M_BIND(key_right);
  M_BIND(key_left);
  M_BIND(key_up);
  M_BIND(key_down);
  M_BIND(key_strafeleft);
  M_BIND(key_straferight);
  M_BIND(key_fire);
  M_BIND(key_use);
  M_BIND(key_strafe);
  M_BIND(key_speed);
  M_BIND(key_strafe_alt);
  M_BIND(key_pause);
  M_BIND(key_message_refresh);
  M_BIND(mouseb_fire);
  M_BIND(mouseb_strafe);
  M_BIND(mouseb_forward);
  M_BIND(mouseb_backward);
  M_BIND(mouseb_strafeleft);
  M_BIND(mouseb_straferight);
  M_BIND(mouseb_use);
  M_BIND(dclick_use);
  M_BIND(joyb_fire);
  M_BIND(joyb_strafe);
  M_BIND(joyb_use);
  M_BIND(joyb_speed);
  M_BIND(joyb_strafeleft);
  M_BIND(joyb_straferight);
  M_BIND(joyb_menu_activate);
  // These are not controls, but all four games bind the common keys and so get the contest
  // settings this way.
  M_BindContestSettings();
}

void M_BindFlyLookInventoryKeys() {
  M_BIND(key_flyup);
  M_BIND(key_flydown);
  M_BIND(key_flycenter);
  M_BIND(key_lookup);
  M_BIND(key_lookdown);
  M_BIND(key_lookcenter);
  M_BIND(key_invleft);
  M_BIND(key_invright);
  M_BIND(key_useartifact);
}

void M_BindJumpArtifactKeys() {
  M_BIND(key_arti_all);
  M_BIND(key_arti_health);
  M_BIND(key_arti_poisonbag);
  M_BIND(key_arti_blastradius);
  M_BIND(key_arti_teleport);
  M_BIND(key_arti_teleportother);
  M_BIND(key_arti_egg);
  M_BIND(key_arti_invulnerability);
  // These last three are also in M_BindExtendedInventoryKeys; a game calls one of the two groups.
  M_BIND(key_jump);
  M_BIND(mouseb_jump);
  M_BIND(joyb_jump);
}

void M_BindExtendedInventoryKeys() {
  // The common group has bound key_message_refresh already, which does no harm, since the binding
  // holds its address. These must be assigned before M_LoadDefaults, or they would overwrite what
  // the player's file says.
  key_message_refresh = '/';
  key_jump = 'a';
  key_lookup = kKeyPageUp;
  key_lookdown = kKeyPageDown;
  key_invleft = kKeyInsert;
  key_invright = kKeyDelete;

  // Quarle's file spells these four with capitals.
  M_BindInt("key_lookUp", key_lookup);
  // M_BIND would take the variable's own spelling, key_lookdown, which is a different setting in
  // the vocabulary.
  M_BindInt("key_lookDown", key_lookdown);
  M_BindInt("key_invLeft", key_invleft);
  M_BindInt("key_invRight", key_invright);

  M_BIND(key_jump);
  M_BIND(mouseb_jump);
  M_BIND(joyb_jump);
  M_BIND(key_useHealth);
  M_BIND(key_invquery);
  M_BIND(key_mission);
  M_BIND(key_invPop);
  M_BIND(key_invKey);
  M_BIND(key_invHome);
  M_BIND(key_invEnd);
  M_BIND(key_invUse);
  M_BIND(key_invDrop);
}

void M_BindWeaponKeys() {
  M_BIND(key_weapon1);
  M_BIND(key_weapon2);
  M_BIND(key_weapon3);
  M_BIND(key_weapon4);
  M_BIND(key_weapon5);
  M_BIND(key_weapon6);
  M_BIND(key_weapon7);
  M_BIND(key_weapon8);
  M_BIND(key_prevweapon);
  M_BIND(key_nextweapon);
  M_BIND(mouseb_prevweapon);
  M_BIND(mouseb_nextweapon);
  M_BIND(joyb_prevweapon);
  M_BIND(joyb_nextweapon);
}

void M_BindAutomapKeys() {
  M_BIND(key_map_north);
  M_BIND(key_map_south);
  M_BIND(key_map_east);
  M_BIND(key_map_west);
  M_BIND(key_map_zoomin);
  M_BIND(key_map_zoomout);
  M_BIND(key_map_toggle);
  M_BIND(key_map_maxzoom);
  M_BIND(key_map_follow);
  M_BIND(key_map_grid);
  M_BIND(key_map_mark);
  M_BIND(key_map_clearmark);
}

void M_BindMenuKeys() {
  M_BIND(key_menu_activate);
  M_BIND(key_menu_up);
  M_BIND(key_menu_down);
  M_BIND(key_menu_left);
  M_BIND(key_menu_right);
  M_BIND(key_menu_back);
  M_BIND(key_menu_forward);
  M_BIND(key_menu_confirm);
  M_BIND(key_menu_abort);
  M_BIND(key_menu_help);
  M_BIND(key_menu_save);
  M_BIND(key_menu_load);
  M_BIND(key_menu_volume);
  M_BIND(key_menu_detail);
  M_BIND(key_menu_qsave);
  M_BIND(key_menu_endgame);
  M_BIND(key_menu_messages);
  M_BIND(key_menu_qload);
  M_BIND(key_menu_quit);
  M_BIND(key_menu_gamma);
  M_BIND(key_menu_incscreen);
  M_BIND(key_menu_decscreen);
  M_BIND(key_menu_screenshot);
  M_BIND(key_demo_quit);
  M_BIND(key_spy);
}

void M_BindChatKeys(int players) {
  M_BIND(key_multi_msg);
  for (int i = 0; i < players; ++i) {
    // Settings count players from 1 and the array from 0: i = 0 binds key_multi_msgplayer1. The
    // array has eight places, and at() throws for a ninth player.
    M_BindInt(M_Format("key_multi_msgplayer%i", i + 1), key_multi_msgplayer.at(i));
  }
}

}  // namespace tw
