// Morvant's thing types: what each monster, missile, pickup and decoration is made of.
#pragma once

#include <cstdint>

#include "engine/util/m_enum_array.h"
#include "engine/util/m_fixed.h"
#include "morvant/data/flags.h"
#include "morvant/data/sounds.h"
#include "morvant/data/state_names.h"

namespace tw::morvant {

// The numbers are stored in saved games and named by patch files.
// clang-format off
enum class Thing : int32_t {
  // Artifacts, shields, the bag and the map.
  CrystalVial, SilverShield, EnchantedShield, BagOfHolding, MapScroll, VeilingLamp, HealerFlask,
  WingsOfGales, RingOfInvincibility, TomeOfVigor, ChangeEgg, EggMissile, MenderUrn, Torch,
  TimeBombArtifact, TimeBomb, BlinkDevice,
  // Pods, splashes, decorations, key gizmos, the volcano, glitter and fog.
  Pod, PodGoo, PodGenerator, WaterDrop, WaterSplash, LavaSplash, LavaSmoke, SludgeChunk,
  SludgeSplash, HangingSkull1, HangingSkull2, HangingSkull3, HangingSkull4, Chandelier,
  SerpentTorch, SmallPillar, SmallStalagmite, LargeStalagmite, SmallStalactite, LargeStalactite,
  FireBrazier, Barrel, BrownPillar, Moss1, Moss2, WallTorch, HangingCorpse, BlueKeyGizmo,
  GreenKeyGizmo, YellowKeyGizmo, FloatingKey, Volcano, VolcanoBlast, VolcanoShard,
  GlitterSource1, GlitterSource2, Glitter1, Glitter2, TeleportFog,
  // Weapon pickups, puffs, missiles and the player's bodies.
  TeleportSpot, StaffPuff, PoweredStaffPuff, BeakPuff, GauntletsPickup, GauntletsPuff,
  PoweredGauntletsPuff, ClawPickup, BlasterMissile, BlasterSmoke, Ripper, ClawPuff, ClawSpark,
  MacePickup, MaceBall, LobbedBall, SplitBall, DeathBall, RunestaffPickup, RunestaffMissile,
  PoweredRunestaffMissile, RainDrop1, RainDrop2, RainDrop3, RainDrop4, WandMissile,
  PoweredWandMissile, WandPuff, PoweredWandPuff, FurnacePickup, FurnaceMissile,
  RetiredFurnaceMissile, FurnacePuff, Flame, CrossbowPickup, Bolt, PoweredBolt, SmallBolt,
  BoltSpark, Blood, BloodSplatter, Player, Skull, ChickenPlayer, Chicken, Feather,
  // Monsters and their missiles.
  Mummy, MummyLeader, MummyGhost, MummyLeaderGhost, MummySoul, MummySkull, Beast, BeastBall,
  LargeBeastPuff, SmallBeastPuff, BeastPuff, Snake, SnakeBall, SnakeBigBall, Lich, IceBall,
  IceShard, FireColumn, Whirlwind, Clink, Wizard, WizardMissile, Imp, ImpLeader, ImpChunk1,
  ImpChunk2, ImpBall, Knight, KnightGhost, KnightAxe, RedAxe, Sorcerer, SorcererMissile,
  Sorcerer2, Sorcerer2Missile, BlueSpark, SummoningMissile, Sorcerer2Fade, Minotaur,
  MinotaurFanMissile, FloorFire, FloorFireTrail,
  // Keys, ammunition and the things that only make a sound.
  GreenKey, BlueKey, YellowKey, WandCrystal, CrystalGeode, MaceSpheres, MaceSpherePile,
  SplinterArrows, ArrowQuiver, LesserRunes, GreaterRunes, FlameOrb, InfernoOrb, ClawOrb,
  EnergyOrb, WindSound, WaterfallSound,
};
// clang-format on

inline constexpr int kNumThings = 161;

struct ThingInfo {
  int32_t editor_number = -1;   // -1: only code spawns it.
  int32_t spawn_health = 1000;  // For ammunition, the amount it gives.
  int32_t speed = 0;            // Walkers: whole units per step. Missiles: fixed point per tic.
  Fixed radius = 20_units;
  Fixed height = 16_units;
  int32_t mass = 100;
  int32_t damage = 0;       // A missile deals 1 to 8 times this.
  int32_t pain_chance = 0;  // Out of 256.
  int32_t reaction_time = 8;
  ActorFlags flags;
  ActorFlags2 flags2;

  Sound see_sound = Sound::None;     // Missiles: at launch.
  Sound attack_sound = Sound::None;  // Puffs: where they appear.
  Sound pain_sound = Sound::None;
  Sound death_sound = Sound::None;
  Sound active_sound = Sound::None;

  State spawn_state = State::Null;
  State see_state = State::Null;
  State pain_state = State::Null;
  State melee_state = State::Null;
  State missile_state = State::Null;
  State crash_state = State::Null;  // For a corpse that reaches the floor.
  State death_state = State::Null;
  State extreme_death_state = State::Null;
};

// Patch files change the rows in place.
extern EnumArray<Thing, ThingInfo, kNumThings> thing_info;

}  // namespace tw::morvant
