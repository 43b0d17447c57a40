// A player's tic: moving, looking, flying and jumping by command, the eyes, the powers running out,
// and the view from a dead body.
#include <algorithm>

#include "engine/video/i_palette.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/level/specials/p_sectors.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_map.h"
#include "sarnu/play/p_morph.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_spawn.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_weapon.h"
#include "world/m_random.h"
#include "world/p_flight.h"
#include "world/p_geometry.h"
#include "world/p_view.h"

namespace tw::sarnu {
namespace {

// Runs one player's share of a tic, with P_UpdatePlayer as the driver. A dead player goes to
// P_DeadPlayerTick and no further; a living one moves, has the eyes placed, meets the sector and
// terrain, and then acts on artifacts, buttons, the morph timer, weapon sprites and power
// counters, in that order. P_MovePlayerByCommand measures on_ground, which the eyes and the jump
// read later in the tic. G_ResetPlayer stands apart and rebuilds a player's record for a new life.
constexpr Fixed kAirThrustPerMove = 256;
constexpr Fixed kJumpSpeed = 9_units;
constexpr Fixed kPigJumpSpeed = 6_units;
constexpr int32_t kJumpDelay = 18;
constexpr int32_t kTorchColormap = 1;
constexpr int32_t kBodyLeftBehind = 666;  // In scratch2 once its player has asked for a new life.
constexpr Fixed kTrailSpeed = 12_units;
constexpr Fixed kDiveSpeed = -39_units;  // Falling this fast, a body that takes off falls silent.
constexpr Angle kMaxDeadTurn = Degrees(5);
constexpr Angle kFacingKiller = Degrees(10);

// Shared by all players, as the eyes' rules expect: one whose move was skipped this tic sees as
// the last one to move did.
bool on_ground = false;
// One is enough for all players, since UpdateFixedColormap steps it for the console player alone.
TorchFlicker torch_flicker;

bool Flies(const MapObject& body) { return body.flags2.Has(Flag2::Flies); }

void StopFlying(MapObject& body) {
  body.flags2.Clear(Flag2::Flies);
  body.flags.Clear(Flag::NoGravity);
}

void ApplyFlyCommand(Player& player) {
  MapObject& body = *player.body;
  const int32_t fly = FlyOf(player.cmd);
  // Without the power an upward command tries to use the wings, which does nothing if none are
  // carried. Steering is in the other branches, so it needs the power to be running already.
  if (player.powers[Power::Flight] == 0) {
    if (fly > 0) P_UseArtifactFromInventory(player, Artifact::WingsOfGales);
  } else if (fly == kCommandCenter) {
    StopFlying(body);
  } else if (fly != 0) {
    player.fly_height = 2 * fly;
    if (!Flies(body)) {
      body.flags2.Set(Flag2::Flies);
      body.flags.Set(Flag::NoGravity);
      if (body.vz <= kDiveSpeed) S_StopSoundsOf(&body);
    }
  }
  if (Flies(body)) {
    // The height acts as a dying climb speed: a command of 4 stores 8, so the body rises at 8
    // units in this tic, then at 4 and 2 unless a new command comes.
    body.vz = Units(player.fly_height);
    player.fly_height /= 2;
  }
}

void LeaveSpeedTrail(const Player& player) {
  const MapObject& body = *player.body;
  MapObject& trail = P_CreateMobj(body.x, body.y, body.z, Thing::SpeedTrail);
  trail.angle = body.angle;
  trail.flags.Set(P_PlayerTranslation(player));
  // A_FadeSpeedTrail follows this link to copy the maker's current sprite, so the trail keeps step
  // with the player's animation.
  trail.target = const_cast<MapObject*>(&body);
  trail.scratch1 = player.player_class == PlayerClass::Pig ? 0 : Number(player.player_class);
  trail.sprite = body.sprite;
  trail.floor_clip = body.floor_clip;
  if (player.is_console()) trail.flags2.Set(Flag2::NotDrawn);
}

void FallingScream(Player& player) {
  MapObject& body = *player.body;
  if (player.morphed() || !IsHuman(player.player_class)) return;
  // Falling speeds are negative, so the scream can start only between 35 and 40 units a tic: -36
  // starts it, -41 is already too fast.
  if (body.vz < -40_units || body.vz > -35_units) return;
  const Sound scream = player.info().falling_scream;
  // A fall can stay in that band for several tics; without this check the scream would start over
  // in each of them.
  if (!S_IsSoundPlaying(&body, scream)) S_PlaySound(&body, scream);
}

void UseArtifactCommand(Player& player) {
  const uint8_t artifact = player.cmd.artifact;
  MapObject& body = *player.body;
  // A jump that cannot be made leaves the way to the suicide bit open.
  if ((artifact & kCommandJump) && on_ground && player.jump_tics == 0) {
    body.vz = player.morphed() ? kPigJumpSpeed : kJumpSpeed;
    // P_MovePlayerByCommand takes this flag for footing, so a jump off another thing has to drop
    // it.
    body.flags2.Clear(Flag2::OnThing);
    player.jump_tics = kJumpDelay;
  } else if (artifact & kCommandSuicide) {
    P_ApplyDamage(body, nullptr, nullptr, kCertainDeath);
  }
  // The whole byte is compared before the mask is applied, so this command is not also read as the
  // number of a single artifact.
  if (artifact == kCommandUseAllArtifacts) {
    // Tries one of each ordinary artifact and stops short of the puzzle items. Types that are not
    // carried return at once from P_UseArtifactFromInventory.
    for (int type = Number(Artifact::WardIcon); type < Number(kFirstPuzzleItem); ++type) {
      P_UseArtifactFromInventory(player, Artifact{type});
    }
  } else if (const int type = artifact & kCommandArtifactMask; type != 0) {
    P_UseArtifactFromInventory(player, Artifact{type});
  }
}

void HandleButtons(Player& player) {
  // A pause or a save holds no buttons: the weapon, which reads them after this, must not fire.
  uint8_t& buttons = player.cmd.buttons;
  if (buttons & kButtonSpecial) buttons = 0;
  if ((buttons & kButtonChangeWeapon) && !player.morphed()) {
    // A demo or a peer can name slots that no class has.
    if (const int slot = WeaponSlotOf(buttons); slot < kNumWeapons) {
      const Weapon wanted{slot};
      if (player.weapon_owned[wanted] && wanted != player.ready_weapon) {
        player.pending_weapon = wanted;
      }
    }
  }
  const bool use = buttons & kButtonUse;
  // Acts on the press and not on the hold: use_down remembers the last tic, so a held button
  // searches for a line once.
  if (use && !player.use_down) P_SearchUseLine(player);
  player.use_down = use;
}

// The cleric's invulnerability makes the body come and go.
void FlickerCleric(MapObject& body) {
  using namespace Flag;
  using namespace Flag2;
  // From a solid body at tic 0 the cycle runs: partly invisible at 0, gone at 8, marked for the
  // return while still hidden at 32, drawn but faint at 64, solid at 72, and again from the start
  // at 96. The 8-tic test comes first, so a fade set by the 32-tic test lasts at least eight tics.
  if (level.time % 8 == 0 && body.flags.Has(PartlyInvisible) && !body.flags2.Has(NotDrawn)) {
    body.flags.Clear(PartlyInvisible);
    // AltFade tells the two faint phases apart. Without it the body is on its way out and
    // vanishes; with it the body is coming back and turns solid. While hidden it cannot be shot
    // either.
    if (!body.flags.Has(AltFade)) body.flags2.Set({NotDrawn, NonShootable});
  }
  if (level.time % 32 != 0) return;
  if (!body.flags2.Has(NotDrawn)) {
    body.flags.Set(PartlyInvisible);
    body.flags.Clear(AltFade);
  } else if (!body.flags.Has(PartlyInvisible)) {
    body.flags.Set({PartlyInvisible, AltFade});
  } else {
    body.flags2.Clear({NotDrawn, NonShootable});
  }
}

void RunInvulnerability(Player& player) {
  int32_t& tics = player.powers[Power::Invulnerability];
  if (tics == 0) return;
  MapObject& body = *player.body;
  const bool cleric = player.player_class == PlayerClass::Cleric;
  if (cleric) FlickerCleric(body);
  if (--tics != 0) return;
  body.flags2.Clear({Flag2::Invulnerable, Flag2::Reflective});
  if (cleric) {
    // The power can end in any phase of the flicker, so all four flags are cleared; otherwise the
    // cleric might stay unseen and unshootable.
    body.flags2.Clear({Flag2::NotDrawn, Flag2::NonShootable});
    body.flags.Clear({Flag::PartlyInvisible, Flag::AltFade});
  }
}

void RunCounters(Player& player) {
  MapObject& body = *player.body;
  RunInvulnerability(player);
  CountDown(player.powers[Power::Servant]);
  CountDown(player.powers[Power::Light]);
  // Flight time is counted here in net games only; in other games this function leaves the power
  // as it is.
  if (int32_t& flight = player.powers[Power::Flight]; flight != 0 && game.netgame) {
    if (--flight == 0) {
      // A flight that ends in the air also levels the view, which may have been tilted while
      // flying.
      if (body.z != body.floor_z) player.centering = true;
      StopFlying(body);
    }
  }
  CountDown(player.powers[Power::Speed]);
  CountDown(player.damage_count);
  CountDown(player.bonus_count);
  if (player.poison_count != 0 && level.time % 16 == 0) {
    // Each sixteenth tic takes 5 off and deals one point. A count of 12 goes to 7, 2 and 0, so it
    // hurts three times.
    player.poison_count = std::max(player.poison_count - 5, 0);
    P_ApplyPoisonDamage(player, player.poisoner, 1, PoisonPain::Shown);
  }
}

void UpdateFixedColormap(Player& player) {
  const int32_t light = player.powers[Power::Light];
  // RunCounters has already taken this tic off the light, so a torch that has just reached 0 goes
  // dark in the same tic.
  if (light > kPowerFadingTics) {
    if (player.is_console()) torch_flicker.Step(player.fixed_colormap);
  } else if (light != 0) {
    // Blinks in runs of eight tics as a warning: with 15 to 8 tics left the colormap is 0, with 7
    // to 1 it is the torch's again, and then the light is gone.
    player.fixed_colormap = light & 8 ? 0 : kTorchColormap;
  } else {
    player.fixed_colormap = 0;
  }
}

// A dead body turns slowly toward its killer; the red fades only while it nearly faces him.
void FaceKiller(Player& player) {
  MapObject& body = *player.body;
  const MapObject* killer = player.attacker;
  // With nobody to turn to, the red fades wherever the body faces, and the poison tint waits until
  // the damage count is used up.
  if (!killer || killer == &body) {
    if (player.damage_count != 0) {
      --player.damage_count;
    } else {
      CountDown(player.poison_count);
    }
    return;
  }
  // Angles wrap, so a difference below 180 degrees means the killer is to the left, and a larger
  // one is negated to get the shorter way round. A difference of 340 degrees gives a size of 20
  // and a turn of 2.5 to the right; from 40 degrees up the turn is held at 5.
  const Angle difference = R_AngleFromPoint(body, *killer) - body.angle;
  const bool leftward = difference < kAngle180;
  const Angle size = leftward ? difference : Angle{0} - difference;
  const Angle turn = std::min(size / 8, kMaxDeadTurn);
  body.angle += leftward ? turn : Angle{0} - turn;
  if (size <= kFacingKiller) {
    CountDown(player.damage_count);
    CountDown(player.poison_count);
  }
}

}  // namespace

void P_ResetTorchFlicker() { torch_flicker = {}; }

void P_PushPlayer(Player& player, Angle angle, Fixed amount) {
  MapObject& body = *player.body;
  const bool flying_above_floor = player.powers[Power::Flight] != 0 && body.z > body.floor_z;
  // Ice gives half the thrust, but a player with the flight power who is off the floor has no
  // contact with it and keeps the full amount.
  if (!flying_above_floor && P_TerrainUnderMobj(body) == Terrain::Ice) amount >>= 1;
  P_PushMobj(body, angle, amount);
}

void P_MovePlayerByCommand(Player& player) {
  MapObject& body = *player.body;
  const TicCommand& cmd = player.cmd;
  // The 16-bit turn becomes the upper half of the 32-bit angle: 16384 is a quarter turn. Negative
  // turns wrap round to the right.
  body.angle += static_cast<Angle>(cmd.turn) << 16;
  on_ground = body.z <= body.floor_z || body.flags2.Has(Flag2::OnThing);
  if (on_ground || Flies(body)) {
    if (cmd.forward != 0) P_PushPlayer(player, body.angle, cmd.forward * kThrustPerMove);
    if (cmd.side != 0) P_PushPlayer(player, body.angle - kAngle90, cmd.side * kThrustPerMove);
  } else {
    // In the air a side step pushes forward; demos depend on it.
    if (cmd.forward != 0) P_PushPlayer(player, body.angle, cmd.forward * kAirThrustPerMove);
    if (cmd.side != 0) P_PushPlayer(player, body.angle, cmd.side * kAirThrustPerMove);
  }
  // Only a standing body breaks into a run, so a state such as an attack is not cut short by
  // moving.
  if ((cmd.forward != 0 || cmd.side != 0) && body.state == player.info().stand_state) {
    P_ChangeMobjState(body, player.info().run_state);
  }
  P_ApplyLookCommand(player, player.centering);
  // Comes after the pushes, so taking off or landing by command changes the thrust from the next
  // tic on.
  ApplyFlyCommand(player);
}

void P_UpdateViewHeight(Player& player) {
  const MapObject& body = *player.body;
  // The eyes sink with the feet into soft ground only when the body touches the floor; in the air
  // or in death the sink is 0.
  const bool standing = player.player_state != PlayerState::Dead && body.z <= body.floor_z;
  P_PlaceEyes(player, body,
              {.full_height = kViewHeight,
               .hovering = Flies(body) && !on_ground,
               .morphed = player.morphed(),
               .sink = standing ? body.floor_clip : 0});
}

void P_DeadPlayerTick(Player& player) {
  MapObject& body = *player.body;
  P_TickWeaponSprites(player);
  // P_MovePlayerByCommand does not run for the dead, so the flag is measured here. Lying on
  // another thing does not count as ground.
  on_ground = body.z <= body.floor_z;
  if (body.type == Thing::FlyingHead || body.type == Thing::IceChunk) {
    P_TiltSeveredView(player, on_ground);
  } else if (!body.flags2.Has(Flag2::IceDamage)) {
    player.view_delta = 0;
    player.view_height = std::max(player.view_height - 1_units, kDeadViewHeight);
    P_LevelDeadView(player);
  }
  P_UpdateViewHeight(player);
  FaceKiller(player);

  if (!(player.cmd.buttons & kButtonUse)) return;
  if (player.is_console()) {
    I_ApplyPalette(V_GamePalette(0));
    inventory_cursor = {};
    torch_flicker = {};
  }
  // This only marks the wish for a new life. The body stays in the world, with its class and the
  // marker in its scratch fields.
  player.player_state = PlayerState::Reborn;
  body.scratch1 = IsHuman(player.player_class) ? Number(player.player_class) : 0;
  body.scratch2 = kBodyLeftBehind;
}

void P_PigSnort(Player& player) {
  MapObject& body = *player.body;
  // The draw is made only for a pig that stands still, with a chance of 64 in 256. Changing which
  // draws are made would shift the random numbers for everything after them.
  if (body.vx + body.vy == 0 && P_GameRandom() < 64) {
    P_SetPlayerSpriteQuiet(player, State::SnoutSniff);
    S_PlaySound(&body, Sound::PigActive1);
    return;
  }
  // 48 of 256 rolls go on to a snort, and the next roll splits those evenly between the two
  // sounds.
  if (P_GameRandom() >= 48) return;
  const bool second = P_GameRandom() >= 128;
  S_PlaySound(&body, second ? Sound::PigActive2 : Sound::PigActive1);
}

void P_UpdatePlayer(Player& player) {
  // Until the level has given it a body there is nothing to move.
  if (!player.body) return;
  MapObject& body = *player.body;
  body.flags.Set(Flag::PassesWalls, player.cheats.Has(Cheat::NoClip));
  // An attack can ask for a lunge: for one tic the command is replaced by a push straight ahead
  // with no turning. It must happen before the move reads the command.
  if (body.flags.Has(Flag::JustAttacked)) {
    player.cmd.forward = 100;
    player.cmd.side = 0;
    player.cmd.turn = 0;
    body.flags.Clear(Flag::JustAttacked);
  }
  // The message ends when the counter reaches 0, or at -1, which is where a counter that was
  // already 0 lands.
  if (--player.message_tics == 0 || player.message_tics == -1) {
    player.priority_message = false;
    player.yellow_message = false;
    if (player.is_console()) play_host.message_changed();
  }
  ++player.world_timer;
  // Returning here also stops the power counters and the morph timer, so nothing runs out while
  // the player is dead.
  if (player.player_state == PlayerState::Dead) {
    P_DeadPlayerTick(player);
    return;
  }

  CountDown(player.jump_tics);
  if (player.morphed() && (player.morph_tics & 15) == 0) P_PigSnort(player);
  // A body with reaction time left, such as one just changed back from a pig, cannot move or turn
  // but can still use artifacts and buttons.
  if (body.reaction_time != 0) {
    --body.reaction_time;
  } else {
    P_MovePlayerByCommand(player);
    if (player.powers[Power::Speed] != 0 && level.time % 2 == 0 &&
        P_QuickDistance(body.vx, body.vy) > kTrailSpeed) {
      LeaveSpeedTrail(player);
    }
  }
  P_UpdateViewHeight(player);
  if (SectorOf(body).special != 0) P_PlayerInSpecialSector(player);
  if (const Terrain terrain = P_TerrainUnderMobj(body); terrain != Terrain::Solid) {
    P_PlayerOnTerrain(player, terrain);
  }
  FallingScream(player);

  // From here on an artifact or the end of a morph may have given the player another body.
  UseArtifactCommand(player);
  HandleButtons(player);
  // If there is no room to change back, P_UndoPlayerMorph sets morph_tics again, and this
  // countdown brings about the next try.
  if (player.morph_tics != 0 && --player.morph_tics == 0) P_UndoPlayerMorph(player);
  P_TickWeaponSprites(player);
  RunCounters(player);
  UpdateFixedColormap(player);
}

void A_FadeSpeedTrail(MapObject& self) {
  self.flags.Set(Flag::PartlyInvisible);
  self.flags.Clear(Flag::AltFade);
  // A saved game can leave the trail without its maker.
  if (self.target) self.sprite = self.target->sprite;
}

// Whatever is not copied into the fresh record is lost, including powers, inventory and pieces. A
// new field that must outlive its player's death has to be copied here too.
void G_ResetPlayer(Player& player) {
  Player fresh;
  fresh.frags = player.frags;
  fresh.kill_count = player.kill_count;
  fresh.item_count = player.item_count;
  fresh.secret_count = player.secret_count;
  fresh.world_timer = player.world_timer;
  const int number = player.number();
  player = std::move(fresh);

  // Taken from the slot and not from the old record, so a player who died as a pig comes back in
  // his own class.
  player.player_class = slot_classes[number];
  player.use_down = player.attack_down = true;  // A button that is still held must not act.
  player.player_state = PlayerState::Alive;
  player.health = kMaxHealth;
  player.ready_weapon = player.pending_weapon = Weapon::First;
  player.weapon_owned[Weapon::First] = true;
  local_quakes[number] = 0;
  if (number == game.console_player) {
    inventory_cursor = {};
    play_host.console_player_reset();
  }
}

}  // namespace tw::sarnu
