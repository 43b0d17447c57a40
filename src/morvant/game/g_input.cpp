/*
 * Turns input into the console player's tic commands in two steps. G_GameResponder takes events as
 * they come: during a level it offers them to chat, cheats and the map, then lets the browse keys
 * move the inventory cursor and has the rest recorded. G_MakeTicCommand reads the held keys and
 * buttons into one command. The two meet in inventory_cursor and artifact_requested, which make a
 * press of the artifact key close an open bar first and use the artifact only at a later press.
 */
#include "morvant/game/g_input.h"

#include <algorithm>
#include <optional>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "morvant/game/d_main.h"
#include "morvant/play/p_player.h"
#include "morvant/ui/am_map.h"
#include "morvant/ui/ct_chat.h"
#include "morvant/ui/sb_bar.h"
#include "shell/g_flow.h"
#include "shell/g_input.h"
#include "shell/g_ticker.h"

namespace tw::morvant {
namespace {

constexpr int kWeaponKeys = 7;
constexpr KeyCode kSpyKey = 216;
// Unbound by default; held, it reads the tome of vigor, unless its power is already on.
constexpr KeyCode kTomeKey = 127;
// The cursor stops at position 6 while the slot may go on: with eight slots, stepping right from
// slot 6 gives slot 7 and leaves the cursor at 6.
constexpr int kLastCursorPosition = 6;

constexpr WeaponSlot Row(Weapon weapon) { return {Number(weapon), Number(weapon)}; }

// The gauntlets share the staff's number; the beak is never stepped to.
constexpr WeaponSlot kWeaponOrder[] = {
    Row(Weapon::Staff),   {Number(Weapon::Gauntlets), Number(Weapon::Staff)},
    Row(Weapon::Wand),    Row(Weapon::Crossbow),
    Row(Weapon::Claw),    Row(Weapon::Runestaff),
    Row(Weapon::Furnace), Row(Weapon::Mace),
    Row(Weapon::Beak),
};

// A press of the artifact key sends one use; its release allows the next.
bool artifact_requested = true;

bool IsSelectable(int number) {
  const Weapon weapon{number};
  return weapon != Weapon::Beak && ConsolePlayer().weapons_owned[weapon];
}

// A weapon change still under way counts as done, so a second step goes on from the weapon already
// asked for. Outside a level, or with a player who is not alive, there is none.
std::optional<int> CurrentWeapon() {
  const Player& player = ConsolePlayer();
  if (flow.state != GameState::Level || player.player_state != PlayerState::Alive) {
    return std::nullopt;
  }
  const bool changing = player.pending_weapon != Weapon::NoChange;
  return Number(changing ? player.pending_weapon : player.ready_weapon);
}

Artifact SelectedArtifact() {
  const Player& player = ConsolePlayer();
  const int slot = inventory_cursor.bar_slot;
  if (slot < 0 || slot >= kInventorySlots) return Artifact::None;
  return player.inventory[slot].artifact;
}

uint8_t ArtifactByte(Artifact artifact) { return static_cast<uint8_t>(artifact); }

// Zero asks for nothing. With the speed key held, a press can send the skip value; with the bar
// open, it only closes the bar; otherwise it uses the selected artifact. Clearing
// artifact_requested keeps a key held over several tics from using one artifact after another.
uint8_t ChooseArtifact() {
  uint8_t artifact = 0;
  if (G_KeyHeld(key_useartifact)) {
    if (G_KeyHeld(key_speed) && !command_line.no_artifact_skip) {
      if (SelectedArtifact() != Artifact::None) {
        G_ReleaseKey(key_useartifact);
        artifact = kSkipArtifact;
      }
    } else if (inventory_cursor.bar_open) {
      G_CloseInventoryBar();
      artifact_requested = false;
    } else if (artifact_requested) {
      artifact_requested = false;
      artifact = ArtifactByte(SelectedArtifact());
    }
  }
  // The tome gives way to an artifact chosen above, since a command carries one artifact byte.
  // Releasing the key makes one press send one tome.
  if (G_KeyHeld(kTomeKey) && artifact == 0 && !ConsolePlayer().power(Power::WeaponLevel2)) {
    G_ReleaseKey(kTomeKey);
    artifact = ArtifactByte(Artifact::TomeOfVigor);
  }
  return artifact;
}

// The keys that browse the inventory bar, and whether they used the event; nothing for other
// keys. The first press only opens the bar, and is not used.
std::optional<bool> BrowseInventory(KeyCode key) {
  const bool left = key == key_invleft;
  if (!left && key != key_invright) return std::nullopt;
  inventory_cursor.bar_tics = kInventoryBarTics;
  if (!inventory_cursor.bar_open) {
    inventory_cursor.bar_open = true;
    return false;
  }
  InventoryCursor& bar = inventory_cursor;
  if (left) {
    if (bar.bar_slot > 0) {
      --bar.bar_slot;
      bar.cursor = std::max(bar.cursor - 1, 0);
    }
  } else if (bar.bar_slot < ConsolePlayer().slot_count - 1) {
    ++bar.bar_slot;
    bar.cursor = std::min(bar.cursor + 1, kLastCursorPosition);
  }
  return true;
}

bool ScreenTakes(const InputEvent& event) {
  return CT_ChatResponder(event) || SB_CheatResponder(event) || AM_HandleKey(event);
}

}  // namespace

// Closing leaves bar_slot alone, so the choice can still be read after bar_open is cleared.
void G_CloseInventoryBar() {
  inventory_cursor.bar_open = false;
  ConsolePlayer().ready_artifact = SelectedArtifact();
}

bool G_GameResponder(const InputEvent& event) {
  const bool in_level = flow.state == GameState::Level;
  if (event.type == EventType::KeyUp && event.key() == key_useartifact) {
    if (!inventory_cursor.bar_open) ConsolePlayer().ready_artifact = SelectedArtifact();
    artifact_requested = true;
  }
  if (in_level && event.type == EventType::KeyDown && event.key() == kSpyKey && !game.deathmatch) {
    G_NextDisplayPlayer(kMaxPlayers);
    return true;
  }
  if (in_level && ScreenTakes(event)) return true;
  if (event.type == EventType::KeyDown) {
    // A weapon key bound also to a browse key does both.
    G_NoteWeaponKey(event.key());
    // This returns before G_RecordInput, so the press of a browse key is not recorded as held.
    if (const std::optional<bool> used = BrowseInventory(event.key())) return *used;
  }

  const int gain = MouseGainFor(mouse_sensitivity);
  return G_RecordInput(event, {gain, gain}, /*may_pause=*/!flow.menu_active);
}

void G_MakeTicCommand(TicCommand& command, int32_t tic) {
  // Assigning a whole new command resets the fields not named here, which the later steps fill or
  // add bits to.
  command = {.chat_char = CT_PopChatChar(), .consistency = G_ConsistencyFor(tic)};
  G_AddMovement(
      command, MoveSpeeds{},
      {.strafe = G_StrafeHeld(), .run = G_RunHeld(), .double_click_uses = dclick_use != 0});
  if (G_KeyHeld(key_fire) || G_MouseHeld(mouseb_fire) || G_JoystickHeld(joyb_fire)) {
    command.buttons |= kButtonFire;
  }
  const LookAndFly codes = G_ReadLookAndFly();
  command.artifact = ChooseArtifact();
  G_AddWeaponChange(command, kWeaponOrder, CurrentWeapon(), IsSelectable, kWeaponKeys);
  command.look_fly = G_EncodeLookFly(codes, ConsolePlayer().player_state == PlayerState::Alive);
  G_AddSpecialCommand(command);
  if (flow.lowres_turn) G_RoundTurn(command);
}

}  // namespace tw::morvant
