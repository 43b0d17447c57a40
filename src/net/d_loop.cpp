#include "net/d_loop.h"

#include <algorithm>
#include <cstdio>

#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "engine/video/i_video.h"
#include "net/d_ticfeed.h"
#include "net/net_client.h"
#include "net/net_clock.h"
#include "net/net_server.h"
#include "net/net_tics.h"

namespace tw {

int32_t gametic = 0;
int32_t tic_dup = 1;
bool single_tic_mode = false;
bool drone_mode = false;

namespace {

// How many tic sets the local commands may be ahead of the game when another is built.
constexpr int kOldSyncLookAhead = 4;
constexpr int kNewSyncLookAhead = 8;
constexpr int kNewSyncLookAheadAlone = 2;

// How many tic sets' time TryRunTics waits for the network.
constexpr int kMaxStall = 4;

// Everything but gametic counts tic sets, each of which lasts tic_dup game tics.
struct Loop {
  LoopCallbacks callbacks{};
  std::array<TicSet, kBackupTics> ring;
  int32_t built_tic = 0;
  int32_t received_tic = 0;
  int local_slot = 0;
  std::array<bool, kNetMaxPlayers> present_flags{};  // Of the set that ran last.

  int32_t last_update_tic = 0;
  int32_t last_enter_tic = 0;

  bool new_sync_mode = true;
  Fixed clock_offset = 0;  // New synchronisation: milliseconds added to the clock.

  // Old synchronisation.
  int32_t skip_tics = 0;
  uint32_t sync_counter = 0;
  std::array<bool, 4> skip_history{};
  int32_t last_built_mark = 0;
} loop;

TicSet& RingEntry(int32_t tic) { return loop.ring[tic % kBackupTics]; }

int32_t NextSetToRun() { return gametic / tic_dup; }

// The sets before this one are complete.
int32_t LowTic() {
  if (!NET_CL_Connected()) return loop.built_tic;
  return drone_mode ? loop.received_tic : std::min(loop.built_tic, loop.received_tic);
}

int32_t D_AdjustedTicCount() {
  int64_t milliseconds = NET_Now();
  if (loop.new_sync_mode) milliseconds += loop.clock_offset / kFracUnit;
  return static_cast<int32_t>(milliseconds * kTicRate / 1000);
}

// The lowest slot in the game: the one whose pace the others follow.
std::optional<int> KeyPlayer() {
  for (int slot = 0; slot < kNetMaxPlayers; ++slot) {
    if (loop.present_flags[slot]) return slot;
  }
  return std::nullopt;
}

bool D_PlayersPresent() { return !drone_mode || (NET_CL_Connected() && KeyPlayer()); }

int LookAhead() {
  if (!loop.new_sync_mode) return kOldSyncLookAhead;
  return NET_CL_Connected() ? kNewSyncLookAhead : kNewSyncLookAheadAlone;
}

bool D_MakeNewTic() {
  const int32_t running = NextSetToRun();
  I_PollInput();
  loop.callbacks.process_events();
  loop.callbacks.run_menu();
  if (drone_mode || loop.built_tic - running > LookAhead()) return false;

  TicCommand command;
  loop.callbacks.build_tic_command(command, loop.built_tic);
  if (NET_CL_Connected()) NET_CL_QueueTicCommand(command, loop.built_tic);
  TicSet& set = RingEntry(loop.built_tic++);
  set.commands[loop.local_slot] = command;
  set.in_game[loop.local_slot] = true;
  return true;
}

void D_RunNetUpdate() {
  NET_CL_Poll();
  NET_SV_Poll();

  const int32_t now = D_AdjustedTicCount() / tic_dup;
  const int32_t new_tics = now - loop.last_update_tic - loop.skip_tics;
  loop.last_update_tic = now;
  loop.skip_tics = std::max(0, -new_tics);
  for (int32_t i = 0; i < new_tics; ++i) {
    if (!D_MakeNewTic()) break;
  }
}

// Old synchronisation: builds an extra tic when behind the others, and skips one after being ahead
// four times in a row.
void FollowKeyPlayer() {
  ++loop.sync_counter;
  if (KeyPlayer().value_or(loop.local_slot) == loop.local_slot) return;

  if (loop.built_tic <= loop.received_tic) --loop.last_update_tic;
  auto& history = loop.skip_history;
  history[loop.sync_counter % history.size()] = loop.received_tic < loop.last_built_mark;
  loop.last_built_mark = loop.built_tic;
  if (std::find(history.begin(), history.end(), false) == history.end()) loop.skip_tics = 1;
}

// The old synchronisation catches up by one set a frame, the new one all at once.
int32_t SetsToRun(int32_t real_tics) {
  const int32_t available = LowTic() - NextSetToRun();
  if (loop.new_sync_mode) return std::max(1, available);
  return std::max(1, real_tics < available - 1 ? real_tics + 1 : std::min(real_tics, available));
}

// False when they did not come in time.
bool WaitForSets(int32_t count, int32_t enter_tic) {
  const auto ready = [count] { return D_PlayersPresent() && LowTic() >= NextSetToRun() + count; };
  while (!ready()) {
    D_UpdateNet();
    if (LowTic() < NextSetToRun()) I_Error("TryRunTics: lowtic < gametic");
    if (ready()) break;
    if (I_GetTicCount() / tic_dup - enter_tic > kMaxStall) return false;
    I_SleepMs(1);
  }
  return true;
}

// A duplicated set repeats the movement, but must not type or pause twice.
void ClearOneShotActions(TicSet& set) {
  for (TicCommand& command : set.commands) {
    command.chat_char = 0;
    if (command.buttons & kButtonSpecial) command.buttons = 0;
  }
}

void RunSet(TicSet& set) {
  if (!NET_CL_Connected()) {
    for (int slot = 0; slot < kNetMaxPlayers; ++slot) {
      if (slot != loop.local_slot) set.in_game[slot] = false;
    }
  }
  for (int32_t run = 0; run < tic_dup; ++run) {
    if (NextSetToRun() > LowTic()) I_Error("gametic>lowtic");
    loop.present_flags = set.in_game;
    loop.callbacks.run_tic(set);
    ++gametic;
    ClearOneShotActions(set);
  }
}

}  // namespace

void D_SetLoopCallbacks(const LoopCallbacks& callbacks) { loop.callbacks = callbacks; }

void D_AdoptSettings(const NetGameSettings& settings) {
  loop.local_slot = drone_mode ? 0 : settings.consoleplayer;
  for (int slot = 0; slot < kNetMaxPlayers; ++slot) {
    loop.present_flags[slot] = slot < settings.num_players;
  }
  tic_dup = settings.ticdup;
  loop.new_sync_mode = settings.new_sync;
}

void D_StartTicClock() { loop.last_update_tic = D_AdjustedTicCount() / tic_dup; }

void D_UpdateNet() {
  if (!single_tic_mode) D_RunNetUpdate();
}

void TryRunTics() {
  const int32_t enter_tic = I_GetTicCount() / tic_dup;
  const int32_t real_tics = enter_tic - loop.last_enter_tic;
  loop.last_enter_tic = enter_tic;

  if (single_tic_mode) {
    D_MakeNewTic();
  } else {
    D_RunNetUpdate();
  }

  const int32_t count = SetsToRun(real_tics);
  if (!loop.new_sync_mode && NET_CL_Connected()) FollowKeyPlayer();
  if (!WaitForSets(count, enter_tic)) return;
  for (int32_t i = 0; i < count && D_PlayersPresent(); ++i) {
    RunSet(RingEntry(NextSetToRun()));
    D_UpdateNet();
  }
}

// A drone that has fallen far behind would otherwise lay the next sets over those it has yet to
// run.
bool D_RoomForReceivedTic() { return loop.received_tic - NextSetToRun() < kBackupTics; }

void D_StoreReceivedTic(const TicSet& received) {
  TicSet& set = RingEntry(loop.received_tic++);
  for (int slot = 0; slot < kNetMaxPlayers; ++slot) {
    if (slot == loop.local_slot && !drone_mode) continue;
    set.commands[slot] = received.commands[slot];
    set.in_game[slot] = received.in_game[slot];
  }
}

void D_ClearReceivedTics() {
  loop.received_tic = 0;
  loop.clock_offset = 0;
}

void D_NudgeClock(Fixed milliseconds) { loop.clock_offset += milliseconds; }

void D_ConnectionEnded(bool asked_to_leave) {
  if (drone_mode && !asked_to_leave) I_Error("Disconnected from server in drone mode.");
  std::puts("Disconnected from server.");
}

}  // namespace tw
