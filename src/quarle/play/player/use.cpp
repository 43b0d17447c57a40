// Using the items that a player carries, and throwing them down; a beacon is thrown to be used.

#include <string>

#include "engine/patch/deh_str.h"
#include "quarle/play/p_award.h"
#include "quarle/play/p_move.h"
#include "world/m_random.h"
#include "world/p_angles.h"

namespace tw::quarle {
namespace {

constexpr size_t kUsedMessageLength = 43;
constexpr int32_t kSurgeryHealth = 200;
constexpr int32_t kMedPatchHealth = 10;
constexpr int32_t kMedicalKitHealth = 25;
constexpr int32_t kScannedMapTics = 2800;

constexpr Fixed kThrowGap = 4_units;  // Between the thrower's box and the thing's.
constexpr Fixed kThrowRise = 10_units;
constexpr Fixed kThrowSpeed = 5_units;
constexpr Fixed kThrowLift = 1_units;

// What leaves the inventory in one throw: one item, or for coins the largest piece that the
// player can make up.
struct Parcel {
  Thing type;
  int32_t count;
};
constexpr Parcel kCoinPieces[] = {
    {Thing::CoinChest, 50}, {Thing::CoinSack, 25}, {Thing::TenCoins, 10}, {Thing::Coin, 1}};

// Along a diagonal two boxes that lie side by side overlap, so a direction within 450 fine
// angles of one is turned to the end of that band.
constexpr uint32_t kDiagonalBand = 450;

uint32_t ThrowDirection(const MapObject& body) {
  const int32_t first = P_GameRandom();
  const int32_t second = P_GameRandom();
  const Angle angle = body.angle + static_cast<Angle>(first - second) * 0x40000;
  const uint32_t fine = angle >> kAngleToFineShift;
  for (uint32_t diagonal = kFineAngles / 8; diagonal < kFineAngles; diagonal += kFineAngles / 4) {
    if (fine >= diagonal - kDiagonalBand && fine < diagonal + kDiagonalBand) {
      return diagonal + kDiagonalBand;
    }
  }
  return fine;
}

struct Throw {
  MapObject& thing;
  uint32_t fine;  // Its direction.
};

// The thing appears just clear of the thrower, a little above its feet.
Throw ThrowOut(const MapObject& body, Thing type) {
  const uint32_t fine = ThrowDirection(body);
  const Fixed reach = body.radius + thing_info[type].radius + kThrowGap;
  MapObject& thing =
      P_CreateMobj(body.x + M_FixedMultiply(reach, FineCosine(fine)),
                   body.y + M_FixedMultiply(reach, FineSine(fine)), body.z + kThrowRise, type);
  return {thing, fine};
}

void Launch(const Throw& thrown) {
  thrown.thing.vx += M_FixedMultiply(kThrowSpeed, FineCosine(thrown.fine));
  thrown.thing.vy += M_FixedMultiply(kThrowSpeed, FineSine(thrown.fine));
  thrown.thing.vz = kThrowLift;
}

bool Fits(MapObject& thing) {
  if (P_TestPosition(thing, thing.x, thing.y)) return true;
  P_DeleteMobj(thing);
  return false;
}

// The beacon calls the rebels of its owner's side once it has landed.
bool PlaceBeacon(Player& player) {
  MapObject* body = player.body.get();
  if (!body) return false;
  const Throw thrown = ThrowOut(*body, Thing::Beacon);
  MapObject& beacon = thrown.thing;
  beacon.target = body;
  beacon.allegiance = static_cast<uint8_t>(player.allegiance);
  Launch(thrown);
  P_ChangeMobjState(beacon, beacon.info().see_state);
  return Fits(beacon);
}

bool ScanLevel(Player& player) {
  int32_t& map = player.powers[Power::Map];
  if (map == 0) {
    player.Tell("The scanner won't work without a map!");
    return false;
  }
  map = kScannedMapTics;
  return true;
}

// True when the item did something.
bool Apply(Player& player, Sprite sprite) {
  switch (sprite) {
    case Sprite::TRGR:
      return P_AwardPower(player, Power::Targeter);
    case Sprite::SURG:
      return P_AwardHealth(player, kSurgeryHealth);
    case Sprite::BECN:
      return PlaceBeacon(player);
    case Sprite::ARM1:
      return P_AwardArmor(player, kMetalArmour);
    case Sprite::ARM2:
      return P_AwardArmor(player, kLeatherArmour);
    case Sprite::PTCH:
      return P_AwardHealth(player, kMedPatchHealth);
    case Sprite::MKIT:
      return P_AwardHealth(player, kMedicalKitHealth);
    case Sprite::SHAD:
      return P_AwardPower(player, Power::Invisibility);
    case Sprite::SUIT:
      return P_AwardPower(player, Power::EnvironmentSuit);
    case Sprite::SCNR:
      return ScanLevel(player);
    default:
      return false;
  }
}

}  // namespace

bool P_ActivateInventoryItem(Player& player, Sprite sprite) {
  if (player.cheats.Has(kCheatBurning)) return false;
  InventorySlot* slot = player.inventory.Find(sprite);
  if (!slot || !Apply(player, sprite)) return false;

  const char* name = thing_info[slot->type].name;
  P_TakeInventoryItems(player, *slot, 1);
  player.message = DEH_FormatReplaced("You used the %s.", name ? DEH_LookupString(name) : "Item")
                       .substr(0, kUsedMessageLength);
  if (player.is_console()) player.Hear(Sound::ItemPickup);
  return true;
}

void P_ThrowInventoryItem(Player& player, Sprite sprite) {
  InventorySlot* slot = player.inventory.Find(sprite);
  MapObject* body = player.body.get();
  if (!slot || slot->amount == 0 || !body) return;

  Parcel thrown{slot->type, 1};
  if (slot->type == Thing::Coin) {
    for (const Parcel& piece : kCoinPieces) {
      if (slot->amount >= piece.count) {
        thrown = piece;
        break;
      }
    }
  }

  const Throw out = ThrowOut(*body, thrown.type);
  MapObject& thing = out.thing;
  thing.flags.Set({Flag::Dropped, Flag::Pickup});
  if (!Fits(thing)) return;
  thing.angle = out.fine << kAngleToFineShift;
  thing.vx = body->vx;
  thing.vy = body->vy;
  Launch(out);
  P_TakeInventoryItems(player, *slot, thrown.count);
}

}  // namespace tw::quarle
