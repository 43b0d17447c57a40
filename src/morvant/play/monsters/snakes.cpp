// Snakes: volleys of small fire balls, and now and then a big one.
#include "morvant/play/monsters/monster.h"

namespace tw::morvant {
namespace {

void SnakeShot(MapObject& self, Thing missile) {
  if (!self.target) {
    P_ChangeMobjState(self, State::SnakeRun);
    return;
  }
  P_Sound(self, self.info().attack_sound);
  P_Face(self, *self.target);
  P_LaunchMissileAt(self, *self.target, missile);
}

}  // namespace

void A_SnakeBall(MapObject& self) { SnakeShot(self, Thing::SnakeBall); }
void A_SnakeBigBall(MapObject& self) { SnakeShot(self, Thing::SnakeBigBall); }

}  // namespace tw::morvant
