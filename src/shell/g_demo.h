// Recording and playing back a stream of tic commands. Headers are each game's own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/m_bytes.h"
#include "net/d_ticcmd.h"

namespace tw {

class Archive;

// A record holds forward, side, turn and buttons, and then whatever the game adds.
struct DemoFormat {
  bool full_turn = false;  // Two bytes for the turn, rather than its high byte.
  void (*sync_extras)(Archive& ar, TicCommand& command) = nullptr;
};

struct DemoRules {
  void (*playback_ended)() = nullptr;  // Unless the program ends with the demo.
  void (*add_footer)(ByteWriter& demo) = nullptr;
};

// Also arranges for a running recording to be saved however the program ends.
void G_InitDemos(DemoRules rules);

// The size that "-maxdemo" asks for if `vanilla_demo_limit` is set, else nothing.
std::optional<int64_t> G_DemoSizeLimit();

// Nothing is written to the file until there is a header and the recording has ended. A limited
// recording ends, and is written, once fewer than `margin` bytes are left before a record.
inline constexpr int64_t kVanillaDemoMargin = 16;
void G_BeginRecording(std::string file_name, std::optional<int64_t> size_limit = std::nullopt,
                      int64_t margin = kVanillaDemoMargin);
void G_RecordHeader(Bytes header, DemoFormat format);

// The whole lump of that name; fatal when there is none.
std::vector<uint8_t> G_ReadDemoLump(const std::string& name);

// `records` is what follows the header; it is copied.
void G_BeginPlayback(Bytes records, DemoFormat format);

// Makes the next playback run as fast as it can, and end the program with its speed since the last
// G_RestartDemoClock.
void G_TimeNextDemo();
void G_RestartDemoClock();
bool G_DemoIsTimed();

// Both finish the demo when it can go no further. The writer leaves the command as it will be
// played back.
void G_ReadDemoCommand(TicCommand& command);
void G_WriteDemoCommand(TicCommand& command);

// Ends whatever demo is running. A recording or a timed demo takes the program with it, through
// I_Error; otherwise the result tells whether there was a playback.
bool G_FinishDemo();

// Undoes what a demo's header has set.
void G_ReturnToSinglePlayer();

// The fatal message for a demo of another version.
[[noreturn]] void G_RejectDemoVersion(int read, int expected, const char* upgrade_advice,
                                      const char* known_as);

}  // namespace tw
