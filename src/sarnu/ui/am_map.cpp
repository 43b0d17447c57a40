/*
 * Keeps the automap's state in one file-local struct and draws it in layers over the frame.
 * AM_HandleEvent opens the map and passes keys to the shared map window, AM_RunTic moves that
 * window and the parchment behind it, and AM_Draw paints parchment, walls, arrows and texts in
 * that order. Open chooses the player to follow, and Viewer gives that player to the rest until
 * the map is opened again. Opening and closing also switch flow.automap_active and
 * flow.view_active, which other code shares.
 */
#include "sarnu/ui/am_map.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/config/m_controls.h"
#include "engine/util/m_string.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_video.h"
#include "engine/wad/w_wad.h"
#include "render/r_border.h"
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/play/p_player.h"
#include "shell/automap/am_backdrop.h"
#include "shell/automap/am_draw.h"
#include "shell/g_flow.h"

namespace tw::sarnu {
namespace {

constexpr int kRows = 316;  // Above the status bar.
// The parchment reaches six rows further down than the lines, which stop at kRows.
constexpr int kBackdropRows = 322;

namespace colour {
constexpr uint8_t kWall = 96;
constexpr uint8_t kFloorStep = 112;
constexpr uint8_t kCeilingStep = 80;
constexpr uint8_t kFlush = 40;
constexpr uint8_t kRevealedSecret = 0;
constexpr uint8_t kUnseen = 43;
constexpr uint8_t kLocked = 198;
constexpr uint8_t kTeleport = 157;
constexpr uint8_t kExit = 177;
constexpr uint8_t kThing = 8;
constexpr uint8_t kOwnArrow = 32;
constexpr std::array<uint8_t, kMaxPlayerSlots> kPlayers{157, 177, 137, 198, 215, 32, 106, 234};
}  // namespace colour

// Walls and steps are drawn anti-aliased.
constexpr SmoothColour kSmoothColours[] = {
    {colour::kWall, {83, 84, 85, 86, 87, 88, 89, 90}},
    {colour::kFloorStep, {96, 96, 95, 94, 93, 92, 91, 90}},
    {colour::kCeilingStep, {107, 108, 109, 110, 111, 112, 89, 90}},
};

namespace special {
constexpr int kLockedDoor = 13;
constexpr int kLockedSwitch = 83;
constexpr int kTeleport = 70;
constexpr int kTeleportToTag = 71;
constexpr int kLeaveMap = 74;
constexpr int kLeaveGame = 75;
}  // namespace special

constexpr std::array<std::string_view, kMaxPlayerSlots> kFragNames{
    "BLUE:", "RED:", "YELLOW:", "GREEN:", "JADE:", "WHITE:", "HAZEL:", "PURPLE:"};

// In steps of 16/7 map units, each cut to whole fixed-point fractions on its own: a step of the
// rounded reach would put the seventh step one fraction short of 16 units.
constexpr Fixed Steps(int n) { return n * 16_units / 7; }
constexpr MapLine Stroke(int ax, int ay, int bx, int by) {
  return {{Steps(ax), Steps(ay)}, {Steps(bx), Steps(by)}};
}

// In these steps the tip lies 8 * 16 / 7, or about 18.3, units ahead of the player and the tail 10
// * 16 / 7, or about 22.9, behind.
constexpr MapLine kArrow[] = {
    Stroke(-6, 0, 0, 0),   Stroke(-6, 1, 8, 0),     Stroke(-6, -1, 8, 0), Stroke(-6, -2, -6, 2),
    Stroke(-7, -2, -7, 2), Stroke(-7, -2, -6, -2),  Stroke(-7, 2, -6, 2), Stroke(-10, 1, -10, -1),
    Stroke(-10, 1, -7, 1), Stroke(-10, -1, -7, -1),
};

struct {
  MapWindow window{kRows, /*edge_stops_pan=*/true};
  MapBackdrop parchment{{.rows_drawn = kBackdropRows, .wrap_at = MapBackdrop::kSize}};
  int player = 0;
  int reveal_level = 0;
  bool frag_table = false;
  // Counts the letters of kFragTableWord typed so far and so indexes the next one; it stays below
  // the word's length between keys.
  size_t word_matched = 0;
} automap;

Player& Viewer() { return players[automap.player]; }

void DrawClipped(const FrameLine& line, uint8_t colour) {
  AM_DrawLineInColour(line, colour, kSmoothColours, kRows);
}

// A constant can refer to the window because automap has static storage; the canvas still sees the
// window's current position and scale.
constexpr MapCanvas kCanvas{automap.window, DrawClipped};

// The order of the tests decides the colour. One-sided lines go first, since the height tests
// below need a back sector. Secret lines come before the specials, so that a secret door looks
// like a wall until the map is revealed. No value means the line has no colour of its own.
std::optional<uint8_t> ColourOf(const Line& line) {
  const Sector* front = line.front_sector;
  const Sector* back = line.back_sector;
  const bool revealed = automap.reveal_level != 0;
  if (!back) return colour::kWall;
  if (line.flags.Has(LineFlag::Secret)) {
    return revealed ? colour::kRevealedSecret : colour::kWall;
  }
  switch (line.special) {
    case special::kLockedDoor:
    case special::kLockedSwitch:
      return colour::kLocked;
    case special::kTeleport:
    case special::kTeleportToTag:
      return colour::kTeleport;
    case special::kLeaveMap:
    case special::kLeaveGame:
      return colour::kExit;
    default:
      break;
  }
  // Floors win over ceilings: sectors with floors at 0 and 24 and ceilings at 128 and 96 are
  // joined by a line in the floor step's colour.
  if (back->floor_height != front->floor_height) return colour::kFloorStep;
  if (back->ceiling_height != front->ceiling_height) return colour::kCeilingStep;
  if (revealed) return colour::kFlush;
  return std::nullopt;
}

void DrawPlayerArrows() {
  if (!game.netgame) {
    const Player& viewer = Viewer();
    if (viewer.body) kCanvas.DrawShape(kArrow, *viewer.body, viewer.body->angle, colour::kOwnArrow);
    return;
  }
  for (const Player& player : players) {
    const int number = player.number();
    if (!game.player_in_game[number] || !player.body) continue;
    // In deathmatch the others' positions stay hidden, except while a single demo plays.
    if (game.deathmatch && !flow.single_demo && number != game.console_player) continue;
    kCanvas.DrawShape(kArrow, *player.body, player.body->angle, colour::kPlayers[number]);
  }
}

void DrawWorldTimer() {
  constexpr uint32_t kTicsPerSecond = 35;
  constexpr uint32_t kSecondsPerDay = 86400;
  constexpr uint32_t kRestAfterDays = 4;
  // Whole days are taken off before the clock is formatted, so hours stay below 24. 3,100,000 tics
  // are 88,571 seconds: one day and 2,171 seconds, shown as 00 : 36 : 11 with 01 DAY below.
  uint32_t seconds = ConsolePlayer().world_timer / kTicsPerSecond;
  const uint32_t days = seconds / kSecondsPerDay;
  seconds -= days * kSecondsPerDay;
  const std::string clock =
      M_Format("%.2u : %.2u : %.2u", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  automap_host.draw_text(clock, 240, 8);
  if (days == 0) return;
  automap_host.draw_text(M_Format(days == 1 ? "%.2u DAY" : "%.2u DAYS", days), 240, 20);
  // Appears from the fifth full day on.
  if (days > kRestAfterDays) automap_host.draw_text("TAKE A REST!", 230, 35);
}

bool DeathmatchNetGame() { return game.netgame && game.deathmatch; }

// Highest total first; equal totals keep the players' order.
void DrawFragTable() {
  struct Score {
    int player;
    int total;
  };
  std::vector<Score> scores;
  for (int player = 0; player < kMaxPlayerSlots; ++player) {
    if (!game.player_in_game[player]) continue;
    int total = 0;
    for (int victim = 0; victim < kMaxPlayerSlots; ++victim) {
      // Victims who have left no longer count, so a total can change when a player leaves. A
      // player's entry against himself is part of the sum.
      if (game.player_in_game[victim]) total += players[player].frags[victim];
    }
    scores.push_back({player, total});
  }
  std::ranges::stable_sort(scores, std::ranges::greater{}, &Score::total);
  int y = 15;
  for (const Score& score : scores) {
    automap_host.draw_text(kFragNames[score.player], 8, y);
    automap_host.draw_text(M_Format("%d", score.total), 80, y);
    y += 10;
  }
}

// Each key either goes on with the word or starts it again. The word itself is not used up.
void MatchFragWord(KeyCode key) {
  // A key that breaks the word is not tried as its first letter: after "t", a second "t" sets the
  // count to 0, and the word has to be typed again from the start.
  if (!DeathmatchNetGame() || key != kFragTableWord[automap.word_matched]) {
    automap.word_matched = 0;
    return;
  }
  if (++automap.word_matched < kFragTableWord.size()) return;
  automap.word_matched = 0;
  automap.frag_table = !automap.frag_table;
}

void Open() {
  if (flow.automap_active) AM_Close();
  automap.player = AM_FollowedPlayer();
  // Without a body there is nothing to centre on, so the map stays closed, and AM_HandleEvent
  // reports the key as unused.
  if (!Viewer().body) return;
  flow.automap_active = true;
  if (automap.window.Open(*Viewer().body)) automap.parchment.ResetOffsets();
  automap.parchment.Follow(automap.window, nullptr);
  automap.parchment.Load(W_CacheLumpByName("AUTOPAGE", ZT_STATIC));
  flow.view_active = false;
  automap_host.redraw_status_bar();
}

}  // namespace

bool AM_HandleEvent(const InputEvent& event) {
  const bool down = event.type == EventType::KeyDown;
  if (!flow.automap_active) {
    if (!down || event.key() != key_map_toggle || flow.state != GameState::Level) return false;
    Open();
    return flow.automap_active;
  }
  if (!Viewer().body) return false;
  // The window sees key releases as well as presses, so that it can learn when a held key is let
  // go. Releases are then reported as unused, which lets later responders see them too.
  const MapKey result = automap.window.HandleKey(event, *Viewer().body);
  if (!down) return false;
  if (result == MapKey::Close) {
    AM_Close();
  } else if (result == MapKey::Follow) {
    const char* text = automap.window.following() ? "FOLLOW MODE ON" : "FOLLOW MODE OFF";
    P_ShowMessage(Viewer(), text);
  }
  const bool toggled = automap.frag_table;
  MatchFragWord(event.key());
  // The key that completes the word is passed on, even if the window used it. Earlier letters
  // follow the window's answer.
  if (automap.frag_table != toggled) return false;
  return result != MapKey::Ignored;
}

void AM_RunTic() {
  if (!flow.automap_active || !Viewer().body) return;
  // Read before Tick, which may cut the pan short at the map's edge; the parchment is told of the
  // pan even then.
  const bool panning = automap.window.pan() != MapPoint{};
  automap.window.Tick(*Viewer().body);
  // What is left of the pan where the window has met the map's edge.
  if (panning) automap.parchment.Pan(automap.window);
}

void AM_Draw() {
  if (!flow.automap_active) return;
  V_MarkDirtyRect(0, 0, kScreenWidth, kScreenHeight);
  automap.parchment.Follow(automap.window, Viewer().body);
  automap.parchment.Draw();
  WallRules rules;
  rules.reveal = automap.reveal_level != 0;
  // With the whole-map power, unseen lines get a colour of their own.
  if (Viewer().powers[Power::WholeMap]) rules.unseen_colour = colour::kUnseen;
  kCanvas.DrawWalls(rules, ColourOf);
  DrawPlayerArrows();
  DrawWorldTimer();
  if (automap.reveal_level == 2) kCanvas.DrawThings(colour::kThing);
  automap_host.draw_text(P_MapName(game.map), 38, 144);
  if (automap.frag_table && DeathmatchNetGame()) DrawFragTable();
}

// May be called while the map is closed: the view is switched on and its border requested all the
// same, but the status bar is redrawn only if the map was open. The flag is therefore saved before
// it is cleared.
void AM_Close() {
  const bool was_open = flow.automap_active;
  automap.window.LeaveWholeMap();
  flow.automap_active = false;
  flow.view_active = true;
  border_requests.whole = true;
  if (was_open) automap_host.redraw_status_bar();
}

std::span<const MapLine> AM_PlayerArrow() { return kArrow; }

int AM_RevealLevel() { return automap.reveal_level; }
// Levels outside the range are brought to its nearest end: 5 becomes 2 and -1 becomes 0.
void AM_SetRevealLevel(int level) { automap.reveal_level = std::clamp(level, 0, 2); }

}  // namespace tw::sarnu
