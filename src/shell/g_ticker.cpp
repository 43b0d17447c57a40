/*
 * Passes tic commands through the demo streams, compares one byte of each player's state between
 * peers, and keeps the marks for moves faster than running. The shared `ticker` holds a ring of
 * noted bytes per player: `G_CheckConsistency` writes it as commands are run, and
 * `G_ConsistencyFor` reads the console player's entries back. The ring is indexed by command, that
 * is `gametic / tic_dup`, so both must count in that unit.
 */
#include "shell/g_ticker.h"

#include <array>
#include <utility>

#include "engine/system/i_system.h"
#include "net/d_loop.h"
#include "shell/g_demo.h"
#include "world/p_game.h"

namespace tw {
namespace {

constexpr int kHistoryTics = 128;
constexpr int kFastestRun = 50;
constexpr int kTurboReportTics = 32;

struct {
  std::array<std::array<uint8_t, kHistoryTics>, kMaxPlayerSlots> history{};
  std::array<bool, kMaxPlayerSlots> used_turbo{};
} ticker;

}  // namespace

void G_PassThroughDemo(TicCommand& command) {
  if (game.demo_playback) G_ReadDemoCommand(command);
  if (game.demo_recording) G_WriteDemoCommand(command);
}

uint8_t G_ConsistencyFor(int32_t tic) {
  return ticker.history[game.console_player][tic % kHistoryTics];
}

void G_CheckConsistency(int player, const TicCommand& command, const Actor* body,
                        uint8_t fallback) {
  if (gametic % tic_dup != 0) return;
  // The slot still holds the byte noted 128 commands earlier, so it must be compared before it is
  // overwritten. With `tic_dup` 1, tic 200 uses slot 72, last written at tic 72.
  uint8_t& noted = ticker.history[player][gametic / tic_dup % kHistoryTics];
  if (gametic > kHistoryTics && command.consistency != noted) {
    I_Error("consistency failure (%i should be %i)", command.consistency, noted);
  }
  noted = body ? static_cast<uint8_t>(body->x) : fallback;
}

bool G_CaughtUsingTurbo(int player, const TicCommand& command, int player_count) {
  if (command.forward > kFastestRun) ticker.used_turbo[player] = true;
  const bool is_due =
      gametic % kTurboReportTics == 0 && gametic / kTurboReportTics % player_count == player;
  // The mark is cleared only on the player's own turn and waits until then. With four players, tic
  // 32 names player 1, tic 64 player 2 and tic 128 player 0.
  return is_due && std::exchange(ticker.used_turbo[player], false);
}

void G_ForgetTurbo() { ticker.used_turbo = {}; }

void G_NextDisplayPlayer(int player_count) {
  int32_t& shown = game.display_player;
  do {
    // Stopping at the console player as well ends the loop when nobody else is in the game.
    shown = (shown + 1) % player_count;
  } while (!game.player_in_game[shown] && shown != game.console_player);
}

bool G_IsPress(const InputEvent& event) {
  const bool has_buttons = event.type == EventType::Mouse || event.type == EventType::Joystick;
  return event.type == EventType::KeyDown || (has_buttons && event.buttons() != 0);
}

}  // namespace tw
