// Every action run by an object that has nothing to act on: no target, tracer or owner, as after a
// load or a patch file's change of its states. Each skips the step that needs what is missing.
#include "quarle/play/p_actions.h"
#include "replay_world.h"

namespace tw::quarle::test {
namespace {

TEST(QuarleReplays, EachObjectActionWithNothingToActOn) {
  for (const Thing type : {Thing::Slicer, Thing::Acolyte, Thing::Rebel, Thing::Beacon,
                           Thing::SpectralSpot, Thing::Rocket}) {
    for (int number = 1; number < kNumActions; ++number) {
      const Action action{static_cast<uint8_t>(number)};
      SCOPED_TRACE(testing::Message() << "type " << Number(type) << " action " << number);
      StartLevel();
      MapObject& self = P_CreateMobj(200_units, 0, kOnFloor, type);
      P_RunAction(action, self);
      Wait(5);
    }
  }
}

// Every weapon action, with each weapon in hand at its first attack row and nothing in sight.
TEST(QuarleReplays, EachWeaponActionWithEachWeaponInHand) {
  for (int weapon = 0; weapon < kNumWeapons; ++weapon) {
    for (int number = 1; number < kNumActions; ++number) {
      const Action action{static_cast<uint8_t>(number)};
      SCOPED_TRACE(testing::Message() << "weapon " << weapon << " action " << number);
      StartLevel();
      Player& player = Hero();
      player.weapons_owned.fill(true);
      player.ammo.fill(100);
      player.ready_weapon = Weapon{weapon};
      player.overlays[kWeaponOverlay].state = Number(weapon_info[Weapon{weapon}].attack_state);
      P_RunAction(action, player, player.overlays[kWeaponOverlay]);
      Wait(5);
    }
  }
}

}  // namespace
}  // namespace tw::quarle::test
