/*
 * Builds the table of starting properties for Morvant's things: size, speed, health, flags, sounds
 * and the states they enter. Small constexpr functions turn short argument lists into ThingInfo
 * values, one function for each common kind, and rows that fit none are written out field by
 * field. Fields that a function does not set keep the defaults of ThingInfo. The rows pair a Thing
 * with its values, and TableOf turns them into thing_info, the array that other code can read and
 * change. All of this is computed while compiling, so no call order matters at run time.
 */
#include "morvant/data/things.h"

namespace tw::morvant {
namespace {

using namespace Flag;
using namespace Flag2;
using S = Sound;
using St = State;

// Ground for the usual monsters; rows add to it with |. Ghosts add PartlyInvisible, Lich and Clink
// add Bloodless, and Wizard and the imps add NoGravity with Floats. Chicken, Sorcerer2 and
// Minotaur have StepsOffLedges as well and spell out all four flags, so a flag added here does not
// reach those three.
constexpr ActorFlags kMonster{Solid, Shootable, CountsAsKill};
// The default flags of a MissileTraits. Missile makes the actor burst when it hits something,
// NoGravity keeps it from dropping, and StepsOffLedges lets it cross a drop that would stop a
// walker. The three beast puffs list the same flags without StepsOffLedges, so they do not follow
// a change made here.
constexpr ActorFlags kProjectile{NoBlockLink, NoGravity, StepsOffLedges, Missile};
// The same set as kProjectile but for NoGravity. Rows that use it also ask for LowGravity in their
// second flags, apart from BloodSplatter. Missile stays in, since it is what sends the actor to
// its death state on landing.
constexpr ActorFlags kFalling{NoBlockLink, StepsOffLedges, Missile};  // Missiles that fall.
// For things that are only seen: NoBlockLink keeps others from colliding with them, and gravity
// leaves them alone. Splashes and blood take NoBlockLink by itself instead, so gravity still acts
// on them.
constexpr ActorFlags kEffect{NoBlockLink, NoGravity};
// The two belong together: a thing placed at the ceiling without NoGravity would drop to the
// floor. Skulls, moss and the chandelier take this alone and can be walked through; the
// stalactites and the corpse add Solid.
constexpr ActorFlags kHanging{HangsFromCeiling, NoGravity};
// Used for spots and sources that only need a place on the map or a state to run. TeleportSpot
// sets no spawn state, while PodGenerator and the two sound sources have one, so they can act
// though they are not seen.
constexpr ActorFlags kMarker{NoSectorLink, NoBlockLink};  // Neither drawn nor touched.
// Bosses add Boss to it. Lich, Wizard and the two imps take MovesOverThings without FeetClip, so
// their feet do not sink into liquid floors; Chicken lists both flags itself, together with
// WindPushed.
constexpr ActorFlags2 kWalker{FeetClip, MovesOverThings};

// Named arguments for Projectile: a row writes the members it needs, in this order, and the rest
// take their defaults. A member without a default that a row leaves out becomes zero, empty or
// State::Null, which the language allows, so check a new row for all of the first seven.
struct MissileTraits {
  // Projectile passes it through Units, so rows hold plain numbers. They run from 0 for
  // FloorFireTrail, which stays where it is put, to 184 for BlasterMissile, which crosses more
  // than seven times its own width of 24 in one tic.
  int32_t speed;  // Whole units per tic.
  // Half the width: a radius of 12 makes a box 24 across. A larger one hits more easily but also
  // catches on walls sooner.
  int radius;
  int height;
  // Handed on without scaling, unlike speed and size. Rows use 1 to 20, the top being
  // FurnaceMissile.
  int32_t damage;
  // There is no default set, so a new row has to ask for NoTeleport itself. DeathBall is the one
  // missile without it: it has StompsOnTeleport instead and so may go through a teleporter.
  ActorFlags2 flags2;
  // Becomes spawn_state, so the missile is in flight from the moment it exists. Two missiles may
  // share a flight: SplitBall and LobbedBall both use State::LobbedBall but end in different
  // bursts.
  State flight;
  // Becomes death_state, entered when the flight ends. The beast puffs give Null because they have
  // no burst to show. It need not be the end of the actor: the powered runestaff missile bursts
  // into StormGathering and lives on as the storm.
  State burst;
  // Becomes see_sound, the field in which a monster keeps its sighting cry. None leaves the noise,
  // if there is one, to whatever fired the missile.
  Sound launch_sound = S::None;
  // Becomes death_sound, as the burst is the missile's death. It is chosen apart from the burst
  // state: Bolt and Ripper burst differently but share RunestaffHit.
  Sound burst_sound = S::None;
  // A row's value replaces the default and does not add to it. Whirlwind therefore writes
  // kProjectile | PartlyInvisible, since PartlyInvisible alone would leave it subject to gravity
  // and no longer a missile. Rows for missiles that fall pass kFalling.
  ActorFlags flags = kProjectile;
};

// Puts a missile's terms into the fields that it shares with living actors: launch is seeing,
// flight is spawning, burst is dying. A missile needs no fields of its own this way. Health, mass,
// pain and the editor number are not set and keep ThingInfo's defaults.
constexpr ThingInfo Projectile(const MissileTraits& traits) {
  // Designated initializers must follow the order in which ThingInfo declares its members, which
  // is not the order in MissileTraits; a line moved out of place does not compile. For EggMissile,
  // speed 18, radius 8 and height 8 go through Units and damage 1 goes in as it is.
  return {.speed = Units(traits.speed),
          .radius = Units(traits.radius),
          .height = Units(traits.height),
          .damage = traits.damage,
          .flags = traits.flags,
          .flags2 = traits.flags2,
          .see_sound = traits.launch_sound,
          .death_sound = traits.burst_sound,
          .spawn_state = traits.flight,
          .death_state = traits.burst};
}

// Named arguments for Monster, as MissileTraits is for Projectile. The members up to die have no
// defaults: one left out of a row becomes zero, empty, None or Null without breaking a rule of the
// language, so a monster without flags would be neither solid nor open to attack.
struct MonsterTraits {
  // The number by which a level places the monster. Chicken and Sorcerer2 have -1: no level places
  // them, and they come into being during play.
  int32_t editor_number;
  // Becomes spawn_health. Rows run from 10 for Chicken to 3500 for Sorcerer2, which has more than
  // the 2000 of Sorcerer.
  int32_t health;
  // Goes in as it is, without Units, though it ends up in the same field as a missile's speed. A
  // monster's 12 and a missile's 12 are therefore not the same pace, and a value cannot be moved
  // from one kind to the other.
  int32_t speed;
  // Half the width, so the Lich with 40 is 80 across and cannot pass a gap narrower than that.
  int radius;
  // The room needed between floor and ceiling, as well as the target it offers. Sorcerer and
  // Minotaur with 100 cannot enter a space 64 high that lets a Mummy with 62 through.
  int height;
  // No Units here either. Rows run from 40 for Chicken to 800 for Sorcerer and Minotaur. It is set
  // apart from size: Lich, 72 high, has 325, while Beast, 74 high, has 200.
  int32_t mass;
  // The larger, the more often a hit sends the monster to its hurt state. Bosses are low, from 25
  // for Minotaur to 56 for Sorcerer, while the imps and Chicken have 200; the pod and the players,
  // which do not use this struct, have 255.
  int32_t pain_chance;
  // Starts from kMonster in the usual case. A row that adds flags joins them with |, and two or
  // more extra flags need ActorFlags{...} around them, because a bare brace list cannot stand
  // beside an operator.
  ActorFlags flags;
  ActorFlags2 flags2;
  // The sounds' names do not tell who makes them. Sorcerer uses the Rider sounds, and the Sorcerer
  // sounds belong to Sorcerer2, whose death is None. attack holds a single sound, so Lich, for
  // which there are LichAttack1 to LichAttack3, names just the first here.
  Sound see, attack, pain, death, active;
  // They become the spawn, see, pain, melee, missile and death state in turn. Null for melee or
  // missile means that the monster has no such attack: Mummy only strikes close by, and Beast has
  // only its missile state. Knight and MummyLeader give one state for both, so that sequence has
  // to serve at either range.
  State stand, run, hurt, melee, missile, die;
  // Becomes extreme_death_state, not death_state as the burst of a missile does. Only the two imps
  // set it, to ImpBurn; Null says there is no second way to die.
  State burst = St::Null;
  // Shares its field with the damage of a missile. Minotaur alone sets it, to 7; the other
  // monsters leave 0, so the strength of their blows is not kept in their rows.
  int32_t damage = 0;
};

// Translates a monster's terms into ThingInfo, as Projectile does for missiles. It does not set
// reaction_time, so monsters keep the default, whereas Player and ChickenPlayer, written without
// this function, set 0 themselves. A new ThingInfo field that monsters need has to be added to
// MonsterTraits and here, or it keeps its default for all of them.
constexpr ThingInfo Monster(const MonsterTraits& t) {
  // Only radius and height go through Units. For Mummy, 22 and 62 are converted while speed 12 and
  // mass 75 are copied. The order again follows ThingInfo, so damage stands before pain_chance
  // though MonsterTraits has it last.
  return {.editor_number = t.editor_number,
          .spawn_health = t.health,
          .speed = t.speed,
          .radius = Units(t.radius),
          .height = Units(t.height),
          .mass = t.mass,
          .damage = t.damage,
          .pain_chance = t.pain_chance,
          .flags = t.flags,
          .flags2 = t.flags2,
          .see_sound = t.see,
          .attack_sound = t.attack,
          .pain_sound = t.pain,
          .death_sound = t.death,
          .active_sound = t.active,
          .spawn_state = t.stand,
          .see_state = t.run,
          .pain_state = t.hurt,
          .melee_state = t.melee,
          .missile_state = t.missile,
          .death_state = t.die,
          .extreme_death_state = t.burst};
}

// more adds to the two standard flags and does not replace them; VeilingLamp uses it for
// PartlyInvisible. CrystalVial and the two shields bob and can be picked up too but are written
// out in the table, because CountsAsItem would add them to the count of items.
constexpr ThingInfo Artifact(int32_t editor_number, State state, ActorFlags more = {}) {
  // An empty more leaves the flags as they are. Size is not set, so artifacts keep the radius and
  // height that ThingInfo gives by default.
  return {.editor_number = editor_number,
          .flags = ActorFlags{Pickup, CountsAsItem} | more,
          .flags2 = BobsInAir,
          .spawn_state = state};
}

// For weapons and ammunition, which are picked up but neither bob nor count as items. The default
// of 1000 serves the six weapon pick-ups; ammunition gives its own, such as 10 for WandCrystal and
// 50 for CrystalGeode.
constexpr ThingInfo Item(int32_t editor_number, State state, int32_t amount = 1000) {
  // The health field carries the amount. It is free to do so because these things lack Shootable
  // and so do not lose health to hits; code that sets spawn_health for them changes the amount,
  // not their toughness.
  return {.editor_number = editor_number,
          .spawn_health = amount,
          .flags = Pickup,
          .spawn_state = state};
}

// flags replaces the default, unlike more in Artifact. Blood passes NoBlockLink and so loses
// NoGravity and falls; LavaSmoke repeats kEffect to stay aloft and be PartlyInvisible as well.
constexpr ThingInfo Effect(State state, ActorFlags flags = kEffect, ActorFlags2 flags2 = {}) {
  // No death state is set, so an effect's end has to come from its own sequence. Puffs with a
  // sound, such as StaffPuff, are written out in the table, as there is no parameter for
  // attack_sound.
  return {.flags = flags, .flags2 = flags2, .spawn_state = state};
}

// flags has no default, so each call says whether the thing blocks the way: SmallPillar passes
// Solid, Moss1 just kHanging. For a hanging thing the height also decides how far below the
// ceiling its base lies, 35 for HangingSkull4. FloatingKey passes -1 as its editor number, since
// levels do not place it.
constexpr ThingInfo Scenery(int32_t editor_number, State state, int radius, int height,
                            ActorFlags flags) {
  // Neither health nor a death state is set, and no call passes Shootable, so scenery is not
  // destroyed by shots.
  return {.editor_number = editor_number,
          .radius = Units(radius),
          .height = Units(height),
          .flags = flags,
          .spawn_state = state};
}

// Small things that fall and end where they land.
constexpr ThingInfo Bit(State flight, State landed, ActorFlags2 more = {}) {
  // Missile in kFalling turns landing into a death, so death_state is simply the look of the bit
  // on the ground: PodGoo starts in row 111 and goes to 113 where it lands. NoTeleport keeps
  // scraps out of teleporters, and CannotPush keeps them from shoving something Pushable, such as
  // a pod. more adds to these flags: Feather brings WindPushed, so wind carries it.
  return {.radius = 2_units,
          .height = 4_units,
          .flags = kFalling,
          .flags2 = ActorFlags2{LowGravity, NoTeleport, CannotPush} | more,
          .spawn_state = flight,
          .death_state = landed};
}

// clang-format off
constexpr EnumRow<Thing, ThingInfo> kRows[] = {
  {Thing::CrystalVial,         {.editor_number = 81, .flags = Pickup, .flags2 = BobsInAir,
                                .spawn_state = St::CrystalVial}},
  {Thing::SilverShield,        {.editor_number = 85, .flags = Pickup, .flags2 = BobsInAir,
                                .spawn_state = St::SilverShield}},
  {Thing::EnchantedShield,     {.editor_number = 31, .flags = Pickup, .flags2 = BobsInAir,
                                .spawn_state = St::EnchantedShield}},
  {Thing::BagOfHolding,        Artifact(8, St::BagOfHolding)},
  {Thing::MapScroll,           Artifact(35, St::MapScroll)},
  {Thing::VeilingLamp,         Artifact(75, St::VeilingLamp, PartlyInvisible)},
  {Thing::HealerFlask,         Artifact(82, St::HealerFlask)},
  {Thing::WingsOfGales,        Artifact(83, St::WingsOfGales)},
  {Thing::RingOfInvincibility, Artifact(84, St::RingOfInvincibility)},
  {Thing::TomeOfVigor,         Artifact(86, St::TomeOfVigor)},
  {Thing::ChangeEgg,           Artifact(30, St::ChangeEgg)},
  {Thing::EggMissile,          Projectile({.speed = 18, .radius = 8, .height = 8, .damage = 1,
                                        .flags2 = NoTeleport, .flight = St::EggMissile,
                                        .burst = St::EggBurst})},
  {Thing::MenderUrn,           Artifact(32, St::MenderUrn)},
  {Thing::Torch,               Artifact(33, St::Torch)},
  {Thing::TimeBombArtifact,    Artifact(34, St::TimeBombArtifact)},
  {Thing::TimeBomb,            {.flags = {NoGravity, PartlyInvisible}, .death_sound = S::FurnaceHit,
                                .spawn_state = St::TimeBomb}},
  {Thing::BlinkDevice,         Artifact(36, St::BlinkDevice)},

  {Thing::Pod, {
    .editor_number = 2035, .spawn_health = 45, .radius = 16_units, .height = 54_units,
    .pain_chance = 255, .flags = {Solid, Shootable, StepsOffLedges, Bloodless},
    .flags2 = {WindPushed, Pushable, Slides, MovesOverThings, StompsOnTeleport},
    .death_sound = S::PodExplode,
    .spawn_state = St::Pod, .pain_state = St::PodPain, .death_state = St::PodBurst}},
  {Thing::PodGoo,              Bit(St::PodGoo, St::PodGooLanded)},
  {Thing::PodGenerator,        {.editor_number = 43, .flags = kMarker,
                                .spawn_state = St::PodGenerator}},
  {Thing::WaterDrop,           Bit(St::WaterDrop, St::WaterDropLanded)},
  {Thing::WaterSplash,         Effect(St::WaterSplash, NoBlockLink)},
  {Thing::LavaSplash,          Effect(St::LavaSplash, NoBlockLink)},
  {Thing::LavaSmoke,           Effect(St::LavaSmoke, kEffect | PartlyInvisible)},
  {Thing::SludgeChunk,         Bit(St::SludgeChunk, St::SludgeChunkLanded)},
  {Thing::SludgeSplash,        Effect(St::SludgeSplash, NoBlockLink)},
  {Thing::HangingSkull1,       Scenery(17, St::HangingSkull1,     20,  70, kHanging)},
  {Thing::HangingSkull2,       Scenery(24, St::HangingSkull2,     20,  60, kHanging)},
  {Thing::HangingSkull3,       Scenery(25, St::HangingSkull3,     20,  45, kHanging)},
  {Thing::HangingSkull4,       Scenery(26, St::HangingSkull4,     20,  35, kHanging)},
  {Thing::Chandelier,          Scenery(28, St::Chandelier,        20,  60, kHanging)},
  {Thing::SerpentTorch,        Scenery(27, St::SerpentTorch,      12,  54, Solid)},
  {Thing::SmallPillar,         Scenery(29, St::SmallPillar,       16,  34, Solid)},
  {Thing::SmallStalagmite,     Scenery(37, St::SmallStalagmite,    8,  32, Solid)},
  {Thing::LargeStalagmite,     Scenery(38, St::LargeStalagmite,   12,  64, Solid)},
  {Thing::SmallStalactite,     Scenery(39, St::SmallStalactite,    8,  36, kHanging | Solid)},
  {Thing::LargeStalactite,     Scenery(40, St::LargeStalactite,   12,  68, kHanging | Solid)},
  {Thing::FireBrazier,         Scenery(76, St::FireBrazier,       16,  44, Solid)},
  {Thing::Barrel,              Scenery(44, St::Barrel,            12,  32, Solid)},
  {Thing::BrownPillar,         Scenery(47, St::BrownPillar,       14, 128, Solid)},
  {Thing::Moss1,               Scenery(48, St::Moss1,             20,  23, kHanging)},
  {Thing::Moss2,               Scenery(49, St::Moss2,             20,  27, kHanging)},
  {Thing::WallTorch,           Scenery(50, St::WallTorch,         20,  16, NoGravity)},
  {Thing::HangingCorpse,       Scenery(51, St::HangingCorpse,      8, 104, kHanging | Solid)},
  {Thing::BlueKeyGizmo,        Scenery(94, St::KeyGizmo,          16,  50, Solid)},
  {Thing::GreenKeyGizmo,       Scenery(95, St::KeyGizmo,          16,  50, Solid)},
  {Thing::YellowKeyGizmo,      Scenery(96, St::KeyGizmo,          16,  50, Solid)},
  {Thing::FloatingKey,         Scenery(-1, St::FloatingBlueKey,   16,  16, {Solid, NoGravity})},
  {Thing::Volcano,             Scenery(87, St::Volcano,           12,  20, Solid)},
  {Thing::VolcanoBlast,        Projectile({.speed = 2, .radius = 8, .height = 8, .damage = 2,
                                        .flags2 = {LowGravity, NoTeleport, FireDamage},
                                        .flight = St::VolcanoBlast,
                                        .burst = St::VolcanoBlastBurst,
                                        .burst_sound = S::VolcanoHit, .flags = kFalling})},
  {Thing::VolcanoShard,        Projectile({.speed = 2, .radius = 8, .height = 6, .damage = 1,
                                        .flags2 = {LowGravity, NoTeleport, FireDamage},
                                        .flight = St::VolcanoShard,
                                        .burst = St::VolcanoShardBurst, .flags = kFalling})},
  {Thing::GlitterSource1,      Scenery(74, St::GlitterSource1,    20,  16, kMarker | NoGravity)},
  {Thing::GlitterSource2,      Scenery(52, St::GlitterSource2,    20,  16, kMarker | NoGravity)},
  {Thing::Glitter1,            Effect(St::Glitter1, kEffect | Missile)},
  {Thing::Glitter2,            Effect(St::Glitter2, kEffect | Missile)},
  {Thing::TeleportFog,         Effect(St::TeleportFog)},

  {Thing::TeleportSpot,        {.editor_number = 14, .flags = kMarker}},
  {Thing::StaffPuff,           {.flags = kEffect, .attack_sound = S::StaffHit,
                                .spawn_state = St::StaffPuff}},
  {Thing::PoweredStaffPuff,    {.flags = kEffect, .attack_sound = S::StaffPowered,
                                .spawn_state = St::PoweredStaffPuff}},
  {Thing::BeakPuff,            {.flags = kEffect, .attack_sound = S::ChickenAttack,
                                .spawn_state = St::BeakPuff}},
  {Thing::GauntletsPickup,     Item(2005, St::GauntletsPickup)},
  {Thing::GauntletsPuff,       Effect(St::GauntletsPuff, kEffect | PartlyInvisible)},
  {Thing::PoweredGauntletsPuff, Effect(St::PoweredGauntletsPuff, kEffect | PartlyInvisible)},
  {Thing::ClawPickup,          Item(53, St::ClawPickup)},
  {Thing::BlasterMissile,      Projectile({.speed = 184, .radius = 12, .height = 8, .damage = 2,
                                        .flags2 = NoTeleport, .flight = St::BlasterMissile,
                                        .burst = St::BlasterBurst, .burst_sound = S::ClawHit})},
  {Thing::BlasterSmoke,        Effect(St::BlasterSmoke, kEffect | PartlyInvisible,
                                      {NoTeleport, CannotPush})},
  {Thing::Ripper,              Projectile({.speed = 14, .radius = 8, .height = 6, .damage = 1,
                                        .flags2 = {NoTeleport, Rips}, .flight = St::Ripper,
                                        .burst = St::RipperBurst,
                                        .burst_sound = S::RunestaffHit})},
  {Thing::ClawPuff,            Effect(St::ClawPuff)},
  {Thing::ClawSpark,           Effect(St::ClawSpark)},
  {Thing::MacePickup,          Item(2002, St::MacePickup)},
  {Thing::MaceBall,            Projectile({.speed = 20, .radius = 8, .height = 6, .damage = 2,
                                        .flags2 = {BouncesOnFloor, PassesGhosts, NoTeleport},
                                        .flight = St::MaceBall, .burst = St::MaceBallBurst,
                                        .launch_sound = S::MaceLob})},
  {Thing::LobbedBall,          Projectile({.speed = 10, .radius = 8, .height = 6, .damage = 6,
                                        .flags2 = {LowGravity, BouncesOnFloor, PassesGhosts,
                                                   NoTeleport},
                                        .flight = St::LobbedBall,
                                        .burst = St::LobbedBallBurst, .flags = kFalling})},
  {Thing::SplitBall,           Projectile({.speed = 7, .radius = 8, .height = 6, .damage = 4,
                                        .flags2 = {LowGravity, BouncesOnFloor, PassesGhosts,
                                                   NoTeleport},
                                        .flight = St::LobbedBall, .burst = St::MaceBallBurst,
                                        .flags = kFalling})},
  {Thing::DeathBall,           Projectile({.speed = 7, .radius = 8, .height = 6, .damage = 18,
                                        .flags2 = {LowGravity, BouncesOnFloor, PassesGhosts,
                                                   StompsOnTeleport},
                                        .flight = St::DeathBall, .burst = St::DeathBallBurst,
                                        .flags = kFalling})},
  {Thing::RunestaffPickup,     Item(2004, St::RunestaffPickup)},
  {Thing::RunestaffMissile,    Projectile({.speed = 22, .radius = 12, .height = 8, .damage = 3,
                                        .flags2 = {WindPushed, NoTeleport},
                                        .flight = St::RunestaffMissile,
                                        .burst = St::RunestaffBurst,
                                        .launch_sound = S::RunestaffShot,
                                        .burst_sound = S::RunestaffHit})},
  {Thing::PoweredRunestaffMissile, []{
    // Projectile has no parameter for health, so a lambda called on the spot builds the usual
    // missile and then changes one field. It is a constant expression all the same, which kRows
    // needs, being constexpr. The burst state is StormGathering: the missile turns into the storm
    // and stays the same actor, so its fields still count after the hit.
    ThingInfo info = Projectile({.speed = 22, .radius = 12, .height = 8, .damage = 10,
                              .flags2 = NoTeleport, .flight = St::PoweredRunestaffMissile,
                              .burst = St::StormGathering, .launch_sound = S::RunestaffShot,
                              .burst_sound = S::RainHit});
    // Has to follow the call above, which leaves ThingInfo's default health. The missile lacks
    // Shootable, so no hit shortens the storm; raising the number makes it rain longer.
    info.spawn_health = 140;  // The storm's life, in tics of rain.
    return info;
  }()},
  {Thing::RainDrop1,           Projectile({.speed = 12, .radius = 5, .height = 12, .damage = 5,
                                        .flags2 = NoTeleport, .flight = St::RainDrop1,
                                        .burst = St::RainImpact1})},
  {Thing::RainDrop2,           Projectile({.speed = 12, .radius = 5, .height = 12, .damage = 5,
                                        .flags2 = NoTeleport, .flight = St::RainDrop2,
                                        .burst = St::RainImpact2})},
  {Thing::RainDrop3,           Projectile({.speed = 12, .radius = 5, .height = 12, .damage = 5,
                                        .flags2 = NoTeleport, .flight = St::RainDrop3,
                                        .burst = St::RainImpact3})},
  {Thing::RainDrop4,           Projectile({.speed = 12, .radius = 5, .height = 12, .damage = 5,
                                        .flags2 = NoTeleport, .flight = St::RainDrop4,
                                        .burst = St::RainImpact4})},
  {Thing::WandMissile,         Projectile({.speed = 22, .radius = 10, .height = 6, .damage = 2,
                                        .flags2 = NoTeleport, .flight = St::WandMissile,
                                        .burst = St::WandMissileBurst,
                                        .burst_sound = S::WandHit})},
  {Thing::PoweredWandMissile,  Projectile({.speed = 18, .radius = 10, .height = 6, .damage = 1,
                                        .flags2 = NoTeleport, .flight = St::PoweredWandMissile,
                                        .burst = St::WandMissileBurst})},
  {Thing::WandPuff,            Effect(St::WandPuff)},
  {Thing::PoweredWandPuff,     Effect(St::WandMissileBurst)},
  {Thing::FurnacePickup,       Item(2003, St::FurnacePickup)},
  {Thing::FurnaceMissile,      Projectile({.speed = 20, .radius = 11, .height = 8, .damage = 20,
                                        .flags2 = {PassesGhosts, NoTeleport},
                                        .flight = St::FurnaceMissile, .burst = St::FurnaceBurst,
                                        .launch_sound = S::FurnaceShot,
                                        .burst_sound = S::FurnaceHit})},
  {Thing::RetiredFurnaceMissile, {.radius = 2_units, .height = 4_units, .flags = kProjectile,
                                  .flags2 = NoTeleport, .spawn_state = St::RetiredFurnaceMissile}},
  {Thing::FurnacePuff,         Effect(St::FurnacePuff, kEffect | PartlyInvisible,
                                      {NoTeleport, CannotPush})},
  {Thing::Flame,               Projectile({.speed = 10, .radius = 6, .height = 8, .damage = 2,
                                        .flags2 = {NoTeleport, FireDamage}, .flight = St::Flame,
                                        .burst = St::FlameBurst})},
  {Thing::CrossbowPickup,      Item(2001, St::CrossbowPickup)},
  {Thing::Bolt,                Projectile({.speed = 30, .radius = 11, .height = 8, .damage = 10,
                                        .flags2 = NoTeleport, .flight = St::Bolt,
                                        .burst = St::BoltBurst, .launch_sound = S::CrossbowShot,
                                        .burst_sound = S::RunestaffHit})},
  {Thing::PoweredBolt,         Projectile({.speed = 32, .radius = 11, .height = 8, .damage = 6,
                                        .flags2 = NoTeleport, .flight = St::PoweredBolt,
                                        .burst = St::PoweredBoltBurst,
                                        .launch_sound = S::CrossbowShot,
                                        .burst_sound = S::RunestaffHit})},
  {Thing::SmallBolt,           Projectile({.speed = 20, .radius = 11, .height = 8, .damage = 2,
                                        .flags2 = {WindPushed, PassesGhosts, NoTeleport},
                                        .flight = St::SmallBolt, .burst = St::SmallBoltBurst,
                                        .burst_sound = S::RunestaffHit})},
  {Thing::BoltSpark,           Effect(St::BoltSpark, NoBlockLink, LowGravity)},
  {Thing::Blood,               Effect(St::Blood, NoBlockLink)},
  {Thing::BloodSplatter,       {.radius = 2_units, .height = 4_units, .flags = kFalling,
                                .flags2 = {NoTeleport, CannotPush},
                                .spawn_state = St::BloodSplatter, .death_state = St::Blood}},
  {Thing::Player, {
    .spawn_health = 100, .radius = 16_units, .height = 56_units, .pain_chance = 255,
    .reaction_time = 0,
    .flags = {Solid, Shootable, StepsOffLedges, CollectsItems, NotInDeathmatch},
    .flags2 = {WindPushed, FeetClip, Slides, MovesOverThings, StompsOnTeleport},
    .pain_sound = S::PlayerPain, .death_sound = S::PlayerDeath,
    .spawn_state = St::PlayerStand, .see_state = St::PlayerRun, .pain_state = St::PlayerPain,
    .missile_state = St::PlayerAttack, .death_state = St::PlayerDie,
    .extreme_death_state = St::PlayerBurst}},
  {Thing::Skull,               {.radius = 4_units, .height = 4_units,
                                .flags = {NoBlockLink, StepsOffLedges},
                                .flags2 = {LowGravity, CannotPush}, .spawn_state = St::Skull}},
  {Thing::ChickenPlayer, {
    .spawn_health = 100, .radius = 16_units, .height = 24_units, .pain_chance = 255,
    .reaction_time = 0, .flags = {Solid, Shootable, StepsOffLedges, NotInDeathmatch},
    .flags2 = {LowGravity, WindPushed, FeetClip, Slides, MovesOverThings, StompsOnTeleport},
    .pain_sound = S::ChickenPain, .death_sound = S::ChickenDeath,
    .spawn_state = St::ChickenPlayerStand, .see_state = St::ChickenPlayerRun,
    .pain_state = St::ChickenPlayerPain, .missile_state = St::ChickenPlayerPeck,
    .death_state = St::ChickenPlayerDie}},
  {Thing::Chicken, Monster({
    .editor_number = -1, .health = 10, .speed = 4, .radius = 9, .height = 22, .mass = 40,
    .pain_chance = 200, .flags = {Solid, Shootable, StepsOffLedges, CountsAsKill},
    .flags2 = {WindPushed, FeetClip, MovesOverThings},
    .see = S::ChickenPain, .attack = S::ChickenAttack, .pain = S::ChickenPain,
    .death = S::ChickenDeath, .active = S::ChickenActive,
    .stand = St::ChickenStand, .run = St::ChickenRun, .hurt = St::ChickenPain,
    .melee = St::ChickenPeck, .missile = St::Null, .die = St::ChickenDie})},
  {Thing::Feather,             Bit(St::Feather, St::FeatherLanded, WindPushed)},

  {Thing::Mummy, Monster({
    .editor_number = 68, .health = 80, .speed = 12, .radius = 22, .height = 62, .mass = 75,
    .pain_chance = 128, .flags = kMonster, .flags2 = kWalker,
    .see = S::MummySight, .attack = S::MummyAttack, .pain = S::MummyPain,
    .death = S::MummyDeath, .active = S::MummyActive,
    .stand = St::MummyStand, .run = St::MummyRun, .hurt = St::MummyPain,
    .melee = St::MummyAttack, .missile = St::Null, .die = St::MummyDie})},
  {Thing::MummyLeader, Monster({
    .editor_number = 45, .health = 100, .speed = 12, .radius = 22, .height = 62, .mass = 75,
    .pain_chance = 64, .flags = kMonster, .flags2 = kWalker,
    .see = S::MummySight, .attack = S::MummyAttack, .pain = S::MummyPain,
    .death = S::MummyDeath, .active = S::MummyActive,
    .stand = St::MummyStand, .run = St::MummyRun, .hurt = St::MummyPain,
    .melee = St::MummyLeaderAttack, .missile = St::MummyLeaderAttack, .die = St::MummyDie})},
  {Thing::MummyGhost, Monster({
    .editor_number = 69, .health = 80, .speed = 12, .radius = 22, .height = 62, .mass = 75,
    .pain_chance = 128, .flags = kMonster | PartlyInvisible, .flags2 = kWalker,
    .see = S::MummySight, .attack = S::MummyAttack, .pain = S::MummyPain,
    .death = S::MummyDeath, .active = S::MummyActive,
    .stand = St::MummyStand, .run = St::MummyRun, .hurt = St::MummyPain,
    .melee = St::MummyAttack, .missile = St::Null, .die = St::MummyDie})},
  {Thing::MummyLeaderGhost, Monster({
    .editor_number = 46, .health = 100, .speed = 12, .radius = 22, .height = 62, .mass = 75,
    .pain_chance = 64, .flags = kMonster | PartlyInvisible, .flags2 = kWalker,
    .see = S::MummySight, .attack = S::MummyAttack, .pain = S::MummyPain,
    .death = S::MummyDeath, .active = S::MummyActive,
    .stand = St::MummyStand, .run = St::MummyRun, .hurt = St::MummyPain,
    .melee = St::MummyLeaderAttack, .missile = St::MummyLeaderAttack, .die = St::MummyDie})},
  {Thing::MummySoul,           Effect(St::MummySoul)},
  {Thing::MummySkull,          Projectile({.speed = 9, .radius = 8, .height = 14, .damage = 4,
                                        .flags2 = NoTeleport, .flight = St::MummySkull,
                                        .burst = St::MummySkullBurst})},
  {Thing::Beast, Monster({
    .editor_number = 70, .health = 220, .speed = 14, .radius = 32, .height = 74, .mass = 200,
    .pain_chance = 100, .flags = kMonster, .flags2 = kWalker,
    .see = S::BeastSight, .attack = S::BeastAttack, .pain = S::BeastPain,
    .death = S::BeastDeath, .active = S::BeastActive,
    .stand = St::BeastStand, .run = St::BeastRun, .hurt = St::BeastPain, .melee = St::Null,
    .missile = St::BeastAttack, .die = St::BeastDie})},
  {Thing::BeastBall,           Projectile({.speed = 12, .radius = 9, .height = 8, .damage = 4,
                                        .flags2 = {WindPushed, NoTeleport},
                                        .flight = St::BeastBall, .burst = St::BeastBallBurst})},
  {Thing::LargeBeastPuff,      Projectile({.speed = 10, .radius = 6, .height = 8, .damage = 2,
                                        .flags2 = NoTeleport, .flight = St::LargeBeastPuff,
                                        .burst = St::Null,
                                        .flags = {NoBlockLink, NoGravity, Missile}})},
  {Thing::SmallBeastPuff,      Projectile({.speed = 10, .radius = 6, .height = 8, .damage = 2,
                                        .flags2 = NoTeleport, .flight = St::SmallBeastPuff,
                                        .burst = St::Null,
                                        .flags = {NoBlockLink, NoGravity, Missile}})},
  {Thing::BeastPuff,           Projectile({.speed = 10, .radius = 6, .height = 8, .damage = 2,
                                        .flags2 = NoTeleport, .flight = St::BeastPuff,
                                        .burst = St::Null,
                                        .flags = {NoBlockLink, NoGravity, Missile}})},
  {Thing::Snake, Monster({
    .editor_number = 92, .health = 280, .speed = 10, .radius = 22, .height = 70, .mass = 100,
    .pain_chance = 48, .flags = kMonster, .flags2 = kWalker,
    .see = S::SnakeSight, .attack = S::SnakeAttack, .pain = S::SnakePain,
    .death = S::SnakeDeath, .active = S::SnakeActive,
    .stand = St::SnakeStand, .run = St::SnakeRun, .hurt = St::SnakePain, .melee = St::Null,
    .missile = St::SnakeAttack, .die = St::SnakeDie})},
  {Thing::SnakeBall,           Projectile({.speed = 14, .radius = 12, .height = 8, .damage = 1,
                                        .flags2 = {WindPushed, NoTeleport},
                                        .flight = St::SnakeBall, .burst = St::SnakeBallBurst})},
  {Thing::SnakeBigBall,        Projectile({.speed = 14, .radius = 12, .height = 8, .damage = 3,
                                        .flags2 = NoTeleport, .flight = St::SnakeBigBall,
                                        .burst = St::SnakeBigBallBurst})},
  {Thing::Lich, Monster({
    .editor_number = 6, .health = 700, .speed = 6, .radius = 40, .height = 72, .mass = 325,
    .pain_chance = 32, .flags = kMonster | Bloodless, .flags2 = MovesOverThings,
    .see = S::LichSight, .attack = S::LichAttack1, .pain = S::LichPain,
    .death = S::LichDeath, .active = S::LichActive,
    .stand = St::LichStand, .run = St::LichRun, .hurt = St::LichPain, .melee = St::Null,
    .missile = St::LichAttack, .die = St::LichDie})},
  {Thing::IceBall,             Projectile({.speed = 13, .radius = 12, .height = 6, .damage = 1,
                                        .flags2 = {PassesGhosts, NoTeleport},
                                        .flight = St::IceBall, .burst = St::IceBallBurst})},
  {Thing::IceShard,            Projectile({.speed = 8, .radius = 12, .height = 6, .damage = 3,
                                        .flags2 = NoTeleport, .flight = St::IceShard,
                                        .burst = St::IceShardBurst})},
  {Thing::FireColumn,          Projectile({.speed = 10, .radius = 14, .height = 12, .damage = 5,
                                        .flags2 = {WindPushed, NoTeleport},
                                        .flight = St::FireColumnRising,
                                        .burst = St::FireColumnBurst})},
  {Thing::Whirlwind,           Projectile({.speed = 10, .radius = 16, .height = 74, .damage = 1,
                                        .flags2 = NoTeleport, .flight = St::Whirlwind,
                                        .burst = St::WhirlwindBurst,
                                        .flags = kProjectile | PartlyInvisible})},
  {Thing::Clink, Monster({
    .editor_number = 90, .health = 150, .speed = 14, .radius = 20, .height = 64, .mass = 75,
    .pain_chance = 32, .flags = kMonster | Bloodless, .flags2 = kWalker,
    .see = S::ClinkSight, .attack = S::ClinkAttack, .pain = S::ClinkPain,
    .death = S::ClinkDeath, .active = S::ClinkActive,
    .stand = St::ClinkStand, .run = St::ClinkRun, .hurt = St::ClinkPain,
    .melee = St::ClinkAttack, .missile = St::Null, .die = St::ClinkDie})},
  {Thing::Wizard, Monster({
    .editor_number = 15, .health = 180, .speed = 12, .radius = 16, .height = 68, .mass = 100,
    .pain_chance = 64, .flags = kMonster | ActorFlags{NoGravity, Floats},
    .flags2 = MovesOverThings,
    .see = S::WizardSight, .attack = S::WizardAttack, .pain = S::WizardPain,
    .death = S::WizardDeath, .active = S::WizardActive,
    .stand = St::WizardStand, .run = St::WizardRun, .hurt = St::WizardPain, .melee = St::Null,
    .missile = St::WizardAttack, .die = St::WizardDie})},
  {Thing::WizardMissile,       Projectile({.speed = 18, .radius = 10, .height = 6, .damage = 3,
                                        .flags2 = NoTeleport, .flight = St::WizardMissile,
                                        .burst = St::WizardMissileBurst})},
  {Thing::Imp, Monster({
    .editor_number = 66, .health = 40, .speed = 10, .radius = 16, .height = 36, .mass = 50,
    .pain_chance = 200, .flags = kMonster | ActorFlags{NoGravity, Floats},
    .flags2 = {SpawnsAtRandomHeight, MovesOverThings},
    .see = S::ImpSight, .attack = S::ImpClaw, .pain = S::ImpPain,
    .death = S::ImpDeath, .active = S::ImpActive,
    .stand = St::ImpStand, .run = St::ImpRun, .hurt = St::ImpPain, .melee = St::ImpMelee,
    .missile = St::ImpDive, .die = St::ImpDie, .burst = St::ImpBurn})},
  {Thing::ImpLeader, Monster({
    .editor_number = 5, .health = 80, .speed = 10, .radius = 16, .height = 36, .mass = 50,
    .pain_chance = 200, .flags = kMonster | ActorFlags{NoGravity, Floats},
    .flags2 = {SpawnsAtRandomHeight, MovesOverThings},
    .see = S::ImpSight, .attack = S::ImpLeaderAttack, .pain = S::ImpPain,
    .death = S::ImpDeath, .active = S::ImpActive,
    .stand = St::ImpStand, .run = St::ImpRun, .hurt = St::ImpPain, .melee = St::Null,
    .missile = St::ImpLeaderAttack, .die = St::ImpDie, .burst = St::ImpBurn})},
  {Thing::ImpChunk1,           Effect(St::ImpChunk1, NoBlockLink)},
  {Thing::ImpChunk2,           Effect(St::ImpChunk2, NoBlockLink)},
  {Thing::ImpBall,             Projectile({.speed = 10, .radius = 8, .height = 8, .damage = 1,
                                        .flags2 = {WindPushed, NoTeleport},
                                        .flight = St::ImpBall, .burst = St::ImpBallBurst})},
  {Thing::Knight, Monster({
    .editor_number = 64, .health = 200, .speed = 12, .radius = 24, .height = 78, .mass = 150,
    .pain_chance = 100, .flags = kMonster, .flags2 = kWalker,
    .see = S::KnightSight, .attack = S::KnightAttack, .pain = S::KnightPain,
    .death = S::KnightDeath, .active = S::KnightActive,
    .stand = St::KnightStand, .run = St::KnightRun, .hurt = St::KnightPain,
    .melee = St::KnightAttack, .missile = St::KnightAttack, .die = St::KnightDie})},
  {Thing::KnightGhost, Monster({
    .editor_number = 65, .health = 200, .speed = 12, .radius = 24, .height = 78, .mass = 150,
    .pain_chance = 100, .flags = kMonster | PartlyInvisible, .flags2 = kWalker,
    .see = S::KnightSight, .attack = S::KnightAttack, .pain = S::KnightPain,
    .death = S::KnightDeath, .active = S::KnightActive,
    .stand = St::KnightStand, .run = St::KnightRun, .hurt = St::KnightPain,
    .melee = St::KnightAttack, .missile = St::KnightAttack, .die = St::KnightDie})},
  {Thing::KnightAxe,           Projectile({.speed = 9, .radius = 10, .height = 8, .damage = 2,
                                        .flags2 = {WindPushed, PassesGhosts, NoTeleport},
                                        .flight = St::KnightAxe, .burst = St::KnightAxeBurst,
                                        .burst_sound = S::RunestaffHit})},
  {Thing::RedAxe,              Projectile({.speed = 9, .radius = 10, .height = 8, .damage = 7,
                                        .flags2 = {PassesGhosts, NoTeleport},
                                        .flight = St::RedAxe, .burst = St::RedAxeBurst,
                                        .burst_sound = S::RunestaffHit})},
  {Thing::Sorcerer, Monster({
    .editor_number = 7, .health = 2000, .speed = 16, .radius = 28, .height = 100, .mass = 800,
    .pain_chance = 56, .flags = kMonster, .flags2 = kWalker | Boss,
    .see = S::RiderSight, .attack = S::RiderAttack, .pain = S::RiderPain,
    .death = S::RiderDeath, .active = S::RiderActive,
    .stand = St::SorcererStand, .run = St::SorcererRun, .hurt = St::SorcererPain,
    .melee = St::Null, .missile = St::SorcererAttack, .die = St::SorcererDie})},
  {Thing::SorcererMissile,     Projectile({.speed = 20, .radius = 10, .height = 10, .damage = 10,
                                        .flags2 = {NoTeleport, FireDamage},
                                        .flight = St::SorcererMissile,
                                        .burst = St::SorcererMissileBurst})},
  {Thing::Sorcerer2, Monster({
    .editor_number = -1, .health = 3500, .speed = 14, .radius = 16, .height = 70, .mass = 300,
    .pain_chance = 32, .flags = {Solid, Shootable, StepsOffLedges, CountsAsKill},
    .flags2 = kWalker | Boss,
    .see = S::SorcererSight, .attack = S::SorcererAttack, .pain = S::SorcererPain,
    .death = S::None, .active = S::SorcererActive,
    .stand = St::Sorcerer2Stand, .run = St::Sorcerer2Run, .hurt = St::Sorcerer2Pain,
    .melee = St::Null, .missile = St::Sorcerer2Attack, .die = St::Sorcerer2Die})},
  {Thing::Sorcerer2Missile,    Projectile({.speed = 20, .radius = 10, .height = 6, .damage = 1,
                                        .flags2 = NoTeleport, .flight = St::Sorcerer2Missile,
                                        .burst = St::Sorcerer2MissileBurst})},
  {Thing::BlueSpark,           Effect(St::BlueSpark, kEffect, {NoTeleport, CannotPush})},
  {Thing::SummoningMissile,    Projectile({.speed = 6, .radius = 10, .height = 6, .damage = 10,
                                        .flags2 = NoTeleport, .flight = St::SummoningMissile,
                                        .burst = St::WizardMissileBurst})},
  {Thing::Sorcerer2Fade,       Effect(St::Sorcerer2Fade, NoBlockLink)},
  {Thing::Minotaur, Monster({
    .editor_number = 9, .health = 3000, .speed = 16, .radius = 28, .height = 100, .mass = 800,
    .pain_chance = 25, .flags = {Solid, Shootable, StepsOffLedges, CountsAsKill},
    .flags2 = kWalker | Boss,
    .see = S::MinotaurSight, .attack = S::MinotaurAttack1, .pain = S::MinotaurPain,
    .death = S::MinotaurDeath, .active = S::MinotaurActive,
    .stand = St::MinotaurStand, .run = St::MinotaurRun, .hurt = St::MinotaurPain,
    .melee = St::MinotaurMelee, .missile = St::MinotaurAttack, .die = St::MinotaurDie,
    .damage = 7})},
  {Thing::MinotaurFanMissile,  Projectile({.speed = 20, .radius = 10, .height = 6, .damage = 3,
                                        .flags2 = {NoTeleport, FireDamage},
                                        .flight = St::MinotaurFanMissile,
                                        .burst = St::MinotaurFanBurst})},
  {Thing::FloorFire,           Projectile({.speed = 14, .radius = 5, .height = 12, .damage = 4,
                                        .flags2 = {NoTeleport, FireDamage},
                                        .flight = St::FloorFire, .burst = St::FloorFireBurst,
                                        .burst_sound = S::FurnaceHit})},
  {Thing::FloorFireTrail,      Projectile({.speed = 0, .radius = 8, .height = 16, .damage = 4,
                                        .flags2 = {NoTeleport, FireDamage},
                                        .flight = St::FloorFireTrail, .burst = St::FloorFireFade,
                                        .burst_sound = S::FurnaceHit})},

  {Thing::GreenKey,            {.editor_number = 73, .flags = {Pickup, NotInDeathmatch},
                                .spawn_state = St::GreenKey}},
  {Thing::BlueKey,             {.editor_number = 79, .flags = {Pickup, NotInDeathmatch},
                                .spawn_state = St::BlueKey}},
  {Thing::YellowKey,           {.editor_number = 80, .flags = {Pickup, NotInDeathmatch},
                                .spawn_state = St::YellowKey}},
  {Thing::WandCrystal,         Item(10, St::WandCrystal, 10)},
  {Thing::CrystalGeode,        Item(12, St::CrystalGeode, 50)},
  {Thing::MaceSpheres,         Item(13, St::MaceSpheres, 20)},
  {Thing::MaceSpherePile,      Item(16, St::MaceSpherePile, 100)},
  {Thing::SplinterArrows,      Item(18, St::SplinterArrows, 5)},
  {Thing::ArrowQuiver,         Item(19, St::ArrowQuiver, 20)},
  {Thing::LesserRunes,         Item(20, St::LesserRunes, 20)},
  {Thing::GreaterRunes,        Item(21, St::GreaterRunes, 100)},
  {Thing::FlameOrb,            Item(22, St::FlameOrb, 1)},
  {Thing::InfernoOrb,          Item(23, St::InfernoOrb, 10)},
  {Thing::ClawOrb,             Item(54, St::ClawOrb, 10)},
  {Thing::EnergyOrb,           Item(55, St::EnergyOrb, 25)},
  {Thing::WindSound,           {.editor_number = 42, .flags = kMarker, .spawn_state = St::WindSound}},
  {Thing::WaterfallSound,      {.editor_number = 41, .flags = kMarker,
                                .spawn_state = St::WaterfallSound}},
};
// clang-format on

}  // namespace

// constinit demands that the table be ready before any dynamic initializer runs, so initializers
// elsewhere may read it in whatever order they come, and a row that cannot be computed while
// compiling is an error. Unlike constexpr, it leaves the array writable. kRows stays as it was, so
// a change to thing_info at run time does not alter the rows it was made from. Look things up here
// by Thing, not by a row's position in kRows.
constinit EnumArray<Thing, ThingInfo, kNumThings> thing_info = TableOf(kRows);

}  // namespace tw::morvant
