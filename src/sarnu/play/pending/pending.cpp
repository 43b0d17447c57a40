// Stand-ins, to be replaced as the object, map, player, weapon, scenery and monster code lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "engine/system/i_system.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_corpses.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_enemy.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_morph.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_play.h"
#include "sarnu/play/p_scenery.h"
#include "sarnu/play/p_spawn.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_tid.h"
#include "sarnu/play/p_weapon.h"

namespace tw::sarnu {

// Gives the functions of the game's play code weak definitions that do almost nothing, so that
// callers link. Where an ordinary definition with the same signature is linked in, the linker
// takes that one and drops the weak body without a duplicate-symbol error. Bodies that return a
// value give null or the value-initialised result, such as false or 0. The three that return a
// reference have no such neutral answer, and stop with I_Error instead. None of the bodies touches
// its arguments or the shared state, so there is no order of calls to keep. The macros at the end
// do the same for whole lists of action functions.
[[gnu::weak]] void MapObject::Think() {}
// The virtual table of MapObject needs an address for this and for Think, even if neither is
// called. Neither body decides where the table is emitted: the destructor is declared first and
// not inline, so the table goes with that. With the empty body no link is reported to `visit`,
// neither target nor link1 nor link2.
[[gnu::weak]] void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {}
[[gnu::weak]] void P_RunAction(Action action, MapObject& self) {}
// An overload, not a repeat: the parameter types are part of the linked name, so each of the two
// P_RunAction bodies is replaced on its own. A definition whose parameters differ even slightly
// would count as another overload and leave this one in force.
[[gnu::weak]] void P_RunAction(Action action, Player& player, PlayerSprite& overlay) {}
[[gnu::weak]] Fixed P_AimSlope(const MapObject& shooter, Angle angle, Fixed range) { return {}; }
[[gnu::weak]] bool P_HitscanAttack(MapObject& shooter, const Blow& blow) { return {}; }
[[gnu::weak]] void P_BlastDamage(MapObject& spot, MapObject* source, const Blast& blast) {}
[[gnu::weak]] void P_CreateBloodSpray(const Position& at, MapObject& victim) {}
[[gnu::weak]] void P_CreateTrailBlood(const MapObject& missile) {}
[[gnu::weak]] bool P_GiveMana(Player& player, Mana kind, int32_t amount) { return {}; }
[[gnu::weak]] bool P_GiveBothManas(Player& player, int32_t amount) { return {}; }
[[gnu::weak]] bool P_GrantHealth(Player& player, int32_t amount) { return {}; }
[[gnu::weak]] bool P_GrantKey(Player& player, int key) { return {}; }
[[gnu::weak]] bool P_GrantPower(Player& player, Power power) { return {}; }
[[gnu::weak]] bool P_GrantArmor(Player& player, Armor slot, int32_t amount) { return {}; }
[[gnu::weak]] Fixed P_Protection(const Player& player) { return {}; }
[[gnu::weak]] void P_ResetCorpseQueue(bool scan) {}
[[gnu::weak]] void P_ForgetCorpses() {}
[[gnu::weak]] void P_UnqueueCorpse(const MapObject& corpse) {}
[[gnu::weak]] void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject* source,
                                 int32_t damage) {}
[[gnu::weak]] void P_KillObject(MapObject* source, MapObject& target) {}
// A reference must name a real object, so there is nothing harmless to return. The body has no
// return statement and relies on I_Error not coming back.
[[gnu::weak]] MapObject& P_LavaInflictor() { I_Error("%s is not built yet", "P_LavaInflictor"); }
[[gnu::weak]] void P_ApplyFallingDamage(Player& player) {}
[[gnu::weak]] void P_AddPoison(Player& player, MapObject* poisoner, int32_t amount) {}
[[gnu::weak]] void P_ApplyPoisonDamage(Player& player, MapObject* source, int32_t damage,
                                       PoisonPain pain) {}
[[gnu::weak]] int P_KillAllMonsters() { return {}; }
// False is the answer for a player who cannot carry another, and inventory, inventory_slots and
// artifact_count stay as they were.
[[gnu::weak]] bool P_GrantArtifact(Player& player, Artifact type) { return {}; }
[[gnu::weak]] void P_UseArtifactFromInventory(Player& player, Artifact type) {}
// False means that the item is not spent, so a caller that goes by the result keeps it in its
// slot.
[[gnu::weak]] bool P_ActivateInventoryItem(Player& player, Artifact type) { return {}; }
[[gnu::weak]] void P_RemoveFromInventorySlot(Player& player, int32_t slot) {}
[[gnu::weak]] void P_SpendInventoryItem(Player& player, int32_t slot) {}
[[gnu::weak]] void P_MoveInventoryCursor(Player& player) {}
[[gnu::weak]] void P_UseHealthReserve(Player& player, int32_t needed) {}
// Null is already a normal result for the launchers, given when a missile bursts at once, so
// callers have to test for it anyway. No object is created, and last_player_missile keeps its
// value through the player launchers below.
[[gnu::weak]] MapObject* P_LaunchMissile(MapObject& source, const MapObject* destination,
                                         Thing type) {
  return nullptr;
}
[[gnu::weak]] MapObject* P_LaunchMissileFromPoint(const Position& from, MapObject& source,
                                                  const MapObject* destination, Thing type) {
  return nullptr;
}
[[gnu::weak]] MapObject* P_LaunchBossMissile(const Position& from, MapObject& source,
                                             const MapObject* destination, Thing type) {
  return nullptr;
}
[[gnu::weak]] MapObject* P_LaunchMissileAtAngle(MapObject& source, Thing type, Angle angle,
                                                Fixed vz) {
  return nullptr;
}
[[gnu::weak]] MapObject* P_LaunchMissileAtAngleSpeed(MapObject& source, Thing type, Angle angle,
                                                     Fixed vz, Fixed speed) {
  return nullptr;
}
[[gnu::weak]] MapObject* P_LaunchPlayerMissile(MapObject& body, Thing type) { return nullptr; }
[[gnu::weak]] MapObject* P_LaunchPlayerMissileAtAngle(MapObject& body, Thing type, Angle angle) {
  return nullptr;
}
[[gnu::weak]] MapObject* P_LaunchPlayerMissileFrom(MapObject& body, const Position& feet,
                                                   Thing type, Angle angle) {
  return nullptr;
}
[[gnu::weak]] bool P_TryMissileStart(MapObject& missile) { return {}; }
[[gnu::weak]] void P_BurstMissile(MapObject& missile) {}
[[gnu::weak]] int32_t P_TravelTime(const Position& from, const Position& to, Fixed speed) {
  return {};
}
// Value-initialising the Turn gives leftward = false and size = 0, a turn of no angle at all.
[[gnu::weak]] Turn P_AngleTowardMobj(const MapObject& source, const Position& target) { return {}; }
[[gnu::weak]] void P_SteerToward(MapObject& self, const Position& goal, Angle threshold,
                                 Angle max_turn) {}
// The same answer as for a missile whose link1 is empty; its momentum and angle stay unchanged.
[[gnu::weak]] bool P_HomeOnTarget(MapObject& missile, Angle threshold, Angle max_turn) {
  return {};
}
[[gnu::weak]] bool UsesLink1(Thing type) { return {}; }
[[gnu::weak]] bool UsesLink2(Thing type) { return {}; }
// The inline overload that takes a Position forwards its x, y and z here, so it ends in this error
// too.
[[gnu::weak]] MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  I_Error("%s is not built yet", "P_CreateMobj");
}
[[gnu::weak]] void P_DeleteMobj(MapObject& self) {}
// By the contract in p_mobj.h, false says that the object is gone, and callers may stop using it
// on that account. This body neither removes the object nor changes its state field.
[[gnu::weak]] bool P_ChangeMobjState(MapObject& self, State state) { return {}; }
[[gnu::weak]] bool P_ChangeMobjStateQuiet(MapObject& self, State state) { return {}; }
[[gnu::weak]] void P_SpawnTeleportFog(const Position& feet) {}
// False agrees with the rule for the morph functions that nothing changed: morph_tics and the body
// stay as they are.
[[gnu::weak]] bool P_TurnPlayerIntoPig(Player& player) { return {}; }
[[gnu::weak]] bool P_UndoPlayerMorph(Player& player) { return {}; }
[[gnu::weak]] bool P_TurnMonsterIntoPig(MapObject& monster) { return {}; }
[[gnu::weak]] bool P_TryUnmorphMonster(MapObject& pig) { return {}; }
[[gnu::weak]] Fixed FloatBob(int32_t index) { return {}; }
[[gnu::weak]] void P_EndCharge(MapObject& self) {}
// This is an absolute height of 0, not a change of 0: an object with z at 64 units gets 0 back,
// not 64.
[[gnu::weak]] Fixed P_NextHeight(const MapObject& self) { return {}; }
[[gnu::weak]] void P_MoveMobj(MapObject& self) {}
[[gnu::weak]] void P_MoveFastMissile(MapObject& self) {}
// False reads as blocked. This and the three tests below leave the object where it is, and do not
// write `probe` or blocking_mobj, so those still describe whatever was tested before.
[[gnu::weak]] bool P_TestPosition(MapObject& self, Fixed x, Fixed y) { return {}; }
[[gnu::weak]] bool P_AttemptMove(MapObject& self, Fixed x, Fixed y) { return {}; }
[[gnu::weak]] bool P_FitsAtPosition(MapObject& self) { return {}; }
[[gnu::weak]] bool P_TeleportTo(MapObject& self, Fixed x, Fixed y) { return {}; }
[[gnu::weak]] MapObject* P_FindThingUnder(MapObject& self) { return nullptr; }
[[gnu::weak]] void P_CrushContact(MapObject& thing) {}
[[gnu::weak]] void P_InitWorldRules() {}
[[gnu::weak]] void P_ForgetActors() {}
[[gnu::weak]] void G_ResetPlayer(Player& player) {}
[[gnu::weak]] void P_UpdatePlayer(Player& player) {}
[[gnu::weak]] void P_PushPlayer(Player& player, Angle angle, Fixed amount) {}
// The default for `priority` stands in the header's declaration and may not be given again here.
[[gnu::weak]] void P_ShowMessage(Player& player, std::string_view text, Priority priority) {}
[[gnu::weak]] void P_ShowYellowMessage(Player& player, std::string_view text, Priority priority) {}
[[gnu::weak]] void P_ClearPlayerMessage(Player& player) {}
[[gnu::weak]] bool P_StartLocalQuake(const SpecialArgs& args) { return {}; }
[[gnu::weak]] void P_RemoveBridge(MapObject& bridge) {}
[[gnu::weak]] const MapThing& P_PlayerStart(int32_t group, int player) {
  I_Error("%s is not built yet", "P_PlayerStart");
}
[[gnu::weak]] void P_SpawnMapThing(const MapThing& thing) {}
[[gnu::weak]] void P_LoadThings() {}
[[gnu::weak]] void P_SpawnPlayer(const MapThing& start) {}
[[gnu::weak]] ActorFlags P_PlayerTranslation(const Player& player) { return {}; }
// flat_terrain stays empty, and flats beyond its end count as solid, which agrees with the value
// that P_TerrainUnderMobj returns below.
[[gnu::weak]] void P_TerrainTableInit() {}
[[gnu::weak]] Terrain P_TerrainUnderMobj(const MapObject& self) { return {}; }
[[gnu::weak]] void P_UpdateFloorClip(MapObject& self) {}
// The zero value of Terrain is Solid, which here means that no liquid splashed.
[[gnu::weak]] Terrain P_SplashOnFloor(MapObject& self) { return {}; }
[[gnu::weak]] void P_CreateTIDList() {}
[[gnu::weak]] void P_InsertMobjIntoTIDList(MapObject& self, int32_t tid) {}
[[gnu::weak]] void P_UnlistMobjTID(MapObject& self) {}
// Null ends a search at once. `position` is not written, but P_FirstMobjWithTID and
// P_ForEachMobjWithTID start it at kBeforeFirstTID (-1), which is also its value at the end of a
// search. The loop in P_ForEachMobjWithTID therefore stops before its first visit.
[[gnu::weak]] MapObject* P_NextMobjWithTID(int32_t tid, int32_t& position) { return nullptr; }
[[gnu::weak]] void P_SetPlayerSprite(Player& player, State state) {}
[[gnu::weak]] void P_SetPlayerSpriteQuiet(Player& player, State state) {}
[[gnu::weak]] void P_SetupWeaponSprites(Player& player) {}
[[gnu::weak]] void P_TickWeaponSprites(Player& player) {}
[[gnu::weak]] void P_LowerWeaponForDeath(Player& player) {}
[[gnu::weak]] void P_ReadyPigWeapon(Player& player) {}
[[gnu::weak]] void P_RestoreWeaponAfterMorph(Player& player, Weapon weapon) {}
// A cost of 0, in step with P_SpendMana below, which takes nothing from the player's mana.
[[gnu::weak]] int32_t P_ManaPerShot(const Player& player) { return {}; }
[[gnu::weak]] void P_SpendMana(Player& player, Mana kind) {}

[[gnu::weak]] bool P_StepMonster(MapObject& self) { return {}; }
[[gnu::weak]] bool P_TryStep(MapObject& self) { return {}; }
[[gnu::weak]] void P_NewChaseDir(MapObject& self) {}
[[gnu::weak]] void P_FaceMoveDir(MapObject& self) {}
[[gnu::weak]] bool P_SeekPlayerTarget(MapObject& self, bool all_around) { return {}; }
[[gnu::weak]] bool P_SeekMonsterTarget(MapObject& self) { return {}; }
[[gnu::weak]] void P_AlertByHearing(MapObject& target, MapObject& emitter) {}
[[gnu::weak]] bool P_InMeleeReach(const MapObject& self) { return {}; }
[[gnu::weak]] bool P_InLungeReach(const MapObject& self) { return {}; }
[[gnu::weak]] bool P_WantsMissile(MapObject& self) { return {}; }
[[gnu::weak]] MapObject* P_SearchBlocksForTarget(MapObject& seeker, int32_t blocks) {
  return nullptr;
}
[[gnu::weak]] void P_SpikeStomp(MapObject& spike) {}
[[gnu::weak]] bool P_SinkIntoFloor(MapObject& self) { return {}; }
[[gnu::weak]] bool P_RiseFromFloor(MapObject& self) { return {}; }

// Pastes the name behind A_, so a list entry Example would define A_Example(Player&,
// PlayerSprite&). Each expansion is a complete function body and needs no semicolon after it.
#define SARNU_WEAK_WEAPON_ACTION(name) \
  [[gnu::weak]] void A_##name(Player& player, PlayerSprite& overlay) {}
#define SARNU_WEAK_OBJECT_ACTION(name) \
  [[gnu::weak]] void A_##name(MapObject& self) {}
// Each list macro applies the macro it is given to its names, so a name added to a list gets its
// weak body here without another edit. The two parameter lists match the two P_RunAction
// overloads, and a name in both lists would give two overloads, not a clash.
SARNU_WEAPON_ACTIONS(SARNU_WEAK_WEAPON_ACTION)
SARNU_OBJECT_ACTIONS(SARNU_WEAK_OBJECT_ACTION)

}  // namespace tw::sarnu
