/*
 * Runs the automap as a mode of level play: opening it turns the 3D view off, key events go to the
 * map's window, the ticker moves that window, and the drawer paints the screen from the parchment
 * up. One state in this file holds the window, the followed player, the cheat and the places of
 * the keys. AM_StartAutomap records the player, and the other functions look it up from there.
 * Once AM_StopAutomap clears the active flag, the ticker and the drawer do nothing.
 */
#include "morvant/ui/am_map.h"

#include <array>
#include <optional>

#include "engine/config/m_controls.h"
#include "engine/patch/deh_str.h"
#include "engine/video/v_patch.h"
#include "engine/video/v_video.h"
#include "morvant/data/d_text.h"
#include "morvant/play/p_inter.h"
#include "morvant/ui/mn_menu.h"
#include "render/r_border.h"
#include "shell/automap/am_backdrop.h"
#include "shell/automap/am_draw.h"
#include "shell/g_flow.h"

namespace tw::morvant {
namespace {

constexpr int kRows = 316;  // Above the doubled status bar.
// The parchment's rows start again from its top once 156 of its 158 rows are drawn.
constexpr int kParchmentWrap = 156 * MapBackdrop::kWidth;
constexpr int kTeleportSpecial = 39;

namespace colour {
constexpr uint8_t kWall = 96;
constexpr uint8_t kFloorStep = 112;
constexpr uint8_t kCeilingStep = 80;
constexpr uint8_t kFlush = 40;
constexpr uint8_t kRevealedSecret = 0;
constexpr uint8_t kUnseen = 43;
// 264 does not fit a byte, so the mask leaves 8.
constexpr uint8_t kThing = 264 & 0xff;
constexpr uint8_t kOwnArrow = 32;
constexpr uint8_t kInvisible = 102;
constexpr uint8_t kBlue = 197;
constexpr uint8_t kYellow = 144;
constexpr uint8_t kGreen = 220;
constexpr std::array<uint8_t, 4> kPlayers{220, 144, 150, 197};
}  // namespace colour

// Walls and steps are drawn anti-aliased.
constexpr SmoothColour kSmoothColours[] = {
    {colour::kWall, {96, 97, 98, 99, 100, 101, 102, 103}},
    {colour::kFloorStep, {110, 109, 108, 107, 106, 105, 104, 103}},
    {colour::kCeilingStep, {75, 76, 77, 78, 79, 80, 81, 103}},
};

// In steps of 16/7 map units, each cut to whole fixed-point fractions on its own: a step of the
// rounded reach would put the seventh step one fraction short of 16 units.
constexpr Fixed Steps(int n) { return n * 16_units / 7; }
constexpr MapLine Stroke(int ax, int ay, int bx, int by) {
  return {{Steps(ax), Steps(ay)}, {Steps(bx), Steps(by)}};
}

// The tip lies 8 steps ahead of the player's place: 8 * 16 / 7, a little over 18 map units.
constexpr MapLine kArrow[] = {
    Stroke(-6, 0, 0, 0),   Stroke(-6, 1, 8, 0),     Stroke(-6, -1, 8, 0), Stroke(-6, -2, -6, 2),
    Stroke(-7, -2, -7, 2), Stroke(-7, -2, -6, -2),  Stroke(-7, 2, -6, 2), Stroke(-10, 1, -10, -1),
    Stroke(-10, 1, -7, 1), Stroke(-10, -1, -7, -1),
};
constexpr MapLine kKeySquare[] = {
    Stroke(0, 0, 2, -4), Stroke(2, -4, 4, -4), Stroke(4, -4, 4, 4),   Stroke(4, 4, 2, 4),
    Stroke(2, 4, 0, 0),  Stroke(0, 0, -8, 0),  Stroke(-8, 0, -8, -4), Stroke(-6, 0, -6, -2),
};

constexpr std::string_view kRevealCheat = "toskiv";

struct {
  MapWindow window{kRows, /*edge_stops_pan=*/true};
  int player = 0;
  int cheat_level = 0;
  // Letters of kRevealCheat matched so far. TakeCheatKey keeps it below the word's length, so it
  // can always index the word.
  size_t cheat_matched = 0;
  // Places copied when the map opens; an empty entry has no square to draw.
  std::array<std::optional<Position>, 3> keys;  // Yellow, green and blue.
  MapBackdrop parchment{{.rows_drawn = kRows, .wrap_at = kParchmentWrap}};
} automap;

// The player recorded when the map opened. Its body may be null, so it is tested before it is
// used.
Player& Viewer() { return players[automap.player]; }

void DrawClipped(const FrameLine& line, uint8_t colour) {
  AM_DrawLineInColour(line, colour, kSmoothColours, kRows);
}

constexpr MapCanvas kCanvas{automap.window, DrawClipped};

std::optional<uint8_t> KeyDoorColour(int special) {
  switch (special) {
    case 26:
    case 32:
      return colour::kBlue;
    case 27:
    case 34:
      return colour::kYellow;
    case 28:
    case 33:
      return colour::kGreen;
    default:
      return std::nullopt;  // 29-31 are never drawn.
  }
}

// The first test that matches wins, so their order is the rule. A secret line passes for a wall
// until the cheat is on, even if it is also a key door or a step. A floor step hides a ceiling
// step. A line given no colour is not drawn.
std::optional<uint8_t> ColourOf(const Line& line) {
  const Sector* front = line.front_sector;
  const Sector* back = line.back_sector;
  if (!back) return colour::kWall;
  if (line.special == kTeleportSpecial) return colour::kWall;
  if (line.flags.Has(LineFlag::Secret)) {
    return automap.cheat_level ? colour::kRevealedSecret : colour::kWall;
  }
  // Takes in 26 to 34 and returns whatever the door's colour is, so special 30 stays undrawn even
  // where the floors differ.
  if (line.special > 25 && line.special < 35) return KeyDoorColour(line.special);
  if (back->floor_height != front->floor_height) return colour::kFloorStep;
  if (back->ceiling_height != front->ceiling_height) return colour::kCeilingStep;
  if (automap.cheat_level) return colour::kFlush;
  return std::nullopt;
}

void DrawParchment() {
  const Player& viewer = Viewer();
  automap.parchment.Follow(automap.window, viewer.body);
  automap.parchment.Draw();
}

// Outside a net game only the viewer's arrow is drawn. In a net game every player present with a
// body gets one, but a deathmatch shows the console player alone, unless a single demo is playing.
void DrawPlayers() {
  if (!game.netgame) {
    const Player& viewer = Viewer();
    if (viewer.body) kCanvas.DrawShape(kArrow, *viewer.body, viewer.body->angle, colour::kOwnArrow);
    return;
  }
  for (const Player& player : players) {
    const int number = player.number();
    if (!game.player_in_game[number] || !player.body) continue;
    if (game.deathmatch && !flow.single_demo && number != game.console_player) continue;
    const uint8_t shade =
        player.power(Power::Invisibility) ? colour::kInvisible : colour::kPlayers[number];
    kCanvas.DrawShape(kArrow, *player.body, player.body->angle, shade);
  }
}

void DrawKeys() {
  constexpr uint8_t kKeyColours[] = {colour::kYellow, colour::kGreen, colour::kBlue};
  for (size_t key = 0; key < automap.keys.size(); ++key) {
    const std::optional<Position>& at = automap.keys[key];
    // A place at exactly 0, 0 counts as no key.
    if (!at || (at->x == 0 && at->y == 0)) continue;
    kCanvas.DrawShape(kKeySquare, *at, 0, kKeyColours[key]);
  }
}

// The names lie nine to an episode: episode 2, map 3 is 9 * 1 + 2, entry 11. The bounds are tested
// first because nothing checks the index afterwards.
void DrawLevelName() {
  const int last_episode = game.mode == GameMode::Retail ? 5 : 3;
  if (game.episode < 1 || game.episode > last_episode || game.map < 1 || game.map >= 10) return;
  const char* name = text::kLevelNames[9 * (game.episode - 1) + game.map - 1];
  if (name) MN_DrawTextSmall(DEH_LookupString(name), 20, 145);
}

// Looks through all map objects. Of several keys with one colour, the last one met replaces the
// others, so each colour has at most one square.
void FindKeys() {
  automap.keys = {};
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == Thing::YellowKey) automap.keys[0] = thing;
    if (thing.type == Thing::GreenKey) automap.keys[1] = thing;
    if (thing.type == Thing::BlueKey) automap.keys[2] = thing;
  }
}

// Moves the cheat on by one key and is true only for the key that completes it, when the level
// steps from 0 to 1, 2 and back to 0. A wrong key clears the progress and is not tried again as a
// first letter. In a net game no progress is kept.
bool TakeCheatKey(KeyCode key) {
  if (key != kRevealCheat[automap.cheat_matched] || game.netgame) {
    automap.cheat_matched = 0;
    return false;
  }
  if (++automap.cheat_matched < kRevealCheat.size()) return false;
  automap.cheat_matched = 0;
  automap.cheat_level = (automap.cheat_level + 1) % 3;
  return true;
}

}  // namespace

// An open map is closed first, so it stays closed when there is no level or no body to follow. The
// player must be recorded before Viewer() is used below.
void AM_StartAutomap() {
  if (flow.automap_active) AM_StopAutomap();
  if (flow.state != GameState::Level || !players[AM_FollowedPlayer()].body) return;
  flow.automap_active = true;
  flow.view_active = false;
  automap.player = AM_FollowedPlayer();
  if (automap.window.Open(*Viewer().body)) automap.parchment.ResetOffsets();
  automap.parchment.Follow(automap.window, nullptr);
  if (game.skill == Skill::Easiest) {
    FindKeys();
  } else {
    automap.keys = {};
  }
  automap.parchment.Load(V_CacheRaw("AUTOPAGE", MapBackdrop::kSize, ZT_STATIC));
}

// Leaves view_active alone: a caller that returns to the 3D view sets it, as AM_HandleKey does.
void AM_StopAutomap() {
  flow.automap_active = false;
  border_requests.whole = true;
}

// While the map is closed only a press of the toggle key counts, and it is reported as used only
// if the map did open.
bool AM_HandleKey(const InputEvent& event) {
  const bool down = event.type == EventType::KeyDown;
  if (!flow.automap_active) {
    if (!down || event.key() != key_map_toggle) return false;
    AM_StartAutomap();
    return flow.automap_active;
  }
  if (!Viewer().body) return false;
  // Releases go to the window too, but are reported as unused.
  const MapKey result = automap.window.HandleKey(event, *Viewer().body);
  if (!down) return false;
  if (result == MapKey::Close) {
    flow.view_active = true;
    AM_StopAutomap();
  } else if (result == MapKey::Follow) {
    const char* text = automap.window.following() ? "FOLLOW MODE ON" : "FOLLOW MODE OFF";
    P_ShowMessage(Viewer(), DEH_LookupString(text), true);
  }
  // Tried on every press, even one the window used. The key that completes the cheat is reported
  // as unused.
  if (TakeCheatKey(event.key())) return false;
  return result != MapKey::Ignored;
}

void AM_AutomapTicker() {
  if (!flow.automap_active || !Viewer().body) return;
  // Read before Tick, because Tick can stop the pan.
  const bool panning = automap.window.pan() != MapPoint{};
  automap.window.Tick(*Viewer().body);
  if (!panning) return;
  // The pan has been stopped on an axis where the window met the map's edge.
  automap.parchment.Pan(automap.window);
}

// Paints from back to front, so the order decides what covers what. The parchment comes first and
// wipes out the lines of the frame before.
void AM_DrawMap() {
  if (!flow.automap_active) return;
  V_MarkDirtyRect(0, 0, kScreenWidth, kScreenHeight);
  DrawParchment();
  WallRules rules;
  // Both cheat levels reveal the lines, while things wait for level 2. The ComputerMap power only
  // sets a colour for unseen lines.
  rules.reveal = automap.cheat_level != 0;
  if (Viewer().power(Power::ComputerMap)) rules.unseen_colour = colour::kUnseen;
  kCanvas.DrawWalls(rules, ColourOf);
  DrawPlayers();
  if (automap.cheat_level == 2) kCanvas.DrawThings(colour::kThing);
  if (game.skill == Skill::Easiest) DrawKeys();
  DrawLevelName();
}

// Numbers outside the array are ignored, and clearing an empty entry changes nothing.
void AM_ForgetKey(int key) {
  if (key >= 0 && key < static_cast<int>(automap.keys.size())) automap.keys[key].reset();
}

int AM_CheatLevel() { return automap.cheat_level; }

std::span<const MapLine> AM_PlayerArrow() { return kArrow; }
std::span<const MapLine> AM_KeySquare() { return kKeySquare; }

}  // namespace tw::morvant
