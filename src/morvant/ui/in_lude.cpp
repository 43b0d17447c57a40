/*
 * Runs the intermission between levels as a row of timed screens: statistics, the finished level,
 * the next level and a short closing. IN_StartIntermission loads the pictures and works out the
 * statistics, after which each tick counts, moves on when the deadline has passed and answers
 * presses. All of it works on the shared intermission state, which the drawing code reads.
 * Stopping releases the pictures and hands control back to the game.
 */
#include "morvant/ui/in_lude.h"

#include <climits>

#include "engine/system/i_timer.h"
#include "engine/video/i_palette.h"
#include "morvant/game/g_game.h"
#include "morvant/game/s_sound.h"
#include "morvant/play/p_player.h"
#include "morvant/ui/am_map.h"
#include "morvant/ui/in_pictures.h"
#include "morvant/ui/sb_bar.h"
#include "net/d_ticcmd.h"
#include "render/r_border.h"
#include "world/p_level.h"

namespace tw::morvant {
namespace {

constexpr int kStatisticsTics = 300;
constexpr int kLongStatisticsTics = 1200;  // In the episodes that have no map.
constexpr int kFinishedLevelTics = 200;
constexpr int kClosingTics = 10;
// The last row of the single-player statistics appears at this count.
constexpr int kAllRowsShown = 150;
constexpr int kEpisodesWithMaps = 3;
constexpr int kSecretLevel = 9;

// Each player's faces slide in by these steps for its place in slot order, over 20 tics.
constexpr int kFaceRowStep = 36;
// Both steps match the spacing of the faces once they stand still, so the slide ends without a
// jump.
constexpr int kFaceColumnStep = 43;
constexpr int kSlideTics = 20;

bool HasEpisodeMap() { return game.episode <= kEpisodesWithMaps; }

void Close() {
  intermission.screen = IntermissionScreen::Closing;
  intermission.countdown = kClosingTics;
}

// Fire and use count only when newly pressed.
void CheckForSkip() {
  // Any player present can skip for everybody. A button held since an earlier tick counts once,
  // because its flag stays set until it is released.
  for (Player& player : players) {
    if (!game.player_in_game[player.number()]) continue;
    const int32_t buttons = player.cmd.buttons;
    if (buttons & kButtonFire) {
      if (!player.attack_down) intermission.skip = true;
      player.attack_down = true;
    } else {
      player.attack_down = false;
    }
    if (buttons & kButtonUse) {
      if (!player.use_down) intermission.skip = true;
      player.use_down = true;
    } else {
      player.use_down = false;
    }
  }
}

void AdvanceScreen() {
  IntermissionState& in = intermission;
  // Relies on the screens being declared in the order they are shown.
  in.screen = static_cast<IntermissionScreen>(static_cast<int32_t>(in.screen) + 1);
  if (in.screen > IntermissionScreen::Statistics && !HasEpisodeMap()) return Close();
  switch (in.screen) {
    case IntermissionScreen::Statistics:
      in.deadline = in.counter + (HasEpisodeMap() ? kStatisticsTics : kLongStatisticsTics);
      break;
    case IntermissionScreen::FinishedLevel:
      in.deadline = in.counter + kFinishedLevelTics;
      break;
    case IntermissionScreen::NextLevel:
      in.deadline = INT32_MAX;  // Until somebody presses.
      break;
    default:
      Close();
      break;
  }
}

// A press leaves the deadline as it was.
void Skip() {
  IntermissionState& in = intermission;
  in.skip = false;
  switch (in.screen) {
    case IntermissionScreen::Statistics:
      // The first press only brings up all the rows; a second one leaves the statistics.
      if (in.counter < kAllRowsShown) {
        in.counter = kAllRowsShown;
        return;
      }
      [[fallthrough]];
    case IntermissionScreen::FinishedLevel:
      if (HasEpisodeMap()) {
        // Passes over the finished-level screen when pressed from the statistics. With the old
        // deadline kept, this screen can also close by itself: statistics begun at count 1 end at
        // 301, so after a press at 200 the next-level screen closes at 302.
        in.screen = IntermissionScreen::NextLevel;
      } else {
        Close();
      }
      S_PlaySound(nullptr, Sound::DoorClose);
      return;
    case IntermissionScreen::NextLevel:
      Close();
      S_PlaySound(nullptr, Sound::DoorClose);
      return;
    default:
      return;
  }
}

void InitDeathmatch() {
  IntermissionState& in = intermission;
  in.kind = StatisticsKind::Deathmatch;
  int players_in_game = 0;
  int position = 0;
  for (int i = 0; i < kMaxPlayers; ++i) {
    in.frag_totals[i] = 0;
    if (!game.player_in_game[i]) continue;
    ++players_in_game;
    for (int j = 0; j < kMaxPlayers; ++j) {
      // Frags against players no longer in the game are left out of the total.
      if (game.player_in_game[j]) in.frag_totals[i] += players[i].frags[j];
    }
    in.slide_x[i] = position * kFaceColumnStep * 65536 / kSlideTics;
    in.slide_y[i] = position * kFaceRowStep * 65536 / kSlideTics;
    ++position;
  }
  // Absent players count with their total of 0, so they may tie with the best.
  int32_t best = -9999;
  int ties = 0;
  in.winner_mask = 0;
  for (int i = 0; i < kMaxPlayers; ++i) {
    if (in.frag_totals[i] > best) {
      best = in.frag_totals[i];
      ties = 1;
      in.winner_mask = 1 << i;
    } else if (in.frag_totals[i] == best) {
      ++ties;
      in.winner_mask |= 1 << i;
    }
  }
  // When the tie is as large as the number of players, nobody is the winner. With three players in
  // slots 0 to 2 at 5, 5 and 2, the tie is 2 and the mask stays 3, the bits of slots 0 and 1.
  if (ties == players_in_game) in.winner_mask = 0;
}

// Rounds down, so 7 of 9 is 77. A level with nothing to count gives 0 and avoids the division.
int32_t Percent(int32_t count, int32_t total) { return total == 0 ? 0 : count * 100 / total; }

void InitCooperative() {
  IntermissionState& in = intermission;
  in.kind = StatisticsKind::Cooperative;
  for (int i = 0; i < kMaxPlayers; ++i) {
    // Absent players keep old numbers, which the drawing skips.
    if (!game.player_in_game[i]) continue;
    in.kill_percent[i] = Percent(players[i].kill_count, level.total_kills);
    in.item_percent[i] = Percent(players[i].item_count, level.total_items);
    in.secret_percent[i] = Percent(players[i].secret_count, level.total_secrets);
  }
}

}  // namespace

void IN_StartIntermission() {
  I_ApplyPalette(V_GamePalette());
  IN_LoadPictures();
  IN_InitStatistics();
  IntermissionState& in = intermission;
  in.active = true;
  in.screen = IntermissionScreen::NotStarted;
  in.skip = false;
  in.counter = 0;
  // With both at 0, the first tick already passes the deadline and brings up the first screen.
  in.deadline = 0;
  AM_StopAutomap();
  S_PlaySong(kIntermissionSong, true);
}

void IN_InitStatistics() {
  IntermissionState& in = intermission;
  if (!game.netgame) {
    in.kind = StatisticsKind::Single;
    // 3725 seconds become 1 hour, 2 minutes and 5 seconds.
    const int32_t seconds = level.time / kTicRate;
    in.hours = seconds / 3600;
    in.minutes = (seconds - 3600 * in.hours) / 60;
    in.seconds = (seconds - 3600 * in.hours) % 60;
  } else if (game.deathmatch) {
    InitDeathmatch();
  } else {
    InitCooperative();
  }
}

void IN_TickIntermission() {
  IntermissionState& in = intermission;
  if (!in.active) return;
  if (in.screen == IntermissionScreen::Closing) {
    // Close sets the countdown to 10, so the stop comes on the tenth tick after it.
    if (--in.countdown == 0) IN_StopIntermission();
    return;
  }
  CheckForSkip();
  ++in.counter;
  if (in.counter > in.deadline) AdvanceScreen();
  // Comes after the deadline's test, so a press on the same tick acts on the screen just reached.
  if (in.skip) Skip();
}

void IN_StopIntermission() {
  // Cleared before the pictures are released, since the drawing stops on this flag.
  intermission.active = false;
  IN_ReleasePictures();
  SB_ForceRedraw();
  border_requests.whole = true;
  G_IntermissionDone();
}

// Lists the marks in drawing order. With level 4 finished and 5 next, the first screen has 1 to 3
// steady and 4 blinking; the second has 1 to 4 steady and the arrow blinking at 5.
std::vector<EpisodeMark> IN_EpisodeMarks(IntermissionScreen screen, int previous, int next,
                                         bool did_secret, bool blink_shown) {
  std::vector<EpisodeMark> marks;
  const auto mark_levels_before = [&](int level) {
    for (int done = 1; done < level; ++done) marks.push_back({done});
  };
  if (screen == IntermissionScreen::FinishedLevel) {
    // After the secret level, previous says nothing about how far the player had come, so the
    // levels before the next one are marked.
    if (previous == kSecretLevel) {
      mark_levels_before(next);
    } else {
      mark_levels_before(previous);
      if (did_secret) marks.push_back({kSecretLevel});
    }
    if (blink_shown) marks.push_back({previous});
  } else if (screen == IntermissionScreen::NextLevel) {
    // Back from the secret level, the levels done are those before the one it returns to.
    mark_levels_before((previous == kSecretLevel ? next - 1 : previous) + 1);
    if (did_secret) marks.push_back({kSecretLevel});
    if (blink_shown) marks.push_back({next, true});
  }
  return marks;
}

// The caller must keep episode within 1 to 3 and level within 1 to 9, as both index the table
// unchecked.
MapSpot IN_LevelSpot(int episode, int level) {
  static constexpr MapSpot kSpots[kEpisodesWithMaps][9] = {
      {{172, 78},
       {86, 90},
       {73, 66},
       {159, 95},
       {148, 126},
       {132, 54},
       {131, 74},
       {208, 138},
       {52, 101}},
      {{218, 57},
       {137, 81},
       {155, 124},
       {171, 68},
       {250, 86},
       {136, 98},
       {203, 90},
       {220, 140},
       {279, 106}},
      {{86, 99},
       {124, 103},
       {154, 79},
       {202, 83},
       {178, 59},
       {142, 58},
       {219, 66},
       {247, 57},
       {107, 80}},
  };
  return kSpots[episode - 1][level - 1];
}

}  // namespace tw::morvant
