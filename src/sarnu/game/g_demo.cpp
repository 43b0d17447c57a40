// Sarnu's demos: skill, episode and map, each player slot's presence and class, then six bytes
// per player and tic.
#include <string>
#include <vector>

#include "engine/system/i_system.h"
#include "sarnu/game/g_game.h"
#include "sarnu/level/p_world.h"
#include "shell/d_title_cycle.h"
#include "shell/g_demo.h"
#include "shell/g_input.h"
#include "shell/sv_archive.h"

namespace tw::sarnu {
namespace {

constexpr KeyCode kQuitRecordingKey = 'q';

std::string requested_demo;

struct DemoHeader {
  int32_t skill = 0;
  int32_t episode = 0;
  int32_t map = 0;
};

// The player slots go straight into the game.
void Sync(Archive& ar, DemoHeader& header) {
  ar.Byte(header.skill, header.episode, header.map);
  for (int i = 0; i < max_players; ++i) {
    ar.Byte(game.player_in_game[i]);
    ar.Byte(slot_classes[i]);
  }
}

// After forward, side, the turn's high byte and the buttons.
constexpr DemoFormat kFormat{.sync_extras = [](Archive& ar, TicCommand& command) {
  ar.Byte(command.look_fly, command.artifact);
}};

// Reads the header into the player slots; what follows it is the demo's commands.
DemoHeader ReadHeader(const std::vector<uint8_t>& demo, const std::string& name) {
  if (demo.size() < G_DemoHeaderSize()) {
    I_Error("Demo %s is too short for its header: %zu bytes", name.c_str(), demo.size());
  }
  DemoHeader header;
  Archive ar(demo);
  Sync(ar, header);
  for (int i = 0; i < max_players; ++i) {
    if (!IsHuman(slot_classes[i]) && slot_classes[i] != PlayerClass::Pig) {
      I_Error("Demo %s gives player %d the unknown class %d", name.c_str(), i + 1,
              Number(slot_classes[i]));
    }
  }
  if (!game.player_in_game[game.console_player]) {
    I_Error("Demo %s leaves out player %d", name.c_str(), game.console_player + 1);
  }
  return header;
}

void Play(const std::string& name, bool new_game) {
  const std::vector<uint8_t> demo = G_ReadDemoLump(name);
  const DemoHeader header = ReadHeader(demo, name);
  if (new_game) {
    G_NewGameInit();
    precache_graphics = false;
  }
  G_StartGame(Skill{header.skill}, header.episode, header.map);
  precache_graphics = true;
  G_BeginPlayback(Bytes(demo).subspan(G_DemoHeaderSize()), kFormat);
}

}  // namespace

void G_InitDemoRules() { G_InitDemos({.playback_ended = D_RequestTitleAdvance}); }

void G_BeginDemoRecording(Skill skill, int episode, int map, std::string_view name) {
  G_StartGame(skill, episode, map);
  // The whole name, with the extension always added; the buffer grows as it must.
  G_BeginRecording(std::string(name) + ".lmp");
  DemoHeader header{Number(skill), episode, map};
  Archive ar;
  Sync(ar, header);
  G_RecordHeader(ar.bytes(), kFormat);
}

void G_DeferPlayDemo(std::string_view lump_name) {
  requested_demo = lump_name;
  pending_action = PendingAction::PlayDemo;
}

void G_StartDemoPlayback() {
  pending_action = PendingAction::None;
  Play(requested_demo, /*new_game=*/true);
}

void G_StartTimedDemo(std::string_view lump_name) {
  requested_demo = lump_name;
  G_TimeNextDemo();
  Play(requested_demo, /*new_game=*/false);
  G_RestartDemoClock();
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

}  // namespace tw::sarnu
