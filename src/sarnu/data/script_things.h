// The short type numbers by which scripts, thing specials and breakables name a thing.
#pragma once

#include <array>

#include "sarnu/data/things.h"

namespace tw::sarnu {

// The first entry and the last three are map spots.
// clang-format off
inline constexpr std::array<Thing, 112> kScriptThingTypes = [] {
  using enum Thing;
  // A thing's position is its number, so an insertion or reordering changes what the later numbers
  // mean: Centaur is 1, SteelKey 85. The list names 109 things, and the language fills entries 109
  // to 111 with the zero Thing, so a dropped name still compiles and only shifts the rest.
  // SmallFlame stands at both 66 and 97, LargeFlame at 67 and 99, so a search by Thing can match
  // two numbers. The keys end with SwampKey at 94; CastleKey has no number.
  return std::array<Thing, 112>{
    MapSpot, Centaur, CentaurLeader, Demon, Ettin, FireDemon, Serpent, SerpentLeader, Wraith,
    BuriedWraith, Fireball, BlueMana, GreenMana, CrystalVial, SwineCharm, WingsOfGales,
    DarkServant, BanishingStone, BombFlask, Bishop, IceGuy, Bridge, ScaleBracers, HealerFlask,
    MenderUrn, BlinkDevice, ManaBowl, RuneAxe, WarHammer, GreatswordPiece1, GreatswordPiece2,
    GreatswordPiece3, SerpentStaff, SpiritRodPiece1, SpiritRodPiece2, SpiritRodPiece3, FrostShards,
    EmberStaffPiece1, EmberStaffPiece2, EmberStaffPiece3, PigMissile, Rock1, Rock2, Rock3, Dirt1,
    Dirt2, Dirt3, Dirt4, Dirt5, Dirt6, Arrow, Dart, PoisonDart, RipperBall, Glass1, Glass2, Glass3,
    Glass4, Glass5, Glass6, Glass7, Glass8, Glass9, Glass10, Blade, IceSpike, SmallFlame,
    LargeFlame, MeshArmor, Shield, PlatinumHelmet, Amulet, BootsOfSpeed, Torch, BlastDisc,
    CombinedMana, JestersSkull, TyrantsHeart, RubyPlanet, EmeraldPlanet1, EmeraldPlanet2,
    SapphirePlanet1, SapphirePlanet2, RedTome, BlackTome, SteelKey, CaveKey, AxeKey, FireKey,
    EmeraldKey, DungeonKey, SilverKey, RustedKey, HornKey, SwampKey, WaterDrip, BriefSmallFlame,
    SmallFlame, BriefLargeFlame, LargeFlame, PhantomDemon, PhantomAshDemon, PhantomEttin,
    PhantomCentaur, RaisedSpike, SunkSpike, WraithSpark, WraithEmber, WraithTrail,
  };
}();
// clang-format on

}  // namespace tw::sarnu
