/*
 * Runs the automap: it opens and closes it, takes its keys, and draws walls, players, things and
 * numbered marks. The state sits in one static object, automap, while the flags in flow tell the
 * rest of the program whether the map or the view is showing. Keys go to the shared MapWindow
 * first, which handles moving, following and closing; the grid, the marks and the cheat are
 * handled here. Drawing reads the same state and does not change it.
 */
#include "vell/ui/am_map.h"

#include "engine/config/m_controls.h"
#include "engine/patch/deh_str.h"
#include "engine/util/m_string.h"
#include "engine/video/v_video.h"
#include "shell/automap/am_draw.h"
#include "shell/g_flow.h"
#include "vell/data/d_text.h"
#include "vell/play/p_player.h"
#include "vell/ui/st_bar.h"
#include "vell/ui/st_cheats.h"
#include "vell/ui/st_widgets.h"

namespace tw::vell {
namespace {

namespace colour {
constexpr uint8_t kBackground = 0;
constexpr uint8_t kGrid = 104;
constexpr uint8_t kWall = 176;
constexpr uint8_t kTeleporter = 184;
constexpr uint8_t kFloorStep = 64;
constexpr uint8_t kCeilingStep = 231;
constexpr uint8_t kFlush = 96;
constexpr uint8_t kUnseen = 99;
constexpr uint8_t kThing = 112;
constexpr uint8_t kOwnArrow = 209;
constexpr uint8_t kInvisible = 246;
constexpr uint8_t kCentreDot = 96;
constexpr std::array<uint8_t, kMaxPlayers> kPlayers{112, 96, 64, 176};
}  // namespace colour

constexpr int kRows = ST_Y * kFrameScale;
constexpr int kTeleportSpecial = 39;
constexpr int kMarks = 10;

enum class Reveal { Nothing, Lines, Things };

// A slimmer arrow with three brackets on its shaft.
constexpr auto kCheatArrow = [] {
  // Each of the three brackets takes three lines, which leaves seven of the sixteen for
  // AM_FeatheredArrow. The shape is built at compile time, so a stroke too many would stop the
  // build.
  constexpr Fixed r = kArrowReach;
  std::array<MapLine, 16> shape;
  auto line = shape.begin();
  for (const MapLine& stroke : AM_FeatheredArrow(r / 6)) *line++ = stroke;
  for (const Fixed x : {-r / 2, -r / 6, r / 6}) {
    *line++ = {{x, -r / 6}, {x, r / 6}};
    *line++ = {{x, r / 6}, {x + r / 8, r / 6}};
    *line++ = {{x, -r / 6}, {x + r / 8, -r / 6}};
  }
  return shape;
}();

struct {
  MapWindow window{kRows};
  int player = 0;
  bool grid = false;
  Reveal reveal = Reveal::Nothing;
  std::array<std::optional<MapPoint>, kMarks> marks;
  int next_mark = 0;
  std::array<char, 20> mark_message{};
} automap;

// Bound to the window itself, not to a copy, so the canvas follows each pan and zoom. It can be
// constexpr because automap has a fixed address.
constexpr MapCanvas kCanvas{automap.window};

// Valid once AM_StartAutomap has chosen the player; until then it is player 0.
Player& Viewer() { return players[automap.player]; }

void ClearMarks() {
  automap.marks = {};
  automap.next_mark = 0;
}

// Ten marks are kept. After number 9 the count returns to 0, and the next mark replaces the
// oldest.
void AddMark() {
  M_CopyString(automap.mark_message,
               M_Format("%s %d", DEH_LookupString(text::kMarkedSpot), automap.next_mark));
  // The player keeps a pointer to the text, so it has to live in automap and not in a local
  // buffer.
  Viewer().message = automap.mark_message.data();
  automap.marks[automap.next_mark] = automap.window.centre();
  automap.next_mark = (automap.next_mark + 1) % kMarks;
}

void AM_StartAutomap() {
  flow.automap_active = true;
  flow.view_active = false;
  // Chosen before the window opens, since Viewer depends on it.
  automap.player = AM_FollowedPlayer();
  // Open decides whether the old marks still apply; on a false result they stay from the last time
  // the map was shown.
  if (automap.window.Open(*Viewer().body)) ClearMarks();
  ST_RequestRefresh();
}

bool TakeOwnKey(KeyCode key) {
  if (key == key_map_grid) {
    automap.grid = !automap.grid;
    Viewer().Tell(automap.grid ? text::kGridOn : text::kGridOff);
  } else if (key == key_map_mark) {
    AddMark();
  } else if (key == key_map_clearmark) {
    ClearMarks();
    Viewer().Tell(text::kMarksCleared);
  } else {
    return false;
  }
  return true;
}

// The first match wins. Lines without a back sector must go first, because the height tests read
// it. A secret line passes for a wall before its heights can give it away, and a line with a step
// in both floor and ceiling gets the floor's colour. Lines with the same heights on both sides
// have no colour until the cheat is on.
std::optional<uint8_t> ColourOf(const Line& line) {
  const Sector* front = line.front_sector;
  const Sector* back = line.back_sector;
  if (!back) return colour::kWall;
  if (line.special == kTeleportSpecial) return colour::kTeleporter;
  if (line.flags.Has(LineFlag::Secret)) return colour::kWall;
  if (back->floor_height != front->floor_height) return colour::kFloorStep;
  if (back->ceiling_height != front->ceiling_height) return colour::kCeilingStep;
  if (automap.reveal != Reveal::Nothing) return colour::kFlush;
  return std::nullopt;
}

void DrawWalls() {
  WallRules rules;
  rules.reveal = automap.reveal != Reveal::Nothing;
  // Without the computer map the rules keep their default for lines not yet seen.
  if (Viewer().powers[Power::ComputerMap]) rules.unseen_colour = colour::kUnseen;
  kCanvas.DrawWalls(rules, ColourOf);
}

void DrawArrow(const Player& player, MapLineShape shape, uint8_t colour) {
  kCanvas.DrawShape(shape, *player.body, player.body->angle, colour);
}

// In a single game just the viewer is drawn, and the cheat arrow shows that the map is revealed.
// Net games use the plain arrow for all.
void DrawPlayers() {
  if (!game.netgame) {
    const bool plain = automap.reveal == Reveal::Nothing;
    DrawArrow(Viewer(), plain ? MapLineShape(kFeatheredArrow) : kCheatArrow, colour::kOwnArrow);
    return;
  }
  // Deathmatch hides the opponents, except in a demo that was started on its own.
  const bool others_hidden = game.deathmatch && !flow.single_demo;
  for (const Player& player : players) {
    const int number = player.number();
    if (!game.player_in_game[number] || (others_hidden && number != automap.player)) continue;
    DrawArrow(player, kFeatheredArrow,
              player.powers[Power::Invisibility] ? colour::kInvisible : colour::kPlayers[number]);
  }
}

void DrawMarks() {
  constexpr int kDigitWidth = 5;
  constexpr int kDigitHeight = 6;
  for (int number = 0; number < kMarks; ++number) {
    if (!automap.marks[number]) continue;
    const FramePoint at = automap.window.ToFrame(*automap.marks[number]);
    // Back from frame pixels to the units of V_DrawPatch, then one to the left and two up so that
    // the digit sits over its point.
    const int64_t x = at.x / kFrameScale - 1;
    const int64_t y = at.y / kFrameScale - 2;
    // A digit that would stick out is dropped whole, which also keeps marks off the status bar.
    if (x < 0 || y < 0 || x > kScreenWidth - kDigitWidth || y > ST_Y - kDigitHeight) continue;
    V_DrawPatch(x, y, DEH_FormatReplaced("AMMNUM%d", number));
  }
}

}  // namespace

// The result says whether the key is used up. With the map closed, that is true for the toggle key
// alone.
bool AM_HandleKey(const InputEvent& event) {
  const bool down = event.type == EventType::KeyDown;
  if (!flow.automap_active) {
    if (!down || event.key() != key_map_toggle) return false;
    AM_StartAutomap();
    return true;
  }

  // The window sees key releases as well as presses, but a release is reported as not taken, so
  // that others get it too.
  const MapKey result = automap.window.HandleKey(event, *Viewer().body);
  if (!down) return false;
  if (result == MapKey::Close) {
    // AM_StopAutomap does not bring the view back, so this has to.
    flow.view_active = true;
    AM_StopAutomap();
  } else if (result == MapKey::Follow) {
    Viewer().Tell(automap.window.following() ? text::kFollowOn : text::kFollowOff);
  }
  const bool taken = result != MapKey::Ignored || TakeOwnKey(event.key());
  // Finishing the cheat steps from Nothing to Lines to Things and back: (2 + 1) % 3 is 0. The
  // letters are watched even when the key was taken above, and they do not alter the result.
  if (!game.deathmatch && M_CheatTakeKey(cheats.map, event.typed())) {
    automap.reveal = Reveal{(Number(automap.reveal) + 1) % (Number(Reveal::Things) + 1)};
  }
  return taken;
}

void AM_AutomapTicker() {
  if (flow.automap_active) automap.window.Tick(*Viewer().body);
}

// Later layers cover earlier ones, so the marks come last and stay readable.
void AM_DrawMap() {
  if (!flow.automap_active) return;
  kCanvas.Clear(colour::kBackground);
  if (automap.grid) kCanvas.DrawGrid(colour::kGrid);
  DrawWalls();
  DrawPlayers();
  if (automap.reveal == Reveal::Things) kCanvas.DrawThings(colour::kThing);
  // For an even number of rows this is the middle of the map: 10 rows of 4 pixels give 11 * 4 / 2
  // = 22, which is row 5, column 2.
  frame_buffer[(kRows + 1) * kFrameWidth / 2] = colour::kCentreDot;
  DrawMarks();
}

void AM_StopAutomap() { flow.automap_active = false; }

}  // namespace tw::vell
