/*
 * Shows the text screen on which a client waits, and blocks until the launch. Each round copies
 * the client's latest wait data into the widgets, handles keys, draws, and then polls the network.
 * Pressing the start key or reaching the expected number of nodes only sends a request; the loop
 * ends when the client itself no longer waits for the launch. The widgets are built when the first
 * data for them arrives and are updated in place afterwards.
 */
#include "net/net_waiting.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "engine/video/i_video.h"
#include "net/net_client.h"
#include "net/net_master.h"
#include "net/net_server.h"
#include "platform/keys.h"
#include "textui/ts_desktop.h"
#include "textui/ts_input.h"
#include "textui/ts_window.h"

namespace tw {
namespace {

constexpr int kPollMs = 100;
constexpr int kNameColumns = 25;
constexpr int kAddressColumns = 17;
constexpr TS_Point kPlayersWindowBottom{40, 16};
constexpr TS_Point kMasterWindowCentre{40, 21};

constexpr char kKelbrinAmongOfficial[] =
    "You are using the Kelbrin IWAD to play with players\n"
    "using an official Vell IWAD.  Make sure that you are\n"
    "playing the same levels as other players.\n";
constexpr char kOfficialAmongKelbrin[] =
    "You are using an official IWAD to play with players\n"
    "using the Kelbrin IWAD.  Make sure that you are\n"
    "playing the same levels as other players.\n";
constexpr char kWadsDiffer[] =
    "Your WAD directory does not match other players in the game.\n"
    "Check that you have loaded the exact same WAD files as other\n"
    "players.\n";
constexpr char kPatchesDiffer[] =
    "Your dehacked signature does not match other players in the\n"
    "game.  Check that you have loaded the same dehacked patches\n"
    "as other players.\n";
constexpr char kMayDesync[] = "If you continue, this may cause your game to desync.";

constexpr char kRegistered[] =
    "Your server is now registered with the global master server.\n"
    "Other players can find your server online.";
constexpr char kNotRegistered[] =
    "Failed to register with the master server. Your server is not\n"
    "publicly accessible. You may need to reconfigure your Internet\n"
    "router to add a port forward for UDP port 2342. Look up\n"
    "information on port forwarding online.";

// Refers to labels in the table, so a row must not outlive the table's contents.
struct PlayerRow {
  TS_Label& name;
  TS_Label& address;
};

struct WaitingScreen {
  TS_Window& window;
  int expected_nodes = 0;  // Launch once this many have joined; 0 leaves it to the player.
  std::vector<PlayerRow> rows;
  // Null until the first wait data has built the table.
  TS_Label* observers = nullptr;
  TS_Label* master_status = nullptr;
  bool warned = false;
};

void NET_WaitCancelPressed() {
  TS_Shutdown();
  I_QuitProgram();
}

// Only asks for the launch. The screen stays open until the client learns that it has happened.
void NET_WaitStartPressed() { NET_CL_RequestLaunch(); }

void NET_WaitCloseWarning(TS_Window& window) { TS_CloseWindow(window); }

TS_Window& OpenPlayersWindow() {
  TS_Window& window = TS_NewWindow("Waiting for game start...");
  TS_AddWidgets(window, "\nPlease wait...\n\n");
  TS_SetWindowAction(window, TS_Align::Left,
                     TS_NewWindowAction(kKeyEscape, "Cancel", NET_WaitCancelPressed));
  TS_SetWindowPosition(window, TS_Align::Center, TS_VertAlign::Bottom, kPlayersWindowBottom.x,
                       kPlayersWindowBottom.y);
  return window;
}

void BuildPlayerTable(WaitingScreen& screen, int max_players) {
  TS_ClearTable(screen.window);
  // The old rows refer to labels of the table just cleared, so they go with it.
  screen.rows.clear();
  TS_Table& table = TS_AddWidget(screen.window, TS_NewTable(3));
  // The struts hold the name and address columns at a fixed width, so that the table does not
  // start out narrow while its labels are empty.
  TS_AddWidgets(table, nullptr, TS_NewStrut(kNameColumns, 1), TS_NewStrut(kAddressColumns, 1));
  for (int slot = 0; slot < max_players; ++slot) {
    TS_AddWidgets(table, M_Format(" %i. ", slot + 1));
    TS_Label& name = TS_AddWidget(table, TS_NewLabel(""));
    TS_Label& address = TS_AddWidget(table, TS_NewLabel(""));
    screen.rows.push_back({name, address});
  }
  screen.observers = &TS_AddWidget(screen.window, TS_NewLabel(""));
}

void ShowPlayers(WaitingScreen& screen, const NetWaitData& data) {
  // The table is rebuilt only when the limit changes, as it can when another client comes to set
  // it. The null test forces the first build even for a limit of 0, where the number of rows would
  // already match.
  if (!screen.observers || data.max_players != std::ssize(screen.rows)) {
    BuildPlayerTable(screen, data.max_players);
  }
  for (int slot = 0; slot < data.max_players; ++slot) {
    const PlayerRow& row = screen.rows[slot];
    const TS_Color color = slot == data.consoleplayer ? TS_Color::Yellow : TS_Color::BrightWhite;
    TS_SetLabelForeground(row.name, color);
    TS_SetLabelForeground(row.address, color);
    // Every row is written again, not only those of newcomers, because the players below move up
    // when somebody leaves.
    TS_SetLabel(row.name, data.players[slot].name);
    TS_SetLabel(row.address, data.players[slot].address);
  }
  TS_SetLabel(*screen.observers,
              data.num_drones > 0 ? M_Format(" (+%i observer clients)", data.num_drones) : "");
  // Set on each update, since a client can become the controller when an earlier player leaves.
  // Passing null takes the action away from everybody else.
  TS_SetWindowAction(
      screen.window, TS_Align::Right,
      data.is_controller ? TS_NewWindowAction(' ', "Start game", NET_WaitStartPressed) : nullptr);
}

void LaunchWhenAllAreThere(WaitingScreen& screen, const NetWaitData& data) {
  // Observers count as nodes: with "-nodes 4", three players and one observer are enough.
  const int nodes = data.num_players + data.num_drones;
  if (!data.is_controller || screen.expected_nodes <= 0 || nodes < screen.expected_nodes) return;
  NET_CL_RequestLaunch();
  // Asks only once; otherwise each round before the launch arrives would send another request. A
  // client that is not the controller keeps its number, and can still use it if it becomes one.
  screen.expected_nodes = 0;
}

void NET_PrintDigest(const char* label, const NetDigest& digest) {
  std::printf("%s: ", label);
  for (const uint8_t byte : digest) std::printf("%02x", byte);
  std::putchar('\n');
}

void PrintDigestWarning(const char* what, const NetDigest& local, const NetDigest& server) {
  std::printf("Warning: %s SHA1 does not match server:\n", what);
  NET_PrintDigest("Local", local);
  NET_PrintDigest("Server", server);
}

// Different data files only earn a warning: they may differ in nothing but pictures and sounds.
bool WarnOfDifferentData(const NetConnectData& local, const NetWaitData& server) {
  const bool wads_differ = local.wad_sha1 != server.wad_sha1;
  const bool kelbrin_differs = local.is_kelbrin != server.is_kelbrin;
  const bool patches_differ = local.deh_sha1 != server.deh_sha1;
  if (!wads_differ && !kelbrin_differs && !patches_differ) return false;

  if (wads_differ) PrintDigestWarning("WAD", local.wad_sha1, server.wad_sha1);
  if (kelbrin_differs) {
    std::puts("Warning: Mixing Kelbrin with non-Kelbrin");
    std::printf("Local: %i  Server: %i\n", local.is_kelbrin, server.is_kelbrin);
  }
  if (patches_differ) PrintDigestWarning("Dehacked", local.deh_sha1, server.deh_sha1);

  TS_Window& window = TS_NewWindow("WARNING!");
  // The capture refers to the window itself and not to the local name, so the action can still run
  // after this function has returned.
  const auto close = [&window] { NET_WaitCloseWarning(window); };
  TS_SetWindowActions(window, nullptr, TS_NewWindowAction(kKeyEnter, "Continue", close), nullptr);
  // A Kelbrin mismatch already explains differing WADs, so the window shows just the more precise
  // text. The console gets both warnings.
  if (kelbrin_differs) {
    TS_AddWidgets(window, local.is_kelbrin ? kKelbrinAmongOfficial : kOfficialAmongKelbrin);
  } else if (wads_differ) {
    TS_AddWidgets(window, kWadsDiffer);
  }
  if (patches_differ) TS_AddWidgets(window, kPatchesDiffer);
  TS_AddWidgets(window, kMayDesync);
  return true;
}

void ShowMasterStatus(WaitingScreen& screen, bool registered) {
  // The window is made once, and later calls only change its text. It is lowered beneath the
  // others so that it does not take the key presses meant for them.
  if (!screen.master_status) {
    TS_Window& window = TS_NewWindow();
    screen.master_status = &TS_AddWidget(window, TS_NewLabel(""));
    while (TS_LowerWindow(window)) continue;
    TS_SetWindowPosition(window, TS_Align::Center, TS_VertAlign::Center, kMasterWindowCentre.x,
                         kMasterWindowCentre.y);
    TS_SetWindowActions(window, nullptr, nullptr, nullptr);
  }
  TS_SetLabel(*screen.master_status, registered ? kRegistered : kNotRegistered);
}

void Update(WaitingScreen& screen) {
  if (const auto& data = NET_CL_WaitData()) {
    ShowPlayers(screen, *data);
    LaunchWhenAllAreThere(screen, *data);
    // Goes on comparing until a difference is found, because the server's digests are those of the
    // controller, who may change. After one warning it stops, or a new window would open each
    // round.
    if (!screen.warned) screen.warned = WarnOfDifferentData(NET_CL_ConnectData(), *data);
  }
  // Empty until the outcome is known, so neither message appears too early.
  if (const auto registered = NET_MasterRegistrationResult()) ShowMasterStatus(screen, *registered);
}

}  // namespace

void NET_ShowWaitingScreen() {
  // Caught before the screen's video starts, a request to end is not taken for a key press that
  // the top window may ignore; it ends the program here and in the wait for the game's start.
  I_CatchTerminationSignals();
  if (!TS_Init()) {
    std::fputs("Failed to initialize GUI\n", stderr);
    std::exit(-1);
  }
  I_SetWindowIcon();
  TS_SetDesktopTitle(kVersionString);

  // Without "-nodes" the number is 0, and the launch is left to the start key.
  WaitingScreen screen{OpenPlayersWindow(), M_ArgInt("-nodes").value_or(0)};
  while (NET_CL_WaitingForLaunch()) {
    Update(screen);
    TS_DispatchEvents();
    TS_DrawDesktop();
    NET_CL_Poll();
    // A server in this same program gets its steps from here while the loop blocks. Without them
    // it could not answer even its own client. The call does nothing when no server runs.
    NET_SV_Poll();
    if (!NET_CL_Connected()) I_Error("Lost connection to server");
    I_QuitOnTerminationSignal();
    TS_Sleep(kPollMs);
  }

  while (TS_Window* window = TS_GetTopWindow()) TS_CloseWindow(*window);
  TS_Shutdown();
}

}  // namespace tw
