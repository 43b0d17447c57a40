// Morvant's demos: a header of skill, episode, map and players, then six bytes per player and tic.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/system/i_system.h"
#include "engine/wad/w_wad.h"
#include "morvant/game/g_game.h"
#include "shell/d_title_cycle.h"
#include "shell/g_demo.h"
#include "shell/g_input.h"
#include "shell/sv_archive.h"

namespace tw::morvant {
namespace {

constexpr size_t kHeaderSize = 7;
constexpr int64_t kBufferSize = 131072;
constexpr int64_t kRecordSize = 6;
constexpr int64_t kEndMarkerSize = 1;
constexpr KeyCode kQuitRecordingKey = 'q';

std::string requested_demo;

struct DemoHeader {
  Skill skill{};
  int32_t episode = 0;
  int32_t map = 0;
};

// The players in the game go straight into the game.
void Sync(Archive& ar, DemoHeader& header) {
  ar.Byte(header.skill, header.episode, header.map);
  for (int i = 0; i < kMaxPlayers; ++i) ar.Byte(game.player_in_game[i]);
}

// After forward, side, the turn's high byte and the buttons.
constexpr DemoFormat kFormat{.sync_extras = [](Archive& ar, TicCommand& command) {
  ar.Byte(command.look_fly, command.artifact);
}};

std::vector<uint8_t> ReadDemoLump(const std::string& name) {
  const int lump = W_GetNumForName(name);
  std::vector<uint8_t> demo(W_LumpLength(lump));
  W_ReadLump(lump, demo);
  if (demo.size() < kHeaderSize) {
    I_Error("G_StartDemoPlayback: demo %s is only %zu bytes long", name.c_str(), demo.size());
  }
  return demo;
}

}  // namespace

void G_InitDemoRules() { G_InitDemos({.playback_ended = D_RequestTitleAdvance}); }

void G_PrepareDemoRecording(Skill skill, int episode, int map, const std::string& name) {
  G_StartNewGame(skill, episode, map);
  // The extension is always added, even to a name that has it.
  G_BeginRecording(name + ".lmp", kBufferSize, kRecordSize + kEndMarkerSize);
  DemoHeader header{game.skill, game.episode, game.map};
  Archive ar;
  Sync(ar, header);
  G_RecordHeader(ar.bytes(), kFormat);
}

void G_RequestDemoPlayback(const std::string& lump_name) {
  requested_demo = lump_name;
  game_action = GameAction::PlayDemo;
}

void G_StartDemoPlayback() {
  game_action = GameAction::Nothing;
  const std::vector<uint8_t> demo = ReadDemoLump(requested_demo);
  DemoHeader header;
  Archive ar(demo);
  Sync(ar, header);
  // Its tics hold a record for each player in the game: with none, it would never reach its end.
  if (std::ranges::none_of(game.player_in_game, [](bool in_game) { return in_game; })) {
    I_Error("G_StartDemoPlayback: demo %s has no players", requested_demo.c_str());
  }

  precache_level = false;
  G_StartNewGame(header.skill, header.episode, header.map);
  precache_level = true;
  G_BeginPlayback(Bytes(demo).subspan(kHeaderSize), kFormat);
}

void G_StartTimeDemo(const std::string& lump_name) {
  G_TimeNextDemo();
  requested_demo = lump_name;
  G_StartDemoPlayback();
}

void G_ReadDemoCommand(TicCommand& command) { tw::G_ReadDemoCommand(command); }

void G_WriteDemoCommand(TicCommand& command) {
  if (G_KeyHeld(kQuitRecordingKey)) {
    G_FinishDemo();
    return;
  }
  tw::G_WriteDemoCommand(command);
}

bool G_FinishDemo() { return tw::G_FinishDemo(); }

}  // namespace tw::morvant
