/*
 * Turns a demo's header into game settings for playback, and the game's settings into a header for
 * recording. One Sync serves both: an Archive built on the demo's bytes reads, an empty one
 * writes. A request stores the name and sets game_action; G_DoPlayDemo later loads the bytes,
 * checks them, syncs the header into the game, starts a new game and passes the rest on to
 * G_BeginPlayback. That order matters, since the new game already uses the demo's rules.
 */
#include "vell/game/g_demo.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/wad/w_wad.h"
#include "platform/files.h"
#include "shell/d_startup.h"
#include "shell/g_flow.h"
#include "shell/sv_archive.h"
#include "vell/game/d_title.h"
#include "vell/game/g_game.h"
#include "vell/game/tw_stats.h"
#include "vell/play/p_player.h"

namespace tw::vell {
namespace {

constexpr size_t kHeaderSize = 13;
constexpr int kLongTicsVersion = 111;

std::string requested_demo;

struct DemoHeader {
  int version = 0;
  Skill skill{};
  int32_t episode = 0;
  int32_t map = 0;

  DemoFormat format() const { return {.full_turn = version == kLongTicsVersion}; }
};

// The rest goes straight into the game, which has no use for its old values.
void Sync(Archive& ar, DemoHeader& header) {
  // Four bytes here, four rules, the console player and four players' flags make the 13 of
  // kHeaderSize.
  ar.Byte(header.version, header.skill, header.episode, header.map);
  ar.Byte(game.deathmatch, game.respawn_option, game.fast_option, game.no_monsters);
  int32_t console_player = game.console_player;
  ar.Byte(console_player);
  for (int i = 0; i < kMaxPlayers; ++i) ar.Byte(game.player_in_game[i]);
  if (console_player >= kMaxPlayers || !game.player_in_game[console_player]) {
    I_Error("G_DoPlayDemo: Demo \"%s\" is seen by player %i, who is not in the game.",
            requested_demo.c_str(), console_player + 1);
  }
  game.console_player = console_player;
}

const char* KnownVersionName(int version) {
  constexpr const char* kFrom104[] = {"v1.4", "v1.5", "v1.6/v1.666", "v1.7/v1.7a", "v1.8", "v1.9"};
  // The first demos had no version, and began with the skill.
  if (version <= 4) return "v1.0/v1.1/v1.2";
  // 106 gives index 2, "v1.6/v1.666"; an unlisted version such as 103 gives null.
  return version >= 104 && version <= 109 ? kFrom104[version - 104] : nullptr;
}

std::vector<uint8_t> LoadDemo(const std::string& name) {
  if (auto file = platform::ReadFile(D_DemoFileName(name))) return std::move(*file);
  const int lump = W_FindNumForName(name);
  if (lump < 0) I_Error("G_DoPlayDemo: No file or lump found for demo \"%s\".", name.c_str());
  std::vector<uint8_t> demo(W_LumpLength(lump));
  W_ReadLump(lump, demo);
  return demo;
}

// The version is judged before the length, and an empty demo, which has no first byte to judge,
// fails as too short. Long-tics demos pass under any emulated version.
void CheckHeader(Bytes demo) {
  if (!demo.empty() && demo[0] != G_DemoVersionCode() && demo[0] != kLongTicsVersion) {
    G_RejectDemoVersion(demo[0], G_DemoVersionCode(), "Vell to v1.9", KnownVersionName(demo[0]));
  }
  if (demo.size() < kHeaderSize) {
    I_Error("G_DoPlayDemo: Demo \"%s\" is too short.", requested_demo.c_str());
  }
}

void ReturnToTitleSequence() {
  G_ReturnToSinglePlayer();
  D_RequestDemoAdvance();
}

void AddFooter(ByteWriter& demo) { TW_WriteDemoFooter(demo, TW_CurrentRun()); }

}  // namespace

int G_DemoVersionCode() {
  switch (game.version) {
    case GameVersion::Vell1_666:
      return 106;
    case GameVersion::Vell1_7:
      return 107;
    case GameVersion::Vell1_8:
      return 108;
    default:
      return 109;
  }
}

void G_InitDemoRules() {
  G_InitDemos({.playback_ended = ReturnToTitleSequence, .add_footer = AddFooter});
}

void G_PrepareDemoRecording(std::string_view name) {
  G_BeginRecording(std::string(name) + (name.ends_with(".lmp") ? "" : ".lmp"), G_DemoSizeLimit());
}

void G_WriteDemoHeader() {
  const bool long_tics = M_HasArg("-longtics");
  // Without full turns in the demo, live play has to round its turns as well, or playback would
  // drift from it.
  flow.lowres_turn = !long_tics;
  DemoHeader header{long_tics ? kLongTicsVersion : G_DemoVersionCode(), game.skill, game.episode,
                    game.map};
  Archive ar;
  Sync(ar, header);
  G_RecordHeader(ar.bytes(), header.format());
}

void G_RequestDemoPlayback(std::string name) {
  requested_demo = std::move(name);
  game_action = GameAction::PlayDemo;
}

void G_RequestTimeDemo(std::string name) {
  G_TimeNextDemo();
  G_RequestDemoPlayback(std::move(name));
}

void G_DoPlayDemo() {
  game_action = GameAction::Nothing;
  const std::vector<uint8_t> demo = LoadDemo(requested_demo);
  CheckHeader(demo);
  DemoHeader header;
  Archive ar(demo);
  Sync(ar, header);
  // A second player marks a network demo; a lone player's needs an option. In a netgame a dead
  // player gets a new body, where G_RespawnPlayer would otherwise reload the level.
  if (game.player_in_game[1] || M_HasArg("-solo-net") || M_HasArg("-netdemo")) {
    game.netgame = flow.net_demo = true;
  }

  // The new game clears game.demo_playback, so G_EnterLevel cannot tell that a demo is starting
  // and has to be told not to precache.
  G_SetupNewGame(header.skill, header.episode, header.map, Precache::No);
  if (game.demo_recording) G_WriteDemoHeader();  // A copy needs the original's settings.
  G_RestartDemoClock();
  G_BeginPlayback(Bytes(demo).subspan(kHeaderSize), header.format());
}

}  // namespace tw::vell
