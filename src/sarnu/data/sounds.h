// Sarnu's sound effects. The sndinfo script binds each tag to a lump.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/util/m_enum_array.h"

namespace tw::sarnu {

// The numbers are stored in saved games. Each name is also the sound's tag.
// clang-format off
enum class Sound : int32_t {
  // None is 0, so a zeroed value reads as None, and the numbers run on by one to CircleChant at
  // 244. A new sound belongs after CircleChant, with kNumSounds raised to match. Put in earlier,
  // it moves each number behind it: an entry slipped in after DoorOpen (39) would take 40, and a
  // saved DoorLocked would come back as the newcomer.
  None, PlayerFighterNormalDeath, PlayerFighterCrazyDeath, PlayerFighterExtreme1Death,
  PlayerFighterExtreme2Death, PlayerFighterExtreme3Death, PlayerFighterBurnDeath,
  // Each class has the same six deaths in the same order, so a cleric's is the fighter's plus 6
  // and a mage's plus 12. The burn deaths, for example, are 6, 12 and 18.
  PlayerClericNormalDeath, PlayerClericCrazyDeath, PlayerClericExtreme1Death,
  PlayerClericExtreme2Death, PlayerClericExtreme3Death, PlayerClericBurnDeath,
  PlayerMageNormalDeath, PlayerMageCrazyDeath, PlayerMageExtreme1Death, PlayerMageExtreme2Death,
  // After the burn death the grouping turns round: the three classes now stand side by side for
  // one kind of sound, as with pain at 19, 20 and 21. The step from class to class is 1 here, not
  // 6.
  PlayerMageExtreme3Death, PlayerMageBurnDeath, PlayerFighterPain, PlayerClericPain,
  PlayerMagePain, PlayerFighterGrunt, PlayerClericGrunt, PlayerMageGrunt, PlayerLand,
  PlayerPoisonCough, PlayerFighterFallingScream, PlayerClericFallingScream,
  PlayerMageFallingScream, PlayerFallingSplat, PlayerFighterFailedUse, PlayerClericFailedUse,
  PlayerMageFailedUse, PlatformStart, PlatformStartMetal, PlatformStop, StoneMove, MetalMove,
  DoorOpen, DoorLocked, DoorOpenMetal, DoorCloseMetal, DoorCloseLight, DoorCloseHeavy, DoorCreak,
  PickupWeapon, PickupArtifact, PickupKey, PickupItem, PickupPiece, WeaponBuild, UseArtifact,
  BlastRadius, Teleport, ThunderCrash, FighterPunchMiss, FighterPunchHitThing, FighterPunchHitWall,
  // FighterGrunt (59) is a separate entry from PlayerFighterGrunt (22), so a change to the row of
  // one leaves the other as it was.
  FighterGrunt, FighterAxeHitThing, FighterHammerMiss, FighterHammerHitThing, FighterHammerHitWall,
  FighterHammerContinuous, FighterHammerExplode, FighterSwordFire, FighterSwordExplode,
  ClericCStaffFire, ClericCStaffExplode, ClericCStaffHitThing, ClericFlameFire, ClericFlameExplode,
  ClericFlameCircle, MageWandFire, MageLightningFire, MageLightningZap, MageLightningContinuous,
  MageLightningReady, MageShardsFire, MageShardsExplode, MageStaffFire, MageStaffExplode, Switch1,
  Switch2, SerpentSight, SerpentActive, SerpentPain, SerpentAttack, SerpentMeleeHit, SerpentDeath,
  SerpentBirth, SerpentFXContinuous, SerpentFXHit, PotteryExplode, Drip, CentaurSight,
  CentaurActive, CentaurPain, CentaurAttack, CentaurDeath, CentaurLeaderAttack,
  CentaurMissileExplode, Wind, BishopSight, BishopActive, BishopPain, BishopAttack, BishopDeath,
  BishopMissileExplode, BishopBlur, DemonSight, DemonActive, DemonPain, DemonAttack,
  DemonMissileFire, DemonMissileExplode, DemonDeath, WraithSight, WraithActive, WraithPain,
  WraithAttack, WraithMissileFire, WraithMissileExplode, WraithDeath, PigActive1, PigActive2,
  PigPain, PigAttack, PigDeath, BrumhornSight, BrumhornActive, BrumhornPain, BrumhornHamSwing,
  BrumhornHamHit, BrumhornMissileHit, BrumhornDeath, FreezeDeath, FreezeShatter, EttinSight,
  EttinActive, EttinPain, EttinAttack, EttinDeath, FireDemonSpawn, FireDemonActive, FireDemonPain,
  FireDemonAttack, FireDemonMissileHit, FireDemonDeath, IceGuySight, IceGuyActive, IceGuyAttack,
  IceGuyMissileExplode, SorcererSight, SorcererActive, SorcererPain, SorcererSpellCast,
  SorcererBallWoosh, SorcererDeathScream, SorcererBishopSpawn, SorcererBallPop, SorcererBallBounce,
  SorcererBallExplode, SorcererBigBallExplode, SorcererHeadScream, DragonSight, DragonActive,
  DragonWingflap, DragonAttack, DragonPain, DragonDeath, DragonFireballExplode, UlmarSight,
  UlmarActive, UlmarPain, UlmarAttack, UlmarCommand, UlmarDeath, UlmarStep, ThrustSpikeRaise,
  ThrustSpikeLower, GlassShatter, BombFlaskBounce, BombFlaskExplode, LavaMove, WaterMove,
  IceStartMove, EarthStartMove, WaterSplash, LavaSizzle, SludgeGloop, HolySymbolFire, SpiritActive,
  SpiritAttack, SpiritDie, ValveTurn, RopePull, FlyBuzz, Ignite, PuzzleSuccess, PuzzleFailFighter,
  PuzzleFailCleric, PuzzleFailMage, Earthquake, BellRing, TreeBreak, TreeExplode, SuitofArmorBreak,
  // The ambient sounds are consecutive, number n being 210 + n, from 211 to 225. StartupTick
  // follows at 226, so a sixteenth could not join the run without moving saved numbers.
  PoisonShroomPain, PoisonShroomDeath, Ambient1, Ambient2, Ambient3, Ambient4, Ambient5, Ambient6,
  Ambient7, Ambient8, Ambient9, Ambient10, Ambient11, Ambient12, Ambient13, Ambient14, Ambient15,
  StartupTick, SwitchOtherLevel, Respawn, UlmarVoiceGreetings, UlmarVoiceReady, UlmarVoiceBlood,
  UlmarVoiceGame, UlmarVoiceBoard, UlmarVoiceWorship, UlmarVoiceMaybe, UlmarVoiceStrong,
  // The last number must stay one below kNumSounds, here 244 against 245. The count is written by
  // hand, and None is part of it.
  UlmarVoiceFace, BatScream, Chat, MenuMove, ClockTick, Fireball, MonsterYelp, CircleChant,
};
// clang-format on

inline constexpr int kNumSounds = 245;

// The tag is a view that does not own its text, so it must point at characters that outlive the
// row, as a string literal does.
struct SoundRow {
  std::string_view tag;
  int32_t priority;  // A higher one takes the channel of a lower.
};

// This only declares the table; its rows are defined once, outside this header. The size covers
// None as well, so a new sound needs a row along with its enumerator and the raised count.
extern const EnumArray<Sound, SoundRow, kNumSounds> kSounds;

}  // namespace tw::sarnu
