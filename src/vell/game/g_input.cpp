/*
 * Decides who gets an input event and builds the console player's command for a tic. G_HandleEvent
 * offers an event first to the spy key, then to the title sequence, then to the current screen,
 * and what is left goes to G_RecordInput. G_MakeTicCommand turns the held keys and buttons into
 * movement, fire, a weapon change and special commands.
 */
#include "vell/game/g_input.h"

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "shell/g_flow.h"
#include "shell/g_ticker.h"
#include "vell/game/g_game.h"
#include "vell/play/p_player.h"
#include "vell/ui/am_map.h"
#include "vell/ui/f_finale.h"
#include "vell/ui/hu_hud.h"
#include "vell/ui/m_menu.h"
#include "vell/ui/st_cheats.h"

namespace tw::vell {
namespace {

constexpr int kWeaponKeys = 8;

// Some weapons share a slot, and the player's own rules choose between them.
constexpr WeaponSlot Row(Weapon weapon, Weapon slot) { return {Number(weapon), Number(slot)}; }
constexpr WeaponSlot Row(Weapon weapon) { return Row(weapon, weapon); }

constexpr WeaponSlot kWeaponOrder[] = {
    Row(Weapon::Fist),
    Row(Weapon::Chainsaw, Weapon::Fist),
    Row(Weapon::Pistol),
    Row(Weapon::Shotgun),
    Row(Weapon::DoubleShotgun, Weapon::Shotgun),
    Row(Weapon::Chaingun),
    Row(Weapon::RocketLauncher),
    Row(Weapon::PlasmaRifle),
    Row(Weapon::ArcCannon),
};

bool IsSelectable(int number) {
  const Player& player = ConsolePlayer();
  const Weapon weapon{number};
  if (!player.weapons_owned[weapon]) return false;
  switch (weapon) {
    case Weapon::DoubleShotgun:
      // Depends on the logical mission, so Zurb refuses it just as Vell does.
      return G_LogicalMission() != GameMission::Vell;
    case Weapon::PlasmaRifle:
    case Weapon::ArcCannon:
      return game.mission != GameMission::Vell || game.mode != GameMode::Shareware;
    case Weapon::Fist:
      // The chainsaw takes the fist's place in their shared slot until the player has Strength.
      return !player.weapons_owned[Weapon::Chainsaw] || player.powers[Power::Strength] != 0;
    default:
      return true;
  }
}

std::optional<int> CurrentWeapon() {
  if (flow.state != GameState::Level) return std::nullopt;
  const Player& player = ConsolePlayer();
  const bool changing = player.pending_weapon != Weapon::NoChange;
  // A change under way counts as done, so that a second step starts from the weapon just chosen
  // and not from the old one.
  return Number(changing ? player.pending_weapon : player.ready_weapon);
}

// A sensitivity of 0 switches the axis off.
int GainFor(int sensitivity) { return sensitivity == 0 ? 0 : MouseGainFor(sensitivity); }

bool IsSpyKey(const InputEvent& event) {
  return flow.state == GameState::Level && event.type == EventType::KeyDown &&
         event.key() == key_spy && (flow.single_demo || !game.deathmatch);
}

bool InTitleSequence() {
  return game_action == GameAction::Nothing && !flow.single_demo &&
         (game.demo_playback || flow.state == GameState::DemoScreen);
}

bool ScreenTakes(const InputEvent& event) {
  if (flow.state == GameState::Finale) return F_FinaleResponder(event);
  // The first to use the event ends the chain, so letters typed into a chat do not also reach the
  // cheats or the map.
  return flow.state == GameState::Level &&
         (HU_ChatResponder(event) || ST_CheatResponder(event) || AM_HandleKey(event));
}

}  // namespace

bool G_HandleEvent(const InputEvent& event) {
  if (IsSpyKey(event)) {
    G_NextDisplayPlayer(kMaxPlayers);
    return true;
  }
  if (InTitleSequence()) {
    // Events that are no press go unused here and are not recorded either.
    if (!G_IsPress(event)) return false;
    M_OpenMainMenu();
    return true;
  }
  return ScreenTakes(event) ||
         G_RecordInput(event, {GainFor(mouse_sensitivity), GainFor(mouse_sensitivity_y)});
}

void G_MakeTicCommand(TicCommand& command, int32_t tic) {
  // Assigning the whole command clears what an earlier tic left in it, such as the fire bit, which
  // the code below can set but not clear.
  command = {.chat_char = HU_PopChatChar(), .consistency = G_ConsistencyFor(tic)};
  G_AddMovement(command, move_speeds,
                {.strafe = G_StrafeHeld() || G_KeyHeld(key_strafe_alt),
                 .run = G_RunHeld() || G_SpeedKeyLocked(),
                 .double_click_uses = dclick_use != 0});
  if (G_KeyHeld(key_fire) || G_MouseHeld(mouseb_fire) || G_JoystickHeld(joyb_fire)) {
    command.buttons |= kButtonFire;
  }
  G_AddWeaponChange(command, kWeaponOrder, CurrentWeapon(), IsSelectable, kWeaponKeys);
  G_AddSpecialCommand(command);
  // Comes after the movement has been added, since it works on the finished turn.
  if (flow.lowres_turn) G_RoundTurn(command);
}

}  // namespace tw::vell
