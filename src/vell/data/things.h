// Vell's thing types: what each monster, missile, pickup and decoration is made of.
#pragma once

#include <cstdint>

#include "engine/util/m_enum_array.h"
#include "engine/util/m_fixed.h"
#include "vell/data/flags.h"
#include "vell/data/sounds.h"
#include "vell/data/state_names.h"

namespace tw::vell {

// The numbers are stored in saved games and named by patch files.
// clang-format off
enum class Thing : int32_t {
  // The player, monsters, missiles and effects.
  Player, Rifleman, Shotgunner, Resurrector, Flame, Stalker, HomingMissile, MissileSmoke,
  Bombardier, HeavyFireball, Gunner, Clawer, Biter, ShadowBiter, Floater, Warlord, AcidBall,
  Champion, ChargingSkull, GreatStrider, Strider, Colossus, SkullSpitter, Sentry, HangingVictim,
  Brain, CubeShooter, CubeTarget, SpawnCube, SpawnFire, Barrel, Fireball, ShockBall, Rocket,
  Plasma, ArcBall, PlasmaBolt, Puff, Blood, TeleportFog, ItemFog, TeleportSpot, ArcFlash,
  // Pickups.
  GreenArmour, BlueArmour, HealthBonus, ArmourBonus, BlueCard, RedCard, YellowCard,
  YellowSkullKey, RedSkullKey, BlueSkullKey, Stimpack, Medikit, LifeOrb, Invulnerability, Berserk,
  Invisibility, RadiationSuit, ComputerMap, LightVisor, GreatOrb, Clip, BulletBox, RocketAmmo,
  RocketBox, Cell, CellPack, Shells, ShellBox, Backpack, ArcCannon, Chaingun, Chainsaw,
  RocketLauncher, PlasmaRifle, Shotgun, DoubleShotgun,
  // Decorations.
  TallLamp, ShortLamp, FloorLamp, TallGreenPillar, ShortGreenPillar, TallRedPillar,
  ShortRedPillar, SkullPillar, HeartPillar, WatchingEye, FloatingSkulls, BurntTree, BlueTorch,
  GreenTorch, RedTorch, ShortBlueTorch, ShortGreenTorch, ShortRedTorch, Stalagmite, PowerColumn,
  Candle, Candelabra, SwayingBody, HangingSpread, HangingByOneLeg, HangingHalf, HangingLeg,
  PassableSpread, PassableHalf, PassableByOneLeg, PassableLeg, PassableSwayingBody, DeadFloater,
  DeadPlayer, DeadRifleman, DeadBiter, DeadSkull, DeadClawer, DeadShotgunner, GibbedPlayer1,
  GibbedPlayer2, SkullStack, Remains, SkullOnPole, SkullsAndCandles, ImpaledBody, WrithingBody,
  BigTree, BurningBarrel, Carcass1, Carcass2, Carcass3, Carcass4, Carcass5, Carcass6, LargePool,
  SmallPool, Entrails,
};
// clang-format on

inline constexpr int kNumThings = 137;

struct ThingInfo {
  int32_t editor_number = -1;  // -1: only code spawns it.
  int32_t spawn_health = 1000;
  int32_t speed = 0;  // Walkers: whole units per step. Missiles: fixed point per tic.
  Fixed radius = 20_units;
  Fixed height = 16_units;
  int32_t mass = 100;
  int32_t damage = 0;       // A missile or a charge deals 1 to 8 times this.
  int32_t pain_chance = 0;  // Out of 256.
  int32_t reaction_time = 8;
  ActorFlags flags;

  Sound see_sound = Sound::None;  // Missiles: at launch.
  Sound attack_sound = Sound::None;
  Sound pain_sound = Sound::None;
  Sound death_sound = Sound::None;
  Sound active_sound = Sound::None;

  State spawn_state = State::Null;
  State see_state = State::Null;
  State pain_state = State::Null;
  State melee_state = State::Null;
  State missile_state = State::Null;
  State death_state = State::Null;
  State extreme_death_state = State::Null;
  State raise_state = State::Null;
};

// Patch files and fast monsters change the rows in place.
extern EnumArray<Thing, ThingInfo, kNumThings> thing_info;

}  // namespace tw::vell
