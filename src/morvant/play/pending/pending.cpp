// Stand-ins, to be replaced as the object, monster, pickup, weapon and player code lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "engine/system/i_system.h"
#include "morvant/play/p_actions.h"
#include "morvant/play/p_enemy.h"
#include "morvant/play/p_inter.h"
#include "morvant/play/p_pspr.h"

namespace tw::morvant {

// Weak linkage lets an ordinary definition with the same signature take this one's place at link
// time without a duplicate-symbol error. The signature must match exactly, or the two become
// separate overloads and calls may still land here. A reference result has no null to return, so
// the body reports its own name through I_Error instead.
[[gnu::weak]] MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  I_Error("%s is not built yet", "P_CreateMobj");
}
// With this body a deleted object stays as it was, so a dropped item caught by P_CrushCheck
// remains in the level.
[[gnu::weak]] void P_DeleteMobj(MapObject& self) {}
// False is also what callers get when state 0 removes an object. One that tests the result will
// therefore treat the object as gone, although nothing has been removed here.
[[gnu::weak]] bool P_ChangeMobjState(MapObject& self, State state) { return false; }
[[gnu::weak]] bool P_ChangeMobjStateSilently(MapObject& self, State state) { return false; }
// Returns a reference as P_CreateMobj does, so it also ends in an error rather than an invented
// row.
[[gnu::weak]] const StateInfo& P_StateInfo(State state) {
  I_Error("%s is not built yet", "P_StateInfo");
}
[[gnu::weak]] void P_MobjTick(MapObject& self) {}
[[gnu::weak]] void P_BlasterMobjTick(MapObject& missile) {}
[[gnu::weak]] void P_MobjHorizontalMove(MapObject& self) {}
[[gnu::weak]] void P_MobjVerticalMove(MapObject& self) {}
[[gnu::weak]] void P_DetonateMissile(MapObject& missile) {}
[[gnu::weak]] void P_RespawnMonster(MapObject& self) {}
[[gnu::weak]] void P_SpawnPlayer(const MapThing& start) {}
[[gnu::weak]] void P_SpawnMapThing(const MapThing& spot) {}
[[gnu::weak]] void P_SpawnBulletPuff(Fixed x, Fixed y, Fixed z) {}
[[gnu::weak]] void P_SpawnBloodSplatter(Fixed x, Fixed y, Fixed z, MapObject& originator) {}
[[gnu::weak]] void P_SpawnRipperBlood(MapObject& missile) {}
// Null is a result that callers must already handle, since a missile that explodes on its first
// move gives it too.
[[gnu::weak]] MapObject* P_LaunchMissileAt(MapObject& source, MapObject& destination, Thing type) {
  return nullptr;
}
[[gnu::weak]] MapObject* P_LaunchMissileAngle(MapObject& source, Thing type, Angle angle,
                                              Fixed vz) {
  return nullptr;
}
[[gnu::weak]] MapObject* P_LaunchPlayerMissile(MapObject& source, Thing type) { return nullptr; }
[[gnu::weak]] MapObject* P_LaunchPlayerMissileAngle(MapObject& source, Thing type, Angle angle) {
  return nullptr;
}
[[gnu::weak]] bool P_CheckMissileLaunch(MapObject& missile) { return false; }
[[gnu::weak]] void P_ThrustThing(MapObject& self, Angle angle, Fixed move) {}
[[gnu::weak]] bool P_SteerSeeker(MapObject& missile, Angle threshold, Angle max_turn) {
  return false;
}
// The braces give 0, the answer for a turn that is not counter-clockwise. `delta` is not written,
// so it keeps the caller's value.
[[gnu::weak]] int P_AngleToward(const MapObject& source, const MapObject& target, Angle& delta) {
  return {};
}
// The braces produce the Terrain whose value is 0, whichever name that has, so the result follows
// the order of the enumeration.
[[gnu::weak]] Terrain P_FloorTerrain(const MapObject& self) { return {}; }
[[gnu::weak]] Terrain P_SplashOnFloor(MapObject& self) { return {}; }
[[gnu::weak]] void P_ClearMaceSpots() {}
[[gnu::weak]] void P_AddMaceSpot(const MapThing& spot) {}
[[gnu::weak]] void P_PlaceMace() {}
[[gnu::weak]] void P_MoveMaceToSpot(MapObject& mace) {}
// Health does not change with this body, yet callers carry on as after a hit: MissileContact still
// stops the missile and P_StompCheck still lets the teleport go on.
[[gnu::weak]] void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject* source,
                                 int32_t damage) {}
// The touched item stays in place. The mover's way is unaffected, since P_ThingContactCheck works
// that out before calling.
[[gnu::weak]] void P_SpecialThing(MapObject& item, MapObject& toucher) {}
[[gnu::weak]] void P_LoadLevel(int32_t episode, int32_t map, Skill skill) {}
// P_RunPlayTick calls this for each player in the game before the timer and the thinkers, which
// run as usual after an empty body.
[[gnu::weak]] void P_UpdatePlayer(Player& player) {}
[[gnu::weak]] void P_MovePlayerByCommand(Player& player) {}
[[gnu::weak]] void P_ThrustPlayer(Player& player, Angle angle, Fixed move) {}
[[gnu::weak]] void P_ComputeViewHeight(Player& player) {}
[[gnu::weak]] void P_PlayerDeathView(Player& player) {}
[[gnu::weak]] void G_PlayerReborn(Player& player) {}
[[gnu::weak]] bool P_GiveInventoryItem(Player& player, Artifact artifact, MapObject* pickup) {
  return false;
}
[[gnu::weak]] void P_UseInventoryItem(Player& player, Artifact artifact) {}
[[gnu::weak]] bool P_ApplyArtifact(Player& player, Artifact artifact) { return false; }
[[gnu::weak]] void P_DropInventoryItem(Player& player, int slot) {}
[[gnu::weak]] void P_NextInventoryItem(Player& player) {}
[[gnu::weak]] void P_NextInventoryItemOfConsole(Player& player) {}
// True would spare the player a killing blow, so false lets the blow take its course.
[[gnu::weak]] bool P_UseBlinkDeviceToSurvive(Player& player) { return false; }
[[gnu::weak]] void P_UseHealingToSurvive(Player& player, int32_t health_needed) {}
[[gnu::weak]] bool P_MorphPlayer(Player& player) { return false; }
[[gnu::weak]] bool P_UnmorphPlayer(Player& player) { return false; }
[[gnu::weak]] void P_MorphedPlayerTick(Player& player) {}
[[gnu::weak]] bool P_MorphMonster(MapObject& monster) { return false; }
[[gnu::weak]] void P_MorphThing(MapObject& thing) {}
[[gnu::weak]] void P_ArtifactTeleport(Player& player) {}
[[gnu::weak]] void P_ClearBossSpots() {}
[[gnu::weak]] void P_RecordBossSpot(Fixed x, Fixed y, Angle angle) {}
[[gnu::weak]] void P_TeleportToBossSpot(MapObject& boss) {}
[[gnu::weak]] void P_BossTeleportIfSpots(MapObject& boss) {}
[[gnu::weak]] void P_MaybeDropItem(MapObject& source, Thing type, int32_t amount, int32_t chance) {}
[[gnu::weak]] void P_ThrowDroppedItem(MapObject& source, Thing type, int32_t amount) {}
[[gnu::weak]] bool P_FindMonsterTarget(MapObject& monster) { return false; }
[[gnu::weak]] bool P_MorphedMonsterTime(MapObject& monster, int32_t tics) { return false; }
[[gnu::weak]] void P_RevertMorphedMonster(MapObject& monster) {}
[[gnu::weak]] int32_t P_KillAllMonsters() { return {}; }
[[gnu::weak]] void P_NoiseAlert(MapObject& target, MapObject& emitter) {}
[[gnu::weak]] void P_ShowMessage(Player& player, const char* text, bool priority) {}
// This and the P_Award functions below that return a bool answer false and change no field of the
// player.
[[gnu::weak]] bool P_GiveAmmo(Player& player, Ammo type, int32_t amount) { return false; }
[[gnu::weak]] bool P_AwardWeapon(Player& player, Weapon weapon) { return false; }
[[gnu::weak]] bool P_AwardHealth(Player& player, int32_t amount) { return false; }
[[gnu::weak]] bool P_AwardArmour(Player& player, int32_t armour_type) { return false; }
[[gnu::weak]] void P_AwardKey(Player& player, Key key) {}
[[gnu::weak]] bool P_AwardPower(Player& player, Power power) { return false; }
[[gnu::weak]] void P_MakeArtifactDormant(MapObject& item) {}
[[gnu::weak]] void P_HideItem(MapObject& item) {}
[[gnu::weak]] void P_KillThing(MapObject* source, MapObject& target) {}
// The row is returned by reference, so here too the only way out is the error.
[[gnu::weak]] const WeaponInfo& P_WeaponInfo(const Player& player, Weapon weapon) {
  I_Error("%s is not built yet", "P_WeaponInfo");
}
[[gnu::weak]] void P_SetPlayerSprite(Player& player, int slot, State state) {}
[[gnu::weak]] void P_RaisePendingWeapon(Player& player) {}
[[gnu::weak]] void P_MovePlayerSprites(Player& player) {}
[[gnu::weak]] void P_DropWeapon(Player& player) {}
// False normally follows the choice of another weapon. Here `pending_weapon` is left alone, so a
// caller sees only the refusal.
[[gnu::weak]] bool P_CheckWeaponAmmo(Player& player) { return false; }
[[gnu::weak]] void P_FireReadyWeapon(Player& player) {}
[[gnu::weak]] void P_RaiseBeak(Player& player) {}
[[gnu::weak]] void P_RestoreWeaponAfterMorph(Player& player, Weapon weapon) {}
[[gnu::weak]] void P_UpdateBeakHeight(Player& player) {}
// The virtual table is emitted with the destructor in p_mobj.cpp, and its entry for this function
// is bound at link time to whichever definition wins. With this body an object does nothing in its
// tic, whatever `blaster` says.
[[gnu::weak]] void MapObject::Think() {}
// Makes one empty weak action from a name: MaceLob would become A_MaceLob(Player&, PlayerSprite&),
// the form declared in p_pspr.h.
#define MORVANT_PENDING(name) \
  [[gnu::weak]] void A_##name(Player&, PlayerSprite&) {}
// The list applies the macro to each of its names, so the actions here follow the list without
// being written out. The macro must be undefined before it is defined again for object actions,
// which take a MapObject instead. A name in both lists would give two overloads, not a clash.
MORVANT_WEAPON_ACTIONS(MORVANT_PENDING)
#undef MORVANT_PENDING
#define MORVANT_PENDING(name) \
  [[gnu::weak]] void A_##name(MapObject&) {}
MORVANT_OBJECT_ACTIONS(MORVANT_PENDING)
#undef MORVANT_PENDING

}  // namespace tw::morvant
