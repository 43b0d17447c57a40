/*
 * Supplies the fixed data behind the configuration files: two ordered lists of setting names with
 * their types, and a table that turns scan codes into keys. The configuration code copies each
 * list into a collection, which decides what can be bound, where it is saved and in which order
 * the lines are written. Key settings go through the table in both directions: by index when a
 * file is read, and by a search when it is written. The search cannot undo the table exactly,
 * because several codes share a key, so the caller remembers the code that it read.
 */
#include "engine/config/m_vocabulary.h"

#include <algorithm>
#include <array>

namespace tw {
namespace {

// clang-format off

// The settings of the published executables, which can share this file.
constexpr ConfigName kMainVocabulary[] = {
    "mouse_sensitivity", "mouse_sensitivity_y", "sfx_volume", "music_volume", "show_talk",
    "voice_volume", "show_messages", "key_right", "key_left", "key_up", "key_down",
    "key_strafeleft", "key_straferight", "key_useHealth", "key_jump", "key_flyup", "key_flydown",
    "key_flycenter", "key_lookup", "key_lookdown", "key_lookcenter", "key_invquery", "key_mission",
    "key_invPop", "key_invKey", "key_invHome", "key_invEnd", "key_invleft", "key_invright",
    "key_invLeft", "key_invRight", "key_useartifact", "key_invUse", "key_invDrop", "key_lookUp",
    "key_lookDown", "key_fire", "key_use", "key_strafe", "key_speed", "use_mouse", "mouseb_fire",
    "mouseb_strafe", "mouseb_forward", "mouseb_jump", "use_joystick", "joyb_fire", "joyb_strafe",
    "joyb_use", "joyb_speed", "joyb_jump", "screenblocks", "screensize", "detaillevel",
    "snd_channels", "snd_musicdevice", "snd_sfxdevice", "snd_sbport", "snd_sbirq", "snd_sbdma",
    "snd_mport", "usegamma", {"savedir", DEFAULT_STRING}, "messageson",
    {"back_flat", DEFAULT_STRING}, {"nickname", DEFAULT_STRING}, {"chatmacro0", DEFAULT_STRING},
    {"chatmacro1", DEFAULT_STRING}, {"chatmacro2", DEFAULT_STRING}, {"chatmacro3", DEFAULT_STRING},
    {"chatmacro4", DEFAULT_STRING}, {"chatmacro5", DEFAULT_STRING}, {"chatmacro6", DEFAULT_STRING},
    {"chatmacro7", DEFAULT_STRING}, {"chatmacro8", DEFAULT_STRING}, {"chatmacro9", DEFAULT_STRING},
    "comport",
};

// A setting has to be listed here or in the main vocabulary before anything can bind it. One name
// belongs in one list: binding tries the main one first, so a second entry here would never be
// bound. The order matters just for the saved file, which follows it line by line;
// key_multi_msgplayer5 to 8 can thus stand apart from 1 to 4. Entries without a type leave it to
// the constructor of ConfigName, while those in braces name theirs, as opl_io_port does to be
// written in hexadecimal.
constexpr ConfigName kExtraVocabulary[] = {
    "graphical_startup", "autoadjust_video_settings", "fullscreen", "aspect_ratio_correct",
    "startup_delay", "screen_width", "screen_height", "screen_bpp", "grabmouse", "novert",
    {"mouse_acceleration", DEFAULT_FLOAT}, "mouse_threshold",
    {"mouse_acceleration_y", DEFAULT_FLOAT}, "mouse_threshold_y", "snd_samplerate", "snd_cachesize",
    "snd_maxslicetime_ms", {"snd_musiccmd", DEFAULT_STRING}, {"snd_dmxoption", DEFAULT_STRING},
    {"opl_io_port", DEFAULT_INT_HEX}, "show_envell", "png_screenshots", "vanilla_savegame_limit",
    "vanilla_demo_limit", "vanilla_keyboard_mapping", {"video_driver", DEFAULT_STRING},
    {"window_position", DEFAULT_STRING}, {"player_name", DEFAULT_STRING}, "joystick_index",
    "joystick_x_axis", "joystick_x_invert", "joystick_y_axis", "joystick_y_invert",
    "joystick_strafe_axis", "joystick_strafe_invert", "joystick_physical_button0",
    "joystick_physical_button1", "joystick_physical_button2", "joystick_physical_button3",
    "joystick_physical_button4", "joystick_physical_button5", "joystick_physical_button6",
    "joystick_physical_button7", "joystick_physical_button8", "joystick_physical_button9",
    "joyb_strafeleft", "joyb_straferight", "joyb_menu_activate", "joyb_prevweapon",
    "joyb_nextweapon", "mouseb_strafeleft", "mouseb_straferight", "mouseb_use", "mouseb_backward",
    "mouseb_prevweapon", "mouseb_nextweapon", "dclick_use", "use_libsamplerate",
    {"libsamplerate_scale", DEFAULT_FLOAT}, {"timidity_cfg_path", DEFAULT_STRING},
    {"gus_patch_path", DEFAULT_STRING}, "gus_ram_kb", "key_pause", "key_menu_activate",
    "key_menu_up", "key_menu_down", "key_menu_left", "key_menu_right", "key_menu_back",
    "key_menu_forward", "key_menu_confirm", "key_menu_abort", "key_menu_help", "key_menu_save",
    "key_menu_load", "key_menu_volume", "key_menu_detail", "key_menu_qsave", "key_menu_endgame",
    "key_menu_messages", "key_menu_qload", "key_menu_quit", "key_menu_gamma", "key_spy",
    "key_menu_incscreen", "key_menu_decscreen", "key_menu_screenshot", "key_map_toggle",
    "key_map_north", "key_map_south", "key_map_east", "key_map_west", "key_map_zoomin",
    "key_map_zoomout", "key_map_maxzoom", "key_map_follow", "key_map_grid", "key_map_mark",
    "key_map_clearmark", "key_weapon1", "key_weapon2", "key_weapon3", "key_weapon4", "key_weapon5",
    "key_weapon6", "key_weapon7", "key_weapon8", "key_prevweapon", "key_nextweapon", "key_arti_all",
    "key_arti_health", "key_arti_poisonbag", "key_arti_blastradius", "key_arti_teleport",
    "key_arti_teleportother", "key_arti_egg", "key_arti_invulnerability", "key_message_refresh",
    "key_demo_quit", "key_multi_msg", "key_multi_msgplayer1", "key_multi_msgplayer2",
    "key_multi_msgplayer3", "key_multi_msgplayer4", "tw_secret_message", "tw_typematic_delay",
    "tw_typematic_rate", "key_strafe_alt", "tw_timer_enabled", "tw_timer_offset_x",
    "tw_timer_offset_y", "tw_timer_color_index", "tw_timer_shadow_index", "tw_timer_bg_colormap",
    "tw_quickstart_delay", "tw_precache_sounds", {"tw_meta_id", DEFAULT_STRING},
    "key_multi_msgplayer5", "key_multi_msgplayer6", "key_multi_msgplayer7", "key_multi_msgplayer8",
};

// The PC keyboard's scan codes.
constexpr std::array<KeyCode, 128> kKeyOfScanCode = {
    /*   0 */ kKeyNone, kKeyEscape, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '=',
    /*  14 */ kKeyBackspace, kKeyTab, 'q', 'w', 'e', 'r', 't', 'y', 'u', 'i', 'o', 'p', '[', ']',
    /*  28 */ kKeyEnter, kKeyControl, 'a', 's', 'd', 'f', 'g', 'h', 'j', 'k', 'l', ';', '\'', '`',
    /*  42 */ kKeyShift, '\\', 'z', 'x', 'c', 'v', 'b', 'n', 'm', ',', '.', '/', kKeyShift,
    /*  55 */ '*', kKeyAlt, ' ', kKeyCapsLock,
    /*  59 */ kKeyF1, kKeyF2, kKeyF3, kKeyF4, kKeyF5, kKeyF6, kKeyF7, kKeyF8, kKeyF9, kKeyF10,
    /*  69 */ kKeyPause, kKeyScrollLock,
    /*  71 */ kKeyHome, kKeyUp, kKeyPageUp, '-', kKeyLeft, '5', kKeyRight, '+',
    /*  79 */ kKeyEnd, kKeyDown, kKeyPageDown, kKeyInsert, kKeyDelete, 0, 0, 0, kKeyF11, kKeyF12,
    /*  89 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 109 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 126 */ kKeyPrintScreen, kKeyNone,
};

// clang-format on

constexpr int kRightShiftScanCode = 54;

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run, and a
// collection can be built from it during static initialisation.
std::span<const ConfigName> M_MainVocabulary() { return kMainVocabulary; }

// These go to the second file, the one that "-extraconfig" can name.
std::span<const ConfigName> M_ExtraVocabulary() { return kExtraVocabulary; }

// The code may be any integer that someone typed into a file, so both ends are checked: 28 gives
// kKeyEnter, while -1 and 128 give kKeyNone.
KeyCode M_KeyForScanCode(int scan_code) {
  return scan_code >= 0 && scan_code < std::ssize(kKeyOfScanCode) ? kKeyOfScanCode[scan_code]
                                                                  : kKeyNone;
}

// kKeyShift stands in the table at 42 and at 54. The search would stop at 42, so shift has to be
// answered before it.
int M_ScanCodeForKey(KeyCode key) {
  // The published executables take this one code for both shift keys.
  if (key == kKeyShift) return kRightShiftScanCode;
  // The first match wins: '-' gives 12, not the 74 that also holds it, and '5' gives 6, not 76.
  // kKeyNone is the first entry, so a control without a key gives 0.
  const auto found = std::find(kKeyOfScanCode.begin(), kKeyOfScanCode.end(), key);
  // A key that the table lacks comes back as its own key code.
  return found == kKeyOfScanCode.end() ? key : static_cast<int>(found - kKeyOfScanCode.begin());
}

}  // namespace tw
