// Items that are taken leave for good, or, in deathmatch, hide and come back; artifacts go dormant
// and come back the same way.
#include "morvant/play/p_host.h"
#include "morvant/play/p_inter.h"
#include "world/p_game.h"

namespace tw::morvant {

void P_MakeArtifactDormant(MapObject& item) {
  item.flags.Clear(Flag::Pickup);
  // The ring and the lamp never come back.
  const bool returns =
      game.deathmatch && item.type != Thing::RingOfInvincibility && item.type != Thing::VeilingLamp;
  P_ChangeMobjState(item, returns ? State::ArtifactAway : State::ArtifactGone);
  S_PlaySound(&item, Sound::ArtifactPickup);
}

void A_RestoreArtifact(MapObject& self) {
  self.flags.Set(Flag::Pickup);
  P_ChangeMobjState(self, self.info().spawn_state);
  S_PlaySound(&self, Sound::Respawn);
}

void P_HideItem(MapObject& item) {
  item.flags.Clear(Flag::Pickup);
  item.flags2.Set(Flag2::NotDrawn);
  P_ChangeMobjState(item, State::ItemHidden);
}

void A_ReappearItem(MapObject& self) {
  if (self.type == Thing::MacePickup) P_MoveMaceToSpot(self);
  self.flags2.Clear(Flag2::NotDrawn);
  S_PlaySound(&self, Sound::Respawn);
}

void A_RestoreItem(MapObject& self) {
  self.flags.Set(Flag::Pickup);
  P_ChangeMobjState(self, self.info().spawn_state);
}

void A_MakeHidden(MapObject& self) { self.flags2.Set(Flag2::NotDrawn); }
void A_MakeVisible(MapObject& self) { self.flags2.Clear(Flag2::NotDrawn); }

}  // namespace tw::morvant
