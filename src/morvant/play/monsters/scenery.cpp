// Things that only look alive: volcanoes, teleport glitter, the key gizmos and ambient sounds.
#include "morvant/play/monsters/monster.h"
#include "morvant/play/p_attack.h"
#include "world/p_motion.h"

namespace tw::morvant {
namespace {

void Glitter(MapObject& source, Thing type) {
  // Whole units from -16 to 15, since the masked roll runs from 0 to 31; y is drawn before x.
  const Fixed dy = ((P_GameRandom() & 31) - 16) * 1_units;
  const Fixed dx = ((P_GameRandom() & 31) - 16) * 1_units;
  MapObject& glitter =
      P_CreateMobj(source.x + dx, source.y + dy, SectorOf(source).floor_height, type);
  glitter.vz = 1_units / 4;
}

}  // namespace

void A_AmbientEffectSound(MapObject& self) {
  if (self.type == Thing::WindSound) P_Sound(self, Sound::Wind);
  if (self.type == Thing::WaterfallSound) P_Sound(self, Sound::Waterfall);
}

void A_SpawnGlitter1(MapObject& self) { Glitter(self, Thing::Glitter1); }
void A_SpawnGlitter2(MapObject& self) { Glitter(self, Thing::Glitter2); }

void A_GlitterAccelerate(MapObject& self) {
  // Health serves as a counter of calls here. Once it passes 35, each call adds half the upward
  // speed again: 0.25 units becomes 0.375, then 0.5625.
  if (++self.health > 35) self.vz += self.vz >> 1;
}

void A_KeyGizmoInit(MapObject& self) {
  State floating;
  switch (self.type) {
    case Thing::BlueKeyGizmo:
      floating = State::FloatingBlueKey;
      break;
    case Thing::GreenKeyGizmo:
      floating = State::FloatingGreenKey;
      break;
    case Thing::YellowKeyGizmo:
      floating = State::FloatingYellowKey;
      break;
    // Any other type has to leave here, since `floating` would be read unset below.
    default:
      return;
  }
  MapObject& key = P_CreateMobj(self.x, self.y, self.z + 60_units, Thing::FloatingKey);
  P_ChangeMobjState(key, floating);
}

void A_VolcanoTimer(MapObject& self) { self.tics = 105 + (P_GameRandom() & 127); }

void A_VolcanoErupt(MapObject& self) {
  const int count = 1 + P_GameRandom() % 3;
  for (int i = 0; i < count; ++i) {
    MapObject& blast = P_CreateMobj(self.x, self.y, self.z + 44_units, Thing::VolcanoBlast);
    blast.target = &self;
    // The random byte becomes the top byte of the angle, so the 256 values cover the whole circle:
    // 64 gives 90 degrees.
    P_SetCourse(blast, static_cast<Angle>(P_GameRandom()) << 24, 1_units);
    // From 2.5 to just under 6.5 units upward.
    blast.vz = 2_units + 1_units / 2 + (P_GameRandom() << 10);
    P_Sound(blast, Sound::VolcanoShot);
    P_CheckMissileLaunch(blast);
  }
}

// A ball that has reached the floor is lifted 28 units and freed from gravity first, because both
// the blast and the shards start from its position. The shards then leave at right angles to each
// other, each with the ball, not the volcano, as its target.
void A_VolcanoBallBurst(MapObject& self) {
  if (self.z <= self.floor_z) {
    self.flags.Set(Flag::NoGravity);
    self.flags2.Clear(Flag2::LowGravity);
    self.z += 28_units;
  }
  P_BlastDamage(self, self.target, 25);
  for (int i = 0; i < 4; ++i) {
    MapObject& shard = P_CreateMobj(self.x, self.y, self.z, Thing::VolcanoShard);
    shard.target = &self;
    P_SetCourse(shard, kAngle90 * static_cast<Angle>(i), 45875);  // 0.7 units.
    shard.vz = 1_units + (P_GameRandom() << 9);
    P_CheckMissileLaunch(shard);
  }
}

}  // namespace tw::morvant
