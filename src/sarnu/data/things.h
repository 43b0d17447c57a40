// Sarnu's thing types: what each monster, missile, pickup and decoration is made of.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/util/m_enum_array.h"
#include "engine/util/m_fixed.h"
#include "sarnu/data/flags.h"
#include "sarnu/data/sounds.h"
#include "sarnu/data/state_names.h"

namespace tw::sarnu {

// The numbers are stored in saved games.
// clang-format off
enum class Thing : int32_t {
  // Map spots, traps and flames.
  MapSpot = 0, FallingMapSpot, Fireball, Arrow, Dart, PoisonDart, RipperBall, Blade, IceSpike,
  BriefSmallFlame, BriefLargeFlame, SmallFlame, LargeFlame,
  // Artifacts, what they release, and the effects that scripts call for.
  HealerFlask = 13, MenderUrn, WingsOfGales, WardIcon, DarkServant, Summoner, RaisedSpike,
  SunkSpike, BanishingStone, BanishMissile, BanishTrail1, BanishTrail2, BanishTrail3, BanishTrail4,
  Dirt1, Dirt2, Dirt3, Dirt4, Dirt5, Dirt6, DirtClump, Rock1, Rock2, Rock3, FogEmitter, SmallFog,
  MediumFog, LargeFog, QuakeFocus, Glass1, Glass2, Glass3, Glass4, Glass5, Glass6, Glass7, Glass8,
  Glass9, Glass10, SwineCharm, PigMissile, BlinkDevice, SkullStatue, GemPedestal,
  // Puzzle items.
  JestersSkull = 57, TyrantsHeart, RubyPlanet, EmeraldPlanet1, EmeraldPlanet2, SapphirePlanet1,
  SapphirePlanet2, RedTome, BlackTome, FlameMask, FightersSeal, HolyRelic, MagesSeal, ClockGear1,
  ClockGear2, ClockGear3, ClockGear4,
  // More artifacts, and splashes.
  Torch = 74, FireBomb, BombFlask, BootsOfSpeed, PoisonBag, PoisonCloud, ThrownBomb, CrystalVial,
  ManaBowl, ScaleBracers, BlastDisc, CircleChant, WaterDrop, WaterRing, LavaRing, LavaSmoke,
  SludgeChunk, SludgeRing,
  // Scenery that only stands or hangs there, but for the dry tree, which burns.
  WingedStatue = 92, Boulder1, Boulder2, Boulder3, Boulder4, Chandelier, UnlitChandelier,
  DeadTree1, DeadTree2, DryTree, SwampTree1, SwampTree2, Stump1, Stump2, Stump3, Stump4, Mushroom1,
  Mushroom2, Mushroom3, Mushroom4, Mushroom5, Mushroom6, Mushroom7, Mushroom8, CavePillar,
  Stalagmite1, Stalagmite2, Stalagmite3, Stalactite1, Stalactite2, Stalactite3, Moss1, Moss2, Vine,
  Gravestone1, Gravestone2, Gravestone3, Gravestone4, Gravestone5, Gravestone6, Gravestone7,
  TallStatue1, TallStatue2, TallStatue3, TallStatue4, TallStatue5, TallStatue6, ShortStatue1,
  ShortStatue2, ShortStatue3, ShortStatue4, ShortStatue5, ShortStatue6, Banner1, Banner2, Oak1,
  Oak2, Pine1, Pine2, Log, Icicle1, Icicle2, Icicle3, Icicle4, IcePillar1, IcePillar2, IcePillar3,
  IcePillar4, Cairn1, Cairn2, Cairn3, Rubble1, Rubble2, Rubble3, Vase, Skeleton, ImpaledCorpse,
  SleepingCorpse,
  // Scenery that breaks, burns or moves.
  Pot1 = 170, Pot2, Pot3, PotBit, HangedCorpse, DrippingCorpse, SittingCorpse, CorpsePiece,
  BloodDrip, BloodPool, Candles, LeafEmitter, Leaf1, Leaf2, StandingTorch, UnlitStandingTorch,
  Bridge, BridgeBall, WallTorch, UnlitWallTorch, Barrel, Shrub, ThornBush, Bucket, PoisonShroom,
  FireBowl, UnlitFireBowl, Brazier, BrassLamp, SuitOfArmor, ArmorChunk, Bell, BlueCandle, IronCage,
  FirTree, Cauldron, UnlitCauldron,
  // Chains and tableware.
  ShortChain = 207, LongChain, HeartChain, HookChain, SpikeChain, SkullChain, Lantern, Goblet,
  Tankard, Jug, Plate, Bowl, Inkwell, Scroll, Cleaver, Candlestick, Anvil,
  // Teleporting; the weapons and what they fire.
  TeleportFog = 224, TeleportSpot, Spark, PunchPuff, RuneAxe, AxePuff, GlowingAxePuff, BloodDrop,
  WarHammer, HammerMissile, HammerPuff, SwordMissile, SwordFlame, SerpentStaff, StaffMissile,
  StaffPuff, Firestorm, FloorFlame, FlamePuff, ScorchingPuff, CircleFlame, FlameMissile, Spirit,
  SpiritTail, SpiritPuff, RodMissile, RodPuff, WandPuff, WandSmoke, WandMissile, Lightning,
  CeilingArc, FloorArc, ArcZap, EmberBolt, EmberBall, GreatswordPiece1, GreatswordPiece2,
  GreatswordPiece3, SpiritRodPiece1, SpiritRodPiece2, SpiritRodPiece3, EmberStaffPiece1,
  EmberStaffPiece2, EmberStaffPiece3, SnoutPuff, FrostShards, Shard,
  // The players and their remains.
  Blood = 272, BloodSpray, Gibs, FighterPlayer, FlyingHead, SpeedTrail, IceChunk, ClericPlayer,
  MagePlayer, PigPlayer,
  // Monsters, each followed by its missiles and pieces.
  Pig = 282, Centaur, CentaurLeader, CentaurBolt, CentaurShield, CentaurSword, Demon, DemonPiece1,
  DemonPiece2, DemonPiece3, DemonPiece4, DemonPiece5, DemonFireball, AshDemon, AshDemonPiece1,
  AshDemonPiece2, AshDemonPiece3, AshDemonPiece4, AshDemonPiece5, AshDemonFireball, BuriedWraith,
  Wraith, WraithBolt, WraithTrail, WraithDrip, WraithSpark, WraithEmber, Brumhorn, FireWave,
  FloorFireMissile, FloorFire, ArrivalSmoke, PartingSmoke, Serpent, SerpentLeader, SerpentSpit,
  SerpentHead, SerpentGib1, SerpentGib2, SerpentGib3, Bishop, BishopSmoke, BishopBlur,
  BishopPainBlur, BishopShot, Dragon, DragonFireball, DragonFire,
  // Armour, mana, keys and ambient sounds.
  MeshArmor = 330, Shield, PlatinumHelmet, Amulet, BlueMana, GreenMana, CombinedMana, SteelKey,
  CaveKey, AxeKey, FireKey, EmeraldKey, DungeonKey, SilverKey, RustedKey, HornKey, SwampKey,
  CastleKey, WindSound, QuietSpot,
  // More monsters, and the bosses.
  Ettin = 350, EttinMace, FireDemon, Splotch1, Splotch2, FireRock1, FireRock2, FireRock3,
  FireRock4, FireRock5, FireDemonMissile, IceGuy, IceShot, IceShotPuff, IceSplinter, IceCrumb,
  Wisp1, Wisp2, FighterBoss, ClericBoss, MageBoss, Sorcerer, HeadBall, ShieldBall, BishopBall,
  HeadMissile, ShieldSpark, ShieldTrail, BishopMissile, BishopFlash, RapidShot, SorcererSpark,
  BlastEffect, WaterDrip, Ulmar, UlmarSpirit1, UlmarSpirit2, UlmarSpirit3, UlmarSpirit4,
  UlmarSpirit5, UlmarSpirit6, PhantomDemon, PhantomAshDemon, PhantomEttin, PhantomCentaur,
  CommandBolt, BatEmitter, Bat,
};
// clang-format on

inline constexpr int kNumThings = 398;

// For the runs of like types, such as the six kinds of dirt.
constexpr Thing operator+(Thing first, int32_t offset) { return Thing{Number(first) + offset}; }
constexpr bool IsBetween(Thing type, Thing first, Thing last) {
  return type >= first && type <= last;
}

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
  ActorFlags2 flags2;

  Sound see_sound = Sound::None;     // Missiles: at launch. Puffs: on a thing.
  Sound attack_sound = Sound::None;  // Puffs: on a wall.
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

extern const EnumArray<Thing, ThingInfo, kNumThings> thing_info;

std::optional<Thing> ThingForEditorNumber(int32_t editor_number);

}  // namespace tw::sarnu
