// Hurting and killing: who reacts to which weapon, armour, thrust, and what the dead leave behind.

#include "quarle/play/player/damage.h"

#include <algorithm>

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "quarle/audio/s_sound.h"
#include "quarle/play/p_award.h"
#include "quarle/play/p_host.h"
#include "quarle/play/p_weapon.h"
#include "quarle/play/specials/doors.h"
#include "quarle/play/specials/mover_kinds.h"
#include "world/m_random.h"
#include "world/movers/p_floors.h"
#include "world/p_angles.h"
#include "world/p_geometry.h"
#include "world/p_harm.h"

namespace tw::quarle {

// Takes a hit from its first test to what the dead leave behind. P_DamageMobj settles the cases
// that depend on the inflictor and the target, pushes the target, and then takes off health,
// through HurtPlayer for a player. The living go on to Survive and most of the dead to
// P_KillObject, which counts the death, picks the death state and ends in LeaveBehind. A player's
// health is kept both in the player and in the body, and the two must fall together. Draws from
// P_GameRandom share one sequence, so adding, dropping or reordering one changes later results.
// This buffer is shared too: an alarm text overwrites the line about a kill.
char kill_message[kMessageBufferSize] = {};

namespace {

// A mark rather than an amount: fire sets it in P_DamageMobj, and P_KillObject compares for
// equality to choose the vaporising state.
constexpr int32_t kVaporised = -6666;
constexpr int32_t kAutoHealBelow = 50;
constexpr int32_t kMaxDamageFlash = 100;
constexpr Fixed kDropRise = 24_units;
constexpr uint32_t kThrustPerPoint = 0xC8000;
constexpr int32_t kHookPull = 835584000;
constexpr int32_t kHookStun = 10;
constexpr int32_t kSparedSector = 11;  // Nobody dies of harm taken here.
constexpr int32_t kSlideshowMap = 29;
constexpr Weapon kBlessedWeapon{5};  // Its hits push nobody.
constexpr Weapon kRelic{7};

constexpr int kWeaponOverlay = 0;
constexpr int kFlashOverlay = 1;
constexpr State kOverlayLowered{2};
constexpr State kDisintegrating{349};
constexpr State kAshes{372};
constexpr State kVaporising{373};

constexpr Sound kBurstIntoFlame{90};
constexpr Sound kDisintegrate{59};

constexpr Sprite kMetalArmourItem = Sprite::ARM1;
constexpr Sprite kLeatherArmourItem = Sprite::ARM2;
constexpr Sprite kMedPatchItem = Sprite::PTCH;
constexpr Sprite kMedicalKitItem = Sprite::MKIT;

bool IsType(const MapObject* thing, std::initializer_list<Thing> types) {
  // A null thing matches no type, so callers can pass an absent inflictor. It also means that a
  // true result from IsPoison or IsFire proves the inflictor is there.
  if (!thing) return false;
  return std::find(types.begin(), types.end(), thing->type) != types.end();
}

bool IsPoison(const MapObject* inflictor) {
  return IsType(inflictor, {Thing::PhosphorusFire, Thing::Flame, Thing::JuggernautFlame});
}
bool IsFire(const MapObject* inflictor) {
  return IsType(inflictor, {Thing::Laser, Thing::Torpedo, Thing::TorpedoWave, Thing::SearerPuff});
}
// The traders and Tovar are never hurt; they only turn to whoever struck them.
bool IsUnhurtable(const MapObject& thing) {
  return IsType(&thing,
                {Thing::Weaponsmith, Thing::Barkeep, Thing::Armourer, Thing::Medic, Thing::Tovar});
}

// A patch file can give a mass of 0.
int32_t MassOf(const MapObject& thing) { return std::max(thing.info().mass, 1); }

Fixed Units7() { return Units(P_GameRandom() & 7); }

// Two draws, the first one for the minuend.
Fixed Scatter() {
  // Separate statements fix the order of the draws, which C++ leaves open for the operands of a
  // minus. The result runs from -7 to 7 units.
  const int32_t first = P_GameRandom() & 7;
  const int32_t second = P_GameRandom() & 7;
  return Units(first - second);
}

void Push(MapObject& thing, Angle angle, int32_t thrust) {
  thing.vx += M_FixedMultiply(thrust, Cosine(angle));
  thing.vy += M_FixedMultiply(thrust, Sine(angle));
}

// The hook drags its victim towards whoever threw it.
void PullTowards(MapObject& target, const MapObject& source) {
  // The angle runs from the target to the source, the reverse of the ordinary push in
  // P_DamageMobj, which runs away from the inflictor.
  const Angle angle = AngleOf(source.x - target.x, source.y - target.y);
  const int32_t mass = MassOf(target);
  Push(target, angle, kHookPull / mass);
  target.reaction_time += kHookStun;
  // The height difference is spread over the steps. A distance smaller than the mass would give 0
  // steps, so at least 1 is used to keep the division valid.
  const int32_t steps = std::max(1, P_QuickDistance(target, source) / mass);
  target.vz = (source.z - target.z) / steps;
}

// The thrower's hands flare and are gone, and so is the body.
void Disintegrate(MapObject& target) {
  // Without Shootable, P_DamageMobj turns away every later hit, so a burning body cannot be killed
  // again.
  target.flags.Clear({Flag::Faint, Flag::PartlyInvisible, Flag::Floats, Flag::Shootable});
  if (Player* player = target.player) {
    player->cheats.Set(kCheatBurning);
    player->powers[Power::Communicator] = 0;
    player->ready_weapon = Weapon::Dagger;
    P_SetPlayerSprite(*player, kWeaponOverlay, kOverlayLowered);
    P_SetPlayerSprite(*player, kFlashOverlay, State::Null);
  }
  P_ChangeMobjState(target, kDisintegrating);
  S_PlaySound(&target, kDisintegrate);
}

// Armour takes its share; when that would use it all, the next suit from the inventory is put on
// and takes what the old one could not.
int32_t WearArmour(Player& player, int32_t damage) {
  if (player.armour_type == kNoArmour) return damage;
  // Leather saves a third and any other armour half, rounded down. A hit of 30 on leather with 100
  // points costs 10 of them and lets 20 through.
  int32_t saved = player.armour_type == kLeatherArmour ? damage / 3 : damage / 2;
  if (saved >= player.armour_points) {
    saved = player.armour_points;
    // The type is cleared before the next suit is tried, or it would wipe out the type that the
    // new suit sets. Leather is tried only if metal could not be put on.
    player.armour_type = kNoArmour;
    if (!P_ActivateInventoryItem(player, kMetalArmourItem)) {
      P_ActivateInventoryItem(player, kLeatherArmourItem);
    }
  }
  // Comes after the change of suit, so the charge falls on the points the player has now. With no
  // new suit it brings the old points to exactly 0. Metal with 10 points against a hit of 40 saves
  // 10, not 20, and 30 gets through.
  player.armour_points -= saved;
  return damage - saved;
}

void HealWhileBelow(Player& player, Sprite item) {
  // The activation does all the work and its result ends the loop: false means that no such item
  // could be used.
  while (player.health < kAutoHealBelow && P_ActivateInventoryItem(player, item)) {
  }
}

// False when the player takes nothing.
bool HurtPlayer(Player& player, MapObject& target, const MapObject* inflictor, MapObject* source,
                int32_t& damage) {
  // A body with 30 health takes at most 29 here. The cap comes before the god test, so a huge hit
  // cut down this way can be refused by it.
  if (SectorOf(target).special == kSparedSector) damage = std::min(damage, target.health - 1);
  if (damage < kUnstoppableDamage && player.cheats.Has(Cheat::God)) return false;
  // The suit takes away the harm, not the hit: the player still knows who struck.
  if (player.powers[Power::EnvironmentSuit] && IsPoison(inflictor)) damage = 0;
  damage = WearArmour(player, damage);

  // Neither health is held at 0. damage is the caller's own variable, so Survive later sees what
  // is left after suit and armour, and a hit reduced to 0 causes no flinch.
  player.health -= damage;
  player.attacker = source;
  player.damage_count = std::min(player.damage_count + damage, kMaxDamageFlash);
  // A player who hurts himself does not become his own target.
  if (&target != source) target.target = source;
  if (player.is_console()) I_DamageFeedbackHook(40, 10, 40 + 2 * std::min(damage, 100));
  target.health -= damage;

  if (player.health < kAutoHealBelow && (game.deathmatch || player.cheats.Has(kCheatAutoHeal))) {
    // Kits go before patches. This runs before P_DamageMobj looks at the body's health, so healing
    // that reaches the body can still avert a death.
    HealWhileBelow(player, kMedicalKitItem);
    HealWhileBelow(player, kMedPatchItem);
  }
  return true;
}

void ReactToHit(MapObject& target, MapObject* source) {
  if (source) target.target = source;
  P_ChangeMobjState(target, target.info().pain_state);
}

// Only the spectral weapons hurt what is spectral, and some bearers are spared by them.
bool IgnoresSpectral(const MapObject& target, const MapObject& inflictor, const MapObject* source) {
  // The inflictor's health serves as a mark of its side: players ignore -1 and spectral things
  // ignore -2. The listed bearers are reached only if they are not spectral themselves, and are
  // spared only from a player without a relic piece.
  if (target.player) return inflictor.health == -1;
  if (target.flags.Has(Flag::Spectral)) return inflictor.health == -2;
  return IsType(&target, {Thing::PossessedTovar, Thing::Warden, Thing::WardenSpectre}) && source &&
         source->player && source->player->relic_piece <= 0;
}

// What a hurt thing that lives on does: flinch, and turn on its attacker.
void Survive(MapObject& target, MapObject* source, int32_t damage) {
  const ThingInfo& info = target.info();
  // A thing with a crash state enters it at 6 health or less and does nothing else: no flinch and
  // no new enemy.
  if (target.health <= 6 && info.crash_state != State::Null) {
    P_ChangeMobjState(target, info.crash_state);
    return;
  }
  // Harm of 0 ends the test before the draw, so it uses up no random number.
  if (damage != 0 && P_GameRandom() < info.pain_chance) {
    target.flags.Set(Flag::JustHurt);
    P_ChangeMobjState(target, info.pain_state);
  }
  target.reaction_time = 0;
  // A threshold above or below 0 keeps a thing on its present enemy, except for the Entity. The
  // Overseer never turns here at all.
  const bool bears_grudge = target.type != Thing::Entity && target.threshold != 0;
  if (target.type == Thing::Overseer || bears_grudge) return;
  // Only a difference in the Ally flag starts a quarrel, so two allies do not turn on each other,
  // and neither do two things that both lack the flag.
  if (source && source != &target && source->type != Thing::Entity &&
      target.flags.Has(Flag::Ally) != source->flags.Has(Flag::Ally)) {
    P_TurnAgainst(target, *source);
  }
}

}  // namespace

void P_DamageMobj(MapObject& target, MapObject* inflictor, MapObject* source, int32_t damage) {
  // A thing at 0 health or less is already dead; a second pass would count its death and drop its
  // loot again.
  if (!target.flags.Has(Flag::Shootable) || target.health <= 0) return;
  Player* const player = target.player;

  if (inflictor && inflictor->flags.Has(Flag::Spectral) &&
      IgnoresSpectral(target, *inflictor, source)) {
    return;
  }

  if (IsPoison(inflictor)) {
    if (IsUnhurtable(target)) {
      ReactToHit(target, source);
      return;
    }
    // These four take half from each kind of poison, even if they are mechanical. For others only
    // phosphorus fire is weakened: 40 becomes 20, or 10 against a mechanical thing.
    if (IsType(&target, {Thing::Prelate, Thing::Warden, Thing::Priest, Thing::Overseer})) {
      damage /= 2;
    } else if (inflictor->type == Thing::PhosphorusFire) {
      damage /= target.flags.Has(Flag::Mechanical) ? 4 : 2;
    }
  } else if (IsType(inflictor, {Thing::Hook})) {
    // The pull does not replace the rest: the hook's harm and the ordinary push still follow.
    if (source) PullTowards(target, *source);
  } else if (IsType(inflictor, {Thing::PoisonBolt})) {
    // Ten more than the health kills whatever is not mechanical, unless a later step lowers it. A
    // player with 100 health takes 110, of which metal armour with 200 points saves 55.
    if (!target.flags.Has(Flag::Mechanical)) damage = target.health + 10;
  } else if (inflictor && target.flags.Has(Flag::Spectral) &&
             !inflictor->flags.Has(Flag::Spectral)) {
    // Harm with no inflictor, such as a crushing ceiling, hurts the spectral as it does others.
    P_ChangeMobjState(target, target.info().missile_state);
    return;
  }

  if (IsUnhurtable(target)) {
    ReactToHit(target, source);
    return;
  }
  // Nothing but the Breaker touches a field guard, and that takes exactly its whole health. Other
  // hits end here, before the push.
  if (target.type == Thing::FieldGuard) {
    if (!IsType(inflictor, {Thing::Breaker})) return;
    damage = target.health;
  }

  if (player && game.skill == Skill::Easiest) damage >>= 1;

  // Looks at what the source holds when the hit lands, not when the shot left, so a change of
  // weapon in between counts.
  const bool blessed = source && source->player && source->player->ready_weapon == kBlessedWeapon;
  if (inflictor && !target.flags.Has(Flag::PassesWalls) && !blessed) {
    Angle angle = AngleOf(target.x - inflictor->x, target.y - inflictor->y);
    // Wraps as the 32-bit product always has.
    uint32_t thrust = static_cast<uint32_t>(
        static_cast<int32_t>(static_cast<uint32_t>(damage) * kThrustPerPoint) / MassOf(target));
    // A weak but deadly hit on something more than 64 units above the inflictor has even odds of
    // throwing it forward with four times the thrust. The draw stands last, so it is made only
    // when the other conditions hold.
    if (damage < 40 && damage > target.health && target.z - inflictor->z > 64_units &&
        (P_GameRandom() & 1)) {
      angle += kAngle180;
      thrust *= 4;
    }
    // With mass 100, harm of 20 gives a thrust of 163840. From 2622 points the product passes the
    // signed range and the push turns around.
    Push(target, angle, static_cast<int32_t>(thrust));
  }

  if (!player) {
    target.health -= damage;
  } else if (!HurtPlayer(*player, target, inflictor, source, damage)) {
    return;
  }

  if (target.health > 0) {
    Survive(target, source, damage);
    return;
  }
  // Exactly minus the spawn health is the lowest value that still gets the ordinary death state,
  // as P_KillObject asks for less than that. A grenade therefore never causes the extreme death.
  if (inflictor && inflictor->type == Thing::Grenade) target.health = -target.info().spawn_health;
  if (!target.flags.Has(Flag::Mechanical)) {
    if (IsFire(inflictor)) {
      S_PlaySound(&target, kBurstIntoFlame);
      target.health = kVaporised;
    } else if (IsPoison(inflictor)) {
      // Returns without P_KillObject, so this hit counts no kill, makes no corpse and drops
      // nothing.
      Disintegrate(target);
      return;
    }
  }
  P_KillObject(source, target);
}

void P_WakeObject(MapObject& waker, MapObject& object) {
  // The target is set before the state changes, so an action that the new state runs already finds
  // it.
  object.target = &waker;
  const ThingInfo& info = object.info();
  if (info.see_sound != Sound::None) S_PlaySound(&object, info.see_sound);
  P_ChangeMobjState(object, info.see_state);
}

namespace {

void CountDeath(const MapObject* source, const MapObject& target) {
  const bool counts = target.flags.Has(Flag::CountsAsKill);
  if (source && source->player) {
    Player& killer = *source->player;
    if (counts) killer.kill_count = static_cast<int16_t>(killer.kill_count + 1);
    if (target.player) {
      // Killing oneself this way adds to one's own entry, just as a death without a source does at
      // the end.
      ++killer.frags[target.player->number()];
      std::snprintf(kill_message, sizeof kill_message, "%s killed %s",
                    player_names[killer.number()].c_str(),
                    player_names[target.player->number()].c_str());
      if (game.netgame) ConsolePlayer().message = kill_message;
    }
    return;
  }
  // Outside a network game, kills that no player made are credited to the first player.
  if (counts && !game.netgame)
    players[0].kill_count = static_cast<int16_t>(players[0].kill_count + 1);
  if (!source && target.player) ++target.player->frags[target.player->number()];
}

MapObject& SpawnAboveFeet(const MapObject& dead, Thing type) {
  return P_CreateMobj(dead.x, dead.y, dead.z + kDropRise, type);
}

// In a network game a dead player's belongings scatter around the body.
void SpillInventory(Player& player, const MapObject& body) {
  Inventory& inventory = player.inventory;
  // Always works on the first slot and relies on P_TakeInventoryItems to move the next one up when
  // it is empty.
  while (inventory.count > 0 && inventory.slots[0].amount > 0) {
    InventorySlot& slot = inventory.slots[0];
    MapObject* spilled;
    if (slot.type == Thing::Coin) {
      spilled = &SpawnAboveFeet(body, Thing::CoinSack);
      // One sack holds all the coins, with the amount stored as negative health: 35 coins give
      // -35. Other items are spilled one by one.
      spilled->health = -slot.amount;
      P_TakeInventoryItems(player, slot, slot.amount);
    } else {
      spilled = &SpawnAboveFeet(body, slot.type);
      P_TakeInventoryItems(player, slot, 1);
    }
    spilled->vx += Scatter();
    spilled->vy += Units7() + 1_units;
    spilled->flags.Set(Flag::Dropped);
  }
}

void KillPlayer(MapObject& body) {
  Player& player = *body.player;
  if (game.netgame) SpillInventory(player, body);
  body.flags.Clear(Flag::Solid);
  player.player_state = PlayerState::Dead;
  body.vz = 5_units;
  P_LowerWeaponForDeath(player);
  if (player.is_console()) play_host.console_player_died();
}

// Every player gains a piece of the relic.
void AdvanceRelic() {
  for (Player& player : players) {
    if (!P_AwardWeapon(player, kRelic, false)) {
      // When the award returns false the piece number rises instead, up to its last value. The
      // loop covers every entry of players, whether or not that player is in the game.
      player.relic_piece = std::min(player.relic_piece + 1, kLastRelicPiece);
    }
    player.pending_weapon = kRelic;
    player.status_changed = true;
  }
}

void TellUnlessDeathmatch(const char* text) {
  std::snprintf(kill_message, sizeof kill_message, "%s", text);
  if (!game.deathmatch) ConsolePlayer().message = kill_message;
}

void RaiseAlarm() {
  // The noise comes from the first player's body, whoever did the killing, and there is none
  // without that body.
  if (MapObject* body = players[0].body.get()) P_NoiseAlert(*body, *body);
}

// The coupling holds the power to the lower levels; breaking it changes the mission.
void BreakCoupling() {
  EV_OpenTaggedDoors(225, Door::Close);
  // The floor code takes a line, so a temporary one is made that carries nothing but the tag.
  EV_MoveFloors(Line{.tag = 44}, Floor::DownToHighest);
  play_host.load_objective(DEH_LookupString(std::string_view("LOG13")));
  play_host.play_voice(DEH_LookupString(std::string_view("VOC13")));
  // The quest number is read from the coupling's speed in the thing table, so changing that speed
  // changes which bit is set.
  players[0].quest_flags |= QuestBit(thing_info[Thing::Coupling].speed);
}

// Dialogue drops that are no things but deeds.
constexpr int32_t kRaiseAlarm = 301;
constexpr int32_t kAlarmClosesDoors = 303;
constexpr int32_t kOpenDoors223 = 304;
constexpr int32_t kOpenDoors224 = 305;

// A dialogue can name any number.
bool InTable(int32_t type) { return type >= 0 && type < kNumThings; }

// What a dead thing leaves when its dialogue names nothing; -1 for nothing.
int32_t UsualDrop(Thing type) {
  switch (type) {
    case Thing::Rebel:
    case Thing::Acolyte:
    case Thing::ShadowAcolyte:
      return Number(Thing::Clip);
    case Thing::Tovar:
      return Number(Thing::BulletBox);
    case Thing::Enforcer:
    case Thing::Juggernaut:
      return Number(Thing::EnergyCell);
    case Thing::Prelate:
      return Number(Thing::MissileCrate);
    case Thing::Warden:
      return Number(Thing::FleshDebris);
    case Thing::Priest:
      return Number(Thing::MetalDebris);
    default:
      return -1;
  }
}

void DropLoot(MapObject& dead, int32_t drop) {
  // Also stops the -1 that UsualDrop gives for nothing.
  if (!InTable(drop)) return;
  const Thing type{drop};
  if (game.deathmatch && thing_info[type].flags.Has(Flag::NotInDeathmatch)) return;
  MapObject& loot = SpawnAboveFeet(dead, type);
  loot.flags.Set({Flag::Pickup, Flag::Dropped});
  loot.vx += Scatter();
  loot.vy += Scatter();
}

void LeaveBehind(MapObject& dead) {
  int32_t drop = play_host.dialogue_drop(dead.type, dead.allegiance);
  const bool relic_bearer =
      IsType(&dead, {Thing::PrelateSpectre, Thing::WardenSpectre, Thing::TovarSpectre,
                     Thing::PriestSpectre, Thing::Overseer});
  // A drop of 0 means that the dialogue names none. The relic goes straight to the players, so no
  // object is left on the ground.
  if ((drop == 0 && relic_bearer) || (InTable(drop) && IsRelic(Thing{drop}))) {
    AdvanceRelic();
    return;
  }
  if (drop == 0 && dead.type == Thing::Coupling) {
    BreakCoupling();
    drop = Number(Thing::BrokenCoupling);
  } else if (drop == 0) {
    drop = UsualDrop(dead.type);
  }
  switch (drop) {
    case kRaiseAlarm:
      RaiseAlarm();
      TellUnlessDeathmatch("The alarm is raised.");
      return;
    case kAlarmClosesDoors:
      EV_OpenTaggedDoors(222, Door::Close);
      RaiseAlarm();
      TellUnlessDeathmatch("The alarm is raised; the doors close.");
      return;
    case kOpenDoors223:
      EV_OpenTaggedDoors(223, Door::Open);
      return;
    case kOpenDoors224:
      EV_OpenTaggedDoors(224, Door::Open);
      return;
    default:
      DropLoot(dead, drop);
  }
}

}  // namespace

void P_KillObject(MapObject* source, MapObject& target) {
  // A corpse is flattened before anything else looks at it.
  target.height = 1_units;
  target.flags.Clear({Flag::Shootable, Flag::Floats, Flag::Bounces});
  target.flags.Set({Flag::StepsOffLedges, Flag::Corpse});
  CountDeath(source, target);

  if (target.player) {
    if (game.map == kSlideshowMap && !game.netgame) {
      // The slideshow takes over, so the body gets no death state and leaves nothing behind.
      play_host.begin_slideshow();
      return;
    }
    KillPlayer(target);
  }

  if (target.state != kAshes) {
    const ThingInfo& info = target.info();
    // The mark has to be tested first, since such a low number would usually pass for an extreme
    // death too. With 60 spawn health, -61 is extreme and -60 is not.
    if (target.health == kVaporised) {
      P_ChangeMobjState(target, kVaporising);
    } else if (target.health < -info.spawn_health && info.extreme_death_state != State::Null) {
      P_ChangeMobjState(target, info.extreme_death_state);
    } else {
      P_ChangeMobjState(target, info.death_state);
    }
  }
  LeaveBehind(target);
}

}  // namespace tw::quarle
