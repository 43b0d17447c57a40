/*
 * Runs one blocking search per call and prints the answers as a table on the console. An entry
 * point first starts a query, then gives the row printer to the query loop as a callback. The
 * count of responders decides when the header appears and what the closing line or error says.
 */
#include "net/net_search.h"

#include <cstdio>
#include <string>

#include "engine/system/i_system.h"
#include "engine/util/m_string.h"
#include "net/net_query.h"

namespace tw {
namespace {

constexpr int kPingColumns = 5;
constexpr int kAddressColumns = 18;
constexpr int kPlayersColumns = 8;
constexpr size_t kRuleColumns = 70;

void NET_PrintColumn(int width, const std::string& text) {
  std::printf("%-*s", width, text.c_str());
}

// Only three modes of Vell have names of their own here; its other modes use the mission's name.
// Missions from None upwards are not looked up.
const char* ShortGameName(GameMode mode, GameMission mission) {
  if (mission == GameMission::Vell) {
    if (mode == GameMode::Shareware) return "vaduzu";
    if (mode == GameMode::Registered) return "rudeziv";
    if (mode == GameMode::Retail) return "ostvell";
  }
  return mission < GameMission::None ? D_MissionName(mission) : "?";
}

void PrintHeader() {
  std::putchar('\n');
  NET_PrintColumn(kPingColumns, "Ping");
  NET_PrintColumn(kAddressColumns, "Address");
  NET_PrintColumn(kPlayersColumns, "Players");
  std::printf("Description\n%s\n", std::string(kRuleColumns, '=').c_str());
}

void NET_PrintServerLine(const NetAddress& server, const NetQueryData& data, int ping_ms) {
  // Printed with the first answer, so a search without answers shows no empty table.
  if (NET_CountResponders() == 1) PrintHeader();
  NET_PrintColumn(kPingColumns, M_Format("%4i", ping_ms));
  NET_PrintColumn(kAddressColumns, NET_AddressToString(server) + ": ");
  NET_PrintColumn(kPlayersColumns, M_Format("%i/%i", data.num_players, data.max_players));
  if (data.game_mode != GameMode::Indeterminate) {
    std::printf("(%s) ", ShortGameName(data.game_mode, data.game_mission));
  }
  if (data.server_state != ServerState::WaitingForLaunch) std::printf("(game running) ");
  NET_PrintSafe(data.description);
}

void RunSearch(const char* where) {
  std::printf("\nSearching for servers on %s ...\n", where);
  NET_RunQueryLoop(NET_PrintServerLine);
  std::printf("\n%i server(s) found.\n", NET_CountResponders());
}

}  // namespace

void NET_SearchLAN() {
  NET_StartLANQuery();
  RunSearch("local LAN");
}

void NET_SearchInternet() {
  NET_StartMasterQuery();
  RunSearch("Internet");
}

void NET_QueryAddress(std::string_view text) {
  const std::string host(text);
  if (!NET_StartAddressQuery(host)) I_Error("NET_QueryAddress: Host '%s' not found!", host.c_str());
  std::printf("\nQuerying '%s'...\n", host.c_str());
  NET_RunQueryLoop(NET_PrintServerLine);
  if (NET_CountResponders() == 0) I_Error("No response from '%s'", host.c_str());
}

}  // namespace tw
