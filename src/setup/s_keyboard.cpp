/*
 * Builds the setup's keyboard pages: a main page for movement, action and miscellaneous options,
 * and two further pages opened by its buttons. Most rows on those two pages come from tables that
 * pair a label with the address of a key setting, so an edit changes the setting at once. The
 * current mission decides which sections and rows appear. The "Always run" box has no setting of
 * its own: its state is derived from joyb_speed when the main page opens and written back there
 * when the box changes.
 */
#include <vector>

#include "engine/config/m_controls.h"
#include "engine/input/input_settings.h"
#include "engine/util/m_string.h"
#include "setup/s_exec.h"
#include "setup/s_inputs.h"
#include "setup/s_pages.h"
#include "setup/s_setup.h"
#include "textui/ts_button.h"
#include "textui/ts_window.h"

namespace tw {
namespace {

// The pointer leads to the live setting, which AddKeyRows passes on by reference, so it must not
// be null.
struct KeyRow {
  const char* label;
  KeyCode* key;
};

using KeyRows = std::vector<KeyRow>;

// Leaving a table out of a page only hides its rows; the settings behind them keep their values.
const KeyRows kViewKeys{
    {"Look up", &key_lookup}, {"Look down", &key_lookdown}, {"Center view", &key_lookcenter}};
const KeyRows kFlyingKeys{
    {"Fly up", &key_flyup}, {"Fly down", &key_flydown}, {"Fly center", &key_flycenter}};
// Shown for each mission but Vell; the rows for using things are added after these and depend on
// the mission.
const KeyRows kInventoryKeys{{"Inventory left", &key_invleft}, {"Inventory right", &key_invright}};
// Follows the left and right rows under the same "Inventory" heading, in place of the single "Use
// artifact" row.
const KeyRows kQuarleInventoryKeys{
    {"Home", &key_invHome},     {"End", &key_invEnd},          {"Query", &key_invquery},
    {"Drop", &key_invDrop},     {"Show weapons", &key_invPop}, {"Show mission", &key_mission},
    {"Show keys", &key_invKey}, {"Use", &key_invUse},          {"Use health", &key_useHealth}};
const KeyRows kArtifactKeys{
    {"One of each", &key_arti_all},       {"Healer Flask", &key_arti_health},
    {"Bomb Flask", &key_arti_poisonbag},  {"Blast Disc", &key_arti_blastradius},
    {"Blink Device", &key_arti_teleport}, {"Banishing Stone", &key_arti_teleportother},
    {"Swine Charm", &key_arti_egg},       {"Ward Icon", &key_arti_invulnerability}};
// "Alternate Strafe On" is listed with the weapons, but its variable is in no key group, so
// binding it clears no other key.
const KeyRows kWeaponKeys{{"Weapon 1", &key_weapon1},
                          {"Weapon 2", &key_weapon2},
                          {"Weapon 3", &key_weapon3},
                          {"Weapon 4", &key_weapon4},
                          {"Weapon 5", &key_weapon5},
                          {"Weapon 6", &key_weapon6},
                          {"Weapon 7", &key_weapon7},
                          {"Weapon 8", &key_weapon8},
                          {"Previous weapon", &key_prevweapon},
                          {"Next weapon", &key_nextweapon},
                          {"Alternate Strafe On", &key_strafe_alt}};
// The confirm and cancel keys are in no key group, unlike the other seven, so they may share a key
// with a menu movement without either being cleared.
const KeyRows kMenuKeys{
    {"Activate menu", &key_menu_activate},     {"Move cursor up", &key_menu_up},
    {"Move cursor down", &key_menu_down},      {"Move slider left", &key_menu_left},
    {"Move slider right", &key_menu_right},    {"Go to previous menu", &key_menu_back},
    {"Activate menu item", &key_menu_forward}, {"Confirm action", &key_menu_confirm},
    {"Cancel action", &key_menu_abort}};
// These rows share one key group with the message keys, except for "Pause game", which is grouped
// with the movement and action keys, and "Finish recording demo", which is in no group.
const KeyRows kShortcutKeys{{"Pause game", &key_pause},
                            {"Help screen", &key_menu_help},
                            {"Save game", &key_menu_save},
                            {"Load game", &key_menu_load},
                            {"Sound volume", &key_menu_volume},
                            {"Toggle detail", &key_menu_detail},
                            {"Quick save", &key_menu_qsave},
                            {"End game", &key_menu_endgame},
                            {"Toggle messages", &key_menu_messages},
                            {"Quick load", &key_menu_qload},
                            {"Quit game", &key_menu_quit},
                            {"Toggle gamma", &key_menu_gamma},
                            {"Multiplayer spy", &key_spy},
                            {"Increase screen size", &key_menu_incscreen},
                            {"Decrease screen size", &key_menu_decscreen},
                            {"Save a screenshot", &key_menu_screenshot},
                            {"Display last message", &key_message_refresh},
                            {"Finish recording demo", &key_demo_quit}};
// All twelve belong to the map's own group, so panning can use the same keys as movement.
const KeyRows kMapKeys{{"Toggle map", &key_map_toggle},  {"Zoom in", &key_map_zoomin},
                       {"Zoom out", &key_map_zoomout},   {"Maximum zoom out", &key_map_maxzoom},
                       {"Follow mode", &key_map_follow}, {"Pan north", &key_map_north},
                       {"Pan south", &key_map_south},    {"Pan east", &key_map_east},
                       {"Pan west", &key_map_west},      {"Toggle grid", &key_map_grid},
                       {"Mark location", &key_map_mark}, {"Clear all marks", &key_map_clearmark}};

// Lives outside the page function because the check box and its handler still use it after that
// function has returned.
int always_run = 0;

// Also decides how many players get a message key on the "Other keys" page.
bool HasJump() { return IsMission(GameMission::Sarnu) || IsMission(GameMission::Quarle); }

void AddKeyRows(TS_Table& table, const KeyRows& rows) {
  for (const KeyRow& row : rows) AddKeyRow(table, row.label, *row.key);
}

// Each line of the table needs two widgets. The empty strut beside the title fills the second
// column, and without it the following labels and inputs would swap columns. The optional blank
// line is a pair of struts for the same reason.
void AddKeySectionHeading(TS_Table& table, const char* title, bool add_space) {
  if (add_space) TS_AddWidgets(table, TS_NewStrut(0, 1), TS_NewStrut(0, 1));
  TS_AddWidgets(table, M_Format(" - %s - ", title), TS_NewStrut(0, 0));
}

void AddSection(TS_Table& table, const char* title, bool add_space, const KeyRows& rows) {
  AddKeySectionHeading(table, title, add_space);
  AddKeyRows(table, rows);
}

// Vell gets the weapon section alone; other missions get view, inventory and weapons, plus
// whatever their own checks add.
void OpenExtraKeysPage() {
  TS_Window& window = TS_NewWindow("Extra keyboard controls");
  TS_SetWindowHelpURL(window, SetupHelpAddress("/setup-keyboard"));
  auto table = TS_NewTable(2);
  TS_SetColumnWidths(*table, {21, 9});
  const bool vell = IsMission(GameMission::Vell);
  if (!vell) {
    AddSection(*table, "View", false, kViewKeys);
    if (IsMission(GameMission::Morvant) || IsMission(GameMission::Sarnu)) {
      AddSection(*table, "Flying", true, kFlyingKeys);
    }
    AddSection(*table, "Inventory", true, kInventoryKeys);
    if (IsMission(GameMission::Quarle)) {
      AddKeyRows(*table, kQuarleInventoryKeys);
    } else {
      AddKeyRow(*table, "Use artifact", key_useartifact);
    }
    if (IsMission(GameMission::Sarnu)) AddSection(*table, "Artifacts", true, kArtifactKeys);
  }
  // For Vell this is the first section, so it takes no blank line above it.
  AddSection(*table, "Weapons", !vell, kWeaponKeys);
  // Vell's page has one heading and 11 rows, 12 lines in all, and goes in directly. Sarnu's
  // sections come to 4 + 5 + 5 + 10 + 13 = 37 lines, so the longer pages scroll within 13.
  if (vell) {
    TS_AddWidget(window, std::move(table));
  } else {
    TS_AddWidget(window, TS_NewScrollPane(0, 13, std::move(table)));
  }
}

void OpenOtherKeysPage() {
  TS_Window& window = TS_NewWindow("Other keys");
  TS_SetWindowHelpURL(window, SetupHelpAddress("/setup-keyboard"));
  auto table = TS_NewTable(2);
  TS_SetColumnWidths(*table, {25, 9});
  AddSection(*table, "Menu navigation", false, kMenuKeys);
  AddSection(*table, "Shortcut keys", true, kShortcutKeys);
  AddSection(*table, "Map", true, kMapKeys);
  AddKeySectionHeading(*table, "Multiplayer", true);
  AddKeyRow(*table, "Send message", key_multi_msg);
  // Labels count players from 1 and the array from 0: "- to player 1" edits
  // key_multi_msgplayer[0]. The array must therefore have at least eight entries.
  const int players = HasJump() ? 8 : 4;
  for (int i = 0; i < players; ++i) {
    AddKeyRow(*table, M_Format("- to player %i", i + 1), key_multi_msgplayer[i]);
  }
  TS_AddWidget(window, TS_NewScrollPane(0, 13, std::move(table)));
}

}  // namespace

void OpenKeyboardPage() {
  // Values of 20 and above count as always running, so kAlwaysRunButton must not be less than 20,
  // or the box would show unticked when the page is next opened.
  always_run = joyb_speed >= 20;
  TS_Window& window = TS_NewWindow("Keyboard configuration");
  TS_SetWindowHelpURL(window, SetupHelpAddress("/setup-keyboard"));

  // Four columns hold two label and input pairs, so consecutive AddKeyRow calls share a line and
  // their order sets the layout: "Move Forward" sits left of " Strafe Left". The leading space in
  // the right-hand labels separates them from the input before them.
  auto movement = TS_NewTable(4);
  TS_SetColumnWidths(*movement, {15, 8, 15, 8});
  AddKeyRow(*movement, "Move Forward", key_up);
  AddKeyRow(*movement, " Strafe Left", key_strafeleft);
  AddKeyRow(*movement, "Move Backward", key_down);
  AddKeyRow(*movement, " Strafe Right", key_straferight);
  AddKeyRow(*movement, "Turn Left", key_left);
  AddKeyRow(*movement, " Speed On", key_speed);
  AddKeyRow(*movement, "Turn Right", key_right);
  AddKeyRow(*movement, " Strafe On", key_strafe);
  // Comes last because it has no partner; put earlier, it would shift each later pair by half a
  // line.
  if (HasJump()) AddKeyRow(*movement, "Jump", key_jump);

  auto action = TS_NewTable(4);
  TS_SetColumnWidths(*action, {15, 8, 15, 8});
  AddKeyRow(*action, "Fire/Attack", key_fire);
  AddKeyRow(*action, " Use", key_use);

  // Widgets appear in the order given here. Changing "Always run" overwrites joyb_speed: with a
  // speed button of 2, ticking stores kAlwaysRunButton and unticking then stores 0, not 2. The
  // native mapping box is inverted because its label states the opposite of the setting it edits.
  TS_AddWidgets(window, TS_NewSeparator("Movement"), std::move(movement), TS_NewSeparator("Action"),
                std::move(action),
                TS_NewGrid({24, 24}, TS_NewCallbackButton("More controls...", OpenExtraKeysPage),
                           TS_NewCallbackButton("Other keys...", OpenOtherKeysPage)),
                TS_NewSeparator("Misc."),
                TS_On(kSignalChanged, TS_NewCheckBox("Always run", always_run),
                      [] { joyb_speed = always_run ? kAlwaysRunButton : 0; }),
                TS_NewInvertedCheckBox("Use native keyboard mapping",
                                       input_settings.vanilla_keyboard_mapping));
  TS_SetWindowAction(window, TS_Align::Center, NewTestAction());
}

}  // namespace tw
