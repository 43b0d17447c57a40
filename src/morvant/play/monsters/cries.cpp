// The sounds of pain and death, and what a monster leaves behind when it falls.
#include <algorithm>

#include "morvant/play/monsters/monster.h"

namespace tw::morvant {
namespace {

struct Drop {
  Thing item;
  int32_t amount;  // Becomes the item's health: the ammunition it gives.
  int32_t chance;  // Out of 256.
};

struct Loot {
  Thing monster;
  Drop first;
  // When left out its chance is 0, which A_DropAndUnblock takes as no second drop.
  Drop second{};
};

using enum Thing;

// clang-format off
constexpr Loot kLoot[] = {
  {Mummy,            {WandCrystal,    3, 84}},
  {MummyLeader,      {WandCrystal,    3, 84}},
  {MummyGhost,       {WandCrystal,    3, 84}},
  {MummyLeaderGhost, {WandCrystal,    3, 84}},
  {Knight,           {SplinterArrows, 5, 84}},
  {KnightGhost,      {SplinterArrows, 5, 84}},
  {Wizard,           {ClawOrb,       10, 84}, {TomeOfVigor, 0,  4}},
  {Lich,             {ClawOrb,       10, 84}, {ChangeEgg,   0, 51}},
  {Beast,            {SplinterArrows,10, 84}},
  {Clink,            {LesserRunes,   20, 84}},
  {Snake,            {FlameOrb,       5, 84}},
  {Minotaur,         {MenderUrn,      0, 51}, {FlameOrb,   10, 84}},
};
// clang-format on

constexpr int32_t kWeakDeathDamage = 10;

Sound PlayerDeathSound(const MapObject& body) {
  // Tested before health, so a low special1 gives the weak cry however far below zero the health
  // is. Otherwise -49 gives the usual cry, -50 the crazy one and -100 the gib.
  if (body.special1.value < kWeakDeathDamage) return Sound::PlayerWeakDeath;
  if (body.health > -50) return body.info().death_sound;
  if (body.health > -100) return Sound::PlayerCrazyDeath;
  return Sound::PlayerGibDeath;
}

}  // namespace

void A_PainCry(MapObject& self) {
  if (self.info().pain_sound != Sound::None) P_Sound(self, self.info().pain_sound);
}

void A_DeathCry(MapObject& self) {
  switch (self.type) {
    case Thing::Player:
      return P_Sound(self, PlayerDeathSound(self));
    // Kept apart from Player because a chicken player's special1 holds a weapon number, which
    // PlayerDeathSound would misread.
    case Thing::ChickenPlayer:
    case Thing::Sorcerer:
    case Thing::Minotaur:
      return P_LoudSound(self.info().death_sound);
    default:
      if (self.info().death_sound != Sound::None) P_Sound(self, self.info().death_sound);
  }
}

void A_DropAndUnblock(MapObject& self) {
  // Comes before the search, so a monster without loot stops blocking the way too.
  self.flags.Clear(Flag::Solid);
  const auto loot = std::ranges::find(kLoot, self.type, &Loot::monster);
  if (loot == std::end(kLoot)) return;
  for (const Drop& drop : {loot->first, loot->second}) {
    // Each drop has its own roll, so a wizard may leave both, one or neither. The test for 0 is
    // needed because a roll of 0 would pass even that chance.
    if (drop.chance != 0) P_MaybeDropItem(self, drop.item, drop.amount, drop.chance);
  }
}

void P_MaybeDropItem(MapObject& source, Thing type, int32_t amount, int32_t chance) {
  // A roll equal to the chance still drops: 84 lets rolls 0 to 84 through.
  if (P_GameRandom() > chance) return;
  P_ThrowDroppedItem(source, type, amount);
}

void P_ThrowDroppedItem(MapObject& source, Thing type, int32_t amount) {
  // Starts at half the source's height and rises at 5 to just under 9 units a tic, since the roll
  // adds at most 255/64 of a unit.
  MapObject& item = P_CreateMobj(source.x, source.y, source.z + (source.height >> 1), type);
  P_Scatter(item, 8);
  item.vz = 5_units + (P_GameRandom() << 10);
  item.flags.Set(Flag::Dropped);
  // For things that give no ammunition the table has 0 here.
  item.health = amount;
}

}  // namespace tw::morvant
