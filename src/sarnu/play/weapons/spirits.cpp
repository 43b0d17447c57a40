// The spirit rod's shot: it releases four spirits that weave toward what they seek, each trailing a
// tail of three pieces.
#include "sarnu/play/p_move.h"
#include "sarnu/play/weapons/weapon.h"
#include "world/p_blockmap.h"
#include "world/p_level.h"

namespace tw::sarnu {
namespace {

// Releases four homing spirits and drives them and their tails. Each spirit carries its state with
// it: `health` is its remaining life in calls of A_SpiritSeek, `link1` its quarry, `args[0]` its
// turning threshold in degrees and `scratch2` its two weave places. The tail hangs on the spirit
// by the first piece's `link2`, and the pieces are chained by `link1`. The spirit holds no link to
// its tail, so the first piece must notice the spirit's death and delete the chain.
constexpr int kSpirits = 4;
constexpr int kTailPieces = 3;
constexpr int32_t kDeathmatchSpiritLife = 85;
constexpr int32_t kSeekFindBlocks = 6;
constexpr Fixed kMaxClimb = 15_units;
constexpr Fixed kTailGap = 14_units;
constexpr Fixed kTailDrop = 5_units;
constexpr Fixed kFirstPieceGap = 10_units;
constexpr Angle kFirstSpiritTurn = kAngle45 + kAngle45 / 2;

// The places in its two weaves at which a spirit starts, one pattern for each of the four.
int32_t WeaveStart(int spirit) {
  switch (spirit) {
    case 0:
      return P_GameRandom() & 7;
    case 1:
      return 32 + (P_GameRandom() & 7);
    case 2:
      return (32 + (P_GameRandom() & 7)) << 16;
    default: {
      // Two statements fix the order of the two rolls, which C++ would leave open within one
      // expression.
      const int32_t side = (32 + (P_GameRandom() & 7)) << 16;
      return side + 32 + (P_GameRandom() & 7);
    }
  }
}

// A spirit with a quarry flies as a charging thing that passes walls, one without as a plain
// missile. Forget must undo exactly the flags set here.
void Seek(MapObject& self, MapObject& quarry) {
  self.flags.Set(Flag::PassesWalls);
  self.flags.Set(Flag::Charging);
  self.flags.Clear(Flag::Missile);
  self.link1 = &quarry;
}

void Forget(MapObject& self) {
  self.link1 = nullptr;
  self.flags.Clear(Flag::PassesWalls);
  self.flags.Clear(Flag::Charging);
  self.flags.Set(Flag::Missile);
}

void FindQuarry(MapObject& self) {
  if (MapObject* quarry = P_SearchBlocksForTarget(self, kSeekFindBlocks)) Seek(self, *quarry);
}

void SpawnTail(MapObject& spirit) {
  MapObject* previous = nullptr;
  for (int i = 0; i < kTailPieces; ++i) {
    MapObject& piece = P_CreateMobj(spirit, Thing::SpiritTail);
    if (previous) {
      // The later pieces start one state further on than the first, which keeps them out of the
      // state that leads the tail.
      P_ChangeMobjState(piece, static_cast<State>(Number(piece.info().spawn_state) + 1));
      previous->link1 = &piece;
    } else {
      piece.link2 = &spirit;
    }
    previous = &piece;
  }
}

void ClimbToward(MapObject& self, const MapObject& quarry) {
  const Fixed goal = quarry.z + ((P_GameRandom() * quarry.height) >> 8);
  // The climb is spread over the tics needed to arrive. A goal 40 units up is cut to 15, and at 10
  // tics' distance that gives 1.5 units a tic. The tic count is held to at least 1 so that a near
  // quarry causes no division by zero.
  const Fixed climb = std::clamp(goal - self.z, -kMaxClimb, kMaxClimb);
  const Fixed speed = self.info().speed;
  const int32_t tics = speed != 0 ? P_QuickDistance(self, quarry) / speed : 0;
  self.vz = climb / std::max(1, tics);
}

// Keeps the piece `gap` from its leader, on the line between them.
void Follow(MapObject& piece, const MapObject& leader, Fixed gap) {
  const Fixed dx = piece.x - leader.x;
  const Fixed dy = piece.y - leader.y;
  const Fixed distance = P_QuickDistance(dx, dy);
  // A thing is listed by its position, so it is unlinked before the move and linked again after
  // it.
  P_UnlinkThing(piece);
  // So near the leader there is no usable direction and the ratio would grow huge, so the piece is
  // set apart in height alone.
  if (distance < 1_units) {
    piece.z = piece.z > leader.z ? leader.z + gap : leader.z - gap;
  } else {
    // With a gap of 10 and a distance of 30 the ratio is a third: a piece 30 away along x comes to
    // 10, and a height difference of 6 becomes 2.
    const Fixed ratio = M_FixedDivide(gap, distance);
    piece.x = leader.x + M_FixedMultiply(dx, ratio);
    piece.y = leader.y + M_FixedMultiply(dy, ratio);
    piece.z = leader.z + M_FixedMultiply(piece.z - leader.z, ratio);
  }
  P_LinkThing(piece);
}

}  // namespace

void A_SpiritRelease(MapObject& self) {
  MapObject* const struck = aim_target;
  for (int j = 0; j < kSpirits; ++j) {
    MapObject& spirit = P_CreateMobj(self, Thing::Spirit);
    // The spirits fan out evenly at 67.5, 22.5, -22.5 and -67.5 degrees from the shot's angle.
    spirit.angle = self.angle + kFirstSpiritTurn - kAngle45 * static_cast<Angle>(j);
    P_PushMobj(spirit, spirit.angle, spirit.info().speed);
    spirit.target = self.target;
    spirit.args[0] = 10;
    spirit.args[1] = 0;
    if (game.deathmatch) spirit.health = kDeathmatchSpiritLife;
    spirit.scratch2 = WeaveStart(j);
    if (struck) Seek(spirit, *struck);
    SpawnTail(spirit);
  }
}

void A_SpiritSeek(MapObject& self) {
  if (--self.health <= 0) {
    self.vx >>= 2;
    self.vy >>= 2;
    self.vz = 0;
    // A false result means that the spirit is gone and must not be touched again.
    if (!P_ChangeMobjState(self, self.info().death_state)) return;
    self.tics -= P_GameRandom() & 3;
    return;
  }
  if (MapObject* quarry = self.link1) {
    // A quarry that can no longer be shot, such as a corpse, is given up and another sought at
    // once.
    if (!quarry->flags.Has(Flag::Shootable) || !IsMonsterOrPlayer(*quarry)) {
      Forget(self);
      FindQuarry(self);
    } else {
      const Angle threshold = Degrees(self.args[0]);
      P_SteerToward(self, *quarry, threshold, threshold * 2);
      // The climb is reckoned anew every 16 tics, or at once when the two do not overlap in
      // height.
      if ((level.time & 15) == 0 || self.z > quarry->top() || self.top() < quarry->z) {
        ClimbToward(self, *quarry);
      }
    }
    // Its eagerness changes now and then, even on the tic that it lost what it sought.
    if ((level.time & 15) == 9) self.args[0] = static_cast<uint8_t>(5 + P_GameRandom() / 20);
  }
  // The weave, sideways and up and down.
  int32_t side = (self.scratch2 >> 16) & 63;
  int32_t height = self.scratch2 & 63;
  const Angle across = self.angle + kAngle90;
  const Vector2 back = Polar(across, 4 * Bob(side));
  // Random steps of 0 to 4 keep the spirits from weaving in unison.
  side = (side + P_GameRandom() % 5) & 63;
  const Vector2 forth = Polar(across, 4 * Bob(side));
  P_AttemptMove(self, self.x - back.x + forth.x, self.y - back.y + forth.y);
  self.z -= 2 * Bob(height);
  height = (height + P_GameRandom() % 5) & 63;
  self.z += 2 * Bob(height);
  self.scratch2 = (side << 16) + height;
}

void A_SpiritSeekScream(MapObject& self) {
  A_SpiritSeek(self);
  if (P_GameRandom() < 20) S_PlaySound(&self, Sound::SpiritActive);
  // A spirit released without a quarry gets its first one here, as A_SpiritSeek looks only for a
  // replacement.
  if (!self.link1) FindQuarry(self);
}

// Only the first piece runs this; it moves the ones behind it.
void A_SpiritTail(MapObject& self) {
  MapObject* spirit = self.link2;
  if (IsDying(spirit)) {
    Ref<MapObject> piece = &self;
    while (piece) {
      // The next link is read before the piece that holds it is deleted. The chain starts with
      // `self`, so nothing may use it afterwards.
      Ref<MapObject> next = piece->link1;
      P_DeleteMobj(*piece);
      piece = next;
    }
    return;
  }
  const Vector2 behind = Polar(spirit->angle + kAngle180, kTailGap);
  if (P_AttemptMove(self, spirit->x + behind.x, spirit->y + behind.y)) {
    self.z = spirit->z - kTailDrop;
  }
  // The second piece trails the first by 10 units and the third trails the second by 9.
  Fixed gap = kFirstPieceGap;
  for (MapObject *leader = &self, *piece = self.link1; piece;
       leader = piece, piece = piece->link1) {
    Follow(*piece, *leader, gap);
    gap -= 1_units;
  }
}

void A_SpiritPuff(MapObject& self) { P_CreateMobj(self, Thing::RodPuff); }

}  // namespace tw::sarnu
