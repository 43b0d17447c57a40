// One map as a hub keeps it: sectors and lines, polyobjects, objects, movers and scripts, sound
// sequences and the players' quakes.
#include <unordered_map>

#include "engine/system/i_system.h"
#include "sarnu/audio/sn_sequences.h"
#include "sarnu/data/sprites.h"
#include "sarnu/data/states.h"
#include "sarnu/game/sv_records.h"
#include "sarnu/level/movers/p_movers.h"
#include "sarnu/level/p_polyobj.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/level/specials/p_lights.h"
#include "sarnu/play/p_corpses.h"
#include "sarnu/play/p_player.h"
#include "sarnu/play/p_tid.h"
#include "world/p_blockmap.h"
#include "world/p_surfaces.h"

namespace tw::sarnu {
namespace {

// Two negative values share the number space with objects, whose numbers run from 0 upward. -1
// means no link, and -2 is the lowest value that a reader accepts.
constexpr int32_t kNoObject = -1;
constexpr int32_t kPlayersBody = -2;
constexpr size_t kMaxTargetPlayers = 512;
constexpr uint8_t kEndOfThinkers = 0;
// One more than the highest valid value, because Direction::None itself may be stored and the
// bound passed to Below32 is exclusive.
constexpr int kDirections = Number(Direction::None) + 1;

// Which scratch words hold references to other objects, by type.
bool Scratch1IsReference(Thing type) {
  // The writer and the reader both ask this function, so the two must agree on every type. Adding
  // or removing a type changes how that word is read back from files already saved.
  switch (Number(type)) {
    case 19:
    case 20:
    case 246:
    case 247:
    case 255:
    case 259:
    case 309:
    case 326:
    case 327:
    case 375:
      return true;
    default:
      return false;
  }
}

bool Scratch2IsReference(Thing type) {
  switch (Number(type)) {
    case 247:
    case 255:
    case 256:
    case 257:
      return true;
    default:
      return false;
  }
}

// The archive numbers of the objects written, and on reading the objects by number.
struct Numbering {
  // Keyed by address, so an entry is good only while its object lives. SV_ArchiveMap empties the
  // table when it has finished.
  std::unordered_map<const MapObject*, int32_t> numbers;
  bool save_players = true;

  // Players' bodies that were left out are named by kPlayersBody.
  int32_t Reference(const MapObject* object) const {
    // The player test comes before the lookup, since a body that was left out has no number and
    // would otherwise be stored as no object. An object that was skipped for another reason, such
    // as a fast missile, does become kNoObject.
    if (!object) return kNoObject;
    if (!save_players && object->player) return kPlayersBody;
    const auto found = numbers.find(object);
    return found == numbers.end() ? kNoObject : found->second;
  }
};

// A reference word as read, and the link that it becomes once every object is there.
struct PendingLink {
  // Points into the object or script that holds the link, so that holder must stay at its address
  // until ResolveLinks has run.
  Ref<MapObject>* link;
  int32_t reference;
};

struct MapReader {
  std::vector<MapObject*> objects;
  std::vector<PendingLink> links;
};

// Shared by the functions below rather than passed along: SaveObjects fills `numbering` for every
// later reference of the same save, and LoadObjects starts `reader` afresh for every later
// reference of the same load.
Numbering numbering;
MapReader reader;

// Writes the number of the linked object, or on reading sets the link to null and queues it. The
// target may come later in the file, so nothing can be looked up yet.
void SyncReference(Archive& ar, Ref<MapObject>& link, bool stored_as_none = false) {
  int32_t reference = stored_as_none ? kNoObject : numbering.Reference(link.get());
  ar.Int32(reference);
  if (!ar.loading()) return;
  link = nullptr;
  ar.Require(reference >= kPlayersBody);
  if (reference != kNoObject) reader.links.push_back({&link, reference});
}

// No counts are stored: the sectors, lines and sides are walked in the order of the loaded map, so
// the same map must be in place when the file is read.
void SyncWorld(Archive& ar) {
  for (Sector& sector : level.sectors) {
    ar.Whole16(sector.floor_height, sector.ceiling_height);
    ar.Int16(sector.floor_flat, sector.ceiling_flat, sector.light, sector.special, sector.tag);
    ar.Below16(sector.sound_sequence, kNumSequenceTypes);
    if (!ar.loading()) continue;
    // Flat and texture numbers are checked as soon as they are read, so that a damaged file stops
    // here and not at a later use of the number.
    ar.Require(sector.floor_flat >= 0 && sector.floor_flat < surfaces.flat_count());
    ar.Require(sector.ceiling_flat >= 0 && sector.ceiling_flat < surfaces.flat_count());
    // These referred to objects and movers of the fresh map, which SV_UnarchiveMap has already
    // removed.
    sector.sound_target = nullptr;
    sector.mover = nullptr;
  }
  for (Line& line : level.lines) {
    ar.Int16(line.flags);
    ar.Byte(line.special, line.args);
    for (Side* side : {line.front_side, line.back_side}) {
      // A line may lack a side. It takes no bytes in the file, and the reader skips the same one
      // because its map has the same lines.
      if (!side) continue;
      ar.Whole16(side->x_offset, side->y_offset);
      ar.Int16(side->upper_texture, side->lower_texture, side->middle_texture);
      if (!ar.loading()) continue;
      for (const int16_t texture :
           {side->upper_texture, side->lower_texture, side->middle_texture}) {
        ar.Require(texture >= 0 && texture < surfaces.texture_count());
      }
    }
  }
}

void SyncPolyobjects(Archive& ar) {
  int32_t count = static_cast<int32_t>(polyobjs.size());
  ar.Int32(count);
  if (ar.loading() && count != static_cast<int32_t>(polyobjs.size())) {
    I_Error("UnarchivePolyobjs: Bad polyobj count");
  }
  // The values go through copies because loading needs the old and the new position at once. A
  // polyobject that starts at x 100 and was stored at 164 is moved by 64, through the PO_
  // functions and not by assigning its fields.
  for (Polyobj& poly : polyobjs) {
    int32_t number = poly.number;
    int32_t angle = static_cast<int32_t>(poly.angle);
    Fixed x = poly.start_spot.x;
    Fixed y = poly.start_spot.y;
    ar.Int32(number, angle, x, y);
    if (!ar.loading()) continue;
    if (number != poly.number) I_Error("UnarchivePolyobjs: Invalid polyobj tag");
    PO_RotatePolyobj(poly.number, static_cast<Angle>(angle));
    PO_MovePolyobj(poly.number, x - poly.start_spot.x, y - poly.start_spot.y);
  }
}

void SyncState(Archive& ar, State& state) { ar.Below32(state, kNumStates); }

// The 176 bytes of an object, in the record's order; links and the subsector are rebuilt.
void SyncObject(Archive& ar, MapObject& thing) {
  // Matters only on writing: a corpse's target and reference words are stored as no object. On
  // reading, the value from the file replaces whatever this choice gave.
  const bool corpse = thing.flags.Has(Flag::Corpse);
  // Fills the places of words that are not kept. It stays 0 on writing; on reading it takes what
  // the file holds and is then ignored.
  int32_t unused = 0;
  ar.Int32(unused, unused, unused);  // The thinker's links and function.
  ar.Int32(thing.x, thing.y, thing.z);
  ar.Int32(unused, unused);  // The sector's list.
  ar.Int32(thing.angle);
  ar.Below32(thing.sprite, kNumSprites);
  ar.Int32(thing.frame);
  ar.Int32(unused, unused, unused);  // The block's list and the subsector.
  ar.Int32(thing.floor_z, thing.ceiling_z, thing.floor_flat, thing.radius, thing.height);
  ar.Int32(thing.vx, thing.vy, thing.vz);
  ar.Int32(unused);  // The stamp of the last search.
  ar.Below32(thing.type, kNumThings);
  ar.Int32(unused);  // Its row of the thing table.
  ar.Int32(thing.tics);
  SyncState(ar, thing.state);
  ar.Int32(thing.damage, thing.flags, thing.flags2);

  // A scratch word holds a number, a reference, or a link that cannot be stored.
  const Thing type = thing.type;
  // The type was synced earlier in the record, so the reader takes the same branch as the writer.
  // Each branch handles one 32-bit word, which keeps the fields after it in place.
  if (Scratch1IsReference(type)) {
    SyncReference(ar, thing.link1, corpse);
  } else if (UsesLink1(type)) {
    ar.Tag32(0);
    if (ar.loading()) thing.link1 = nullptr;
  } else {
    ar.Int32(thing.scratch1);
  }
  if (Scratch2IsReference(type)) {
    SyncReference(ar, thing.link2, corpse);
  } else if (UsesLink2(type)) {
    ar.Tag32(0);
    if (ar.loading()) thing.link2 = nullptr;
  } else {
    ar.Int32(thing.scratch2);
  }

  ar.Int32(thing.health);
  ar.Below32(thing.move_dir, kDirections);
  ar.Int32(thing.move_count);
  SyncReference(ar, thing.target, corpse);
  ar.Int32(thing.reaction_time, thing.threshold);

  // Stored as the player's number plus one, leaving 0 for an object without a player: player 0 is
  // written as 1, and max_players is the highest legal value.
  int32_t owner = thing.player ? thing.player->number() + 1 : 0;
  ar.Below32(owner, max_players + 1);
  if (ar.loading() && owner != 0) {
    Player& player = players[owner - 1];
    // The player must be in the game and still without a body, so two objects that claim the same
    // player are rejected. This relies on SV_UnarchiveMap having cleared the old bodies first.
    ar.Require(game.player_in_game[owner - 1] && !player.body);
    thing.player = &player;
    player.body = &thing;
  }
  ar.Int32(thing.last_look, thing.floor_clip, thing.archive_number);
  ar.Int16(thing.tid);
  ar.Byte(thing.special, thing.args);
}

// Both passes of SaveObjects use this one test. If they chose differently, the numbers would no
// longer match the order of the records.
bool IsNumbered(const MapObject& thing, bool save_players) {
  return !thing.fast_missile && (save_players || !thing.player);
}

// Numbers every object before writing any, because a record may refer to an object that comes
// later: object 0 can have object 5 as its target. The numbers stay in use for the script
// activators written by SaveThinkers.
void SaveObjects(Archive& ar, bool save_players) {
  numbering = {.save_players = save_players};
  int32_t count = 0;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (!IsNumbered(thing, save_players)) continue;
    thing.archive_number = count;
    numbering.numbers[&thing] = count++;
  }
  ar.Tag32(count);
  int32_t written = 0;
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (!IsNumbered(thing, save_players)) continue;
    SyncObject(ar, thing);
    ++written;
  }
  if (written != count) I_Error("ArchiveMobjs: bad mobj count");
}

// Objects are read in the order they were written, so an object's place in reader.objects is its
// archive number.
void LoadObjects(Archive& ar) {
  reader = {};
  const int32_t count = ar.Tag32();
  // Each object takes 176 bytes, so a count that the file cannot hold is corrupt.
  ar.Require(count >= 0 && count <= 1 << 20);
  for (int32_t i = 0; i < count; ++i) {
    MapObject& thing = P_NewThinker<MapObject>();
    reader.objects.push_back(&thing);
    SyncObject(ar, thing);
    // Linking needs the position just read, and provides the subsector used below. The floor and
    // ceiling heights from the record are then replaced by those of the sector, which SyncWorld
    // must have restored already.
    P_LinkThing(thing);
    thing.floor_z = thing.subsector->sector->floor_height;
    thing.ceiling_z = thing.subsector->sector->ceiling_height;
  }
  // Both calls come after the loop, when all the stored objects exist.
  P_CreateTIDList();
  P_ResetCorpseQueue(/*scan=*/true);
}

// ---- Thinkers other than objects, each behind its class byte.

void SyncThinkerWords(Archive& ar) {
  int32_t unused = 0;
  ar.Int32(unused, unused, unused);
}

// Pointers into the level and the script lump are stored as indexes: -1 stands for no line, while
// a missing `info` is written as 0. The checks run on writing as well as on reading.
void Sync(Archive& ar, ScriptThinker& script) {
  SyncThinkerWords(ar);
  SyncReference(ar, script.activator);
  int32_t line = script.line ? level.IndexOf(*script.line) : -1;
  ar.Int32(line);
  ar.Require(line >= -1 && line < static_cast<int32_t>(level.lines.size()));
  if (ar.loading()) script.line = line < 0 ? nullptr : &level.lines[line];
  ar.Below32(script.side, 2);
  ar.Int32(script.number);
  int32_t index = script.info ? static_cast<int32_t>(script.info - script_lump.scripts.data()) : 0;
  ar.Below32(index, script_lump.scripts.size());
  if (ar.loading()) script.info = &script_lump.scripts[index];
  ar.Int32(script.delay, script.stack);
  // The bound is one above the capacity because a full stack is valid.
  ar.Below32(script.stack_size, kScriptStackSize + 1);
  ar.Int32(script.vars, script.position);
  ar.Require(script.position < script_lump.bytes.size());
}

void Sync(Archive& ar, PolyMover& mover) {
  SyncThinkerWords(ar);
  ar.Int32(mover.polyobj, mover.speed, mover.distance, mover.angle, mover.x_speed, mover.y_speed);
  // A mover refers to its polyobject by number, so one that the map does not have is refused.
  ar.Require(PO_Find(mover.polyobj) != nullptr);
}

void Sync(Archive& ar, PolyDoor& door) {
  SyncThinkerWords(ar);
  ar.Int32(door.polyobj, door.speed, door.distance, door.total_distance, door.direction);
  ar.Int32(door.x_speed, door.y_speed, door.tics, door.wait_tics);
  ar.Below32(door.type, 3);
  ar.Int32(door.closing);
  ar.Require(PO_Find(door.polyobj) != nullptr);
}

// Writes the class byte and the record if the thinker is a T; otherwise it writes nothing and
// returns false, so that the caller can try the next type.
template <typename T>
bool SaveIf(Archive& ar, Thinker& thinker) {
  T* record = thinker.As<T>();
  if (!record) return false;
  ar.Tag8(static_cast<uint8_t>(T::kClass));
  Sync(ar, *record);
  return true;
}

void SaveThinkers(Archive& ar) {
  for (Thinker& thinker : Thinkers<>()) {
    // The chain stops at the first type that matches, so a thinker is written at most once. Map
    // objects match none of these types and pass through, having been saved by SaveObjects.
    SaveIf<CeilingMover>(ar, thinker) || SaveIf<DoorMover>(ar, thinker) ||
        SaveIf<FloorMover>(ar, thinker) || SaveIf<Platform>(ar, thinker) ||
        SaveIf<ScriptThinker>(ar, thinker) || SaveIf<WaggleMover>(ar, thinker) ||
        SaveIf<LightEffect>(ar, thinker) || SaveIf<PhasedLight>(ar, thinker) ||
        SaveIf<PillarMover>(ar, thinker) || SaveIf<PolyTurner>(ar, thinker) ||
        SaveIf<PolyMoverLine>(ar, thinker) || SaveIf<PolyDoor>(ar, thinker);
  }
  ar.Tag8(kEndOfThinkers);
}

// The record is allocated before it is read and never moved afterwards, since reading a script
// queues the address of its activator link.
template <typename T>
void LoadOne(Archive& ar) {
  T& record = *new T;
  Sync(ar, record);
  P_LinkThinker(record);
}

void LoadThinkers(Archive& ar) {
  // There is no count: records follow one another until the class byte 0, which therefore cannot
  // serve as a thinker class. A type added to SaveThinkers needs a case here too.
  for (uint8_t code = ar.Tag8(); code != kEndOfThinkers; code = ar.Tag8()) {
    switch (ThinkerClass{code}) {
      case ThinkerClass::Ceiling:
        LoadOne<CeilingMover>(ar);
        break;
      case ThinkerClass::Door:
        LoadOne<DoorMover>(ar);
        break;
      case ThinkerClass::Floor:
        LoadOne<FloorMover>(ar);
        break;
      case ThinkerClass::Platform:
        LoadOne<Platform>(ar);
        break;
      case ThinkerClass::Script:
        LoadOne<ScriptThinker>(ar);
        break;
      case ThinkerClass::Waggle:
        LoadOne<WaggleMover>(ar);
        break;
      case ThinkerClass::Light:
        LoadOne<LightEffect>(ar);
        break;
      case ThinkerClass::PhasedLight:
        LoadOne<PhasedLight>(ar);
        break;
      case ThinkerClass::Pillar:
        LoadOne<PillarMover>(ar);
        break;
      case ThinkerClass::PolyobjTurn:
        LoadOne<PolyTurner>(ar);
        break;
      case ThinkerClass::PolyobjMove:
        LoadOne<PolyMoverLine>(ar);
        break;
      case ThinkerClass::PolyobjDoor:
        LoadOne<PolyDoor>(ar);
        break;
      default:
        I_Error("UnarchiveThinkers: Unknown tClass %d in savegame", code);
    }
  }
}

// Once the objects and the scripts are read, their references become links.
void ResolveLinks(Archive& ar, std::vector<Ref<MapObject>*>& player_references) {
  for (const PendingLink& pending : reader.links) {
    // The body is not in this file, so the link stays null and its address goes to the caller to
    // be filled in.
    if (pending.reference == kPlayersBody) {
      if (player_references.size() >= kMaxTargetPlayers) {
        I_Error("RestoreMobj: exceeded MAX_TARGET_PLAYERS");
      }
      player_references.push_back(pending.link);
      continue;
    }
    // Only numbers from 0 upward get here, as -1 was never queued and -2 is handled above. With 40
    // objects, 39 is the last valid number.
    ar.Require(pending.reference < static_cast<int32_t>(reader.objects.size()));
    *pending.link = reader.objects[pending.reference];
  }
  reader.links.clear();
}

// Script states are stored in the order of the lump without a count or numbers, so the reader
// needs the same scripts loaded.
void SyncScripts(Archive& ar) {
  for (ScriptInfo& script : script_lump.scripts) {
    int32_t state = Number(script.state);
    ar.Int16(state, script.wait_value);
    ar.Require(state >= 0 && state <= Number(ScriptState::Terminating));
    if (ar.loading()) script.state = ScriptState{state};
  }
  ar.Int32(script_map_vars);
}

// The pointers lead into `polyobjs` and follow its order, which is the same for saving and
// loading. They must not be kept once that list changes.
std::vector<const Position*> PolyobjectSpots() {
  std::vector<const Position*> spots;
  for (const Polyobj& poly : polyobjs) spots.push_back(&poly.start_spot);
  return spots;
}

void SyncMisc(Archive& ar) {
  for (int i = 0; i < max_players; ++i) ar.Int32(local_quakes[i]);
}

}  // namespace

// On writing, this stores the marker and compares nothing. The values count up from 101, so
// MapHeader is 102; inserting a segment in the middle would shift all those after it.
void SV_CheckSegment(Archive& ar, Segment segment) {
  const int32_t marker = ar.Tag32(Number(segment));
  if (ar.loading() && marker != Number(segment)) {
    I_Error("Corrupt save game: Segment [%d] failed alignment check", Number(segment));
  }
}

Archive SV_LoadingArchive(Bytes data) {
  return Archive(data, "Corrupt save game: the file is damaged", AddressSlots::Zero);
}

// The order of the segments here must match SV_UnarchiveMap step for step. Objects precede
// thinkers because numbering them is what lets a script's activator be written.
std::vector<uint8_t> SV_ArchiveMap(bool save_players) {
  Archive ar(AddressSlots::Zero);
  SV_CheckSegment(ar, Segment::MapHeader);
  ar.Int32(level.time);
  SV_CheckSegment(ar, Segment::World);
  SyncWorld(ar);
  SV_CheckSegment(ar, Segment::Polyobjects);
  SyncPolyobjects(ar);
  SV_CheckSegment(ar, Segment::MapObjects);
  SaveObjects(ar, save_players);
  SV_CheckSegment(ar, Segment::Thinkers);
  SaveThinkers(ar);
  SV_CheckSegment(ar, Segment::Scripts);
  SyncScripts(ar);
  SV_CheckSegment(ar, Segment::Sequences);
  SN_SyncSequences(ar, PolyobjectSpots());
  SV_CheckSegment(ar, Segment::Misc);
  SyncMisc(ar);
  SV_CheckSegment(ar, Segment::End);
  numbering = {};
  const Bytes bytes = ar.bytes();
  return {bytes.begin(), bytes.end()};
}

// Clears the fresh map's objects and thinkers, then reads the segments in the order in which
// SV_ArchiveMap wrote them.
void SV_UnarchiveMap(Bytes data, std::vector<Ref<MapObject>*>& player_references) {
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.player) thing.player->body = nullptr;
    P_DeleteMobj(thing);
  }
  P_ClearThinkers();

  Archive ar = SV_LoadingArchive(data);
  SV_CheckSegment(ar, Segment::MapHeader);
  ar.Int32(level.time);
  SV_CheckSegment(ar, Segment::World);
  SyncWorld(ar);
  SV_CheckSegment(ar, Segment::Polyobjects);
  SyncPolyobjects(ar);
  SV_CheckSegment(ar, Segment::MapObjects);
  LoadObjects(ar);
  SV_CheckSegment(ar, Segment::Thinkers);
  P_ClearActiveMovers();  // The fresh map's movers are gone; the stored ones list themselves.
  LoadThinkers(ar);
  // Has to follow LoadThinkers, because script activators join the queue of references there.
  ResolveLinks(ar, player_references);
  SV_CheckSegment(ar, Segment::Scripts);
  SyncScripts(ar);
  SV_CheckSegment(ar, Segment::Sequences);
  // Sequences still playing from the fresh map are ended before the stored ones are read.
  SN_EndAllSequences();
  SN_SyncSequences(ar, PolyobjectSpots());
  SV_CheckSegment(ar, Segment::Misc);
  SyncMisc(ar);
  SV_CheckSegment(ar, Segment::End);
  // Drops the pointers to the objects, which would go stale once the map changes.
  reader = {};
}

}  // namespace tw::sarnu
