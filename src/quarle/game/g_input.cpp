// From input events to the console player's tic commands.
#include <array>
#include <optional>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_game.h"
#include "quarle/game/g_screens.h"
#include "shell/g_input.h"
#include "shell/g_ticker.h"

namespace tw::quarle {
namespace {

// The number of different slots in kWeaponOrder: eleven rows, three of which share another
// weapon's key, leave eight.
constexpr int kWeaponKeys = 8;
// Below this much health the run key no longer runs, though it still centres the view.
constexpr int32_t kTooHurtToRun = 15;
// The torpedo needs this many cells, more than a searer's shot.
constexpr int32_t kTorpedoCells = 30;
// Works only in the title cycle and with flow.dev_mode set; otherwise this key opens the menu like
// another press.
constexpr KeyCode kDevTitleStepKey = 'g';

constexpr WeaponSlot Row(Weapon weapon, Weapon slot) { return {Number(weapon), Number(slot)}; }

// The second modes share their weapon's key.
constexpr WeaponSlot kWeaponOrder[] = {
    Row(Weapon::Dagger, Weapon::Dagger),
    Row(Weapon::PoisonCrossbow, Weapon::Crossbow),
    Row(Weapon::Crossbow, Weapon::Crossbow),
    Row(Weapon::AssaultGun, Weapon::AssaultGun),
    Row(Weapon::MissileLauncher, Weapon::MissileLauncher),
    Row(Weapon::PhosphorusLauncher, Weapon::GrenadeLauncher),
    Row(Weapon::GrenadeLauncher, Weapon::GrenadeLauncher),
    Row(Weapon::FlameThrower, Weapon::FlameThrower),
    Row(Weapon::Torpedo, Weapon::Searer),
    Row(Weapon::Searer, Weapon::Searer),
    Row(Weapon::Relic, Weapon::Relic),
};
// A weapon added to the enum without a row here stops the build.
static_assert(std::size(kWeaponOrder) == kNumWeapons);

// Owning a weapon is not enough when it needs ammunition: the torpedo is refused with 29 cells and
// accepted with 30, while the other weapons that use ammunition need just one unit.
bool IsSelectable(int number) {
  const Player& player = ConsolePlayer();
  const Weapon weapon{number};
  if (!player.weapons_owned[weapon]) return false;
  const Ammo ammo = weapon_info[weapon].ammo;
  if (ammo == Ammo::None) return true;
  // Ammo::None has already returned, so this keeps a type outside the table from indexing
  // player.ammo.
  if (Number(ammo) < 0 || Number(ammo) >= kNumAmmoTypes) return false;
  const int32_t held = player.ammo[ammo];
  return weapon == Weapon::Torpedo ? held >= kTorpedoCells : held > 0;
}

// During a change the pending weapon counts as the current one, not the one still in hand. Outside
// a level there is no answer.
std::optional<int> CurrentWeapon() {
  if (flow.state != GameState::Level) return std::nullopt;
  const Player& player = ConsolePlayer();
  const bool changing = player.pending_weapon != Weapon::NoChange;
  return Number(changing ? player.pending_weapon : player.ready_weapon);
}

// Gives the item's sprite number, not its slot index, and 0 when the cursor lies outside the
// slots.
int32_t ItemUnderCursor(const Player& player) {
  const Inventory& inventory = player.inventory;
  if (inventory.cursor < 0 || inventory.cursor >= std::ssize(inventory.slots)) return 0;
  return Number(inventory.slots[inventory.cursor].sprite);
}

void AddInventoryUse(TicCommand& command) {
  const Player& player = ConsolePlayer();
  const bool has_items = player.inventory.count > 0;
  if (G_KeyHeld(key_invUse)) {
    // With nothing to use, the drop key is not looked at either.
    if (has_items) {
      command.extra_buttons |= kExtraUseItem;
      command.inventory = ItemUnderCursor(player);
    }
  } else if (G_KeyHeld(key_invDrop) && has_items) {
    command.extra_buttons |= kExtraDropItem;
    command.inventory = ItemUnderCursor(player);
  }
  // Stands outside the chain above, so health can be asked for in the same tic as a use or a drop,
  // whatever the inventory count.
  if (G_KeyHeld(key_useHealth)) command.extra_buttons |= kExtraUseHealth;
}

// The key and the joystick bypass the countdown. It falls by one per call, and only while the
// mouse button is what asks for fire: from 2, a held button gives false, false, then true. Letting
// go does not clear what is left.
bool FireHeld() {
  if (G_KeyHeld(key_fire) || G_JoystickHeld(joyb_fire)) return true;
  if (!G_MouseHeld(mouseb_fire)) return false;
  if (mouse_fire_countdown < 1) return true;
  --mouse_fire_countdown;
  return false;
}

bool LevelShown() { return flow.state == GameState::Level; }

// A pending game action ends the title cycle at once, before the flow state has changed.
bool InTitleCycle() {
  return game_action == GameAction::None && !flow.single_demo &&
         (game.demo_playback || flow.state == GameState::DemoScreen);
}

// The chain stops at the first screen that takes the event, so a letter typed into chat never
// reaches the cheats or the automap. A pending action shuts the level's screens out, except in a
// single demo.
bool ScreenTakes(const InputEvent& event) {
  if (LevelShown() && (game_action == GameAction::None || flow.single_demo)) {
    if (screens.chat_responder(event) || screens.status_bar_responder(event) ||
        screens.automap_responder(event)) {
      return true;
    }
  }
  return flow.state == GameState::Finale && screens.finale_responder(event);
}

}  // namespace

// The first assignment clears whatever the command held, so it must stay ahead of the steps below,
// which add to it.
void G_MakeTicCommand(TicCommand& command, int32_t tic) {
  command = {.consistency = G_ConsistencyFor(tic)};
  if (G_KeyHeld(key_lookup)) command.extra_buttons |= kExtraLookUp;
  if (G_KeyHeld(key_lookdown)) command.extra_buttons |= kExtraLookDown;
  AddInventoryUse(command);

  const bool run = G_RunHeld() || G_SpeedKeyLocked();
  // Only a run key that is held centres the view: with permanent running, which the settings
  // choose by default, looking up or down could otherwise never last a tic.
  if (G_KeyHeld(key_speed) || G_JoystickHeld(joyb_speed)) {
    command.extra_buttons |= kExtraCentreView;
  }
  // At 15 health the player walks, at 16 he runs.
  const bool runs = run && ConsolePlayer().health > kTooHurtToRun;
  G_AddMovement(command, move_speeds,
                {.strafe = G_StrafeHeld(), .run = runs, .double_click_uses = dclick_use != 0});
  command.chat_char = screens.next_chat_char();

  if (G_KeyHeld(key_jump) || G_MouseHeld(mouseb_jump) || G_JoystickHeld(joyb_jump)) {
    command.extra_buttons |= kExtraJump;
  }
  if (FireHeld()) command.buttons |= kButtonFire;
  G_AddWeaponChange(command, kWeaponOrder, CurrentWeapon(), IsSelectable, kWeaponKeys);
  G_AddSpecialCommand(command);
  // Must follow G_AddSpecialCommand, which puts the request into the buttons. The slot is now on
  // its way, and own_save_pending lets G_GameTicker know the save as this program's own when the
  // command is handed out.
  if (AsksToSave(command.buttons)) {
    own_save_pending = true;
    unsent_save_slot.reset();
  }
  if (flow.lowres_turn) G_RoundTurn(command);
}

// The order matters: the spy key, the title cycle, the screens, and last the recording of input.
// An event taken earlier is not recorded, and in the title cycle nothing is.
bool G_GameResponder(const InputEvent& event) {
  const bool key_down = event.type == EventType::KeyDown;
  if (LevelShown() && key_down && event.key() == key_spy &&
      (flow.single_demo || game.skill == Skill::Easiest)) {
    G_NextDisplayPlayer(kMaxPlayers);
    return true;
  }
  if (InTitleCycle()) {
    if (flow.dev_mode && key_down && event.key() == kDevTitleStepKey) {
      D_TickTitlePage();
      return true;
    }
    if (!G_IsPress(event)) return false;
    screens.open_menu();
    return true;
  }
  if (ScreenTakes(event)) return true;
  return G_RecordInput(event, {MouseGainFor(mouse_sensitivity), MouseGainFor(mouse_sensitivity)});
}

// The slot is also kept here until a tic command carries it. A second request before then replaces
// the first.
void G_RequestSave(int slot) {
  unsent_save_slot = slot;
  G_RequestSaveCommand(slot);
}

}  // namespace tw::quarle
