// Being hurt and dying: the missiles that do something other than harm, the push of a blow, what
// protects a player, and the kill.
#include <algorithm>

#include "morvant/play/p_enemy.h"
#include "morvant/play/p_host.h"
#include "morvant/play/p_inter.h"
#include "morvant/play/p_pspr.h"
#include "world/m_random.h"
#include "world/p_game.h"
#include "world/p_geometry.h"
#include "world/p_harm.h"
#include "world/p_motion.h"

namespace tw::morvant {
namespace {

constexpr Fixed kThrustPerDamage = 150_units / 8;
constexpr Fixed kStaffPush = 10_units;
constexpr Fixed kStaffLift = 5_units;

bool IsPlayer(const MapObject* thing) { return thing && thing->player; }

// What some inflictors do in place of the usual damage.
enum class Hit { Harms, Spent };

// Called for each touch of the whirlwind, which spins and shoves its victim at random in place of
// a plain blow.
void Whirl(MapObject& target) {
  target.angle += static_cast<Angle>(P_RandomSpread()) << 20;
  target.vx += P_RandomSpread() << 10;
  target.vy += P_RandomSpread() << 10;
  // Bit 16 of the clock is set for 16 tics and clear for the next 16, so the lift comes in bursts.
  // Bosses are spun but not raised.
  if ((level.time & 16) != 0 && !target.flags2.Has(Flag2::Boss)) {
    const int32_t lift = std::min(P_GameRandom(), 160);
    target.vz = std::min(target.vz + (lift << 10), 12_units);
  }
  // One tic in eight hurts. The inflictor is null, so this call does not come back through
  // SpecialInflictor and whirl the target again.
  if ((level.time & 7) == 0) P_ApplyDamage(target, nullptr, nullptr, 3);
}

void Gore(MapObject& target, const MapObject& minotaur) {
  const Fixed thrust = 16_units + (P_GameRandom() << 10);
  P_Push(target, R_AngleFromPoint(minotaur, target), thrust);
  // Damage runs from 6 to 48 in steps of 6. With no inflictor named, the blow adds no second push
  // to the one just given.
  P_ApplyDamage(target, nullptr, nullptr, ((P_GameRandom() & 7) + 1) * 6);
  // For 14 to 21 tics P_UpdatePlayer counts this down instead of obeying movement commands, so the
  // player is carried along by the push.
  if (target.player) target.reaction_time = 14 + (P_GameRandom() & 7);
}

// Bosses, and the lich, are not killed outright by the death ball.
Hit DeathBall(MapObject& target, int32_t& damage) {
  if (target.flags2.Has(Flag2::Boss) || target.type == Thing::Lich) return Hit::Harms;
  if (Player* player = target.player) {
    // The damage stays as it came, and HurtPlayer then weighs it against the invulnerability.
    if (player->power(Power::Invulnerability) != 0) return Hit::Harms;
    // The player has been moved away and has paid with half of their health, so the ball does
    // nothing more.
    if (P_UseBlinkDeviceToSurvive(*player)) return Hit::Spent;
  }
  damage = kCertainDeath;
  return Hit::Harms;
}

// Spent makes P_ApplyDamage return at once, with no push, pain or retaliation. With Harms the
// usual course goes on, using whatever value was left in damage.
Hit SpecialInflictor(MapObject& target, MapObject& inflictor, int32_t& damage) {
  switch (inflictor.type) {
    case Thing::EggMissile:
      if (target.player) {
        P_MorphPlayer(*target.player);
      } else {
        P_MorphThing(target);
      }
      return Hit::Spent;
    case Thing::Whirlwind:
      Whirl(target);
      return Hit::Spent;
    case Thing::Minotaur:
      // A minotaur that is not charging deals its damage in the ordinary way.
      if (!inflictor.flags.Has(Flag::Charging)) return Hit::Harms;
      Gore(target, inflictor);
      return Hit::Spent;
    case Thing::DeathBall:
      return DeathBall(target, damage);
    case Thing::Flame:
      // The added tics hold a player still, since movement commands wait until the reaction time
      // has run down.
      if (target.player && P_GameRandom() < 128) target.reaction_time += 4;
      return Hit::Harms;
    case Thing::RainDrop1:
    case Thing::RainDrop2:
    case Thing::RainDrop3:
    case Thing::RainDrop4:
      // Bosses take 1 to 8 points whatever the drop was meant to deal.
      if (target.flags2.Has(Flag2::Boss)) damage = (P_GameRandom() & 7) + 1;
      return Hit::Harms;
    case Thing::PoweredRunestaffMissile:
    case Thing::FurnaceMissile:
      // The type is tested first, so a random number is drawn only for this one target.
      if (target.type != Thing::Sorcerer2 || P_GameRandom() >= 96) return Hit::Harms;
      P_BossTeleportIfSpots(target);
      return Hit::Spent;
    case Thing::BlasterMissile:
    case Thing::Ripper:
      if (target.type != Thing::Lich) return Hit::Harms;
      // The lich loses 0 or 1 point. A 0 is reported as spent, so a harmless hit neither pushes it
      // nor rouses it.
      damage = P_GameRandom() & 1;
      return damage == 0 ? Hit::Spent : Hit::Harms;
    default:
      return Hit::Harms;
  }
}

bool WieldsGauntlets(const MapObject* source) {
  return IsPlayer(source) && source->player->ready_weapon == Weapon::Gauntlets;
}

// The tome-powered staff throws its victims a fixed way, up as well unless they fly.
bool PoweredStaffBlow(const MapObject& inflictor, const MapObject* source) {
  // The source must be the inflictor itself, which holds for a blow struck by hand. For a missile
  // the two differ.
  if (source != &inflictor || !IsPlayer(source)) return false;
  const Player& player = *source->player;
  return player.power(Power::WeaponLevel2) != 0 && player.ready_weapon == Weapon::Staff;
}

void Thrust(MapObject& target, const MapObject& inflictor, const MapObject* source,
            int32_t damage) {
  const KnockBack push =
      P_AimKnockBack(target, inflictor, damage, target.info().mass, kThrustPerDamage);
  if (!PoweredStaffBlow(inflictor, source)) return P_Push(target, push.angle, push.thrust);
  // The direction still comes from the knock-back reckoning; only its strength is replaced by a
  // fixed one.
  P_Push(target, push.angle, kStaffPush);
  if (!target.flags.Has(Flag::NoGravity)) target.vz += kStaffLift;
}

// False when the player is not hurt at all.
bool HurtPlayer(Player& player, MapObject* source, int32_t& damage) {
  const bool immune = player.cheats.Has(Cheat::God) || player.power(Power::Invulnerability) != 0;
  // Damage of kUnstoppableDamage or more gets through both the cheat and the power.
  if (immune && damage < kUnstoppableDamage) return false;
  if (player.armour_type != kNoArmour) {
    // The silver shield is offered half the damage and the better armour three quarters: of 40
    // points that is 20 or 30. Each division rounds down, so of 7 the better armour is offered 3 +
    // 1 = 4.
    const int32_t share =
        player.armour_type == kSilverShield ? damage / 2 : damage / 2 + damage / 4;
    damage = P_WearArmour(player.armour_points, player.armour_type, damage, share);
  }
  const bool forgiving = game.skill == Skill::Easiest || game.deathmatch;
  if (damage >= player.health && forgiving && player.morph_tics == 0) {
    // The extra 1 leaves the player alive. With 20 health against 50 damage, 31 more is needed, so
    // that at least 1 remains after the blow.
    P_UseHealingToSurvive(player, damage - player.health + 1);
  }
  P_FeelDamage(player, damage, player.is_console());
  // P_PlayerDeathView later turns the dead player's view towards this object.
  player.attacker = source;
  if (player.is_console()) play_host.palette_flash();
  return true;
}

// A player who dies by fire burns to ashes.
bool BurnsToDeath(const MapObject& target, const MapObject* inflictor, int32_t damage) {
  if (!target.player || !inflictor || target.player->morph_tics != 0) return false;
  if (inflictor->flags2.Has(Flag2::FireDamage)) return true;
  // The health tested here has already had the damage taken off. A hit of 40 on a player with 10
  // leaves -30 and burns; a hit of 70 leaves -60 and gives way to the ordinary death states.
  return inflictor->type == Thing::FurnaceMissile && target.health > -50 && damage > 25;
}

void Retaliate(MapObject& target, MapObject* source) {
  // While the threshold lasts the target keeps to the enemy it has, and bosses do not provoke it.
  if (target.threshold != 0 || !source || source->flags2.Has(Flag2::Boss)) return;
  // The summoned wizards serve the sorcerer.
  if (target.type == Thing::Sorcerer2 && source->type == Thing::Wizard) return;
  P_TurnAgainst(target, *source);
}

void CountKill(MapObject* source, MapObject& target) {
  if (IsPlayer(source)) {
    Player& killer = *source->player;
    if (target.flags.Has(Flag::CountsAsKill)) ++killer.kill_count;
    if (!target.player) return;
    const int victim = target.player->number();
    if (source == &target) {
      // Killing oneself costs a frag. KillPlayer handles the death without a source, so the two
      // deductions do not overlap.
      --target.player->frags[victim];
      return;
    }
    ++killer.frags[victim];
    if (killer.is_console()) S_PlaySound(nullptr, Sound::Frag);
    // A chicken that kills becomes a mighty chicken.
    if (killer.morph_tics != 0) P_AwardPower(killer, Power::WeaponLevel2);
  } else if (!game.netgame && target.flags.Has(Flag::CountsAsKill)) {
    // Outside network games, monsters killed by each other or by the surroundings are credited to
    // the first player, so the tally can still be completed.
    ++players[0].kill_count;
  }
}

// True when the body burns and needs no death state.
bool KillPlayer(MapObject* source, MapObject& body) {
  Player& player = *body.player;
  // A death that nothing is to blame for counts as the player's own doing.
  if (!source) --player.frags[player.number()];
  body.flags.Clear(Flag::Solid);
  body.flags2.Clear(Flag2::Flies);
  player.power(Power::Flight) = 0;
  player.power(Power::WeaponLevel2) = 0;
  player.player_state = PlayerState::Dead;
  P_DropWeapon(player);
  // P_ApplyDamage sets this flag on the body just before the kill when BurnsToDeath says so.
  if (!body.flags2.Has(Flag2::FireDamage)) return false;
  P_ChangeMobjState(body, State::PlayerBurn);
  return true;
}

}  // namespace

// The order matters: special inflictors first, then the push, then armour and healing, and last
// the loss of health. Things already dead or not shootable are passed over, so a corpse is not
// killed twice.
void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage) {
  if (!target.flags.Has(Flag::Shootable) || target.health <= 0) return;
  if (target.flags.Has(Flag::Charging)) {
    if (target.type == Thing::Minotaur) return;  // Nothing stops a charging minotaur.
    P_Halt(target);
  }
  // The halving comes before SpecialInflictor, so the kCertainDeath of a death ball is not halved.
  if (target.player && game.skill == Skill::Easiest) damage >>= 1;
  if (inflictor && SpecialInflictor(target, *inflictor, damage) == Hit::Spent) return;

  if (inflictor && !inflictor->flags2.Has(Flag2::NoDamageThrust) &&
      !target.flags.Has(Flag::PassesWalls) && !WieldsGauntlets(source)) {
    // A player is pushed before HurtPlayer is asked, so an invulnerable one is still thrown about.
    Thrust(target, *inflictor, source, damage);
  }
  if (target.player && !HurtPlayer(*target.player, source, damage)) return;

  target.health -= damage;
  if (target.health <= 0) {
    target.special1.value = damage;
    // A chain of pods bursts to the credit of whoever started it.
    if (target.type == Thing::Pod && source && source->type != Thing::Pod) target.target = source;
    if (BurnsToDeath(target, inflictor, damage)) target.flags2.Set(Flag2::FireDamage);
    // The health must already be lowered here, since P_KillThing judges by it whether the body is
    // torn apart.
    P_KillThing(source, target);
    return;
  }
  P_RollForPain(target);
  Retaliate(target, source);
}

void P_KillThing(MapObject* source, MapObject& target) {
  // Losing Shootable makes P_ApplyDamage ignore the body from now on, and losing NoGravity lets a
  // flier fall.
  target.flags.Clear({Flag::Shootable, Flag::Floats, Flag::Charging, Flag::NoGravity});
  target.flags2.Clear(Flag2::MovesOverThings);
  target.flags.Set({Flag::Corpse, Flag::StepsOffLedges});
  target.height >>= 2;

  CountKill(source, target);
  if (target.player && KillPlayer(source, target)) return;

  const ThingInfo& info = target.info();
  const bool torn_apart =
      target.health < -(info.spawn_health >> 1) && info.extreme_death_state != State::Null;
  P_ChangeMobjState(target, torn_apart ? info.extreme_death_state : info.death_state);
  // With no lower bound: the first death states are long enough.
  target.tics -= P_GameRandom() & 3;
}

}  // namespace tw::morvant
