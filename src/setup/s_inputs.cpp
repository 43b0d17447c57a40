/*
 * Implements the widgets that show a binding and open a message box to change it. Enter or a left
 * click calls the subclass's prompt, whose listener passes the pressed key or button to the shared
 * bind step. That step writes straight into the configuration variable and, unless Shift was held
 * when the prompt opened, emits the signal that the row helpers connect to the duplicate clearing.
 * Keys are compared within their groups, while the mouse actions form a single group.
 */
#include "setup/s_inputs.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/config/m_controls.h"
#include "engine/util/m_string.h"
#include "platform/keys.h"
#include "textui/ts_draw.h"
#include "textui/ts_input.h"
#include "textui/ts_output.h"
#include "textui/ts_window.h"

namespace tw {
namespace {

using KeyGroup = std::vector<KeyCode*>;

// Keys in none of these never clear others and are never cleared.
const std::vector<KeyGroup> kKeyGroups{
    {&key_left,
     &key_right,
     &key_up,
     &key_down,
     &key_strafeleft,
     &key_straferight,
     &key_fire,
     &key_use,
     &key_strafe,
     &key_speed,
     &key_jump,
     &key_flyup,
     &key_flydown,
     &key_flycenter,
     &key_lookup,
     &key_lookdown,
     &key_lookcenter,
     &key_invleft,
     &key_invright,
     &key_invquery,
     &key_invUse,
     &key_invPop,
     &key_mission,
     &key_invKey,
     &key_invHome,
     &key_invEnd,
     &key_invDrop,
     &key_useartifact,
     &key_pause,
     &key_useHealth,
     &key_weapon1,
     &key_weapon2,
     &key_weapon3,
     &key_weapon4,
     &key_weapon5,
     &key_weapon6,
     &key_weapon7,
     &key_weapon8,
     &key_arti_all,
     &key_arti_health,
     &key_arti_poisonbag,
     &key_arti_blastradius,
     &key_arti_teleport,
     &key_arti_teleportother,
     &key_arti_egg,
     &key_arti_invulnerability,
     &key_prevweapon,
     &key_nextweapon},
    {&key_menu_activate, &key_menu_up, &key_menu_down, &key_menu_left, &key_menu_right,
     &key_menu_back, &key_menu_forward},
    {&key_menu_help,          &key_menu_save,          &key_menu_load,
     &key_menu_volume,        &key_menu_detail,        &key_menu_qsave,
     &key_menu_endgame,       &key_menu_messages,      &key_spy,
     &key_menu_qload,         &key_menu_quit,          &key_menu_gamma,
     &key_menu_incscreen,     &key_menu_decscreen,     &key_menu_screenshot,
     &key_message_refresh,    &key_multi_msg,          &key_multi_msgplayer[0],
     &key_multi_msgplayer[1], &key_multi_msgplayer[2], &key_multi_msgplayer[3]},
    {&key_map_north, &key_map_south, &key_map_east, &key_map_west, &key_map_zoomin,
     &key_map_zoomout, &key_map_toggle, &key_map_maxzoom, &key_map_follow, &key_map_grid,
     &key_map_mark, &key_map_clearmark},
};

// Holds addresses, not values, so the clearing code can tell the edited action from another action
// with the same button.
const std::vector<int*> kMouseButtons{
    &mouseb_fire,     &mouseb_strafe, &mouseb_forward, &mouseb_strafeleft, &mouseb_straferight,
    &mouseb_backward, &mouseb_use,    &mouseb_jump,    &mouseb_prevweapon, &mouseb_nextweapon};

class KeyInput : public BindingInput {
 public:
  explicit KeyInput(int& variable) : BindingInput(variable, 8, kKeyNone) {}

 private:
  std::string Text() const override {
    return variable == kKeyNone ? "(none)" : TS_GetKeyDescription(variable).substr(0, 19);
  }

  void Prompt() override {
    // Shift is sampled now, as the box opens, and kept for Bind, which runs later from the
    // listener.
    check_duplicates = !TS_ModifierHeld(TS_Modifier::Shift);
    TS_Window& box = TS_MessageBox("", "Press the new key...");
    // The listener belongs to the box, not to this widget, so it checks the watch before using the
    // widget.
    TS_Watch<KeyInput> self(*this);
    TS_SetWindowKeyListener(box, [self, &box](int key) {
      // Escape is declined before anything is stored, so it cannot be bound and the old binding
      // stays.
      if (key == kKeyEscape) return false;
      if (self) self->Bind(key);
      TS_CloseWindow(box);
      return true;
    });
    // Restoring input from the closed signal, not from the key listener, also covers a box closed
    // without a key being bound.
    TS_ConnectSignal(box, kSignalClosed, [] {
      SDL_WM_GrabInput(SDL_GRAB_OFF);
      TS_SetUnicodeInput(true);
    });
    // With Unicode translation off and the input grabbed, the box gets plain keys, including
    // combinations the window manager would otherwise take.
    TS_SetUnicodeInput(false);
    SDL_WM_GrabInput(SDL_GRAB_ON);
  }
};

class MouseInput : public BindingInput {
 public:
  explicit MouseInput(int& variable) : BindingInput(variable, 8, kNoButton) {}

 private:
  std::string Text() const override {
    // Buttons count from 0 in the variable but from 1 in the text, so 3 reads "BUTTON #4".
    // Negative values mean no button.
    switch (variable) {
      case 0:
        return "LEFT";
      case 1:
        return "RIGHT";
      case 2:
        return "MID";
    }
    return variable < 0 ? "(none)" : M_Format("BUTTON #%i", variable + 1);
  }

  void Prompt() override {
    check_duplicates = !TS_ModifierHeld(TS_Modifier::Shift);
    TS_Window& box = TS_MessageBox("", "Press the new mouse button...");
    TS_Watch<MouseInput> self(*this);
    TS_SetWindowMouseListener(box, [self, &box](TS_Point, int button) {
      // Subtracting the left button's code makes left 0, the numbering that Text expects.
      if (self) self->Bind(button - kTextMouseLeft);
      TS_CloseWindow(box);
      return true;
    });
  }
};

}  // namespace

void BindingInput::CalcSize() {
  TS_Widget::width = width_;
  height = 1;
}

void BindingInput::Draw() {
  TS_ColorScope colours;
  TS_SetForeground(TS_Color::BrightWhite);
  TS_HighlightWidget(*this);
  TS_DrawPadded(Text(), TS_Widget::width);
}

// Only Enter is reported as handled. Backspace and Delete clear the binding without a signal, as
// an action with no binding cannot duplicate another.
bool BindingInput::KeyPress(int key) {
  if (key == kKeyEnter) {
    Prompt();
    return true;
  }
  if (key == kKeyBackspace || key == kKeyDelete) variable = none_;
  return false;
}

void BindingInput::MousePress(TS_Point, int button) {
  if (button == kTextMouseLeft) Prompt();
}

// The value has to be stored before the signal goes out, because the handlers compare the other
// bindings with the variable itself.
void BindingInput::Bind(int value) {
  variable = value;
  if (check_duplicates) TS_EmitSignal(*this, kSignalSet);
}

std::unique_ptr<BindingInput> NewKeyInput(int& variable) {
  return std::make_unique<KeyInput>(variable);
}

std::unique_ptr<BindingInput> NewMouseInput(int& variable) {
  return std::make_unique<MouseInput>(variable);
}

// The handler keeps a reference to the variable, so the variable must outlive the table.
void AddKeyRow(TS_Table& table, std::string_view label, int& variable) {
  TS_AddWidgets(table, label, TS_On(kSignalSet, NewKeyInput(variable), [&variable] {
                  ClearDuplicateKeys(variable);
                }));
}

void AddMouseButtonRow(TS_Table& table, std::string_view label, int& variable) {
  TS_AddWidgets(table, label, TS_On(kSignalSet, NewMouseInput(variable), [&variable] {
                  ClearDuplicateMouseButton(variable);
                }));
}

// Groups are found by the variable's address. If key_fire takes the key that key_use holds,
// key_use is cleared, but a map key with the same value stays, being in another group.
void ClearDuplicateKeys(int& variable) {
  for (const KeyGroup& group : kKeyGroups) {
    if (std::find(group.begin(), group.end(), &variable) == group.end()) continue;
    for (KeyCode* other : group) {
      if (other != &variable && *other == variable) *other = kKeyNone;
    }
  }
}

// There is no membership test here: any listed action other than the variable itself loses an
// equal button.
void ClearDuplicateMouseButton(int& variable) {
  for (int* other : kMouseButtons) {
    if (other != &variable && *other == variable) *other = kNoButton;
  }
}

}  // namespace tw
