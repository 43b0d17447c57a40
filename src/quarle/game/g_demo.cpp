// Quarle's demos: a 16-byte header of the game's settings, then six bytes a player and tic, and
// the byte 0x80 at the end.
#include <string>
#include <vector>

#include "engine/config/m_controls.h"
#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_game.h"
#include "quarle/play/p_world.h"
#include "shell/g_demo.h"
#include "shell/sv_archive.h"

namespace tw::quarle {
namespace {

constexpr uint8_t kFirstReleaseVersion = 100;

std::string demo_lump_name;

// After forward, side, the turn's high byte and the buttons. Only the low byte of the inventory
// value is kept.
constexpr DemoFormat kFormat{.sync_extras = [](Archive& ar, TicCommand& command) {
  ar.Byte(command.extra_buttons, command.inventory);
}};

struct DemoHeader {
  int32_t version = kDemoVersion;
  int32_t skill = 0;
  int32_t map = 0;
  int32_t console_player = 0;
};

// The settings go straight into the game.
void Sync(Archive& ar, DemoHeader& header) {
  ar.Byte(header.version, header.skill, header.map);
  ar.Byte(game.deathmatch, game.respawn_option, game.fast_option, game.no_monsters);
  ar.Byte(header.console_player);
  ar.Byte(game.player_in_game);
}

DemoHeader ReadHeader(const std::vector<uint8_t>& demo) {
  const char* name = demo_lump_name.c_str();
  if (!demo.empty() && demo[0] != kDemoVersion) {
    G_RejectDemoVersion(demo[0], kDemoVersion, "Quarle to v1.1 or later",
                        demo[0] == kFirstReleaseVersion ? "v1.0" : nullptr);
  }
  if (demo.size() < kDemoHeaderSize) {
    I_Error("Demo %s is too short for its header: %zu bytes", name, demo.size());
  }
  DemoHeader header;
  Archive ar(demo);
  Sync(ar, header);
  if (header.console_player >= kMaxPlayers || !game.player_in_game[header.console_player]) {
    I_Error("Demo %s is seen by player %i, who is not in the game", name,
            header.console_player + 1);
  }
  game.console_player = header.console_player;
  return header;
}

void ReturnToTitleCycle() {
  G_ReturnToSinglePlayer();
  D_RequestTitleAdvance();
}

// A timed demo that the player quits still reports its speed so far.
void ReportTimingAtQuit() {
  if (G_DemoIsTimed()) G_FinishDemo();
}

}  // namespace

void G_InitDemoRules() {
  G_InitDemos({.playback_ended = ReturnToTitleCycle});
  I_AddExitHandler(ReportTimingAtQuit, false);
}

void G_PrepareDemoRecording(std::string_view name) {
  flow.user_game = false;
  G_BeginRecording(std::string(name) + ".lmp", G_DemoSizeLimit());
}

void G_WriteDemoHeader() {
  // Turns are recorded in whole multiples of 256.
  flow.lowres_turn = true;
  DemoHeader header{
      .skill = Number(game.skill), .map = game.map, .console_player = game.console_player};
  Archive ar;
  Sync(ar, header);
  G_RecordHeader(ar.bytes(), kFormat);
}

void G_RequestDemo(std::string_view lump_name) {
  demo_lump_name = lump_name;
  game_action = GameAction::PlayDemo;
}

void G_StartTimedDemo(std::string_view lump_name) {
  no_drawing = M_HasArg("-nodraw");
  G_TimeNextDemo();
  G_RequestDemo(lump_name);
}

void G_StartDemoPlayback() {
  game_action = GameAction::None;
  const std::vector<uint8_t> demo = G_ReadDemoLump(demo_lump_name);
  const DemoHeader header = ReadHeader(demo);
  if (game.player_in_game[1] || M_HasArg("-solo-net")) game.netgame = flow.net_demo = true;

  precache_level = false;
  G_StartGame(G_ClampSkill(header.skill), header.map);
  precache_level = true;
  flow.user_game = false;
  G_RestartDemoClock();
  G_BeginPlayback(Bytes(demo).subspan(kDemoHeaderSize), kFormat);
}

void G_ReadDemoCommand(TicCommand& command) { tw::G_ReadDemoCommand(command); }

void G_WriteDemoCommand(TicCommand& command) {
  if (G_KeyHeld(key_demo_quit)) {
    G_FinishDemo();
    return;
  }
  tw::G_WriteDemoCommand(command);
}

bool G_FinishDemo() { return tw::G_FinishDemo(); }

}  // namespace tw::quarle
