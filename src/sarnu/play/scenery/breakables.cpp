// Pottery, suits of armour and burst corpses: the pieces they break into, and what they held.
#include "sarnu/data/script_things.h"
#include "sarnu/play/scenery/scenery.h"
#include "world/p_game.h"
#include "world/p_sight.h"

namespace tw::sarnu {
namespace {

constexpr int kArmorPieces = 10;
constexpr int32_t kDripChance = 128;

State StateAfter(State state, int32_t rows) { return static_cast<State>(Number(state) + rows); }

// The pieces of a pot or a corpse fly up and apart alike.
void ThrowPotPiece(MapObject& piece) {
  piece.vz = ((P_GameRandom() & 7) * 3 + 15) << 14;
  piece.vx = Spread(10);
  piece.vy = Spread(10);
}

// A breakable's first argument names its contents among the script types. A monster stays out of
// a game without monsters; a number past the table holds nothing.
void ReleaseContents(const MapObject& self) {
  const uint8_t contents = self.args[0];
  if (contents == 0 || contents >= kScriptThingTypes.size()) return;
  const Thing type = kScriptThingTypes[contents];
  if (game.no_monsters && thing_info[type].flags.Has(Flag::CountsAsKill)) return;
  P_CreateMobj(self, type);
}

// Within 45 degrees either side of the player's facing.
bool InViewOf(const MapObject& body, const MapObject& thing) {
  if (!P_CanSee(body, thing)) return false;
  const auto turn = static_cast<int32_t>(R_AngleFromPoint(body, thing) - body.angle);
  return turn >= -static_cast<int32_t>(kAngle45) && turn <= static_cast<int32_t>(kAngle45);
}

bool SeenByAPlayer(const MapObject& thing) {
  if (!game.netgame) {
    const MapObject* body = ConsolePlayer().body;
    return body && InViewOf(*body, thing);
  }
  for (int i = 0; i < kMaxPlayerSlots; ++i) {
    if (!game.player_in_game[i] || !players[i].body) continue;
    if (InViewOf(*players[i].body, thing)) return true;
  }
  return false;
}

}  // namespace

void A_PotShatter(MapObject& self) {
  const int count = (P_GameRandom() & 3) + 3;
  MapObject* piece = nullptr;
  for (int i = 0; i < count; ++i) {
    piece = &P_CreateMobj(self, Thing::PotBit);
    P_ChangeMobjState(*piece, StateAfter(piece->info().spawn_state, P_GameRandom() % 5));
    ThrowPotPiece(*piece);
  }
  S_PlaySound(piece, Sound::PotteryExplode);
  ReleaseContents(self);
  P_DeleteMobj(self);
}

void A_PotBitPick(MapObject& self) {
  P_ChangeMobjState(self, StateAfter(self.info().death_state, P_GameRandom() % 5 + 1));
  self.tics = 256 + 2 * P_GameRandom();
}

// A piece lies still only while nobody is looking at it.
void A_PotBitWait(MapObject& self) {
  if (SeenByAPlayer(self)) P_ChangeMobjState(self, StateAfter(self.state, -1));
}

void A_CorpseBurst(MapObject& self) {
  const int count = (P_GameRandom() & 3) + 3;
  for (int i = 0; i < count; ++i) {
    MapObject& piece = P_CreateMobj(self, Thing::CorpsePiece);
    P_ChangeMobjState(piece, StateAfter(piece.info().spawn_state, P_GameRandom() % 3));
    ThrowPotPiece(piece);
  }
  MapObject& skull = P_CreateMobj(self, Thing::CorpsePiece);
  P_ChangeMobjState(skull, State::CorpseSkull);
  ThrowPotPiece(skull);
  S_PlaySound(&skull, Sound::FireDemonDeath);
  P_DeleteMobj(self);
}

void A_ArmorShatter(MapObject& self) {
  MapObject* piece = nullptr;
  for (int i = 0; i < kArmorPieces; ++i) {
    const Fixed z = self.z + P_GameRandom() * self.height / 256;
    const Fixed y = self.y + ((P_GameRandom() - 128) << 12);
    const Fixed x = self.x + ((P_GameRandom() - 128) << 12);
    piece = &P_CreateMobj(x, y, z, Thing::ArmorChunk);
    P_ChangeMobjState(*piece, StateAfter(piece->info().spawn_state, i));
    piece->vz = ((P_GameRandom() & 7) + 5) << 16;
    piece->vx = Spread(10);
    piece->vy = Spread(10);
  }
  S_PlaySound(piece, Sound::SuitofArmorBreak);
  ReleaseContents(self);
  P_DeleteMobj(self);
}

void A_CorpseDrip(MapObject& self) {
  if (P_GameRandom() > kDripChance) return;
  P_CreateMobj(Above(self, self.height / 2), Thing::BloodDrip);
}

}  // namespace tw::sarnu
