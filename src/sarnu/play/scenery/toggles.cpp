// The small actions of many sequences: flags turned on and off, bells, falling trees, the sounds
// that loop with an object, and countdowns.
#include "sarnu/play/scenery/scenery.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kBellHealth = 5;
constexpr int32_t kTreeHealth = 35;

}  // namespace

void A_Conceal(MapObject& self) { self.flags2.Set(Flag2::NotDrawn); }
void A_Reveal(MapObject& self) { self.flags2.Clear(Flag2::NotDrawn); }

void A_MakeShootable(MapObject& self) {
  self.flags2.Clear(Flag2::NonShootable);
  self.flags.Set(Flag::Shootable);
}

void A_MakeUnshootable(MapObject& self) {
  self.flags2.Set(Flag2::NonShootable);
  self.flags.Clear(Flag::Shootable);
}

void A_UseAltFade(MapObject& self) {
  self.flags.Clear(Flag::PartlyInvisible);
  self.flags.Set(Flag::AltFade);
}

void A_SpikeSolid(MapObject& self) { self.flags.Set(Flag::Solid); }
void A_StopGravity(MapObject& self) { self.flags.Set(Flag::NoGravity); }

void A_BellHang(MapObject& self) {
  self.flags.Set(Flag::NoGravity);
  self.height *= 4;
}

void A_BellRearm(MapObject& self) {
  self.health = kBellHealth;
  self.flags.Set(Flag::Shootable);
  self.flags.Clear(Flag::Corpse);
}

// A tree that fell stands up again to be felled once more; one that burned goes on burning.
void A_TreeFall(MapObject& self) {
  if (self.flags2.Has(Flag2::FireDamage)) {
    P_ChangeMobjState(self, self.info().melee_state);
    return;
  }
  self.height *= 4;
  self.flags.Set(Flag::Shootable);
  self.flags.Clear(Flag::Corpse);
  self.flags.Clear(Flag::StepsOffLedges);
  self.health = kTreeHealth;
}

void A_BatSourceStart(MapObject& self) { self.scratch1 = 0; }

void A_LoopSound(MapObject& self) {
  switch (self.type) {
    case Thing::QuakeFocus:
      S_PlaySound(&self, Sound::Earthquake);
      break;
    case Thing::HammerMissile:
      S_PlaySound(&self, Sound::FighterHammerContinuous);
      break;
    case Thing::SerpentSpit:
      S_PlaySound(&self, Sound::SerpentFXContinuous);
      break;
    default:
      break;
  }
}

void A_AmbientWind(MapObject& self) {
  if (self.type == Thing::WindSound) S_PlaySound(&self, Sound::Wind);
}

void A_FlameCountdown(MapObject& self) {
  if (self.args[0] == 0) {
    P_DeleteMobj(self);
    return;
  }
  --self.args[0];
}

void A_ShroomWait(MapObject& self) { self.tics = 128 + 2 * P_GameRandom(); }

}  // namespace tw::sarnu
