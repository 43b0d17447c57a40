// Being hurt: who may be, what each kind of blow does besides, armour, the health reserve, pain,
// grudges; and dying, with frags and the fire and ice deaths. Also poison and hard landings.
#include "sarnu/play/p_damage.h"

#include <algorithm>

#include "sarnu/audio/s_sound.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/level/specials/p_lines.h"
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_morph.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_weapon.h"
#include "world/m_random.h"
#include "world/p_geometry.h"
#include "world/p_harm.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kKnockBackPerPoint = 1228800;  // Twelve and a half units for mass 100.
constexpr Fixed kMaxProtection = 100_units;
constexpr Fixed kSlotWearDivisor = 300_units;
constexpr Fixed kWornOut = 2_units;
constexpr int32_t kExtremeDeathHealth = -5000;
constexpr int32_t kGrudgeSteps = 100;
constexpr int32_t kFlaskHealth = 25;
constexpr int32_t kUrnHealth = 100;

bool HasFlag(const MapObject* thing, ActorFlag2 flag) { return thing && thing->flags2.Has(flag); }

// Callers skip this test for damage of kUnstoppableDamage or more, so such blows get through god
// mode as well.
bool Protected(const Player& player) {
  return player.cheats.Has(Cheat::God) || player.powers[Power::Invulnerability] != 0;
}

bool ReserveInUse(const Player& player) {
  return (game.skill == Skill::Easiest || game.deathmatch) && !player.morphed();
}

bool IsBanishingMissile(Thing type) {
  // Relies on the banishing missile and its trails standing next to each other in the enumeration.
  // A type inserted between them would banish too.
  return type >= Thing::BanishMissile && type <= Thing::BanishTrail4;
}

bool IsCentaur(Thing type) { return type == Thing::Centaur || type == Thing::CentaurLeader; }

void MaybeYelp(MapObject& target) {
  if (!target.is_monster()) return;
  // The roll is drawn for every monster, before its type is looked at, so silent kinds use up a
  // random number as well.
  if (P_GameRandom() >= 128 || S_IsSoundPlaying(&target, Sound::MonsterYelp)) return;
  if (IsCentaur(target.type) || target.type == Thing::Ettin) {
    S_PlaySound(&target, Sound::MonsterYelp);
  }
}

void Flinch(MapObject& target) {
  target.flags.Set(Flag::JustHurt);
  P_ChangeMobjState(target, target.info().pain_state);
}

void RollForPain(MapObject& target, const MapObject* inflictor) {
  // The roll comes first, so a charging target consumes one too although it cannot flinch.
  if (P_GameRandom() >= target.info().pain_chance || target.flags.Has(Flag::Charging)) return;
  const bool arc =
      inflictor && (inflictor->type == Thing::FloorArc || inflictor->type == Thing::ArcZap);
  if (!arc) {
    Flinch(target);
    // A cloud's victim may cry out besides flinching. For the two arcs below, 96 rolls in 256
    // bring a flinch, and the rest light up the frame and may bring a cry.
    if (inflictor && inflictor->type == Thing::PoisonCloud) MaybeYelp(target);
  } else if (P_GameRandom() < 96) {
    Flinch(target);
  } else {
    target.frame |= kFrameBright;
    MaybeYelp(target);
  }
}

// The servant's charge throws what it hits aside.
void Slam(MapObject& target, MapObject& servant) {
  const Angle angle = R_AngleFromPoint(servant, target);
  const int32_t push = P_GameRandom();
  // A push of 128 gives (128 << 10) + 16, just over 2 units. The damage below is 4 to 32 in steps
  // of 4.
  P_PushMobj(target, angle, (push << 10) + 16);
  const int32_t hurt = ((P_GameRandom() & 7) + 1) * 4;
  // No inflictor is passed, so the nested call does not come back to Slam and adds no knock-back.
  // The servant is still named as the source and gets the grudge or the kill.
  P_ApplyDamage(target, nullptr, &servant, hurt);
  if (target.player) {
    const int32_t stun = P_GameRandom();
    // Must follow the damage, because P_ApplyDamage sets reaction_time to zero for a target that
    // survives. The stun lasts 14 to 21.
    target.reaction_time = 14 + (stun & 7);
  }
  servant.args[0] = 0;
}

// What the inflictor does besides its damage. False when that is all it does.
bool ApplyInflictor(MapObject& target, MapObject& inflictor, MapObject* source, int32_t& damage) {
  Player* const player = target.player;
  const Thing type = inflictor.type;
  if (type == Thing::PigMissile) {
    if (player) {
      P_TurnPlayerIntoPig(*player);
    } else {
      P_TurnMonsterIntoPig(target);
    }
    return false;
  }
  if (IsBanishingMissile(type)) {
    if (target.is_monster() && target.type != Thing::Serpent &&
        target.type != Thing::SerpentLeader && !target.flags2.Has(Flag2::Boss)) {
      // Players, bosses and serpents are passed over, but the blow ends for them as well.
      P_BanishObject(target);
    }
    return false;
  }
  switch (type) {
    case Thing::Brumhorn:
      if (!inflictor.flags.Has(Flag::Charging)) break;
      Slam(target, inflictor);
      return false;
    case Thing::BishopShot:
    case Thing::IceSplinter:
      damage >>= 1;
      break;
    case Thing::Shard:
      // Values 1, 2 and 3 multiply the damage by 2, 4 and 8; others leave it alone.
      if (inflictor.scratch2 >= 1 && inflictor.scratch2 <= 3) damage <<= inflictor.scratch2;
      break;
    case Thing::PoisonDart:
    case Thing::StaffMissile:
      if (player) {
        // Half of the harm is traded for 20 points of poison. Other targets take the full damage.
        P_AddPoison(*player, source, 20);
        damage >>= 1;
      }
      break;
    case Thing::PoisonCloud:
      if (player) {
        // A player with more than 3 points of poison takes nothing from the cloud. Otherwise he
        // takes 15 to 30 at once, without the pain state, and 50 points of poison, which shut out
        // further clouds until they have worn down.
        if (player->poison_count <= 3) {
          const int32_t cough = 15 + (P_GameRandom() & 15);
          P_ApplyPoisonDamage(*player, source, cough, PoisonPain::Hidden);
          P_AddPoison(*player, source, 50);
          S_PlaySound(&target, Sound::PlayerPoisonCough);
        }
        return false;
      }
      if (!target.is_monster()) return false;
      break;
    case Thing::SwordMissile:
      // Players are spared a quarter, rounded down: 10 becomes 8.
      if (player) damage -= damage >> 2;
      break;
    default:
      break;
  }
  return true;
}

// Thrown away from the blow. A light blow that kills a thing standing well above it may throw it
// back over the inflictor instead.
void KnockBack(MapObject& target, const MapObject& inflictor, int32_t damage) {
  // A mass of zero marks what cannot be pushed, and would divide by zero below. Damage 10 on mass
  // 100 gives 12288000 / 100 = 122880, or 1.875 units.
  if (target.info().mass == 0) return;
  Angle angle = R_AngleFromPoint(inflictor, target);
  // The product wraps at 32 bits, as demos expect.
  int32_t thrust =
      static_cast<int32_t>(static_cast<uint32_t>(damage) * kKnockBackPerPoint) / target.info().mass;
  // The random draw stands last so that it is made only when the other tests hold. The blow must
  // be under 40, be more than the target's health and strike it over 64 units above the inflictor.
  if (damage < 40 && damage > target.health && target.z - inflictor.z > 64_units &&
      (P_GameRandom() & 1)) {
    angle += kAngle180;
    thrust = static_cast<int32_t>(static_cast<uint32_t>(thrust) * 4);
  }
  P_PushMobj(target, angle, thrust);
}

// Returns what is left of the damage after armour, and wears the slots down. The protection is
// measured before the wear, so the blow that breaks a piece is still softened by it.
int32_t WearArmor(Player& player, int32_t damage) {
  Fixed protection = P_Protection(player);
  if (protection == 0) return damage;
  protection = std::min(protection, kMaxProtection);
  const Fixed blow = Units(damage);
  for (const Armor slot : kArmorSlots) {
    Fixed& points = player.armor_points[slot];
    if (points == 0) continue;
    // A blow of 30 on a slot whose class value is 25 costs 30 * 25 / 300 = 2.5 points. What falls
    // below 2 is dropped to nothing.
    points -= M_FixedDivide(M_FixedMultiply(blow, Units(player.info().armor_value[slot])),
                            kSlotWearDivisor);
    if (points < kWornOut) points = 0;
  }
  // Protection works as a percentage, with a ceiling of twice its points. At 30 points a blow of
  // 60 is cut by 18 to 42, while one of 400 is cut by 60 and not by 120.
  const Fixed saved =
      std::min(M_FixedDivide(M_FixedMultiply(blow, protection), 100_units), 2 * protection);
  return damage - (saved >> 16);
}

void HurtPlayer(Player& player, MapObject* source, int32_t damage) {
  if (damage >= player.health && ReserveInUse(player)) {
    // Asks for just enough to end with one point: health 30 and damage 50 need 21. It must run
    // before the damage is taken off, as drinking writes the body's health from the player's.
    P_UseHealthReserve(player, damage - player.health + 1);
  }
  P_FeelDamage(player, damage, player.is_console());
  player.attacker = source;
  if (player.is_console()) play_host.update_palette();
}

// A player's killing blow leaves fire or ice only when it is strong enough.
void MarkDeathKind(MapObject& target, const MapObject* inflictor, int32_t damage) {
  const bool human = target.player && !target.player->morphed();
  if (HasFlag(inflictor, Flag2::FireDamage)) {
    if (!human || (target.health > -50 && damage > 25)) target.flags2.Set(Flag2::FireDamage);
  } else if (HasFlag(inflictor, Flag2::IceDamage)) {
    target.flags2.Set(Flag2::IceDamage);
  }
}

void RunDeathSpecial(MapObject& target) {
  if (target.type == Thing::Sorcerer) {
    // For this type the special is the number of a script on the current map, run without
    // arguments; for others it is a line special with the thing's own arguments.
    P_STARTACS(target.special, game.map, {}, {.activator = &target});
  } else {
    P_RunLineSpecial(Special{target.special}, target.args, {.activator = &target});
  }
}

// A death without a source, or by one's own hand, takes one from the victim's count against
// himself. A monster's kill changes no count.
void CountFrags(const MapObject* source, const MapObject& target) {
  Player* const victim = target.player;
  if (!victim) return;
  if (!source) {
    --victim->frags[victim->number()];
  } else if (Player* const killer = source->player) {
    if (killer == victim) {
      --victim->frags[victim->number()];
    } else {
      ++killer->frags[victim->number()];
    }
  }
}

void Burn(MapObject& target, PlayerClass as) {
  const ClassInfo& info = class_info[as];
  S_PlaySound(&target, info.burn_death);
  P_ChangeMobjState(target, info.burn_state);
}

// A player dies in flames or in ice; otherwise as anyone does. True when the death is settled.
bool KillPlayer(MapObject& target) {
  Player& player = *target.player;
  target.flags.Clear(Flag::Solid);
  target.flags2.Clear(Flag2::Flies);
  player.powers[Power::Flight] = 0;
  player.player_state = PlayerState::Dead;
  P_LowerWeaponForDeath(player);
  if (target.flags2.Has(Flag2::FireDamage) && player.info().burn_state != State::Null) {
    Burn(target, player.player_class);
    return true;
  }
  if (target.flags2.Has(Flag2::IceDamage)) {
    target.flags.Clear(Flag::Translation);
    target.flags.Set(Flag::IceCorpse);
    P_ChangeMobjState(target, player.info().ice_state);
    return true;
  }
  return false;
}

State IceStateOf(Thing type) {
  using enum Thing;
  switch (type) {
    case Pig:
      return State::PigIce;
    case Centaur:
    case CentaurLeader:
      return State::CentaurIce;
    case Demon:
    case AshDemon:
      return State::DemonIce;
    case BuriedWraith:
    case Wraith:
      return State::WraithIce;
    case Serpent:
    case SerpentLeader:
      return State::SerpentIce;
    case Bishop:
      return State::BishopIce;
    case Ettin:
      return State::EttinIce;
    case FireDemon:
      return State::FireDemonIce;
    case FighterBoss:
      return State::FighterBossIce;
    case ClericBoss:
      return State::ClericBossIce;
    case MageBoss:
      return State::MageBossIce;
    default:
      return State::Null;
  }
}

// Types without a fire or ice death return false and die the ordinary way.
bool KillOther(MapObject& target) {
  if (target.flags2.Has(Flag2::FireDamage)) {
    switch (target.type) {
      case Thing::FighterBoss:
        Burn(target, PlayerClass::Fighter);
        return true;
      case Thing::ClericBoss:
        Burn(target, PlayerClass::Cleric);
        return true;
      case Thing::MageBoss:
        Burn(target, PlayerClass::Mage);
        return true;
      case Thing::DryTree:
        P_ChangeMobjState(target, State::DryTreeBurn);
        // P_KillObject has already cut the height to a quarter, so the tree is given its own
        // height again.
        target.height = 24_units;
        S_PlaySound(&target, Sound::TreeExplode);
        return true;
      default:
        break;
    }
  }
  if (target.flags2.Has(Flag2::IceDamage)) {
    target.flags.Set(Flag::IceCorpse);
    if (const State ice = IceStateOf(target.type); ice != State::Null) {
      P_ChangeMobjState(target, ice);
      return true;
    }
    // Null from IceStateOf means no frozen form, so the mark set above is taken back and the thing
    // does not pass for an ice corpse.
    target.flags.Clear(Flag::IceCorpse);
  }
  return false;
}

int CountItems(const Player& player, Artifact type) {
  for (int slot = 0; slot < player.inventory_slots; ++slot) {
    if (player.inventory[slot].type == type) return player.inventory[slot].count;
  }
  return 0;
}

void Drink(Player& player, Artifact type, int count, int32_t health) {
  for (int i = 0; i < count; ++i) {
    player.health += health;
    // The slot is searched anew for each drink, because removing an item can empty a slot and
    // shift the others.
    for (int slot = 0; slot < player.inventory_slots; ++slot) {
      if (player.inventory[slot].type == type) {
        P_RemoveFromInventorySlot(player, slot);
        break;
      }
    }
  }
  player.body->health = player.health;
}

}  // namespace

// One shared object serves all callers, with its type and flags written again at each call. The
// fire flag is what MarkDeathKind reads.
MapObject& P_LavaInflictor() {
  // Outside the map, so nothing ever removes it; burns and does not push.
  static MapObject lava;
  lava.type = Thing::CircleFlame;
  lava.flags2 = {Flag2::FireDamage, Flag2::NoDamageThrust};
  return lava;
}

// The order matters: refusals first, then the inflictor's own effects, the push, armour, health,
// and last pain or death. ApplyInflictor and WearArmor change the damage on the way, so later
// steps see the reduced figure.
void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage) {
  if (!target.flags.Has(Flag::Shootable)) return;
  if (target.health <= 0) {
    if (HasFlag(inflictor, Flag2::IceDamage)) return;
    if (target.flags.Has(Flag::IceCorpse)) {
      // A frozen corpse struck by anything but ice is stopped and its state left to run out on the
      // next tic.
      target.tics = 1;
      target.vx = target.vy = 0;
    }
    return;
  }
  Player* const player = target.player;
  // An invulnerable player ignores the blow; other invulnerable things are open to three kinds of
  // inflictor only. Damage of kCertainDeath or more goes past this test.
  if (damage < kCertainDeath && target.flags2.Has(Flag2::Invulnerable)) {
    if (player || !inflictor) return;
    const Thing type = inflictor->type;
    if (type != Thing::FireBomb && type != Thing::PoisonCloud && type != Thing::Spirit) return;
  }
  if (player && damage < kUnstoppableDamage && Protected(*player)) return;
  if (target.flags.Has(Flag::Charging)) P_Stop(target);
  if (target.flags2.Has(Flag2::Dormant)) return;
  if (player && game.skill == Skill::Easiest) damage >>= 1;
  if (inflictor && !ApplyInflictor(target, *inflictor, source, damage)) return;

  // Blows whose source is a player do not push, whatever the inflictor.
  if (inflictor && !(source && source->player) && !inflictor->flags2.Has(Flag2::NoDamageThrust)) {
    KnockBack(target, *inflictor, damage);
  }
  if (player) {
    damage = WearArmor(*player, damage);
    HurtPlayer(*player, source, damage);
  }

  target.health -= damage;
  if (target.health <= 0) {
    MarkDeathKind(target, inflictor, damage);
    if (source && source->type == Thing::Brumhorn) {
      // The servant's kill is credited to its master. This has to come before the weapon test and
      // P_KillObject, which both go by source.
      if (Player* const master = P_ServantMaster(*source)) source = master->body;
    }
    if (source && source->player && source->player->ready_weapon == Weapon::Fourth) {
      // Far enough below zero to bring the extreme death wherever the type has one. The test is of
      // the weapon in hand at the moment of death.
      target.health = kExtremeDeathHealth;
    }
    P_KillObject(source, target);
    return;
  }

  RollForPain(target, inflictor);
  target.reaction_time = 0;
  // A running threshold keeps the present target, so a monster does not turn to each new attacker.
  // Blows without a source or from a boss raise no grudge.
  if (target.threshold != 0 || !source || source->flags2.Has(Flag2::Boss)) return;
  if (target.type == Thing::Bishop || target.type == Thing::Brumhorn) return;
  if (IsCentaur(target.type) && IsCentaur(source->type)) return;
  target.target = source;
  target.threshold = kGrudgeSteps;
  const ThingInfo& info = target.info();
  // Wakes a monster still in its idle state. One that has just flinched is in its pain state by
  // now, and so plays that through first.
  if (target.state == info.spawn_state && info.see_state != State::Null) {
    P_ChangeMobjState(target, info.see_state);
  }
}

// Clears Shootable at once, which makes P_ApplyDamage turn away further blows at its first test.
// Specials and frags are dealt with before the death state is chosen, since burning and freezing
// return early.
void P_KillObject(MapObject* source, MapObject& target) {
  target.flags.Clear({Flag::Shootable, Flag::Floats, Flag::Charging, Flag::NoGravity});
  target.flags.Set({Flag::Corpse, Flag::StepsOffLedges});
  target.flags2.Clear(Flag2::MovesOverThings);
  // A quarter of the height is left: 64 units become 16.
  target.height >>= 2;
  if ((target.is_monster() || target.type == Thing::Bell) && target.special != 0) {
    RunDeathSpecial(target);
  }
  CountFrags(source, target);

  if (target.player) {
    if (KillPlayer(target)) return;
  } else if (KillOther(target)) {
    return;
  }

  if (target.type == Thing::Brumhorn) {
    // A servant that dies leaves its master's power to summon another.
    if (Player* const master = P_ServantMaster(target);
        master && master->body->health > 0 && !P_FindActiveServant(*master)) {
      master->powers[Power::Servant] = 0;
    }
  } else if (target.type == Thing::DryTree) {
    target.height = 24_units;
  }

  const ThingInfo& info = target.info();
  // With a starting health of 100, ending at -51 is extreme and at -50 is not. A fire demon also
  // dies so when within 2 units of the floor.
  const bool extreme = info.extreme_death_state != State::Null &&
                       (target.health < -(info.spawn_health / 2) ||
                        (target.type == Thing::FireDemon && target.z <= target.floor_z + 2_units));
  P_ChangeMobjState(target, extreme ? info.extreme_death_state : info.death_state);
  // Takes 0 to 3 tics off, so that things killed together do not fall in step.
  target.tics -= P_GameRandom() & 3;
}

// Drinks only if the stock can cover the whole need; otherwise nothing is used. Flasks count on
// the easiest skill alone, and are tried before urns.
void P_UseHealthReserve(Player& player, int32_t needed) {
  const int flasks = CountItems(player, Artifact::HealerFlask);
  const int urns = CountItems(player, Artifact::MenderUrn);
  const bool easiest = game.skill == Skill::Easiest;
  // Division rounded up: a need of 30 takes (30 + 24) / 25 = 2 flasks.
  const auto used = [](int32_t health, int32_t each) { return (health + each - 1) / each; };
  if (easiest && flasks * kFlaskHealth >= needed) {
    Drink(player, Artifact::HealerFlask, used(needed, kFlaskHealth), kFlaskHealth);
  } else if (urns * kUrnHealth >= needed) {
    Drink(player, Artifact::MenderUrn, used(needed, kUrnHealth), kUrnHealth);
  } else if (easiest && flasks * kFlaskHealth + urns * kUrnHealth >= needed) {
    // Every flask first, then as few urns as make up the rest.
    Drink(player, Artifact::HealerFlask, flasks, kFlaskHealth);
    // For a need of 130 with two flasks and one urn, the flasks give 50 and the remaining 80 take
    // one urn.
    Drink(player, Artifact::MenderUrn, used(needed - flasks * kFlaskHealth, kUrnHealth),
          kUrnHealth);
  }
}

void P_AddPoison(Player& player, MapObject* poisoner, int32_t amount) {
  if (Protected(player)) return;
  // Poison adds up to at most 100, and the latest poisoner replaces the earlier one.
  player.poison_count = std::min(player.poison_count + amount, 100);
  player.poisoner = poisoner;
}

// A separate path from P_ApplyDamage: armour is not worn or counted, and there is no push. It
// therefore repeats the tests for protection and the use of the reserve.
void P_ApplyPoisonDamage(Player& player, MapObject* source, int32_t damage, PoisonPain pain) {
  MapObject& target = *player.body;
  if (target.health <= 0) return;
  if (damage < kCertainDeath && target.flags2.Has(Flag2::Invulnerable)) return;
  if (game.skill == Skill::Easiest) damage >>= 1;
  if (damage < kUnstoppableDamage && Protected(player)) return;
  if (damage >= player.health && ReserveInUse(player)) {
    P_UseHealthReserve(player, damage - player.health + 1);
  }
  // The player's health stops at 0, while the body's may go below it, and P_KillObject judges how
  // violent the death was by the body's.
  player.health = std::max(player.health - damage, 0);
  target.health -= damage;
  player.attacker = source;
  if (target.health <= 0) {
    target.scratch1 = damage;
    // Here the source stands in the inflictor's place, so its own flags decide between fire and
    // ice.
    if (!player.morphed()) MarkDeathKind(target, source, damage);
    P_KillObject(source, target);
  } else if (pain == PoisonPain::Shown && level.time % 64 == 0) {
    P_ChangeMobjState(target, target.info().pain_state);
  }
}

// At 63 units a tic or more the damage is kCertainDeath. Below that it grows with the square:
// speed 46 scales to about 32, and 32 * 32 / 10 - 24 gives 78. It rises above zero from about 23
// units.
void P_ApplyFallingDamage(Player& player) {
  MapObject& body = *player.body;
  const Fixed vz = body.vz;
  int32_t damage = kCertainDeath;
  if (vz > -63_units && vz < 63_units) {
    const Fixed speed = vz < 0 ? -vz : vz;
    const Fixed scaled = M_FixedMultiply(speed, 45590);  // Sixteen twenty-thirds.
    damage = ((M_FixedMultiply(scaled, scaled) / 10) >> 16) - 24;
    // A landing slower than 39 units leaves one point of health, unless the player had just one to
    // begin with.
    if (vz > -39_units && damage >= player.health && player.health != 1) {
      damage = player.health - 1;
    }
    S_PlaySound(&body, Sound::PlayerLand);
  }
  // With no inflictor or source there is no push and no grudge, armour still helps, and a deadly
  // fall counts as the player's own doing.
  P_ApplyDamage(body, nullptr, nullptr, damage);
}

}  // namespace tw::sarnu
