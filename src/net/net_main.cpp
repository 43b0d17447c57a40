/*
 * Chooses the player's default name and runs the dedicated server. The server path checks the
 * command line first, then starts the server, attaches UDP, registers, and polls for the rest of
 * the process's life.
 */
#include "net/net_main.h"

#include <cstdlib>

#include "engine/config/m_config.h"
#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "net/net_sdl.h"
#include "net/net_server.h"

namespace tw {
namespace {

// The sleep between polls, so a packet can wait about this long before it is handled.
constexpr int kDedicatedPollMs = 10;

constexpr const char* kGameOptions[] = {
    "-deh",      "-iwad",       "-cdrom",     "-gameversion", "-nomonsters", "-respawn", "-fast",
    "-altdeath", "-deathmatch", "-turbo",     "-merge",       "-af",         "-as",      "-aa",
    "-file",     "-wart",       "-skill",     "-episode",     "-timer",      "-dvg",     "-warp",
    "-loadgame", "-longtics",   "-extratics", "-dup",
};

// USER is tried before USERNAME, and a variable that is set but empty counts as missing. "Player"
// is the last resort.
void NET_SetDefaultPlayerName() {
  for (const char* variable : {"USER", "USERNAME"}) {
    const char* value = std::getenv(variable);
    if (player_name.empty() && value) player_name = value;
  }
  player_name = player_name.empty() ? "Player" : M_OemToUtf8(player_name);
}

void RefuseGameOptions() {
  // The search follows the table, not the command line: "-skill 4 -deh x" is reported as "-deh".
  for (const char* option : kGameOptions) {
    if (!M_HasArg(option)) continue;
    I_Error(
        "The command line parameter '%s' was specified to a dedicated server.\n"
        "Game parameters should be specified to the first player to join a server, \n"
        "not to the server itself. ",
        option);
  }
}

}  // namespace

void NET_BindPlayerName() { M_BIND(player_name); }

void NET_Init() { NET_SetDefaultPlayerName(); }

void NET_RunDedicatedServer() {
  // Must come first, so that a refused option stops the program before a server has been started.
  RefuseGameOptions();
  NET_SV_Start();
  NET_SV_AttachModule(NET_UdpModule);
  NET_SV_Register();
  for (;;) {
    NET_SV_Poll();
    I_SleepMs(kDedicatedPollMs);
  }
}

}  // namespace tw
