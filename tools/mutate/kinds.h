// The table of what the runner damages: for each kind a valid input, how to harm it, and the
// command line that feeds the harmed copy to a program.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "damage.h"
#include "run.h"

namespace tw::mutate {

struct Game {
  std::string_view program;  // As built into bin/.
  std::string_view iwad;     // A sample set in data/.
  std::string_view demo;     // The title demo that the valid inputs start from.
  size_t demo_header;        // Bytes before the first tic's records,
  size_t demo_record;        // and in each tic's record of one player.
  size_t demo_buttons;       // Where a record keeps its buttons; 0 where a demo saves nothing.
  std::string_view map;      // The level that the demo plays.
  // The last line that the program prints before it plays, and the folder where the game keeps
  // the levels of the current game, where it keeps one; a walk out of the demo's level fills it.
  std::string_view playing_line;
  std::string_view current_game = {};
};

// Where the damaged copy comes from and where it goes.
enum class Source {
  Lumps,         // Lumps of the sample set that pass a test, in an added WAD file.
  Directory,     // The header and directory of an added WAD file.
  Demo,          // A short demo cut from the title demo.
  Save,          // The slot that a demo's save command made.
  Patch,         // A patch file from the table.
  Config,        // The settings file or the extra one, as the program wrote them.
  Response,      // A response file of options.
  Packet,        // Datagrams to a server, from a client that talks to it.
  ServerPacket,  // Datagrams to a client, from the server that it joined.
};

// Which lumps a Lumps kind damages.
enum class Pick { Map, Pictures, Textures, Sounds, Songs, Text, Scripts, Dialogue };

struct Kind {
  std::string_view name;
  const Game& game;
  Source source;
  Pick pick = Pick::Map;
  std::string_view detail =
      {};              // The patch's text, the settings file's name or the map to warp to.
  bool sound = false;  // Whether the program plays sound, on the dummy driver.
};

std::span<const Kind> Kinds();

// Folders that the runs use.
struct Places {
  std::string bin;
  std::string data;
  std::string work;  // Valid inputs, and a folder for each mutant.
};

// One mutant, ready to run in its folder.
struct Mutant {
  std::vector<std::string> command;
  std::vector<std::string> environment;  // On top of the runner's own.
  bool plays_on = false;     // Whether the program only ends when told to; else it ends by itself.
  std::string playing_line;  // What it prints once it plays, where that shows it.
  std::string damage;        // What was done to the valid input.
  // Datagrams to or from the program at 127.0.0.1:port.
  Peer peer = Peer::None;
  std::vector<Datagram> packets;
};

// Makes the valid input of a kind under places.work, once, with the program where it must.
// False, with a line on standard error, when that fails.
bool PrepareKind(const Kind& kind, const Places& places);

// Writes mutant `number` of the kind into `folder`.
Mutant MakeMutant(const Kind& kind, const Places& places, uint64_t seed, uint64_t number,
                  const std::string& folder, int port);

}  // namespace tw::mutate
