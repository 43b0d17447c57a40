/*
 * Takes a hit from first contact to corpse. P_ApplyDamage pushes the target, lets a player's
 * armour and immunity reduce the loss, subtracts it, and then either kills the target or lets it
 * feel pain and pick a new enemy. Health at or below 0 marks the dead, and later hits are turned
 * away by that and by the cleared Shootable flag.
 */
#include "vell/play/p_damage.h"

#include <optional>

#include "vell/play/p_host.h"
#include "vell/play/p_motion.h"
#include "vell/play/p_weapon.h"
#include "vell/play/specials/p_spec.h"
#include "world/p_game.h"
#include "world/p_geometry.h"

namespace tw::vell {
namespace {

bool WieldsChainsaw(const MapObject* source) {
  return source && source->player && source->player->ready_weapon == Weapon::Chainsaw;
}

// Returns what the body loses, or nothing when the player does not even notice the hit.
std::optional<int32_t> HurtPlayer(MapObject& body, MapObject* source, int32_t damage) {
  Player& player = *body.player;
  // In this sector a hit leaves at least 1 health: at 20 health, 50 damage becomes 19 before
  // armour is counted.
  if (SectorOf(body).special == kHurtAndExitSector && damage >= body.health) {
    damage = body.health - 1;
  }
  const bool immune = player.cheats.Has(Cheat::God) || player.powers[Power::Invulnerability] != 0;
  // Damage of kUnstoppableDamage or more goes through both the cheat and the power.
  if (immune && damage < kUnstoppableDamage) return std::nullopt;

  // Of 30 damage, green armour's share is 10 and otherwise it is 15.
  const int32_t share = damage / (player.armour_type == kGreenArmour ? 3 : 2);
  damage = P_WearArmour(player.armour_points, player.armour_type, damage, share);
  player.attacker = source;
  P_FeelDamage(player, damage, player.is_console());
  return damage;
}

// Nobody turns on a resurrector, and a resurrector turns on anybody.
void Retaliate(MapObject& self, MapObject* source) {
  // A non-zero threshold holds a monster to its present target.
  if (self.threshold != 0 && self.type != Thing::Resurrector) return;
  if (!source || source == &self || source->type == Thing::Resurrector) return;
  P_TurnAgainst(self, *source);
}

// A kill by another monster, or by nothing, goes to the first player outside network games. A
// player killed without a source gets a frag against their own number, as does one who is their
// own source.
void CountKill(const MapObject* source, const MapObject& victim) {
  const bool counts = victim.flags.Has(Flag::CountsAsKill);
  if (source && source->player) {
    if (counts) ++source->player->kill_count;
    if (victim.player) ++source->player->frags[victim.player->number()];
  } else if (counts && !game.netgame) {
    ++players[0].kill_count;
  }
  if (!source && victim.player) ++victim.player->frags[victim.player->number()];
}

void KillPlayer(MapObject& body) {
  Player& player = *body.player;
  body.flags.Clear(Flag::Solid);
  player.player_state = PlayerState::Dead;
  P_LowerReadyWeapon(player);
  if (player.is_console()) play_host.console_player_died();
}

std::optional<Thing> LootOf(Thing type) {
  if (game.version == GameVersion::Zurb) return std::nullopt;
  switch (type) {
    case Thing::Rifleman:
    case Thing::Sentry:
      return Thing::Clip;
    case Thing::Shotgunner:
      return Thing::Shotgun;
    case Thing::Gunner:
      return Thing::Chaingun;
    default:
      return std::nullopt;
  }
}

void P_KillThing(const MapObject* source, MapObject& victim) {
  victim.flags.Clear({Flag::Shootable, Flag::Floats, Flag::Charging});
  // Other flying monsters drop to the floor when they die; this one stays in the air.
  if (victim.type != Thing::ChargingSkull) victim.flags.Clear(Flag::NoGravity);
  victim.flags.Set({Flag::Corpse, Flag::StepsOffLedges});
  victim.height >>= 2;

  CountKill(source, victim);
  if (victim.player) KillPlayer(victim);

  const ThingInfo& info = victim.info();
  // Needs health strictly below the negative spawn health: with 20 at spawn, -21 bursts the body
  // and -20 does not.
  const bool gibbed = victim.health < -info.spawn_health && info.extreme_death_state != State::Null;
  P_ChangeMobjState(victim, gibbed ? info.extreme_death_state : info.death_state);
  P_ShortenTics(victim);

  if (const auto loot = LootOf(victim.type)) {
    // The Dropped flag later halves a clip or gives a weapon fewer rounds, and makes P_CrushCheck
    // delete the item.
    P_CreateMobj(victim.x, victim.y, kOnFloor, *loot).flags.Set(Flag::Dropped);
  }
}

}  // namespace

void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage) {
  if (!target.flags.Has(Flag::Shootable) || target.health <= 0) return;
  if (target.flags.Has(Flag::Charging)) P_Halt(target);
  // Halved before the push is worked out, so the knock-back shrinks too. A damage of 1 becomes 0.
  if (target.player && game.skill == Skill::Easiest) damage >>= 1;

  // The push precedes the immunity test, so even an invulnerable player is shoved.
  if (inflictor && !target.flags.Has(Flag::PassesWalls) && !WieldsChainsaw(source)) {
    P_KnockBack(target, *inflictor, damage, target.info().mass);
  }
  const std::optional<int32_t> loss = target.player ? HurtPlayer(target, source, damage) : damage;
  if (!loss) return;

  target.health -= *loss;
  if (target.health <= 0) {
    P_KillThing(source, target);
    // The dead neither roll for pain nor retaliate.
    return;
  }
  P_RollForPain(target);
  Retaliate(target, source);
}

}  // namespace tw::vell
