// Quarle's thing types: what each character, monster, missile, pickup and fixture is made of.
#pragma once

#include <cstdint>

#include "engine/util/m_enum_array.h"
#include "engine/util/m_fixed.h"
#include "quarle/data/flags.h"
#include "quarle/data/sounds.h"
#include "quarle/data/state_names.h"

namespace tw::quarle {

// The numbers are stored in saved games and named by dialogue lumps and patch files.
// clang-format off
enum class Thing : int32_t {
  // The cast.
  FieldGuard, Player, Weaponsmith, Barkeep, Armourer, Medic, Peasant1, Peasant2, Peasant3, Peasant4,
  Peasant5, Peasant6, Peasant7, Peasant8, Peasant9, Peasant10, Peasant11, Peasant12, Peasant13,
  Peasant14, Peasant15, Peasant16, Peasant17, Peasant18, Peasant19, Peasant20, Peasant21, Peasant22,
  Drudge, Convert, DrudgeSpawner, PrisonLock, ConverterCore, Penitent, EmptyVat, FullVat, TallVat,
  CrackedVat, Beggar1, Beggar2, Beggar3, Beggar4, Beggar5, Rebel, Rebel2, Rebel3, Rebel4, Rebel5,
  Rebel6, Tovar, PossessedTovar, MissileSmoke, Slicer, Acolyte, Acolyte2, Acolyte3, Acolyte4,
  Acolyte5, Acolyte6, Acolyte7, AcolyteCaptain, ShadowAcolyte, Enforcer, Juggernaut, Prelate,
  Warden, Priest, RainSpectre, SpectreChunkA, SpectreChunkB, PrelateSpectre, WardenSpectre,
  TovarSpectre, PriestSpectre, Entity, EntityShard, EntityNest, EntityPod,
  // Spectral missiles.
  RelicShot, StrongSpectralShot, FanBolt, WeakFanBolt, SpectralShot, SpectralTrail, RelicSphere,
  SpectralSphere, HeavyRainBolt, RainBolt, SpectralSpot, RelicSeeker, SpectralSeeker,
  // More monsters, missiles, effects and machines.
  Drone, Clinger, Leaper, LeaperArm, Overseer, OverseerPlate, Hook, HookChain, Rocket,
  JuggernautRocket, SeekingRocket, ElectricBolt, PoisonBolt, LaserTail, Laser, Grenade,
  PhosphorusGrenade, LeaperGrenade, PhosphorusFire, Torpedo, TorpedoWave, Flame, JuggernautFlame,
  SearerPuff, Puff, Spark, Blood, TeleportFog, ItemFog, TeleportSpot, Alarm, Turret, Piston,
  Computer,
  // Pickups.
  MedPatch, MedicalKit, SurgeryKit, Breaker, MetalArmour, LeatherArmour, Bottle, Mug,
  // Keys.
  BaseKey, GovernorKey, PassCard, IdCard, PrisonKey, HandPrint, PowerKey1, PowerKey2, PowerKey3,
  GoldKey, IdBadge, SilverKey, TempleKey, BarracksKey, GateKey, WarehouseKey, BrassKey, RedCrystal,
  BlueCrystal, ChapelKey, CryptKey, CellarKey, CoreKey, ArsenalKey, FoundryKey, MineKey, TowerKey,
  // More pickups.
  ShadowArmour, EnvironmentSuit, GuardUniform, OfficerUniform, FlamerParts, AreaMap, Beacon,
  Targeter, Coin, TenCoins, CoinSack, CoinChest, ThreeHundredCoins, Signet, Chalice, Scanner,
  Communicator, GrenadeAmmo, PhosphorusAmmo, Clip, BulletBox, MiniMissiles, MissileCrate,
  EnergyCell, EnergyPack, ElectricQuiver, PoisonQuiver, Satchel, AssaultGun, FlameThrower,
  MissileLauncher, Searer, Crossbow, GrenadeLauncher, Ledger, SealedLetter, Relic1, Relic2, Relic3,
  Relic4, Relic5,
  // Fixtures and scenery.
  PowerCrystal, Rat, WoodenBarrel, FuelDrum, Freight, StreetLamp, TableLamp, WorkLamp, CageLight,
  Chandelier, WarningLight, Candle, Candelabra, Torch, WallTorch, Brazier, Bonfire, BurningDrum,
  StonePillar, BrokenPillar, SteelPillar, GlowingPillar, AlienPillar, Girder, Statue, BrokenStatue,
  Altar, Lectern, Banner, Memorial, TallTree, ShortTree, DeadTree, Stump, PottedTree, Bush, Fern,
  Reeds, Toadstools, Boulder, Stones, Stalagmite, Stalactite, CavePillar, OreHeap, MineCart,
  Fountain, Waterfall, CeilingDrip, Puddle, Driftwood, SteamVent, Well, Signpost, Rubble1, Rubble2,
  Rubble3, Rubble4, Rubble5, Rubble6, Rubble7, Rubble8, Table, Chair, Stool, BarCounter, Bed, Shelf,
  Pot, Pitcher, Anvil, WeaponRack, Crate, CrateStack, Sacks, MarketStall, TargetDummy, Bell, Chains,
  Cage, Terminal, Monitor, Generator, Fan, Antenna, SurgeryArm, Hologram, Coupling, BrokenCoupling,
  Bones, AlienEggs, DeadPeasant, DeadRebel, DeadAcolyte,
  // Debris.
  FleshDebris, MetalDebris, FireDrop,
  // Tokens, which only conversations and deaths hand out, and what is given with them.
  AmmoToken, HealthToken, InfoToken, AlarmToken, OpenGateToken, CloseGateToken, PrisonPass,
  WardenDoorToken, StaminaToken, AccuracyToken, WardenPass, ToughnessMedal, AccuracyMedal, Report,
  // One token for each quest.
  Quest1, Quest2, Quest3, Quest4, Quest5, Quest6, Quest7, Quest8, Quest9, Quest10, Quest11, Quest12,
  Quest13, Quest14, Quest15, Quest16, Quest17, Quest18, Quest19, Quest20, Quest21, Quest22, Quest23,
  Quest24, Quest25, Quest26, Quest27, Quest28, Quest29, Quest30, Quest31, SlideshowToken,

  None,  // In an empty inventory slot. It has no row.
};
// clang-format on

inline constexpr int kNumThings = 344;
static_assert(Number(Thing::None) == kNumThings);

constexpr Thing operator+(Thing type, int32_t count) { return Thing{Number(type) + count}; }
constexpr int32_t operator-(Thing a, Thing b) { return Number(a) - Number(b); }
constexpr bool IsAmong(Thing type, Thing first, Thing last) {
  return first <= type && type <= last;
}

inline constexpr int kNumKeys = 27;
constexpr bool IsKey(Thing type) { return IsAmong(type, Thing::BaseKey, Thing::TowerKey); }
constexpr bool IsRelic(Thing type) { return IsAmong(type, Thing::Relic1, Thing::Relic5); }
constexpr bool IsQuestToken(Thing type) { return IsAmong(type, Thing::Quest1, Thing::Quest31); }

struct ThingInfo {
  int32_t editor_number = -1;  // -1: only code spawns it.
  const char* name = nullptr;  // Shown to the player, after DEH_LookupString.
  int32_t spawn_health = 1000;
  // Walkers: whole units per step. Missiles: fixed point per tic. Quest items and the machines
  // whose end completes a quest: the quest's number.
  int32_t speed = 0;
  Fixed radius = 20_units;
  Fixed height = 16_units;
  int32_t mass = 100;         // Items: how many a player can carry.
  int32_t damage = 0;         // A missile deals 1 to 4 times this.
  int32_t pain_chance = 0;    // Out of 256.
  int32_t reaction_time = 8;  // Missiles: the length of the fuse.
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
  State crash_state = State::Null;  // When it is down to its last few points of health.
  State death_state = State::Null;
  State extreme_death_state = State::Null;
};

// Patch files and the skill change the rows in place.
extern EnumArray<Thing, ThingInfo, kNumThings> thing_info;

}  // namespace tw::quarle
