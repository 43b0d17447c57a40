// One tic of a player: the command's moves, items, weapon keys and use key, then the powers that
// run out and the view's colour map.

#include <optional>

#include "engine/patch/deh_str.h"
#include "quarle/audio/s_sound.h"
#include "quarle/play/p_attack.h"
#include "quarle/play/p_host.h"
#include "quarle/play/p_player.h"
#include "quarle/play/p_weapon.h"
#include "quarle/play/specials/p_spec.h"
#include "world/p_geometry.h"
#include "world/p_view.h"

namespace tw::quarle {
namespace {

constexpr int8_t kLungeForward = 100;  // After the dagger has struck.
constexpr int32_t kTorpedoCells = 30;
constexpr int32_t kTargeterBlinksBelow = 176;
constexpr int32_t kTargeterGoneAt = 2;
constexpr int32_t kPoisonDamage = 5;
constexpr int32_t kBurningColormap = 1;

bool HasAmmoFor(const Player& player, Weapon weapon) {
  const Ammo ammo = weapon_info[weapon].ammo;
  return !decltype(player.ammo)::Contains(ammo) || player.ammo[ammo] > 0;
}

// A number key names a weapon. The keys of the crossbow and the grenade launcher switch to the
// second mode when that weapon is held and the second mode has ammunition; the searer's key
// switches to the torpedo only with the cells for a torpedo. Nothing for no change at all.
std::optional<Weapon> WeaponOfKey(const Player& player, int key) {
  using enum Weapon;
  const auto owned = [&](Weapon weapon) { return player.weapons_owned[weapon]; };
  const auto second_mode = [&](Weapon first, Weapon second) {
    const bool ready = owned(second) && player.ready_weapon == first && HasAmmoFor(player, second);
    return ready ? second : first;
  };
  switch (key) {
    case 1:
      return second_mode(Crossbow, PoisonCrossbow);
    case 4:
      return second_mode(GrenadeLauncher, PhosphorusLauncher);
    case 6:
      if (owned(Torpedo) && player.ready_weapon == Searer) {
        if (player.ammo[Ammo::Cells] < kTorpedoCells) return std::nullopt;
        return Torpedo;
      }
      return Searer;
    default:
      return Weapon{key};
  }
}

void ChangeWeapon(Player& player, int key) {
  const std::optional<Weapon> wanted = WeaponOfKey(player, key);
  if (!wanted || !player.weapons_owned[*wanted] || *wanted == player.ready_weapon) return;
  if (HasAmmoFor(player, *wanted)) {
    player.pending_weapon = *wanted;
    return;
  }
  // An empty crossbow or launcher is passed over for its second mode.
  const auto fall_back = [&](Weapon second, Ammo ammo) {
    if (player.ready_weapon != second && player.ammo[ammo] > 0) player.pending_weapon = second;
  };
  if (key == 1) fall_back(Weapon::PoisonCrossbow, Ammo::PoisonBolts);
  if (key == 4) fall_back(Weapon::PhosphorusLauncher, Ammo::PhosphorusGrenades);
}

void ToggleNoClipping(Player& player) {
  player.cheats.Toggle(Cheat::NoClip);
  player.body->flags.Toggle(Flag::PassesWalls);
  player.Tell(player.cheats.Has(Cheat::NoClip) ? "No Clipping Mode ON" : "No Clipping Mode OFF");
}

// Each item key acts once for each press.
void UseInventoryKeys(Player& player) {
  constexpr uint8_t kItemKeys = kExtraUseHealth | kExtraUseItem | kExtraDropItem;
  const uint8_t extra = player.cmd.extra_buttons;
  if (!(extra & kItemKeys)) {
    player.inventory_down = false;
    return;
  }
  if (player.inventory_down) return;
  player.inventory_down = true;

  const Sprite named{player.cmd.inventory};
  if (extra & kExtraUseHealth) P_ActivateInventoryItem(player, Sprite::SURG);
  if (extra & kExtraUseItem) P_ActivateInventoryItem(player, named);
  if (extra & kExtraDropItem) {
    P_ThrowInventoryItem(player, named);
    if (play_options.work) ToggleNoClipping(player);
  }
}

void ObeyButtons(Player& player) {
  uint8_t& buttons = player.cmd.buttons;
  if (buttons & kButtonSpecial) {
    buttons = 0;
    player.use_down = false;
    return;
  }
  if (buttons & kButtonChangeWeapon) ChangeWeapon(player, WeaponSlotOf(buttons));
  if (!(buttons & kButtonUse)) {
    player.use_down = false;
    return;
  }
  if (player.use_down) return;
  play_host.start_conversation(player);
  P_SearchUseLine(*player.body);
  player.use_down = true;
}

// The two halves of the sight close in as it runs out.
void RunTargeter(Player& player) {
  int32_t& tics = player.powers[Power::Targeter];
  if (tics == 0) return;
  --tics;
  const auto show = [&](int layer, State state) { P_SetPlayerSprite(player, layer, state); };
  if (tics == kTargeterGoneAt) {
    show(kTargeterCentre, State::Null);
    show(kTargeterLeft, State::Null);
    show(kTargeterRight, State::Null);
  } else if (tics < kTargeterBlinksBelow) {
    if (tics & 0x20) {
      show(kTargeterRight, State::Null);
      show(kTargeterLeft, State::TargeterLeft);
    } else if (tics & 0x10) {
      show(kTargeterRight, State::TargeterRight);
      show(kTargeterLeft, State::Null);
    }
  }
}

void RunPowers(Player& player) {
  auto& powers = player.powers;
  MapObject& body = *player.body;
  if (powers[Power::Strength] != 0) ++powers[Power::Strength];
  RunTargeter(player);
  if (powers[Power::Invisibility] != 0 && --powers[Power::Invisibility] == 0) {
    body.flags.Clear({Flag::Faint, Flag::Faded});
  }
  if (powers[Power::EnvironmentSuit] != 0) {
    --powers[Power::EnvironmentSuit];
    if ((level.time & 63) == 0) S_PlaySound(&body, Sound::Mask);
  }
  if (powers[Power::Map] > 1) --powers[Power::Map];
  if (player.poison > 0) {
    --player.poison;
    if (player.poison > kPoisonThreshold && (level.time & 31) == 0) {
      P_DamageMobj(body, nullptr, nullptr, kPoisonDamage);
    }
  }
  CountDown(player.damage_count);
  CountDown(player.bonus_count);
}

// The inverse colours flash with the relic's shot; a burning player sees everything lit.
int32_t FixedColormap(const Player& player) {
  if (player.extra_light < 0) return kInverseColormap;
  return player.cheats.Has(kCheatBurning) ? kBurningColormap : 0;
}

}  // namespace

void Player::Tell(const char* text) { message = DEH_LookupString(text); }

void Player::Hear(Sound sound) const { S_PlaySound(nullptr, sound); }

void P_PlayerTick(Player& player) {
  if (!player.body) return;
  MapObject& body = *player.body;
  if (player.player_state == PlayerState::Dead) {
    P_DeadPlayerStep(player);
    return;
  }

  // A dagger that struck carries the player on into the blow.
  if (body.flags.Has(Flag::JustAttacked)) {
    player.cmd.forward = kLungeForward;
    player.cmd.side = 0;
    player.cmd.turn = 0;
    body.flags.Clear(Flag::JustAttacked);
  }
  if (body.reaction_time > 0) {
    --body.reaction_time;
  } else {
    P_StepPlayerMovement(player);
  }
  P_ComputeViewHeight(player);
  if (SectorOf(body).special != 0) P_PlayerInSpecialSector(player);

  UseInventoryKeys(player);
  ObeyButtons(player);
  P_TickWeaponSprites(player);
  RunPowers(player);
  player.fixed_colormap = FixedColormap(player);
}

}  // namespace tw::quarle
