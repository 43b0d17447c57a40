// The sounds of waking, pain and death, and falling over.
#include "vell/play/monsters/monster.h"
#include "world/p_game.h"

namespace tw::vell {
namespace {

// A run of sounds any of which stands for all of them.
struct Variants {
  // Both ends belong to the run, and the sounds between them must be neighbours in the
  // enumeration.
  Sound first;
  Sound last;
};

constexpr Variants kWakingVariants[] = {
    {Sound::SoldierSight1, Sound::SoldierSight3},
    {Sound::ClawerSight1, Sound::ClawerSight2},
};
constexpr Variants kDyingVariants[] = {
    {Sound::SoldierDeath1, Sound::SoldierDeath3},
    {Sound::ClawerDeath1, Sound::ClawerDeath2},
};

// SoldierSight2 lies in a run of three, so a random byte of 5 gives 5 % 3 = 2, the third sound. A
// sound outside every run comes back unchanged, and no random number is used up for it.
Sound PickVariant(Sound sound, std::span<const Variants> variants) {
  for (const auto [first, last] : variants) {
    if (sound < first || sound > last) continue;
    return Sound{Number(first) + P_GameRandom() % (Number(last) - Number(first) + 1)};
  }
  return sound;
}

void Cry(MapObject& self, Sound sound, std::span<const Variants> variants) {
  if (sound == Sound::None) return;
  const bool map_wide = self.type == Thing::GreatStrider || self.type == Thing::Colossus;
  // A null origin ties the cry to no place on the map.
  S_PlaySound(map_wide ? nullptr : &self, PickVariant(sound, variants));
}

}  // namespace

void P_WakingCry(MapObject& self) { Cry(self, self.info().see_sound, kWakingVariants); }

// Pain has no variants, and comes from the monster itself even for the two types whose other cries
// are map-wide.
void A_PainCry(MapObject& self) {
  if (self.info().pain_sound != Sound::None) S_PlaySound(self, self.info().pain_sound);
}

void A_DeathCry(MapObject& self) { Cry(self, self.info().death_sound, kDyingVariants); }

void A_PlayerDeathCry(MapObject& self) {
  // A health of exactly -50 still gives the ordinary cry.
  const bool screams = game.mode == GameMode::Commercial && self.health < -50;
  S_PlaySound(self, screams ? Sound::PlayerDeathScream : Sound::PlayerDeath);
}

void A_GibSound(MapObject& self) { S_PlaySound(self, Sound::Gib); }

void A_BecomeNonSolid(MapObject& self) { self.flags.Clear(Flag::Solid); }

}  // namespace tw::vell
