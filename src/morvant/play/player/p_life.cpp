// A player's tic: moving, looking and flying by command, the eyes, the powers running out, and the
// view from a dead body.
#include <algorithm>

#include "engine/video/i_palette.h"
#include "morvant/play/p_attack.h"
#include "morvant/play/p_host.h"
#include "morvant/play/p_player.h"
#include "morvant/play/p_pspr.h"
#include "morvant/play/specials/p_spec.h"
#include "render/r_border.h"
#include "world/p_geometry.h"
#include "world/p_hands.h"
#include "world/p_motion.h"
#include "world/p_view.h"

namespace tw::morvant {

// There is one cursor for this machine, not one per player, so code that changes it checks for the
// console player first.
InventoryCursor inventory_cursor;
TorchFlicker torch_flicker;

namespace {

constexpr Fixed kThrustWhileMorphed = 2500;
constexpr int16_t kIce = 15;  // Thrust there is a quarter of the usual.
constexpr Fixed kClippedFeetViewDrop = 10_units;
constexpr int32_t kTorchColormap = 1;
// A value in the command's artifact field that asks for the next artifact instead of naming one to
// use.
constexpr uint8_t kNextArtifactCommand = 0xFF;
constexpr int32_t kBodyLeftBehind = 666;  // In special 2 once its player has asked for a new life.
constexpr int32_t kStartingWandCrystals = 50;

// Shared by all players, as the eyes' rules expect: one whose move was skipped this tic sees as
// the last one to move did.
bool on_ground = false;

bool IsSharewareWeapon(Weapon weapon) {
  using enum Weapon;
  return weapon == Staff || weapon == Wand || weapon == Crossbow || weapon == Claw ||
         weapon == Gauntlets;
}

bool Flies(const MapObject& body) { return body.flags2.Has(Flag2::Flies); }

void StopFlying(MapObject& body) {
  body.flags2.Clear(Flag2::Flies);
  body.flags.Clear(Flag::NoGravity);
}

void ApplyFlyCommand(Player& player) {
  MapObject& body = *player.body;
  const int32_t fly = FlyOf(player.cmd);
  if (player.power(Power::Flight) != 0) {
    if (fly == kLookOrFlyReset) {
      StopFlying(body);
    } else if (fly != 0) {
      // Set again for as long as the command is held, which makes up for the halving below.
      player.fly_height = 2 * fly;
      body.flags2.Set(Flag2::Flies);
      body.flags.Set(Flag::NoGravity);
    }
  } else if (fly > 0) {
    // Asking to rise without the power uses up a pair of wings, if the player has one.
    P_UseInventoryItem(player, Artifact::WingsOfGales);
  }
  // Tested separately, not as an else, because the wings used just above may already have set the
  // flag.
  if (Flies(body)) {
    body.vz = Units(player.fly_height);
    // The speed dies away once the command stops: from a height of 10 it goes 10, 5, 2, 1 and then
    // 0.
    player.fly_height /= 2;
  }
}

void ChangeWeapon(Player& player, uint8_t buttons) {
  Weapon wanted{WeaponSlotOf(buttons)};
  // Staff and gauntlets share a slot. An owner of the gauntlets gets them first, and asking again
  // with them in hand brings the staff.
  if (wanted == Weapon::Staff && player.weapons_owned[Weapon::Gauntlets] &&
      player.ready_weapon != Weapon::Gauntlets) {
    wanted = Weapon::Gauntlets;
  }
  if (player.weapons_owned[wanted] && wanted != player.ready_weapon &&
      (IsSharewareWeapon(wanted) || game.mode != GameMode::Shareware)) {
    player.pending_weapon = wanted;
  }
}

void HandleButtons(Player& player) {
  uint8_t& buttons = player.cmd.buttons;
  if (buttons & kButtonSpecial) {
    // With the special bit set, the other bits are not button presses, so the whole byte is
    // cleared before they can be taken for an attack, a use or a weapon change.
    buttons = 0;
    player.use_down = false;
  }
  if (buttons & kButtonChangeWeapon) ChangeWeapon(player, buttons);
  const bool use = buttons & kButtonUse;
  // Acts only on the tic the button goes down. Holding it does not use things over and over.
  if (use && !player.use_down) P_PlayerUse(*player.body);
  player.use_down = use;
}

void RunMorphCounter(Player& player) {
  if (player.morph_tics == 0) return;
  // The test is for exactly 0, so the count must be a multiple of 3, or it would step past and
  // keep falling.
  if (player.peck != 0) player.peck -= 3;
  if (--player.morph_tics == 0) P_UnmorphPlayer(player);
}

// The tome's weapons drop their powered forms. The furnace rod's flame cannot go on, so it is put
// back in the hand at once, at the cost of an orb.
void EndWeaponLevel2(Player& player) {
  const PlayerSprite& weapon = player.overlays[kWeaponOverlay];
  // In its ready and raise states the furnace has no flame going, so nothing needs to be cut
  // short.
  if (player.ready_weapon == Weapon::Furnace && !weapon.Is(State::FurnaceReady) &&
      !weapon.Is(State::FurnaceRaise)) {
    P_SetPlayerSprite(player, kWeaponOverlay, State::FurnaceReady);
    --player.ammo[Ammo::FlameOrbs];
    player.refire = 0;
  } else if (player.ready_weapon == Weapon::Staff || player.ready_weapon == Weapon::Gauntlets) {
    // Asking for the weapon already in hand makes the player change to it afresh, which ends the
    // powered ready state set by ApplyTome.
    player.pending_weapon = player.ready_weapon;
  }
}

void RunCounters(Player& player) {
  MapObject& body = *player.body;
  CountDown(player.power(Power::Invulnerability));
  CountDown(player.power(Power::Torch));
  if (int32_t& invisibility = player.power(Power::Invisibility); invisibility != 0) {
    // The flag was set when the power was given and must be cleared on the very tic the count
    // reaches 0, as later tics skip this block.
    if (--invisibility == 0) body.flags.Clear(Flag::PartlyInvisible);
  }
  if (int32_t& flight = player.power(Power::Flight); flight != 0) {
    if (--flight == 0) {
      // A player whose flight ends in mid-air has the view brought back to level while falling.
      if (body.z != body.floor_z) player.recentring = true;
      StopFlying(body);
    }
  }
  if (int32_t& tome = player.power(Power::WeaponLevel2); tome != 0) {
    if (--tome == 0) EndWeaponLevel2(player);
  }
  CountDown(player.damage_count);
  CountDown(player.bonus_count);
}

// Invulnerability wins over the torch. With neither running the colormap goes back to 0.
void UpdateFixedColormap(Player& player) {
  const int32_t invulnerability = player.power(Power::Invulnerability);
  const int32_t torch = player.power(Power::Torch);
  if (invulnerability != 0) {
    player.fixed_colormap = P_BlinkingColormap(invulnerability, kInverseColormap);
  } else if (torch == 0) {
    player.fixed_colormap = 0;
  } else if (torch <= kPowerWarningTics) {
    // In the last tics the light blinks as a warning, eight tics off and eight on, following bit 8
    // of the time left.
    player.fixed_colormap = torch & 8 ? 0 : kTorchColormap;
  } else if (player.is_console()) {
    // The flicker state exists once for this machine, so stepping it for other players would
    // disturb it.
    torch_flicker.Step(player.fixed_colormap);
  }
}

}  // namespace

void P_ThrustPlayer(Player& player, Angle angle, Fixed move) {
  MapObject& body = *player.body;
  const bool flying_above_floor = player.power(Power::Flight) != 0 && body.z > body.floor_z;
  // Ice weakens the push of anyone who is not flying above it, so walking starts and stops slowly
  // there.
  if (!flying_above_floor && SectorOf(body).special == kIce) move >>= 2;
  P_Push(body, angle, move);
}

void P_MovePlayerByCommand(Player& player) {
  MapObject& body = *player.body;
  const TicCommand& cmd = player.cmd;
  // The turn fills the upper 16 bits of the angle.
  body.angle += cmd.turn << 16;
  // Must be worked out before P_ComputeViewHeight runs, which reads it through the shared
  // variable.
  on_ground = body.z <= body.floor_z || body.flags2.Has(Flag2::OnThing);
  // A player in the air who is not flying has no control and keeps the speed from before.
  if (on_ground || Flies(body)) {
    const Fixed thrust = player.morph_tics != 0 ? kThrustWhileMorphed : kThrustPerMove;
    if (cmd.forward != 0) P_ThrustPlayer(player, body.angle, cmd.forward * thrust);
    if (cmd.side != 0) P_ThrustPlayer(player, body.angle - kAngle90, cmd.side * thrust);
  }
  if (cmd.forward != 0 || cmd.side != 0) {
    // Running starts only from the standing state, so an attack or pain animation is not cut off
    // by walking.
    if (body.state == State::PlayerStand) {
      P_ChangeMobjState(body, State::PlayerRun);
    } else if (body.state == State::ChickenPlayerStand) {
      P_ChangeMobjState(body, State::ChickenPlayerRun);
    }
  }
  P_ApplyLookCommand(player, player.recentring);
  ApplyFlyCommand(player);
}

void P_ComputeViewHeight(Player& player) {
  const MapObject& body = *player.body;
  // The eyes sink only for a living player whose feet are on the floor of a liquid, not for one
  // flying over it.
  const bool wading = body.flags2.Has(Flag2::FeetClipped) &&
                      player.player_state == PlayerState::Alive && body.z <= body.floor_z;
  P_PlaceEyes(player, body,
              {.full_height = kViewHeight,
               .hovering = Flies(body) && !on_ground,
               .morphed = player.morph_tics != 0,
               .sink = wading ? kClippedFeetViewDrop : 0});
}

void P_PlayerDeathView(Player& player) {
  MapObject& body = *player.body;
  P_MovePlayerSprites(player);
  // The dead skip P_MovePlayerByCommand, so the shared value is refreshed here before the eyes are
  // placed.
  on_ground = body.z <= body.floor_z;
  if (body.type == Thing::Skull) {
    P_TiltSeveredView(player, on_ground);
  } else {
    // The eyes sink one unit a tic until they reach kDeadViewHeight.
    player.view_height = std::max(player.view_height - 1_units, kDeadViewHeight);
    player.view_delta = 0;
    P_LevelDeadView(player);
  }
  P_ComputeViewHeight(player);

  // The red of the damage fades only once the view has turned to the killer.
  if (P_TurnToKiller(body, player.attacker)) CountDown(player.damage_count);
  // The dead player stays as they are until the use button is pressed.
  if (!(player.cmd.buttons & kButtonUse)) return;
  if (player.is_console()) {
    I_ApplyPalette(V_GamePalette(0));
    inventory_cursor.bar_slot = 0;
    inventory_cursor.cursor = 0;
    torch_flicker = {};
  }
  // The new life itself is not given here; this state only asks for it.
  player.player_state = PlayerState::Reborn;
  body.special2.value = kBodyLeftBehind;
}

// Builds a fresh record and copies over what outlives death. A field not named here falls back to
// its default, so a new one that must survive has to be added.
void G_PlayerReborn(Player& player) {
  Player fresh;
  fresh.frags = player.frags;
  fresh.kill_count = player.kill_count;
  fresh.item_count = player.item_count;
  fresh.secret_count = player.secret_count;
  fresh.did_secret = player.did_secret || game.map == 9;

  fresh.use_down = fresh.attack_down = true;  // A button that is still held must not act.
  fresh.health = kMaxHealth;
  fresh.ready_weapon = fresh.pending_weapon = Weapon::Wand;
  fresh.weapons_owned[Weapon::Staff] = fresh.weapons_owned[Weapon::Wand] = true;
  fresh.ammo[Ammo::WandCrystals] = kStartingWandCrystals;
  // Undoes the doubling from a bag of holding, which is lost along with the backpack flag.
  fresh.max_ammo = max_ammo;
  player = fresh;
  // The old record's message went with it, and so does the hold of a priority one, whose timer
  // would otherwise never reach 0 again.
  message_locked = false;

  if (player.is_console()) {
    inventory_cursor = {};
    play_host.redraw_status_bar();
  }
}

// Runs one tic for one player. A dead player gets only the message timer and the death view; a
// living one moves first, then acts, and the powers count down last.
void P_UpdatePlayer(Player& player) {
  MapObject& body = *player.body;
  // Set from the cheat on each tic, so switching the cheat off clears the flag again.
  body.flags.Set(Flag::PassesWalls, player.cheats.Has(Cheat::NoClip));
  P_ObeyWeaponPull(player, body);
  // Acts only on the tic the count arrives at 0. After that it runs on below 0 without effect
  // until a new message sets it.
  if (--player.message_tics == 0) {
    message_locked = false;
    border_requests.top = true;
  }
  if (player.player_state == PlayerState::Dead) {
    P_PlayerDeathView(player);
    return;
  }
  if (player.morph_tics != 0) P_MorphedPlayerTick(player);

  if (body.reaction_time != 0) {
    // While this lasts, turning, walking, looking and flying are all ignored, though artifacts and
    // buttons below still work.
    --body.reaction_time;
  } else {
    P_MovePlayerByCommand(player);
  }
  // Follows the move so that the eyes are placed from the new position and the fresh on_ground.
  P_ComputeViewHeight(player);
  if (SectorOf(body).special != 0) P_PlayerInSpecialSector(player);

  // From here on an artifact may have given the player another body.
  if (player.cmd.artifact == kNextArtifactCommand) {
    P_NextInventoryItemOfConsole(player);
  } else if (player.cmd.artifact != 0) {
    P_UseInventoryItem(player, Artifact{player.cmd.artifact});
  }
  // This and the calls after it look up player.body themselves, so they reach the new body and not
  // the reference taken at the top.
  HandleButtons(player);
  RunMorphCounter(player);
  P_MovePlayerSprites(player);
  RunCounters(player);
  // Comes after the counters so that a power that ran out on this tic also loses its colours on
  // this tic.
  UpdateFixedColormap(player);
}

}  // namespace tw::morvant
