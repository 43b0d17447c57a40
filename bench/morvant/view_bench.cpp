// The cost of a full-screen 3-D view of Morvant along the BENCH demo of its sample data.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/support/fill_floor.h"
#include "bench/support/frame_digest.h"
#include "engine/util/m_bytes.h"
#include "engine/video/v_frame.h"
#include "engine/wad/w_wad.h"
#include "morvant/play/p_player.h"
#include "morvant/play/p_world.h"
#include "morvant/render/r_morvant.h"
#include "render/r_flats.h"
#include "render/r_main.h"
#include "render/r_sky.h"
#include "render/r_textures.h"
#include "support/engine.h"
#include "support/paths.h"
#include "world/m_random.h"

namespace tw::morvant {
namespace {

template <typename Work>
double Seconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Starts the demo's level and gives its commands: a 7-byte header, then 6 bytes a tic.
std::vector<TicCommand> StartDemo() {
  constexpr int kHeaderSize = 7;
  constexpr int kRecordSize = 6;
  ByteReader demo(W_CacheLumpByName("BENCH", ZT_CACHE));
  game = {.mode = GameMode::Retail, .player_in_game = {true}};
  game.skill = static_cast<Skill>(demo.U8());
  game.episode = demo.U8();
  game.map = demo.U8();
  demo.Skip(kHeaderSize - 3);
  std::vector<TicCommand> commands((demo.remaining() - 1) / kRecordSize);
  for (TicCommand& command : commands) {
    command.forward = demo.I8();
    command.side = demo.I8();
    command.turn = static_cast<int16_t>(demo.U8() << 8);
    command.buttons = demo.U8();
    command.look_fly = demo.U8();
    command.artifact = demo.U8();
  }

  P_Init({});
  ConsolePlayer() = {};
  ConsolePlayer().player_state = PlayerState::Reborn;
  M_ResetRandom();
  P_LoadLevel(game.episode, game.map, game.skill);
  R_PrecacheLevelGraphics();
  return commands;
}

// Each view is drawn once, as in play, and the fill floor is measured right after it, so that the
// machine's drift over the run stays out of the ratio.
void BM_MorvantBenchDemo(benchmark::State& state) {
  test::LoadWad(test::DataPath("morvant.wad"));
  R_Init(kMaxViewBlocks, false);
  R_ApplyViewSize();
  render_rules.between_stages = nullptr;
  sky_texture = R_TextureNumForName("SKY1");

  const std::vector<TicCommand> commands = StartDemo();
  const auto draw = [] {
    const Player& player = ConsolePlayer();
    R_DrawPlayerView(player, *player.body,
                     {.invisibility = player.power(Power::Invisibility),
                      .ready_weapon = static_cast<int>(player.ready_weapon)});
  };
  bench::FrameDigest digest;
  std::vector<double> floors;
  double drawing = 0;
  double filling = 0;
  for (auto _ : state) {
    for (const TicCommand& command : commands) {
      state.PauseTiming();
      ConsolePlayer().cmd = command;
      P_RunPlayTick();
      state.ResumeTiming();
      const double drawn = Seconds(draw);
      state.PauseTiming();
      digest.Add(frame_buffer);
      const double filled = Seconds([] { bench::FillFloor(frame_buffer); });
      state.ResumeTiming();
      drawing += drawn;
      filling += filled;
      floors.push_back(drawn / filled);
    }
  }
  digest.Show(state);
  std::ranges::sort(floors);
  state.counters["floors_mean"] = drawing / filling;
  state.counters["floors_p99"] = floors[floors.size() * 99 / 100];
}
BENCHMARK(BM_MorvantBenchDemo)->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::morvant
