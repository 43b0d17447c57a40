// From input events to the console player's tic commands: movement at the speeds of the player's
// class, looking and flying, jumping, weapons, and the artifacts of the inventory bar.
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "sarnu/game/g_game.h"
#include "sarnu/game/g_screens.h"
#include "sarnu/play/p_inventory.h"
#include "shell/g_input.h"
#include "shell/g_ticker.h"

namespace tw::sarnu {
namespace {

// By class, the pig last.
constexpr EnumArray<PlayerClass, MoveSpeeds, 4> kMoveSpeeds{{{
    {.forward = {29, 60}, .side = {27, 59}, .limit = 60},
    {.forward = {25, 50}, .side = {24, 40}, .limit = 50},
    {.forward = {22, 46}, .side = {21, 37}, .limit = 45},
    {.forward = {24, 49}, .side = {23, 39}, .limit = 49},
}}};

constexpr WeaponSlot kWeaponOrder[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
constexpr int kWeaponKeys = 4;

struct {
  bool artifact_latch = true;  // A press of the use key sends one use; its release the next.
  bool suicide_request = false;
} local;

bool IsSelectable(int weapon) { return ConsolePlayer().weapon_owned[Weapon{weapon}]; }

std::optional<int> CurrentWeapon() {
  const Player& player = ConsolePlayer();
  if (flow.state != GameState::Level || player.morphed()) return std::nullopt;
  const Weapon current =
      player.pending_weapon == Weapon::NoChange ? player.ready_weapon : player.pending_weapon;
  return Number(current);
}

uint8_t ArtifactByte(Artifact type) { return static_cast<uint8_t>(Number(type)); }

// The use key, with the run key held under "-artiskip", steps the cursor back instead.
uint8_t UseArtifactKey() {
  if (!G_KeyHeld(key_useartifact)) return 0;
  if (G_KeyHeld(key_speed) && artifact_skip) {
    if (G_ArtifactUnderCursor() != Artifact::None) {
      G_ReleaseKey(key_useartifact);
      P_MoveInventoryCursor(ConsolePlayer());
    }
    return 0;
  }
  if (inventory_bar_open) {
    G_CloseInventoryBar();
    local.artifact_latch = false;
    return 0;
  }
  if (!std::exchange(local.artifact_latch, false)) return 0;
  return ArtifactByte(G_ArtifactUnderCursor()) & kCommandArtifactMask;
}

struct HotKey {
  KeyCode* key;
  Artifact artifact;
};

// The first held key that applies, and only while nothing else is asked of the artifact byte.
uint8_t HotKeyArtifact() {
  if (G_KeyHeld(key_arti_all)) {
    G_ReleaseKey(key_arti_all);
    return kCommandUseAllArtifacts;
  }
  const Player& player = ConsolePlayer();
  // Only a hurt body drinks; otherwise the keys after this one are asked.
  if (G_KeyHeld(key_arti_health) && player.body && player.body->health < 100) {
    G_ReleaseKey(key_arti_health);
    return ArtifactByte(Artifact::HealerFlask);
  }
  const HotKey keys[] = {
      {&key_arti_poisonbag, Artifact::BombFlask},
      {&key_arti_blastradius, Artifact::BlastDisc},
      {&key_arti_teleport, Artifact::BlinkDevice},
      {&key_arti_teleportother, Artifact::BanishingStone},
      {&key_arti_egg, Artifact::SwineCharm},
  };
  for (const HotKey& hot : keys) {
    if (!G_KeyHeld(*hot.key)) continue;
    G_ReleaseKey(*hot.key);
    return ArtifactByte(hot.artifact);
  }
  if (G_KeyHeld(key_arti_invulnerability) && player.powers[Power::Invulnerability] == 0) {
    G_ReleaseKey(key_arti_invulnerability);
    return ArtifactByte(Artifact::WardIcon);
  }
  return 0;
}

uint8_t ChooseArtifact() {
  uint8_t artifact = UseArtifactKey();
  if (G_KeyHeld(key_jump) || G_MouseHeld(mouseb_jump) || G_JoystickHeld(joyb_jump)) {
    artifact |= kCommandJump;
  }
  if (std::exchange(local.suicide_request, false)) artifact |= kCommandSuicide;
  if (artifact == 0) artifact = HotKeyArtifact();
  return artifact;
}

bool AttackHeld() {
  return G_KeyHeld(key_fire) || G_MouseHeld(mouseb_fire) || G_JoystickHeld(joyb_fire);
}

void SpeedUp(TicCommand& command) {
  command.forward = static_cast<int8_t>(command.forward * 3 >> 1);
  command.side = static_cast<int8_t>(command.side * 3 >> 1);
}

// The first press of a browse key opens the bar, and is not taken.
std::optional<bool> BrowseInventory(KeyCode key) {
  const bool left = key == key_invleft;
  if (!left && key != key_invright) return std::nullopt;
  inventory_bar_tics = kInventoryBarTics;
  if (!inventory_bar_open) {
    inventory_bar_open = true;
    return false;
  }
  InventoryCursor& cursor = inventory_cursor;
  if (left) {
    if (cursor.slot > 0) {
      --cursor.slot;
      cursor.bar_position = std::max(cursor.bar_position - 1, 0);
    }
  } else if (cursor.slot < ConsolePlayer().inventory_slots - 1) {
    ++cursor.slot;
    cursor.bar_position = std::min(cursor.bar_position + 1, kLastBarPosition);
  }
  return true;
}

}  // namespace

void G_ClearArtifactLatch() { local.artifact_latch = false; }

void G_RequestSuicide() { local.suicide_request = true; }

void G_ClearGameInput() { G_ClearInput(); }

bool G_GameResponder(const InputEvent& event) {
  const bool in_level = flow.state == GameState::Level;
  if (event.type == EventType::KeyUp && event.key() == key_useartifact) {
    if (!inventory_bar_open) ConsolePlayer().ready_artifact = G_ArtifactUnderCursor();
    local.artifact_latch = true;
  }
  if (in_level && event.type == EventType::KeyDown && event.key() == key_spy && !game.deathmatch) {
    G_NextDisplayPlayer(max_players);
    return true;
  }
  if (screens.chat_responder(event)) return true;
  if (in_level && (screens.cheat_responder(event) || screens.automap_responder(event))) {
    return true;
  }
  if (event.type == EventType::KeyDown) {
    // A weapon key bound also to a browse key does both.
    G_NoteWeaponKey(event.key());
    if (const std::optional<bool> taken = BrowseInventory(event.key())) return *taken;
  }
  const int gain = MouseGainFor(mouse_sensitivity);
  return G_RecordInput(event, {gain, gain}, /*may_pause=*/!flow.menu_active);
}

void G_MakeTicCommand(TicCommand& command, int32_t tic) {
  const Player& player = ConsolePlayer();
  command = {.consistency = G_ConsistencyFor(tic)};
  const PlayerClass player_class =
      std::clamp(player.player_class, PlayerClass::Fighter, PlayerClass::Pig);
  const bool run = G_RunHeld() || G_SpeedKeyLocked();
  const LookAndFly codes = G_ReadLookAndFly();
  command.artifact = ChooseArtifact();
  command.chat_char = screens.next_chat_char();
  if (AttackHeld()) command.buttons |= kButtonFire;
  G_AddWeaponChange(command, kWeaponOrder, CurrentWeapon(), IsSelectable, kWeaponKeys);
  G_AddMovement(
      command, kMoveSpeeds[player_class],
      {.strafe = G_StrafeHeld(), .run = run, .double_click_uses = true, .mouse_steps = false});
  if (player.powers[Power::Speed] != 0 && !player.morphed()) SpeedUp(command);
  command.look_fly = G_EncodeLookFly(codes, player.player_state == PlayerState::Alive);
  G_AddSpecialCommand(command);
  if (flow.lowres_turn) G_RoundTurn(command);
}

}  // namespace tw::sarnu
