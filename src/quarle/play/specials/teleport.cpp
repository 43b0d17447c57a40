// A thing's leap to the teleport spot of the tagged sectors, with its fog and sounds.
#include "quarle/audio/s_sound.h"
#include "quarle/play/p_mobj.h"
#include "quarle/play/p_move.h"
#include "quarle/play/specials/p_spec.h"
#include "world/movers/p_specials.h"
#include "world/p_angles.h"

namespace tw::quarle {

// On false the thing has not been moved here and no fog or sound has been made. The checks run
// from cheapest to the move itself, which may also refuse.
bool EV_TeleportThing(const Line& line, LineSide side, MapObject& thing, int flags) {
  if (side == LineSide::Back) return false;
  MapObject* spot = P_FindTeleportDestination<MapObject>(
      line, [](const MapObject& other) { return other.type == Thing::TeleportSpot; });
  if (!spot) return false;
  // Copied before the move, because P_TeleportTo changes the thing's position and the first fog
  // belongs where it stood.
  const Position from = thing;
  if (!P_TeleportTo(thing, spot->x, spot->y)) return false;
  if (Player* player = thing.player) player->view_z = thing.z + player->view_height;

  const auto fog_and_sound = [](const Position& at, bool fog, bool sound) {
    if (fog) {
      MapObject& puff = P_CreateMobj(at, Thing::TeleportFog);
      if (sound) S_PlaySound(&puff, Sound::Teleport);
    } else if (sound) {
      S_PlaySound(nullptr, Sound::Teleport);
    }
  };
  fog_and_sound(from, !(flags & kTeleportNoStartFog), !(flags & kTeleportNoStartSound));
  // The arrival fog stands 20 units in front of the spot, along the spot's facing, at the height
  // the thing has after the move.
  const Vector2 ahead = Polar(spot->angle, 20_units);
  fog_and_sound(Position{thing.x + ahead.x, thing.y + ahead.y, thing.z},
                !(flags & kTeleportNoEndFog), !(flags & kTeleportNoEndSound));

  if (thing.player) thing.reaction_time = 18;
  thing.angle = spot->angle;
  // Speed from before the leap would otherwise carry the thing off the spot.
  thing.vx = thing.vy = thing.vz = 0;
  return true;
}

}  // namespace tw::quarle
