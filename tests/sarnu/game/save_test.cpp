/*
 * Saves and loads whole games through the slot functions and compares the files byte by byte, the
 * restored world, and what is left after a failure. A slot is one game file, such as srn2.sns,
 * with a file per map beside it, such as srn201.sns for map 1. Slot 6 is the working slot, which
 * holds the hub being played: a save copies its other maps along and a load fills it. Each test
 * starts from the same furnished player, script variables and stored script, so the literal
 * offsets and values below depend on that set-up.
 */
#include <sys/stat.h>

#include <cstring>

#include "engine/util/m_bytes.h"
#include "sarnu/data/states.h"
#include "sarnu/game/game_fixture.h"
#include "sarnu/game/sv_hub.h"
#include "sarnu/level/movers/p_movers.h"

namespace tw::sarnu::test {
namespace {

using namespace std::string_literals;

// The record starts at 567, its closing marker stands 646 bytes further on, and that marker takes
// 4 bytes: 567 + 646 + 4 = 1217.
constexpr size_t kOnePlayerGameFile = 1217;
// Eight in-game flags, one for each player slot, start at 558, so the first class byte stands at
// 558 + 8 = 566. A smaller max_players moves it forward.
constexpr size_t kClassByte = 566;  // Where the first player's class byte stands.
constexpr size_t kRecord = kClassByte + 1;
constexpr size_t kObjectSize = 176;

// Reads a 32-bit value at any byte offset, aligned or not. The offset must lie inside the file, so
// the tests check the size or an earlier marker before they rely on it.
int32_t Word(const std::string& file, size_t at) {
  ByteReader reader(AsBytes(file).subspan(at));
  return reader.I32();
}

int32_t Half(const std::string& file, size_t at) {
  ByteReader reader(AsBytes(file).subspan(at));
  return reader.I16();
}

// Takes the file by value, so the caller's good copy stays whole for the next case. Bytes go in
// lowest first: 40 with a width of 2 becomes 0x28 0x00. The file is never lengthened, so at +
// width must not pass its end.
std::string Patched(std::string file, size_t at, int32_t value, size_t width = 4) {
  for (size_t i = 0; i < width; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
  return file;
}

// A player whose every field differs from its neighbours.
void Furnish(Player& player) {
  player.player_state = PlayerState::Dead;
  // The negative side move and the two-byte turn show sign and byte order in the saved command: -3
  // becomes 0xfd, and 0x1234 becomes 0x34 0x12.
  player.cmd = {.forward = 5,
                .side = -3,
                .turn = 0x1234,
                .chat_char = 'x',
                .buttons = 0x05,
                .consistency = 0xab,
                .look_fly = 0x5f,
                .artifact = 9};
  player.player_class = PlayerClass::Mage;
  player.view_z = 41_units;
  player.view_height = 48_units;
  player.view_delta = 7;
  player.bob = 9;
  player.fly_height = 11;
  player.look_dir = -20;
  player.centering = true;
  player.health = 77;
  player.armor_points[Armor::Shield] = 5_units;
  player.inventory[0] = {Artifact::HealerFlask, 3};
  player.inventory[1] = {Artifact::BlastDisc, 1};
  player.ready_artifact = Artifact::BlastDisc;
  player.artifact_count = 4;
  // Agrees with the two inventory entries filled above. The loader checks this count, so a
  // furnished player must keep it within the inventory.
  player.inventory_slots = 2;
  player.powers[Power::Speed] = 300;
  player.keys = 0x401;
  player.pieces = 5;
  player.frags[0] = -1;
  player.frags[7] = 9;
  player.ready_weapon = Weapon::Third;
  player.pending_weapon = Weapon::NoChange;
  player.weapon_owned[Weapon::First] = true;
  player.weapon_owned[Weapon::Third] = true;
  player.mana[Mana::Blue] = 30;
  player.mana[Mana::Green] = 40;
  player.attack_down = true;
  player.cheats.Set(Cheat::God);
  player.refire = 3;
  player.kill_count = 4;
  player.item_count = 5;
  player.secret_count = 6;
  player.message = "HELLO";
  player.message_tics = 20;
  player.priority_message = true;
  player.damage_count = 1;
  player.bonus_count = 2;
  player.poison_count = 3;
  player.extra_light = 4;
  player.fixed_colormap = 5;
  player.colormap = 6;
  player.overlays[kWeaponOverlay] = {.state = 100, .tics = 7, .x = 8, .y = 9};
  player.jump_tics = 12;
  player.world_timer = 3500;
}

// Adds a known player and known script state to the ordinary game fixture, so that every test has
// something distinct to save.
class HubSaves : public SarnuGame {
 protected:
  void SetUp() override {
    SarnuGame::SetUp();
    Furnish(players[0]);
    // The class is kept twice, here for the slot and in the player. Both are Mage, which is saved
    // as 2 in the class byte and again in the record.
    slot_classes[0] = PlayerClass::Mage;
    script_world_vars[0] = 1234;
    // The last of the 64 variables. With the first one also set, the test pins both ends of the
    // array: offsets 46 and 46 + 63 * 4 = 298.
    script_world_vars[63] = -5;
    stored_scripts[0] = {.map = 3, .number = 7, .args = {1, 2, 3}};
  }

  // The files of a slot, by name, as they stand.
  std::vector<std::string> Snapshot(const std::vector<std::string>& names) const {
    std::vector<std::string> contents;
    // A missing file is noted as "-", so a comparison also notices files that appear or vanish.
    for (const std::string& name : names) contents.push_back(Exists(name) ? Read(name) : "-");
    return contents;
  }
};

TEST_F(HubSaves, GameFileHoldsEachFieldInItsPlace) {
  ASSERT_TRUE(SV_WriteGame(2, "MY GAME"));
  const std::string file = Read("srn2.sns");
  // The size is asserted first because the reads below use fixed offsets and would run past the
  // end of a shorter file.
  ASSERT_EQ(file.size(), kOnePlayerGameFile);

  EXPECT_EQ(file.substr(0, 24), "MY GAME"s + std::string(17, '\0'));
  EXPECT_EQ(file.substr(24, 16), "SNS Ver 2.37"s + std::string(4, '\0'));
  EXPECT_EQ(Word(file, 40), 101);
  EXPECT_EQ(file[44], 1);  // Map,
  EXPECT_EQ(file[45], 3);  // skill.
  EXPECT_EQ(Word(file, 46), 1234);
  EXPECT_EQ(Word(file, 46 + 63 * 4), -5);
  EXPECT_EQ(Word(file, 302), 3);  // The stored script: map, number, arguments.
  EXPECT_EQ(Word(file, 306), 7);
  // The s suffix keeps the zero byte in the literal; as a plain C string it would end before it.
  // Three arguments were given and the fourth byte is zero.
  EXPECT_EQ(file.substr(310, 4), "\x01\x02\x03\x00"s);
  // The variables end at 46 + 256 = 302, and 21 stored scripts of 12 bytes follow, which puts the
  // players' marker at 302 + 252 = 554.
  EXPECT_EQ(Word(file, 554), 108);
  EXPECT_EQ(file.substr(558, 8), "\x01"s + std::string(7, '\0'));
  EXPECT_EQ(file[kClassByte], 2);

  // The player's record: each value at the offset that the sizes before it give.
  const std::vector<std::pair<size_t, int32_t>> words = {
      {0, 0},        {4, 1},      {18, 2},    {22, 41 << 16}, {26, 48 << 16}, {30, 7},
      {34, 9},       {38, 11},    {42, -20},  {46, 1},        {50, 77},       {54, 0},
      {58, 5 << 16}, {70, 2},     {74, 3},    {78, 9},        {82, 1},        {334, 9},
      {338, 4},      {342, 2},    {374, 300}, {382, 0x401},   {386, 5},       {390, -1},
      {418, 9},      {422, 2},    {426, 5},   {430, 1},       {434, 0},       {438, 1},
      {446, 30},     {450, 40},   {454, 1},   {458, 0},       {462, 2},       {466, 3},
      {470, 4},      {474, 5},    {478, 6},   {562, 20},      {570, 1},       {574, 2},
      {578, 3},      {582, 0},    {586, 0},   {590, 4},       {594, 5},       {598, 6},
      {602, 100},    {606, 7},    {610, 8},   {614, 9},       {618, 0},       {634, 0},
      {638, 12},     {642, 3500},
  };
  // Offsets count from the start of the record, not of the file. Fixed-point values appear
  // shifted, so a view height of 48 units reads as 48 << 16.
  for (const auto& [offset, value] : words) {
    EXPECT_EQ(Word(file, kRecord + offset), value) << "at " << offset;
  }
  // The command: forward, side, turn, consistency, chat, buttons, look and fly, artifact.
  EXPECT_EQ(file.substr(kRecord + 8, 10), "\x05\xfd\x34\x12\xab\x00x\x05\x5f\x09"s);
  // Six characters are compared, so the terminating zero is checked as well as the text.
  EXPECT_EQ(file.substr(kRecord + 482, 6), "HELLO\0"s);
  EXPECT_EQ(Half(file, kRecord + 566), 1);  // Priority, then yellow.
  EXPECT_EQ(Half(file, kRecord + 568), 0);
  EXPECT_EQ(Word(file, kRecord + 646), 111);
}

// Four players fewer save 4 in-game flags and 4 frag words of 4 bytes in the record: 1217 - 4 - 16
// = 1197.
TEST_F(HubSaves, FourLevelDataSetKeepsFourSlots) {
  max_players = 4;
  ASSERT_TRUE(SV_WriteGame(2, "SHORT"));
  const std::string file = Read("srn2.sns");
  EXPECT_EQ(file.size(), 1197u);
  EXPECT_EQ(Word(file, 554), 108);
  EXPECT_EQ(file[562], 2);  // The class follows four in-game flags.
}

TEST_F(HubSaves, LoadBringsThePlayersBack) {
  ASSERT_TRUE(SV_WriteGame(2, "MY GAME"));
  // The live state is wiped between save and load, so a value found afterwards must have come from
  // the file.
  players[0] = {};
  script_world_vars = {};
  stored_scripts = {};
  game.skill = Skill::Easy;

  ASSERT_TRUE(SV_ReadGame(2));
  const Player& player = players[0];
  EXPECT_EQ(game.map, 1);
  EXPECT_EQ(game.skill, Skill::Hard);
  EXPECT_EQ(script_world_vars[63], -5);
  EXPECT_EQ(stored_scripts[0].number, 7);
  EXPECT_EQ(player.health, 77);
  EXPECT_EQ(player.player_class, PlayerClass::Mage);
  EXPECT_EQ(player.inventory[1].type, Artifact::BlastDisc);
  EXPECT_EQ(player.powers[Power::Speed], 300);
  EXPECT_EQ(player.frags[7], 9);
  EXPECT_TRUE(player.weapon_owned[Weapon::Third]);
  EXPECT_EQ(player.overlays[kWeaponOverlay].state, 100);
  EXPECT_EQ(player.overlays[kWeaponOverlay].tics, 7);
  EXPECT_EQ(player.world_timer, 3500u);
  // The cursor goes home, and the ready artifact is the first slot's.
  EXPECT_EQ(player.ready_artifact, Artifact::HealerFlask);
  // The working slot now holds the loaded game.
  EXPECT_EQ(Read("srn6.sns"), Read("srn2.sns"));
}

TEST_F(HubSaves, MapFileKeepsObjectsAndTheirReferences) {
  MapObject& hunter = Place(Thing::Pig, 100, 100);
  MapObject& prey = Place(Thing::Centaur, 300, 100);
  MapObject& gone = Place(Thing::Centaur, 200, 200);
  MapObject& corpse = Place(Thing::Centaur, 150, 50);
  MapObject& seeker = Place(Thing{19}, 120, 60);  // Its first scratch word names an object.
  MapObject& fast = Place(Thing::Centaur, 50, 200);
  // These links cover the cases a saved reference can meet: a live thing, a thing removed before
  // the save, a corpse's target, and a scratch word that is a pointer for this kind of thing.
  hunter.target = &prey;
  hunter.tid = 42;
  hunter.args = {1, 2, 3, 4, 5};
  prey.target = &gone;
  corpse.flags.Set(Flag::Corpse);
  corpse.target = &hunter;
  seeker.link1 = &prey;
  fast.fast_missile = true;
  // Removed only after the prey has taken it as a target, so the save meets a reference to a thing
  // that is no longer written.
  P_MarkThinkerRemoved(gone);

  ASSERT_TRUE(SV_WriteGame(1, "OBJECTS"));
  const std::string file = Read("srn101.sns");
  size_t world = 16 * level.sectors.size();
  // A line takes 8 bytes and each side it has 10 more, so a one-sided line takes 18 and a
  // two-sided one 28. The double negation turns each side pointer into 0 or 1.
  for (const Line& line : level.lines) world += 8 + 10 * (!!line.front_side + !!line.back_side);
  const size_t objects = 12 + world;
  ASSERT_EQ(Word(file, 8), 103);
  EXPECT_EQ(Word(file, objects), 104);
  EXPECT_EQ(Word(file, objects + 4), 0);  // No polyobjects.
  EXPECT_EQ(Word(file, objects + 8), 105);
  // The removed thing and the fast missile have no number, and are not written.
  ASSERT_EQ(Word(file, objects + 12), 4);
  const size_t first = objects + 16;
  // Objects are numbered from 0 in the order they were placed, leaving out those not written:
  // hunter 0, prey 1, corpse 2, seeker 3.
  const auto field = [&](int object, size_t at) {
    return Word(file, first + object * kObjectSize + at);
  };
  EXPECT_EQ(field(0, 12), 100 << 16);
  EXPECT_EQ(field(0, 92), Number(Thing::Pig));
  EXPECT_EQ(field(0, 140), 1);   // The hunter's prey,
  EXPECT_EQ(field(1, 140), -1);  // a thing that was removed,
  EXPECT_EQ(field(2, 140), -1);  // and a corpse's target are never stored.
  EXPECT_EQ(field(3, 120), 1);   // A scratch word that is a reference.
  EXPECT_EQ(field(0, 164), 0);   // The archive numbers, in order.
  EXPECT_EQ(field(3, 164), 3);
  EXPECT_EQ(Half(file, first + 168), 42);
  EXPECT_EQ(file.substr(first + 170, 6), "\x00\x01\x02\x03\x04\x05"s);
  // The next marker stands directly after four records, which confirms the size of 176 bytes.
  EXPECT_EQ(Word(file, first + 4 * kObjectSize), 106);

  ASSERT_TRUE(SV_ReadGame(1));
  std::vector<MapObject*> loaded;
  for (MapObject& thing : Thinkers<MapObject>()) loaded.push_back(&thing);
  ASSERT_EQ(loaded.size(), 4u);
  EXPECT_EQ(loaded[0]->target.get(), loaded[1]);
  EXPECT_EQ(loaded[1]->target.get(), nullptr);
  EXPECT_EQ(loaded[2]->target.get(), nullptr);
  EXPECT_EQ(loaded[3]->link1.get(), loaded[1]);
  EXPECT_EQ(loaded[0]->x, 100_units);
  // The subsector is not taken from the old world: a loaded thing must be linked to the sector
  // under its position, and x 100 and x 300 lie in different ones.
  EXPECT_EQ(loaded[0]->subsector->sector, &level.sectors[0]);
  EXPECT_EQ(loaded[1]->subsector->sector, &level.sectors[1]);
}

TEST_F(HubSaves, MoversAndSectorsComeBack) {
  Sector& room = level.sectors[1];
  DoorMover& door = P_NewThinker<DoorMover>();
  door.sector = &room;
  room.mover = &door;
  door.type = DoorType::Open;
  door.top_height = 100_units;
  door.speed = 2_units;
  door.countdown = 33;
  // Heights are saved in whole units, so 40 units and 5 fractional steps come back as exactly 40.
  room.ceiling_height = 40_units + 5;  // The fraction is not kept.
  room.sound_sequence = 3;

  ASSERT_TRUE(SV_WriteGame(1, "DOOR"));
  ASSERT_TRUE(SV_ReadGame(1));
  // The sector is looked up again after the load, and the link is checked both ways: the door must
  // name this sector, and the sector this door.
  Sector& loaded = level.sectors[1];
  EXPECT_EQ(loaded.ceiling_height, 40_units);
  EXPECT_EQ(loaded.sound_sequence, 3);
  int doors = 0;
  for (DoorMover& found : Thinkers<DoorMover>()) {
    ++doors;
    EXPECT_EQ(found.sector, &loaded);
    EXPECT_EQ(loaded.mover.get(), &found);
    EXPECT_EQ(found.type, DoorType::Open);
    EXPECT_EQ(found.top_height, 100_units);
    EXPECT_EQ(found.countdown, 33);
  }
  EXPECT_EQ(doors, 1);
}

TEST_F(HubSaves, FailedSaveLeavesTheSlotAndTheHub) {
  ASSERT_TRUE(SV_WriteGame(2, "OLD"));
  Write("srn602.sns", "the map left behind");
  // Both slots are watched, with srn602.sns as a hub map that the save would copy. srn202.sns does
  // not exist yet, so its appearance would betray a half-finished save.
  const std::vector<std::string> names = {"srn2.sns",   "srn201.sns", "srn6.sns",
                                          "srn601.sns", "srn602.sns", "srn202.sns"};
  const std::vector<std::string> before = Snapshot(names);
  // A folder where the new map file must go stops the save half way; it holds a file, so that it
  // is no leftover of an earlier save that can be cleared away.
  ASSERT_EQ(mkdir(SlotFile("srn201.sns.new").c_str(), 0700), 0);
  Write("srn201.sns.new/kept", "");
  // Makes the new save differ from the old one, so that an overwritten game file cannot go
  // unnoticed.
  players[0].health = 5;
  EXPECT_FALSE(SV_WriteGame(2, "NEW"));
  EXPECT_EQ(Snapshot(names), before);
}

// When source and target are the same slot, clearing the target before copying would lose the
// hub's other maps.
TEST_F(HubSaves, SavingIntoTheWorkingSlotKeepsTheHub) {
  Write("srn602.sns", "the map left behind");
  ASSERT_TRUE(SV_WriteGame(kWorkingSlot, "NET GAME"));
  EXPECT_EQ(Read("srn602.sns"), "the map left behind");
  EXPECT_TRUE(Exists("srn6.sns"));
  EXPECT_TRUE(Exists("srn601.sns"));

  // A save copies the other maps of the hub along.
  ASSERT_TRUE(SV_WriteGame(4, "HUB"));
  EXPECT_EQ(Read("srn402.sns"), "the map left behind");
}

// Each case must be turned down before the running game or the files of slots 6 and 7 are touched.
TEST_F(HubSaves, RefusedLoadChangesNothing) {
  ASSERT_TRUE(SV_WriteGame(2, "GOOD"));
  SV_CopyToRebornSlot();
  const std::string good = Read("srn2.sns");
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
  };
  const Case cases[] = {
      {"empty slot", {}},
      {"other version", {{"srn3.sns", Patched(good, 24 + 11, '8', 1)}}},
      {"no map file", {{"srn3.sns", good}}},
  };
  const std::vector<std::string> names = {"srn6.sns", "srn601.sns", "srn7.sns", "srn701.sns"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case wrote. The last case depends on it, since it has a valid game
    // file and no srn301.sns.
    SV_EraseSlot(3);
    for (const auto& [name, text] : c.files) Write(name, text);
    const std::vector<std::string> before = Snapshot(names);
    players[0].health = 12;
    requests.load_slot = 3;
    G_DoLoad();
    EXPECT_EQ(Snapshot(names), before);
    EXPECT_EQ(players[0].health, 12);
  }
  EXPECT_EQ(SV_SlotDescription(2), "GOOD");
}

// Map numbers take two digits in file names, and both ends, 00 and 99, must be copied and erased
// with the slot.
TEST_F(HubSaves, SlotsCoverMapNinetyNine) {
  Write("srn399.sns", "ninety-nine");
  Write("srn300.sns", "zero");
  Write("srn3.sns", "game");
  ASSERT_TRUE(SV_DuplicateSlot(3, 4));
  EXPECT_EQ(Read("srn499.sns"), "ninety-nine");
  EXPECT_EQ(Read("srn400.sns"), "zero");
  SV_EraseSlot(3);
  EXPECT_FALSE(Exists("srn399.sns"));
  EXPECT_FALSE(Exists("srn300.sns"));
  EXPECT_FALSE(Exists("srn3.sns"));
}

// Past the version check, bad contents end the program. Each case spoils one file and leaves the
// other good, so the message belongs to that one fault.
TEST_F(HubSaves, DamagedFilesAreFatal) {
  ASSERT_TRUE(SV_WriteGame(2, "GOOD"));
  const std::string good = Read("srn2.sns");
  const std::string map = Read("srn201.sns");
  struct Case {
    const char* what;
    std::string game_file;
    std::string map_file;
    const char* message;
  };
  // The values lie just outside what fits: weapon 4 follows the last of four weapons while 5 means
  // no change, slot count 40 exceeds the 33 inventory entries, and kNumStates is one past the last
  // state. A game cut at 1000 ends inside the player's record, and a map cut at 40 inside the
  // second sector, which spans 28 to 43.
  const Case cases[] = {
      {"first marker", Patched(good, 40, 100), map, "Segment \\[101\\] failed"},
      {"players' marker", Patched(good, 554, 0), map, "Segment \\[108\\] failed"},
      {"cut short", good.substr(0, 1000), map, "Corrupt save game"},
      {"class", Patched(good, kClassByte, 7, 1), map, "Corrupt save game"},
      {"ready weapon", Patched(good, kRecord + 422, 9), map, "Corrupt save game"},
      {"pending weapon", Patched(good, kRecord + 426, 4), map, "Corrupt save game"},
      {"slot count", Patched(good, kRecord + 342, 40), map, "Corrupt save game"},
      {"artifact", Patched(good, kRecord + 70, 33), map, "Corrupt save game"},
      {"weapon sprite", Patched(good, kRecord + 602, kNumStates), map, "Corrupt save game"},
      {"store's end", Patched(good, 302 + 20 * 12, 5), map, "Corrupt save game"},
      {"map marker", good, Patched(map, 8, 0), "Segment \\[103\\] failed"},
      {"map cut short", good, map.substr(0, 40), "Corrupt save game"},
      {"flat", good, Patched(map, 12 + 4, 40, 2), "Corrupt save game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("srn5.sns", c.game_file);
    Write("srn501.sns", c.map_file);
    EXPECT_FATAL(static_cast<void>(SV_ReadGame(5)), c.message);
  }
}

TEST_F(HubSaves, StartUpLoadOfAnEmptySlotIsFatal) {
  EXPECT_FATAL(G_LoadAtStartup(5, /*at_once=*/false), "slot 5 holds no game");
}

}  // namespace
}  // namespace tw::sarnu::test
