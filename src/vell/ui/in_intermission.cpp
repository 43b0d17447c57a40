/*
 * Drives the intermission as up to three screens in a row. IN_TickIntermission advances a clock,
 * moves the map's animations and decides when one screen gives way to the next, while
 * IN_DrawIntermission only reads the result. The record, pictures, map, count and countdown sit in
 * one shared struct, which IN_StartIntermission has to fill before the first tic.
 */
#include "vell/ui/in_intermission.h"

#include "engine/system/i_timer.h"
#include "engine/video/v_video.h"
#include "vell/game/g_game.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_player.h"
#include "vell/ui/in_draw.h"
#include "vell/ui/in_map.h"

namespace tw::vell {
namespace {

constexpr int kLocationTics = 4 * kTicRate;
constexpr int kLeavingTics = 10;
constexpr int kBlinkPeriod = 32;
constexpr int kBlinkOnTics = 20;
constexpr int kLastMapOfEpisode = 8;
constexpr int kFirstSecretSequelLevel = 30;
constexpr int kRegisteredEpisodes = 3;

enum class Screen { Statistics, NextLocation, Leaving };

struct {
  IntermissionInfo info;
  IntermissionPictures pictures;
  EpisodeMap map;
  StatisticsCount count;
  Screen screen = Screen::Statistics;
  int clock = 0;
  int countdown = 0;
} intermission;

bool IsCommercial() { return game.mode == GameMode::Commercial; }

bool NewlyPressed(bool pressed, bool& held) {
  const bool is_new = pressed && !held;
  held = pressed;
  return is_new;
}

// Uses |= and visits every player in the game without an early exit, because NewlyPressed also has
// to update the held flags. A button skipped here could count as new on a later tic.
bool SomebodyHurries() {
  bool hurry = false;
  for (Player& player : players) {
    if (!game.player_in_game[player.number()]) continue;
    hurry |= NewlyPressed(player.cmd.buttons & kButtonFire, player.attack_down);
    hurry |= NewlyPressed(player.cmd.buttons & kButtonUse, player.use_down);
  }
  return hurry;
}

void Show(Screen screen, int tics) {
  intermission.screen = screen;
  intermission.countdown = tics;
}

void LeaveStatistics() {
  if (IsCommercial()) return Show(Screen::Leaving, kLeavingTics);
  if (game.map == kLastMapOfEpisode) return G_IntermissionDone();
  Show(Screen::NextLocation, kLocationTics);
  // Restarted so that animations which waited for the count can begin on the next tic.
  intermission.map.RestartAnimations(intermission.clock);
}

void DrawNextLocation() {
  // Remainders 0 to 19 show the marker and 20 to 31 hide it, so it is on for 20 of every 32 tics.
  // While leaving it stays on.
  intermission.map.DrawProgress(intermission.screen == Screen::Leaving ||
                                intermission.countdown % kBlinkPeriod < kBlinkOnTics);
  if (IsCommercial() && intermission.info.next == kFirstSecretSequelLevel) return;
  IN_DrawEntering(intermission.pictures);
}

}  // namespace

void IN_StartIntermission(const IntermissionInfo& results) {
  IntermissionInfo& info = intermission.info;
  info = results;
  // Episodes count from 0, so outside retail data episode 3 becomes 0. This has to come before the
  // pictures and the map, which build lump names from the number.
  if (game.mode != GameMode::Retail && info.episode >= kRegisteredEpisodes) {
    info.episode -= kRegisteredEpisodes;
  }
  intermission.pictures.Load(info);
  // Built after Load, whose Release would drop the lumps that the map holds through the same
  // object.
  intermission.map = EpisodeMap(info, intermission.pictures);
  intermission.count = StatisticsCount(info);
  intermission.clock = 0;
  intermission.map.RestartAnimations(intermission.clock);
  Show(Screen::Statistics, 0);
}

void IN_TickIntermission() {
  const int clock = ++intermission.clock;
  if (clock == 1) {
    S_PlaySong(IsCommercial() ? Music::CommercialIntermission : Music::Intermission, true);
  }
  const bool hurry = SomebodyHurries();
  intermission.map.Animate(clock, intermission.screen == Screen::Statistics);
  switch (intermission.screen) {
    case Screen::Statistics:
      if (intermission.count.Tick(clock, hurry)) LeaveStatistics();
      break;
    case Screen::NextLocation:
      if (--intermission.countdown == 0 || hurry) Show(Screen::Leaving, kLeavingTics);
      break;
    case Screen::Leaving:
      if (--intermission.countdown == 0) G_IntermissionDone();
      break;
  }
}

void IN_DrawIntermission() {
  V_DrawPatch(0, 0, intermission.pictures.background);
  intermission.map.DrawAnimations();
  if (intermission.screen == Screen::Statistics) {
    IN_DrawStatistics(intermission.pictures, intermission.info, intermission.count);
  } else {
    DrawNextLocation();
  }
}

void IN_EndIntermission() {
  intermission.map = {};
  intermission.pictures.Release();
}

}  // namespace tw::vell
