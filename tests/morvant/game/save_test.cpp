#include <sys/resource.h>

#include <csignal>

#include "morvant/game/level.h"
#include "morvant/game/sv_records.h"
#include "support/files.h"
#include "support/replay.h"
#include "world/movers/p_ceilings.h"
#include "world/movers/p_doors.h"
#include "world/movers/p_floors.h"
#include "world/movers/p_lights.h"
#include "world/movers/p_platforms.h"

namespace tw::morvant {
namespace {

using namespace std::string_literals;

constexpr size_t kPlayer = 50;
constexpr size_t kPlayerSize = 458;
constexpr size_t kObjectSize = 166;
// By class: ceiling, door, floor, platform, flash, strobe, glow.
constexpr size_t kSpecialSizes[] = {48, 40, 42, 56, 36, 36, 28};

int32_t Word(const std::string& file, size_t offset) {
  ByteReader reader(AsBytes(file).subspan(offset));
  return reader.I32();
}

class Saves : public MorvantLevel {
 protected:
  static size_t GeometrySize() {
    size_t size = 14 * level.sectors.size();
    for (const Line& line : level.lines) {
      size += 6 + 10 * ((line.front_side ? 1 : 0) + (line.back_side ? 1 : 0));
    }
    return size;
  }
  static size_t ObjectsStart() { return kPlayer + kPlayerSize + GeometrySize(); }

  static std::string Save(int slot = 0, const char* description = "HERE") {
    G_RequestSaveGame(slot, description);
    G_WriteSaveGame();
    return test::ReadText(SV_SaveFileName(slot));
  }

  void Load(const std::string& file) {
    G_RequestLoadGame(folder_.Write("loaded.mvg", file));
    G_ReadSaveGame();
  }

  // The hero, two things across the renumbered type, and one of each mover and light. A crusher
  // and a platform are halted.
  void Furnish() {
    Player& hero = Hero();
    hero.cmd = {.forward = 1,
                .side = -2,
                .turn = 0x0403,
                .chat_char = 'c',
                .buttons = 6,
                .consistency = 0xA7,
                .look_fly = 0x88,
                .artifact = 5};
    hero.inventory[0] = {Artifact::HealerFlask, 3};
    hero.slot_count = 1;
    hero.artifact_count = 3;
    hero.ready_artifact = Artifact::HealerFlask;
    hero.overlays[kWeaponOverlay].Show(State{500}, states[State{500}]);
    hero.overlays[kFlashOverlay].Show(State{496}, states[State{496}]);
    hero.rain1 = hero.body;

    MapObject& retired = Place(Thing::RetiredFurnaceMissile, 300, 100);
    retired.state = State{496};
    retired.target = hero.body;
    MapObject& puff = Place(Thing::FurnacePuff, 400, 100);
    puff.state = State{1207};
    puff.special1.value = 77;
    MapObject& skull = Place(Thing::MummySkull, 500, 100);
    skull.special1 = {.value = 5, .object = hero.body};
    Place(Thing::TeleportSpot, 600, 100).state = State::Null;
    Place(Thing::BlasterMissile, 700, 100).blaster = true;

    Sector& first = level.sectors[1];
    Sector& second = level.sectors[2];
    Sector& third = level.sectors[3];
    AddMover<CeilingMover>(first, [](CeilingMover& c) {
      c.kind = 2, c.bottom_height = 8_units, c.top_height = 200_units, c.speed = 1_units;
      c.crush = 1, c.direction = kMoveNone, c.old_direction = kMoveDown, c.tag = 1;
    });
    AddMover<CeilingMover>(second, [](CeilingMover& c) {
      c.kind = 3, c.top_height = 200_units, c.speed = 2_units, c.direction = kMoveDown, c.tag = 2;
    });
    AddMover<DoorMover>(third, [](DoorMover& d) { d.top_height = 196_units, d.direction = 1; });
    AddMover<FloorMover>(third, [](FloorMover& f) { f.new_flat = 2, f.destination = 40_units; });
    AddMover<PlatformMover>(first, [](PlatformMover& p) { p.status = PlatformStatus::Halted; });
    AddMover<PlatformMover>(second, [](PlatformMover& p) { p.status = PlatformStatus::Waiting; });
    P_NewThinker<FlashLight>().sector = &first;
    P_NewThinker<StrobeLight>().sector = &second;
    P_NewThinker<GlowLight>().sector = &third;
    level.time = 0x012345;
  }

  template <typename T, typename Set>
  static void AddMover(Sector& sector, Set set) {
    T& mover = P_NewThinker<T>();
    mover.sector = &sector;
    sector.mover = &mover;
    set(mover);
  }
};

TEST_F(Saves, HaveTheLayoutOfTheFormat) {
  Furnish();
  const std::string file = Save(2, "A DESCRIPTION OF 24 CHARS AND MORE");

  EXPECT_TRUE(test::Exists("mrvtsav2.mvg"));
  EXPECT_EQ(file.substr(0, kPlayer), "A DESCRIPTION OF 24 CHAR"s + "version 130\0\0\0\0\0"s +
                                         "\2\1\1" + "\1\0\0\0"s + "\1\x23\x45"s);
  // The body's slot, the player's state, then the ten bytes of the command.
  EXPECT_EQ(file.substr(kPlayer, 18), "\0\0\0\0\0\0\0\0\1\xfe\3\4\xa7\0c\6\x88\5"s);
  EXPECT_EQ(Word(file, kPlayer + 58), Number(Artifact::HealerFlask));
  EXPECT_EQ(Word(file, kPlayer + 62), 3);
  EXPECT_EQ(Word(file, kPlayer + 170), Number(Artifact::HealerFlask));
  EXPECT_EQ(Word(file, kPlayer + 406), 497);                       // State 500.
  EXPECT_EQ(Word(file, kPlayer + 422), 494);                       // State 496.
  EXPECT_EQ(file.substr(kPlayer + 450, 8), std::string(8, '\0'));  // The rain's slots.

  // The hero, the retired missile, the puff, the skull, the spot; no blaster missile.
  size_t at = ObjectsStart();
  const struct {
    int32_t type;
    int32_t state;
    int32_t special1;
    int32_t player;
  } objects[] = {{96, 0, 0, 1}, {86, 494, 0, 0}, {87, 1204, 77, 0}, {106, 0, 0, 0}, {56, 0, 0, 0}};
  for (const auto& object : objects) {
    ASSERT_EQ(file[at], 1) << at;
    const std::string record = file.substr(at + 1, kObjectSize);
    EXPECT_EQ(record.substr(0, 12), std::string(12, '\0'));  // The thinker's links and function.
    EXPECT_EQ(Word(record, 88), object.type);
    EXPECT_EQ(Word(record, 100), object.state);
    EXPECT_EQ(Word(record, 116), object.special1);
    EXPECT_EQ(Word(record, 136), 0);  // The target.
    EXPECT_EQ(Word(record, 148), object.player);
    at += 1 + kObjectSize;
  }
  ASSERT_EQ(file[at++], 0);

  // Neither the halted crusher nor the halted platform.
  std::string classes;
  for (uint8_t number = file.at(at++); number != 7; number = file.at(at++)) {
    classes += static_cast<char>('0' + number);
    EXPECT_EQ(file.substr(at, 12), std::string(12, '\0'));
    at += kSpecialSizes[number];
  }
  EXPECT_EQ(classes, "0123456");
  EXPECT_EQ(file.substr(at), "\x1d");
}

TEST_F(Saves, RestoreTheSameWorld) {
  Furnish();
  const std::string file = Save();
  for (MapObject& thing : Thinkers<MapObject>()) thing.x += 8_units;
  level.sectors[2].floor_height = 99_units;
  players[0].health = 1;
  message_locked = true;  // "GAME SAVED" was still showing.

  Load(file);
  EXPECT_FALSE(message_locked);
  EXPECT_EQ(Save(), file);
  EXPECT_EQ(level.time, 0x012345);
  EXPECT_EQ(players[0].health, 100);
  EXPECT_EQ(players[0].cmd.consistency, 0xA7);
  EXPECT_TRUE(players[0].overlays[kWeaponOverlay].Is(State{500}));
  EXPECT_TRUE(players[0].overlays[kFlashOverlay].Is(State{494}));
  EXPECT_EQ(players[0].rain1, nullptr);

  std::vector<std::pair<Thing, State>> things;
  for (MapObject& thing : Thinkers<MapObject>()) {
    things.emplace_back(thing.type, thing.state);
    EXPECT_EQ(thing.target, nullptr);
    EXPECT_EQ(thing.special1.object, nullptr);
  }
  EXPECT_EQ(things, (std::vector<std::pair<Thing, State>>{
                        {Thing::Player, State::Null},
                        {Thing::FurnaceMissile, State{494}},
                        {Thing::FurnacePuff, State{1207}},
                        {Thing::MummySkull, State::Null},
                        {Thing::TeleportSpot, State::Null},
                    }));
  ASSERT_NE(players[0].body, nullptr);
  EXPECT_EQ(players[0].body->player, &players[0]);
  EXPECT_EQ(players[0].body->x, 64_units);

  // The halted crusher is gone, and its sector is free to move again.
  int ceilings = 0;
  for (Thinker& thinker : Thinkers()) {
    if (const auto* ceiling = thinker.As<CeilingMover>()) {
      ++ceilings;
      EXPECT_EQ(ceiling->direction, kMoveDown);
    }
  }
  EXPECT_EQ(ceilings, 1);
  EXPECT_EQ(level.sectors[2].floor_height, 16_units);
}

// Monsters, a pod and a weapon in the hall, where the level places them.
class SavesOfAPeopledHall : public Saves {
 protected:
  SavesOfAPeopledHall() {
    for (const sample::ThingRecord& thing : {sample::ThingRecord{.x = 700, .y = 128, .type = 66},
                                             {.x = 900, .y = 64, .type = 64},
                                             {.x = 400, .y = 192, .type = 68},
                                             {.x = 500, .y = 200, .type = 2035},
                                             {.x = 300, .y = 64, .type = 2001}}) {
      map_.things.push_back(thing);
    }
  }
};

// Saved as the level is entered, before anything has a target, the game goes on as it would have.
TEST_F(SavesOfAPeopledHall, ALoadedGameGoesOnAsTheSavedOneDid) {
  G_StartNewGame(Skill::Hard, 1, 1);
  ASSERT_NE(players[0].body, nullptr);
  const std::string file = Save();
  const int32_t start = gametic;

  // Saving says so, and the saying is not part of the game; each run shows it once.
  const auto play_on = [start] {
    players[0].message_tics = 0;
    message_locked = false;
    gametic = start;
    const test::Script script{{20, {.forward = 50, .turn = 0x100}},
                              {30, {.side = 24, .buttons = kButtonFire}},
                              {40, {.forward = -25, .turn = -0x200, .look_fly = 0x01}}};
    for (const test::ScriptStep& step : script) {
      for (int tic = 0; tic < step.tics; ++tic) {
        players[0].cmd = step.command;
        P_RunPlayTick();
        ++gametic;
      }
    }
    return std::pair(test::WorldDigest(), Save(1));
  };
  const auto saved_game = play_on();
  Load(file);
  EXPECT_EQ(play_on(), saved_game);
}

TEST_F(Saves, RenumberTypesAndStatesAroundTheMissingRows) {
  const struct {
    int32_t row;
    int32_t stored;
    int32_t loaded;
  } states[] = {{0, 0, 0},       {494, 494, 494}, {495, 494, 494}, {496, 494, 494},
                {497, 494, 494}, {498, 495, 498}, {500, 497, 500}, {1207, 1204, 1207}};
  for (const auto& c : states) {
    EXPECT_EQ(SV_StoredState(State{c.row}), c.stored) << c.row;
    EXPECT_EQ(Number(SV_LoadedState(c.stored)), c.loaded) << c.row;
  }
  const struct {
    int32_t type;
    int32_t stored;
    int32_t loaded;
  } types[] = {{86, 86, 86}, {87, 86, 86}, {88, 87, 88}, {160, 159, 160}};
  for (const auto& c : types) {
    EXPECT_EQ(SV_StoredType(Thing{c.type}), c.stored) << c.type;
    EXPECT_EQ(Number(SV_LoadedType(c.stored)), c.loaded) << c.type;
  }
}

TEST_F(Saves, ADamagedFileIsRefused) {
  Furnish();
  players[0].body->special1.value = 9;
  MapObject& chicken = Place(Thing::Chicken, 800, 100);
  chicken.special2.value = Number(Thing::Imp);
  Place(Thing::RainDrop2, 900, 100).special2.value = 3;
  const std::string file = Save();
  const size_t objects = ObjectsStart();
  const size_t hero = objects + 1;
  const size_t chicken_at = objects + 5 * (1 + kObjectSize) + 1;
  const size_t rain_at = chicken_at + 1 + kObjectSize;
  const size_t first_special = rain_at + kObjectSize + 2;

  const struct {
    size_t offset;
    std::string bytes;
    const char* message = "^Bad savegame";
  } cases[] = {
      {40, "\5"},                 // The skill.
      {43, "\0"s},                // The console player is not in the game.
      {44, "\2"},                 // An in-game flag.
      {kPlayer + 4, "\3"},        // The player's state.
      {kPlayer + 58, "\x0b"},     // An artifact.
      {kPlayer + 170, "\xff"},    // The ready artifact.
      {kPlayer + 178, "\x0f"},    // The slot count.
      {kPlayer + 250, "\x09"},    // The ready weapon.
      {kPlayer + 254, "\x09"},    // The pending weapon.
      {kPlayer + 258, "\2"},      // An owned flag.
      {kPlayer + 406, "\xb5\4"},  // An overlay's state: 1205.
      {objects, "\2", "^Unknown tclass 2 in savegame"},
      {hero + 36, "\x80"},           // The sprite.
      {hero + 88, "\xa0"},           // The type: 160 comes back as 161.
      {hero + 100, "\xb5\4"},        // The state: 1205 comes back as 1208.
      {hero + 128, "\x09"},          // The direction.
      {hero + 148, "\5"},            // The player's number.
      {hero + 148, "\2"},            // A player who is not in the game.
      {hero + 148, "\0"s},           // A player without a body.
      {hero + 152, "\4"},            // The last player looked at.
      {hero + 88, "\x62"},           // A chicken player whose weapon, in special 1, is 9.
      {chicken_at + 120, "\xa1"},    // A chicken whose type, in special 2, is 161.
      {rain_at + 120, "\4"},         // A drop of the rain of player 5.
      {first_special + 16, "\x7f"},  // The sector of a ceiling.
      {file.size() - 1, "\x1c"},
      {file.size() - 2, "\x08", "P_UnarchiveSpecials:Unknown tclass 8 in savegame"},
  };
  for (const auto& c : cases) {
    std::string damaged = file;
    damaged.replace(c.offset, c.bytes.size(), c.bytes);
    EXPECT_FATAL(Load(damaged), c.message) << c.offset;
  }
  for (const size_t size : {size_t{30}, size_t{45}, objects + 50, file.size() - 1}) {
    EXPECT_FATAL(Load(file.substr(0, size)), "Bad savegame") << size;
  }
}

TEST_F(Saves, AnotherVersionChangesNothing) {
  Furnish();
  std::string file = Save();
  level.time = 5;
  Load(file.replace(32, 8, "130\0\0\0\0x"s));  // The zeros after the text count too.
  G_RequestLoadGame("absent.mvg");
  G_ReadSaveGame();
  EXPECT_EQ(level.time, 5);
}

TEST_F(Saves, AFailedWriteKeepsTheOldFileAndSaysSo) {
  Furnish();
  const std::string old_file = Save();
  level.time = 7;

  // As on a full disk, writing stops part of the way.
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit tight{100, limit.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  testing::internal::CaptureStderr();
  const std::string kept = Save();
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_EQ(kept, old_file);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("mrvtsav0.mvg could not be written"),
            std::string::npos);

  flow.save_directory = "absent/";
  testing::internal::CaptureStderr();
  Save(0, "");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("absent/mrvtsav0.mvg"), std::string::npos);
}

}  // namespace
}  // namespace tw::morvant
