/*
 * Turns tic commands into byte records and back. A recording begins, gets its header, gains a
 * record per written command and is saved as a whole when it ends; playback copies its records and
 * decodes one per read. Both go through Sync, so the two directions share one layout. The single
 * `demos` object holds both states, while flags in `game` tell which is running.
 */
#include "shell/g_demo.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_file.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "net/d_loop.h"
#include "shell/g_flow.h"
#include "shell/sv_archive.h"

namespace tw {
namespace {

constexpr uint8_t kEndMarker = 0x80;
constexpr int kDefaultLimitKib = 128;

struct Recording {
  std::string file_name;
  std::optional<int64_t> size_limit;
  int64_t margin = kVanillaDemoMargin;
  ByteWriter data;  // Empty until there is a header.
  DemoFormat format;
  bool has_commands = false;
};

struct Playback {
  std::vector<uint8_t> records;
  size_t position = 0;
  DemoFormat format;
};

struct {
  DemoRules rules;
  Recording recording;
  Playback playback;
  bool timing = false;
  int clock_start = 0;
} demos;

// Serves both directions: the archive either writes the fields or fills them. In the short form
// the turn goes through its high byte and comes back without its low one, so 640 (0x280) turns
// into 512 (0x200).
void Sync(Archive& ar, TicCommand& command, const DemoFormat& format) {
  ar.Byte(command.forward, command.side);
  if (format.full_turn) {
    ar.Int16(command.turn);
  } else {
    command.turn = static_cast<int16_t>(ar.Tag8(static_cast<uint8_t>(command.turn >> 8)) << 8);
  }
  ar.Byte(command.buttons);
  if (format.sync_extras) format.sync_extras(ar, command);
}

// Takes the command by value because Sync alters the turn it writes.
Archive Encode(TicCommand command, const DemoFormat& format) {
  Archive record;
  Sync(record, command, format);
  return record;
}

void Decode(Bytes record, TicCommand& command, const DemoFormat& format) {
  Archive ar(record);
  Sync(ar, command, format);
}

// Gives the line that tells the player what became of the demo.
std::string SaveRecording() {
  // Cleared first, with the recording moved out, so that an exit handler running after this finds
  // nothing to save a second time.
  game.demo_recording = false;
  Recording recording = std::exchange(demos.recording, {});
  const char* name = recording.file_name.c_str();
  if (recording.data.size() == 0) return M_Format("Demo %s was not started", name);

  recording.data.U8(kEndMarker);
  if (demos.rules.add_footer) demos.rules.add_footer(recording.data);
  if (!M_WriteWholeFile(name, recording.data.bytes())) {
    return M_Format("Demo %s could not be written: %s", name, std::strerror(errno));
  }
  return M_Format("Demo %s recorded", name);
}

// Contest tools expect the exit status of a fatal error.
void EndRecording() {
  if (game.demo_recording) I_Error("%s", SaveRecording().c_str());
}

// A failure before the first tic, such as a missing map or window, must not cost an older demo.
void RescueRecording() {
  if (!game.demo_recording || !demos.recording.has_commands) return;
  std::fprintf(stderr, "%s\n", SaveRecording().c_str());
}

[[noreturn]] void ReportTiming() {
  const int real_tics = I_GetTicCount() - demos.clock_start;
  demos.timing = false;
  game.demo_playback = false;
  I_Error("timed %i gametics in %i realtics (%f fps)", gametic, real_tics,
          static_cast<double>(gametic) * kTicRate / real_tics);
}

}  // namespace

void G_InitDemos(DemoRules rules) {
  demos.rules = rules;
  I_AddExitHandler(RescueRecording, true);
  I_AddExitHandler(EndRecording, false);
}

std::optional<int64_t> G_DemoSizeLimit() {
  if (!vanilla_demo_limit) return std::nullopt;
  // At least 1 KiB, and 128 KiB or 131072 bytes without a number. The product is 64-bit, so a
  // large argument cannot overflow it.
  return int64_t{std::max(M_ArgInt("-maxdemo").value_or(kDefaultLimitKib), 1)} * 1024;
}

void G_BeginRecording(std::string file_name, std::optional<int64_t> size_limit, int64_t margin) {
  demos.recording = {.file_name = std::move(file_name), .size_limit = size_limit, .margin = margin};
  flow.user_game = false;
  game.demo_recording = true;
}

void G_RecordHeader(Bytes header, DemoFormat format) {
  demos.recording.data = {};
  demos.recording.data.Append(header);
  demos.recording.format = format;
}

std::vector<uint8_t> G_ReadDemoLump(const std::string& name) {
  const int lump = W_GetNumForName(name);
  std::vector<uint8_t> demo(W_LumpLength(lump));
  W_ReadLump(lump, demo);
  return demo;
}

void G_BeginPlayback(Bytes records, DemoFormat format) {
  demos.playback = {.records = {records.begin(), records.end()}, .format = format};
  flow.user_game = false;
  game.demo_playback = true;
}

void G_TimeNextDemo() {
  demos.timing = true;
  single_tic_mode = true;
}

void G_RestartDemoClock() { demos.clock_start = I_GetTicCount(); }

bool G_DemoIsTimed() { return demos.timing; }

void G_ReadDemoCommand(TicCommand& command) {
  Playback& playback = demos.playback;
  const Bytes rest = Bytes(playback.records).subspan(playback.position);
  // Encoding an empty command measures a record, extras included. This relies on the extras taking
  // the same number of bytes for every command.
  const size_t record_size = Encode({}, playback.format).bytes().size();
  // A truncated demo ends just as a marked one does. The size is checked first because `rest` may
  // be empty.
  if (rest.size() < record_size || rest[0] == kEndMarker) {
    G_FinishDemo();
    return;
  }
  Decode(rest, command, playback.format);
  playback.position += record_size;
}

void G_WriteDemoCommand(TicCommand& command) {
  Recording& recording = demos.recording;
  const Archive record = Encode(command, recording.format);
  const auto start = static_cast<int64_t>(recording.data.size());
  // With a limit of 131072 and a margin of 16, a record that starts at 131056 is still added, and
  // one that would start at 131057 ends the recording. Signed numbers keep this right when the
  // margin exceeds the limit.
  const bool full = recording.size_limit && start > *recording.size_limit - recording.margin;
  // A peer's move of -128 would end the demo for whoever plays it, so it ends it here too.
  if (full || record.bytes()[0] == kEndMarker) return EndRecording();
  recording.data.Append(record.bytes());
  recording.has_commands = true;
  // The game must run on what the record holds, not on what the player entered; otherwise a
  // dropped low byte of the turn would make playback drift from the recorded game.
  Decode(record.bytes(), command, recording.format);
}

bool G_FinishDemo() {
  if (demos.timing) ReportTiming();
  if (!game.demo_playback) {
    EndRecording();
    return false;
  }
  // The playback state goes before the hook runs, so that `playback_ended` may begin the next demo
  // without having it wiped here.
  game.demo_playback = false;
  demos.playback = {};
  if (flow.single_demo) I_QuitProgram();
  if (demos.rules.playback_ended) demos.rules.playback_ended();
  return true;
}

void G_ReturnToSinglePlayer() {
  flow.net_demo = false;
  game.netgame = false;
  game.deathmatch = 0;
  // Only player 0 stays in, which matches the console player set below.
  game.player_in_game = {true};
  game.respawn_option = false;
  game.fast_option = false;
  game.no_monsters = false;
  game.console_player = 0;
}

void G_RejectDemoVersion(int read, int expected, const char* upgrade_advice, const char* known_as) {
  // Without a name from the caller, version 109 is shown as "1.9 (unknown)".
  const std::string description =
      known_as ? known_as : M_Format("%i.%i (unknown)", read / 100, read % 100);
  I_Error(
      "Demo is from a different game version!\n(read %i, should be %i)\n\n"
      "*** You may need to upgrade your version of %s. ***\n"
      "    See: the documentation of the \"-gameversion\" option.\n"
      "    This appears to be %s.",
      read, expected, upgrade_advice, description.c_str());
}

}  // namespace tw
