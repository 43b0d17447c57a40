/*
 * Puts plain map objects into the loaded map and answers object calls with replies that a test can
 * steer. Most requests are written as text to one list; this code adds to that list without
 * clearing it, so a test that compares it must clear it first. Objects from Spawn and P_CreateMobj
 * go into the spawned list, which the search by thing ID walks. The two flags choose what the
 * movement checks answer.
 */
#include "object_world.h"

#include "engine/util/m_string.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_player.h"
#include "sarnu/play/p_scenery.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_tid.h"
#include "world/p_blockmap.h"

namespace tw::sarnu {

namespace test {

std::vector<std::string> object_calls;
bool teleport_refused = false;
bool objects_fit = true;

std::vector<Ref<MapObject>> spawned;

// Drops the references but leaves object_calls and the two answer flags as they are.
void ForgetObjects() { spawned.clear(); }

MapObject& Spawn(Thing type, int x, int y, int16_t tid, int z) {
  MapObject& self = P_NewThinker<MapObject>();
  spawned.push_back(&self);
  self.type = type;
  self.x = Units(x);
  self.y = Units(y);
  self.z = Units(z);
  self.radius = 16_units;
  self.height = 56_units;
  self.flags = thing_info[type].flags;
  self.flags2 = thing_info[type].flags2;
  self.health = 100;
  self.tid = tid;
  // Linking comes before the two heights because they are read through the subsector of the
  // object's place in the map.
  P_LinkThing(self);
  self.floor_z = self.subsector->sector->floor_height;
  self.ceiling_z = self.subsector->sector->ceiling_height;
  return self;
}

}  // namespace test

using test::object_calls;

void MapObject::Think() {}
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)> visit) {
  visit(target);
  visit(link1);
  visit(link2);
}

// In the order of spawning; a deleted object keeps its place, under no ID.
MapObject* P_NextMobjWithTID(int32_t tid, int32_t& position) {
  // The search starts one past position, so passing a found index back in gives the next match.
  // After the last match position returns to its starting value, and the same variable can begin a
  // new search.
  const auto& spawned = test::spawned;
  for (size_t i = position + 1; i < spawned.size(); ++i) {
    if (spawned[i] && spawned[i]->tid == tid) {
      position = static_cast<int32_t>(i);
      return spawned[i];
    }
  }
  position = kBeforeFirstTID;
  return nullptr;
}

void P_ApplyDamage(MapObject& target, MapObject* inflictor, MapObject*, int32_t damage) {
  object_calls.push_back(M_Format("damage %d to %d%s", damage, Number(target.type),
                                  inflictor ? " with an inflictor" : ""));
}

MapObject& P_LavaInflictor() {
  static MapObject lava;
  return lava;
}

void P_PushPlayer(Player& player, Angle angle, Fixed amount) {
  object_calls.push_back(M_Format("push %d by %d at %u", player.number(), amount, angle));
}

void P_ShowMessage(Player& player, std::string_view text, Priority) { player.message = text; }

bool P_ActivateInventoryItem(Player&, Artifact type) {
  object_calls.push_back(M_Format("use %d", int(type)));
  return true;
}

void P_RemoveFromInventorySlot(Player& player, int32_t slot) {
  object_calls.push_back(M_Format("spend slot %d", slot));
  --player.inventory[slot].count;
}

bool P_StartLocalQuake(const SpecialArgs& args) {
  object_calls.push_back(M_Format("quake %d", args[0]));
  return true;
}

void P_RemoveBridge(MapObject& bridge) {
  object_calls.push_back(M_Format("take down %d", Number(bridge.type)));
}

bool P_TeleportTo(MapObject& self, Fixed x, Fixed y) {
  if (test::teleport_refused) return false;
  // The object leaves its old place before the coordinates change and is linked again after, so
  // links and coordinates agree. The height z stays as it was.
  P_UnlinkThing(self);
  self.x = x;
  self.y = y;
  P_LinkThing(self);
  self.floor_z = self.subsector->sector->floor_height;
  self.ceiling_z = self.subsector->sector->ceiling_height;
  return true;
}

bool P_FitsAtPosition(MapObject&) { return test::objects_fit; }

MapObject& P_CreateMobj(Fixed x, Fixed y, Fixed z, Thing type) {
  // The shifts drop the fraction, so 1.5 units (0x18000) is linked at 1, and the exact coordinates
  // are put back after the link. The floor and ceiling heights are those of the whole-unit spot.
  MapObject& self = test::Spawn(type, x >> kFracBits, y >> kFracBits);
  self.x = x;
  self.y = y;
  self.z = z;
  object_calls.push_back(M_Format("create %d", Number(type)));
  return self;
}

void P_DeleteMobj(MapObject& self) {
  object_calls.push_back(M_Format("delete %d", Number(self.type)));
  // With the ID gone, a search for the old ID passes the object over even while a reference to it
  // remains.
  self.tid = -1;
  P_UnlinkThing(self);
  P_MarkThinkerRemoved(self);
}

bool P_ChangeMobjState(MapObject& self, State state) {
  object_calls.push_back(M_Format("state %d of %d", int(state), Number(self.type)));
  self.state = state;
  return true;
}

void P_SpawnTeleportFog(const Position& feet) {
  object_calls.push_back(M_Format("fog %d,%d,%d", feet.x >> kFracBits, feet.y >> kFracBits,
                                  (feet.z + kTeleportFogHeight) >> kFracBits));
}

bool P_TryMissileStart(MapObject&) { return test::objects_fit; }

Terrain P_TerrainUnderMobj(const MapObject&) { return Terrain::Water; }

}  // namespace tw::sarnu
