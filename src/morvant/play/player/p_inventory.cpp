// The artifacts a player carries, the console player's cursor over them, and what each one does.
#include <algorithm>

#include "morvant/play/p_host.h"
#include "morvant/play/p_inter.h"
#include "morvant/play/p_player.h"
#include "morvant/play/p_pspr.h"
#include "morvant/play/specials/teleport.h"
#include "world/m_random.h"
#include "world/p_angles.h"

namespace tw::morvant {
namespace {

constexpr int32_t kLastCursorPosition = 6;  // Seven slots show in the bar.
constexpr int32_t kFlashTics = 4;
constexpr int32_t kFlaskHealth = 25;
constexpr int32_t kUrnHealth = 100;
constexpr int32_t kTimeBombReach = 24;  // Times a fine table value: just ahead of the feet.
constexpr Fixed kLowGravityBombDrop = 15_units;
constexpr Angle kEggSpread = 0x5555555;
constexpr int32_t kDeadly = 10000;

// -1 when the player holds none.
int SlotOf(const Player& player, Artifact artifact) {
  // The slots in use lie packed from 0 to slot_count - 1, with one slot for each kind of artifact.
  for (int slot = 0; slot < player.slot_count; ++slot) {
    if (player.inventory[slot].artifact == artifact) return slot;
  }
  return -1;
}

int32_t CountOf(const Player& player, Artifact artifact) {
  const int slot = SlotOf(player, artifact);
  return slot < 0 ? 0 : player.inventory[slot].count;
}

// The slots move as they empty, so each one is looked for afresh.
void Consume(Player& player, Artifact artifact, int32_t count, int32_t health_each) {
  // The player must hold at least count of them, or SlotOf would give -1 as an index. Health may
  // pass its usual limit here, because the blow about to fall is taken from it.
  for (int32_t i = 0; i < count; ++i) {
    player.health += health_each;
    P_DropInventoryItem(player, SlotOf(player, artifact));
  }
}

// Divides rounding up: with 25 each, a need of 50 takes 2 and a need of 51 takes 3.
int32_t NeededToCover(int32_t health, int32_t each) { return (health + each - 1) / each; }

// True means the tome is used up. That includes the case where a morphed player has no room to
// change back and dies of it.
bool ApplyTome(Player& player) {
  if (player.morph_tics != 0) {
    if (P_UnmorphPlayer(player)) {
      player.morph_tics = 0;
      S_PlaySound(player.body, Sound::WeaponPickup);
    } else {
      // No room to change back here: the magic kills.
      P_ApplyDamage(*player.body, nullptr, nullptr, kDeadly);
    }
    return true;
  }
  // Refused while more than 128 tics of the power remain, and then the tome is kept.
  if (!P_AwardPower(player, Power::WeaponLevel2)) return false;
  if (player.ready_weapon == Weapon::Staff) {
    // Staff and gauntlets have ready states of their own for the powered form, so the overlay is
    // switched at once.
    P_SetPlayerSprite(player, kWeaponOverlay, State::PoweredStaffReady);
  } else if (player.ready_weapon == Weapon::Gauntlets) {
    P_SetPlayerSprite(player, kWeaponOverlay, State::PoweredGauntletsReady);
  }
  return true;
}

void DropTimeBomb(MapObject& body) {
  const uint32_t fine = body.angle >> kAngleToFineShift;
  Fixed z = body.z;
  if (body.flags2.Has(Flag2::LowGravity)) z -= kLowGravityBombDrop;
  MapObject& bomb = P_CreateMobj(body.x + kTimeBombReach * FineCosine(fine),
                                 body.y + kTimeBombReach * FineSine(fine), z, Thing::TimeBomb);
  // The bomb remembers who dropped it.
  bomb.target = &body;
}

void ThrowEggs(MapObject& body) {
  P_LaunchPlayerMissile(body, Thing::EggMissile);
  // With a full turn filling 32 bits, one step is 7.5 degrees. Together with the egg already
  // thrown, five fan out as far as 15 degrees to either side.
  for (const Angle offset : {-kEggSpread, kEggSpread, -2 * kEggSpread, 2 * kEggSpread}) {
    P_LaunchPlayerMissileAngle(body, Thing::EggMissile, body.angle + offset);
  }
}

}  // namespace

// False means the player already holds the most allowed of this kind. The pickup may be null when
// the artifact does not come from an item on the map.
bool P_GiveInventoryItem(Player& player, Artifact artifact, MapObject* pickup) {
  const int slot = SlotOf(player, artifact);
  if (slot < 0) {
    // A new kind goes in at the end, which keeps the slots packed.
    player.inventory[player.slot_count++] = {artifact, 1};
  } else if (player.inventory[slot].count >= kMaxArtifactsOfAKind) {
    return false;
  } else {
    ++player.inventory[slot].count;
  }
  if (player.artifact_count == 0) player.ready_artifact = artifact;
  ++player.artifact_count;
  if (pickup && pickup->flags.Has(Flag::CountsAsItem)) ++player.item_count;
  return true;
}

// The slot must be one in use. While some of the kind remain, only the counts change and the
// cursor stays put.
void P_DropInventoryItem(Player& player, int slot) {
  --player.artifact_count;
  if (--player.inventory[slot].count != 0) return;

  player.ready_artifact = Artifact::None;
  const auto first = player.inventory.begin();
  // Closes the gap so that the slots stay packed; the entry left over at the end is then reset.
  std::shift_left(first + slot, first + player.slot_count, 1);
  player.inventory[--player.slot_count] = {};
  // The cursor belongs to the console player alone, so for others the ready artifact stays None.
  if (!player.is_console()) return;

  InventoryCursor& bar = inventory_cursor;
  // bar_slot is the index among all slots and cursor the place on the visible bar. Going from slot
  // 8 to 7 scrolls the bar and leaves the cursor at 6; going from 6 to 5 moves the cursor to 5.
  if (--bar.bar_slot < kLastCursorPosition) bar.cursor = std::max(bar.cursor - 1, 0);
  // Emptying slot 0 would otherwise leave -1. The inner max keeps the upper bound at 0 when
  // nothing is held.
  bar.bar_slot = std::clamp(bar.bar_slot, 0, std::max(player.slot_count - 1, 0));
  player.ready_artifact = player.inventory[bar.bar_slot].artifact;
}

void P_NextInventoryItem(Player& player) {
  InventoryCursor& bar = inventory_cursor;
  if (player.slot_count == 0) {
    // A peer or a demo may send the command with nothing held.
    bar.bar_slot = bar.cursor = 0;
    player.ready_artifact = Artifact::None;
    return;
  }
  if (--bar.bar_slot < kLastCursorPosition) bar.cursor = std::max(bar.cursor - 1, 0);
  if (bar.bar_slot < 0) {
    // Stepping below the first slot wraps to the last. With 9 slots that is slot 8, shown at
    // cursor position 6.
    bar.bar_slot = player.slot_count - 1;
    bar.cursor = std::min(bar.bar_slot, kLastCursorPosition);
  }
  player.ready_artifact = player.inventory[bar.bar_slot].artifact;
}

void P_NextInventoryItemOfConsole(Player& player) {
  if (player.is_console()) P_NextInventoryItem(player);
}

void P_UseInventoryItem(Player& player, Artifact artifact) {
  const int slot = SlotOf(player, artifact);
  if (slot < 0) return;
  if (!P_ApplyArtifact(player, artifact)) {
    // An artifact that would do nothing is kept, and the cursor moves on to the next one.
    P_NextInventoryItemOfConsole(player);
    return;
  }
  // The slot was found before the artifact took effect, so P_ApplyArtifact must not rearrange the
  // inventory when it succeeds.
  P_DropInventoryItem(player, slot);
  if (player.is_console()) {
    S_PlaySound(nullptr, Sound::ArtifactUse);
    inventory_cursor.flash_tics = kFlashTics;
  }
}

// True means the artifact did its work and is to be used up. The caller does the removal, so
// calling this directly costs the player nothing.
bool P_ApplyArtifact(Player& player, Artifact artifact) {
  MapObject& body = *player.body;
  switch (artifact) {
    case Artifact::RingOfInvincibility:
      return P_AwardPower(player, Power::Invulnerability);
    case Artifact::VeilingLamp:
      return P_AwardPower(player, Power::Invisibility);
    case Artifact::HealerFlask:
      return P_AwardHealth(player, kFlaskHealth);
    case Artifact::MenderUrn:
      return P_AwardHealth(player, kUrnHealth);
    case Artifact::TomeOfVigor:
      return ApplyTome(player);
    case Artifact::Torch:
      return P_AwardPower(player, Power::Torch);
    case Artifact::TimeBomb:
      DropTimeBomb(body);
      return true;
    case Artifact::ChangeEgg:
      ThrowEggs(body);
      return true;
    case Artifact::WingsOfGales:
      return P_AwardPower(player, Power::Flight);
    case Artifact::BlinkDevice:
      P_ArtifactTeleport(player);
      return true;
    default:
      return false;
  }
}

void P_ArtifactTeleport(Player& player) {
  const MapThing* spot = &player_starts[0];
  // A random number is drawn only when there are deathmatch starts to choose from. Otherwise
  // whoever uses the device goes to the first player's start.
  if (game.deathmatch && !deathmatch_starts.empty()) {
    spot = &deathmatch_starts[P_GameRandom() % deathmatch_starts.size()];
  }
  P_TeleportTo(*player.body, Units(spot->x), Units(spot->y), AngleFromDegrees45(spot->angle));
  S_PlaySound(nullptr, Sound::WeaponPickup);
}

bool P_UseBlinkDeviceToSurvive(Player& player) {
  if (SlotOf(player, Artifact::BlinkDevice) < 0) return false;
  P_UseInventoryItem(player, Artifact::BlinkDevice);
  // Half is kept, rounded up, so 75 becomes 38 and a player with 1 health keeps it.
  player.health = player.body->health = (player.health + 1) / 2;
  return true;
}

// Spends nothing unless what is held covers the whole need. Flasks count only on the easiest
// skill; elsewhere only urns can save the player.
void P_UseHealingToSurvive(Player& player, int32_t health_needed) {
  const int32_t flasks = CountOf(player, Artifact::HealerFlask);
  const int32_t urns = CountOf(player, Artifact::MenderUrn);
  const bool easiest = game.skill == Skill::Easiest;
  // Flasks are tried alone first, then urns alone. Needing 60 with two flasks and one urn, the
  // flasks give just 50, so one urn goes.
  if (easiest && flasks * kFlaskHealth >= health_needed) {
    Consume(player, Artifact::HealerFlask, NeededToCover(health_needed, kFlaskHealth),
            kFlaskHealth);
  } else if (urns * kUrnHealth >= health_needed) {
    Consume(player, Artifact::MenderUrn, NeededToCover(health_needed, kUrnHealth), kUrnHealth);
  } else if (easiest && flasks * kFlaskHealth + urns * kUrnHealth >= health_needed) {
    // Here neither kind is enough alone. Needing 140 with two flasks and one urn, both flasks give
    // 50 and the urn covers the remaining 90.
    Consume(player, Artifact::HealerFlask, flasks, kFlaskHealth);
    Consume(player, Artifact::MenderUrn,
            NeededToCover(health_needed - flasks * kFlaskHealth, kUrnHealth), kUrnHealth);
  }
  // P_ApplyDamage takes the blow from the body's health after this, so the healing must reach the
  // body first.
  player.body->health = player.health;
}

}  // namespace tw::morvant
