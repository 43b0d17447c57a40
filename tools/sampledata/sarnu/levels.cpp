// The maps, their information, their scripts and the demos that tour them.
#include <string>

#include "sampledata/sarnu/sarnu_set.h"
#include "sampledata/sarnu/script_assembler.h"
#include "sarnu/data/things.h"
#include "sarnu/level/scripts/p_opcodes.h"

namespace tw::sample::sarnu_set {
namespace {

using tw::sarnu::Op;
using tw::sarnu::Thing;
using tw::sarnu::thing_info;
using tw::sarnu::test::ScriptAssembler;

// Line flags of the extended format: how a line is set off, and whether it can be again.
constexpr int kUse = 1 << 10;
constexpr int kRepeat = 0x200;

// Line specials.
constexpr int kPolyStartLine = 1, kPolySlideDoor = 8, kDoorOpen = 11, kDoorRaise = 12,
              kDoorLockedRaise = 13, kPlatformDownAndUp = 62, kTeleport = 70, kTravel = 74,
              kEndGame = 75, kUsePuzzleItem = 129;

constexpr uint8_t kSteelKeyLock = 1;
constexpr uint8_t kSecretMark = 1;  // In the fifth argument of a travel line, until it is aimed.

LineSpec LineFor(Trigger trigger, int tag) {
  const auto a = static_cast<uint8_t>(tag);
  switch (trigger) {
    case Trigger::Door:
      return {.special = kDoorRaise, .flags = kUse | kRepeat, .args = {0, 16, 150}};
    case Trigger::KeyDoor:
      return {.special = kDoorLockedRaise,
              .flags = kUse | kRepeat,
              .args = {0, 16, 150, kSteelKeyLock}};
    case Trigger::DoorSwitch:
      return {.special = kDoorOpen, .flags = kUse, .args = {a, 16}};
    case Trigger::Lift:
      return {.special = kPlatformDownAndUp, .flags = kUse | kRepeat, .args = {a, 32, 105}};
    case Trigger::Teleport:
      return {.special = kTeleport, .flags = kRepeat, .args = {a}};
    case Trigger::Exit:
      return {.special = kTravel, .flags = kUse};
    case Trigger::SecretExit:
      return {.special = kTravel, .flags = kUse, .args = {0, 0, 0, 0, kSecretMark}};
  }
  return {};
}

int EditorNumber(Role role) {
  constexpr int kDeathmatchStart = 11;
  constexpr std::pair<Role, Thing> kCast[] = {
      {Role::Shooter, Thing::CentaurLeader}, {Role::Thrower, Thing::Demon},
      {Role::Brawler, Thing::Ettin},         {Role::Flyer, Thing::Wraith},
      {Role::Champion, Thing::Brumhorn},     {Role::Weapon, Thing::FrostShards},
      {Role::HeavyWeapon, Thing::Lightning}, {Role::Ammo, Thing::BlueMana},
      {Role::HeavyAmmo, Thing::GreenMana},   {Role::Health, Thing::CrystalVial},
      {Role::Armor, Thing::MeshArmor},       {Role::Bonus, Thing::GreenMana},
      {Role::Treasure, Thing::Torch},        {Role::Key, Thing::SteelKey},
      {Role::Barrel, Thing::Pot1},           {Role::Lamp, Thing::StandingTorch},
      {Role::Torch, Thing::FireBowl},        {Role::Tree, Thing::Oak1},
      {Role::Column, Thing::TallStatue1},    {Role::Arrival, Thing::TeleportSpot},
  };
  for (const auto& [part, thing] : kCast) {
    if (part == role) return thing_info[thing].editor_number;
  }
  return kDeathmatchStart;
}

int EditorNumber(Thing thing) { return thing_info[thing].editor_number; }

// The first four players' starts, and then the other four's.
constexpr int kPlayerStarts[] = {1, 2, 3, 4, 9100, 9101, 9102, 9103};
constexpr int kSecretSector = 9;
constexpr LevelRules kRules{.line = LineFor,
                            .editor_number = EditorNumber,
                            .player_starts = kPlayerStarts,
                            .thing_options = kThingEveryClassAndMode,
                            .secret_special = kSecretSector};

Theme SarnuTheme() {
  return {.wall = "CASTLE01",
          .outer_wall = "CASTLE07",
          .cliff = "CAVE01",
          .metal = "METL01",
          .trim = "TRIM01",
          .grating = "GRATE01",
          .door = "D_WD01",
          .key_door = "D_ST01",
          .wall_switch = "SW_1_UP",
          .exit_switch = "SW_2_UP",
          .floor = "F_001",
          .ceiling = "F_011",
          .paving = "F_010",
          .ground = "F_012",
          .metal_floor = "F_013",
          .lamps = "F_014",
          .water = "X_005",
          .slime = "X_009",
          .pad = "F_015",
          .sky = "F_SKY"};
}

// Where a travel line leads: a map, and the group of starts to arrive at. Map 0 ends the game.
struct Destination {
  int map = 0;
  int position = 0;
};

void AimExits(MapData& map, Destination exit, Destination secret = {}) {
  for (LineRecord& line : map.lines) {
    if (line.special != kTravel) continue;
    const Destination& to = line.args[4] == kSecretMark ? secret : exit;
    line.args = {static_cast<uint8_t>(to.map), static_cast<uint8_t>(to.position)};
    if (to.map == 0) line.special = kEndGame;
  }
}

ThingRecord Place(Thing thing, int x, int y, int angle = 90) {
  return {x, y, angle, EditorNumber(thing)};
}

// The court at the heart of the hub. From the start in the south one walks north to the gates
// (map 2); coming back from the cistern (map 3) one arrives at the second start group, in the
// north. East, a sliding stone door leads to a chamber whose wall takes the jester's skull from
// the court: that opens the shrine to the south, whence the road leads on to the crater (map 4).
MapData MakeCourt() {
  MapBuilder plan;
  const SectorSpec court{.floor = 0,
                         .ceiling = 256,
                         .light = 208,
                         .floor_flat = "F_010",
                         .ceiling_flat = "F_SKY",
                         .wall = "CASTLE07"};
  plan.AddSector(Box(-320, -320, 320, 320), court);
  const SectorSpec hall{.floor = 0,
                        .ceiling = 128,
                        .light = 160,
                        .floor_flat = "F_001",
                        .ceiling_flat = "F_011",
                        .wall = "CASTLE01"};
  plan.AddSector(Box(-64, 320, 64, 512), hall);
  plan.SetLine({-64, 448}, {64, 448}, {.special = kTravel, .args = {2, 0}});

  // The door's slab is built far off. It fills the passage and slides north into a pocket in the
  // wall, too narrow for anyone to follow it.
  const int passage = plan.AddSector(Box(320, -32, 352, 32), hall);
  plan.ExtendSector(passage, Box(328, 32, 344, 96));
  plan.AddSector(Box(352, -160, 608, 160), hall);
  plan.AddSector(Box(2048, 0, 2304, 256), hall);
  plan.AddPillar(Box(2112, 64, 2128, 128), "CASTLE01");
  plan.SetLine({2112, 128}, {2128, 128}, {.special = kPolyStartLine, .args = {1, 0, 0}});
  const LineSpec slide{
      .special = kPolySlideDoor, .flags = kUse | kRepeat, .args = {1, 16, 64, 64, 150}};
  plan.SetLine({2112, 64}, {2112, 128}, slide);
  plan.SetLine({2128, 128}, {2128, 64}, slide);
  plan.AddThing({2120, 96, 1, 3000});  // The anchor; its angle is the polyobject's number.
  plan.AddThing({336, 0, 1, 3001});    // Where it stands in the map.

  // The skull goes into the east wall; the shrine's door opens.
  plan.SetLine({608, 32}, {608, -32},
               {.special = kUsePuzzleItem, .flags = kUse, .args = {0, 2}, .texture = "TRIM01"});
  constexpr int kShrineDoor = 5;
  plan.AddSector(Box(448, -176, 512, -160), {.floor = 0,
                                             .ceiling = 0,
                                             .tag = kShrineDoor,
                                             .floor_flat = "F_001",
                                             .ceiling_flat = "F_011",
                                             .wall = "D_WD01"});
  plan.AddSector(Box(400, -400, 560, -176), {.floor = 0,
                                             .ceiling = 192,
                                             .light = 240,
                                             .floor_flat = "F_015",
                                             .ceiling_flat = "F_014",
                                             .wall = "CASTLE01"});
  // The way on works from its front only, which faces the door that one comes in by.
  plan.SetLine({560, -352}, {400, -352}, {.special = kTravel, .args = {4, 0}});

  // Starts, both groups, and for a deathmatch.
  for (int player = 0; player < 8; ++player) {
    const int x = (player % 4) * 48 - 72;
    const int row = player / 4;
    plan.AddThing({x, -256 - 40 * row, 90, kPlayerStarts[player]});
    plan.AddThing(
        {.x = x, .y = 256 + 40 * row, .angle = 270, .type = kPlayerStarts[player], .args = {1}});
  }
  // Enough for eight players.
  for (const Point spot : {Point{-256, -256}, Point{256, -256}, Point{-256, 256}, Point{256, 256},
                           Point{-256, 0}, Point{256, 0}, Point{0, -112}, Point{0, 128}}) {
    plan.AddThing({spot.x, spot.y, 45, 11});
  }

  plan.AddThing(Place(Thing::FrostShards, 0, -192));
  plan.AddThing(Place(Thing::BlueMana, -64, -160));
  plan.AddThing(Place(Thing::BlueMana, 64, -160));
  plan.AddThing(Place(Thing::CrystalVial, -240, -64));
  plan.AddThing(Place(Thing::MeshArmor, 240, -64));
  plan.AddThing(Place(Thing::JestersSkull, -240, 240));
  plan.AddThing(Place(Thing::Ettin, -160, 160, 270));
  plan.AddThing(Place(Thing::Ettin, 160, 160, 270));
  plan.AddThing(Place(Thing::CentaurLeader, 520, 0, 180));
  plan.AddThing(Place(Thing::StandingTorch, -288, 288));
  plan.AddThing(Place(Thing::StandingTorch, 288, 288));
  plan.AddThing(Place(Thing::Oak1, -288, -288));
  plan.AddThing(Place(Thing::Oak1, 288, -288));

  MapData map = plan.Build();
  ScriptAssembler scripts;
  scripts.Script(tw::sarnu::kOpenScriptBase + 1);
  scripts(Op::BeginPrint)(Op::Push, {scripts.String("the court of gates")})(Op::PrintString);
  scripts(Op::EndPrint);
  scripts(Op::End);
  scripts.Script(2);
  scripts(Op::Special2Direct, {kDoorOpen, kShrineDoor, 16});
  scripts(Op::BeginPrint)(Op::Push, {scripts.String("the shrine opens")})(Op::PrintString);
  scripts(Op::EndPrint);
  scripts(Op::End);
  map.scripts = scripts.Build();
  return map;
}

// The map information. Map 2 has a double sky, with lightning.
constexpr std::string_view kMapInfo = R"(map 1 "court of gates"
warptrans 1
next 2
cluster 1
sky1 SKY1 0
cdtrack 2

map 2 "the gates"
warptrans 2
next 3
cluster 1
sky1 SKY3 1
sky2 SKY2 0
doublesky
lightning
cdtrack 3

map 3 "the cistern"
warptrans 3
next 1
cluster 1
sky1 SKY2 0
cdtrack 4

map 4 "the crater"
warptrans 4
next 5
cluster 2
sky1 SKY1 0
cdtrack 5

map 5 "the town"
warptrans 5
next 6
cluster 3
sky1 SKY1 0
cdtrack 6

map 6 "the gallery"
warptrans 6
next 1
cluster 3
sky1 SKY2 0
cdtrack 7
)";

// The liquids flow.
constexpr std::string_view kAnimations = R"(flat X_005
  pic 1 tics 8
  pic 2 tics 8
  pic 3 tics 8
  pic 4 tics 8
flat X_001
  pic 1 tics 6
  pic 2 tics 6
  pic 3 tics 6
  pic 4 tics 6
flat X_009
  pic 1 rand 6 12
  pic 2 rand 6 12
  pic 3 rand 6 12
texture X_FAC01
  pic 1 tics 8
  pic 2 tics 8
  pic 3 tics 8
)";

Lump Text(std::string_view text) { return Lump(text.begin(), text.end()); }

// One mage, alone in the game. Nobody in them looks, flies or uses an artifact.
Lump EncodeDemo(int map, const std::vector<Move>& route) {
  constexpr uint8_t kEasiestSkill = 0, kEndMarker = 0x80, kMage = 2;
  constexpr int kSlots = 8, kFire = 1, kUse = 2;
  ByteWriter out;
  out.U8(kEasiestSkill);
  out.U8(1);
  out.U8(map);
  for (int slot = 0; slot < kSlots; ++slot) {
    out.U8(slot == 0);
    out.U8(slot == 0 ? kMage : 0);
  }
  for (const Move& move : route) {
    out.U8(move.forward);
    out.U8(move.side);
    out.U8(move.turn >> 8);
    out.U8((move.fire ? kFire : 0) | (move.use ? kUse : 0));
    out.Zeros(2);
  }
  out.U8(kEndMarker);
  return out.Release();
}

}  // namespace

void AddLevels(WadWriter& wad) {
  wad.Add("MAPINFO", Text(kMapInfo));
  wad.Add("ANIMDEFS", Text(kAnimations));

  const LevelOptions options{SarnuTheme(), kRules};
  LevelOptions with_secret = options;
  with_secret.secret_exit = true;
  AddMap(wad, "MAP01", MakeCourt(), MapFormat::Extended);

  Level gates = MakeGatehouse(options);
  MapData map = gates.plan.Build();
  AimExits(map, {3});
  AddMap(wad, "MAP02", map, MapFormat::Extended);

  Level cistern = MakeCistern(options);
  map = cistern.plan.Build();
  AimExits(map, {1, 1});
  AddMap(wad, "MAP03", map, MapFormat::Extended);

  Level crater = MakeCrater(options);
  map = crater.plan.Build();
  AimExits(map, {0});
  AddMap(wad, "MAP04", map, MapFormat::Extended);

  Level town = MakeBenchmark(options);
  AddMap(wad, "MAP05", town.plan.Build(), MapFormat::Extended);
  std::vector<Exhibit> exhibits;
  for (auto thing = thing_info.rbegin(); thing != thing_info.rend(); ++thing) {
    if (thing->editor_number > 0 && thing->editor_number != 11 && thing->editor_number < 9000)
      exhibits.push_back({thing->editor_number, thing->radius / 1_units});
  }
  AddMap(wad, "MAP06", MakeGallery(options, exhibits).plan.Build(), MapFormat::Extended);

  wad.Add("demo1", EncodeDemo(2, gates.route));
  wad.Add("demo2", EncodeDemo(3, cistern.route));
  wad.Add("demo3", EncodeDemo(4, crater.route));
  wad.Add("BENCH", EncodeDemo(5, town.route));
}

}  // namespace tw::sample::sarnu_set
