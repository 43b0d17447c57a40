// The maps, the conversations and the mission logs.
#include <span>
#include <string>
#include <vector>

#include "quarle/data/things.h"
#include "sampledata/quarle/dialogue_lump.h"
#include "sampledata/quarle/quarle_set.h"

namespace tw::sample::quarle_set {
namespace {

using tw::quarle::Thing;
using tw::quarle::thing_info;

// Line specials. The exit switch names the map in its tag, and the player arrives where the map
// was left, or at its start; the line that enters another map names the map and its arrival spot
// as map x 100 + spot.
constexpr int kDoor = 1, kIdCardDoor = 26, kDoorSwitch = 103, kLift = 123, kTeleport = 97,
              kLeaveLevel = 11, kSlideshow = 51, kEnterMap = 145;

LineSpec LineFor(Trigger trigger, int tag) {
  switch (trigger) {
    case Trigger::Door:
      return {kDoor, tag};
    case Trigger::KeyDoor:
      return {kIdCardDoor, tag};
    case Trigger::DoorSwitch:
      return {kDoorSwitch, tag};
    case Trigger::Lift:
      return {kLift, tag};
    case Trigger::Teleport:
      return {kTeleport, tag};
    case Trigger::Exit:
      return {kLeaveLevel, tag};
    case Trigger::SecretExit:
      return {kSlideshow, tag};
  }
  return {};
}

int EditorNumber(Thing thing) { return thing_info[thing].editor_number; }

int EditorNumber(Role role) {
  constexpr int kDeathmatchStart = 11;
  constexpr std::pair<Role, Thing> kCast[] = {
      {Role::Shooter, Thing::Acolyte},
      {Role::Thrower, Thing::Acolyte2},
      {Role::Brawler, Thing::Slicer},
      {Role::Flyer, Thing::Drone},
      {Role::Champion, Thing::Enforcer},
      {Role::Weapon, Thing::Crossbow},
      {Role::HeavyWeapon, Thing::GrenadeLauncher},
      {Role::Ammo, Thing::ElectricQuiver},
      {Role::HeavyAmmo, Thing::GrenadeAmmo},
      {Role::Health, Thing::MedPatch},
      {Role::Armor, Thing::LeatherArmour},
      {Role::Bonus, Thing::Coin},
      {Role::Treasure, Thing::TenCoins},
      {Role::Key, Thing::IdCard},
      {Role::Barrel, Thing::FuelDrum},
      {Role::Lamp, Thing::StreetLamp},
      {Role::Torch, Thing::Torch},
      {Role::Tree, Thing::TallTree},
      {Role::Column, Thing::StonePillar},
      {Role::Arrival, Thing::TeleportSpot},
  };
  for (const auto& [part, thing] : kCast) {
    if (part == role) return EditorNumber(thing);
  }
  return kDeathmatchStart;
}

constexpr int kPlayerStarts[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kFirstArrivalSpot = 118;  // Spot n of a map is editor number 117 + n.
constexpr int kStandsStill = 8;         // The option that keeps a character from wandering.
constexpr LevelRules kRules{
    .line = LineFor, .editor_number = EditorNumber, .player_starts = kPlayerStarts};

Theme QuarleTheme() {
  return {.wall = "BRKGRY01",
          .outer_wall = "CONCRT01",
          .cliff = "CLIFF01",
          .metal = "WALTEK01",
          .trim = "PIPES01",
          .grating = "GRATE01",
          .door = "DOORTK01",
          .key_door = "DOORTK02",
          .wall_switch = "SWKNOB01",
          .exit_switch = "SWEXIT01",
          .floor = "F_FLOR01",
          .ceiling = "F_CEIL01",
          .paving = "F_PAVE01",
          .ground = "F_GRND01",
          .metal_floor = "F_METL01",
          .lamps = "F_LAMP01",
          .water = "F_WATR01",
          .slime = "F_PWATR1",
          .pad = "F_TELE1",
          .sky = "F_SKY001"};
}

// Each exit switch goes to `exit`, and the secret one, where there is one, to `secret_exit`.
void AimExits(MapData& map, int exit, int secret_exit = 0) {
  for (LineRecord& line : map.lines) {
    if (line.special == kSlideshow && secret_exit) {
      line.special = kLeaveLevel;
      line.tag = secret_exit;
    } else if (line.special == kLeaveLevel) {
      line.tag = exit;
    }
  }
}

// Where a player arrives from elsewhere, beside the first start.
void AddArrival(MapData& map) {
  for (const ThingRecord& thing : std::vector(map.things)) {
    if (thing.type == kPlayerStarts[0]) {
      map.things.push_back({thing.x, thing.y + 64, thing.angle, kFirstArrivalSpot});
    }
  }
}

ThingRecord Place(Thing thing, int x, int y, int angle = 90) {
  return {x, y, angle, EditorNumber(thing)};
}

// The town, where a new game starts: a square under the sky with a weaponsmith in the east, a
// barkeep in the west and a rebel in the north, who sends the player through the north gate to
// the works (map 3) and back.
MapData MakeTown() {
  MapBuilder plan;
  plan.AddSector(Box(-384, -384, 384, 384), {.floor = 0,
                                             .ceiling = 256,
                                             .light = 208,
                                             .floor_flat = "F_PAVE01",
                                             .ceiling_flat = "F_SKY001",
                                             .wall = "CONCRT01"});
  const SectorSpec street{.floor = 0,
                          .ceiling = 160,
                          .light = 176,
                          .floor_flat = "F_PAVE01",
                          .ceiling_flat = "F_CEIL01",
                          .wall = "BRKGRY01"};
  plan.AddSector(Box(-64, 384, 64, 576), street);
  plan.SetLine({-32, 576}, {32, 576}, {.special = kLeaveLevel, .tag = 3, .texture = "SWEXIT01"});
  for (int player = 0; player < 8; ++player) {
    plan.AddThing({(player % 4) * 48 - 72, -320 - 40 * (player / 4), 90, kPlayerStarts[player]});
  }
  // Before the gate, and clear of the rebel, whom an arrival on top of him would kill.
  plan.AddThing({0, 224, 270, kFirstArrivalSpot});
  for (const Point corner :
       {Point{-320, -320}, Point{320, -320}, Point{-320, 320}, Point{320, 320}}) {
    plan.AddThing({corner.x, corner.y, 45, 11});
  }
  plan.AddThing(Place(Thing::Weaponsmith, 320, 0, 180));
  plan.AddThing(Place(Thing::Barkeep, -320, 0, 0));
  // The rebel keeps to his post by the gate, where whoever comes for the quest finds him.
  ThingRecord rebel = Place(Thing::Rebel, 0, 300, 270);
  rebel.options = kThingAllSkills | kStandsStill;
  plan.AddThing(rebel);
  plan.AddThing(Place(Thing::Peasant1, -160, -160, 45));
  plan.AddThing(Place(Thing::Peasant2, 160, 160, 225));
  plan.AddThing(Place(Thing::Coin, -32, -240));
  plan.AddThing(Place(Thing::TenCoins, 32, -240));
  plan.AddThing(Place(Thing::StreetLamp, -352, 352));
  plan.AddThing(Place(Thing::StreetLamp, 352, 352));
  plan.AddThing(Place(Thing::TallTree, -352, -352));
  plan.AddThing(Place(Thing::TallTree, 352, -352));
  return plan.Build();
}

// The last map, where the game ends: a hall under the sky whose one switch starts the closing
// slideshow. The players start facing it.
MapData MakeLair() {
  MapBuilder plan;
  plan.AddSector(Box(-192, -192, 192, 256), {.floor = 0,
                                             .ceiling = 192,
                                             .light = 160,
                                             .floor_flat = "F_GRND01",
                                             .ceiling_flat = "F_SKY001",
                                             .wall = "CONCRT01"});
  plan.SetLine({-32, 256}, {32, 256}, {.special = kSlideshow, .texture = "SWEXIT01"});
  constexpr int kRow[] = {0, -64, 64, -128};
  for (int player = 0; player < 8; ++player) {
    plan.AddThing({kRow[player % 4], 208 - 64 * (player / 4), 90, kPlayerStarts[player]});
  }
  plan.AddThing({0, 64, 90, kFirstArrivalSpot});
  for (const Point corner :
       {Point{-128, -128}, Point{128, -128}, Point{-128, 128}, Point{128, 128}}) {
    plan.AddThing({corner.x, corner.y, 45, 11});
  }
  return plan.Build();
}

int Type(Thing thing) { return Number(thing); }

// The town's people, each talking in front of a backdrop of their own that fills the screen, as the
// replies reach down over the status bar. The weaponsmith sells a crossbow for ten coins; the rebel
// gives the quest, whose log says where to go, and thanks the player who comes back with the
// chalice.
std::vector<RecordSpec> TownDialogue() {
  return {
      {.speaker = Type(Thing::Weaponsmith),
       .name = "weaponsmith",
       .voice = "voc1",
       .backdrop = "T_SMITH",
       .text = "what can i get you?",
       .choices = {{.give = Type(Thing::Crossbow),
                    .need = {Type(Thing::Coin)},
                    .amount = {10},
                    .reply = "a crossbow",
                    .success = "here you are.",
                    .failure = "you have not got the coin."},
                   {.give = Type(Thing::ElectricQuiver),
                    .need = {Type(Thing::Coin)},
                    .amount = {2},
                    .reply = "bolts",
                    .success = "mind how you go.",
                    .failure = "come back with coin."}}},
      {.speaker = Type(Thing::Rebel),
       .check = {Type(Thing::Chalice)},
       .jump = 2,
       .name = "rebel",
       .voice = "voc2",
       .backdrop = "T_REBEL",
       .text = "the chalice was taken to the works beyond the north gate. bring it back.",
       .choices = {{.give = Type(Thing::Quest1),
                    .reply = "i will go.",
                    .success = "good luck.",
                    .log = 2}}},
      {.speaker = Type(Thing::Rebel),
       .name = "rebel",
       .voice = "voc3",
       .backdrop = "T_REBEL",
       .text = "you found it! the town is in your debt.",
       .choices = {{.give = Type(Thing::TenCoins),
                    .need = {Type(Thing::Chalice)},
                    .amount = {1},
                    .reply = "take it.",
                    .success = "here is your reward.",
                    .failure = "where is the chalice?"}}},
      {.speaker = Type(Thing::Barkeep),
       .name = "barkeep",
       .voice = "voc4",
       .backdrop = "T_BARKP",
       .text = "nothing ever happens here.",
       .choices = {{.give = -1, .reply = "goodbye."}}},
  };
}

// Whom no map's own script names.
std::vector<RecordSpec> GlobalDialogue() {
  return {{.speaker = Type(Thing::Peasant1),
           .backdrop = "T_PEASNT",
           .text = "leave me alone.",
           .choices = {{.give = -1, .reply = "goodbye."}}}};
}

Lump Text(std::string_view text) { return Lump(text.begin(), text.end()); }

// A stretch of identical tic commands in a recording.
struct RecordedRun {
  int tics;
  int8_t forward, side;
  uint8_t turn;  // The high byte; the low byte is never recorded.
  uint8_t buttons, extra_buttons;
};

// A walk around the town square, recorded by playing map 2 at skill 1: past the coins, a turn
// towards the weaponsmith and back. It fires at nothing and uses nothing, since a conversation
// is not part of a recording. The run key is held throughout (the extra button 4).
constexpr RecordedRun kTownWalk[] = {
    {35, 0, 0, 0, 0, 4},  {10, 50, 0, 0, 0, 4},  {13, 0, 40, 0, 0, 4}, {1, 0, 0, 0, 0, 4},
    {18, 50, 0, 0, 0, 4}, {1, 0, 0, 0, 0, 4},    {2, 0, 0, 255, 0, 4}, {1, 0, 0, 254, 0, 4},
    {2, 0, 0, 255, 0, 4}, {12, 0, 0, 251, 0, 4}, {26, 50, 0, 0, 0, 4}, {2, 0, 0, 1, 0, 4},
    {1, 0, 0, 2, 0, 4},   {2, 0, 0, 1, 0, 4},    {28, 0, 0, 5, 0, 4},  {33, 50, 0, 0, 0, 4},
    {1, 0, 0, 1, 0, 4},   {1, 0, 0, 2, 0, 4},    {3, 0, 0, 1, 0, 4},   {12, 0, 0, 5, 0, 4},
    {1, 0, 0, 0, 0, 4},   {21, 50, 0, 0, 0, 4},  {22, 0, 0, 0, 0, 4},
};

// The benchmark: a walk through the gatehouse of map 1 at skill 1, recorded the same way.
constexpr RecordedRun kGatehouseWalk[] = {
    {35, 0, 0, 0, 0, 0},   {43, 50, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0},   {1, 0, 0, 1, 0, 0},
    {1, 0, 0, 2, 0, 0},    {3, 0, 0, 1, 0, 0},   {13, 0, 0, 5, 0, 0},  {36, 50, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0},    {3, 0, 0, 255, 0, 0}, {1, 0, 0, 254, 0, 0}, {1, 0, 0, 255, 0, 0},
    {30, 0, 0, 251, 0, 0}, {1, 0, 0, 0, 0, 0},   {43, 50, 0, 0, 0, 0}, {1, 0, 0, 1, 0, 0},
    {1, 0, 0, 2, 0, 0},    {3, 0, 0, 1, 0, 0},   {13, 0, 0, 5, 0, 0},  {1, 0, 0, 0, 0, 0},
    {36, 50, 0, 0, 0, 0},  {3, 0, 0, 0, 0, 0},
};

// The game's demo: a 16-byte header (version, skill, map, the four rule flags, the console
// player, who is in the game), six bytes a tic, and the end marker.
Lump EncodeDemo(int skill, int map, std::span<const RecordedRun> runs) {
  constexpr uint8_t kVersion = 101, kEndMarker = 0x80;
  constexpr int kPlayers = 8, kRuleFlags = 4;
  ByteWriter out;
  out.U8(kVersion);
  out.U8(skill);
  out.U8(map);
  out.Zeros(kRuleFlags);
  out.U8(0);
  for (int player = 0; player < kPlayers; ++player) out.U8(player == 0);
  for (const RecordedRun& run : runs) {
    for (int tic = 0; tic < run.tics; ++tic) {
      out.U8(static_cast<uint8_t>(run.forward));
      out.U8(static_cast<uint8_t>(run.side));
      out.U8(run.turn);
      out.U8(run.buttons);
      out.U8(run.extra_buttons);
      out.U8(0);
    }
  }
  out.U8(kEndMarker);
  return out.Release();
}

}  // namespace

void AddLevels(WadWriter& wad) {
  const LevelOptions options{QuarleTheme(), kRules};
  LevelOptions with_secret = options;
  with_secret.secret_exit = true;

  MapData training = MakeGatehouse(options).plan.Build();
  AimExits(training, 2);
  AddArrival(training);
  AddMap(wad, "map01", training);

  MapData town = MakeTown();
  AddMap(wad, "map02", town);

  Level works = MakeCistern(with_secret);
  works.plan.AddThing(Place(Thing::Chalice, 0, 760));
  // Across the top step before the exit switch: back to the town, at the gate.
  works.plan.SetLine({-96, 864}, {96, 864}, {.special = kEnterMap, .tag = 201});
  MapData map = works.plan.Build();
  AimExits(map, 2, 29);
  AddArrival(map);
  AddMap(wad, "map03", map);

  AddMap(wad, "map29", MakeLair());

  wad.Add("script00", EncodeDialogue(GlobalDialogue()));
  wad.Add("script02", EncodeDialogue(TownDialogue()));
  wad.Add("log1", Text("find the rebels in the town square."));
  wad.Add("log2", Text("go through the north gate to the works, and bring back the chalice."));
  wad.Add("demo1", EncodeDemo(1, 2, kTownWalk));
  wad.Add("BENCH", EncodeDemo(1, 1, kGatehouseWalk));
}

}  // namespace tw::sample::quarle_set
