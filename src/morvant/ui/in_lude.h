// Between two levels: the results of the one just finished on a tiled floor, then, in the first
// three episodes, the episode's map with the levels done and a marker on the next. One tic counter
// with deadlines drives it, and it ends by itself.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tw::morvant {

// Called by the game flow with the next map already chosen.
void IN_StartIntermission();
void IN_TickIntermission();
void IN_DrawIntermission();
// Hands over to the game flow.
void IN_StopIntermission();
void IN_InitStatistics();

// Numbers are drawn in cells of 12 units; `digits` limits the value as well.
void IN_DrawNumber(int value, int x, int y, int digits);
void IN_DrawTime(int x, int y, int hours, int minutes, int seconds);
void IN_DrawTextLarge(std::string_view text, int x, int y);

enum class IntermissionScreen : int32_t {
  NotStarted = -1,
  Statistics,
  FinishedLevel,  // The episode's map, with the level just left blinking.
  NextLevel,      // The episode's map, with a marker on the level ahead.
  Closing,        // The last picture stays up for a few tics.
};

enum class StatisticsKind : int32_t { Single, Cooperative, Deathmatch };

struct IntermissionState {
  bool active = false;
  IntermissionScreen screen = IntermissionScreen::NotStarted;
  int32_t counter = 0;   // Tics, stopped while closing.
  int32_t deadline = 0;  // The screen changes on the first tic whose counter exceeds it.
  int32_t countdown = 0;
  bool skip = false;  // A new press of fire or use by anybody.
  IntermissionScreen last_drawn = IntermissionScreen::NotStarted;

  StatisticsKind kind = StatisticsKind::Single;
  int32_t hours = 0, minutes = 0, seconds = 0;
  std::array<int32_t, 4> kill_percent{}, item_percent{}, secret_percent{};
  std::array<int32_t, 4> frag_totals{};
  std::array<int32_t, 4> slide_x{}, slide_y{};  // 16.16 units per tic.
  int32_t winner_mask = 0;                      // Bit i for player i among the best; 0 for none.
  std::array<int32_t, 3> sound_step{};          // Of each statistics screen.
};

inline IntermissionState intermission;

// A mark on an episode map: levels 1-8 and the secret level 9.
struct EpisodeMark {
  int level = 0;
  bool here = false;  // The "you are here" marker, else the mark of a level done.
  bool operator==(const EpisodeMark&) const = default;
};

// The marks of the finished-level or next-level screen, with the blinking one while it shows.
// `previous` is the map left and `next` the one to be entered.
std::vector<EpisodeMark> IN_EpisodeMarks(IntermissionScreen screen, int previous, int next,
                                         bool did_secret, bool blink_shown);

// Where levels 1-9 lie on the maps of episodes 1-3, in 320x200 units.
struct MapSpot {
  int x, y;
};
MapSpot IN_LevelSpot(int episode, int level);

}  // namespace tw::morvant
