// Vell's sound effects and songs. Patch files name the effects by number.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tw::vell {

// clang-format off
enum class Sound : int32_t {
  None,
  Pistol, Shotgun, ShotgunCock, DoubleBarrel, BarrelsOpen, BarrelsClose, BarrelsLoad, Plasma,
  ArcCharge, SawStart, SawIdle, SawFull, SawHit, RocketLaunch, ArcExplode, FireballLaunch,
  FireballBurst, PlatformStart, PlatformStop, DoorOpen, DoorClose, StoneMove, Switch, ExitSwitch,
  PlayerPain, BeastPain, SoldierPain, ResurrectorPain, BombardierPain, SpitterPain, Gib,
  ItemPickup, WeaponPickup, Oof, Teleport, SoldierSight1, SoldierSight2, SoldierSight3,
  ClawerSight1, ClawerSight2, BiterSight, FloaterSight, WarlordSight, ColossusSight,
  GreatStriderSight, StriderSight, ChampionSight, ResurrectorSight, BombardierSight, SpitterSight,
  SkullAttack, BiterAttack, StalkerPunch, ResurrectorAttack, Claw, StalkerSwing, PlayerDeath,
  PlayerDeathScream, SoldierDeath1, SoldierDeath2, SoldierDeath3, ClawerDeath1, ClawerDeath2,
  BiterDeath, FloaterDeath, SkullDeath, WarlordDeath, ColossusDeath, GreatStriderDeath,
  StriderDeath, ResurrectorDeath, ChampionDeath, SpitterDeath, StalkerDeath, SoldierActive,
  ClawerActive, BeastActive, StriderActive, StriderStep, ResurrectorActive, NoWay, Explosion,
  Punch, HoofStep, MetalStep, Chaingun, Tink, FastDoorOpen, FastDoorClose, ItemRespawn,
  FlameCrackle, FlameIgnite, PowerPickup, CubeLaunch, CubeFlight, BrainSight, BrainPain,
  BrainDeath, BombardierAttack, BombardierDeath, SentrySight, SentryDeath, VictimPain,
  VictimDeath, StalkerActive, StalkerSight, StalkerAttack, Radio,
};

enum class Music : int32_t {
  None,
  E1M1, E1M2, E1M3, E1M4, E1M5, E1M6, E1M7, E1M8, E1M9,
  E2M1, E2M2, E2M3, E2M4, E2M5, E2M6, E2M7, E2M8, E2M9,
  E3M1, E3M2, E3M3, E3M4, E3M5, E3M6, E3M7, E3M8, E3M9,
  Intermission, Title, Scroll, Victory, TitleOpl,
  Map01, Map02, Map03, Map04, Map05, Map06, Map07, Map08,
  Map09, Map10, Map11, Map12, Map13, Map14, Map15, Map16,
  Map17, Map18, Map19, Map20, Map21, Map22, Map23, Map24,
  Map25, Map26, Map27, Map28, Map29, Map30, Map31, Map32,
  StoryText, CommercialTitle, CommercialIntermission,
  Cast = Map31,
};
// clang-format on

inline constexpr int kNumSounds = 109;
inline constexpr int kNumSongs = 68;

struct SoundRow {
  Sound sound;
  std::string_view name;     // The lump is "ds" and this name.
  int32_t priority;          // The smaller, the more important.
  Sound link = Sound::None;  // Plays this sound's lump instead of one of its own.
  int32_t pitch = -1;
  int32_t volume = -1;  // Added to the volume of a linked sound.
};

struct MusicRow {
  Music music;
  std::string_view name;  // The lump is "d_" and this name.
};

// Indexed by number; row 0 of each is a placeholder.
extern const std::array<SoundRow, kNumSounds> kSounds;
extern const std::array<MusicRow, kNumSongs> kSongs;

}  // namespace tw::vell
