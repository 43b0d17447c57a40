// What happens to a level when the last of its bosses, or of its hanging victims, is dead.
#include "vell/play/monsters/monster.h"
#include "vell/play/p_host.h"
#include "vell/play/p_player.h"
#include "vell/play/specials/p_spec.h"

namespace tw::vell {
namespace {

constexpr int16_t kBossTag = 666;
constexpr int16_t kSecondBossTag = 667;

// Decides whether the death of this type can change this map at all. The commercial game is
// settled first, then older versions, so the table by episode holds only from Ostrevan on.
bool IsBossOfThisMap(Thing type) {
  if (game.mode == GameMode::Commercial) {
    return game.map == 7 && (type == Thing::Bombardier || type == Thing::Strider);
  }
  if (game.version < GameVersion::Ostrevan) {
    // In these versions any type passes on map 8, except that the warlord counts in episode 1
    // alone.
    return game.map == 8 && (type != Thing::Warlord || game.episode == 1);
  }
  switch (game.episode) {
    case 1:
      return game.map == 8 && type == Thing::Warlord;
    case 2:
      return game.map == 8 && type == Thing::Colossus;
    case 3:
      return game.map == 8 && type == Thing::GreatStrider;
    case 4:
      return (game.map == 6 && type == Thing::Colossus) ||
             (game.map == 8 && type == Thing::GreatStrider);
    default:
      return game.map == 8;
  }
}

bool AnyPlayerLives() {
  for (const Player& player : players) {
    if (game.player_in_game[player.number()] && player.health > 0) return true;
  }
  return false;
}

// The dying monster leaves itself out, whatever its health. Only its own type is counted, so on
// commercial map 7 the bombardiers and the striders each set off their own effect.
bool WasLastOfItsType(const MapObject& self) {
  for (const MapObject& other : Thinkers<MapObject>()) {
    if (&other != &self && other.type == self.type && other.health > 0) return false;
  }
  return true;
}

}  // namespace

void A_BossDeathCheck(MapObject& self) {
  if (!IsBossOfThisMap(self.type) || !AnyPlayerLives() || !WasLastOfItsType(self)) return;
  const bool commercial = game.mode == GameMode::Commercial;
  if (commercial && self.type == Thing::Strider) {
    EV_RaiseTaggedFloorsByTexture(kSecondBossTag);
  } else if (commercial || game.episode == 1 || (game.episode == 4 && game.map == 8)) {
    // In the commercial game only a bombardier gets here, since the strider was dealt with above.
    EV_LowerTaggedFloors(kBossTag);
  } else if (game.episode == 4) {
    // Episode 4 has only map 6 left at this point.
    EV_OpenTaggedDoorsFast(kBossTag);
  } else {
    play_host.leave_level();
  }
}

void A_VictimDeathCheck(MapObject& self) {
  A_BecomeNonSolid(self);
  if (WasLastOfItsType(self)) EV_OpenTaggedDoors(kBossTag);
}

}  // namespace tw::vell
