// The controls of all four games and their defaults, in the groups that a game binds. A variable is
// named after its setting.
#pragma once

#include <array>

#include "platform/keys.h"

namespace tw {

inline constexpr int kNoButton = -1;

// A joyb_speed of a button that no joystick has means "always run".
inline constexpr int kAlwaysRunButton = 29;

// Where a port would change defaults; called before any group is bound.
inline void M_ControlDefaultsHook() {}

// Movement and actions.
inline KeyCode key_right = kKeyRight;
inline KeyCode key_left = kKeyLeft;
inline KeyCode key_up = kKeyUp;
inline KeyCode key_down = kKeyDown;
inline KeyCode key_strafeleft = ',';
inline KeyCode key_straferight = '.';
inline KeyCode key_fire = kKeyControl;
inline KeyCode key_use = ' ';
inline KeyCode key_strafe = kKeyAlt;
inline KeyCode key_speed = kKeyShift;
inline KeyCode key_strafe_alt = 'x';
inline KeyCode key_pause = kKeyPause;
inline KeyCode key_message_refresh = kKeyEnter;
inline int mouseb_fire = 0;
inline int mouseb_strafe = 1;
inline int mouseb_forward = 2;
inline int mouseb_backward = kNoButton;
inline int mouseb_strafeleft = kNoButton;
inline int mouseb_straferight = kNoButton;
inline int mouseb_use = kNoButton;
inline int dclick_use = 0;
inline int joyb_fire = 0;
inline int joyb_strafe = 1;
inline int joyb_use = 3;
inline int joyb_speed = kAlwaysRunButton;
inline int joyb_strafeleft = kNoButton;
inline int joyb_straferight = kNoButton;
inline int joyb_menu_activate = kNoButton;
void M_BindCommonKeys();

// Flying, looking and the inventory.
inline KeyCode key_flyup = kKeyPageUp;
inline KeyCode key_flydown = kKeyInsert;
inline KeyCode key_flycenter = kKeyHome;
inline KeyCode key_lookup = kKeyPageDown;
inline KeyCode key_lookdown = kKeyDelete;
inline KeyCode key_lookcenter = kKeyEnd;
inline KeyCode key_invleft = '[';
inline KeyCode key_invright = ']';
inline KeyCode key_useartifact = kKeyEnter;
void M_BindFlyLookInventoryKeys();

// Jumping and single artifacts.
inline KeyCode key_arti_all = kKeyBackspace;
inline KeyCode key_arti_health = '\\';
inline KeyCode key_arti_poisonbag = '0';
inline KeyCode key_arti_blastradius = '9';
inline KeyCode key_arti_teleport = '8';
inline KeyCode key_arti_teleportother = '7';
inline KeyCode key_arti_egg = '6';
inline KeyCode key_arti_invulnerability = '5';
inline KeyCode key_jump = '/';
inline int mouseb_jump = kNoButton;
inline int joyb_jump = kNoButton;
void M_BindJumpArtifactKeys();

// Quarle's inventory and pop-ups. Binding these also gives it its own defaults for jumping,
// looking, the inventory and key_message_refresh.
inline KeyCode key_useHealth = 'h';
inline KeyCode key_invquery = 'q';
inline KeyCode key_mission = 'w';
inline KeyCode key_invPop = 'z';
inline KeyCode key_invKey = 'k';
inline KeyCode key_invHome = kKeyHome;
inline KeyCode key_invEnd = kKeyEnd;
inline KeyCode key_invUse = kKeyEnter;
inline KeyCode key_invDrop = kKeyBackspace;
void M_BindExtendedInventoryKeys();

// Weapons.
inline KeyCode key_weapon1 = '1';
inline KeyCode key_weapon2 = '2';
inline KeyCode key_weapon3 = '3';
inline KeyCode key_weapon4 = '4';
inline KeyCode key_weapon5 = '5';
inline KeyCode key_weapon6 = '6';
inline KeyCode key_weapon7 = '7';
inline KeyCode key_weapon8 = '8';
inline KeyCode key_prevweapon = kKeyNone;
inline KeyCode key_nextweapon = kKeyNone;
inline int mouseb_prevweapon = kNoButton;
inline int mouseb_nextweapon = kNoButton;
inline int joyb_prevweapon = kNoButton;
inline int joyb_nextweapon = kNoButton;
void M_BindWeaponKeys();

// The automap.
inline KeyCode key_map_north = kKeyUp;
inline KeyCode key_map_south = kKeyDown;
inline KeyCode key_map_east = kKeyRight;
inline KeyCode key_map_west = kKeyLeft;
inline KeyCode key_map_zoomin = '=';
inline KeyCode key_map_zoomout = '-';
inline KeyCode key_map_toggle = kKeyTab;
inline KeyCode key_map_maxzoom = '0';
inline KeyCode key_map_follow = 'f';
inline KeyCode key_map_grid = 'g';
inline KeyCode key_map_mark = 'm';
inline KeyCode key_map_clearmark = 'c';
void M_BindAutomapKeys();

// Menus and shortcuts.
inline KeyCode key_menu_activate = kKeyEscape;
inline KeyCode key_menu_up = kKeyUp;
inline KeyCode key_menu_down = kKeyDown;
inline KeyCode key_menu_left = kKeyLeft;
inline KeyCode key_menu_right = kKeyRight;
inline KeyCode key_menu_back = kKeyBackspace;
inline KeyCode key_menu_forward = kKeyEnter;
inline KeyCode key_menu_confirm = 'y';
inline KeyCode key_menu_abort = 'n';
inline KeyCode key_menu_help = kKeyF1;
inline KeyCode key_menu_save = kKeyF2;
inline KeyCode key_menu_load = kKeyF3;
inline KeyCode key_menu_volume = kKeyF4;
inline KeyCode key_menu_detail = kKeyF5;
inline KeyCode key_menu_qsave = kKeyF6;
inline KeyCode key_menu_endgame = kKeyF7;
inline KeyCode key_menu_messages = kKeyF8;
inline KeyCode key_menu_qload = kKeyF9;
inline KeyCode key_menu_quit = kKeyF10;
inline KeyCode key_menu_gamma = kKeyF11;
inline KeyCode key_menu_incscreen = '=';
inline KeyCode key_menu_decscreen = '-';
inline KeyCode key_menu_screenshot = kKeyNone;
inline KeyCode key_demo_quit = 'q';
inline KeyCode key_spy = kKeyF12;
void M_BindMenuKeys();

// Chat: to everybody, and to one player. Each game has its own defaults for the second.
inline KeyCode key_multi_msg = 't';
inline std::array<KeyCode, 8> key_multi_msgplayer = {};
void M_BindChatKeys(int players);

}  // namespace tw
