// The choices of the start, warp and join pages, which live until the program ends, and the lines
// they become.
#pragma once

#include <array>
#include <string>

#include "engine/wad/d_iwad.h"
#include "setup/s_exec.h"

namespace tw {

struct NetAddress;
struct NetQueryData;
struct TS_Table;

struct GameOptions {
  int iwad_index = -1;
  std::string iwad_file;
  int skill = 2;
  int warp_style = 1;  // 0 episode and map, 1 map alone.
  int warp_episode = 1;
  int warp_map = 1;
  int player_class = 0;
  int nomonsters = 0;
  int fast = 0;
  int respawn = 0;
  int game_type = 0;  // Co-operative, deathmatch, deathmatch 2.0.
  int item_respawn = 0;
  int time_limit = 0;
  int private_server = 0;
  int udp_port = 2342;
  std::string connect_address;
  std::array<std::string, 10> extra_parameters;
  std::array<std::string, 10> wads;
};

inline GameOptions game_options;

// The row whose game the pages start: a found one, or the stand-in for the setup's game.
const IwadInfo& ChosenIwad();

ResponseLines StartGameLines(bool server);
ResponseLines ConnectLines();

// What choosing a server in the search window does to the join page's choices.
void TakeServer(const std::string& address, const NetQueryData& data);

// A row of the search window for a server that answered: its ping, a button that chooses it, and
// its description.
void AddQueryResult(TS_Table& table, const NetAddress& address, const NetQueryData& data,
                    int ping_ms);

}  // namespace tw
