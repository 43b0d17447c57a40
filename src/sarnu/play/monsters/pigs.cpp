// Monsters turned into pigs: they look, chase and bite as pigs do until their time runs out, and
// then take back their own shape where there is room for it.
#include "sarnu/play/monsters/monster.h"
#include "sarnu/play/p_morph.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_tid.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kRetryTics = 175;
constexpr Fixed kHopSpeed = 0x38000;  // 3.5

bool StaysAPig(Thing former) {
  return former == Thing::BuriedWraith || former == Thing::Brumhorn || former == Thing::Serpent ||
         former == Thing::SerpentLeader;
}

// Counts down the pig's time; true when it has turned back, or has given way to a new pig for
// want of room, so that the retired one does nothing more.
bool TimeRunsOut(MapObject& pig, int32_t tics) {
  pig.scratch1 -= tics;
  if (pig.scratch1 > 0) return false;
  return P_TryUnmorphMonster(pig) || pig.state == State::Retired;
}

}  // namespace

bool P_TryUnmorphMonster(MapObject& pig) {
  const Thing former{pig.scratch2};
  if (StaysAPig(former) || !IsBetween(former, Thing::MapSpot, Thing{kNumThings - 1})) return false;

  const Position at = pig;
  const int32_t health = pig.health;
  const Angle angle = pig.angle;
  const ActorFlags flags = pig.flags;
  const int16_t tid = pig.tid;
  const Ref<MapObject> target = pig.target;
  const uint8_t special = pig.special;
  const SpecialArgs args = pig.args;

  P_UnlistMobjTID(pig);
  P_ChangeMobjState(pig, State::Retired);
  MapObject& monster = P_CreateMobj(at, former);
  if (!P_FitsAtPosition(monster)) {
    P_DeleteMobj(monster);
    MapObject& again = P_CreateMobj(at, Thing::Pig);
    again.target = target;
    again.angle = angle;
    again.flags = flags;
    again.health = health;
    again.special = special;
    again.args = args;
    again.scratch2 = Number(former);
    again.scratch1 = kRetryTics;
    P_InsertMobjIntoTIDList(again, tid);
    return false;
  }
  monster.target = target;
  monster.angle = angle;
  monster.special = special;
  monster.args = args;
  P_InsertMobjIntoTIDList(monster, tid);
  MapObject& fog = P_CreateMobj(Above(at, kTeleportFogHeight), Thing::TeleportFog);
  P_Sound(fog, Sound::Teleport);
  return true;
}

void A_PigWatch(MapObject& self) {
  if (TimeRunsOut(self, 10)) return;
  A_WatchForEnemy(self);
}

void A_PigPursue(MapObject& self) {
  if (TimeRunsOut(self, 3)) return;
  A_Pursue(self);
}

void A_PigBite(MapObject& self) {
  if (TimeRunsOut(self, 18)) return;
  if (!P_InMeleeReach(self)) return;
  P_StrikeTarget(self, 2 + (P_GameRandom() & 1));
  P_Sound(self, Sound::PigAttack);
}

void A_PigHurt(MapObject& self) {
  A_PainSound(self);
  if (self.floor_z >= self.z) self.vz = kHopSpeed;
}

}  // namespace tw::sarnu
