/*
 * Holds the fixed properties of the game's things in one table built at compile time, and finds a
 * thing from the number that map data uses for it. Shared flag sets feed small builder functions,
 * which fill in what a kind has in common and return a ThingInfo by value. The row list pairs each
 * result with its Thing, and TableOf turns that list into thing_info, indexed by Thing.
 * ThingForEditorNumber reads only that finished table. Some builders add to the fields a row gives
 * and others overwrite them, so check which before changing either side.
 */
#include "sarnu/data/things.h"

namespace tw::sarnu {
namespace {

using namespace Flag;
using namespace Flag2;

// Marker is the one builder that uses this pair, so it reaches map spots, emitters and sound
// spots. Gravity is left out on purpose of the rows: MapSpot and FallingMapSpot share a state and
// this pair, and MapSpot adds NoGravity while FallingMapSpot does not. Putting NoGravity here
// would erase that difference.
constexpr ActorFlags kUnseen{NoSectorLink, NoBlockLink};
// Unlike kUnseen this keeps the sector link, so it suits things that are meant to show, such as
// puffs, smoke and wall torches. Effect and Puff both start from it, and rows that need a size, a
// sound or a death state of their own, such as PoisonCloud and DragonFire, combine it by hand.
constexpr ActorFlags kWeightless{NoBlockLink, NoGravity};
// NoGravity is absent, so these things fall. Both Lobbed and Debris start from this set, and
// Projectile reaches it through Lobbed, so a flag added here spreads to every missile built by
// those functions as well as to dirt, blood and body parts. SorcererSpark also uses it directly.
constexpr ActorFlags kLoose{NoBlockLink, StepsOffLedges};
// The two flags belong together, because a thing fixed to the ceiling must not be pulled down from
// it. Solid is a separate choice: Chandelier and Moss1 use this set alone, Stalactite1 adds Solid,
// and Bell gets Solid by combining this set with kBreakable.
constexpr ActorFlags kHanging{HangsFromCeiling, NoGravity};
// For scenery that can be destroyed. Rows that use it also give a spawn_health and a death_state,
// from 5 health for Bell up to 70 for DryTree, because the flags alone say nothing about when or
// how the thing breaks. CountsAsKill is not included, so breaking a pot is not marked as a kill
// the way a Monster row is.
constexpr ActorFlags kBreakable{Solid, Shootable, Bloodless};
// This leaves out StepsOffLedges, which the two wraiths and FireDemon add and which Bishop and
// Dragon do without. It also leaves the block link alone, unlike kWeightless, so the two sets
// cannot be swapped even though both contain NoGravity.
constexpr ActorFlags kFlier{NoGravity, Floats};
// The set is not limited to monsters on foot, since the wraiths and FireDemon combine it with
// kFlier. StompsOnTeleport stays outside it: Centaur adds that flag and Demon does not. Monsters
// that need only part of the set list their flags one by one, as IceGuy does to go without
// FeetClip and Brumhorn to go without CrossesAsMonster, so a flag added here does not reach them.
constexpr ActorFlags2 kWalker{FeetClip, MovesOverThings, PushesLines, CrossesAsMonster};
// The rows of CentaurBolt, DemonFireball, WraithBolt and FireDemonMissile take this pair too, so a
// change here goes beyond the weapons that players carry. Lobbed and Projectile do not add it. A
// missile has these flags only if its row asks for them, and Arrow, IceShot and RodMissile do not.
constexpr ActorFlags2 kPlayersShot{ImpactsLines, CrossesAsMissile};

// This is the largest int32_t, 2147483647, so arithmetic that adds to such a mass or multiplies it
// overflows unless it is done in a wider type. Serpent has this mass while SerpentLeader has 200;
// apart from the editor number that is the only difference between the two rows, so they cannot be
// folded into one.
constexpr int32_t kImmovable = INT32_MAX;

// These add what every row of their kind has.

constexpr ThingInfo Lobbed(ThingInfo info) {
  // Set adds to the flags that the row already gave, so a row may pass extras without losing them.
  // NoGravity is not among the flags added, which is what makes the thing fall in an arc. Thrown
  // things such as ThrownBomb and Summoner come here directly, while Projectile adds NoGravity
  // first.
  info.flags.Set(kLoose | Missile);
  // The row's own second flags survive here as well. ThrownBomb arrives with BouncesOnFloor and
  // FireDamage and leaves with those two and NoTeleport. A row cannot opt out of NoTeleport by
  // leaving it unsaid, so a missile that should teleport has to be built without this function.
  info.flags2.Set(NoTeleport);
  // The parameter is a copy, so callers must use the returned value. Glass, Rock and Projectile
  // all pass this result straight on, which means that whatever is added above reaches their rows
  // too.
  return info;
}

// A missile that flies without falling. Speed is not required: CircleFlame, FloorFire and ArcZap
// give none and keep the default of ThingInfo. The same goes for size, damage, sounds and states,
// which pass through exactly as the row wrote them.
constexpr ThingInfo Projectile(ThingInfo info) {
  // Both this step and Lobbed only add flags, so their order does not change the result. Spirit,
  // for example, comes in with AltFade and leaves with AltFade, NoGravity, NoBlockLink,
  // StepsOffLedges and Missile.
  info.flags.Set(NoGravity);
  // Going through Lobbed keeps the two kinds of missile alike in everything except gravity.
  // HeadBall and HeadMissile show the choice: both bounce on floors and end in BallBurst, but
  // HeadBall is built here and HeadMissile is built by Lobbed, so only HeadMissile is subject to
  // gravity.
  return Lobbed(info);
}

// The row supplies the health, size, sounds and states; this adds only the flags that make it a
// target. Speeds are passed on as written, and Dragon is the one row built here that gives its
// speed in _units where the others use a plain number. When adding a monster, follow the form of a
// row that moves in the same way.
constexpr ThingInfo Monster(ThingInfo info) {
  // BuriedWraith, Serpent and SerpentLeader are written out in full because this set does not fit
  // them. They count as kills but start with NonShootable and without Shootable, and BuriedWraith
  // is not Solid either. Set can only add, so a row passed through here could not refuse those
  // flags. The phantom monsters do pass through and therefore carry CountsAsKill like the ones
  // they resemble.
  info.flags.Set({Solid, Shootable, CountsAsKill});
  // The second flags are left entirely to the row. A monster that names none gets no walking, line
  // or teleport behaviour from this function, which is why the rows bring kWalker or a list of
  // their own.
  return info;
}

// Shared by the three player classes and PigPlayer. Unlike Monster, it writes over several fields,
// so a value that a player row gives for health, radius, pain chance, reaction time or second
// flags has no effect. Height, sounds and states are still taken from the row: the classes are 64
// units tall and PigPlayer is 24.
constexpr ThingInfo PlayerBody(ThingInfo info) {
  // This is the health in the table for all four bodies, PigPlayer included, even though the Pig
  // monster's own row has 25.
  info.spawn_health = 100;
  // All four bodies have the same radius, so a player who becomes a PigPlayer is shorter but no
  // narrower. FighterBoss, ClericBoss and MageBoss repeat this radius and the height of 64 in
  // their own rows; a change here does not carry over to them.
  info.radius = 16_units;
  // This is the highest pain chance in the table, and PoisonShroom is the only other row that has
  // it. The bosses that look like the player classes have 50.
  info.pain_chance = 255;
  // No other row or builder here names this field, so every other thing keeps the default that
  // ThingInfo gives it. The zero is written out so that players do not depend on that default.
  info.reaction_time = 0;
  // Adding rather than assigning matters here, because the three classes pass in CollectsItems and
  // must keep it. PigPlayer passes no flags, so it ends up with these four alone. CountsAsKill is
  // absent, which keeps players apart from the things that Monster builds.
  info.flags.Set({Solid, Shootable, StepsOffLedges, NotInDeathmatch});
  // This is an assignment, not a Set, so it replaces whatever the row had. None of the four rows
  // gives second flags today; one that did would lose them without any message from the compiler.
  // The Pig monster lists the same flags except Slides, so the two lists need to be compared when
  // either changes.
  info.flags2 = {WindPushed, FeetClip, Slides, MovesOverThings, StompsOnTeleport, PushesLines};
  return info;
}

// For short-lived sights such as smoke, sparks and rings, which need little more than a state to
// start in. The only extras it accepts are first flags. A thing that also needs a size, a sound, a
// death state or another second flag is written out instead, as SmallFog and ShieldSpark are.
constexpr ThingInfo Effect(State state, ActorFlags more = {}) {
  // Neither Solid, Shootable nor Missile is set, so nothing here makes the effect block, take hits
  // or strike like a missile. SpiritTail, for example, passes PassesWalls and AltFade and ends up
  // with four first flags: those two, NoBlockLink and NoGravity. Size and mass stay at the
  // defaults of ThingInfo.
  return {.flags = kWeightless | more, .flags2 = NoTeleport, .spawn_state = state};
}

// For the marks left where a blow lands. The two sounds are separate arguments because one look
// can serve several weapons: AxePuff and HammerPuff both start in State::HammerPuff and share the
// wall sound, but sound different when they strike a thing. Puffs without sounds of their own,
// such as WandPuff and RodPuff, are built by Effect instead.
constexpr ThingInfo Puff(State state, Sound on_thing, Sound on_wall) {
  // The sound fields have a special meaning for a puff: see_sound holds the sound for hitting a
  // thing and attack_sound the one for hitting a wall. Swapping them would exchange the two
  // noises. StaffPuff gives Sound::None for the wall, and SnoutPuff gives it for both. NoTeleport
  // is not set here, although Effect does set it.
  return {.flags = kWeightless | PartlyInvisible,
          .see_sound = on_thing,
          .attack_sound = on_wall,
          .spawn_state = state};
}

// Too light for more than a small splash.
constexpr ThingInfo Debris(State state, ActorFlags2 more = {}) {
  // Missile is left out, so these bits fall without being treated as missiles, and no death state
  // is given. The extra second flags are joined to the two fixed ones: IceChunk passes LowGravity
  // and FeetClip and gets those together with NoTeleport and CannotPush. BodyPart builds on this
  // result, so a change to the size or mass also changes demon pieces, shields and swords.
  return {.radius = 4_units,
          .height = 4_units,
          .mass = 5,
          .flags = kLoose,
          .flags2 = more | NoTeleport | CannotPush,
          .spawn_state = state};
}

// For pieces that come off a monster and come to rest. The first state is the tumbling one that
// the piece starts in and the second is where it goes when it lands, so the order of the two
// arguments matters; both have the type State, and the compiler would accept them the wrong way
// round.
constexpr ThingInfo BodyPart(State flying, State landed) {
  // Debris puts FeetClip beside its own NoTeleport and CannotPush, and supplies the size of 4
  // units and the mass of 5. Heavy-looking parts such as EttinMace and CentaurShield get those
  // same small numbers.
  ThingInfo info = Debris(flying, FeetClip);
  // Debris takes only second flags as extras, so this first flag has to be added afterwards. Set
  // keeps the NoBlockLink and StepsOffLedges that Debris has already put there; an assignment
  // would drop them.
  info.flags.Set(Corpse);
  // Debris gives no death state, so without this line the landed state would be lost. Splotch1 and
  // Splotch2 pass State::Null, which is row 0 of the state table, in place of a resting animation.
  info.death_state = landed;
  return info;
}

// The ten kinds of glass differ only in the state they start in. Keeping the rest here means that
// size, mass and bouncing are changed for all of them at once.
constexpr ThingInfo Glass(State state) {
  // BouncesOnFloor is in place before Lobbed adds NoTeleport, and because Lobbed adds, both
  // remain. All pieces end in the same GlassHit state whatever shape they had. No height or bounce
  // sound is given, so those stay at the defaults; ThrownBomb and HeadMissile, which also bounce,
  // put their bounce sound in see_sound.
  return Lobbed({.radius = 5_units,
                 .mass = 5,
                 .flags2 = BouncesOnFloor,
                 .spawn_state = state,
                 .death_state = State::GlassHit});
}

// Used for two families that differ in how they land: Rock1 to Rock3 go to RockHit, and FireRock1
// to FireRock5 go to FireRockBounce. As in BodyPart, both arguments are of type State, so a
// swapped pair would compile.
constexpr ThingInfo Rock(State flying, State landing) {
  // The shared mass is 16, against 5 for glass and ordinary debris. Neither speed nor damage is
  // given, so every rock keeps the defaults of ThingInfo for both. Through Lobbed each one becomes
  // a falling missile, and that separates a Rock from the dirt that Debris builds.
  return Lobbed({.radius = 4_units,
                 .height = 5_units,
                 .mass = 16,
                 .spawn_state = flying,
                 .death_state = landing});
}

// Builds the banishing missile and its four trailing parts. Speed is an argument because it is the
// one number that differs: 20 units for BanishMissile and 16 for BanishTrail1 to BanishTrail4, so
// the trailing parts have the lower speed in the table.
constexpr ThingInfo Banisher(State state, Fixed speed) {
  // The trailing parts are full missiles too, with the same radius of 16 units and damage of 1 as
  // the one in front, and all five end in BanishBurst. A change to the damage therefore applies to
  // each of the five and not just to the leading missile.
  return Projectile({.speed = speed,
                     .radius = 16_units,
                     .damage = 1,
                     .spawn_state = state,
                     .death_state = State::BanishBurst});
}

// Takes no arguments because the six spirits have identical rows. They still need six separate
// Thing values, so the rows must stay even though their contents match: code can tell one spirit
// from another by its Thing but not by its properties or states.
constexpr ThingInfo SwarmingSpirit() {
  // PassesWalls and AltFade are given first and survive both builders, since each of them only
  // adds. The finished spirit has those two together with NoGravity, NoBlockLink, StepsOffLedges
  // and Missile, and NoTeleport among its second flags. Damage, radius and height are not given,
  // so they keep the defaults.
  return Projectile({.speed = 8_units,
                     .flags = {PassesWalls, AltFade},
                     .spawn_state = State::UlmarSpirit,
                     .death_state = State::UlmarSpiritDie});
}

// For things that lie still until they are picked up, such as keys, armor, puzzle pieces and whole
// weapons. The editor number comes first and has to be unique, because ThingForEditorNumber
// returns a single thing for each number. What the item gives to the player is not part of the
// row.
constexpr ThingInfo Item(int32_t editor_number, State state, ActorFlags more = {}) {
  // Pickup is the flag that sets an item apart from scenery. Nothing here makes it Solid or takes
  // its gravity away, so it does not block and can fall. Size, mass and second flags stay at their
  // defaults, and BobbingItem relies on the second flags being untouched.
  return {.editor_number = editor_number, .flags = more | Pickup, .spawn_state = state};
}

// For items that bob, such as flasks, mana and the pieces of the three great weapons. The choice
// between this and Item is made row by row: BlueMana and GreatswordPiece1 bob, while SteelKey,
// MeshArmor and RuneAxe are plain items.
constexpr ThingInfo BobbingItem(int32_t editor_number, State state) {
  // Starting from Item means that bobbing things get Pickup in the same way as still ones, so a
  // rule added there for all items applies to these rows as well.
  ThingInfo info = Item(editor_number, state);
  // This assignment is harmless only while Item sets no second flags. If Item ever gains one, this
  // line would drop it for every bobbing item, and it would have to become a Set as in Lobbed.
  info.flags2 = BobsInAir;
  return info;
}

// For decoration that cannot be destroyed. Radius and height are plain whole map units, in that
// order, and both are int, so a swapped pair would compile and give a thing the wrong shape. With
// no flags given the thing does not block: Boulder1 can be walked through while Boulder3 passes
// Solid. Scenery with health or a death state is written out in full, as DryTree is.
constexpr ThingInfo Scenery(int32_t editor_number, State state, int radius, int height,
                            ActorFlags flags = {}) {
  // The _units suffix works only on literals, so the arguments have to go through Units instead.
  // SkullStatue passes 10 and 62 and gets a radius of 10 units and a height of 62. The named
  // fields must stay in the order in which ThingInfo declares them, here and in every row, or the
  // code does not compile. Lit and unlit pairs such as StandingTorch and UnlitStandingTorch give
  // equal sizes, so change both together.
  return {.editor_number = editor_number,
          .radius = Units(radius),
          .height = Units(height),
          .flags = flags,
          .spawn_state = state};
}

// For places that matter to the game but are not meant to be seen. Several markers share
// State::MapSpot, among them TeleportSpot and QuietSpot, so the state does not tell them apart;
// their Thing does. QuakeFocus passes -1 as its editor number, which keeps ThingForEditorNumber
// from ever returning it.
constexpr ThingInfo Marker(int32_t editor_number, State state, ActorFlags more = {}) {
  // Gravity still applies unless the row says otherwise. FogEmitter, LeafEmitter, BatEmitter and
  // WindSound pass NoGravity and so stay at the height where they are put, while TeleportSpot
  // passes nothing. No size is given, so a marker has the default radius and height.
  return {.editor_number = editor_number, .flags = kUnseen | more, .spawn_state = state};
}

// clang-format off
constexpr EnumRow<Thing, ThingInfo> kRows[] = {
  {Thing::MapSpot, Marker(9001, State::MapSpot, NoGravity)},
  {Thing::FallingMapSpot, Marker(9002, State::MapSpot)},
  {Thing::Fireball, Projectile({
    .speed = 2_units, .radius = 8_units, .height = 8_units, .damage = 4, .flags2 = FireDamage,
    .death_sound = Sound::Fireball, .spawn_state = State::Fireball,
    .death_state = State::FireballBurst})},
  {Thing::Arrow, Projectile({
    .speed = 6_units, .radius = 8_units, .height = 4_units, .damage = 4,
    .spawn_state = State::Arrow, .death_state = State::ArrowHit})},
  {Thing::Dart, Projectile({
    .speed = 6_units, .radius = 8_units, .height = 4_units, .damage = 2, .spawn_state = State::Dart,
    .death_state = State::DartHit})},
  {Thing::PoisonDart, Projectile({
    .speed = 6_units, .radius = 8_units, .height = 4_units, .damage = 2,
    .spawn_state = State::PoisonDart, .death_state = State::PoisonDartHit})},
  {Thing::RipperBall, Projectile({
    .speed = 6_units, .radius = 8_units, .damage = 2, .flags2 = Rips,
    .spawn_state = State::RipperBall, .death_state = State::RipperBurst})},
  {Thing::Blade, Projectile({
    .speed = 6_units, .radius = 6_units, .height = 6_units, .damage = 3,
    .spawn_state = State::Blade, .death_state = State::BladeHit})},
  {Thing::IceSpike, Projectile({
    .speed = 25_units, .radius = 13_units, .height = 8_units, .damage = 1, .flags2 = IceDamage,
    .death_sound = Sound::MageShardsExplode, .spawn_state = State::IceSpike,
    .death_state = State::ShardBurst})},
  {Thing::BriefSmallFlame, {
    .editor_number = 7009, .flags2 = NoTeleport, .spawn_state = State::BriefSmallFlame}},
  {Thing::BriefLargeFlame, {
    .editor_number = 7010, .flags2 = NoTeleport, .spawn_state = State::BriefLargeFlame}},
  {Thing::SmallFlame, {
    .editor_number = 7011, .flags2 = NoTeleport, .spawn_state = State::SmallFlame}},
  {Thing::LargeFlame, {
    .editor_number = 7012, .flags2 = NoTeleport, .spawn_state = State::LargeFlame}},
  {Thing::HealerFlask, BobbingItem(8102, State::HealerFlask)},
  {Thing::MenderUrn, BobbingItem(8103, State::MenderUrn)},
  {Thing::WingsOfGales, BobbingItem(8108, State::WingsOfGales)},
  {Thing::WardIcon, BobbingItem(8101, State::WardIcon)},
  {Thing::DarkServant, BobbingItem(8105, State::DarkServant)},
  {Thing::Summoner, Lobbed({
    .speed = 20_units, .spawn_state = State::Summoner, .death_state = State::SummonerLanded})},
  {Thing::RaisedSpike, {
    .editor_number = 7019, .height = 128_units, .flags = Solid, .flags2 = {NoTeleport, FeetClip},
    .spawn_state = State::SpikeUp}},
  {Thing::SunkSpike, {
    .editor_number = 7020, .height = 128_units, .flags2 = {NoTeleport, FeetClip, NotDrawn},
    .spawn_state = State::SpikeDown}},
  {Thing::BanishingStone, BobbingItem(8111, State::BanishingStone)},
  {Thing::BanishMissile, Banisher(State::BanishMissile, 20_units)},
  {Thing::BanishTrail1, Banisher(State::BanishTrail1, 16_units)},
  {Thing::BanishTrail2, Banisher(State::BanishTrail2, 16_units)},
  {Thing::BanishTrail3, Banisher(State::BanishTrail3, 16_units)},
  {Thing::BanishTrail4, Banisher(State::BanishTrail4, 16_units)},
  {Thing::Dirt1, Debris(State::Dirt1)},
  {Thing::Dirt2, Debris(State::Dirt2)},
  {Thing::Dirt3, Debris(State::Dirt3)},
  {Thing::Dirt4, Debris(State::Dirt4)},
  {Thing::Dirt5, Debris(State::Dirt5)},
  {Thing::Dirt6, Debris(State::Dirt6)},
  {Thing::DirtClump, Effect(State::DirtClump)},
  {Thing::Rock1, Rock(State::Rock1, State::RockHit)},
  {Thing::Rock2, Rock(State::Rock2, State::RockHit)},
  {Thing::Rock3, Rock(State::Rock3, State::RockHit)},
  {Thing::FogEmitter, Marker(7037, State::FogEmitter, NoGravity)},
  {Thing::SmallFog, {
    .flags = kWeightless | PassesWalls | PartlyInvisible, .flags2 = NoTeleport,
    .spawn_state = State::SmallFog, .death_state = State::SmallFogFade}},
  {Thing::MediumFog, {
    .flags = kWeightless | PassesWalls | PartlyInvisible, .flags2 = NoTeleport,
    .spawn_state = State::MediumFog, .death_state = State::MediumFogFade}},
  {Thing::LargeFog, {
    .flags = kWeightless | PassesWalls | PartlyInvisible, .flags2 = NoTeleport,
    .spawn_state = State::LargeFog, .death_state = State::LargeFogFade}},
  {Thing::QuakeFocus, Marker(-1, State::QuakeFocus)},
  {Thing::Glass1, Glass(State::Glass1)},
  {Thing::Glass2, Glass(State::Glass2)},
  {Thing::Glass3, Glass(State::Glass3)},
  {Thing::Glass4, Glass(State::Glass4)},
  {Thing::Glass5, Glass(State::Glass5)},
  {Thing::Glass6, Glass(State::Glass6)},
  {Thing::Glass7, Glass(State::Glass7)},
  {Thing::Glass8, Glass(State::Glass8)},
  {Thing::Glass9, Glass(State::Glass9)},
  {Thing::Glass10, Glass(State::Glass10)},
  {Thing::SwineCharm, BobbingItem(8107, State::SwineCharm)},
  {Thing::PigMissile, Projectile({
    .speed = 18_units, .radius = 8_units, .height = 8_units, .damage = 1,
    .spawn_state = State::PigMissile, .death_state = State::PigMissileBurst})},
  {Thing::BlinkDevice, BobbingItem(8115, State::BlinkDevice)},
  {Thing::SkullStatue, Scenery(7055, State::SkullStatue, 10, 62, Solid)},
  {Thing::GemPedestal, Scenery(7056, State::GemPedestal, 10, 40, Solid)},
  {Thing::JestersSkull, Item(8116, State::JestersSkull)},
  {Thing::TyrantsHeart, Item(8117, State::TyrantsHeart)},
  {Thing::RubyPlanet, Item(8118, State::RubyPlanet)},
  {Thing::EmeraldPlanet1, Item(8119, State::EmeraldPlanet1)},
  {Thing::EmeraldPlanet2, Item(8120, State::EmeraldPlanet2)},
  {Thing::SapphirePlanet1, Item(8121, State::SapphirePlanet1)},
  {Thing::SapphirePlanet2, Item(8122, State::SapphirePlanet2)},
  {Thing::RedTome, Item(8123, State::RedTome)},
  {Thing::BlackTome, Item(8124, State::BlackTome)},
  {Thing::FlameMask, Item(8125, State::FlameMask)},
  {Thing::FightersSeal, Item(8126, State::FightersSeal)},
  {Thing::HolyRelic, Item(8127, State::HolyRelic)},
  {Thing::MagesSeal, Item(8128, State::MagesSeal)},
  {Thing::ClockGear1, Item(8129, State::ClockGear1)},
  {Thing::ClockGear2, Item(8130, State::ClockGear2)},
  {Thing::ClockGear3, Item(8131, State::ClockGear3)},
  {Thing::ClockGear4, Item(8132, State::ClockGear4)},
  {Thing::Torch, BobbingItem(8106, State::Torch)},
  {Thing::FireBomb, {
    .flags = kWeightless | AltFade, .flags2 = FireDamage, .death_sound = Sound::BombFlaskExplode,
    .spawn_state = State::FireBomb}},
  {Thing::BombFlask, BobbingItem(8110, State::BombFlask)},
  {Thing::BootsOfSpeed, BobbingItem(8112, State::BootsOfSpeed)},
  {Thing::PoisonBag, {
    .radius = 5_units, .height = 5_units, .flags = kWeightless, .spawn_state = State::PoisonBag}},
  {Thing::PoisonCloud, {
    .radius = 1_units, .height = 1_units, .mass = kImmovable,
    .flags = kWeightless | PartlyInvisible | PassesWalls | StepsOffLedges, .flags2 = NoDamageThrust,
    .death_sound = Sound::PoisonShroomDeath, .spawn_state = State::PoisonCloud}},
  {Thing::ThrownBomb, Lobbed({
    .spawn_health = 32, .speed = 12_units, .radius = 8_units, .height = 10_units,
    .flags2 = {BouncesOnFloor, FireDamage}, .see_sound = Sound::BombFlaskBounce,
    .death_sound = Sound::BombFlaskExplode, .spawn_state = State::ThrownBomb,
    .death_state = State::BombBurst})},
  {Thing::CrystalVial, BobbingItem(81, State::CrystalVial)},
  {Thing::ManaBowl, BobbingItem(8113, State::ManaBowl)},
  {Thing::ScaleBracers, BobbingItem(8114, State::ScaleBracers)},
  {Thing::BlastDisc, BobbingItem(8109, State::BlastDisc)},
  {Thing::CircleChant, BobbingItem(8104, State::CircleChant)},
  {Thing::WaterDrop, Debris(State::WaterDrop, LowGravity)},
  {Thing::WaterRing, Effect(State::WaterRing)},
  {Thing::LavaRing, Effect(State::LavaRing)},
  {Thing::LavaSmoke, Effect(State::LavaSmoke, PartlyInvisible)},
  {Thing::SludgeChunk, Debris(State::SludgeChunk, LowGravity)},
  {Thing::SludgeRing, Effect(State::SludgeRing)},
  {Thing::WingedStatue, Scenery(7092, State::WingedStatue, 10, 62, Solid)},
  {Thing::Boulder1, Scenery(7093, State::Boulder1, 20, 16)},
  {Thing::Boulder2, Scenery(7094, State::Boulder2, 20, 16)},
  {Thing::Boulder3, Scenery(7095, State::Boulder3, 20, 24, Solid)},
  {Thing::Boulder4, Scenery(7096, State::Boulder4, 24, 40, Solid)},
  {Thing::Chandelier, Scenery(7097, State::Chandelier, 20, 60, kHanging)},
  {Thing::UnlitChandelier, Scenery(7098, State::UnlitChandelier, 20, 60, kHanging)},
  {Thing::DeadTree1, Scenery(7099, State::DeadTree1, 10, 96, Solid)},
  {Thing::DeadTree2, Scenery(7100, State::DeadTree2, 15, 128, Solid)},
  {Thing::DryTree, {
    .editor_number = 7101, .spawn_health = 70, .radius = 15_units, .height = 180_units,
    .mass = kImmovable, .flags = kBreakable, .death_sound = Sound::TreeBreak,
    .spawn_state = State::DryTree, .death_state = State::DryTreeFall}},
  {Thing::SwampTree1, Scenery(7102, State::SwampTree1, 10, 150, Solid)},
  {Thing::SwampTree2, Scenery(7103, State::SwampTree2, 10, 120, Solid)},
  {Thing::Stump1, Scenery(7104, State::Stump1, 12, 20, Solid)},
  {Thing::Stump2, Scenery(7105, State::Stump2, 12, 20, Solid)},
  {Thing::Stump3, Scenery(7106, State::Stump3, 12, 16)},
  {Thing::Stump4, Scenery(7107, State::Stump4, 12, 16)},
  {Thing::Mushroom1, Scenery(7108, State::Mushroom1, 8, 16)},
  {Thing::Mushroom2, Scenery(7109, State::Mushroom2, 8, 16)},
  {Thing::Mushroom3, Scenery(7110, State::Mushroom3, 8, 16)},
  {Thing::Mushroom4, Scenery(7111, State::Mushroom4, 8, 16)},
  {Thing::Mushroom5, Scenery(7112, State::Mushroom5, 8, 16)},
  {Thing::Mushroom6, Scenery(7113, State::Mushroom6, 12, 32)},
  {Thing::Mushroom7, Scenery(7114, State::Mushroom7, 12, 40, Solid)},
  {Thing::Mushroom8, Scenery(7115, State::Mushroom8, 12, 48, Solid)},
  {Thing::CavePillar, Scenery(7116, State::CavePillar, 8, 138, Solid)},
  {Thing::Stalagmite1, Scenery(7117, State::Stalagmite1, 8, 48, Solid)},
  {Thing::Stalagmite2, Scenery(7118, State::Stalagmite2, 6, 40, Solid)},
  {Thing::Stalagmite3, Scenery(7119, State::Stalagmite3, 8, 36, Solid)},
  {Thing::Stalactite1, Scenery(7120, State::Stalactite1, 8, 66, kHanging | Solid)},
  {Thing::Stalactite2, Scenery(7121, State::Stalactite2, 6, 50, kHanging | Solid)},
  {Thing::Stalactite3, Scenery(7122, State::Stalactite3, 8, 40, kHanging | Solid)},
  {Thing::Moss1, Scenery(7123, State::Moss1, 8, 20, kHanging)},
  {Thing::Moss2, Scenery(7124, State::Moss2, 8, 24, kHanging)},
  {Thing::Vine, Scenery(7125, State::Vine, 8, 52, Solid)},
  {Thing::Gravestone1, Scenery(7126, State::Gravestone1, 10, 46, Solid)},
  {Thing::Gravestone2, Scenery(7127, State::Gravestone2, 10, 46, Solid)},
  {Thing::Gravestone3, Scenery(7128, State::Gravestone3, 10, 46, Solid)},
  {Thing::Gravestone4, Scenery(7129, State::Gravestone4, 10, 52, Solid)},
  {Thing::Gravestone5, Scenery(7130, State::Gravestone5, 10, 46, Solid)},
  {Thing::Gravestone6, Scenery(7131, State::Gravestone6, 8, 46, Solid)},
  {Thing::Gravestone7, Scenery(7132, State::Gravestone7, 8, 46, Solid)},
  {Thing::TallStatue1, Scenery(7133, State::TallStatue1, 14, 108, Solid)},
  {Thing::TallStatue2, Scenery(7134, State::TallStatue2, 14, 108, Solid)},
  {Thing::TallStatue3, Scenery(7135, State::TallStatue3, 14, 108, Solid)},
  {Thing::TallStatue4, Scenery(7136, State::TallStatue4, 14, 108, Solid)},
  {Thing::TallStatue5, Scenery(7137, State::TallStatue5, 14, 108, Solid)},
  {Thing::TallStatue6, Scenery(7138, State::TallStatue6, 14, 108, Solid)},
  {Thing::ShortStatue1, Scenery(7139, State::ShortStatue1, 14, 62, Solid)},
  {Thing::ShortStatue2, Scenery(7140, State::ShortStatue2, 14, 62, Solid)},
  {Thing::ShortStatue3, Scenery(7141, State::ShortStatue3, 14, 62, Solid)},
  {Thing::ShortStatue4, Scenery(7142, State::ShortStatue4, 14, 62, Solid)},
  {Thing::ShortStatue5, Scenery(7143, State::ShortStatue5, 14, 62, Solid)},
  {Thing::ShortStatue6, Scenery(7144, State::ShortStatue6, 14, 62, Solid)},
  {Thing::Banner1, Scenery(7145, State::Banner1, 8, 120, Solid)},
  {Thing::Banner2, Scenery(7146, State::Banner2, 8, 120, Solid)},
  {Thing::Oak1, Scenery(7147, State::Oak1, 15, 180, Solid)},
  {Thing::Oak2, Scenery(7148, State::Oak2, 15, 180, Solid)},
  {Thing::Pine1, Scenery(7149, State::Pine1, 12, 140, Solid)},
  {Thing::Pine2, Scenery(7150, State::Pine2, 12, 100, Solid)},
  {Thing::Log, Scenery(7151, State::Log, 20, 25, Solid)},
  {Thing::Icicle1, Scenery(7152, State::Icicle1, 8, 66, kHanging | Solid)},
  {Thing::Icicle2, Scenery(7153, State::Icicle2, 5, 50, kHanging | Solid)},
  {Thing::Icicle3, Scenery(7154, State::Icicle3, 4, 32, kHanging | Solid)},
  {Thing::Icicle4, Scenery(7155, State::Icicle4, 4, 16, kHanging)},
  {Thing::IcePillar1, Scenery(7156, State::IcePillar1, 8, 66, Solid)},
  {Thing::IcePillar2, Scenery(7157, State::IcePillar2, 5, 50, Solid)},
  {Thing::IcePillar3, Scenery(7158, State::IcePillar3, 4, 32, Solid)},
  {Thing::IcePillar4, Scenery(7159, State::IcePillar4, 4, 16)},
  {Thing::Cairn1, Scenery(7160, State::Cairn1, 17, 72, Solid)},
  {Thing::Cairn2, Scenery(7161, State::Cairn2, 15, 50, Solid)},
  {Thing::Cairn3, Scenery(7162, State::Cairn3, 20, 40, Solid)},
  {Thing::Rubble1, Scenery(7163, State::Rubble1, 20, 16)},
  {Thing::Rubble2, Scenery(7164, State::Rubble2, 20, 16)},
  {Thing::Rubble3, Scenery(7165, State::Rubble3, 20, 16)},
  {Thing::Vase, Scenery(7166, State::Vase, 12, 54, Solid)},
  {Thing::Skeleton, Scenery(7167, State::Skeleton, 20, 16)},
  {Thing::ImpaledCorpse, Scenery(7168, State::ImpaledCorpse, 10, 92, Solid)},
  {Thing::SleepingCorpse, Scenery(7169, State::SleepingCorpse, 20, 16)},
  {Thing::Pot1, {
    .editor_number = 7170, .spawn_health = 15, .radius = 10_units, .height = 32_units,
    .flags = kBreakable | StepsOffLedges,
    .flags2 = {Slides, Pushable, StompsOnTeleport, MovesOverThings}, .spawn_state = State::Pot1,
    .death_state = State::PotShatter}},
  {Thing::Pot2, {
    .editor_number = 7171, .spawn_health = 15, .radius = 10_units, .height = 25_units,
    .flags = kBreakable | StepsOffLedges,
    .flags2 = {Slides, Pushable, StompsOnTeleport, MovesOverThings}, .spawn_state = State::Pot2,
    .death_state = State::PotShatter}},
  {Thing::Pot3, {
    .editor_number = 7172, .spawn_health = 15, .radius = 10_units, .height = 25_units,
    .flags = kBreakable | StepsOffLedges,
    .flags2 = {Slides, Pushable, StompsOnTeleport, MovesOverThings}, .spawn_state = State::Pot3,
    .death_state = State::PotShatter}},
  {Thing::PotBit, Lobbed({
    .radius = 5_units, .height = 5_units, .mass = 5, .spawn_state = State::PotBit,
    .death_state = State::PotBitLanded})},
  {Thing::HangedCorpse, Scenery(7174, State::HangedCorpse, 6, 75, kHanging | Solid)},
  {Thing::DrippingCorpse, Scenery(109, State::DrippingCorpse, 11, 95, kHanging | Solid)},
  {Thing::SittingCorpse, {
    .editor_number = 7176, .spawn_health = 30, .radius = 15_units, .height = 35_units,
    .flags = kBreakable, .spawn_state = State::SittingCorpse, .death_state = State::CorpseBurst}},
  {Thing::CorpsePiece, Debris(State::CorpsePiece)},
  {Thing::BloodDrip, Lobbed({
    .radius = 1_units, .height = 4_units, .mass = 5, .flags2 = LowGravity,
    .death_sound = Sound::Drip, .spawn_state = State::BloodDrip,
    .death_state = State::BloodDripHit})},
  {Thing::BloodPool, Scenery(7179, State::BloodPool, 20, 16, NoBlockLink)},
  {Thing::Candles, Scenery(7180, State::Candles, 20, 16, kWeightless)},
  {Thing::LeafEmitter, Marker(7181, State::LeafEmitter, NoGravity)},
  {Thing::Leaf1, Lobbed({
    .radius = 2_units, .height = 4_units, .flags2 = LowGravity, .spawn_state = State::Leaf1,
    .death_state = State::LeafLanded})},
  {Thing::Leaf2, Lobbed({
    .radius = 2_units, .height = 4_units, .flags2 = LowGravity, .spawn_state = State::Leaf2,
    .death_state = State::LeafLanded})},
  {Thing::StandingTorch, Scenery(7184, State::StandingTorch, 10, 64, Solid)},
  {Thing::UnlitStandingTorch, Scenery(7185, State::UnlitStandingTorch, 10, 64, Solid)},
  {Thing::Bridge, {
    .editor_number = 7186, .radius = 32_units, .height = 2_units, .flags = {Solid, NoGravity},
    .flags2 = NotDrawn, .spawn_state = State::Bridge}},
  {Thing::BridgeBall, Effect(State::BridgeBall)},
  {Thing::WallTorch, Scenery(7188, State::WallTorch, 20, 16, kWeightless)},
  {Thing::UnlitWallTorch, Scenery(7189, State::UnlitWallTorch, 20, 16, kWeightless)},
  {Thing::Barrel, Scenery(7190, State::Barrel, 15, 32, Solid)},
  {Thing::Shrub, {
    .editor_number = 7191, .spawn_health = 20, .radius = 8_units, .height = 24_units,
    .mass = kImmovable, .flags = kBreakable, .death_sound = Sound::TreeExplode,
    .spawn_state = State::Shrub, .melee_state = State::ShrubBurn, .death_state = State::ShrubHit}},
  {Thing::ThornBush, {
    .editor_number = 7192, .spawn_health = 20, .radius = 16_units, .height = 40_units,
    .mass = kImmovable, .flags = kBreakable, .death_sound = Sound::TreeExplode,
    .spawn_state = State::ThornBush, .melee_state = State::ThornBushBurn,
    .death_state = State::ThornBushHit}},
  {Thing::Bucket, Scenery(7193, State::Bucket, 8, 72, kHanging | Solid)},
  {Thing::PoisonShroom, {
    .editor_number = 7194, .spawn_health = 30, .radius = 6_units, .height = 20_units,
    .mass = kImmovable, .pain_chance = 255, .flags = kBreakable,
    .pain_sound = Sound::PoisonShroomPain, .death_sound = Sound::PoisonShroomDeath,
    .spawn_state = State::PoisonShroom, .pain_state = State::PoisonShroomPain,
    .death_state = State::PoisonShroomDie}},
  {Thing::FireBowl, Scenery(7195, State::FireBowl, 20, 80, Solid)},
  {Thing::UnlitFireBowl, Scenery(7196, State::UnlitFireBowl, 20, 80, Solid)},
  {Thing::Brazier, Scenery(7197, State::Brazier, 5, 10, Solid)},
  {Thing::BrassLamp, Scenery(7198, State::BrassLamp, 6, 35, Solid)},
  {Thing::SuitOfArmor, {
    .editor_number = 7199, .spawn_health = 60, .radius = 16_units, .height = 72_units,
    .mass = kImmovable, .flags = kBreakable, .spawn_state = State::SuitOfArmor,
    .death_state = State::ArmorShatter}},
  {Thing::ArmorChunk, Debris(State::ArmorChunk)},
  {Thing::Bell, {
    .editor_number = 7201, .spawn_health = 5, .radius = 32_units, .height = 120_units,
    .mass = kImmovable, .flags = kBreakable | kHanging, .death_sound = Sound::BellRing,
    .spawn_state = State::Bell, .death_state = State::BellRing}},
  {Thing::BlueCandle, Scenery(7202, State::BlueCandle, 20, 16, NoBlockLink)},
  {Thing::IronCage, Scenery(7203, State::IronCage, 12, 60, Solid)},
  {Thing::FirTree, {
    .editor_number = 7204, .spawn_health = 20, .radius = 11_units, .height = 130_units,
    .mass = kImmovable, .flags = kBreakable, .death_sound = Sound::TreeExplode,
    .spawn_state = State::FirTree, .melee_state = State::FirTreeBurn,
    .death_state = State::FirTreeHit}},
  {Thing::Cauldron, Scenery(7205, State::Cauldron, 12, 26, Solid)},
  {Thing::UnlitCauldron, Scenery(7206, State::UnlitCauldron, 12, 26, Solid)},
  {Thing::ShortChain, Scenery(7207, State::ShortChain, 4, 32, kHanging)},
  {Thing::LongChain, Scenery(7208, State::LongChain, 4, 64, kHanging)},
  {Thing::HeartChain, Scenery(7209, State::HeartChain, 4, 32, kHanging)},
  {Thing::HookChain, Scenery(7210, State::HookChain, 4, 32, kHanging)},
  {Thing::SpikeChain, Scenery(7211, State::SpikeChain, 4, 32, kHanging)},
  {Thing::SkullChain, Scenery(7212, State::SkullChain, 4, 32, kHanging)},
  {Thing::Lantern, Scenery(7213, State::Lantern, 8, 32, kHanging)},
  {Thing::Goblet, Scenery(7214, State::Goblet, 8, 10)},
  {Thing::Tankard, Scenery(7215, State::Tankard, 8, 10)},
  {Thing::Jug, Scenery(7216, State::Jug, 8, 16)},
  {Thing::Plate, Scenery(7217, State::Plate, 8, 4)},
  {Thing::Bowl, Scenery(7218, State::Bowl, 8, 6)},
  {Thing::Inkwell, Scenery(7219, State::Inkwell, 8, 8)},
  {Thing::Scroll, Scenery(7220, State::Scroll, 8, 6)},
  {Thing::Cleaver, Scenery(7221, State::Cleaver, 8, 6)},
  {Thing::Candlestick, Scenery(7222, State::Candlestick, 8, 16)},
  {Thing::Anvil, Scenery(7223, State::Anvil, 16, 28, Solid)},
  {Thing::TeleportFog, Effect(State::TeleportFog)},
  {Thing::TeleportSpot, Marker(14, State::MapSpot)},
  {Thing::Spark, Effect(State::Spark)},
  {Thing::PunchPuff, Puff(State::PunchPuff, Sound::FighterPunchHitThing,
    Sound::FighterPunchHitWall)},
  {Thing::RuneAxe, Item(8010, State::RuneAxe)},
  {Thing::AxePuff, Puff(State::HammerPuff, Sound::FighterAxeHitThing, Sound::FighterHammerHitWall)},
  {Thing::GlowingAxePuff, Puff(State::GlowingAxePuff, Sound::FighterAxeHitThing,
    Sound::FighterHammerHitWall)},
  {Thing::BloodDrop, Debris(State::BloodDrop)},
  {Thing::WarHammer, Item(123, State::WarHammer)},
  {Thing::HammerMissile, Projectile({
    .speed = 25_units, .radius = 14_units, .height = 20_units, .damage = 10,
    .flags2 = kPlayersShot | FireDamage, .death_sound = Sound::FighterHammerExplode,
    .spawn_state = State::HammerMissile, .death_state = State::HammerBurst})},
  {Thing::HammerPuff, Puff(State::HammerPuff, Sound::FighterHammerHitThing,
    Sound::FighterHammerHitWall)},
  {Thing::SwordMissile, Projectile({
    .speed = 30_units, .radius = 16_units, .height = 8_units, .damage = 8, .flags2 = kPlayersShot,
    .death_sound = Sound::FighterSwordExplode, .spawn_state = State::SwordMissile,
    .death_state = State::SwordBurst})},
  {Thing::SwordFlame, Effect(State::SwordFlame, PartlyInvisible)},
  {Thing::SerpentStaff, Item(10, State::SerpentStaff)},
  {Thing::StaffMissile, Projectile({
    .speed = 22_units, .radius = 12_units, .height = 10_units, .damage = 5, .flags2 = kPlayersShot,
    .death_sound = Sound::ClericCStaffExplode, .spawn_state = State::StaffMissile,
    .death_state = State::StaffBurst})},
  {Thing::StaffPuff, Puff(State::StaffPuff, Sound::ClericCStaffHitThing, Sound::None)},
  {Thing::Firestorm, Item(8009, State::Firestorm)},
  {Thing::FloorFlame, Effect(State::FloorFlame)},
  {Thing::FlamePuff, Effect(State::FlamePuff)},
  {Thing::ScorchingPuff, Effect(State::ScorchingPuff)},
  {Thing::CircleFlame, Projectile({
    .radius = 6_units, .damage = 2, .flags2 = FireDamage, .death_sound = Sound::ClericFlameCircle,
    .spawn_state = State::CircleFlame, .death_state = State::CircleFlameBurst})},
  {Thing::FlameMissile, Projectile({
    .speed = 200_units, .radius = 14_units, .height = 8_units, .damage = 8,
    .flags2 = kPlayersShot | FireDamage | NotDrawn, .spawn_state = State::FlameMissile,
    .death_state = State::FlameMissileHit})},
  {Thing::Spirit, Projectile({
    .spawn_health = 105, .speed = 12_units, .radius = 10_units, .height = 6_units, .damage = 3,
    .flags = AltFade, .flags2 = kPlayersShot | Seeker | Rips, .death_sound = Sound::SpiritDie,
    .spawn_state = State::Spirit, .death_state = State::SpiritDie})},
  {Thing::SpiritTail, Effect(State::SpiritTail, {PassesWalls, AltFade})},
  {Thing::SpiritPuff, Effect(State::SpiritPuff, PartlyInvisible)},
  {Thing::RodMissile, Projectile({
    .speed = 30_units, .radius = 15_units, .height = 8_units, .damage = 4,
    .spawn_state = State::RodMissile, .death_state = State::RodMissileHit})},
  {Thing::RodPuff, Effect(State::RodPuff, PartlyInvisible)},
  {Thing::WandPuff, Effect(State::WandPuff)},
  {Thing::WandSmoke, Effect(State::WandSmoke, PartlyInvisible)},
  {Thing::WandMissile, Projectile({
    .speed = 184_units, .radius = 12_units, .height = 8_units, .damage = 2,
    .flags2 = kPlayersShot | Rips | CannotPush, .spawn_state = State::WandMissile,
    .death_state = State::WandPuff})},
  {Thing::Lightning, Item(8040, State::Lightning)},
  {Thing::CeilingArc, Projectile({
    .spawn_health = 144, .speed = 25_units, .radius = 16_units, .height = 40_units, .damage = 8,
    .flags2 = kPlayersShot, .spawn_state = State::CeilingArc,
    .death_state = State::CeilingArcDie})},
  {Thing::FloorArc, Projectile({
    .spawn_health = 144, .speed = 25_units, .radius = 16_units, .height = 40_units, .damage = 8,
    .flags2 = kPlayersShot, .spawn_state = State::FloorArc, .death_state = State::FloorArcDie})},
  {Thing::ArcZap, Projectile({
    .radius = 15_units, .height = 35_units, .damage = 2, .spawn_state = State::ArcZap,
    .death_state = State::ArcZapDie})},
  {Thing::EmberBolt, Projectile({
    .speed = 20_units, .radius = 16_units, .height = 12_units, .damage = 6,
    .flags2 = kPlayersShot | FireDamage | Rips, .death_sound = Sound::MageStaffExplode,
    .spawn_state = State::EmberBolt, .death_state = State::EmberBoltBurst})},
  {Thing::EmberBall, Projectile({
    .speed = 17_units, .height = 8_units, .damage = 4, .flags2 = kPlayersShot | FireDamage | Seeker,
    .death_sound = Sound::MageStaffExplode, .spawn_state = State::EmberBall,
    .death_state = State::EmberBallBurst})},
  {Thing::GreatswordPiece1, BobbingItem(12, State::GreatswordPiece1)},
  {Thing::GreatswordPiece2, BobbingItem(13, State::GreatswordPiece2)},
  {Thing::GreatswordPiece3, BobbingItem(16, State::GreatswordPiece3)},
  {Thing::SpiritRodPiece1, BobbingItem(18, State::SpiritRodPiece1)},
  {Thing::SpiritRodPiece2, BobbingItem(19, State::SpiritRodPiece2)},
  {Thing::SpiritRodPiece3, BobbingItem(20, State::SpiritRodPiece3)},
  {Thing::EmberStaffPiece1, BobbingItem(21, State::EmberStaffPiece1)},
  {Thing::EmberStaffPiece2, BobbingItem(22, State::EmberStaffPiece2)},
  {Thing::EmberStaffPiece3, BobbingItem(23, State::EmberStaffPiece3)},
  {Thing::SnoutPuff, Puff(State::SnoutPuff, Sound::None, Sound::None)},
  {Thing::FrostShards, Item(53, State::FrostShards)},
  {Thing::Shard, Projectile({
    .speed = 25_units, .radius = 13_units, .height = 8_units, .damage = 1,
    .flags2 = kPlayersShot | IceDamage, .death_sound = Sound::MageShardsExplode,
    .spawn_state = State::Shard, .death_state = State::ShardBurst})},
  {Thing::Blood, Debris(State::Blood)},
  {Thing::BloodSpray, Debris(State::BloodSpray)},
  {Thing::Gibs, Effect(State::Gibs)},
  {Thing::FighterPlayer, PlayerBody({
    .height = 64_units, .flags = CollectsItems, .pain_sound = Sound::PlayerFighterPain,
    .spawn_state = State::FighterStand, .see_state = State::FighterRun,
    .pain_state = State::FighterPain, .missile_state = State::FighterAttack,
    .death_state = State::FighterDie, .extreme_death_state = State::FighterGib})},
  {Thing::FlyingHead, Debris(State::FlyingHead, LowGravity)},
  {Thing::SpeedTrail, Effect(State::SpeedTrail, AltFade)},
  {Thing::IceChunk, Debris(State::IceChunk, {LowGravity, FeetClip})},
  {Thing::ClericPlayer, PlayerBody({
    .height = 64_units, .flags = CollectsItems, .pain_sound = Sound::PlayerClericPain,
    .spawn_state = State::ClericStand, .see_state = State::ClericRun,
    .pain_state = State::ClericPain, .missile_state = State::ClericAttack,
    .death_state = State::ClericDie, .extreme_death_state = State::ClericGib})},
  {Thing::MagePlayer, PlayerBody({
    .height = 64_units, .flags = CollectsItems, .pain_sound = Sound::PlayerMagePain,
    .spawn_state = State::MageStand, .see_state = State::MageRun, .pain_state = State::MagePain,
    .missile_state = State::MageAttack, .death_state = State::MageDie,
    .extreme_death_state = State::MageGib})},
  {Thing::PigPlayer, PlayerBody({
    .height = 24_units, .pain_sound = Sound::PigPain, .death_sound = Sound::PigDeath,
    .spawn_state = State::PigPlayerStand, .see_state = State::PigPlayerRun,
    .pain_state = State::PigPlayerPain, .missile_state = State::PigPlayerAttack,
    .death_state = State::PigDie})},
  {Thing::Pig, Monster({
    .spawn_health = 25, .speed = 10, .radius = 12_units, .height = 22_units, .mass = 60,
    .pain_chance = 128,
    .flags2 = {WindPushed, FeetClip, MovesOverThings, PushesLines, StompsOnTeleport},
    .see_sound = Sound::PigActive1, .pain_sound = Sound::PigPain, .death_sound = Sound::PigDeath,
    .active_sound = Sound::PigActive1, .spawn_state = State::PigStand, .see_state = State::PigRun,
    .pain_state = State::PigPain, .melee_state = State::PigMelee, .death_state = State::PigDie})},
  {Thing::Centaur, Monster({
    .editor_number = 107, .spawn_health = 200, .speed = 13, .height = 64_units, .mass = 120,
    .pain_chance = 135, .flags2 = kWalker | StompsOnTeleport, .see_sound = Sound::CentaurSight,
    .attack_sound = Sound::CentaurAttack, .pain_sound = Sound::CentaurPain,
    .death_sound = Sound::CentaurDeath, .active_sound = Sound::CentaurActive,
    .spawn_state = State::CentaurStand, .see_state = State::CentaurRun,
    .pain_state = State::CentaurPain, .melee_state = State::CentaurMelee,
    .death_state = State::CentaurDie, .extreme_death_state = State::CentaurGib})},
  {Thing::CentaurLeader, Monster({
    .editor_number = 115, .spawn_health = 250, .speed = 10, .height = 64_units, .mass = 120,
    .pain_chance = 96, .flags2 = kWalker | StompsOnTeleport, .see_sound = Sound::CentaurSight,
    .attack_sound = Sound::CentaurAttack, .pain_sound = Sound::CentaurPain,
    .death_sound = Sound::CentaurDeath, .active_sound = Sound::CentaurActive,
    .spawn_state = State::CentaurStand, .see_state = State::CentaurRun,
    .pain_state = State::CentaurPain, .melee_state = State::CentaurMelee,
    .missile_state = State::CentaurShoot, .death_state = State::CentaurDie,
    .extreme_death_state = State::CentaurGib})},
  {Thing::CentaurBolt, Projectile({
    .speed = 20_units, .damage = 4, .flags2 = kPlayersShot,
    .death_sound = Sound::CentaurMissileExplode, .spawn_state = State::CentaurBolt,
    .death_state = State::CentaurBoltBurst})},
  {Thing::CentaurShield, BodyPart(State::CentaurShield, State::CentaurShieldDown)},
  {Thing::CentaurSword, BodyPart(State::CentaurSword, State::CentaurSwordDown)},
  {Thing::Demon, Monster({
    .editor_number = 31, .spawn_health = 250, .speed = 13, .radius = 32_units, .height = 64_units,
    .mass = 220, .pain_chance = 50, .flags2 = kWalker, .see_sound = Sound::DemonSight,
    .attack_sound = Sound::DemonAttack, .pain_sound = Sound::DemonPain,
    .death_sound = Sound::DemonDeath, .active_sound = Sound::DemonActive,
    .spawn_state = State::DemonStand, .see_state = State::DemonRun, .pain_state = State::DemonPain,
    .melee_state = State::DemonMelee, .missile_state = State::DemonShoot,
    .death_state = State::DemonDie, .extreme_death_state = State::DemonGib})},
  {Thing::DemonPiece1, BodyPart(State::DemonPiece1, State::DemonPiece1Down)},
  {Thing::DemonPiece2, BodyPart(State::DemonPiece2, State::DemonPiece2Down)},
  {Thing::DemonPiece3, BodyPart(State::DemonPiece3, State::DemonPiece3Down)},
  {Thing::DemonPiece4, BodyPart(State::DemonPiece4, State::DemonPiece4Down)},
  {Thing::DemonPiece5, BodyPart(State::DemonPiece5, State::DemonPiece5Down)},
  {Thing::DemonFireball, Projectile({
    .speed = 15_units, .radius = 10_units, .height = 6_units, .damage = 5,
    .flags2 = kPlayersShot | FireDamage, .death_sound = Sound::DemonMissileExplode,
    .spawn_state = State::DemonFireball, .death_state = State::DemonFireballBurst})},
  {Thing::AshDemon, Monster({
    .editor_number = 8080, .spawn_health = 250, .speed = 13, .radius = 32_units, .height = 64_units,
    .mass = 220, .pain_chance = 50, .flags2 = kWalker, .see_sound = Sound::DemonSight,
    .attack_sound = Sound::DemonAttack, .pain_sound = Sound::DemonPain,
    .death_sound = Sound::DemonDeath, .active_sound = Sound::DemonActive,
    .spawn_state = State::AshDemonStand, .see_state = State::AshDemonRun,
    .pain_state = State::AshDemonPain, .melee_state = State::AshDemonMelee,
    .missile_state = State::AshDemonShoot, .death_state = State::AshDemonDie,
    .extreme_death_state = State::AshDemonGib})},
  {Thing::AshDemonPiece1, BodyPart(State::AshDemonPiece1, State::AshDemonPiece1Down)},
  {Thing::AshDemonPiece2, BodyPart(State::AshDemonPiece2, State::AshDemonPiece2Down)},
  {Thing::AshDemonPiece3, BodyPart(State::AshDemonPiece3, State::AshDemonPiece3Down)},
  {Thing::AshDemonPiece4, BodyPart(State::AshDemonPiece4, State::AshDemonPiece4Down)},
  {Thing::AshDemonPiece5, BodyPart(State::AshDemonPiece5, State::AshDemonPiece5Down)},
  {Thing::AshDemonFireball, Projectile({
    .speed = 15_units, .radius = 10_units, .height = 6_units, .damage = 5,
    .flags2 = kPlayersShot | FireDamage, .death_sound = Sound::DemonMissileExplode,
    .spawn_state = State::AshDemonFireball, .death_state = State::AshDemonFireballBurst})},
  {Thing::BuriedWraith, {
    .editor_number = 10011, .spawn_health = 150, .speed = 11, .height = 55_units, .mass = 75,
    .damage = 10, .pain_chance = 25, .flags = kFlier | StepsOffLedges | CountsAsKill,
    .flags2 = kWalker | NotDrawn | NonShootable, .see_sound = Sound::WraithSight,
    .attack_sound = Sound::WraithAttack, .pain_sound = Sound::WraithPain,
    .death_sound = Sound::WraithDeath, .active_sound = Sound::WraithActive,
    .spawn_state = State::BuriedWraithWait, .see_state = State::WraithEmerge,
    .pain_state = State::WraithPain, .melee_state = State::WraithMelee,
    .missile_state = State::WraithShoot, .death_state = State::WraithDie,
    .extreme_death_state = State::WraithGib}},
  {Thing::Wraith, Monster({
    .editor_number = 34, .spawn_health = 150, .speed = 11, .height = 55_units, .mass = 75,
    .damage = 10, .pain_chance = 25, .flags = kFlier | StepsOffLedges, .flags2 = kWalker,
    .see_sound = Sound::WraithSight, .attack_sound = Sound::WraithAttack,
    .pain_sound = Sound::WraithPain, .death_sound = Sound::WraithDeath,
    .active_sound = Sound::WraithActive, .spawn_state = State::WraithAppear,
    .see_state = State::WraithRun, .pain_state = State::WraithPain,
    .melee_state = State::WraithMelee, .missile_state = State::WraithShoot,
    .death_state = State::WraithDie, .extreme_death_state = State::WraithGib})},
  {Thing::WraithBolt, Projectile({
    .speed = 14_units, .radius = 10_units, .height = 6_units, .mass = 5, .damage = 5,
    .flags2 = kPlayersShot | FireDamage, .death_sound = Sound::WraithMissileExplode,
    .spawn_state = State::WraithBolt, .death_state = State::WraithBoltBurst})},
  {Thing::WraithTrail, Effect(State::WraithTrail)},
  {Thing::WraithDrip, Debris(State::WraithDrip, LowGravity)},
  {Thing::WraithSpark, Effect(State::WraithSpark)},
  {Thing::WraithEmber, Effect(State::WraithEmber)},
  {Thing::Brumhorn, Monster({
    .editor_number = 9, .spawn_health = 2500, .speed = 16, .radius = 28_units, .height = 100_units,
    .mass = 800, .damage = 7, .pain_chance = 25, .flags = PartlyInvisible,
    .flags2 = {FeetClip, MovesOverThings, PushesLines, StompsOnTeleport},
    .see_sound = Sound::BrumhornSight, .attack_sound = Sound::BrumhornHamSwing,
    .pain_sound = Sound::BrumhornPain, .death_sound = Sound::BrumhornDeath,
    .active_sound = Sound::BrumhornActive, .spawn_state = State::BrumhornAppear,
    .see_state = State::BrumhornRun, .pain_state = State::BrumhornPain,
    .melee_state = State::BrumhornMelee, .missile_state = State::BrumhornShoot,
    .death_state = State::BrumhornDie})},
  {Thing::FireWave, Projectile({
    .speed = 20_units, .radius = 10_units, .height = 6_units, .damage = 3, .flags2 = FireDamage,
    .spawn_state = State::FireWave, .death_state = State::FireWaveBurst})},
  {Thing::FloorFireMissile, Projectile({
    .speed = 14_units, .radius = 5_units, .height = 12_units, .damage = 4, .flags2 = FireDamage,
    .death_sound = Sound::BrumhornMissileHit, .spawn_state = State::FloorFireMissile,
    .death_state = State::FloorFireBurst})},
  {Thing::FloorFire, Projectile({
    .radius = 8_units, .damage = 4, .flags2 = FireDamage, .death_sound = Sound::BrumhornMissileHit,
    .spawn_state = State::FloorFire, .death_state = State::FloorFireBurst})},
  {Thing::ArrivalSmoke, Effect(State::ArrivalSmoke, PartlyInvisible)},
  {Thing::PartingSmoke, Effect(State::PartingSmoke, PartlyInvisible)},
  {Thing::Serpent, {
    .editor_number = 121, .spawn_health = 90, .speed = 12, .radius = 32_units, .height = 70_units,
    .mass = kImmovable, .pain_chance = 96, .flags = {Solid, Bloodless, CountsAsKill},
    .flags2 = {MovesOverThings, NotDrawn, KeepsToFlat, NonShootable, CrossesAsMonster, NoTeleport},
    .see_sound = Sound::SerpentSight, .attack_sound = Sound::SerpentAttack,
    .pain_sound = Sound::SerpentPain, .death_sound = Sound::SerpentDeath,
    .spawn_state = State::SerpentLurk, .see_state = State::SerpentSwim,
    .pain_state = State::SerpentPain, .melee_state = State::SerpentSurface,
    .death_state = State::SerpentDie, .extreme_death_state = State::SerpentGib}},
  {Thing::SerpentLeader, {
    .editor_number = 120, .spawn_health = 90, .speed = 12, .radius = 32_units, .height = 70_units,
    .mass = 200, .pain_chance = 96, .flags = {Solid, Bloodless, CountsAsKill},
    .flags2 = {MovesOverThings, NotDrawn, KeepsToFlat, NonShootable, CrossesAsMonster, NoTeleport},
    .see_sound = Sound::SerpentSight, .attack_sound = Sound::SerpentAttack,
    .pain_sound = Sound::SerpentPain, .death_sound = Sound::SerpentDeath,
    .spawn_state = State::SerpentLurk, .see_state = State::SerpentSwim,
    .pain_state = State::SerpentPain, .melee_state = State::SerpentSurface,
    .death_state = State::SerpentDie, .extreme_death_state = State::SerpentGib}},
  {Thing::SerpentSpit, Projectile({
    .speed = 15_units, .radius = 8_units, .height = 10_units, .damage = 4,
    .death_sound = Sound::SerpentFXHit, .spawn_state = State::SerpentSpit,
    .death_state = State::SerpentSpitBurst})},
  {Thing::SerpentHead, Debris(State::SerpentHead, LowGravity)},
  {Thing::SerpentGib1, Effect(State::SerpentGib1)},
  {Thing::SerpentGib2, Effect(State::SerpentGib2)},
  {Thing::SerpentGib3, Effect(State::SerpentGib3)},
  {Thing::Bishop, Monster({
    .editor_number = 114, .spawn_health = 130, .speed = 10, .radius = 22_units, .height = 65_units,
    .pain_chance = 110, .flags = kFlier | Bloodless,
    .flags2 = {MovesOverThings, PushesLines, StompsOnTeleport}, .see_sound = Sound::BishopSight,
    .attack_sound = Sound::BishopAttack, .pain_sound = Sound::BishopPain,
    .death_sound = Sound::BishopDeath, .active_sound = Sound::BishopActive,
    .spawn_state = State::BishopStand, .see_state = State::BishopRun,
    .pain_state = State::BishopPain, .missile_state = State::BishopAttack,
    .death_state = State::BishopDie})},
  {Thing::BishopSmoke, Effect(State::BishopSmoke, PartlyInvisible)},
  {Thing::BishopBlur, Effect(State::BishopBlur, PartlyInvisible)},
  {Thing::BishopPainBlur, Effect(State::BishopPainBlur, PartlyInvisible)},
  {Thing::BishopShot, Projectile({
    .speed = 10_units, .radius = 10_units, .height = 6_units, .damage = 1, .flags2 = Seeker,
    .death_sound = Sound::BishopMissileExplode, .spawn_state = State::BishopShot,
    .death_state = State::BishopShotBurst})},
  {Thing::Dragon, Monster({
    .editor_number = 254, .spawn_health = 640, .speed = 10_units, .height = 65_units,
    .mass = kImmovable, .pain_chance = 128, .flags = kFlier | Bloodless,
    .flags2 = {MovesOverThings, Boss}, .see_sound = Sound::DragonSight,
    .attack_sound = Sound::DragonAttack, .pain_sound = Sound::DragonPain,
    .death_sound = Sound::DragonDeath, .active_sound = Sound::DragonActive,
    .spawn_state = State::DragonStand, .see_state = State::DragonTakeOff,
    .pain_state = State::DragonPain, .missile_state = State::DragonShoot,
    .death_state = State::DragonDie})},
  {Thing::DragonFireball, Projectile({
    .speed = 24_units, .radius = 12_units, .height = 10_units, .damage = 6, .flags2 = FireDamage,
    .death_sound = Sound::DragonFireballExplode, .spawn_state = State::DragonFireball,
    .death_state = State::DragonFireballBurst})},
  {Thing::DragonFire, {
    .radius = 8_units, .height = 8_units, .flags = kWeightless,
    .flags2 = {NoTeleport, FireDamage, NotDrawn}, .death_sound = Sound::DragonFireballExplode,
    .spawn_state = State::DragonFire}},
  {Thing::MeshArmor, Item(8005, State::MeshArmor)},
  {Thing::Shield, Item(8006, State::Shield)},
  {Thing::PlatinumHelmet, Item(8007, State::PlatinumHelmet)},
  {Thing::Amulet, Item(8008, State::Amulet)},
  {Thing::BlueMana, BobbingItem(122, State::BlueMana)},
  {Thing::GreenMana, BobbingItem(124, State::GreenMana)},
  {Thing::CombinedMana, BobbingItem(8004, State::CombinedMana)},
  {Thing::SteelKey, Item(8030, State::SteelKey)},
  {Thing::CaveKey, Item(8031, State::CaveKey)},
  {Thing::AxeKey, Item(8032, State::AxeKey)},
  {Thing::FireKey, Item(8033, State::FireKey)},
  {Thing::EmeraldKey, Item(8034, State::EmeraldKey)},
  {Thing::DungeonKey, Item(8035, State::DungeonKey)},
  {Thing::SilverKey, Item(8036, State::SilverKey)},
  {Thing::RustedKey, Item(8037, State::RustedKey)},
  {Thing::HornKey, Item(8038, State::HornKey)},
  {Thing::SwampKey, Item(8039, State::SwampKey)},
  {Thing::CastleKey, Item(8200, State::CastleKey)},
  {Thing::WindSound, Marker(7348, State::WindSound, NoGravity)},
  {Thing::QuietSpot, Marker(7349, State::MapSpot, NoGravity)},
  {Thing::Ettin, Monster({
    .editor_number = 10030, .spawn_health = 175, .speed = 13, .radius = 25_units,
    .height = 68_units, .mass = 175, .damage = 3, .pain_chance = 60,
    .flags2 = kWalker | StompsOnTeleport, .see_sound = Sound::EttinSight,
    .attack_sound = Sound::EttinAttack, .pain_sound = Sound::EttinPain,
    .death_sound = Sound::EttinDeath, .active_sound = Sound::EttinActive,
    .spawn_state = State::EttinStand, .see_state = State::EttinRun, .pain_state = State::EttinPain,
    .melee_state = State::EttinMelee, .death_state = State::EttinDie,
    .extreme_death_state = State::EttinGib})},
  {Thing::EttinMace, BodyPart(State::EttinMace, State::EttinMaceDown)},
  {Thing::FireDemon, Monster({
    .editor_number = 10060, .spawn_health = 80, .speed = 13, .height = 68_units, .mass = 75,
    .damage = 1, .pain_chance = 1, .flags = kFlier | StepsOffLedges,
    .flags2 = kWalker | Invulnerable | StompsOnTeleport, .see_sound = Sound::FireDemonSpawn,
    .pain_sound = Sound::FireDemonPain, .death_sound = Sound::FireDemonDeath,
    .active_sound = Sound::FireDemonActive, .spawn_state = State::FireDemonStand,
    .see_state = State::FireDemonWake, .pain_state = State::FireDemonPain,
    .missile_state = State::FireDemonShoot, .crash_state = State::FireDemonBurst,
    .death_state = State::FireDemonDie, .extreme_death_state = State::FireDemonBurst})},
  {Thing::Splotch1, BodyPart(State::Splotch1, State::Null)},
  {Thing::Splotch2, BodyPart(State::Splotch2, State::Null)},
  {Thing::FireRock1, Rock(State::FireRock1, State::FireRockBounce)},
  {Thing::FireRock2, Rock(State::FireRock2, State::FireRockBounce)},
  {Thing::FireRock3, Rock(State::FireRock3, State::FireRockBounce)},
  {Thing::FireRock4, Rock(State::FireRock4, State::FireRockBounce)},
  {Thing::FireRock5, Rock(State::FireRock5, State::FireRockBounce)},
  {Thing::FireDemonMissile, Projectile({
    .speed = 10_units, .radius = 10_units, .height = 6_units, .mass = 15, .damage = 1,
    .flags2 = kPlayersShot | FireDamage, .death_sound = Sound::FireDemonMissileHit,
    .spawn_state = State::FireDemonMissile, .death_state = State::FireDemonMissileBurst})},
  {Thing::IceGuy, Monster({
    .editor_number = 8020, .spawn_health = 120, .speed = 14, .radius = 22_units, .height = 75_units,
    .mass = 150, .pain_chance = 144, .flags = Bloodless,
    .flags2 = {MovesOverThings, StompsOnTeleport, PushesLines, CrossesAsMonster, IceDamage},
    .see_sound = Sound::IceGuySight, .attack_sound = Sound::IceGuyAttack,
    .active_sound = Sound::IceGuyActive, .spawn_state = State::IceGuyStand,
    .see_state = State::IceGuyRun, .pain_state = State::IceGuyPain,
    .missile_state = State::IceGuyShoot, .death_state = State::IceGuyDie})},
  {Thing::IceShot, Projectile({
    .speed = 14_units, .radius = 8_units, .height = 10_units, .damage = 1, .flags2 = IceDamage,
    .death_sound = Sound::IceGuyMissileExplode, .spawn_state = State::IceShot,
    .death_state = State::IceShotBurst})},
  {Thing::IceShotPuff, Effect(State::IceShotPuff, PartlyInvisible)},
  {Thing::IceSplinter, Lobbed({
    .speed = 10_units, .radius = 4_units, .height = 4_units, .damage = 1,
    .flags2 = {LowGravity, IceDamage}, .spawn_state = State::IceSplinter,
    .death_state = State::IceCrumb})},
  {Thing::IceCrumb, Debris(State::IceCrumb)},
  {Thing::Wisp1, Effect(State::Wisp1, AltFade)},
  {Thing::Wisp2, Effect(State::Wisp2, AltFade)},
  {Thing::FighterBoss, Monster({
    .editor_number = 7368, .spawn_health = 800, .speed = 25, .radius = 16_units, .height = 64_units,
    .pain_chance = 50, .flags2 = kWalker | StompsOnTeleport, .pain_sound = Sound::PlayerFighterPain,
    .death_sound = Sound::PlayerFighterCrazyDeath, .spawn_state = State::FighterBossAppear,
    .see_state = State::FighterBossRun, .pain_state = State::FighterBossPain,
    .missile_state = State::FighterBossAttack, .death_state = State::FighterBossDie,
    .extreme_death_state = State::FighterBossGib})},
  {Thing::ClericBoss, Monster({
    .editor_number = 7369, .spawn_health = 800, .speed = 25, .radius = 16_units, .height = 64_units,
    .pain_chance = 50, .flags2 = kWalker | StompsOnTeleport, .pain_sound = Sound::PlayerClericPain,
    .death_sound = Sound::PlayerClericCrazyDeath, .spawn_state = State::ClericBossAppear,
    .see_state = State::ClericBossRun, .pain_state = State::ClericBossPain,
    .missile_state = State::ClericBossAttack, .death_state = State::ClericBossDie,
    .extreme_death_state = State::ClericBossGib})},
  {Thing::MageBoss, Monster({
    .editor_number = 7370, .spawn_health = 800, .speed = 25, .radius = 16_units, .height = 64_units,
    .pain_chance = 50, .flags2 = kWalker | StompsOnTeleport, .pain_sound = Sound::PlayerMagePain,
    .death_sound = Sound::PlayerMageCrazyDeath, .spawn_state = State::MageBossAppear,
    .see_state = State::MageBossRun, .pain_state = State::MageBossPain,
    .missile_state = State::MageBossAttack, .death_state = State::MageBossDie,
    .extreme_death_state = State::MageBossGib})},
  {Thing::Sorcerer, Monster({
    .editor_number = 10080, .spawn_health = 5000, .speed = 16, .radius = 32_units,
    .height = 110_units, .mass = 500, .damage = 9, .pain_chance = 10, .flags = Bloodless,
    .flags2 = kWalker | Boss, .see_sound = Sound::SorcererSight, .pain_sound = Sound::SorcererPain,
    .death_sound = Sound::SorcererDeathScream, .active_sound = Sound::SorcererActive,
    .spawn_state = State::SorcererAppear, .see_state = State::SorcererRun,
    .pain_state = State::SorcererPain, .missile_state = State::SorcererAttack,
    .death_state = State::SorcererDie})},
  {Thing::HeadBall, Projectile({
    .speed = 10_units, .radius = 5_units, .height = 5_units, .flags2 = BouncesOnFloor,
    .see_sound = Sound::SorcererBallBounce, .spawn_state = State::HeadBall,
    .pain_state = State::HeadBallDrop, .death_state = State::BallBurst})},
  {Thing::ShieldBall, Projectile({
    .speed = 10_units, .radius = 5_units, .height = 5_units, .flags2 = BouncesOnFloor,
    .see_sound = Sound::SorcererBallBounce, .spawn_state = State::ShieldBall,
    .pain_state = State::ShieldBallDrop, .death_state = State::BallBurst})},
  {Thing::BishopBall, Projectile({
    .speed = 10_units, .radius = 5_units, .height = 5_units, .flags2 = BouncesOnFloor,
    .see_sound = Sound::SorcererBallBounce, .spawn_state = State::BishopBall,
    .pain_state = State::BishopBallDrop, .death_state = State::BallBurst})},
  {Thing::HeadMissile, Lobbed({
    .speed = 7_units, .radius = 5_units, .height = 5_units, .damage = 1,
    .flags2 = {BouncesOnFloor, Seeker}, .see_sound = Sound::SorcererBallBounce,
    .spawn_state = State::HeadMissile, .death_state = State::BallBurst})},
  {Thing::ShieldSpark, {
    .radius = 5_units, .height = 5_units, .flags = kWeightless, .flags2 = NoTeleport,
    .spawn_state = State::ShieldSpark, .death_state = State::ShieldSparkDie}},
  {Thing::ShieldTrail, Effect(State::ShieldTrail, AltFade)},
  {Thing::BishopMissile, Lobbed({
    .speed = 15_units, .radius = 22_units, .height = 65_units,
    .see_sound = Sound::SorcererBishopSpawn, .spawn_state = State::BishopMissile,
    .death_state = State::BishopMissileHit})},
  {Thing::BishopFlash, Effect(State::BishopFlash, PartlyInvisible)},
  {Thing::RapidShot, Projectile({
    .speed = 12_units, .radius = 10_units, .height = 10_units, .damage = 1,
    .death_sound = Sound::SorcererBallExplode, .spawn_state = State::RapidShot,
    .death_state = State::RapidShotBurst})},
  {Thing::SorcererSpark, {
    .speed = 5, .radius = 5_units, .height = 5_units, .mass = 5, .flags = kLoose,
    .flags2 = {NoTeleport, LowGravity}, .spawn_state = State::SorcererSpark}},
  {Thing::BlastEffect, Effect(State::BlastEffect, {PassesWalls, AltFade})},
  {Thing::WaterDrip, Lobbed({
    .radius = 1_units, .height = 4_units, .mass = 1, .flags2 = LowGravity,
    .death_sound = Sound::Drip, .spawn_state = State::WaterDrip,
    .death_state = State::WaterDripHit})},
  {Thing::Ulmar, Monster({
    .editor_number = 10200, .spawn_health = 5000, .speed = 10, .radius = 32_units,
    .height = 115_units, .mass = 2000, .damage = 15, .pain_chance = 20,
    .flags2 = kWalker | Boss | StompsOnTeleport, .see_sound = Sound::UlmarSight,
    .attack_sound = Sound::UlmarAttack, .pain_sound = Sound::UlmarPain,
    .death_sound = Sound::UlmarDeath, .active_sound = Sound::UlmarActive,
    .spawn_state = State::UlmarStand, .see_state = State::UlmarRun, .pain_state = State::UlmarPain,
    .missile_state = State::UlmarAttack, .death_state = State::UlmarDie})},
  {Thing::UlmarSpirit1, SwarmingSpirit()},
  {Thing::UlmarSpirit2, SwarmingSpirit()},
  {Thing::UlmarSpirit3, SwarmingSpirit()},
  {Thing::UlmarSpirit4, SwarmingSpirit()},
  {Thing::UlmarSpirit5, SwarmingSpirit()},
  {Thing::UlmarSpirit6, SwarmingSpirit()},
  {Thing::PhantomDemon, Monster({
    .spawn_health = 250, .speed = 13, .radius = 32_units, .height = 64_units, .mass = 220,
    .pain_chance = 50, .flags = {AltFade, Bloodless}, .flags2 = kWalker,
    .see_sound = Sound::DemonSight, .attack_sound = Sound::DemonAttack,
    .pain_sound = Sound::DemonPain, .death_sound = Sound::DemonDeath,
    .active_sound = Sound::DemonActive, .spawn_state = State::DemonStand,
    .see_state = State::DemonRun, .pain_state = State::DemonPain, .melee_state = State::DemonMelee,
    .missile_state = State::DemonShoot, .death_state = State::PhantomDie})},
  {Thing::PhantomAshDemon, Monster({
    .spawn_health = 250, .speed = 13, .radius = 32_units, .height = 64_units, .mass = 220,
    .pain_chance = 50, .flags = {AltFade, Bloodless}, .flags2 = kWalker,
    .see_sound = Sound::DemonSight, .attack_sound = Sound::DemonAttack,
    .pain_sound = Sound::DemonPain, .death_sound = Sound::DemonDeath,
    .active_sound = Sound::DemonActive, .spawn_state = State::AshDemonStand,
    .see_state = State::AshDemonRun, .pain_state = State::AshDemonPain,
    .melee_state = State::AshDemonMelee, .missile_state = State::AshDemonShoot,
    .death_state = State::PhantomDie})},
  {Thing::PhantomEttin, Monster({
    .spawn_health = 175, .speed = 13, .radius = 25_units, .height = 68_units, .mass = 175,
    .damage = 3, .pain_chance = 60, .flags = {AltFade, Bloodless},
    .flags2 = kWalker | StompsOnTeleport, .see_sound = Sound::EttinSight,
    .attack_sound = Sound::EttinAttack, .pain_sound = Sound::EttinPain,
    .death_sound = Sound::EttinDeath, .active_sound = Sound::EttinActive,
    .spawn_state = State::EttinStand, .see_state = State::EttinRun, .pain_state = State::EttinPain,
    .melee_state = State::EttinMelee, .death_state = State::PhantomDie})},
  {Thing::PhantomCentaur, Monster({
    .spawn_health = 200, .speed = 13, .height = 64_units, .mass = 120, .pain_chance = 135,
    .flags = {AltFade, Bloodless}, .flags2 = kWalker | StompsOnTeleport,
    .see_sound = Sound::CentaurSight, .attack_sound = Sound::CentaurAttack,
    .pain_sound = Sound::CentaurPain, .death_sound = Sound::CentaurDeath,
    .active_sound = Sound::CentaurActive, .spawn_state = State::CentaurStand,
    .see_state = State::CentaurRun, .pain_state = State::CentaurPain,
    .melee_state = State::CentaurMelee, .death_state = State::PhantomDie})},
  {Thing::CommandBolt, Effect(State::CommandBolt)},
  {Thing::BatEmitter, Marker(7396, State::BatEmitterOn, NoGravity)},
  {Thing::Bat, Projectile({
    .speed = 5_units, .radius = 3_units, .height = 3_units, .flags2 = MovesOverThings,
    .spawn_state = State::Bat, .death_state = State::BatGone})},
};
// clang-format on

}  // namespace

// Each row names its own Thing, so readers look a row up by that name and not by its place in the
// list above. Being constexpr, the table is worked out by the compiler: a builder that did
// something not allowed in a constant expression would stop the build here and not fail during
// play. The contents cannot change at run time, so whatever varies for a single thing has to be
// kept elsewhere.
constexpr EnumArray<Thing, ThingInfo, kNumThings> thing_info = TableOf(kRows);

// Turns the number found in map data into a Thing. It gives an empty result and reports nothing
// when the number is unknown, so the caller has to test the result before using it and decide what
// a missing thing means. The function changes nothing, and the same number gives the same answer
// each time.
std::optional<Thing> ThingForEditorNumber(int32_t editor_number) {
  // A negative number marks a thing that cannot be placed by number. QuakeFocus holds -1 in the
  // table, so without this test a lookup of -1 would match a row instead of failing. Zero is not
  // stopped here and goes through the search like any other number.
  if (editor_number < 0) return std::nullopt;
  // The search follows the order of the Thing values and stops at the first match, so if two rows
  // had the same number the one with the lower Thing would win and the other could never be found.
  // An unknown number costs a pass over all kNumThings rows, which is worth remembering before
  // calling this often. Using int32_t for the counter also lets the braces in Thing{number} accept
  // it without a narrowing error.
  for (int32_t number = 0; number < kNumThings; ++number) {
    // For 7055 the loop passes over rows until it meets the one for SkullStatue and returns that
    // Thing. Numbers need not be near each other for related things: Wraith is 34 and BuriedWraith
    // is 10011, so nothing can be worked out from the number itself and the table has to be
    // searched.
    if (thing_info[Thing{number}].editor_number == editor_number) return Thing{number};
  }
  // Reached when no row has the number; 9003, for example, lies just past the two map spots and
  // belongs to nothing. The result is the same as for a negative number, so the caller cannot tell
  // the two cases apart from what is returned.
  return std::nullopt;
}

}  // namespace tw::sarnu
