/*
 * Builds a small level for the monster tests and defines, under their usual names, the game
 * functions that monster actions call. Most effects are not carried out but written as a line of
 * text to calls or sounds, which the tests compare. A test calls StartLevel first, places things
 * with Spawn and SpawnPlayer, sets the switches it needs, runs an action and reads the lines.
 * StartLevel resets the switches, so they must be set after it. Moves do happen, through
 * P_AttemptMove, with may_move_to as their judge.
 */
#include "monster_world.h"

#include "engine/util/m_string.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/level/p_world.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_corpses.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_scenery.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_tid.h"
#include "sarnu/play/p_weapon.h"
#include "world/m_random.h"
#include "world/p_blockmap.h"
#include "world/p_geometry.h"
#include "world/p_probe.h"
#include "world/small_world.h"

namespace tw::sarnu {

namespace test {

std::vector<std::string> calls;
// Kept apart from calls, so that a sound does not shift the positions of the other lines.
std::vector<std::string> sounds;
// While empty, it permits all moves.
std::function<bool(const MapObject&, Fixed, Fixed)> may_move_to;
bool objects_fit = true;
// Makes launches return null, as for a missile that hits something where it starts.
bool launches_burst = false;
Terrain terrain_underfoot = Terrain::Solid;

namespace {

// Removed things leave a null entry behind, so the positions held by a running search stay valid.
std::vector<Ref<MapObject>> listed;  // The thing-ID list, in order of listing.

void Record(std::string call) { calls.push_back(std::move(call)); }

// Reads the subsector, so it has to come after P_LinkThing.
void Settle(MapObject& self) {
  self.floor_z = self.subsector->sector->floor_height;
  self.ceiling_z = self.subsector->sector->ceiling_height;
}

MapObject* Missile(MapObject& source, Thing type, const char* how) {
  // Recorded before the burst check, so tests can count launches that gave no missile.
  Record(M_Format("missile %d from %d %s", Number(type), Number(source.type), how));
  if (launches_burst) return nullptr;
  MapObject& missile = Spawn(type, 0, 0);
  P_UnlinkThing(missile);
  missile.x = source.x;
  missile.y = source.y;
  missile.z = source.z;
  P_LinkThing(missile);
  missile.target = &source;
  return &missile;
}

}  // namespace

void StartLevel(const sample::MapBuilder& map) {
  // The list refers to thinkers, so it is emptied before they are cleared.
  listed.clear();
  P_ClearThinkers();
  tw::test::LoadMap(map.Build(), kSarnuWorldRules);
  // Sends moves made by the shared world code to the P_AttemptMove below, and so to may_move_to.
  world_rules.attempt_move = [](Actor& actor, Fixed x, Fixed y) {
    return P_AttemptMove(AsMapObject(actor), x, y);
  };
  calls.clear();
  sounds.clear();
  may_move_to = nullptr;
  objects_fit = true;
  launches_burst = false;
  terrain_underfoot = Terrain::Solid;
  // Also takes all players out of the game; a slot counts again once SpawnPlayer fills it.
  game = {};
  game.skill = Skill::Medium;
  max_players = kMaxPlayerSlots;
  for (Player& player : players) player = {};
  // Gives each test the same sequence of draws, whatever ran before it.
  M_ResetRandom();
}

void StartLevel() {
  sample::MapBuilder map;
  map.AddSector(sample::Box(0, 0, 1024, 1024));
  StartLevel(map);
}

// Takes whole map units and records nothing, so the things a test places itself do not show up in
// calls. The state is assigned without running its action or setting tics.
MapObject& Spawn(Thing type, int x, int y, int z) {
  const ThingInfo& info = thing_info[type];
  MapObject& self = P_NewThinker<MapObject>();
  self.type = type;
  self.x = Units(x);
  self.y = Units(y);
  self.z = Units(z);
  self.radius = info.radius;
  self.height = info.height;
  self.flags = info.flags;
  self.flags2 = info.flags2;
  self.health = info.spawn_health;
  self.reaction_time = info.reaction_time;
  self.state = info.spawn_state;
  P_LinkThing(self);
  Settle(self);
  return self;
}

MapObject& SpawnPlayer(int x, int y, int slot) {
  MapObject& body = Spawn(Thing::FighterPlayer, x, y);
  // Body and player refer to each other and both carry a health; a test that wants a dead player
  // can clear the player's alone.
  Player& player = players[slot];
  game.player_in_game[slot] = true;
  player.body = &body;
  player.health = body.health = 100;
  body.player = &player;
  return body;
}

// Tries all 256 places in the random sequence until count draws in a row are wanted, then goes
// back to the start of that run. Call it right before the action: any draw in between uses up part
// of the run, and draws after the run are left to chance.
void NextDrawsAre(const std::function<bool(int32_t)>& wanted, int count) {
  for (int start = 0; start < 256; ++start) {
    random_streams.play_index = static_cast<uint8_t>(start);
    bool all = true;
    for (int i = 0; i < count && all; ++i) all = wanted(P_GameRandom());
    if (all) {
      // The trial draws have moved the index on, so it is put back.
      random_streams.play_index = static_cast<uint8_t>(start);
      return;
    }
  }
  ADD_FAILURE() << "no run of draws is wanted";
}

}  // namespace test

using test::Record;

// Things do nothing by themselves, so what a test sees was done by the action it called.
void MapObject::Think() {}
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {
  visit(target);
  visit(link1);
  visit(link2);
}

bool UsesLink1(Thing) { return true; }
bool UsesLink2(Thing) { return false; }

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  Record(M_Format("create %d", Number(type)));
  // Spawn takes whole units while x and y are Fixed, so the thing is made at the origin and then
  // moved. It is settled again because the sector may be another one.
  MapObject& self = test::Spawn(type, 0, 0);
  P_UnlinkThing(self);
  self.x = x;
  self.y = y;
  self.z = z;
  P_LinkThing(self);
  test::Settle(self);
  return self;
}

void P_DeleteMobj(MapObject& self) {
  Record(M_Format("delete %d", Number(self.type)));
  // The thing leaves the ID list, the corpse queue and the map before it is marked removed, so no
  // search can still come upon it.
  P_UnlistMobjTID(self);
  P_UnqueueCorpse(self);
  P_UnlinkThing(self);
  P_MarkThinkerRemoved(self);
}

// Neither runs the new state's action nor sets tics, except that State::Retired retires the
// corpse. On false the object has been deleted and the caller must not go on using it.
bool P_ChangeMobjState(MapObject& self, State state) {
  Record(M_Format("state %d of %d", Number(state), Number(self.type)));
  self.state = state;
  if (state == State::Null) {
    P_DeleteMobj(self);
    return false;
  }
  if (state == State::Retired) A_RetireCorpse(self);
  return true;
}

void P_ApplyDamage(MapObject& target, MapObject*, MapObject* source, int32_t damage) {
  // Health is left as it was, so no target dies in the middle of an action.
  Record(M_Format("damage %d to %d%s", damage, Number(target.type),
                  source ? M_Format(" from %d", Number(source->type)).c_str() : ""));
}

void P_BlastDamage(MapObject& spot, MapObject* source, const Blast& blast) {
  Record(M_Format("blast %d/%d from %d%s%s", blast.damage, blast.distance, Number(spot.type),
                  source ? M_Format(" for %d", Number(source->type)).c_str() : "",
                  blast.hurts_source ? " hurting it" : ""));
}

Terrain P_SplashOnFloor(MapObject& self) {
  Record(M_Format("splash %d", Number(self.type)));
  return Terrain::Solid;
}

Terrain P_TerrainUnderMobj(const MapObject&) { return test::terrain_underfoot; }

void P_ScatterSpikeDirt(MapObject& self, Fixed) { Record(M_Format("dirt %d", Number(self.type))); }

bool P_AttemptMove(MapObject& self, Fixed x, Fixed y) {
  // Cleared for a refused move too, so no lines of an earlier move remain.
  probe.spechit.Clear();
  // Walls and other things are not checked; a test that wants an obstacle says so in may_move_to.
  if (test::may_move_to && !test::may_move_to(self, x, y)) return false;
  P_UnlinkThing(self);
  self.x = x;
  self.y = y;
  P_LinkThing(self);
  test::Settle(self);
  return true;
}

bool P_FitsAtPosition(MapObject&) { return test::objects_fit; }

MapObject* P_LaunchMissile(MapObject& source, const MapObject* destination, Thing type) {
  // Returns before anything is recorded, so a shot without a target leaves no trace in calls.
  if (!destination) return nullptr;
  return test::Missile(source, type, M_Format("at %d", Number(destination->type)).c_str());
}

MapObject* P_LaunchMissileFromPoint(const Position&, MapObject& source,
                                    const MapObject* destination, Thing type) {
  if (!destination) return nullptr;
  // The given position is ignored and the missile starts at the source; "aside" in the line tells
  // the two kinds of launch apart.
  return test::Missile(source, type, M_Format("aside at %d", Number(destination->type)).c_str());
}

MapObject* P_LaunchMissileAtAngle(MapObject& source, Thing type, Angle angle, Fixed vz) {
  MapObject* missile = test::Missile(source, type, M_Format("at angle %u", angle).c_str());
  if (missile) missile->vz = vz;
  return missile;
}

bool P_HomeOnTarget(MapObject& missile, Angle, Angle) { return missile.link1; }

Turn P_AngleTowardMobj(const MapObject& source, const Position& target) {
  // Angles are unsigned and wrap. With the source facing east, a target due north gives 90 degrees
  // and true; one due south gives 270, which becomes false and 90. The amount thus never exceeds
  // 180 degrees.
  const Angle delta = R_AngleFromPoint(source, target) - source.angle;
  return delta > kAngle180 ? Turn{false, 0u - delta} : Turn{true, delta};
}

Fixed FloatBob(int32_t index) {
  static constexpr Fixed kBob[64] = {
      0,       51389,   102283,  152192,  200636,  247147,  291278,  332604,  370727,  405280,
      435929,  462380,  484378,  501712,  514213,  521763,  524287,  521763,  514213,  501712,
      484378,  462380,  435929,  405280,  370727,  332604,  291278,  247147,  200636,  152192,
      102283,  51389,   -1,      -51390,  -102284, -152193, -200637, -247148, -291279, -332605,
      -370728, -405281, -435930, -462381, -484380, -501713, -514215, -521764, -524288, -521764,
      -514214, -501713, -484379, -462381, -435930, -405280, -370728, -332605, -291279, -247148,
      -200637, -152193, -102284, -51389};
  // The mask wraps the index, so 64 is 0 again and -1 is 63. The wave is highest at 16 and lowest
  // at 48.
  return kBob[index & 63];
}

void S_PlaySoundAtVolume(SoundOrigin origin, Sound sound, int) {
  // A sound without an actor behind it is written as "loud"; the volume is not recorded.
  const std::string from =
      origin.actor ? M_Format("from %d", Number(AsMapObject(*origin.actor).type)) : "loud";
  test::sounds.push_back(M_Format("sound %d %s", Number(sound), from.c_str()));
}

void S_StopSoundsOf(SoundOrigin) {}
bool S_IsSoundPlaying(SoundOrigin, Sound) { return false; }

void P_UnlistMobjTID(MapObject& self) {
  for (Ref<MapObject>& entry : test::listed) {
    if (entry == &self) entry = nullptr;
  }
  self.tid = 0;
}

void P_InsertMobjIntoTIDList(MapObject& self, int32_t tid) {
  self.tid = static_cast<int16_t>(tid);
  test::listed.push_back(&self);
}

MapObject* P_NextMobjWithTID(int32_t tid, int32_t& position) {
  // Goes on after position, in order of listing. With two things under one ID, successive calls
  // give the first, the second, null, and then the first again, because position is reset at the
  // end.
  for (size_t i = position + 1; i < test::listed.size(); ++i) {
    if (test::listed[i] && test::listed[i]->tid == tid) {
      position = static_cast<int32_t>(i);
      return test::listed[i];
    }
  }
  position = kBeforeFirstTID;
  return nullptr;
}

// The bosses' weapons leave a line and nothing else, so tests can tell which one was used.
void A_BossGreatswordFire(MapObject& boss) { Record(M_Format("sword of %d", Number(boss.type))); }
void A_BossSpiritRodFire(MapObject& boss) { Record(M_Format("spirits of %d", Number(boss.type))); }
void A_BossEmberStaffFire(MapObject& boss) { Record(M_Format("embers of %d", Number(boss.type))); }

// What the line specials that a frozen monster or a door line may run ask of the rest.
bool P_StartLocalQuake(const SpecialArgs&) { return false; }
bool P_ActivateInventoryItem(Player&, Artifact) { return false; }
void P_RemoveFromInventorySlot(Player&, int32_t) {}
bool P_TeleportTo(MapObject&, Fixed, Fixed) { return false; }
bool P_TryMissileStart(MapObject&) { return true; }
void P_SpawnTeleportFog(const Position&) {}
void P_RemoveBridge(MapObject&) {}
void P_ShowMessage(Player&, std::string_view, Priority) {}

}  // namespace tw::sarnu
