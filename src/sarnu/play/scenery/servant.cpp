// The summoner: where it lands it brings forth a servant for whoever threw it.
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/scenery/scenery.h"
#include "world/p_level.h"

namespace tw::sarnu {

// The servant's first four arguments hold the tic of its arrival, from which its time runs out.
void A_HatchServant(MapObject& self) {
  MapObject& servant = P_CreateMobj(self, Thing::Brumhorn);
  MapObject* master = self.link1;
  if (!P_FitsAtPosition(servant) || !master) {
    P_DeleteMobj(servant);
    MapObject& artifact = P_CreateMobj(self, Thing::DarkServant);
    artifact.flags2.Set(Flag2::Dropped);
    return;
  }
  const auto arrival = static_cast<uint32_t>(level.time);
  for (int i = 0; i < 4; ++i) servant.args[i] = static_cast<uint8_t>(arrival >> (8 * i));
  if (master->flags.Has(Flag::Corpse)) {
    servant.link1 = nullptr;
  } else {
    servant.link1 = master;
    if (master->player) P_GrantPower(*master->player, Power::Servant);
  }
  P_CreateMobj(self, Thing::ArrivalSmoke);
  S_PlaySound(&self, Sound::BrumhornActive);
}

}  // namespace tw::sarnu
