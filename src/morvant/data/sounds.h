// Morvant's sound effects and songs. Patch files and saved games name the effects by number.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tw::morvant {

// clang-format off
enum class Sound : int32_t {
  None, WandHit, GauntletsMiss, GauntletsHit, GauntletsDrain, GauntletsActivate, GauntletsUse,
  FurnaceShot, FurnaceHit, FurnaceFlame, MaceLob, MaceHit, MacePowered, RunestaffShot, RunestaffHit,
  RunestaffPowered, RainHit, Rain, CrossbowShot, StaffHit, StaffPowered, StaffCrackle, ImpSight,
  ImpClaw, ImpLeaderAttack, ImpDeath, ImpActive, ImpPain, MummySight, MummyAttack, MummyPunch,
  MummyDeath, MummyActive, MummyPain, MummySkull, BeastSight, BeastAttack, BeastDeath, BeastActive,
  BeastPain, ClinkSight, ClinkAttack, ClinkDeath, ClinkActive, ClinkPain, SnakeSight, SnakeAttack,
  SnakeDeath, SnakeActive, SnakePain, KnightSight, KnightAttack, KnightChop, KnightDeath,
  KnightActive, KnightPain, WizardSight, WizardAttack, WizardDeath, WizardActive, WizardPain,
  MinotaurSight, MinotaurAttack1, MinotaurAttack2, MinotaurAttack3, MinotaurDeath, MinotaurActive,
  MinotaurPain, LichSight, LichAttack1, LichAttack2, LichAttack3, LichDeath, LichActive, LichPain,
  SorcererZap, SorcererRise, SorcererSight, SorcererAttack, SorcererActive, SorcererPain,
  SorcererDeathSphere, SorcererDeathExplosion, SorcererDeathBones, RiderSight, RiderAttack,
  RiderDeath, RiderActive, RiderPain, PlayerLand, PlayerPain, PlayerDeath, PlayerGibDeath,
  PlayerWeakDeath, PlayerCrazyDeath, ItemPickup, WeaponPickup, Teleport, DoorOpen, DoorClose,
  DoorMove, ArtifactPickup, Switch, PlatformStart, PlatformStop, StoneMove, ChickenPain,
  ChickenAttack, ChickenDeath, ChickenActive, ChickenPeck1, ChickenPeck2, ChickenPeck3, KeyPickup,
  RipperSlop, NewPod, PodExplode, Bounce, VolcanoShot, VolcanoHit, Burn, Splash, Gloop, Respawn,
  ClawShot, ClawHit, Chat, ArtifactUse, Frag, Waterfall, Wind, Ambient1, Ambient2, Ambient3,
  Ambient4, Ambient5, Ambient6, Ambient7, Ambient8, Ambient9, Ambient10, Ambient11,
};
// clang-format on

inline constexpr int kNumSounds = 142;
inline constexpr int kNumSongs = 51;

// From here on, sounds belong to the ambient channel.
inline constexpr Sound kFirstAmbientSound = Sound::Wind;

struct SoundRow {
  Sound sound;
  std::string_view name;  // The lump's whole name; a linked sound's own name starts with '-'.
  int32_t priority;       // The larger, the more important.
  Sound link;             // Plays this sound's lump instead of one of its own.
  int32_t channel_count;  // The most copies that play at once; -1 for no limit.
};

// Indexed by number; row 0 is a placeholder.
extern const std::array<SoundRow, kNumSounds> kSounds;

// Songs by number; several levels share a song.
extern const std::array<std::string_view, kNumSongs> kSongLumps;

}  // namespace tw::morvant
