/*
 * Builds the table that gives each kind of thing its health, size, flags, sounds and the states it
 * enters. Small builder functions turn a few arguments into a full row for a family of similar
 * things, and kRows pairs each row with its Thing. TableOf() then makes thing_info from those
 * pairs, all during compilation. The states link this table to the state table: a thing starts in
 * its spawn state and goes on to the others named in its row. Fields are reused between families,
 * so the meaning of speed, mass and reaction_time depends on the builder that filled them.
 */
#include "quarle/data/things.h"

namespace tw::quarle {
namespace {

using namespace Flag;

// Something that blocks the way and can be hit, but without CountsAsKill, which is all that sets
// it apart from kPerson. Merchant() builds on it, so shopkeepers stay out of the kill count.
constexpr ActorFlags kBody{Solid, Shootable};
// In spite of the name this is the base for monsters too, such as the priest, the enforcer and the
// spectres.
constexpr ActorFlags kPerson{Solid, Shootable, CountsAsKill};
// Adds Alerted as well as Mechanical. The enforcer and the overseer are Mechanical without being
// Alerted, so their rows add the one flag to kPerson themselves instead of using this set.
constexpr ActorFlags kRobot = kPerson | ActorFlags{Mechanical, Alerted};
// Only the flying part, to be joined with the flags of a body, as in kPerson | kFlier for the
// priest. NoGravity keeps the thing from falling, and Floats marks it as one that moves up and
// down by itself.
constexpr ActorFlags kFlier{NoGravity, Floats};
// The two belong together: a thing placed at the ceiling without NoGravity would drop to the
// floor. The clinger, the alarm and the turret take this set directly, and scenery gets it through
// Hanging().
constexpr ActorFlags kHanging{HangsFromCeiling, NoGravity};
// The same as kRobot without CountsAsKill, so breaking a machine adds nothing to the kill count.
// Barrels and fuel drums use it as well.
constexpr ActorFlags kMachine{Solid, Shootable, Mechanical, Alerted};
// For effects that stay up where they appear. NoBlockLink keeps them out of the block map, so
// other things neither bump into them nor find them when they look for neighbours.
constexpr ActorFlags kWeightless{NoBlockLink, NoGravity};
// A missile that gravity pulls down, so it flies in an arc. StepsOffLedges lets it cross drops in
// the floor. The grenades and Thing::Flame use this set.
constexpr ActorFlags kLobbed{NoBlockLink, StepsOffLedges, Missile};
// Adding NoGravity to a lobbed missile makes it fly straight. This is the default for
// ProjectileTraits::flags.
constexpr ActorFlags kProjectile = kLobbed | NoGravity;
// Shared by the five spectres, the entity and its shard. Pickup and QuestItem are set on these
// living monsters too, so neither flag alone shows that a thing is something to carry. Spectral is
// also set on the bolts from SpectralBolt().
constexpr ActorFlags kSpectre =
    kPerson | kFlier |
    ActorFlags{Pickup, QuestItem, Alerted, Faded, Faint, NotInDeathmatch, Spectral};

// A mass, not a flag, so it works only by being large: it is twice the 5000 of a merchant and five
// times the 2000 of the leaper. The turret goes further still with 10'000'000 of its own.
constexpr int32_t kImmovable = 10000;

// clang-format off
constexpr ThingInfo Merchant(int32_t editor_number, const char* name, int colour) {
  // Ten million health makes a merchant last through any normal damage, and no death state is
  // given. The see state is MerchantDuck, so one who is alarmed ducks instead of giving chase, and
  // there is no speed either. Apart from the editor number, only the name and the colour tell the
  // four traders apart.
  return {.editor_number = editor_number, .name = name, .spawn_health = 10'000'000,
          .height = 56_units, .mass = 5000, .pain_chance = 150,
          .flags = kBody | NotInDeathmatch | Colour(colour),
          .pain_sound = Sound::PeasantPain1, .active_sound = Sound::Crowd,
          .spawn_state = State::MerchantStand, .see_state = State::MerchantDuck,
          .pain_state = State::MerchantPain};
}

// The 22 peasants differ only in their editor number, colour and death cry. The rows go through
// the three cries for each colour in turn: Peasant4 to Peasant6 share colour 1 with PeasantDeath1,
// 2 and 3, and Peasant22 begins colour 7 with the first cry.
constexpr ThingInfo Peasant(int32_t editor_number, int colour, Sound death_sound) {
  // With a melee state and no missile state a peasant can only strike at close range. The crash
  // state leads to PeasantWounded, and no other builder sets one. No name is given, unlike for
  // beggars and rebels.
  return {.editor_number = editor_number, .spawn_health = 31, .speed = 4, .height = 56_units,
          .pain_chance = 200, .flags = kPerson | Colour(colour),
          .attack_sound = Sound::Swish, .pain_sound = Sound::PeasantPain1,
          .death_sound = death_sound,
          .spawn_state = State::PeasantStand, .see_state = State::PeasantRun,
          .pain_state = State::PeasantPain, .melee_state = State::PeasantMelee,
          .crash_state = State::PeasantWounded, .death_state = State::PeasantDie,
          .extreme_death_state = State::PeasantGib};
}

// The five beggars are alike except for the editor number.
constexpr ThingInfo Beggar(int32_t editor_number) {
  // Weaker and slower than a peasant, with 20 health against 31 and speed 3 against 4, but
  // flinching more often, with a pain chance of 250 against 200. There is no crash state, as
  // beggars have no wounded sequence in the state table.
  return {.editor_number = editor_number, .name = "Beggar", .spawn_health = 20, .speed = 3,
          .height = 56_units, .pain_chance = 250, .flags = kPerson,
          .attack_sound = Sound::Swish, .pain_sound = Sound::PeasantPain1,
          .death_sound = Sound::PeasantDeath1,
          .spawn_state = State::BeggarStand, .see_state = State::BeggarRun,
          .pain_state = State::BeggarPain, .melee_state = State::BeggarMelee,
          .death_state = State::BeggarDie, .extreme_death_state = State::BeggarGib};
}

// Six rebels come from here. The first has editor number 9, while the others run from 1044 to
// 1048.
constexpr ThingInfo Rebel(int32_t editor_number) {
  // Ally puts rebels on the player's side, as the player's own row has the same flag. They have a
  // missile state but no melee state, so they shoot even at close range.
  return {.editor_number = editor_number, .name = "Rebel", .spawn_health = 60, .speed = 8,
          .height = 56_units, .pain_chance = 250, .flags = kPerson | Ally,
          .see_sound = Sound::WeaponPickup, .pain_sound = Sound::PeasantPain1,
          .death_sound = Sound::RebelDeath, .active_sound = Sound::RebelActive,
          .spawn_state = State::RebelStand, .see_state = State::RebelRun,
          .pain_state = State::RebelPain, .missile_state = State::RebelAttack,
          .death_state = State::RebelDie, .extreme_death_state = State::RebelGib};
}

// Two rows use this: Tovar passes Ally and PossessedTovar passes {}, an empty set, so the same
// figure stands on the player's side in one row and not in the other.
constexpr ThingInfo Tovar(int32_t editor_number, ActorFlags flags) {
  // NotInDeathmatch is added for both. No extreme death state is set, so unlike the rebel this one
  // has no sequence of its own for being blown apart.
  return {.editor_number = editor_number, .name = "TOVAR", .spawn_health = 200, .speed = 8,
          .height = 56_units, .pain_chance = 200, .flags = kPerson | NotInDeathmatch | flags,
          .see_sound = Sound::WeaponPickup, .pain_sound = Sound::PeasantPain1,
          .death_sound = Sound::RebelDeath, .active_sound = Sound::RebelActive,
          .spawn_state = State::TovarStand, .see_state = State::TovarRun,
          .pain_state = State::TovarPain, .missile_state = State::TovarAttack,
          .death_state = State::TovarDie};
}

// The flags carry what varies in looks: Colour(0) to Colour(7) for most, and Faded without a
// colour for ShadowAcolyte. Only AcolyteCaptain gives a health, 100 instead of the usual 70.
constexpr ThingInfo Acolyte(int32_t editor_number, ActorFlags flags, int32_t health = 70) {
  // On seeing an enemy the acolyte enters AcolyteAlert, the one row in front of AcolyteRun. That
  // row lies outside kFastStates, so fast monsters leave its length alone.
  return {.editor_number = editor_number, .name = "ACOLYTE", .spawn_health = health, .speed = 7,
          .radius = 24_units, .height = 64_units, .mass = 400, .pain_chance = 150,
          .flags = kPerson | flags,
          .see_sound = Sound::AcolyteSight, .pain_sound = Sound::AcolytePain,
          .death_sound = Sound::AcolyteDeath, .active_sound = Sound::AcolyteActive1,
          .spawn_state = State::AcolyteStand, .see_state = State::AcolyteAlert,
          .pain_state = State::AcolytePain, .missile_state = State::AcolyteAttack,
          .death_state = State::AcolyteDie, .extreme_death_state = State::AcolyteGib};
}

// The five spectres share body, sounds and melee attack. They differ in health, from 900 to 1800,
// and in the sequence used as the missile state, such as SpectreCallRain for RainSpectre.
constexpr ThingInfo Spectre(int32_t editor_number, int32_t health, State attack) {
  // The entity and its shard don't come from here but have rows of their own, as their size, speed
  // and sequences differ. A change meant for all monsters with kSpectre has to be made in all
  // three places.
  return {.editor_number = editor_number, .spawn_health = health, .speed = 10,
          .radius = 32_units, .height = 64_units, .mass = 1000, .pain_chance = 160,
          .flags = kSpectre,
          .see_sound = Sound::SpectreSight, .attack_sound = Sound::SlicerBlade,
          .pain_sound = Sound::SpectrePain, .death_sound = Sound::SpectreDeath,
          .active_sound = Sound::SpectreActive,
          .spawn_state = State::SpectreStand, .see_state = State::SpectreRun,
          .pain_state = State::SpectrePain, .melee_state = State::SpectreMelee,
          .missile_state = attack, .death_state = State::SpectreDie};
}

// What sets one missile apart from another, as the argument for Projectile(). The short rows fill
// it by position, as in {40_units, 2, State::Laser, State::LaserBurst, Sound::Laser}, so swapping
// two fields would change their meaning. The longer rows name the fields, and C++ wants those
// names in the order declared here.
struct ProjectileTraits {
  // Map units in fixed point, written with _units. A walking monster's row has a plain number in
  // the same field of ThingInfo, such as 7 for an acolyte, so the two can't be compared.
  Fixed speed;
  // LaserTail passes 0 here and otherwise looks and moves like Laser, which passes 2.
  int32_t damage;
  // Becomes the spawn state, so the missile is in flight from its first tic.
  State flight;
  // Becomes the death state: a missile that hits something dies, and its dying sequence is the
  // burst.
  State burst;
  // None leaves the launch silent, as for TorpedoWave.
  Sound launch_sound = Sound::None;
  // Independent of the launch: PoisonBolt has a launch sound and no burst sound.
  Sound burst_sound = Sound::None;
  // A value given here replaces the default instead of adding to it, so a caller has to name the
  // whole set. LeaperGrenade passes kLobbed | Bounces; Bounces alone would lose Missile.
  ActorFlags flags = kProjectile;
  // Ends up in reaction_time. The grenades set 30, 40 and 15 and JuggernautFlame sets 6; the other
  // callers keep 8.
  int32_t fuse = 8;
};

// Puts a missile into the fields that monsters use as well. All missiles made here get the same
// radius and height of 10 units, and neither an editor number nor a name, since they are launched
// and not placed on a map.
constexpr ThingInfo Projectile(const ProjectileTraits& traits) {
  // For a missile the see sound is the launch and the death sound is the burst. No health is set,
  // as neither kProjectile nor kLobbed contains Shootable.
  return {.speed = traits.speed, .radius = 10_units, .height = 10_units, .damage = traits.damage,
          .reaction_time = traits.fuse, .flags = traits.flags,
          .see_sound = traits.launch_sound, .death_sound = traits.burst_sound,
          .spawn_state = traits.flight, .death_state = traits.burst};
}

// One flight sequence serves several strengths: RelicShot, StrongSpectralShot and SpectralShot all
// show State::SpectralShot, with damage 70, 40 and 10. Only the two spheres pass a burst of their
// own.
constexpr ThingInfo SpectralBolt(Fixed speed, int32_t damage, State flight,
                                 State burst = State::SpectralBurst) {
  // kProjectile has to be repeated next to Spectral, because the flags replace the default of
  // ProjectileTraits. The fuse isn't given and stays 8.
  return Projectile({speed, damage, flight, burst, Sound::Relic, Sound::RelicHit,
                     kProjectile | Spectral});
}

// Passing flags drops the default kWeightless, which is how an effect gets its weight: Blood
// passes NoBlockLink alone and falls, while Puff passes kWeightless | Faded and stays up. The
// speed is for pieces that are thrown, 20_units for LeaperArm and 6_units for OverseerPlate.
constexpr ThingInfo Effect(State state, ActorFlags flags = kWeightless, Fixed speed = 0) {
  // No death state is set, so the course of an effect is laid down by the sequence that starts at
  // its spawn state.
  return {.speed = speed, .radius = 8_units, .flags = flags, .spawn_state = state};
}

// The last argument is the number of the quest tied to the machine, with 0 for none. PowerCrystal
// passes 14, Piston 16 and Computer 27, and the tokens Quest14, Quest16 and Quest27 carry the
// matching messages, so the numbers have to be changed together.
constexpr ThingInfo Machine(int32_t editor_number, int32_t health, State state, State death,
                            int32_t quest = 0) {
  // A machine does not walk, so its speed field is free to hold the quest number: Coupling ends up
  // with speed 6. Code that reads speed has to know which kind of thing it has. The mass of
  // kImmovable keeps hits from pushing the machine about.
  return {.editor_number = editor_number, .spawn_health = health, .speed = quest,
          .height = 64_units, .mass = kImmovable, .flags = kMachine,
          .death_sound = Sound::Blast, .spawn_state = state, .death_state = death};
}

// The last argument limits how many can be carried. It is 1 for Scanner, 2 for ShadowArmour and 5
// for Targeter and EnvironmentSuit, while Coin passes INT32_MAX and so has no practical limit; the
// rest keep 100.
constexpr ThingInfo Item(int32_t editor_number, State state, const char* name, int32_t most = 100) {
  // The limit is stored as mass, since a pickup lying on the floor has little use for a weight.
  // The beacon's row is written out by hand and fills the same field with 3.
  return {.editor_number = editor_number, .name = name, .mass = most, .flags = Pickup,
          .spawn_state = state};
}

// Differs from an item only in NotInDeathmatch, which keeps it out of deathmatch games.
constexpr ThingInfo Key(int32_t editor_number, State state, const char* name) {
  // No limit is passed, so Item() fills in 100.
  ThingInfo info = Item(editor_number, state, name);
  // Added to Pickup, which Item() has set; assigning a new set here would make the key impossible
  // to pick up.
  info.flags.Set(NotInDeathmatch);
  return info;
}

// Builds on Key(), so the result has Pickup, NotInDeathmatch and QuestItem together. The quest
// numbers are spread over these rows and the machines, and no number is used twice: Signet is 1,
// Chalice 2, Report 3, and 6 belongs to Coupling.
constexpr ThingInfo QuestObject(int32_t editor_number, State state, const char* name, int quest) {
  ThingInfo info = Key(editor_number, state, name);
  // The same use of speed as in Machine(). An item lies still, so nothing is lost: WardenPass gets
  // speed 18, meaning quest 18.
  info.speed = quest;
  // QuestItem alone doesn't say that speed is a quest number: the drone has the flag too, with a
  // speed of 7.
  info.flags.Set(QuestItem);
  return info;
}

// The editor number is -1, as tokens aren't placed on maps, and all of them share the one row
// State::Token. For a quest with a text the name is the message itself, as in Quest14. The others
// pass nothing and get a null name, which code that prints names has to allow for.
constexpr ThingInfo Token(const char* name = nullptr) { return Item(-1, State::Token, name); }

// Scenery that can be walked through, as Solid isn't set. Only hanging pieces pass a height, and
// for them it decides how far down from the ceiling they reach: Banner passes 72_units.
constexpr ThingInfo Scenery(int32_t editor_number, State state, Fixed height = 16_units) {
  // With NoBlockLink the piece can't be found through the block map, which costs nothing because
  // it neither blocks nor takes damage.
  return {.editor_number = editor_number, .height = height, .flags = NoBlockLink,
          .spawn_state = state};
}

// Radius and height have no defaults, because they decide how much room the thing blocks. The
// radius is half the width: Table, with 24_units, is 48 units across.
constexpr ThingInfo Obstacle(int32_t editor_number, State state, Fixed radius, Fixed height) {
  // Solid is the only flag, and NoBlockLink has to stay away: movement looks for obstacles in the
  // block map, so a solid thing missing from it would block nobody. Without Shootable it can't be
  // destroyed.
  return {.editor_number = editor_number, .radius = radius, .height = height, .flags = Solid,
          .spawn_state = state};
}

// Takes the row by value and returns a changed copy, so it can wrap the result of any builder.
// Stalactite and Cage wrap Obstacle() and so stay solid, and the rest wrap Scenery().
constexpr ThingInfo Hanging(ThingInfo info) {
  // Adds to the flags already there, so a piece of scenery keeps its NoBlockLink.
  info.flags.Set(kHanging);
  return info;
}

// Can be nested with Hanging() in either order, as the two touch different fields: CeilingDrip is
// a Scenery() made hanging and then given Sound::Drip.
constexpr ThingInfo Sounding(ThingInfo info, Sound sound) {
  // Replaces the active sound. Nothing is lost by that, because Machine(), Obstacle() and
  // Scenery() set none.
  info.active_sound = sound;
  return info;
}

// Editor numbers mostly count up with the rows and leave a gap for those that can't be placed:
// PossessedTovar is 1050, MissileSmoke has none, and Slicer is 1052. Maps refer to things by these
// numbers, so an existing one must not change when a row is added. Rows written out by hand name
// their fields in the order ThingInfo declares them, as C++ requires, and a field left out keeps
// its default. DeadPeasant, DeadRebel and DeadAcolyte are plain scenery that starts at a corpse
// row.
constexpr EnumRow<Thing, ThingInfo> kRows[] = {
  // The cast.
  {Thing::FieldGuard, {
    .editor_number = 25, .spawn_health = 10, .radius = 2_units, .height = 1_units,
    .mass = kImmovable, .flags = {Shootable, NoSectorLink, Alerted},
    .spawn_state = State::FieldGuard, .death_state = State::FieldGuardDie}},
  {Thing::Player, {
    .spawn_health = 100, .radius = 18_units, .height = 56_units, .pain_chance = 255,
    .reaction_time = 0, .flags = {Solid, Shootable, StepsOffLedges, NotInDeathmatch, Ally},
    .pain_sound = Sound::PlayerPain, .death_sound = Sound::PlayerDeath,
    .spawn_state = State::PlayerStand, .see_state = State::PlayerRun,
    .pain_state = State::PlayerPain, .missile_state = State::PlayerAttack,
    .death_state = State::PlayerDie, .extreme_death_state = State::PlayerGib}},
  {Thing::Weaponsmith, Merchant(1002, "Weaponsmith", 0)},
  {Thing::Barkeep, Merchant(72, "Bar_Keep", 5)},
  {Thing::Armourer, Merchant(1004, "Armorer", 6)},
  {Thing::Medic, Merchant(1005, "Medic", 7)},
  {Thing::Peasant1, Peasant(1006, 0, Sound::PeasantDeath1)},
  {Thing::Peasant2, Peasant(1007, 0, Sound::PeasantDeath2)},
  {Thing::Peasant3, Peasant(1008, 0, Sound::PeasantDeath3)},
  {Thing::Peasant4, Peasant(1009, 1, Sound::PeasantDeath1)},
  {Thing::Peasant5, Peasant(1010, 1, Sound::PeasantDeath2)},
  {Thing::Peasant6, Peasant(1011, 1, Sound::PeasantDeath3)},
  {Thing::Peasant7, Peasant(1012, 2, Sound::PeasantDeath1)},
  {Thing::Peasant8, Peasant(1013, 2, Sound::PeasantDeath2)},
  {Thing::Peasant9, Peasant(1014, 2, Sound::PeasantDeath3)},
  {Thing::Peasant10, Peasant(1015, 3, Sound::PeasantDeath1)},
  {Thing::Peasant11, Peasant(1016, 3, Sound::PeasantDeath2)},
  {Thing::Peasant12, Peasant(1017, 3, Sound::PeasantDeath3)},
  {Thing::Peasant13, Peasant(1018, 4, Sound::PeasantDeath1)},
  {Thing::Peasant14, Peasant(1019, 4, Sound::PeasantDeath2)},
  {Thing::Peasant15, Peasant(1020, 4, Sound::PeasantDeath3)},
  {Thing::Peasant16, Peasant(1021, 5, Sound::PeasantDeath1)},
  {Thing::Peasant17, Peasant(1022, 5, Sound::PeasantDeath2)},
  {Thing::Peasant18, Peasant(1023, 5, Sound::PeasantDeath3)},
  {Thing::Peasant19, Peasant(1024, 6, Sound::PeasantDeath1)},
  {Thing::Peasant20, Peasant(1025, 6, Sound::PeasantDeath2)},
  {Thing::Peasant21, Peasant(1026, 6, Sound::PeasantDeath3)},
  {Thing::Peasant22, Peasant(1027, 7, Sound::PeasantDeath1)},
  {Thing::Drudge, {
    .editor_number = 1028, .spawn_health = 31, .height = 56_units, .pain_chance = 100,
    .flags = {Solid, Shootable, StepsOffLedges}, .death_sound = Sound::PeasantDeath2,
    .spawn_state = State::DrudgeStand, .pain_state = State::DrudgePain,
    .death_state = State::DrudgeDie}},
  {Thing::Convert, {
    .editor_number = 1029, .spawn_health = 61, .height = 56_units, .mass = 400, .pain_chance = 255,
    .flags = kPerson, .death_sound = Sound::PeasantDeath3, .spawn_state = State::ConvertStand,
    .pain_state = State::ConvertPain, .death_state = State::AcolyteDie}},
  {Thing::DrudgeSpawner, {
    .editor_number = 1030, .spawn_health = 20, .mass = kImmovable,
    .flags = {Shootable, NoSectorLink, Alerted}, .spawn_state = State::DrudgeSpawner}},
  {Thing::PrisonLock, Machine(1031, 40, State::PrisonLock, State::PrisonLockDie)},
  {Thing::ConverterCore,
    Sounding(Machine(1032, 300, State::ConverterCore, State::ConverterCoreDie), Sound::Reactor)},
  {Thing::Penitent, {
    .editor_number = 1033, .name = "Penitent", .spawn_health = 40, .height = 36_units, .mass = 400,
    .pain_chance = 255, .flags = kPerson, .pain_sound = Sound::PeasantPain1,
    .death_sound = Sound::PeasantDeath1, .active_sound = Sound::Chant,
    .spawn_state = State::PenitentKneel, .pain_state = State::PenitentPain,
    .death_state = State::PenitentDie}},
  {Thing::EmptyVat, Obstacle(1034, State::EmptyVat, 24_units, 72_units)},
  {Thing::FullVat, Obstacle(1035, State::FullVat, 24_units, 72_units)},
  {Thing::TallVat, Obstacle(1036, State::TallVat, 16_units, 96_units)},
  {Thing::CrackedVat, Obstacle(1037, State::CrackedVat, 24_units, 56_units)},
  {Thing::Beggar1, Beggar(1038)},
  {Thing::Beggar2, Beggar(1039)},
  {Thing::Beggar3, Beggar(1040)},
  {Thing::Beggar4, Beggar(1041)},
  {Thing::Beggar5, Beggar(1042)},
  {Thing::Rebel, Rebel(9)},
  {Thing::Rebel2, Rebel(1044)},
  {Thing::Rebel3, Rebel(1045)},
  {Thing::Rebel4, Rebel(1046)},
  {Thing::Rebel5, Rebel(1047)},
  {Thing::Rebel6, Rebel(1048)},
  {Thing::Tovar, Tovar(1049, Ally)},
  {Thing::PossessedTovar, Tovar(1050, {})},
  {Thing::MissileSmoke, Effect(State::MissileSmoke, kWeightless | Faded)},
  {Thing::Slicer, {
    .editor_number = 1052, .spawn_health = 150, .speed = 12, .height = 60_units, .mass = 500,
    .pain_chance = 128, .flags = kRobot, .see_sound = Sound::SlicerSight,
    .pain_sound = Sound::SlicerPain, .death_sound = Sound::SlicerDeath,
    .active_sound = Sound::SlicerActive, .spawn_state = State::SlicerStand,
    .see_state = State::SlicerRun, .pain_state = State::SlicerPain,
    .melee_state = State::SlicerMelee, .missile_state = State::SlicerAttack,
    .death_state = State::SlicerDie}},
  {Thing::Acolyte, Acolyte(1053, Colour(0))},
  {Thing::Acolyte2, Acolyte(1054, Colour(1))},
  {Thing::Acolyte3, Acolyte(1055, Colour(2))},
  {Thing::Acolyte4, Acolyte(1056, Colour(3))},
  {Thing::Acolyte5, Acolyte(1057, Colour(4))},
  {Thing::Acolyte6, Acolyte(1058, Colour(5))},
  {Thing::Acolyte7, Acolyte(1059, Colour(6))},
  {Thing::AcolyteCaptain, Acolyte(1060, Colour(7), 100)},
  {Thing::ShadowAcolyte, Acolyte(1061, Faded)},
  {Thing::Enforcer, {
    .editor_number = 1062, .name = "Enforcer", .spawn_health = 300, .speed = 8, .height = 60_units,
    .mass = 500, .pain_chance = 100, .flags = kPerson | Mechanical,
    .see_sound = Sound::EnforcerSight, .pain_sound = Sound::EnforcerPain,
    .death_sound = Sound::EnforcerDeath, .active_sound = Sound::EnforcerActive,
    .spawn_state = State::EnforcerStand, .see_state = State::EnforcerRun,
    .pain_state = State::EnforcerPain, .melee_state = State::EnforcerMelee,
    .missile_state = State::EnforcerAttack, .death_state = State::EnforcerDie}},
  {Thing::Juggernaut, {
    .editor_number = 1063, .spawn_health = 400, .speed = 8, .radius = 32_units, .height = 64_units,
    .mass = 800, .pain_chance = 100, .flags = kRobot, .see_sound = Sound::JuggernautSight,
    .pain_sound = Sound::JuggernautPain, .death_sound = Sound::JuggernautDeath,
    .active_sound = Sound::JuggernautActive, .spawn_state = State::JuggernautStand,
    .see_state = State::JuggernautRun, .pain_state = State::JuggernautPain,
    .missile_state = State::JuggernautAttack, .death_state = State::JuggernautDie}},
  {Thing::Prelate, {
    .editor_number = 1064, .spawn_health = 500, .speed = 8, .radius = 32_units, .height = 64_units,
    .mass = 600, .pain_chance = 100, .flags = kRobot | NotInDeathmatch,
    .see_sound = Sound::JuggernautSight, .pain_sound = Sound::JuggernautPain,
    .death_sound = Sound::EnforcerDeath, .active_sound = Sound::JuggernautActive,
    .spawn_state = State::PrelateStand, .see_state = State::PrelateRun,
    .pain_state = State::PrelatePain, .missile_state = State::PrelateAttack,
    .death_state = State::PrelateDie}},
  {Thing::Warden, {
    .editor_number = 1065, .name = "Warden", .spawn_health = 30, .height = 64_units,
    .mass = kImmovable, .flags = kPerson | NotInDeathmatch, .death_sound = Sound::PeasantDeath3,
    .spawn_state = State::WardenStand, .death_state = State::WardenDie}},
  {Thing::Priest, {
    .editor_number = 1066, .name = "Priest", .spawn_health = 800, .speed = 10, .height = 56_units,
    .mass = 800, .pain_chance = 60, .flags = kPerson | kFlier | NotInDeathmatch,
    .see_sound = Sound::PriestSight, .attack_sound = Sound::SlicerBlade,
    .pain_sound = Sound::PriestPain, .death_sound = Sound::Gib, .active_sound = Sound::PriestTaunt,
    .spawn_state = State::PriestStand, .see_state = State::PriestRun,
    .pain_state = State::PriestPain, .melee_state = State::PriestMelee,
    .missile_state = State::PriestAttack, .death_state = State::PriestDie}},
  {Thing::RainSpectre, Spectre(1067, 900, State::SpectreCallRain)},
  {Thing::SpectreChunkA, Effect(State::SpectreChunkA, {NoBlockLink, PassesWalls})},
  {Thing::SpectreChunkB, Effect(State::SpectreChunkB, {NoBlockLink, PassesWalls})},
  {Thing::PrelateSpectre, Spectre(1070, 1100, State::SpectreShoot)},
  {Thing::WardenSpectre, Spectre(1071, 1300, State::SpectreFan)},
  {Thing::TovarSpectre, Spectre(1072, 1500, State::SpectreSeek)},
  {Thing::PriestSpectre, Spectre(1073, 1800, State::SpectreHurl)},
  {Thing::Entity, {
    .editor_number = 1074, .spawn_health = 2400, .speed = 12, .radius = 96_units,
    .height = 128_units, .mass = 2000, .pain_chance = 120, .flags = kSpectre,
    .see_sound = Sound::EntitySight, .attack_sound = Sound::SlicerBlade,
    .pain_sound = Sound::SpectrePain, .death_sound = Sound::EntityDeath,
    .active_sound = Sound::SpectreActive, .spawn_state = State::EntityRise,
    .see_state = State::EntityRun, .pain_state = State::EntityPain,
    .melee_state = State::EntityMelee, .missile_state = State::EntityAttack,
    .death_state = State::EntityDie}},
  {Thing::EntityShard, {
    .spawn_health = 900, .speed = 14, .radius = 130_units, .height = 96_units, .mass = 1000,
    .pain_chance = 160, .flags = kSpectre, .see_sound = Sound::SpectreSight,
    .attack_sound = Sound::SlicerBlade, .pain_sound = Sound::SpectrePain,
    .death_sound = Sound::SpectreDeath, .active_sound = Sound::SpectreActive,
    .spawn_state = State::ShardStand, .see_state = State::ShardRun, .pain_state = State::ShardPain,
    .melee_state = State::ShardMelee, .missile_state = State::ShardAttack,
    .death_state = State::ShardDie}},
  {Thing::EntityNest, Obstacle(1076, State::EntityNest, 64_units, 48_units)},
  {Thing::EntityPod, {
    .editor_number = 1077, .radius = 24_units, .height = 64_units,
    .flags = {Solid, QuestItem, NotInDeathmatch}, .see_sound = Sound::Gib,
    .spawn_state = State::PodWait, .see_state = State::PodHatch}},

  // Spectral missiles.
  {Thing::RelicShot, SpectralBolt(30_units, 70, State::SpectralShot)},
  {Thing::StrongSpectralShot, SpectralBolt(30_units, 40, State::SpectralShot)},
  {Thing::FanBolt, SpectralBolt(30_units, 20, State::FanBolt)},
  {Thing::WeakFanBolt, SpectralBolt(30_units, 10, State::FanBolt)},
  {Thing::SpectralShot, SpectralBolt(30_units, 10, State::SpectralShot)},
  {Thing::SpectralTrail, Effect(State::SpectralTrail, kWeightless | Faded)},
  {Thing::RelicSphere,
    SpectralBolt(18_units, 130, State::SpectralSphere, State::SpectralSphereBurst)},
  {Thing::SpectralSphere,
    SpectralBolt(18_units, 25, State::SpectralSphere, State::SpectralSphereBurst)},
  {Thing::HeavyRainBolt, SpectralBolt(22_units, 30, State::RainBolt)},
  {Thing::RainBolt, SpectralBolt(22_units, 15, State::RainBolt)},
  {Thing::SpectralSpot, {
    .speed = 18_units, .radius = 10_units, .reaction_time = 30,
    .flags = {NoBlockLink, StepsOffLedges, Spectral}, .spawn_state = State::SpectralSpot,
    .death_state = State::SpectralSpotOut}},
  {Thing::RelicSeeker, SpectralBolt(28_units, 120, State::SpectralSeeker)},
  {Thing::SpectralSeeker, SpectralBolt(28_units, 18, State::SpectralSeeker)},

  // More monsters, missiles, effects and machines.
  {Thing::Drone, {
    .editor_number = 1091, .spawn_health = 100, .speed = 7, .radius = 22_units, .height = 48_units,
    .mass = 300, .pain_chance = 220, .flags = kRobot | kFlier | QuestItem,
    .see_sound = Sound::DroneSight, .death_sound = Sound::DroneDeath,
    .active_sound = Sound::DroneActive, .spawn_state = State::DroneStand,
    .see_state = State::DroneRun, .pain_state = State::DronePain,
    .missile_state = State::DroneAttack, .death_state = State::DroneDie}},
  {Thing::Clinger, {
    .editor_number = 1092, .spawn_health = 80, .speed = 12, .radius = 28_units, .height = 24_units,
    .pain_chance = 40, .flags = kRobot | kHanging | StepsOffLedges,
    .see_sound = Sound::ClingerSight, .attack_sound = Sound::ClingerAttack,
    .pain_sound = Sound::ClingerAttack, .death_sound = Sound::ClingerDeath,
    .active_sound = Sound::ClingerSight, .spawn_state = State::ClingerStand,
    .see_state = State::ClingerRunAbove, .pain_state = State::ClingerPain,
    .melee_state = State::ClingerMelee, .death_state = State::ClingerDie}},
  {Thing::Leaper, {
    .editor_number = 1093, .spawn_health = 1000, .speed = 12, .radius = 40_units,
    .height = 104_units, .mass = 2000, .flags = kRobot | StepsOffLedges,
    .see_sound = Sound::LeaperSight, .death_sound = Sound::LeaperDeath,
    .active_sound = Sound::LeaperActive, .spawn_state = State::LeaperStand,
    .see_state = State::LeaperRun, .missile_state = State::LeaperAttack,
    .death_state = State::LeaperDie}},
  {Thing::LeaperArm, Effect(State::LeaperArm, {NoBlockLink, StepsOffLedges}, 20_units)},
  {Thing::Overseer, {
    .editor_number = 1095, .name = "Overseer", .spawn_health = 1100, .speed = 20,
    .radius = 40_units, .height = 60_units, .mass = 800, .pain_chance = 50,
    .flags = kPerson | kFlier | Mechanical | NotInDeathmatch, .attack_sound = Sound::SlicerBlade,
    .pain_sound = Sound::OverseerPain, .death_sound = Sound::JuggernautDeath,
    .active_sound = Sound::OverseerActive, .spawn_state = State::OverseerStand,
    .see_state = State::OverseerRun, .pain_state = State::OverseerPain,
    .melee_state = State::OverseerMelee, .missile_state = State::OverseerAttack,
    .death_state = State::OverseerDie}},
  {Thing::OverseerPlate, Effect(State::OverseerPlate, {NoBlockLink, StepsOffLedges}, 6_units)},
  {Thing::Hook, Projectile({
    .speed = 20_units, .damage = 2, .flight = State::Hook, .burst = State::HookBurst,
    .launch_sound = Sound::Chain, .burst_sound = Sound::Swish})},
  {Thing::HookChain, Effect(State::HookChain)},
  {Thing::Rocket, Projectile({
    .speed = 20_units, .damage = 20, .flight = State::Rocket, .burst = State::RocketBurst,
    .launch_sound = Sound::RocketLaunch, .burst_sound = Sound::MissileHit})},
  {Thing::JuggernautRocket, Projectile({
    .speed = 20_units, .damage = 6, .flight = State::Rocket, .burst = State::LightRocketBurst,
    .launch_sound = Sound::RocketLaunch, .burst_sound = Sound::MissileHit})},
  {Thing::SeekingRocket, Projectile({
    .speed = 20_units, .damage = 8, .flight = State::SeekingRocket, .burst = State::RocketBurst,
    .launch_sound = Sound::RocketLaunch, .burst_sound = Sound::MissileHit})},
  {Thing::ElectricBolt, Projectile({
    .speed = 30_units, .damage = 10, .flight = State::ElectricBolt,
    .burst = State::ElectricBoltBurst, .launch_sound = Sound::Swish,
    .burst_sound = Sound::FireBurst})},
  {Thing::PoisonBolt, Projectile({
    .speed = 30_units, .damage = 100, .flight = State::PoisonBolt, .burst = State::PoisonBoltBurst,
    .launch_sound = Sound::Swish})},
  {Thing::LaserTail, Projectile({40_units, 0, State::Laser, State::LaserBurst})},
  {Thing::Laser, Projectile({40_units, 2, State::Laser, State::LaserBurst, Sound::Laser})},
  {Thing::Grenade, Projectile({
    .speed = 15_units, .damage = 1, .flight = State::Grenade, .burst = State::GrenadeBurst,
    .launch_sound = Sound::GrenadeLaunch, .burst_sound = Sound::Blast, .flags = kLobbed,
    .fuse = 30})},
  {Thing::PhosphorusGrenade, Projectile({
    .speed = 15_units, .damage = 1, .flight = State::PhosphorusGrenade,
    .burst = State::PhosphorusGrenadeBurst, .launch_sound = Sound::GrenadeLaunch,
    .burst_sound = Sound::Blast, .flags = kLobbed, .fuse = 40})},
  {Thing::LeaperGrenade, Projectile({
    .speed = 22_units, .damage = 1, .flight = State::HeavyGrenade,
    .burst = State::HeavyGrenadeBurst, .launch_sound = Sound::GrenadeLaunch,
    .burst_sound = Sound::Blast, .flags = kLobbed | Bounces, .fuse = 15})},
  {Thing::PhosphorusFire, {
    .reaction_time = 10, .flags = {NoBlockLink, StepsOffLedges},
    .spawn_state = State::PhosphorusFire, .death_state = State::PhosphorusFireOut}},
  {Thing::Torpedo, Projectile({
    .speed = 20_units, .damage = 1, .flight = State::Torpedo, .burst = State::TorpedoBurst,
    .launch_sound = Sound::TorpedoFlight, .burst_sound = Sound::Blast})},
  {Thing::TorpedoWave, Projectile({30_units, 10, State::TorpedoWave, State::TorpedoWaveBurst})},
  {Thing::Flame, Projectile({
    .speed = 15_units, .damage = 4, .flight = State::Flame, .burst = State::FlameBurst,
    .launch_sound = Sound::FlameBurn, .flags = kLobbed})},
  {Thing::JuggernautFlame, Projectile({
    .speed = 15_units, .damage = 1, .flight = State::Flame, .burst = State::FlameBurst,
    .launch_sound = Sound::FlameBurn, .fuse = 6})},
  {Thing::SearerPuff, Effect(State::SearerPuff)},
  {Thing::Puff, Effect(State::Puff, kWeightless | Faded)},
  {Thing::Spark, Effect(State::Spark)},
  {Thing::Blood, Effect(State::Blood, NoBlockLink)},
  {Thing::TeleportFog, Effect(State::TeleportFog, kWeightless | Faded)},
  {Thing::ItemFog, Effect(State::ItemFog, kWeightless | Faded)},
  {Thing::TeleportSpot, {
    .editor_number = 1120, .flags = {NoBlockLink, NoSectorLink}, .spawn_state = State::Token}},
  {Thing::Alarm, {
    .editor_number = 1121, .radius = 6_units, .reaction_time = 60, .flags = kHanging | NoBlockLink,
    .spawn_state = State::AlarmListen, .see_state = State::AlarmRing}},
  {Thing::Turret, {
    .editor_number = 1122, .spawn_health = 125, .mass = 10'000'000, .reaction_time = 2,
    .flags = kHanging | ActorFlags{Shootable, CountsAsKill, Mechanical, Alerted, StandsStill},
    .death_sound = Sound::MissileHit, .spawn_state = State::TurretStand,
    .see_state = State::TurretTrack, .missile_state = State::TurretFire,
    .death_state = State::TurretDie}},
  {Thing::Piston, Machine(1123, 100, State::Piston, State::PistonDie, 16)},
  {Thing::Computer, Machine(1124, 80, State::Computer, State::ComputerDie, 27)},

  // Pickups.
  {Thing::MedPatch, Item(1125, State::MedPatch, "Med patch")},
  {Thing::MedicalKit, Item(1126, State::MedicalKit, "Medical kit")},
  {Thing::SurgeryKit, Item(1127, State::SurgeryKit, "Surgery kit")},
  {Thing::Breaker, {
    .editor_number = 1128, .name = "Field breaker", .spawn_health = 10,
    .flags = {Pickup, Shootable, Mechanical, Alerted}, .spawn_state = State::Breaker,
    .death_state = State::BreakerBurst}},
  {Thing::MetalArmour, Item(1129, State::MetalArmour, "Metal armor")},
  {Thing::LeatherArmour, Item(1130, State::LeatherArmour, "Leather armor")},
  {Thing::Bottle, Scenery(1131, State::Bottle)},
  {Thing::Mug, Scenery(1132, State::Mug)},

  // Keys.
  {Thing::BaseKey, Key(1133, State::BaseKey, "Base key")},
  {Thing::GovernorKey, Key(1134, State::GovernorKey, "Governor's key")},
  {Thing::PassCard, Key(1135, State::PassCard, "Pass card")},
  {Thing::IdCard, Key(1136, State::IdCard, "ID card")},
  {Thing::PrisonKey, Key(1137, State::PrisonKey, "Prison key")},
  {Thing::HandPrint, Key(1138, State::HandPrint, "Hand print")},
  {Thing::PowerKey1, Key(1139, State::PowerKey1, "Power1_Key")},
  {Thing::PowerKey2, Key(1140, State::PowerKey2, "Power2_Key")},
  {Thing::PowerKey3, Key(1141, State::PowerKey3, "Power3_Key")},
  {Thing::GoldKey, Key(1142, State::GoldKey, "Gold key")},
  {Thing::IdBadge, Key(1143, State::IdBadge, "ID badge")},
  {Thing::SilverKey, Key(1144, State::SilverKey, "Silver key")},
  {Thing::TempleKey, Key(1145, State::TempleKey, "Temple key")},
  {Thing::BarracksKey, Key(1146, State::BarracksKey, "Barracks key")},
  {Thing::GateKey, Key(1147, State::GateKey, "Gate key")},
  {Thing::WarehouseKey, Key(1148, State::WarehouseKey, "Warehouse key")},
  {Thing::BrassKey, Key(1149, State::BrassKey, "Brass key")},
  {Thing::RedCrystal, Key(1150, State::RedCrystal, "Red crystal")},
  {Thing::BlueCrystal, Key(1151, State::BlueCrystal, "Blue crystal")},
  {Thing::ChapelKey, Key(1152, State::ChapelKey, "Chapel key")},
  {Thing::CryptKey, Key(1153, State::CryptKey, "Crypt key")},
  {Thing::CellarKey, Key(1154, State::CellarKey, "Cellar key")},
  {Thing::CoreKey, Key(1155, State::CoreKey, "Core key")},
  {Thing::ArsenalKey, Key(1156, State::ArsenalKey, "Arsenal key")},
  {Thing::FoundryKey, Key(1157, State::FoundryKey, "Foundry key")},
  {Thing::MineKey, Key(1158, State::MineKey, "Mine key")},
  {Thing::TowerKey, Key(1159, State::TowerKey, "Tower key")},

  // More pickups.
  {Thing::ShadowArmour, Item(1160, State::ShadowArmour, "Shadow armor", 2)},
  {Thing::EnvironmentSuit, Item(1161, State::EnvironmentSuit, "Environment suit", 5)},
  {Thing::GuardUniform, QuestObject(1162, State::GuardUniform, "Guard's uniform", 15)},
  {Thing::OfficerUniform, Item(1163, State::OfficerUniform, "Officer's uniform")},
  {Thing::FlamerParts, Item(1164, State::FlamerParts, "Flame thrower parts")},
  {Thing::AreaMap, Item(1165, State::AreaMap, "Map")},
  {Thing::Beacon, {
    .editor_number = 1166, .name = "Teleporter_Beacon", .spawn_health = 5, .radius = 16_units,
    .mass = 3, .flags = Pickup, .spawn_state = State::Beacon, .see_state = State::BeaconActive}},
  {Thing::Targeter, Item(1167, State::Targeter, "Targeter", 5)},
  {Thing::Coin, Item(1168, State::Coin, "Coin", INT32_MAX)},
  {Thing::TenCoins, Item(1169, State::TenCoins, "10 gold")},
  {Thing::CoinSack, Item(1170, State::CoinSack, "Sack of gold")},
  {Thing::CoinChest, Item(1171, State::CoinChest, "Chest of gold")},
  {Thing::ThreeHundredCoins, Token("300 gold")},
  {Thing::Signet, QuestObject(1173, State::Signet, "Signet ring", 1)},
  {Thing::Chalice, QuestObject(1174, State::Chalice, "Chalice", 2)},
  {Thing::Scanner, Item(1175, State::Scanner, "Scanner", 1)},
  {Thing::Communicator, Item(1176, State::Communicator, "Communicator")},
  {Thing::GrenadeAmmo, Item(1177, State::GrenadeAmmo, "Explosive grenades")},
  {Thing::PhosphorusAmmo, Item(1178, State::PhosphorusAmmo, "Phosphorus grenades")},
  {Thing::Clip, Item(1179, State::Clip, "Clip of bullets")},
  {Thing::BulletBox, Item(1180, State::BulletBox, "Box of bullets")},
  {Thing::MiniMissiles, Item(1181, State::MiniMissiles, "Mini missiles")},
  {Thing::MissileCrate, Item(1182, State::MissileCrate, "Crate of missiles")},
  {Thing::EnergyCell, Item(1183, State::EnergyCell, "Energy cell")},
  {Thing::EnergyPack, Item(1184, State::EnergyPack, "Energy pack")},
  {Thing::ElectricQuiver, Item(1185, State::ElectricQuiver, "Electric bolts")},
  {Thing::PoisonQuiver, Item(1186, State::PoisonQuiver, "Poison bolts")},
  {Thing::Satchel, Item(1187, State::Satchel, "Ammo satchel")},
  {Thing::AssaultGun, Item(1188, State::AssaultGun, "Assault gun")},
  {Thing::FlameThrower, Item(1189, State::FlameThrower, "Flame thrower")},
  {Thing::MissileLauncher, Item(1190, State::MissileLauncher, "Missile launcher")},
  {Thing::Searer, Item(1191, State::Searer, "Searer")},
  {Thing::Crossbow, Item(1192, State::Crossbow, "Crossbow")},
  {Thing::GrenadeLauncher, Item(1193, State::GrenadeLauncher, "Grenade launcher")},
  {Thing::Ledger, QuestObject(1194, State::Ledger, "Ledger", 4)},
  {Thing::SealedLetter, QuestObject(1195, State::SealedLetter, "Sealed letter", 5)},
  {Thing::Relic1, Item(1196, State::Relic1, "Relic")},
  {Thing::Relic2, Item(1197, State::Relic2, "Relic")},
  {Thing::Relic3, Item(1198, State::Relic3, "Relic")},
  {Thing::Relic4, Item(1199, State::Relic4, "Relic")},
  {Thing::Relic5, Item(1200, State::Relic5, "Relic")},

  // Fixtures and scenery.
  {Thing::PowerCrystal,
    Sounding(Machine(1201, 50, State::PowerCrystal, State::PowerCrystalDie, 14), Sound::Reactor)},
  {Thing::Rat, {
    .editor_number = 1202, .speed = 10, .radius = 8_units, .flags = {NoBlockLink, Alerted},
    .active_sound = Sound::RatActive, .spawn_state = State::RatStand,
    .see_state = State::RatScurry}},
  {Thing::WoodenBarrel, {
    .editor_number = 1203, .spawn_health = 10, .radius = 12_units, .height = 32_units,
    .flags = kMachine, .death_sound = Sound::BarrelBreak, .spawn_state = State::WoodenBarrel,
    .death_state = State::WoodenBarrelBreak}},
  {Thing::FuelDrum, {
    .editor_number = 1204, .spawn_health = 30, .radius = 12_units, .height = 36_units,
    .flags = kMachine, .death_sound = Sound::Explosion, .spawn_state = State::FuelDrum,
    .death_state = State::FuelDrumBurst}},
  {Thing::Freight, {
    .editor_number = 1205, .height = 32_units, .flags = {Solid, StepsOffLedges},
    .spawn_state = State::Freight}},
  {Thing::StreetLamp, Obstacle(1206, State::StreetLamp, 6_units, 96_units)},
  {Thing::TableLamp, Scenery(1207, State::TableLamp)},
  {Thing::WorkLamp, Obstacle(1208, State::WorkLamp, 10_units, 56_units)},
  {Thing::CageLight, Hanging(Scenery(1209, State::CageLight, 16_units))},
  {Thing::Chandelier, Hanging(Scenery(1210, State::Chandelier, 40_units))},
  {Thing::WarningLight, Hanging(Scenery(1211, State::WarningLight, 12_units))},
  {Thing::Candle, Scenery(1212, State::Candle)},
  {Thing::Candelabra, Obstacle(1213, State::Candelabra, 12_units, 48_units)},
  {Thing::Torch, Sounding(Obstacle(1214, State::Torch, 6_units, 56_units), Sound::SmallFire)},
  {Thing::WallTorch, Sounding(Scenery(1215, State::WallTorch), Sound::SmallFire)},
  {Thing::Brazier, Sounding(Obstacle(1216, State::Brazier, 14_units, 36_units), Sound::SmallFire)},
  {Thing::Bonfire, Sounding(Obstacle(1217, State::Bonfire, 24_units, 48_units), Sound::LargeFire)},
  {Thing::BurningDrum,
    Sounding(Obstacle(1218, State::BurningDrum, 14_units, 48_units), Sound::SmallFire)},
  {Thing::StonePillar, Obstacle(1219, State::StonePillar, 16_units, 128_units)},
  {Thing::BrokenPillar, Obstacle(1220, State::BrokenPillar, 16_units, 48_units)},
  {Thing::SteelPillar, Obstacle(1221, State::SteelPillar, 16_units, 128_units)},
  {Thing::GlowingPillar,
    Sounding(Obstacle(1222, State::GlowingPillar, 16_units, 128_units), Sound::Reactor)},
  {Thing::AlienPillar,
    Sounding(Obstacle(1223, State::AlienPillar, 20_units, 128_units), Sound::Ambience1)},
  {Thing::Girder, Obstacle(1224, State::Girder, 10_units, 128_units)},
  {Thing::Statue, Obstacle(1225, State::Statue, 20_units, 72_units)},
  {Thing::BrokenStatue, Obstacle(1226, State::BrokenStatue, 20_units, 40_units)},
  {Thing::Altar, Obstacle(1227, State::Altar, 28_units, 36_units)},
  {Thing::Lectern, Obstacle(1228, State::Lectern, 12_units, 44_units)},
  {Thing::Banner, Hanging(Scenery(1229, State::Banner, 72_units))},
  {Thing::Memorial, Obstacle(1230, State::Memorial, 16_units, 56_units)},
  {Thing::TallTree, Obstacle(1231, State::TallTree, 16_units, 112_units)},
  {Thing::ShortTree, Obstacle(1232, State::ShortTree, 14_units, 64_units)},
  {Thing::DeadTree, Obstacle(1233, State::DeadTree, 14_units, 80_units)},
  {Thing::Stump, Obstacle(1234, State::Stump, 14_units, 20_units)},
  {Thing::PottedTree, Obstacle(1235, State::PottedTree, 12_units, 64_units)},
  {Thing::Bush, Obstacle(1236, State::Bush, 14_units, 36_units)},
  {Thing::Fern, Scenery(1237, State::Fern)},
  {Thing::Reeds, Scenery(1238, State::Reeds)},
  {Thing::Toadstools, Scenery(1239, State::Toadstools)},
  {Thing::Boulder, Obstacle(1240, State::Boulder, 24_units, 40_units)},
  {Thing::Stones, Scenery(1241, State::Stones)},
  {Thing::Stalagmite, Obstacle(1242, State::Stalagmite, 16_units, 56_units)},
  {Thing::Stalactite, Hanging(Obstacle(1243, State::Stalactite, 16_units, 48_units))},
  {Thing::CavePillar, Obstacle(1244, State::CavePillar, 18_units, 128_units)},
  {Thing::OreHeap, Obstacle(1245, State::OreHeap, 20_units, 24_units)},
  {Thing::MineCart, Obstacle(1246, State::MineCart, 24_units, 40_units)},
  {Thing::Fountain, Sounding(Obstacle(1247, State::Fountain, 28_units, 48_units), Sound::River)},
  {Thing::Waterfall, Sounding(Scenery(1248, State::Waterfall), Sound::Waterfall)},
  {Thing::CeilingDrip, Sounding(Hanging(Scenery(1249, State::CeilingDrip, 8_units)), Sound::Drip)},
  {Thing::Puddle, Scenery(1250, State::Puddle)},
  {Thing::Driftwood, Sounding(Scenery(1251, State::Driftwood), Sound::River)},
  {Thing::SteamVent, Sounding(Scenery(1252, State::SteamVent), Sound::Static)},
  {Thing::Well, Obstacle(1253, State::Well, 28_units, 40_units)},
  {Thing::Signpost, Obstacle(1254, State::Signpost, 6_units, 64_units)},
  {Thing::Rubble1, Scenery(1255, State::Rubble1)},
  {Thing::Rubble2, Scenery(1256, State::Rubble2)},
  {Thing::Rubble3, Scenery(1257, State::Rubble3)},
  {Thing::Rubble4, Scenery(1258, State::Rubble4)},
  {Thing::Rubble5, Scenery(1259, State::Rubble5)},
  {Thing::Rubble6, Scenery(1260, State::Rubble6)},
  {Thing::Rubble7, Scenery(1261, State::Rubble7)},
  {Thing::Rubble8, Scenery(1262, State::Rubble8)},
  {Thing::Table, Obstacle(1263, State::Table, 24_units, 32_units)},
  {Thing::Chair, Obstacle(1264, State::Chair, 10_units, 32_units)},
  {Thing::Stool, Obstacle(1265, State::Stool, 8_units, 20_units)},
  {Thing::BarCounter,
    Sounding(Obstacle(1266, State::BarCounter, 24_units, 40_units), Sound::Tavern)},
  {Thing::Bed, Obstacle(1267, State::Bed, 28_units, 24_units)},
  {Thing::Shelf, Obstacle(1268, State::Shelf, 20_units, 80_units)},
  {Thing::Pot, Obstacle(1269, State::Pot, 10_units, 24_units)},
  {Thing::Pitcher, Scenery(1270, State::Pitcher)},
  {Thing::Anvil, Obstacle(1271, State::Anvil, 16_units, 28_units)},
  {Thing::WeaponRack, Obstacle(1272, State::WeaponRack, 18_units, 64_units)},
  {Thing::Crate, Obstacle(1273, State::Crate, 20_units, 40_units)},
  {Thing::CrateStack, Obstacle(1274, State::CrateStack, 24_units, 80_units)},
  {Thing::Sacks, Obstacle(1275, State::Sacks, 18_units, 24_units)},
  {Thing::MarketStall,
    Sounding(Obstacle(1276, State::MarketStall, 32_units, 80_units), Sound::Crowd)},
  {Thing::TargetDummy, Obstacle(1277, State::TargetDummy, 10_units, 64_units)},
  {Thing::Bell, Hanging(Scenery(1278, State::Bell, 40_units))},
  {Thing::Chains, Sounding(Hanging(Scenery(1279, State::Chains, 72_units)), Sound::Chain)},
  {Thing::Cage, Hanging(Obstacle(1280, State::Cage, 20_units, 64_units))},
  {Thing::Terminal, Obstacle(1281, State::Terminal, 16_units, 48_units)},
  {Thing::Monitor, Sounding(Hanging(Scenery(1282, State::Monitor, 24_units)), Sound::Static)},
  {Thing::Generator,
    Sounding(Obstacle(1283, State::Generator, 28_units, 64_units), Sound::Reactor)},
  {Thing::Fan, Hanging(Scenery(1284, State::Fan, 12_units))},
  {Thing::Antenna, Obstacle(1285, State::Antenna, 8_units, 96_units)},
  {Thing::SurgeryArm, Hanging(Scenery(1286, State::SurgeryArm, 48_units))},
  {Thing::Hologram, Sounding(Scenery(1287, State::Hologram), Sound::Ambience2)},
  {Thing::Coupling, Machine(1288, 40, State::Coupling, State::CouplingDie, 6)},
  {Thing::BrokenCoupling, QuestObject(1289, State::BrokenCoupling, "Broken power coupling", 8)},
  {Thing::Bones, Scenery(1290, State::Bones)},
  {Thing::AlienEggs,
    Sounding(Obstacle(1291, State::AlienEggs, 16_units, 24_units), Sound::Ambience3)},
  {Thing::DeadPeasant, Scenery(1292, State::PeasantCorpse)},
  {Thing::DeadRebel, Scenery(1293, State::RebelCorpse)},
  {Thing::DeadAcolyte, Scenery(1294, State::AcolyteCorpse)},

  // Debris.
  {Thing::FleshDebris, Effect(State::FleshDebris, {NoBlockLink, StepsOffLedges})},
  {Thing::MetalDebris, Effect(State::MetalDebris, {NoBlockLink, StepsOffLedges})},
  {Thing::FireDrop, Effect(State::FireDrop, NoBlockLink)},

  // Tokens, which only conversations and deaths hand out, and what is given with them.
  {Thing::AmmoToken, Token("Ammo")},
  {Thing::HealthToken, Token("Health")},
  {Thing::InfoToken, Token("Information")},
  {Thing::AlarmToken, Token("Alarm")},
  {Thing::OpenGateToken, Token()},
  {Thing::CloseGateToken, Token()},
  {Thing::PrisonPass, Token("Prison pass")},
  {Thing::WardenDoorToken, Token()},
  {Thing::StaminaToken, Token("Stamina")},
  {Thing::AccuracyToken, Token("Accuracy")},
  {Thing::WardenPass, QuestObject(1308, State::WardenPass, "Warden pass", 18)},
  {Thing::ToughnessMedal, Item(1309, State::ToughnessMedal, "Toughness")},
  {Thing::AccuracyMedal, Item(1310, State::AccuracyMedal, "Accuracy")},
  {Thing::Report, QuestObject(1311, State::Report, "Report", 3)},

  // One token for each quest.
  {Thing::Quest1, Token()},
  {Thing::Quest2, Token()},
  {Thing::Quest3, Token()},
  {Thing::Quest4, Token()},
  {Thing::Quest5, Token()},
  {Thing::Quest6, Token()},
  {Thing::Quest7, Token()},
  {Thing::Quest8, Token()},
  {Thing::Quest9, Token()},
  {Thing::Quest10, Token()},
  {Thing::Quest11, Token()},
  {Thing::Quest12, Token()},
  {Thing::Quest13, Token()},
  {Thing::Quest14, Token("You've shattered the power crystal!")},
  {Thing::Quest15, Token()},
  {Thing::Quest16, Token("You've wrecked the gate's piston!")},
  {Thing::Quest17, Token()},
  {Thing::Quest18, Token()},
  {Thing::Quest19, Token()},
  {Thing::Quest20, Token()},
  {Thing::Quest21, Token()},
  {Thing::Quest22, Token()},
  {Thing::Quest23, Token()},
  {Thing::Quest24, Token()},
  {Thing::Quest25, Token()},
  {Thing::Quest26, Token()},
  {Thing::Quest27, Token("You've destroyed the computer!")},
  {Thing::Quest28, Token()},
  {Thing::Quest29, Token()},
  {Thing::Quest30, Token()},
  {Thing::Quest31, Token()},
  {Thing::SlideshowToken, Token()},
};
// clang-format on

}  // namespace

// Unlike kRows this table is visible outside the file and is not const. constinit demands that it
// be built at compile time, so it is ready before any start-up code runs, but its values may
// change later. Such a change reaches whatever looks up the row afterwards, while kRows keeps the
// values written above.
constinit EnumArray<Thing, ThingInfo, kNumThings> thing_info = TableOf(kRows);

}  // namespace tw::quarle
