/*
 * Builds, at compile time, the table that gives each thing type its size, health, flags, sounds
 * and states. Four constexpr builders expand the few values that differ within a family (missiles,
 * effects, pickups, scenery) into full rows, while monsters and odd cases are written out field by
 * field. TableOf then turns the keyed rows into the one global array, which is indexed by Thing. A
 * field that a row or builder leaves out takes its default from ThingInfo, so a missing state is
 * State::Null, a missing sound is Sound::None, and a missing editor number means that only code
 * spawns the thing.
 */
#include "vell/data/things.h"

namespace tw::vell {
namespace {

using namespace Flag;

// The common base of the walking and flying monsters. Rows that need more add to it, as
// ShadowBiter does with kMonster | PartlyInvisible. ChargingSkull lists its flags by hand because
// it has no CountsAsKill, and Barrel and Brain likewise can be shot without counting. A flag added
// here reaches every row built on this constant, but not those three.
constexpr ActorFlags kMonster{Solid, Shootable, CountsAsKill};
// Added to kMonster for Floater and SkullSpitter. It holds no Solid or Shootable, so on its own it
// would not make a monster that blocks or can be hit. ChargingSkull names the same two flags
// itself, so a change here does not reach it.
constexpr ActorFlags kFlier{NoGravity, Floats};
// NoBlockLink keeps a missile out of the block lists that movers search for things to bump into,
// and NoGravity keeps its path straight. There is no Solid or Shootable, so a missile neither
// blocks others nor takes damage. Besides the Projectile builder, SpawnCube uses this set directly
// and adds PassesWalls.
constexpr ActorFlags kProjectile{NoBlockLink, NoGravity, StepsOffLedges, Missile};
// Both flags are needed together: the first places the thing at the ceiling, and without NoGravity
// it would then fall to the floor. Used alone, this set gives the Passable decorations, which hang
// but can be walked through.
constexpr ActorFlags kHanging{HangsFromCeiling, NoGravity};
// The same as kHanging, but it blocks movers. HangingSpread and PassableSpread show the
// difference: both use State::HangingSpread and a height of 84, yet only the first has Solid.
// HangingVictim doesn't use this constant, because it can also be shot and counts as a kill, so
// its row lists all five flags.
constexpr ActorFlags kSolidHanging = kHanging | Solid;

// The values in which one ordinary missile differs from another, passed to Projectile by name.
// Designated initializers must follow the order of declaration, so moving a member here breaks the
// build of each row that would then name them out of order.
struct ProjectileTraits {
  // Distance per tic in fixed point, so rows write 10_units and not 10. A bare 10 would mean ten
  // of the smallest fixed-point steps, and the missile would hardly move. Monster rows do use bare
  // numbers, since a walker's speed counts whole units per step.
  Fixed speed;
  // Measured from the centre to the side, so Rocket with 11_units is 22 units across. The values
  // here run from 6 units for the fireballs to 13 for the plasma shots, all below the 20 units
  // that ThingInfo would give by default.
  Fixed radius;
  // A multiplier, not the damage of a hit. A hit deals 1 to 8 times this value, so Fireball with 3
  // deals 3 to 24, Rocket with 20 deals 20 to 160, and ArcBall with 100 deals 100 to 800.
  int32_t damage;
  // Becomes the spawn state, so the missile is in flight from the moment it is created. No see
  // state is set, as a missile has no separate chasing stage.
  State flight;
  // Becomes the death state: a missile that hits something goes through its death, as a monster
  // does, and this state starts the burst.
  State burst;
  // Optional, because ArcBall gives no launch sound and so starts silently. The default lets its
  // row skip this member while still naming burst_sound after it.
  Sound launch_sound = Sound::None;
  // Has no default, unlike the launch sound. A row that left it out would still be valid C++, but
  // would get the enumerator with value zero without saying so, so each row names it.
  Sound burst_sound;
};

// Expands the traits into a full row by mapping missile terms onto the fields that all things
// share: flight to spawn state, burst to death state, launch sound to see sound, burst sound to
// death sound. The editor number stays -1, so a map can't place a missile. SpawnCube doesn't come
// through here, since it is 32 units high, passes walls and has no death state, none of which the
// traits can express.
constexpr ThingInfo Projectile(const ProjectileTraits& traits) {
  // The result is a plain aggregate built in a constant expression, so the builder costs nothing
  // at run time. Height and flags are the same for all missiles made here: 8 units replaces the
  // default of 16, and the flags come from kProjectile. Health, mass and reaction time keep their
  // defaults of 1000, 100 and 8.
  return {.speed = traits.speed,
          .radius = traits.radius,
          .height = 8_units,
          .damage = traits.damage,
          .flags = kProjectile,
          .see_sound = traits.launch_sound,
          .death_sound = traits.burst_sound,
          .spawn_state = traits.flight,
          .death_state = traits.burst};
}

// Makes a thing that is there only to be seen, such as Puff, TeleportFog or MissileSmoke. The
// state is its only input, and what it shows and how long it lasts follow from the chain of states
// that begins there. Blood is written out by hand instead because it lacks NoGravity and so falls.
constexpr ThingInfo Effect(State state) {
  return {.flags = {NoBlockLink, NoGravity}, .spawn_state = state};
}

// Makes a thing that is picked up by touch. The number is the one that maps use to place it, so it
// must be unique among the rows and must not change, or existing maps would get a different thing.
// The last argument holds only the extra flags: CountsAsItem for those in the item tally,
// NotInDeathmatch for the six keys, or nothing, as for ammunition and weapons.
constexpr ThingInfo Item(int32_t editor_number, State state, ActorFlags more = {}) {
  // Pickup is added here, so no caller can forget it and none has to pass it. HealthBonus passes
  // CountsAsItem and ends up with both flags, while Clip passes nothing and gets Pickup alone.
  // Radius and height are not set, so each pickup has the default 20 by 16 units. What a pickup
  // gives to the player is not part of its row.
  return {.editor_number = editor_number, .flags = more | Pickup, .spawn_state = state};
}

// Makes a decoration that maps place by number. The flags have no default, so each row must say
// whether the thing blocks: Solid for a pillar, {} for a corpse that can be walked over. Several
// rows may share a state and differ only in number, size or flags, as GibbedPlayer1 and
// GibbedPlayer2 do with numbers 10 and 12. No death state is set and no row passes Shootable, so
// decorations can't be destroyed.
constexpr ThingInfo Scenery(int32_t editor_number, State state, int radius, int height,
                            ActorFlags flags) {
  // Radius and height arrive as whole map units and are converted here, so rows pass 16 and not
  // 16_units. BigTree passes 32 and 16 and gets a radius of 32 units and a height of 16. A hanging
  // body needs its true height, such as 84 for HangingSpread, because that decides how far it
  // reaches down from the ceiling.
  return {.editor_number = editor_number,
          .radius = Units(radius),
          .height = Units(height),
          .flags = flags,
          .spawn_state = state};
}

// clang-format off
constexpr EnumRow<Thing, ThingInfo> kRows[] = {
  {Thing::Player, {
    .spawn_health = 100, .radius = 16_units, .height = 56_units, .pain_chance = 255,
    .reaction_time = 0, .flags = {Solid, Shootable, StepsOffLedges, CollectsItems, NotInDeathmatch},
    .pain_sound = Sound::PlayerPain, .death_sound = Sound::PlayerDeath,
    .spawn_state = State::PlayerStand, .see_state = State::PlayerRun,
    .pain_state = State::PlayerPain, .missile_state = State::PlayerAttack,
    .death_state = State::PlayerDie, .extreme_death_state = State::PlayerGib}},

  {Thing::Rifleman, {
    .editor_number = 3004, .spawn_health = 20, .speed = 8, .radius = 20_units, .height = 56_units,
    .pain_chance = 200, .flags = kMonster,
    .see_sound = Sound::SoldierSight1, .attack_sound = Sound::Pistol,
    .pain_sound = Sound::SoldierPain, .death_sound = Sound::SoldierDeath1,
    .active_sound = Sound::SoldierActive,
    .spawn_state = State::RiflemanStand, .see_state = State::RiflemanRun,
    .pain_state = State::RiflemanPain, .missile_state = State::RiflemanAttack,
    .death_state = State::RiflemanDie, .extreme_death_state = State::RiflemanGib,
    .raise_state = State::RiflemanRaise}},

  {Thing::Shotgunner, {
    .editor_number = 9, .spawn_health = 30, .speed = 8, .radius = 20_units, .height = 56_units,
    .pain_chance = 170, .flags = kMonster,
    .see_sound = Sound::SoldierSight2, .pain_sound = Sound::SoldierPain,
    .death_sound = Sound::SoldierDeath2, .active_sound = Sound::SoldierActive,
    .spawn_state = State::ShotgunnerStand, .see_state = State::ShotgunnerRun,
    .pain_state = State::ShotgunnerPain, .missile_state = State::ShotgunnerAttack,
    .death_state = State::ShotgunnerDie, .extreme_death_state = State::ShotgunnerGib,
    .raise_state = State::ShotgunnerRaise}},

  {Thing::Resurrector, {
    .editor_number = 64, .spawn_health = 700, .speed = 15, .radius = 20_units, .height = 56_units,
    .mass = 500, .pain_chance = 10, .flags = kMonster,
    .see_sound = Sound::ResurrectorSight, .pain_sound = Sound::ResurrectorPain,
    .death_sound = Sound::ResurrectorDeath, .active_sound = Sound::ResurrectorActive,
    .spawn_state = State::ResurrectorStand, .see_state = State::ResurrectorRun,
    .pain_state = State::ResurrectorPain, .missile_state = State::ResurrectorAttack,
    .death_state = State::ResurrectorDie}},

  {Thing::Flame, Effect(State::Flame)},

  {Thing::Stalker, {
    .editor_number = 66, .spawn_health = 300, .speed = 10, .radius = 20_units, .height = 56_units,
    .mass = 500, .pain_chance = 100, .flags = kMonster,
    .see_sound = Sound::StalkerSight, .pain_sound = Sound::SoldierPain,
    .death_sound = Sound::StalkerDeath, .active_sound = Sound::StalkerActive,
    .spawn_state = State::StalkerStand, .see_state = State::StalkerRun,
    .pain_state = State::StalkerPain, .melee_state = State::StalkerPunch,
    .missile_state = State::StalkerAttack, .death_state = State::StalkerDie,
    .raise_state = State::StalkerRaise}},

  {Thing::HomingMissile, Projectile({
    .speed = 10_units, .radius = 11_units, .damage = 10,
    .flight = State::HomingMissile, .burst = State::HomingMissileBurst,
    .launch_sound = Sound::StalkerAttack, .burst_sound = Sound::Explosion})},

  {Thing::MissileSmoke, Effect(State::MissileSmoke)},

  {Thing::Bombardier, {
    .editor_number = 67, .spawn_health = 600, .speed = 8, .radius = 48_units, .height = 64_units,
    .mass = 1000, .pain_chance = 80, .flags = kMonster,
    .see_sound = Sound::BombardierSight, .pain_sound = Sound::BombardierPain,
    .death_sound = Sound::BombardierDeath, .active_sound = Sound::SoldierActive,
    .spawn_state = State::BombardierStand, .see_state = State::BombardierRun,
    .pain_state = State::BombardierPain, .missile_state = State::BombardierAttack,
    .death_state = State::BombardierDie, .raise_state = State::BombardierRaise}},

  {Thing::HeavyFireball, Projectile({
    .speed = 20_units, .radius = 6_units, .damage = 8,
    .flight = State::HeavyFireball, .burst = State::HeavyFireballBurst,
    .launch_sound = Sound::FireballLaunch, .burst_sound = Sound::FireballBurst})},

  {Thing::Gunner, {
    .editor_number = 65, .spawn_health = 70, .speed = 8, .radius = 20_units, .height = 56_units,
    .pain_chance = 170, .flags = kMonster,
    .see_sound = Sound::SoldierSight2, .pain_sound = Sound::SoldierPain,
    .death_sound = Sound::SoldierDeath2, .active_sound = Sound::SoldierActive,
    .spawn_state = State::GunnerStand, .see_state = State::GunnerRun,
    .pain_state = State::GunnerPain, .missile_state = State::GunnerAttack,
    .death_state = State::GunnerDie, .extreme_death_state = State::GunnerGib,
    .raise_state = State::GunnerRaise}},

  {Thing::Clawer, {
    .editor_number = 3001, .spawn_health = 60, .speed = 8, .radius = 20_units, .height = 56_units,
    .pain_chance = 200, .flags = kMonster,
    .see_sound = Sound::ClawerSight1, .pain_sound = Sound::SoldierPain,
    .death_sound = Sound::ClawerDeath1, .active_sound = Sound::ClawerActive,
    .spawn_state = State::ClawerStand, .see_state = State::ClawerRun,
    .pain_state = State::ClawerPain, .melee_state = State::ClawerAttack,
    .missile_state = State::ClawerAttack, .death_state = State::ClawerDie,
    .extreme_death_state = State::ClawerGib, .raise_state = State::ClawerRaise}},

  {Thing::Biter, {
    .editor_number = 3002, .spawn_health = 150, .speed = 10, .radius = 30_units, .height = 56_units,
    .mass = 400, .pain_chance = 180, .flags = kMonster,
    .see_sound = Sound::BiterSight, .attack_sound = Sound::BiterAttack,
    .pain_sound = Sound::BeastPain, .death_sound = Sound::BiterDeath,
    .active_sound = Sound::BeastActive,
    .spawn_state = State::BiterStand, .see_state = State::BiterRun, .pain_state = State::BiterPain,
    .melee_state = State::BiterAttack, .death_state = State::BiterDie,
    .raise_state = State::BiterRaise}},

  {Thing::ShadowBiter, {
    .editor_number = 58, .spawn_health = 150, .speed = 10, .radius = 30_units, .height = 56_units,
    .mass = 400, .pain_chance = 180, .flags = kMonster | PartlyInvisible,
    .see_sound = Sound::BiterSight, .attack_sound = Sound::BiterAttack,
    .pain_sound = Sound::BeastPain, .death_sound = Sound::BiterDeath,
    .active_sound = Sound::BeastActive,
    .spawn_state = State::BiterStand, .see_state = State::BiterRun, .pain_state = State::BiterPain,
    .melee_state = State::BiterAttack, .death_state = State::BiterDie,
    .raise_state = State::BiterRaise}},

  {Thing::Floater, {
    .editor_number = 3005, .spawn_health = 400, .speed = 8, .radius = 31_units, .height = 56_units,
    .mass = 400, .pain_chance = 128, .flags = kMonster | kFlier,
    .see_sound = Sound::FloaterSight, .pain_sound = Sound::BeastPain,
    .death_sound = Sound::FloaterDeath, .active_sound = Sound::BeastActive,
    .spawn_state = State::FloaterStand, .see_state = State::FloaterRun,
    .pain_state = State::FloaterPain, .missile_state = State::FloaterAttack,
    .death_state = State::FloaterDie, .raise_state = State::FloaterRaise}},

  {Thing::Warlord, {
    .editor_number = 3003, .spawn_health = 1000, .speed = 8, .radius = 24_units, .height = 64_units,
    .mass = 1000, .pain_chance = 50, .flags = kMonster,
    .see_sound = Sound::WarlordSight, .pain_sound = Sound::BeastPain,
    .death_sound = Sound::WarlordDeath, .active_sound = Sound::BeastActive,
    .spawn_state = State::WarlordStand, .see_state = State::WarlordRun,
    .pain_state = State::WarlordPain, .melee_state = State::WarlordAttack,
    .missile_state = State::WarlordAttack, .death_state = State::WarlordDie,
    .raise_state = State::WarlordRaise}},

  {Thing::AcidBall, Projectile({
    .speed = 15_units, .radius = 6_units, .damage = 8,
    .flight = State::AcidBall, .burst = State::AcidBallBurst,
    .launch_sound = Sound::FireballLaunch, .burst_sound = Sound::FireballBurst})},

  {Thing::Champion, {
    .editor_number = 69, .spawn_health = 500, .speed = 8, .radius = 24_units, .height = 64_units,
    .mass = 1000, .pain_chance = 50, .flags = kMonster,
    .see_sound = Sound::ChampionSight, .pain_sound = Sound::BeastPain,
    .death_sound = Sound::ChampionDeath, .active_sound = Sound::BeastActive,
    .spawn_state = State::ChampionStand, .see_state = State::ChampionRun,
    .pain_state = State::ChampionPain, .melee_state = State::ChampionAttack,
    .missile_state = State::ChampionAttack, .death_state = State::ChampionDie,
    .raise_state = State::ChampionRaise}},

  {Thing::ChargingSkull, {
    .editor_number = 3006, .spawn_health = 100, .speed = 8, .radius = 16_units, .height = 56_units,
    .mass = 50, .damage = 3, .pain_chance = 256, .flags = {Solid, Shootable, NoGravity, Floats},
    .attack_sound = Sound::SkullAttack, .pain_sound = Sound::BeastPain,
    .death_sound = Sound::FireballBurst, .active_sound = Sound::BeastActive,
    .spawn_state = State::SkullStand, .see_state = State::SkullRun, .pain_state = State::SkullPain,
    .missile_state = State::SkullAttack, .death_state = State::SkullDie}},

  {Thing::GreatStrider, {
    .editor_number = 7, .spawn_health = 3000, .speed = 12, .radius = 128_units, .height = 100_units,
    .mass = 1000, .pain_chance = 40, .flags = kMonster,
    .see_sound = Sound::GreatStriderSight, .attack_sound = Sound::Shotgun,
    .pain_sound = Sound::BeastPain, .death_sound = Sound::GreatStriderDeath,
    .active_sound = Sound::BeastActive,
    .spawn_state = State::GreatStriderStand, .see_state = State::GreatStriderRun,
    .pain_state = State::GreatStriderPain, .missile_state = State::GreatStriderAttack,
    .death_state = State::GreatStriderDie}},

  {Thing::Strider, {
    .editor_number = 68, .spawn_health = 500, .speed = 12, .radius = 64_units, .height = 64_units,
    .mass = 600, .pain_chance = 128, .flags = kMonster,
    .see_sound = Sound::StriderSight, .pain_sound = Sound::BeastPain,
    .death_sound = Sound::StriderDeath, .active_sound = Sound::StriderActive,
    .spawn_state = State::StriderStand, .see_state = State::StriderWake,
    .pain_state = State::StriderPain, .missile_state = State::StriderAttack,
    .death_state = State::StriderDie, .raise_state = State::StriderRaise}},

  {Thing::Colossus, {
    .editor_number = 16, .spawn_health = 4000, .speed = 16, .radius = 40_units, .height = 110_units,
    .mass = 1000, .pain_chance = 20, .flags = kMonster,
    .see_sound = Sound::ColossusSight, .pain_sound = Sound::BeastPain,
    .death_sound = Sound::ColossusDeath, .active_sound = Sound::BeastActive,
    .spawn_state = State::ColossusStand, .see_state = State::ColossusRun,
    .pain_state = State::ColossusPain, .missile_state = State::ColossusAttack,
    .death_state = State::ColossusDie}},

  {Thing::SkullSpitter, {
    .editor_number = 71, .spawn_health = 400, .speed = 8, .radius = 31_units, .height = 56_units,
    .mass = 400, .pain_chance = 128, .flags = kMonster | kFlier,
    .see_sound = Sound::SpitterSight, .pain_sound = Sound::SpitterPain,
    .death_sound = Sound::SpitterDeath, .active_sound = Sound::BeastActive,
    .spawn_state = State::SpitterStand, .see_state = State::SpitterRun,
    .pain_state = State::SpitterPain, .missile_state = State::SpitterAttack,
    .death_state = State::SpitterDie, .raise_state = State::SpitterRaise}},

  {Thing::Sentry, {
    .editor_number = 84, .spawn_health = 50, .speed = 8, .radius = 20_units, .height = 56_units,
    .pain_chance = 170, .flags = kMonster,
    .see_sound = Sound::SentrySight, .pain_sound = Sound::SoldierPain,
    .death_sound = Sound::SentryDeath, .active_sound = Sound::SoldierActive,
    .spawn_state = State::SentryStand, .see_state = State::SentryRun,
    .pain_state = State::SentryPain, .missile_state = State::SentryAttack,
    .death_state = State::SentryDie, .extreme_death_state = State::SentryGib,
    .raise_state = State::SentryRaise}},

  {Thing::HangingVictim, {
    .editor_number = 72, .spawn_health = 100, .radius = 16_units, .height = 72_units,
    .mass = 10'000'000, .pain_chance = 256,
    .flags = {Solid, Shootable, HangsFromCeiling, NoGravity, CountsAsKill},
    .pain_sound = Sound::VictimPain, .death_sound = Sound::VictimDeath,
    .spawn_state = State::VictimStand, .pain_state = State::VictimPain,
    .death_state = State::VictimDie}},

  {Thing::Brain, {
    .editor_number = 88, .spawn_health = 250, .radius = 16_units, .height = 16_units,
    .mass = 10'000'000, .pain_chance = 255, .flags = {Solid, Shootable},
    .pain_sound = Sound::BrainPain, .death_sound = Sound::BrainDeath,
    .spawn_state = State::BrainStand, .pain_state = State::BrainPain,
    .death_state = State::BrainDie}},

  {Thing::CubeShooter, {
    .editor_number = 89, .height = 32_units, .flags = {NoSectorLink, NoBlockLink},
    .spawn_state = State::CubeShooterWait, .see_state = State::CubeShooterWake}},

  {Thing::CubeTarget, {
    .editor_number = 87, .height = 32_units, .flags = {NoSectorLink, NoBlockLink}}},

  {Thing::SpawnCube, {
    .speed = 10_units, .radius = 6_units, .height = 32_units, .damage = 3,
    .flags = kProjectile | PassesWalls,
    .see_sound = Sound::CubeLaunch, .death_sound = Sound::FireballBurst,
    .spawn_state = State::SpawnCube}},

  {Thing::SpawnFire, Effect(State::SpawnFire)},

  {Thing::Barrel, {
    .editor_number = 2035, .spawn_health = 20, .radius = 10_units, .height = 42_units,
    .flags = {Solid, Shootable, Bloodless},
    .death_sound = Sound::Explosion,
    .spawn_state = State::Barrel, .death_state = State::BarrelBurst}},

  {Thing::Fireball, Projectile({
    .speed = 10_units, .radius = 6_units, .damage = 3,
    .flight = State::Fireball, .burst = State::FireballBurst,
    .launch_sound = Sound::FireballLaunch, .burst_sound = Sound::FireballBurst})},

  {Thing::ShockBall, Projectile({
    .speed = 10_units, .radius = 6_units, .damage = 5,
    .flight = State::ShockBall, .burst = State::ShockBallBurst,
    .launch_sound = Sound::FireballLaunch, .burst_sound = Sound::FireballBurst})},

  {Thing::Rocket, Projectile({
    .speed = 20_units, .radius = 11_units, .damage = 20,
    .flight = State::Rocket, .burst = State::RocketBurst,
    .launch_sound = Sound::RocketLaunch, .burst_sound = Sound::Explosion})},

  {Thing::Plasma, Projectile({
    .speed = 25_units, .radius = 13_units, .damage = 5,
    .flight = State::Plasma, .burst = State::PlasmaBurst,
    .launch_sound = Sound::Plasma, .burst_sound = Sound::FireballBurst})},

  {Thing::ArcBall, Projectile({
    .speed = 25_units, .radius = 13_units, .damage = 100,
    .flight = State::ArcBall, .burst = State::ArcBallBurst,
    .burst_sound = Sound::ArcExplode})},

  {Thing::PlasmaBolt, Projectile({
    .speed = 25_units, .radius = 13_units, .damage = 5,
    .flight = State::PlasmaBolt, .burst = State::PlasmaBoltBurst,
    .launch_sound = Sound::Plasma, .burst_sound = Sound::FireballBurst})},

  {Thing::Puff, Effect(State::Puff)},

  {Thing::Blood, {
    .flags = {NoBlockLink},
    .spawn_state = State::Blood}},

  {Thing::TeleportFog, Effect(State::TeleportFog)},
  {Thing::ItemFog, Effect(State::ItemFog)},

  {Thing::TeleportSpot, {
    .editor_number = 14, .flags = {NoSectorLink, NoBlockLink}}},

  {Thing::ArcFlash, Effect(State::ArcFlash)},

  {Thing::GreenArmour,       Item(2018, State::GreenArmour)},
  {Thing::BlueArmour,        Item(2019, State::BlueArmour)},
  {Thing::HealthBonus,       Item(2014, State::HealthBonus, CountsAsItem)},
  {Thing::ArmourBonus,       Item(2015, State::ArmourBonus, CountsAsItem)},
  {Thing::BlueCard,          Item(   5, State::BlueCard, NotInDeathmatch)},
  {Thing::RedCard,           Item(  13, State::RedCard, NotInDeathmatch)},
  {Thing::YellowCard,        Item(   6, State::YellowCard, NotInDeathmatch)},
  {Thing::YellowSkullKey,    Item(  39, State::YellowSkullKey, NotInDeathmatch)},
  {Thing::RedSkullKey,       Item(  38, State::RedSkullKey, NotInDeathmatch)},
  {Thing::BlueSkullKey,      Item(  40, State::BlueSkullKey, NotInDeathmatch)},
  {Thing::Stimpack,          Item(2011, State::Stimpack)},
  {Thing::Medikit,           Item(2012, State::Medikit)},
  {Thing::LifeOrb,           Item(2013, State::LifeOrb, CountsAsItem)},
  {Thing::Invulnerability,   Item(2022, State::Invulnerability, CountsAsItem)},
  {Thing::Berserk,           Item(2023, State::Berserk, CountsAsItem)},
  {Thing::Invisibility,      Item(2024, State::Invisibility, CountsAsItem)},
  {Thing::RadiationSuit,     Item(2025, State::RadiationSuit)},
  {Thing::ComputerMap,       Item(2026, State::ComputerMap, CountsAsItem)},
  {Thing::LightVisor,        Item(2045, State::LightVisor, CountsAsItem)},
  {Thing::GreatOrb,          Item(  83, State::GreatOrb, CountsAsItem)},
  {Thing::Clip,              Item(2007, State::Clip)},
  {Thing::BulletBox,         Item(2048, State::BulletBox)},
  {Thing::RocketAmmo,        Item(2010, State::RocketAmmo)},
  {Thing::RocketBox,         Item(2046, State::RocketBox)},
  {Thing::Cell,              Item(2047, State::Cell)},
  {Thing::CellPack,          Item(  17, State::CellPack)},
  {Thing::Shells,            Item(2008, State::Shells)},
  {Thing::ShellBox,          Item(2049, State::ShellBox)},
  {Thing::Backpack,          Item(   8, State::Backpack)},
  {Thing::ArcCannon,         Item(2006, State::ArcCannon)},
  {Thing::Chaingun,          Item(2002, State::Chaingun)},
  {Thing::Chainsaw,          Item(2005, State::Chainsaw)},
  {Thing::RocketLauncher,    Item(2003, State::RocketLauncher)},
  {Thing::PlasmaRifle,       Item(2004, State::PlasmaRifle)},
  {Thing::Shotgun,           Item(2001, State::Shotgun)},
  {Thing::DoubleShotgun,     Item(  82, State::DoubleShotgun)},

  {Thing::TallLamp,            Scenery(  85, State::TallLamp,         16, 16, Solid)},
  {Thing::ShortLamp,           Scenery(  86, State::ShortLamp,        16, 16, Solid)},
  {Thing::FloorLamp,           Scenery(2028, State::FloorLamp,        16, 16, Solid)},
  {Thing::TallGreenPillar,     Scenery(  30, State::TallGreenPillar,  16, 16, Solid)},
  {Thing::ShortGreenPillar,    Scenery(  31, State::ShortGreenPillar, 16, 16, Solid)},
  {Thing::TallRedPillar,       Scenery(  32, State::TallRedPillar,    16, 16, Solid)},
  {Thing::ShortRedPillar,      Scenery(  33, State::ShortRedPillar,   16, 16, Solid)},
  {Thing::SkullPillar,         Scenery(  37, State::SkullPillar,      16, 16, Solid)},
  {Thing::HeartPillar,         Scenery(  36, State::HeartPillar,      16, 16, Solid)},
  {Thing::WatchingEye,         Scenery(  41, State::WatchingEye,      16, 16, Solid)},
  {Thing::FloatingSkulls,      Scenery(  42, State::FloatingSkulls,   16, 16, Solid)},
  {Thing::BurntTree,           Scenery(  43, State::BurntTree,        16, 16, Solid)},
  {Thing::BlueTorch,           Scenery(  44, State::BlueTorch,        16, 16, Solid)},
  {Thing::GreenTorch,          Scenery(  45, State::GreenTorch,       16, 16, Solid)},
  {Thing::RedTorch,            Scenery(  46, State::RedTorch,         16, 16, Solid)},
  {Thing::ShortBlueTorch,      Scenery(  55, State::ShortBlueTorch,   16, 16, Solid)},
  {Thing::ShortGreenTorch,     Scenery(  56, State::ShortGreenTorch,  16, 16, Solid)},
  {Thing::ShortRedTorch,       Scenery(  57, State::ShortRedTorch,    16, 16, Solid)},
  {Thing::Stalagmite,          Scenery(  47, State::Stalagmite,       16, 16, Solid)},
  {Thing::PowerColumn,         Scenery(  48, State::PowerColumn,      16, 16, Solid)},
  {Thing::Candle,              Scenery(  34, State::Candle,           20, 16, {})},
  {Thing::Candelabra,          Scenery(  35, State::Candelabra,       16, 16, Solid)},
  {Thing::SwayingBody,         Scenery(  49, State::SwayingBody,      16, 68, kSolidHanging)},
  {Thing::HangingSpread,       Scenery(  50, State::HangingSpread,    16, 84, kSolidHanging)},
  {Thing::HangingByOneLeg,     Scenery(  51, State::HangingByOneLeg,  16, 84, kSolidHanging)},
  {Thing::HangingHalf,         Scenery(  52, State::HangingHalf,      16, 68, kSolidHanging)},
  {Thing::HangingLeg,          Scenery(  53, State::HangingLeg,       16, 52, kSolidHanging)},
  {Thing::PassableSpread,      Scenery(  59, State::HangingSpread,    20, 84, kHanging)},
  {Thing::PassableHalf,        Scenery(  60, State::HangingHalf,      20, 68, kHanging)},
  {Thing::PassableByOneLeg,    Scenery(  61, State::HangingByOneLeg,  20, 52, kHanging)},
  {Thing::PassableLeg,         Scenery(  62, State::HangingLeg,       20, 52, kHanging)},
  {Thing::PassableSwayingBody, Scenery(  63, State::SwayingBody,      20, 68, kHanging)},
  {Thing::DeadFloater,         Scenery(  22, State::FloaterCorpse,    20, 16, {})},
  {Thing::DeadPlayer,          Scenery(  15, State::PlayerCorpse,     20, 16, {})},
  {Thing::DeadRifleman,        Scenery(  18, State::RiflemanCorpse,   20, 16, {})},
  {Thing::DeadBiter,           Scenery(  21, State::BiterCorpse,      20, 16, {})},
  {Thing::DeadSkull,           Scenery(  23, State::DeadSkull,        20, 16, {})},
  {Thing::DeadClawer,          Scenery(  20, State::ClawerCorpse,     20, 16, {})},
  {Thing::DeadShotgunner,      Scenery(  19, State::ShotgunnerCorpse, 20, 16, {})},
  {Thing::GibbedPlayer1,       Scenery(  10, State::PlayerGibbed,     20, 16, {})},
  {Thing::GibbedPlayer2,       Scenery(  12, State::PlayerGibbed,     20, 16, {})},
  {Thing::SkullStack,          Scenery(  28, State::SkullStack,       16, 16, Solid)},
  {Thing::Remains,             Scenery(  24, State::Remains,          20, 16, {})},
  {Thing::SkullOnPole,         Scenery(  27, State::SkullOnPole,      16, 16, Solid)},
  {Thing::SkullsAndCandles,    Scenery(  29, State::SkullsAndCandles, 16, 16, Solid)},
  {Thing::ImpaledBody,         Scenery(  25, State::ImpaledBody,      16, 16, Solid)},
  {Thing::WrithingBody,        Scenery(  26, State::WrithingBody,     16, 16, Solid)},
  {Thing::BigTree,             Scenery(  54, State::BigTree,          32, 16, Solid)},
  {Thing::BurningBarrel,       Scenery(  70, State::BurningBarrel,    16, 16, Solid)},
  {Thing::Carcass1,            Scenery(  73, State::Carcass1,         16, 88, kSolidHanging)},
  {Thing::Carcass2,            Scenery(  74, State::Carcass2,         16, 88, kSolidHanging)},
  {Thing::Carcass3,            Scenery(  75, State::Carcass3,         16, 64, kSolidHanging)},
  {Thing::Carcass4,            Scenery(  76, State::Carcass4,         16, 64, kSolidHanging)},
  {Thing::Carcass5,            Scenery(  77, State::Carcass5,         16, 64, kSolidHanging)},
  {Thing::Carcass6,            Scenery(  78, State::Carcass6,         16, 64, kSolidHanging)},
  {Thing::LargePool,           Scenery(  79, State::LargePool,        20, 16, NoBlockLink)},
  {Thing::SmallPool,           Scenery(  80, State::SmallPool,        20, 16, NoBlockLink)},
  {Thing::Entrails,            Scenery(  81, State::Entrails,         20, 16, NoBlockLink)},
};
// clang-format on

}  // namespace

// Filled at compile time, as constinit demands, so code that runs during static initialization can
// already read it. It is not const, and its rows are copies: a change made at run time alters this
// table for all later readers but leaves kRows as it was. The table has 137 rows for 137
// enumerators. A new thing needs an enumerator, a row and a higher kNumThings, and belongs at the
// end of the enum so that the existing numbers stay the same.
constinit EnumArray<Thing, ThingInfo, kNumThings> thing_info = TableOf(kRows);

}  // namespace tw::vell
