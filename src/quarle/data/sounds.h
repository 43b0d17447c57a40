// Quarle's sound effects and songs. Patch files name the effects by number.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tw::quarle {

// clang-format off
enum class Sound : int32_t {
  None, Swish, FleshHit, MetalHit, WeaponPickup, Rifle, MissileHit, Explosion, FlameBurn, FlameIdle,
  AcolyteSight, PlayerPain, Crush, PeasantPain1, PeasantPain2, PeasantPain3, PeasantPain4,
  AcolytePain, PlayerDeath, PlayerScream, Gib, RebelDeath, AcolyteDeath, LargeFire, SmallFire,
  Alarm, LargeMetalDoorOpen, LargeMetalDoorClose, SmallMetalDoorOpen, SmallMetalDoorClose,
  LargeWoodenDoor, SmallWoodenDoor, StoneDoor, FastDoorOpen, FastDoorClose, Switch, BoltSwitch,
  ScannerSwitch, Yeah, Mask, PlatformStart, PlatformStop, ItemPickup, BreakGlass, River, Waterfall,
  Drip, Splash, RebelActive, AcolyteActive1, AcolyteActive2, AcolyteActive3, AcolyteActive4, Crowd,
  Tavern, Teleport, RatActive, ItemRespawn, Crossbow, Burning, Oof, BarrelBreak, PeasantDeath1,
  PeasantDeath2, PeasantDeath3, JuggernautPain, JuggernautDeath, JuggernautSight, JuggernautActive,
  FireBurst, StoneMove, NoWay, RocketLaunch, RocketFlight, Radio, PullChain, Knob, KeyCard,
  StoneSwitch, DroneSight, DroneDeath, DroneActive, Searer, EnforcerSight, EnforcerPain,
  EnforcerDeath, EnforcerActive, TorpedoCharge, TorpedoFlight, Laser, Disruptor, SlicerShot,
  SlicerBlade, SlicerSight, SlicerPain, SlicerDeath, SlicerActive, ClingerSight, ClingerWalk,
  ClingerDeath, ClingerAttack, Chant, Static, Chain, Tendril, GrenadeLaunch, Blast, Relic, RelicHit,
  RelicCharge, OverseerPain, OverseerActive, PriestPain, PriestSight, PriestTaunt, LeaperDeath,
  LeaperActive, LeaperSight, LeaperJump, Ambience1, Ambience2, Ambience3, Ambience4, Ambience5,
  Ambience6, EntitySight, SpectreSight, SpectrePain, SpectreActive, SpectreDeath, EntityDeath,
  Reactor, Airlock, ChainDoorOpen, ChainDoorClose, Valve,
};
// clang-format on

// Most songs belong to a map, and are known only by their number.
enum class Music : int32_t {
  None = 0,
  Logo = 1,
  EndScreen = 5,
  Intro = 6,
  Slideshow = 21,
  SadEnding = 26,
  HappyEnding = 33,
  BleakEnding = 34,
};

inline constexpr int kNumSounds = 136;
inline constexpr int kNumSongs = 35;

struct SoundRow {
  Sound sound;
  std::string_view name;  // The lump is "ds" and this name.
  int32_t priority;       // The smaller, the more important.
};

// Indexed by number; row 0 of each is a placeholder. A song's lump is "d_" and its name.
extern const std::array<SoundRow, kNumSounds> kSounds;
extern const std::array<std::string_view, kNumSongs> kSongNames;

}  // namespace tw::quarle
