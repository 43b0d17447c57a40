/*
 * Draws the intermission's statistics and the name of the next level from the loaded pictures, the
 * results and the counts so far, and keeps nothing between calls. IN_DrawStatistics puts up the
 * banner and then the one table that fits the count's scoreboard. The tables build on
 * IN_DrawNumber, which grows leftwards from a right edge and returns its new left edge, so that
 * longer figures such as times are put together from right to left.
 */
#include "vell/ui/in_draw.h"

#include "engine/video/v_video.h"
#include "vell/game/tw_timer.h"
#include "vell/play/p_player.h"
#include "vell/ui/st_widgets.h"

namespace tw::vell {
namespace {

using Pictures = IntermissionPictures;

constexpr int kBannerY = 2;
constexpr int kTableY = 50;
constexpr int kRowSpacing = 33;
constexpr int kTimeX = 16;
constexpr int kTimeY = 168;
constexpr int kMiddle = kScreenWidth / 2;
constexpr int kMinusWidth = 8;
constexpr int kEpisodesWithPar = 3;

void DrawLeftOf(int x, int y, Patch picture) { V_DrawPatch(x - picture.width(), y, picture); }
void DrawAround(int x, int y, Patch picture) { V_DrawPatch(x - picture.width() / 2, y, picture); }
void DrawCentred(int y, Patch picture) {
  V_DrawPatch((kScreenWidth - picture.width()) / 2, y, picture);
}

// The name's height spaces the lines, whichever of them it is.
void DrawBanner(Patch upper, Patch lower, Patch name) {
  DrawCentred(kBannerY, upper);
  // With a name 12 pixels high the lower line begins at 2 + 15 = 17.
  DrawCentred(kBannerY + name.height() * 5 / 4, lower);
}

void DrawFinished(const Pictures& pictures, int last) {
  if (game.mode == GameMode::Commercial && last >= kNamedSequelLevels) {
    // The published executable read a garbage picture from map 34 on, and maps rely on the stop.
    if (last > kNamedSequelLevels) I_Error("Bad V_DrawPatch");
    // Reached for a level exactly at the limit, which goes without a banner.
    return;
  }
  DrawBanner(pictures.last_name, pictures.finished, pictures.last_name);
}

void DrawPercent(const Pictures& pictures, int x, int y, int percentage) {
  // Counts start at -1 when they are to stay hidden until their stage.
  if (percentage < 0) return;
  // The sign begins at x and the digits end there.
  V_DrawPatch(x, y, pictures.percent);
  IN_DrawNumber(pictures, x, y, percentage);
}

void DrawLevelTime(const Pictures& pictures) {
  TW_DrawIntermissionTime(kMiddle, kTimeY, pictures.digits, pictures.colon);
}

void DrawSingle(const Pictures& pictures, const IntermissionInfo& info,
                const StatisticsCount& count) {
  constexpr int kMargin = 50;
  const Patch labels[] = {pictures.kills, pictures.items, pictures.secrets_row};
  const auto& percentages = count.counts(info.console_player).percentages;
  for (int row = 0; row < std::ssize(labels); ++row) {
    // Digits 12 pixels high give rows 18 apart: 50, 68 and 86.
    const int y = kTableY + row * (pictures.digits[0].height() * 3 / 2);
    V_DrawPatch(kMargin, y, labels[row]);
    DrawPercent(pictures, kScreenWidth - kMargin, y, percentages[row]);
  }
  V_DrawPatch(kTimeX, kTimeY, pictures.time);
  // The time stays blank until the count comes to it, whereas its label is there from the start.
  if (count.HasReached(Statistic::Time)) DrawLevelTime(pictures);
  if (info.episode >= kEpisodesWithPar) return;
  V_DrawPatch(kMiddle + kTimeX, kTimeY, pictures.par);
  // Leaves the label alone while par_seconds is still -1.
  IN_DrawTime(pictures, kScreenWidth - kTimeX, kTimeY, count.par_seconds());
}

void DrawCooperative(const Pictures& pictures, const IntermissionInfo& info,
                     const StatisticsCount& count) {
  constexpr int kColumnSpacing = 64;
  constexpr int kNumberDrop = 10;
  const bool with_frags = count.Shows(Statistic::Frags);
  // A fourth column needs room, so the table then starts 32 pixels further left. With a face 30
  // pixels wide, left is 32 + 15 = 47, and the columns have their right edges at 111, 175, 239
  // and, for frags, 303.
  const int left = (with_frags ? 32 : 64) + pictures.own_face.width() / 2;
  const auto column_x = [left](int column) { return left + (column + 1) * kColumnSpacing; };

  const Patch labels[] = {pictures.kills, pictures.items, pictures.secrets_column};
  const int frags_x = column_x(std::ssize(labels));
  for (int i = 0; i < std::ssize(labels); ++i) DrawLeftOf(column_x(i), kTableY, labels[i]);
  if (with_frags) DrawLeftOf(frags_x, kTableY, pictures.frags);
  V_DrawPatch(kTimeX, kTimeY, pictures.time);
  DrawLevelTime(pictures);

  int y = kTableY + pictures.kills.height();
  for (int player = 0; player < kMaxPlayers; ++player) {
    if (!game.player_in_game[player]) continue;
    const int badge_x = left - pictures.badges[player].width();
    V_DrawPatch(badge_x, y, pictures.badges[player]);
    if (player == info.console_player) V_DrawPatch(badge_x, y, pictures.own_face);
    const PlayerCounts& counts = count.counts(player);
    for (int i = 0; i < std::ssize(labels); ++i) {
      DrawPercent(pictures, column_x(i) - pictures.percent.width(), y + kNumberDrop,
                  counts.percentages[i]);
    }
    if (with_frags) IN_DrawNumber(pictures, frags_x, y + kNumberDrop, counts.frags);
    // Moves on only for a player who is in the game, so that the rows close up.
    y += kRowSpacing;
  }
}

void DrawDeathmatch(const Pictures& pictures, const IntermissionInfo& info,
                    const StatisticsCount& count) {
  constexpr int kKillerX = 42;
  constexpr int kVictimY = 35;
  constexpr int kTotalX = 269;
  constexpr int kDigits = 2;
  // Rows and columns belong to player numbers, so an absent player leaves a gap: victim 2 stands
  // at 82 + 80 = 162 whoever else is playing.
  const auto column_x = [](int victim) { return 82 + 40 * victim; };
  const auto row_y = [](int killer) { return 68 + kRowSpacing * killer; };

  DrawAround(kTotalX, 45, pictures.total);
  V_DrawPatch(10, 100, pictures.killers);
  V_DrawPatch(5, 50, pictures.victims);
  const int digit_width = pictures.digits[0].width();
  for (int player = 0; player < kMaxPlayers; ++player) {
    if (!game.player_in_game[player]) continue;
    const auto draw_badge = [&](int x, int y, Patch face) {
      const int left = x - pictures.badges[player].width() / 2;
      V_DrawPatch(left, y, pictures.badges[player]);
      if (player == info.console_player) V_DrawPatch(left, y, face);
    };
    // A player heads a column as victim and a row as killer, with a different face on each for the
    // console player.
    draw_badge(column_x(player), kVictimY, pictures.dead_face);
    draw_badge(kKillerX, row_y(player), pictures.own_face);

    const PlayerCounts& counts = count.counts(player);
    const int y = row_y(player) + 10;
    for (int victim = 0; victim < kMaxPlayers; ++victim) {
      if (!game.player_in_game[victim]) continue;
      // Two digits that end one digit's width to the right of the column's x are centred on it.
      IN_DrawNumber(pictures, column_x(victim) + digit_width, y, counts.frags_against[victim],
                    kDigits);
    }
    IN_DrawNumber(pictures, kTotalX + digit_width, y, counts.frags, kDigits);
  }
}

}  // namespace

int IN_DrawNumber(const Pictures& pictures, int x, int y, int number, int digits) {
  uint32_t rest = Abs(number);
  // Draws nothing and leaves the caller's position as it was.
  if (rest == kNoNumber) return x;
  // A negative `digits` draws as many as the number needs, and at least one, so 0 is still seen.
  // Otherwise the width is fixed: with 2, 7 becomes 07 and 123 loses its hundreds.
  do {
    x -= pictures.digits[0].width();
    V_DrawPatch(x, y, pictures.digits[rest % 10]);
    rest /= 10;
  } while (digits < 0 ? rest != 0 : --digits > 0);
  if (number < 0) {
    x -= kMinusWidth;
    V_DrawPatch(x, y, pictures.minus);
  }
  return x;
}

void IN_DrawTime(const Pictures& pictures, int x, int y, int seconds) {
  if (seconds < 0) return;
  if (seconds >= 60 * 60) return DrawLeftOf(x, y, pictures.too_long);
  // 125 seconds become 02:05, and 45 become :45, since the minutes are left out below 60.
  x = IN_DrawNumber(pictures, x, y, seconds % 60, 2) - pictures.colon.width();
  V_DrawPatch(x, y, pictures.colon);
  if (seconds >= 60) IN_DrawNumber(pictures, x, y, seconds / 60, 2);
}

void IN_DrawStatistics(const Pictures& pictures, const IntermissionInfo& info,
                       const StatisticsCount& count) {
  DrawFinished(pictures, info.last);
  switch (count.scoreboard()) {
    case Scoreboard::Single:
      return DrawSingle(pictures, info, count);
    case Scoreboard::Cooperative:
      return DrawCooperative(pictures, info, count);
    case Scoreboard::Deathmatch:
      return DrawDeathmatch(pictures, info, count);
  }
}

void IN_DrawEntering(const Pictures& pictures) {
  DrawBanner(pictures.entering, pictures.next_name, pictures.next_name);
}

}  // namespace tw::vell
