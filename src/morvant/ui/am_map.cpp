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
#include "shell/automap/am_draw.h"
#include "shell/g_flow.h"

namespace tw::morvant {
namespace {

constexpr int kRows = 316;  // Above the doubled status bar.
constexpr int kParchmentWidth = 320;
constexpr int kParchmentHeight = 158;
constexpr int kParchmentSize = kParchmentWidth * kParchmentHeight;
constexpr int kTeleportSpecial = 39;

namespace colour {
constexpr uint8_t kWall = 96;
constexpr uint8_t kFloorStep = 112;
constexpr uint8_t kCeilingStep = 80;
constexpr uint8_t kFlush = 40;
constexpr uint8_t kRevealedSecret = 0;
constexpr uint8_t kUnseen = 43;
constexpr uint8_t kThing = 264 & 0xff;
constexpr uint8_t kOwnArrow = 32;
constexpr uint8_t kInvisible = 102;
constexpr uint8_t kBlue = 197;
constexpr uint8_t kYellow = 144;
constexpr uint8_t kGreen = 220;
constexpr std::array<uint8_t, 4> kPlayers{220, 144, 150, 197};
}  // namespace colour

// The colours of an anti-aliased line, from its own towards the parchment.
using Ramp = std::array<uint8_t, 8>;
constexpr Ramp kWallRamp{96, 97, 98, 99, 100, 101, 102, 103};
constexpr Ramp kFloorStepRamp{110, 109, 108, 107, 106, 105, 104, 103};
constexpr Ramp kCeilingStepRamp{75, 76, 77, 78, 79, 80, 81, 103};

// In eighths of the arrow's reach.
constexpr Fixed Eighths(int n) { return n * kArrowReach / 8; }
constexpr MapLine Stroke(int ax, int ay, int bx, int by) {
  return {{Eighths(ax), Eighths(ay)}, {Eighths(bx), Eighths(by)}};
}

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
  size_t cheat_matched = 0;
  std::array<std::optional<Position>, 3> keys;  // Yellow, green and blue.
  Bytes parchment;
  int parchment_x = 0;
  int parchment_y = 0;
  std::optional<Position> followed_at;  // Where the parchment last moved with the player.
} automap;

Player& Viewer() { return players[automap.player]; }

// Map units to whole frame pixels, as the parchment moves.
int32_t ToPixels(int64_t distance) {
  return static_cast<int32_t>(distance * automap.window.scale() >> kFracBits) >> kFracBits;
}

void WrapParchment() {
  while (automap.parchment_x >= kParchmentWidth) automap.parchment_x -= kParchmentWidth;
  while (automap.parchment_x < 0) automap.parchment_x += kParchmentWidth;
  while (automap.parchment_y >= kParchmentHeight) automap.parchment_y -= kParchmentHeight;
  while (automap.parchment_y < 0) automap.parchment_y += kParchmentHeight;
}

// A pixel of an anti-aliased line, faded towards the frame's edges. `limit` is the last ramp
// entry it may take; without one it goes at most six entries past its own.
void PlotFaded(int64_t x, int64_t y, const Ramp& ramp, int entry, std::optional<int> limit) {
  if (x < 0 || x >= kFrameWidth || y < 0 || y >= kRows) return;
  constexpr int kEdge = 32;
  int faded = entry;
  if (x < kEdge) {
    faded += 7 - static_cast<int>(x / 4);
  } else if (x > kFrameWidth - kEdge) {
    faded += 7 - static_cast<int>((kFrameWidth - x) / 4);
  }
  if (y < kEdge) {
    faded += 7 - static_cast<int>(y / 4);
  } else if (y > kRows - kEdge) {
    faded += 7 - static_cast<int>((kRows - y) / 4);
  }
  if (limit && faded > *limit) {
    faded = *limit;
  } else if (faded > entry + 6) {
    faded = entry + 6;
  }
  frame_buffer[y * kFrameWidth + x] = ramp[faded];
}

// Wu's line, with eight intensities from the error accumulator's top three bits.
void DrawAntialiasedLine(FrameLine line, const Ramp& ramp) {
  constexpr int kIntensityShift = 16 - 3;
  constexpr int kLastEntry = 7;
  if (line.a.y > line.b.y) std::swap(line.a, line.b);
  int64_t x = line.a.x;
  int64_t y = line.a.y;
  PlotFaded(x, y, ramp, 0, std::nullopt);
  int64_t dx = line.b.x - line.a.x;
  const int step = dx >= 0 ? 1 : -1;
  dx = std::abs(dx);
  int64_t dy = line.b.y - line.a.y;
  if (dy == 0 || dx == 0 || dx == dy) {
    const int64_t length = std::max(dx, dy);
    for (int64_t i = 0; i < length; ++i) {
      if (dx) x += step;
      if (dy) ++y;
      PlotFaded(x, y, ramp, 0, std::nullopt);
    }
    return;
  }
  uint16_t error = 0;
  const bool steep = dy > dx;
  const int64_t major = steep ? dy : dx;
  const auto adjust = static_cast<uint16_t>(((steep ? dx : dy) << 16) / major);
  for (int64_t i = 1; i < major; ++i) {
    const uint16_t before = error;
    error = static_cast<uint16_t>(error + adjust);
    const bool carried = error <= before;
    if (steep) {
      if (carried) x += step;
      ++y;
    } else {
      if (carried) ++y;
      x += step;
    }
    const int weight = error >> kIntensityShift;
    PlotFaded(x, y, ramp, weight, kLastEntry);
    PlotFaded(steep ? x + step : x, steep ? y : y + 1, ramp, weight ^ kLastEntry, kLastEntry);
  }
  PlotFaded(line.b.x, line.b.y, ramp, 0, std::nullopt);
}

void DrawClipped(const FrameLine& line, uint8_t colour) {
  switch (colour) {
    case colour::kWall:
      return DrawAntialiasedLine(line, kWallRamp);
    case colour::kFloorStep:
      return DrawAntialiasedLine(line, kFloorStepRamp);
    case colour::kCeilingStep:
      return DrawAntialiasedLine(line, kCeilingStepRamp);
    default:
      return AM_DrawPlainLine(line, colour);
  }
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

std::optional<uint8_t> ColourOf(const Line& line) {
  const Sector* front = line.front_sector;
  const Sector* back = line.back_sector;
  if (!back) return colour::kWall;
  if (line.special == kTeleportSpecial) return colour::kWall;
  if (line.flags.Has(LineFlag::Secret)) {
    return automap.cheat_level ? colour::kRevealedSecret : colour::kWall;
  }
  if (line.special > 25 && line.special < 35) return KeyDoorColour(line.special);
  if (back->floor_height != front->floor_height) return colour::kFloorStep;
  if (back->ceiling_height != front->ceiling_height) return colour::kCeilingStep;
  if (automap.cheat_level) return colour::kFlush;
  return std::nullopt;
}

void DrawParchment() {
  const Player& viewer = Viewer();
  if (automap.window.following() && viewer.body) {
    const Position now = *viewer.body;
    if (automap.followed_at) {
      automap.parchment_x += (ToPixels(now.x) - ToPixels(automap.followed_at->x)) >> 1;
      automap.parchment_y += (ToPixels(automap.followed_at->y) - ToPixels(now.y)) >> 1;
      WrapParchment();
    }
    automap.followed_at = now;
  } else {
    automap.followed_at.reset();
  }
  constexpr int kRowBytes = 640;
  constexpr int kLastStart = 49920;
  int offset = (automap.parchment_y & ~1) * kParchmentWidth;
  const int shift = automap.parchment_x;
  for (int row = 0; row < kRows; ++row) {
    uint8_t* destination = frame_buffer + row * kFrameWidth;
    const uint8_t* source = automap.parchment.data() + offset;
    std::copy(source + shift, source + kRowBytes, destination);
    std::copy(source, source + shift, destination + kRowBytes - shift);
    offset += kRowBytes;
    if (offset >= kLastStart) offset = 0;
  }
  V_MarkDirtyRect(0, 0, kScreenWidth, kRows / kFrameScale);
}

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
    if (!at || (at->x == 0 && at->y == 0)) continue;
    kCanvas.DrawShape(kKeySquare, *at, 0, kKeyColours[key]);
  }
}

void DrawLevelName() {
  const int last_episode = game.mode == GameMode::Retail ? 5 : 3;
  if (game.episode < 1 || game.episode > last_episode || game.map < 1 || game.map >= 10) return;
  const char* name = text::kLevelNames[9 * (game.episode - 1) + game.map - 1];
  if (name) MN_DrawTextSmall(DEH_LookupString(name), 20, 145);
}

void FindKeys() {
  automap.keys = {};
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == Thing::YellowKey) automap.keys[0] = thing;
    if (thing.type == Thing::GreenKey) automap.keys[1] = thing;
    if (thing.type == Thing::BlueKey) automap.keys[2] = thing;
  }
}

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

void AM_StartAutomap() {
  if (flow.automap_active) AM_StopAutomap();
  if (flow.state != GameState::Level || !players[AM_FollowedPlayer()].body) return;
  flow.automap_active = true;
  flow.view_active = false;
  automap.player = AM_FollowedPlayer();
  if (automap.window.Open(*Viewer().body)) {
    automap.parchment_x = 0;
    automap.parchment_y = 0;
  }
  automap.followed_at.reset();
  if (game.skill == Skill::Easiest) {
    FindKeys();
  } else {
    automap.keys = {};
  }
  automap.parchment = V_CacheRaw("AUTOPAGE", kParchmentSize, ZT_STATIC);
}

void AM_StopAutomap() {
  flow.automap_active = false;
  border_requests.whole = true;
}

bool AM_HandleKey(const InputEvent& event) {
  const bool down = event.type == EventType::KeyDown;
  if (!flow.automap_active) {
    if (!down || event.key() != key_map_toggle) return false;
    AM_StartAutomap();
    return flow.automap_active;
  }
  if (!Viewer().body) return false;
  const MapKey result = automap.window.HandleKey(event, *Viewer().body);
  if (!down) return false;
  if (result == MapKey::Close) {
    flow.view_active = true;
    AM_StopAutomap();
  } else if (result == MapKey::Follow) {
    const char* text = automap.window.following() ? "FOLLOW MODE ON" : "FOLLOW MODE OFF";
    P_ShowMessage(Viewer(), DEH_LookupString(text), true);
  }
  if (TakeCheatKey(event.key())) return false;
  return result != MapKey::Ignored;
}

void AM_AutomapTicker() {
  if (!flow.automap_active || !Viewer().body) return;
  const bool panning = automap.window.pan() != MapPoint{};
  automap.window.Tick(*Viewer().body);
  if (!panning) return;
  // The pan has been stopped on an axis where the window met the map's edge.
  const MapPoint pan = automap.window.pan();
  automap.parchment_x += ToPixels(pan.x + kFracUnit / 2);
  automap.parchment_y -= ToPixels(pan.y + kFracUnit / 2);
  if (automap.parchment_x >= kParchmentWidth) automap.parchment_x -= kParchmentWidth;
  if (automap.parchment_x < 0) automap.parchment_x += kParchmentWidth;
  if (automap.parchment_y >= kParchmentHeight) automap.parchment_y -= kParchmentHeight;
  if (automap.parchment_y < 0) automap.parchment_y += kParchmentHeight;
}

void AM_DrawMap() {
  if (!flow.automap_active) return;
  V_MarkDirtyRect(0, 0, kScreenWidth, kScreenHeight);
  DrawParchment();
  WallRules rules;
  rules.reveal = automap.cheat_level != 0;
  if (Viewer().power(Power::ComputerMap)) rules.unseen_colour = colour::kUnseen;
  kCanvas.DrawWalls(rules, ColourOf);
  DrawPlayers();
  if (automap.cheat_level == 2) kCanvas.DrawThings(colour::kThing);
  if (game.skill == Skill::Easiest) DrawKeys();
  DrawLevelName();
}

void AM_ForgetKey(int key) {
  if (key >= 0 && key < static_cast<int>(automap.keys.size())) automap.keys[key].reset();
}

int AM_CheatLevel() { return automap.cheat_level; }

}  // namespace tw::morvant
