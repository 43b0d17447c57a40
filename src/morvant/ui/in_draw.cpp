// The intermission's screens.
#include <algorithm>

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_video.h"
#include "morvant/data/d_text.h"
#include "morvant/game/g_game.h"
#include "morvant/game/s_sound.h"
#include "morvant/play/p_player.h"
#include "morvant/ui/in_lude.h"
#include "morvant/ui/in_pictures.h"
#include "morvant/ui/tx_font.h"
#include "shell/f_flat.h"
#include "world/p_level.h"

namespace tw::morvant {
namespace {

constexpr int kCellWidth = 12;
// Counter values 0 to 15 have this bit clear and 16 to 31 have it set, so a blink is 16 tics on
// and 16 off.
constexpr int kBlinkBit = 16;
constexpr int kEpisodesWithMaps = 3;

constexpr TextStyle kLargeShadowed{
    .blank_advance = 8, .glyph_trim = 1, .draw = V_DrawShadowedPatch};

const IntermissionPictures& Pictures() { return intermission_pictures; }

bool BlinkShown() { return (intermission.counter & kBlinkBit) == 0; }

// The small texts, as the menus draw them.
void DrawTextSmall(std::string_view text, int x, int y) {
  TX_DrawText(small_lump_font, kMenuSmallStyle, text, x, y);
}

int CentredSmall(std::string_view text) {
  return kScreenWidth / 2 - TX_TextWidth(small_lump_font, kMenuSmallStyle, text) / 2;
}

int CentredLarge(std::string_view text) {
  return kScreenWidth / 2 - TX_TextWidth(large_lump_font, kMenuLargeStyle, text) / 2;
}

// Looks the text up among the patched strings, so replaced texts show here as well.
std::string_view Fixed(const char* text) { return DEH_LookupString(std::string_view(text)); }

// Without its map code, which each name begins with.
std::string_view LevelTitle(int map) {
  const std::string_view name = text::LevelName(game.episode, map);
  // substr throws when it starts past the end, so a name shorter than the code is cut to nothing
  // instead.
  return name.substr(std::min<size_t>(name.size(), text::kLevelCodeLength));
}

void DrawCentredLarge(std::string_view text, int y) {
  IN_DrawTextLarge(text, CentredLarge(text), y);
}

// A picture that does not fit the screen is left out whole, not clipped.
void DrawShadowed(int x, int y, Patch patch) {
  if (TX_FitsScreen(x, y, patch)) V_DrawShadowedPatch(x, y, patch);
}

// A digit 8 wide in the cell at 200 is drawn at 200 + 6 - 4 = 202, so digits of different widths
// keep their columns.
void DrawCentredInCell(int cell, int y, Patch patch) {
  DrawShadowed(cell + kCellWidth / 2 - patch.width() / 2, y, patch);
}

// The players' faces are consecutive lumps, so the player's number is added to the first.
void DrawFace(int first_lump, int player, int x, int y, bool translucent) {
  const Patch face = V_CachePatch(first_lump + player);
  if (!TX_FitsScreen(x, y, face)) return;
  if (translucent) {
    V_DrawTLPatch(x, y, face);
  } else {
    V_DrawShadowedPatch(x, y, face);
  }
}

void PlayDoorSound() { S_PlaySound(nullptr, Sound::DoorClose); }

void DrawFinishedBanner() {
  DrawCentredLarge(LevelTitle(previous_map), 3);
  const std::string_view finished = Fixed(text::kFinished);
  DrawTextSmall(finished, CentredSmall(finished), 25);
}

void DrawCountRow(int32_t count, int32_t total, int y) {
  IN_DrawNumber(count, 200, y, 3);
  DrawShadowed(237, y, Pictures().slash);
  IN_DrawNumber(total, 248, y, 3);
}

// The rows come up one after another as the counter passes 30, 60, 90 and 150. The labels and the
// banner are there from the start.
void DrawSingleStatistics() {
  IntermissionState& in = intermission;
  IN_DrawTextLarge(Fixed(text::kKills), 50, 65);
  IN_DrawTextLarge(Fixed(text::kItems), 50, 90);
  IN_DrawTextLarge(Fixed(text::kSecrets), 50, 115);
  DrawFinishedBanner();
  int32_t& step = in.sound_step[0];
  if (in.counter < 30) {
    // Set back here so that the sounds start over in the next intermission.
    step = 0;
    return;
  }
  constexpr int kThresholds[] = {30, 60, 90, 150};
  // Each threshold sounds once, as step counts those already heard. When a press moves the counter
  // from below 30 straight to 150, all four sounds start in the same frame.
  for (int k = 1; k <= 4; ++k) {
    if (in.counter >= kThresholds[k - 1] && step < k) {
      PlayDoorSound();
      ++step;
    }
  }
  const Player& player = ConsolePlayer();
  DrawCountRow(player.kill_count, level.total_kills, 65);
  if (in.counter >= 60) DrawCountRow(player.item_count, level.total_items, 90);
  if (in.counter >= 90) DrawCountRow(player.secret_count, level.total_secrets, 115);
  if (in.counter < 150) return;
  // These episodes have no map screens, so the next level is announced here in place of the time.
  if (game.mode == GameMode::Retail && game.episode > kEpisodesWithMaps) {
    const std::string_view entering = Fixed(text::kNowEntering);
    DrawTextSmall(entering, CentredSmall(entering), 160);
    DrawCentredLarge(LevelTitle(game.map), 170);
  } else {
    IN_DrawTextLarge(Fixed(text::kTime), 85, 160);
    IN_DrawTime(155, 160, in.hours, in.minutes, in.seconds);
  }
}

void DrawCooperativeStatistics() {
  IntermissionState& in = intermission;
  IN_DrawTextLarge(Fixed(text::kKills), 95, 35);
  IN_DrawTextLarge(Fixed(text::kBonus), 155, 35);
  IN_DrawTextLarge(Fixed(text::kSecret), 232, 35);
  DrawFinishedBanner();
  int y = 50;
  for (int p = 0; p < kMaxPlayers; ++p) {
    // An absent player takes no row: y moves on only for those present.
    if (!game.player_in_game[p]) continue;
    DrawFace(Pictures().face_column, p, 25, y, false);
    if (in.counter >= 40) {
      if (in.sound_step[1] == 0) {
        PlayDoorSound();
        in.sound_step[1] = 1;
      }
      const int row = y + 10;
      IN_DrawNumber(in.kill_percent[p], 85, row, 3);
      DrawShadowed(121, row, Pictures().percent);
      IN_DrawNumber(in.item_percent[p], 160, row, 3);
      DrawShadowed(196, row, Pictures().percent);
      IN_DrawNumber(in.secret_percent[p], 237, row, 3);
      DrawShadowed(273, row, Pictures().percent);
    } else {
      in.sound_step[1] = 0;
    }
    y += 37;
  }
}

void DrawDeathmatchStatistics() {
  IntermissionState& in = intermission;
  const IntermissionPictures& pictures = Pictures();
  IN_DrawTextLarge(Fixed(text::kTotal), 265, 30);
  DrawTextSmall(Fixed(text::kVictims), 140, 8);
  for (size_t i = 0; i < text::kKillers.size(); ++i) {
    DrawTextSmall(Fixed(text::kKillers[i]), 10, 80 + 9 * static_cast<int>(i));
  }
  int32_t& step = in.sound_step[2];
  if (in.counter < 20) {
    for (int i = 0; i < kMaxPlayers; ++i) {
      if (!game.player_in_game[i]) continue;
      // The slides are 16.16 fixed-point steps for each tic. The third player present moves 235929
      // a tic: at tic 10 its face is at y 90, and from tic 20 it stands at 55 + 36 * 2 = 127.
      DrawFace(pictures.face_column, i, 40, (in.slide_y[i] * in.counter + 55 * 65536) >> 16, false);
      DrawFace(pictures.face_row, i, (in.slide_x[i] * in.counter + 90 * 65536) >> 16, 18, false);
    }
    step = 0;
    return;
  }
  if (step == 0) {
    PlayDoorSound();
    step = 1;
  }
  // Needs step 1, which the door sound has just set or set earlier, and raises it to 2, so the
  // winners' sound plays once. With no winner it is never played.
  if (in.counter > 99 && in.winner_mask != 0 && step <= 1) {
    S_PlaySound(nullptr, Sound::WeaponPickup);
    ++step;
  }
  int rank = 0;
  for (int k = 0; k < kMaxPlayers; ++k) {
    if (!game.player_in_game[k]) continue;
    const int y = 55 + 36 * rank;
    const bool faded = in.counter >= 100 && k != game.console_player;
    DrawFace(pictures.face_column, k, 40, y, faded);
    DrawFace(pictures.face_row, k, 90 + 43 * rank, 18, faded);
    // Columns count only players present, so each number stands under the right face in the top
    // row.
    int column = 0;
    for (int j = 0; j < kMaxPlayers; ++j) {
      if (!game.player_in_game[j]) continue;
      IN_DrawNumber(players[k].frags[j], 86 + 43 * column, y + 10, 3);
      ++column;
    }
    const bool blinking = (in.winner_mask & (1 << k)) && (in.counter & kBlinkBit);
    if (!blinking) IN_DrawNumber(in.frag_totals[k], 263, y + 10, 3);
    ++rank;
  }
}

void DrawMarks(IntermissionScreen screen) {
  const IntermissionPictures& pictures = Pictures();
  for (const EpisodeMark mark :
       IN_EpisodeMarks(screen, previous_map, game.map, ConsolePlayer().did_secret, BlinkShown())) {
    // IN_LevelSpot does not check its index, so other levels must be dropped before it is called.
    if (mark.level < 1 || mark.level > 9) continue;  // A map the flow never chose.
    const MapSpot spot = IN_LevelSpot(game.episode, mark.level);
    const Patch picture = mark.here ? pictures.you_are_here : pictures.level_done;
    if (TX_FitsScreen(spot.x, spot.y, picture)) V_DrawPatch(spot.x, spot.y, picture);
  }
}

void DrawFinishedLevel() {
  DrawFinishedBanner();
  DrawMarks(IntermissionScreen::FinishedLevel);
}

void DrawNextLevel() {
  const std::string_view entering = Fixed(text::kNowEntering);
  DrawTextSmall(entering, CentredSmall(entering), 10);
  DrawCentredLarge(LevelTitle(game.map), 20);
  constexpr int kSecretLevel = 9;
  // Changes the shared previous_map, not a copy. On the way back from the secret level to map 5 it
  // becomes 4, and levels 1 to 4 are marked as done; later frames find the 4 already there.
  if (previous_map == kSecretLevel) previous_map = game.map - 1;
  DrawMarks(IntermissionScreen::NextLevel);
}

void DrawEpisodeMap(void (*draw_screen)()) {
  // Also keeps IN_LevelSpot within its table of three episodes.
  if (game.episode > kEpisodesWithMaps) return;
  V_DrawPatch(0, 0, Pictures().episode_map);
  draw_screen();
}

}  // namespace

// Draws nothing while closing. NotStarted has no case below and would end in I_Error, so a tick
// has to come between starting and drawing. last_drawn lets the sound for the next level play on
// that screen's first frame only.
void IN_DrawIntermission() {
  IntermissionState& in = intermission;
  if (!in.active || in.screen == IntermissionScreen::Closing) return;
  if (in.screen == IntermissionScreen::NextLevel &&
      in.last_drawn != IntermissionScreen::NextLevel) {
    S_PlaySound(nullptr, Sound::PlatformStop);
  }
  in.last_drawn = in.screen;
  switch (in.screen) {
    case IntermissionScreen::Statistics:
      F_TileFlat("FLOOR16");
      switch (in.kind) {
        case StatisticsKind::Single:
          return DrawSingleStatistics();
        case StatisticsKind::Cooperative:
          return DrawCooperativeStatistics();
        case StatisticsKind::Deathmatch:
          return DrawDeathmatchStatistics();
      }
      return;
    case IntermissionScreen::FinishedLevel:
      return DrawEpisodeMap(DrawFinishedLevel);
    case IntermissionScreen::NextLevel:
      return DrawEpisodeMap(DrawNextLevel);
    default:
      I_Error("IN_lude:  Intermission state out of range.\n");
  }
}

void IN_DrawTextLarge(std::string_view text, int x, int y) {
  TX_DrawText(large_lump_font, kLargeShadowed, text, x, y);
}

// Draws a number right-aligned in cells of 12, the first at x. With three digits and x 200, 42 has
// its 4 in the cell at 212 and its 2 at 224. Values too large for the field show as its highest
// number, such as 999.
void IN_DrawNumber(int value, int x, int y, int digits) {
  const IntermissionPictures& pictures = Pictures();
  const bool negative = value < 0;
  // Negated in 64 bits, since the lowest int has no positive counterpart. Negative numbers stop at
  // -99.
  if (negative) value = std::min(-static_cast<int64_t>(value), int64_t{99});
  if (digits <= 1) {
    value = std::min(value, 9);
  } else if (digits == 2) {
    value = std::min(value, 99);
  } else {
    value = std::min(value, digits == 3 ? 999 : 9999);
  }
  const int shown = value > 999 ? 4 : value > 99 ? 3 : value > 9 ? 2 : 1;
  int cell = x;
  // Four digits always show the thousands, if need be as a leading zero.
  if (digits == 4) DrawCentredInCell(cell - kCellWidth, y, pictures.digits[value / 1000]);
  if (digits >= 3) {
    if (value > 99) DrawCentredInCell(cell, y, pictures.digits[value / 100 % 10]);
    cell += kCellWidth;
  }
  if (digits >= 2) {
    // A zero in the tens is drawn in a two-digit field, where 7 reads 07, or after a hundreds
    // digit, as in 105. In a three-digit field 7 stands alone.
    if (value % 100 > 9) {
      DrawCentredInCell(cell, y, pictures.digits[value / 10 % 10]);
    } else if (digits == 2 || value > 99) {
      DrawShadowed(cell, y, pictures.digits[0]);
    }
    cell += kCellWidth;
  }
  DrawCentredInCell(cell, y, pictures.digits[value % 10]);
  // The minus goes just left of the first digit: -5 in three digits at x 200 has its 5 in the cell
  // at 224 and the minus at 212.
  if (negative) DrawCentredInCell(cell - kCellWidth * shown, y, pictures.minus);
}

// Parts that are zero are mostly left out. Five minutes exactly reads 05, without a colon or
// seconds, while one hour exactly reads 01:00 because hours bring the minutes with them.
void IN_DrawTime(int x, int y, int hours, int minutes, int seconds) {
  const std::string_view colon = Fixed(text::kColon);
  if (hours) {
    IN_DrawNumber(hours, x, y, 2);
    IN_DrawTextLarge(colon, x + 26, y);
  }
  if (hours || minutes) IN_DrawNumber(minutes, x + 34, y, 2);
  if (seconds) {
    IN_DrawTextLarge(colon, x + 60, y);
    IN_DrawNumber(seconds, x + 68, y, 2);
  }
}

}  // namespace tw::morvant
