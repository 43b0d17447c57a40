/*
 * Runs a player's tic and resets the player for a new life. For a living player, P_UpdatePlayer
 * moves the body, sets the eye height, then handles sector effects, buttons, weapon overlays and
 * counters. A dead one only sinks its view and waits for the use button, which marks it Reborn;
 * P_SpawnPlayer acts on that mark through G_PlayerReborn. The movement and death steps set
 * on_ground and the view step reads it, so the view must come after them.
 */
#include "vell/play/p_player.h"

#include <algorithm>

#include "engine/patch/deh_str.h"
#include "vell/data/tuning.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_motion.h"
#include "vell/play/p_weapon.h"
#include "vell/play/specials/p_spec.h"
#include "world/p_geometry.h"
#include "world/p_hands.h"

namespace tw::vell {
namespace {

constexpr int32_t kVisorColormap = 1;

// Shared by all players: one frozen by a teleport bobs as the last one to move did.
bool on_ground = false;

void P_MovePlayerByCommand(Player& player) {
  MapObject& body = *player.body;
  const TicCommand& cmd = player.cmd;
  // The shift puts the turn in the angle's upper half: where a full circle is 2^32, a turn of
  // 16384 is a quarter of it.
  body.angle += cmd.turn << 16;
  on_ground = body.z <= body.floor_z;
  // In the air the command can still turn the body but gives no thrust.
  if (on_ground) {
    P_Push(body, body.angle, cmd.forward * kThrustPerMove);
    P_Push(body, body.angle - kAngle90, cmd.side * kThrustPerMove);
  }
  // Running starts only from the standing state, so an attack under way is not cut short.
  if ((cmd.forward != 0 || cmd.side != 0) && body.state == State::PlayerStand) {
    P_ChangeMobjState(body, State::PlayerRun);
  }
}

void P_ComputeViewHeight(Player& player) {
  const MapObject& body = *player.body;
  P_UpdateBob(player, body);
  if (player.cheats.Has(Cheat::NoMomentum) || !on_ground) {
    player.view_z = body.z + player.view_height;  // Even above the ceiling, as it always was.
    return;
  }
  // A dead player's height is set by P_PlayerDeathView, and recovery would work against it.
  if (player.player_state == PlayerState::Alive) P_RecoverViewHeight(player);
  player.view_z =
      std::min(body.z + player.view_height + P_ViewBob(player), body.ceiling_z - kHeadroom);
}

void P_PlayerDeathView(Player& player) {
  MapObject& body = *player.body;
  P_MoveWeaponSprites(player);
  player.view_height = std::max(player.view_height - 1_units, kDeadViewHeight);
  player.view_delta = 0;
  on_ground = body.z <= body.floor_z;
  P_ComputeViewHeight(player);

  // RunCounters is not reached after death, so the damage count falls here, and only while
  // P_TurnToKiller returns true.
  if (P_TurnToKiller(body, player.attacker)) CountDown(player.damage_count);
  if (player.cmd.buttons & kButtonUse) player.player_state = PlayerState::Reborn;
}

void P_PlayerUse(MapObject& body) {
  const auto use = [&](Line& line, LineSide side) { P_UseLineSpecial(body, line, side); };
  if (!P_UseLineAhead(body, use)) S_PlaySound(body, Sound::NoWay);
}

void HandleButtons(Player& player) {
  uint8_t& buttons = player.cmd.buttons;
  // With this bit set the byte holds no ordinary buttons, so it is emptied before the tests below
  // can misread it as a weapon change or a use.
  if (buttons & kButtonSpecial) buttons = 0;
  if (buttons & kButtonChangeWeapon) {
    P_SelectWeapon(player, Weapon{WeaponSlotOf(buttons)});
  }
  const bool use = buttons & kButtonUse;
  // Acts on the press alone: use_down remembers the last tic, so a held button works once.
  if (use && !player.use_down) P_PlayerUse(*player.body);
  player.use_down = use;
}

void RunCounters(Player& player) {
  auto& powers = player.powers;
  // Strength counts up from its start and never runs out here; other code only asks whether it is
  // nonzero.
  if (powers[Power::Strength] != 0) ++powers[Power::Strength];
  // Tested before the countdown, so the flag goes in the same tic in which the last tic of the
  // power is used up.
  if (powers[Power::Invisibility] == 1) player.body->flags.Clear(Flag::PartlyInvisible);
  for (const Power timed : {Power::Invulnerability, Power::Invisibility, Power::LightAmplification,
                            Power::RadiationSuit}) {
    CountDown(powers[timed]);
  }
  CountDown(player.damage_count);
  CountDown(player.bonus_count);
}

// Invulnerability hides the visor's effect while both run. It must follow RunCounters to see this
// tic's counts.
int32_t FixedColormap(const Player& player) {
  const int32_t invulnerability = player.powers[Power::Invulnerability];
  if (invulnerability != 0) return P_BlinkingColormap(invulnerability, kInverseColormap);
  return P_BlinkingColormap(player.powers[Power::LightAmplification], kVisorColormap);
}

}  // namespace

void Player::Tell(const char* text) { message = DEH_LookupString(text); }

// Builds a fresh player and copies it over the old one, so a field that is not carried across here
// returns to its default. A new score that should outlive death has to be added to the list.
void G_PlayerReborn(Player& player) {
  Player fresh;
  fresh.frags = player.frags;
  fresh.kill_count = player.kill_count;
  fresh.item_count = player.item_count;
  fresh.secret_count = player.secret_count;

  fresh.use_down = fresh.attack_down = true;  // A button that is still held must not act.
  fresh.health = tuning.initial_health;
  fresh.ready_weapon = fresh.pending_weapon = Weapon::Pistol;
  fresh.weapons_owned[Weapon::Fist] = fresh.weapons_owned[Weapon::Pistol] = true;
  fresh.ammo[Ammo::Bullets] = tuning.initial_bullets;
  std::ranges::transform(ammo_info, fresh.max_ammo.begin(), &AmmoInfo::maximum);
  player = fresh;
}

void P_UpdatePlayer(Player& player) {
  MapObject& body = *player.body;
  body.flags.Set(Flag::PassesWalls, player.cheats.Has(Cheat::NoClip));
  P_ObeyWeaponPull(player, body);
  if (player.player_state == PlayerState::Dead) {
    P_PlayerDeathView(player);
    return;
  }

  // While reaction_time lasts the body can neither turn nor thrust, but its view, buttons and
  // weapon carry on.
  if (body.reaction_time != 0) {
    --body.reaction_time;
  } else {
    P_MovePlayerByCommand(player);
  }
  P_ComputeViewHeight(player);
  if (SectorOf(body).special != 0) P_PlayerInSpecialSector(player);
  HandleButtons(player);
  P_MoveWeaponSprites(player);
  RunCounters(player);
  player.fixed_colormap = FixedColormap(player);
}

}  // namespace tw::vell
