#include "kinds.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "run.h"
#include "wad.h"

namespace tw::mutate {
namespace {

namespace fs = std::filesystem;

// The window opens just before the first frame; Quarle's start-up screen opens it earlier.
constexpr std::string_view kWindowOpens = "I_InitStretchTables";

constexpr Game kVell{"twvell", "vell.wad", "DEMO1", 13, 5, 4, "E1M1", kWindowOpens};
constexpr Game kMorvant{"twmorvant", "morvant.wad", "DEMO1", 7, 6, 3, "E1M1", kWindowOpens};
constexpr Game kSarnu{"twsarnu", "sarnu.wad", "DEMO1", 19, 6, 3, "MAP02", kWindowOpens};
constexpr Game kQuarle{
    "twquarle",    "quarle1.wad", "DEMO1", 16, 6, 0, "MAP02", "Emulating the behavior of",
    "qrlesav6.qsg"};

// Quarle's demo player walks from the start of the town to the gate's switch and uses it, which
// takes him to the works: the game then keeps both maps in its current game's folder. Each step
// is a number of tics and the record of each: forward, side, turn, buttons, extra buttons, and
// the inventory, as the demo holds them.
struct Step {
  int tics;
  std::array<uint8_t, 6> record;
};
constexpr uint8_t kRun = 4, kUse = 2, kRightTurn = 255;
constexpr Step kWalkToTheGate[] = {
    {2, {0, 0, 0, 0, kRun, 0}},   {2, {0, 0, kRightTurn, 0, kRun, 0}},
    {90, {50, 0, 0, 0, kRun, 0}}, {3, {0, 0, 0, kUse, kRun, 0}},
    {3, {0, 0, 0, 0, kRun, 0}},   {3, {0, 0, 0, kUse, kRun, 0}},
    {80, {0, 0, 0, 0, kRun, 0}},
};

// A patch that touches every kind of section, with values inside the tables.
constexpr std::string_view kVellPatch = R"(Patch File for DeHackEd v3.0
# *allow-long-strings*
Patch format = 6

Thing 1 (Player)
Hit points = 150
Speed = 1
Width = 1048576
Initial frame = 149
Bits = 4194308

Frame 2
Sprite number = 1
Sprite subnumber = 32769
Duration = 6
Next frame = 3

Pointer 3 (Frame 4)
Codep Frame = 5

Weapon 2
Ammo type = 0
Deselect frame = 5
Shooting frame = 12

Ammo 1
Max ammo = 300
Per ammo = 5

Sound 3
Zero/One = 1
Value = 64

Misc 0
Initial Health = 120
Max Health = 250
Initial Bullets = 80

Cheat 0
Change music = tunes
God mode = bless

Text 4 4
E1M1E1M2

[STRINGS]
GOTARMOR = Picked up the armour.
HUSTR_E1M1 = E1M1: The Gate
)";

constexpr std::string_view kMorvantPatch = R"(Patch File for DeHackEd v3.0
Patch format = 6

Thing 1
Hit points = 120
Speed = 12
Mass = 200
Initial frame = 40
Bits 1 = 4
Bits 2 = 0

Frame 10
Sprite number = 3
Duration = 8
Next frame = 11
Action pointer = 77680

Weapon 1
Ammo type = 0
Firing frame = 60

Ammo 0
Max ammo = 150
Per ammo = 5

Sound 2
Value = 32

Text 4 4
E1M1E1M2
)";

constexpr std::string_view kQuarlePatch = R"(Patch File for DeHackEd v3.0
Patch format = 6

Thing 1
Hit points = 120
Speed = 12
Mass = 200
Initial frame = 40
Bits = 4

Frame 10
Sprite number = 3
Duration = 8
Next frame = 11

Pointer 3 (Frame 4)
Codep Frame = 5

Weapon 1
Ammo type = 0
Firing frame = 60

Ammo 0
Max ammo = 150
Per ammo = 5

Misc 0
Initial Health = 120
)";

constexpr Kind kKinds[] = {
    {"vell-directory", kVell, Source::Directory},
    {"vell-maps", kVell, Source::Lumps, Pick::Map},
    {"vell-pictures", kVell, Source::Lumps, Pick::Pictures},
    {"vell-textures", kVell, Source::Lumps, Pick::Textures},
    {"vell-sounds", kVell, Source::Lumps, Pick::Sounds, {}, true},
    {"vell-songs", kVell, Source::Lumps, Pick::Songs, {}, true},
    {"vell-demos", kVell, Source::Demo},
    {"vell-saves", kVell, Source::Save},
    {"vell-patches", kVell, Source::Patch, Pick::Map, kVellPatch},
    {"vell-config", kVell, Source::Config, Pick::Map, "-config default.cfg"},
    {"vell-extra-config", kVell, Source::Config, Pick::Map, "-extraconfig twvell.cfg"},
    {"vell-response", kVell, Source::Response},
    {"vell-packets", kVell, Source::Packet},
    {"vell-client-packets", kVell, Source::ServerPacket},
    {"morvant-directory", kMorvant, Source::Directory},
    {"morvant-maps", kMorvant, Source::Lumps, Pick::Map},
    {"morvant-pictures", kMorvant, Source::Lumps, Pick::Pictures},
    {"morvant-textures", kMorvant, Source::Lumps, Pick::Textures},
    {"morvant-sounds", kMorvant, Source::Lumps, Pick::Sounds, {}, true},
    {"morvant-songs", kMorvant, Source::Lumps, Pick::Songs, {}, true},
    {"morvant-demos", kMorvant, Source::Demo},
    {"morvant-saves", kMorvant, Source::Save},
    {"morvant-patches", kMorvant, Source::Patch, Pick::Map, kMorvantPatch},
    {"morvant-config", kMorvant, Source::Config, Pick::Map, "-config morvant.cfg"},
    {"morvant-extra-config", kMorvant, Source::Config, Pick::Map, "-extraconfig twmorvant.cfg"},
    {"morvant-response", kMorvant, Source::Response},
    {"morvant-packets", kMorvant, Source::Packet},
    {"morvant-client-packets", kMorvant, Source::ServerPacket},
    {"sarnu-directory", kSarnu, Source::Directory},
    {"sarnu-maps", kSarnu, Source::Lumps, Pick::Map},
    {"sarnu-pictures", kSarnu, Source::Lumps, Pick::Pictures},
    {"sarnu-textures", kSarnu, Source::Lumps, Pick::Textures},
    {"sarnu-sounds", kSarnu, Source::Lumps, Pick::Sounds, {}, true},
    {"sarnu-songs", kSarnu, Source::Lumps, Pick::Songs, {}, true},
    {"sarnu-text", kSarnu, Source::Lumps, Pick::Text},
    {"sarnu-scripts", kSarnu, Source::Lumps, Pick::Scripts, "MAP01"},
    {"sarnu-demos", kSarnu, Source::Demo},
    {"sarnu-saves", kSarnu, Source::Save},
    {"sarnu-config", kSarnu, Source::Config, Pick::Map, "-config sarnu.cfg"},
    {"sarnu-extra-config", kSarnu, Source::Config, Pick::Map, "-extraconfig twsarnu.cfg"},
    {"sarnu-response", kSarnu, Source::Response},
    {"sarnu-packets", kSarnu, Source::Packet},
    {"sarnu-client-packets", kSarnu, Source::ServerPacket},
    {"quarle-directory", kQuarle, Source::Directory},
    {"quarle-maps", kQuarle, Source::Lumps, Pick::Map},
    {"quarle-pictures", kQuarle, Source::Lumps, Pick::Pictures},
    {"quarle-textures", kQuarle, Source::Lumps, Pick::Textures},
    {"quarle-sounds", kQuarle, Source::Lumps, Pick::Sounds, {}, true},
    {"quarle-songs", kQuarle, Source::Lumps, Pick::Songs, {}, true},
    {"quarle-dialogue", kQuarle, Source::Lumps, Pick::Dialogue},
    {"quarle-demos", kQuarle, Source::Demo},
    {"quarle-saves", kQuarle, Source::Save},
    {"quarle-patches", kQuarle, Source::Patch, Pick::Map, kQuarlePatch},
    {"quarle-config", kQuarle, Source::Config, Pick::Map, "-config quarle.cfg"},
    {"quarle-extra-config", kQuarle, Source::Config, Pick::Map, "-extraconfig twquarle.cfg"},
    {"quarle-response", kQuarle, Source::Response},
    {"quarle-packets", kQuarle, Source::Packet},
    {"quarle-client-packets", kQuarle, Source::ServerPacket},
};

// Lumps that go into an added file together. `target`, when set, is the one that is damaged;
// the others go in as they are. Markers stay whole.
struct Group {
  std::vector<Lump> before, lumps, after;
  std::optional<size_t> target;
};

// The valid input of a kind.
struct Prepared {
  std::vector<Group> groups;  // Lumps and Directory.
  Bytes file;                 // The others.
  std::vector<Lump> files;    // A saved game's files, by their paths.
  std::vector<Datagram> packets;
};

std::mutex prepared_lock;
std::map<std::string_view, Prepared> prepared;

constexpr std::string_view kMapLumps[] = {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES",
                                          "SEGS",   "SSECTORS", "NODES",    "SECTORS",
                                          "REJECT", "BLOCKMAP", "BEHAVIOR"};

bool IsMapLump(std::string_view name) {
  return std::find(std::begin(kMapLumps), std::end(kMapLumps), name) != std::end(kMapLumps);
}

uint32_t Little16(const Bytes& data, size_t at) { return data[at] | data[at + 1] << 8; }
uint32_t Little32(const Bytes& data, size_t at) {
  return Little16(data, at) | Little16(data, at + 2) << 16;
}

// A picture: its size and offsets, then a column offset for each column that points past them.
bool LooksLikePicture(const Bytes& data) {
  if (data.size() < 12) return false;
  const uint32_t width = Little16(data, 0);
  const uint32_t height = Little16(data, 2);
  if (width == 0 || width > 1024 || height == 0 || height > 1024) return false;
  const size_t table_end = 8 + 4 * width;
  if (table_end > data.size()) return false;
  for (uint32_t column = 0; column < width; ++column) {
    const uint32_t offset = Little32(data, 8 + 4 * column);
    if (offset < table_end || offset >= data.size()) return false;
  }
  return true;
}

bool LooksLikeSound(const Bytes& data) {
  // A sampled effect starts with format 3, a PC speaker one with 0, and both hold a count.
  return data.size() > 8 && (data[0] == 3 || data[0] == 0) && data[1] == 0 &&
         Little32(data, 4) + 4 <= data.size() + 32;
}

bool StartsWith(const Bytes& data, std::string_view text) {
  return data.size() >= text.size() && std::equal(text.begin(), text.end(), data.begin());
}

bool LooksLikeSong(const Bytes& data) {
  return StartsWith(data, "MUS\x1a") || StartsWith(data, "MThd") || StartsWith(data, "#OPL_II#");
}

// The marker pair around lump `at`, such as S_START and S_END; none outside them.
std::pair<std::string, std::string> Markers(const std::vector<Lump>& lumps, size_t at) {
  for (size_t i = at; i-- > 0;) {
    const std::string& name = lumps[i].name;
    if (name.ends_with("_END")) return {};
    if (name.ends_with("_START")) return {name, name.substr(0, name.size() - 5) + "END"};
  }
  return {};
}

Group Single(const std::vector<Lump>& lumps, size_t at) {
  Group group{.lumps = {lumps[at]}};
  const auto [start, end] = Markers(lumps, at);
  if (!start.empty()) {
    group.before.push_back({start, {}});
    group.after.push_back({end, {}});
  }
  return group;
}

std::optional<Group> MapGroup(const std::vector<Lump>& lumps, std::string_view map) {
  for (size_t i = 0; i < lumps.size(); ++i) {
    if (lumps[i].name != map) continue;
    Group group{.before = {lumps[i]}};
    for (size_t j = i + 1; j < lumps.size() && IsMapLump(lumps[j].name); ++j) {
      group.lumps.push_back(lumps[j]);
    }
    return group;
  }
  return std::nullopt;
}

std::vector<Group> PickLumps(const Kind& kind, const std::vector<Lump>& lumps) {
  std::vector<Group> groups;
  const auto each = [&](auto&& wanted) {
    for (size_t i = 0; i < lumps.size(); ++i) {
      if (wanted(lumps[i])) groups.push_back(Single(lumps, i));
    }
  };
  switch (kind.pick) {
    case Pick::Map:
      if (auto group = MapGroup(lumps, kind.game.map)) groups.push_back(*group);
      break;
    case Pick::Scripts:
      if (auto group = MapGroup(lumps, kind.detail)) {
        for (size_t i = 0; i < group->lumps.size(); ++i) {
          if (group->lumps[i].name == "BEHAVIOR") group->target = i;
        }
        groups.push_back(*group);
      }
      break;
    case Pick::Textures: {
      Group group;
      for (const Lump& lump : lumps) {
        if (lump.name.starts_with("TEXTURE") || lump.name == "PNAMES") group.lumps.push_back(lump);
      }
      groups.push_back(group);
      break;
    }
    case Pick::Pictures:
      each([](const Lump& lump) { return LooksLikePicture(lump.data); });
      break;
    case Pick::Sounds:
      each([](const Lump& lump) {
        return !LooksLikePicture(lump.data) && LooksLikeSound(lump.data);
      });
      break;
    case Pick::Songs:
      each([](const Lump& lump) { return LooksLikeSong(lump.data); });
      break;
    case Pick::Text:
      each([](const Lump& lump) {
        return lump.name == "MAPINFO" || lump.name == "SNDINFO" || lump.name == "SNDSEQ" ||
               lump.name == "ANIMDEFS" || lump.name.starts_with("CLUS");
      });
      break;
    case Pick::Dialogue:
      each([](const Lump& lump) {
        return lump.name.starts_with("SCRIPT") || lump.name.starts_with("LOG");
      });
      break;
  }
  return groups;
}

std::string GamePath(const Kind& kind, const Places& places) {
  return places.work + "/" + std::string(kind.game.program);
}
std::string ProgramPath(const Kind& kind, const Places& places) {
  return places.bin + "/" + std::string(kind.game.program);
}
std::string IwadPath(const Kind& kind, const Places& places) {
  return places.data + "/" + std::string(kind.game.iwad);
}
std::string ShortDemoPath(const Kind& kind, const Places& places) {
  return GamePath(kind, places) + "/short.lmp";
}

constexpr size_t kShortDemoTics = 200;
constexpr int kSaveSlot = 4;
constexpr int kPrepareSeconds = 120;

// A base command: the program on its sample set, silent unless the kind plays sound. It waits for
// no keys before the first tic, except where the delay is one of the settings under test.
std::vector<std::string> BaseCommand(const Kind& kind, const Places& places) {
  std::vector<std::string> command{ProgramPath(kind, places), "-iwad", IwadPath(kind, places)};
  if (!kind.sound) command.push_back("-nosound");
  if (kind.source != Source::Config) command.insert(command.end(), {"-quickstart", "0"});
  return command;
}

std::vector<std::string> Environment(const Kind& kind) {
  std::vector<std::string> environment{"SDL_VIDEODRIVER=dummy"};
  if (kind.sound) environment.push_back("SDL_AUDIODRIVER=dummy");
  return environment;
}

// Where the game folder keeps what a client and its server said.
constexpr char kFromClient[] = "from-client.dat";
constexpr char kFromServer[] = "from-server.dat";

// Each datagram as its time, the other side's count and its size, in 32 bits each, and its bytes.
Bytes EncodeDatagrams(const std::vector<Datagram>& datagrams) {
  Bytes file;
  const auto put = [&](uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) file.push_back(value >> shift & 0xff);
  };
  for (const Datagram& datagram : datagrams) {
    put(datagram.at_ms);
    put(datagram.answers);
    put(datagram.bytes.size());
    file.insert(file.end(), datagram.bytes.begin(), datagram.bytes.end());
  }
  return file;
}

std::vector<Datagram> DecodeDatagrams(const Bytes& file) {
  std::vector<Datagram> datagrams;
  constexpr size_t kHeader = 12;
  for (size_t at = 0; at + kHeader <= file.size();) {
    const int at_ms = static_cast<int>(Little32(file, at));
    const int answers = static_cast<int>(Little32(file, at + 4));
    const size_t size = std::min<size_t>(Little32(file, at + 8), file.size() - at - kHeader);
    at += kHeader;
    datagrams.push_back({Bytes(file.begin() + at, file.begin() + at + size), at_ms, answers});
    at += size;
  }
  return datagrams;
}

// The slot's folder is named as the current game's, with the slot's number in place of its own.
std::string SlotFolder(const Game& game) {
  std::string name(game.current_game);
  const size_t digit = name.find_first_of("0123456789");
  name[digit] = static_cast<char>('0' + kSaveSlot);
  return name;
}

// A game that only saves through its menu keeps its current game as a slot does: the demo walks
// out of the level, and the folder that then holds both levels becomes the slot.
bool MakeSlotByWalking(const Kind& kind, const Places& places, const Bytes& header) {
  const std::string folder = GamePath(kind, places);
  Bytes walk = header;
  for (const Step& step : kWalkToTheGate) {
    for (int tic = 0; tic < step.tics; ++tic) {
      walk.insert(walk.end(), step.record.begin(), step.record.end());
    }
  }
  walk.push_back(0x80);
  if (!WriteFile(folder + "/walk.lmp", walk)) return false;
  std::vector<std::string> command = BaseCommand(kind, places);
  command.insert(command.end(), {"-timedemo", folder + "/walk.lmp"});
  Run({command, Environment(kind), folder, folder + "/walk.txt", kPrepareSeconds, false});
  const std::string current = folder + "/" + std::string(kind.game.current_game);
  const std::string slot = folder + "/" + SlotFolder(kind.game);
  std::error_code error;
  fs::remove_all(slot, error);
  fs::copy(current, slot, error);
  return !error && !fs::is_empty(slot, error);
}

// The folder of a game holds the short demo, the saved game that a demo's save command made,
// and the settings files that the program wrote when told to end.
bool PrepareGame(const Kind& kind, const Places& places) {
  const std::string folder = GamePath(kind, places);
  // Made anew when the program, its data or this runner changed since.
  std::error_code error;
  const auto made = fs::last_write_time(folder + "/ready", error);
  if (!error && fs::last_write_time(ProgramPath(kind, places), error) < made &&
      fs::last_write_time(IwadPath(kind, places), error) < made &&
      fs::last_write_time("/proc/self/exe", error) < made && !error) {
    return true;
  }
  fs::remove_all(folder, error);
  fs::create_directories(folder);
  const auto iwad = ReadFile(IwadPath(kind, places));
  const auto lumps = iwad ? ReadWad(*iwad) : std::nullopt;
  if (!lumps) {
    std::fprintf(stderr, "mutate: cannot read %s\n", IwadPath(kind, places).c_str());
    return false;
  }
  const auto demo = std::find_if(lumps->begin(), lumps->end(),
                                 [&](const Lump& lump) { return lump.name == kind.game.demo; });
  if (demo == lumps->end()) return false;
  const Game& game = kind.game;
  const size_t records =
      std::min(kShortDemoTics, (demo->data.size() - game.demo_header - 1) / game.demo_record);
  Bytes short_demo(demo->data.begin(),
                   demo->data.begin() + game.demo_header + records * game.demo_record);
  short_demo.push_back(0x80);
  if (!WriteFile(folder + "/short.lmp", short_demo)) return false;

  const Kind silent{kind.name, kind.game, kind.source};
  const Bytes header(short_demo.begin(), short_demo.begin() + game.demo_header);
  if (game.demo_buttons) {
    // Halfway through, the player asks to save.
    Bytes saving = short_demo;
    saving[game.demo_header + records / 2 * game.demo_record + game.demo_buttons] = 0x82 | kSaveSlot
                                                                                               << 2;
    WriteFile(folder + "/save.lmp", saving);
    std::vector<std::string> command = BaseCommand(silent, places);
    command.insert(command.end(), {"-timedemo", folder + "/save.lmp"});
    Run({command, Environment(silent), folder, folder + "/save.txt", kPrepareSeconds, false});
  }
  if (!game.current_game.empty() && !MakeSlotByWalking(silent, places, header)) {
    std::fprintf(stderr, "mutate: %s kept no level on the way out of %s\n", game.program.data(),
                 game.map.data());
    return false;
  }
  std::vector<std::string> command = BaseCommand(silent, places);
  command.insert(command.end(), {"-warp", "1"});
  const Ending ending = Run({command, Environment(silent), folder, folder + "/config.txt",
                             kPrepareSeconds, true, std::string(game.playing_line)});
  if (!ending.Fine()) {
    std::fprintf(stderr, "mutate: %s did not run as it should: %s\n", game.program.data(),
                 ending.Describe().c_str());
    return false;
  }
  const Conversation conversation =
      RecordConversation(ProgramPath(kind, places), IwadPath(kind, places), folder);
  if (conversation.from_client.empty() || conversation.from_server.empty()) {
    std::fprintf(stderr, "mutate: a client of %s had no game with its server\n",
                 game.program.data());
    return false;
  }
  if (!WriteFile(folder + "/" + kFromClient, EncodeDatagrams(conversation.from_client)) ||
      !WriteFile(folder + "/" + kFromServer, EncodeDatagrams(conversation.from_server))) {
    return false;
  }
  return WriteFile(folder + "/ready", {});
}

// The files of the saved game that the save demo wrote under the game's folder, relative to it:
// those in a folder or with a name that holds the slot's number, such as a hub's level files
// beside the slot's own.
std::vector<std::string> SaveFiles(const Kind& kind, const Places& places) {
  std::vector<std::string> found;
  const std::string folder = GamePath(kind, places);
  const std::string slot = std::to_string(kSaveSlot);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path path = fs::relative(entry.path(), folder);
    const std::string extension = path.extension();
    if (!entry.is_regular_file() || extension == ".cfg" || extension == ".txt" ||
        extension == ".lmp" || extension == ".dat" ||
        *path.begin() == fs::path(kind.game.current_game)) {
      continue;
    }
    if (std::any_of(path.begin(), path.end(), [&](const fs::path& part) {
          return part.stem().string().find(slot) != std::string::npos;
        })) {
      found.push_back(path);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string SettingsFile(const Kind& kind) {
  return std::string(kind.detail.substr(kind.detail.find(' ') + 1));
}

std::string ResponseText(const Kind& kind, const Places& places) {
  return "-iwad " + IwadPath(kind, places) + "\n-nosound\n-skill 3\n-timedemo \"" +
         ShortDemoPath(kind, places) + "\"\n-turbo 150\n-file missing.wad\n";
}

Prepared Prepare(const Kind& kind, const Places& places) {
  Prepared input;
  const auto lumps = ReadWad(*ReadFile(IwadPath(kind, places)));
  switch (kind.source) {
    case Source::Lumps:
      input.groups = PickLumps(kind, *lumps);
      break;
    case Source::Directory: {
      const Kind maps{kind.name, kind.game, kind.source, Pick::Map};
      const Kind textures{kind.name, kind.game, kind.source, Pick::Textures};
      input.groups = PickLumps(maps, *lumps);
      for (Group& group : PickLumps(textures, *lumps)) input.groups.push_back(group);
      break;
    }
    case Source::Demo:
      input.file = *ReadFile(ShortDemoPath(kind, places));
      break;
    case Source::Save:
      for (const std::string& name : SaveFiles(kind, places)) {
        input.files.push_back({name, *ReadFile(GamePath(kind, places) + "/" + name)});
      }
      if (!input.files.empty()) input.file = input.files.front().data;
      break;
    case Source::Patch:
      input.file.assign(kind.detail.begin(), kind.detail.end());
      break;
    case Source::Config:
      if (auto file = ReadFile(GamePath(kind, places) + "/" + SettingsFile(kind))) {
        input.file = *file;
      }
      break;
    case Source::Response: {
      const std::string text = ResponseText(kind, places);
      input.file.assign(text.begin(), text.end());
      break;
    }
    case Source::Packet:
    case Source::ServerPacket: {
      const char* name = kind.source == Source::Packet ? kFromClient : kFromServer;
      if (auto file = ReadFile(GamePath(kind, places) + "/" + name)) {
        input.packets = DecodeDatagrams(*file);
      }
      break;
    }
  }
  return input;
}

std::vector<Lump> Flatten(const std::vector<Group>& groups) {
  std::vector<Lump> lumps;
  for (const Group& group : groups) {
    for (const auto* part : {&group.before, &group.lumps, &group.after}) {
      lumps.insert(lumps.end(), part->begin(), part->end());
    }
  }
  return lumps;
}

}  // namespace

std::span<const Kind> Kinds() { return kKinds; }

bool PrepareKind(const Kind& kind, const Places& places) {
  if (!PrepareGame(kind, places)) return false;
  Prepared input = Prepare(kind, places);
  if (input.groups.empty() && input.file.empty() && input.packets.empty() && input.files.empty()) {
    std::fprintf(stderr, "mutate: %s has no valid input\n", kind.name.data());
    return false;
  }
  std::lock_guard hold(prepared_lock);
  prepared[kind.name] = std::move(input);
  return true;
}

Mutant MakeMutant(const Kind& kind, const Places& places, uint64_t seed, uint64_t number,
                  const std::string& folder, int port) {
  const Prepared& input = [&]() -> const Prepared& {
    std::lock_guard hold(prepared_lock);
    return prepared.at(kind.name);
  }();
  Random random(seed, kind.name, number);
  Mutant mutant{.command = BaseCommand(kind, places),
                .environment = Environment(kind),
                .playing_line = std::string(kind.game.playing_line)};
  const std::vector<std::string> timed_demo{"-timedemo", ShortDemoPath(kind, places)};
  const auto add = [&](std::initializer_list<std::string> words) {
    mutant.command.insert(mutant.command.end(), words);
  };
  Bytes file = input.file;
  const Grain grain = kind.source == Source::Patch || kind.source == Source::Config ||
                              kind.source == Source::Response || kind.pick == Pick::Text
                          ? Grain::Text
                          : Grain::Binary;
  switch (kind.source) {
    case Source::Lumps: {
      Group group = input.groups[random.Below(input.groups.size())];
      if (group.target) {
        Lump& lump = group.lumps[*group.target];
        mutant.damage = lump.name + ": " + Damage(lump.data, grain, random);
      } else {
        mutant.damage = DamageLumps(group.lumps, grain, random);
      }
      WriteFile(folder + "/mutant.wad", EncodeWad(Flatten({group})));
      add({"-file", "mutant.wad"});
      if (kind.pick == Pick::Scripts) {
        add({"-warp", "1", "-skill", "1"});
        mutant.plays_on = true;
      } else {
        mutant.command.insert(mutant.command.end(), timed_demo.begin(), timed_demo.end());
      }
      break;
    }
    case Source::Directory: {
      Bytes wad = EncodeWad(Flatten(input.groups));
      const size_t directory = Little32(wad, 8);
      if (random.OneIn(4)) {
        mutant.damage = "header: " + DamageRange(wad, 0, kWadHeaderSize, random);
      } else {
        mutant.damage = "directory: " + DamageRange(wad, directory, wad.size() - directory, random);
      }
      WriteFile(folder + "/mutant.wad", wad);
      add({"-file", "mutant.wad"});
      mutant.command.insert(mutant.command.end(), timed_demo.begin(), timed_demo.end());
      break;
    }
    case Source::Demo:
      mutant.damage = Damage(file, grain, random);
      WriteFile(folder + "/mutant.lmp", file);
      add({"-timedemo", "mutant.lmp"});
      break;
    case Source::Save: {
      // One file of the slot is damaged; the others, such as the levels of a hub, go in whole.
      std::vector<Lump> files = input.files;
      Lump& damaged = files[random.Below(files.size())];
      mutant.damage = damaged.name + ": " + Damage(damaged.data, grain, random);
      for (const Lump& saved : files) {
        fs::create_directories(fs::path(folder + "/" + saved.name).parent_path());
        WriteFile(folder + "/" + saved.name, saved.data);
      }
      add({"-loadgame", std::to_string(kSaveSlot)});
      mutant.plays_on = true;
      break;
    }
    case Source::Patch:
      mutant.damage = Damage(file, grain, random);
      WriteFile(folder + "/mutant.deh", file);
      add({"-deh", "mutant.deh"});
      mutant.command.insert(mutant.command.end(), timed_demo.begin(), timed_demo.end());
      break;
    case Source::Config:
      mutant.damage = Damage(file, grain, random);
      WriteFile(folder + "/mutant.cfg", file);
      add({std::string(kind.detail.substr(0, kind.detail.find(' '))), "mutant.cfg"});
      mutant.command.insert(mutant.command.end(), timed_demo.begin(), timed_demo.end());
      break;
    case Source::Response:
      mutant.damage = Damage(file, grain, random);
      WriteFile(folder + "/mutant.rsp", file);
      mutant.command = {ProgramPath(kind, places), "@mutant.rsp", "-quickstart", "0"};
      mutant.plays_on = true;
      break;
    case Source::Packet:
    case Source::ServerPacket: {
      mutant.packets = input.packets;
      const size_t damaged = random.Below(mutant.packets.size());
      mutant.damage = "packet " + std::to_string(damaged) + ": " +
                      Damage(mutant.packets[damaged].bytes, grain, random);
      if (kind.source == Source::Packet) {
        mutant.command = {ProgramPath(kind, places), "-dedicated", "-privateserver", "-port",
                          std::to_string(port)};
        mutant.peer = Peer::Client;
      } else {
        mutant.command = BaseCommand(kind, places);
        add({"-connect", "127.0.0.1:" + std::to_string(port)});
        mutant.peer = Peer::Server;
      }
      // Once the datagrams are through, a moment of play; the window may never open.
      mutant.playing_line.clear();
      mutant.plays_on = true;
      break;
    }
  }
  return mutant;
}

}  // namespace tw::mutate
