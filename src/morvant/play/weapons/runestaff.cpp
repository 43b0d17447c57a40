// The runestaff, and the storms that its powered missile leaves above where it burst.
#include "morvant/play/weapons/weapon.h"

namespace tw::morvant {
namespace {

constexpr int32_t kOffbeatChance = 128;  // Half the missiles start on their second frame.
constexpr int32_t kDryChance = 25;       // Out of 256 calls of a storm make no drop.
constexpr int32_t kStormEndingHealth = 16;
constexpr int32_t kDefaultRainColour = 2;

// Outside network games every storm belongs to the first player, whatever its colour.
Player* StormOwner(const MapObject& storm) {
  const int32_t number = game.netgame ? storm.special2.value : 0;
  if (number < 0 || number >= kMaxPlayers) return nullptr;
  return &players[number];
}

}  // namespace

void A_RunestaffShot(Player& player, PlayerSprite&) {
  if (!HasACharge(player)) return;
  SpendAmmo(player, 1);
  MapObject* missile = P_LaunchPlayerMissile(*player.body, Thing::RunestaffMissile);
  if (missile && P_GameRandom() > kOffbeatChance) {
    P_ChangeMobjState(*missile, State::RunestaffMissileOffbeat);
  }
}

// The missile is marked even when it burst at once, since its storm still needs an owner.
void A_RunestaffShotPowered(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  SpendAmmo(player, PoweredCharges());
  MapObject* aimed = P_AimedThing(body);
  P_LaunchPlayerMissile(body, Thing::PoweredRunestaffMissile);
  if (!last_player_missile) return;
  MapObject& missile = *last_player_missile;
  missile.special2.value = game.netgame ? player.number() : kDefaultRainColour;
  missile.special1.object = aimed;
  S_PlaySound(&missile, Sound::RunestaffPowered);
}

void A_RunestaffSeek(MapObject& self) { P_SteerSeeker(self, 0xA000000, 0x1E000000); }

// A player keeps two storms at most: a third ends the one with less left to rain.
void A_RegisterRain(MapObject& self) {
  Player* owner = StormOwner(self);
  if (!owner || !game.player_in_game[owner->number()] || owner->health <= 0) return;
  if (owner->rain1 && owner->rain2) {
    Ref<MapObject>& weaker =
        owner->rain1->health < owner->rain2->health ? owner->rain1 : owner->rain2;
    if (weaker->health > kStormEndingHealth) weaker->health = kStormEndingHealth;
    weaker = nullptr;
  }
  (owner->rain1 ? owner->rain2 : owner->rain1) = &self;
}

void A_HideAboveCeiling(MapObject& self) { self.z = self.ceiling_z + 4_units; }

void A_RainStorm(MapObject& self) {
  if (self.health-- == 0) {
    P_ChangeMobjState(self, State::Null);
    if (Player* owner = StormOwner(self)) {
      if (owner->rain1 == &self) {
        owner->rain1 = nullptr;
      } else if (owner->rain2 == &self) {
        owner->rain2 = nullptr;
      }
    }
    return;
  }
  if (P_GameRandom() < kDryChance) return;
  const Fixed x = self.x + Units((P_GameRandom() & 127) - 64);
  const Fixed y = self.y + Units((P_GameRandom() & 127) - 64);
  const int32_t colour = self.special2.value;
  MapObject& drop =
      P_CreateMobj(x, y, kOnCeiling, static_cast<Thing>(Number(Thing::RainDrop1) + colour));
  drop.target = self.target;
  drop.vx = 1;  // So that it is checked against what it falls past.
  drop.vz = -drop.info().speed;
  drop.special2.value = colour;
  P_CheckMissileLaunch(drop);
  if ((self.special1.value & 31) == 0) S_PlaySound(&self, Sound::Rain);
  ++self.special1.value;
}

void A_RainDropImpact(MapObject& self) {
  if (self.z > self.floor_z) {
    P_ChangeMobjState(self, State::RainSplash1 + self.special2.value);
  } else if (P_GameRandom() < 40) {
    P_SplashOnFloor(self);
  }
}

}  // namespace tw::morvant
