/*
 * Keeps the part of the map that an automap shows and converts it to frame pixels. Open fits the
 * scale limits to a new level and centres on the player; HandleKey only records the pan, zoom and
 * mode, and Tick applies them, following first, then zooming, then panning. Drawing code reads the
 * result through Clip and ToFrame. The view's size always belongs to a scale, so scale changes go
 * through SetScale, except on leaving the whole map, where the scale is worked out from the saved
 * view.
 */
#include "shell/automap/am_window.h"

#include <algorithm>

#include "engine/config/m_controls.h"
#include "engine/video/v_frame.h"
#include "world/p_game.h"
#include "world/p_level.h"

namespace tw {
namespace {

constexpr int kPanPixels = 4;
// Applied once per tic while the key is held, so the scale doubles in about 35 tics.
constexpr Fixed kZoomIn = 66846;      // 1.02
constexpr Fixed kZoomOut = 64250;     // 1 / 1.02
constexpr Fixed kFirstShare = 45875;  // At first 0.7 of the map is in sight.
// The closest zoom lets this much of the map fill the window's height.
constexpr Fixed kClosestView = 32_units;

// Bits, so that a point beyond a corner has two of them and one AND tells whether both ends lie
// beyond the same border.
enum Outcode { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8 };

int OutcodeOf(FramePoint point, int rows) {
  return (point.x < 0 ? kLeft : 0) | (point.x >= kFrameWidth ? kRight : 0) |
         (point.y >= rows ? kBottom : 0) | (point.y < 0 ? kTop : 0);
}

// Where the line meets one of the borders that the outcode names.
FramePoint BorderCrossing(const FrameLine& line, int outcode, int rows) {
  const FramePoint a = line.a;
  const int64_t dx = line.b.x - a.x;
  const int64_t dy = line.b.y - a.y;
  // The other end is not beyond this border, so `dy` is not 0. From (10, -20) to (30, 20) the
  // crossing is 10 + 20 * 20 / 40 = 20, on row 0.
  if (outcode & kTop) return {a.x - dx * a.y / dy, 0};
  if (outcode & kBottom) return {a.x + dx * (rows - a.y) / dy, rows - 1};
  const int x = outcode & kRight ? kFrameWidth - 1 : 0;
  return {x, a.y + dy * (x - a.x) / dx};
}

// A value that lowers the minimum is not tried as a maximum.
void Widen(int64_t& lowest, int64_t& highest, Fixed value) {
  if (value < lowest) {
    lowest = value;
  } else if (value > highest) {
    highest = value;
  }
}

// Goes by half the extent, because the whole may not fit a Fixed.
Fixed ScaleToFit(int pixels, int64_t lowest, int64_t highest) {
  // For 640 pixels over 1280 units: 640 / 640 = 1, halved to 0.5.
  return M_FixedDivide(Units(pixels), static_cast<Fixed>(highest / 2 - lowest / 2)) / 2;
}

bool BothOutside(int64_t a, int64_t b, int64_t start, int64_t length) {
  return std::max(a, b) < start || std::min(a, b) > start + length;
}

}  // namespace

std::optional<FrameLine> AM_ClipToFrame(FrameLine line, int rows) {
  for (;;) {
    const int code_a = OutcodeOf(line.a, rows);
    const int code_b = OutcodeOf(line.b, rows);
    // Both ends are beyond the same border, so nothing can show. Otherwise one outer end is moved
    // to a border in each turn and tested again, since the crossing may still lie beyond another
    // border.
    if (code_a & code_b) return std::nullopt;
    if (!code_a && !code_b) return line;
    (code_a ? line.a : line.b) = BorderCrossing(line, code_a ? code_a : code_b, rows);
  }
}

int AM_FollowedPlayer() {
  // The console's own player comes first, then the lowest slot in the game, and slot 0 when there
  // is none.
  if (game.player_in_game[game.console_player]) return game.console_player;
  for (int player = 0; player < kMaxPlayerSlots; ++player) {
    if (game.player_in_game[player]) return player;
  }
  return 0;
}

bool MapWindow::Open(const Position& player) {
  const bool new_level = episode_ != game.episode || map_ != game.map;
  // Only a new level is fitted again, so the scale survives closing and reopening the map on the
  // same one.
  if (new_level) FitLevel();
  followed_at_.reset();
  pan_ = {};
  zoom_ = kFracUnit;
  SetScale(scale_);
  CentreOn({player.x, player.y});
  KeepCentreOnMap();
  saved_view_ = view_;
  return new_level;
}

MapKey MapWindow::HandleKey(const InputEvent& event, const Position& player) {
  const KeyCode key = event.key();
  if (event.type == EventType::KeyDown) return PressKey(key, player);
  if (event.type == EventType::KeyUp) {
    SetPan(key, 0);
    // SetPan leaves the pan alone while the window follows, but this clears the vertical part even
    // then.
    if (release_stops_vertical_pan_ && (key == key_map_north || key == key_map_south)) pan_.y = 0;
    if (key == key_map_zoomin || key == key_map_zoomout) zoom_ = kFracUnit;
  }
  return MapKey::Ignored;
}

void MapWindow::Tick(const Position& player) {
  // Centres again only when the player has moved or `followed_at_` was reset.
  if (const MapPoint at{player.x, player.y}; following_ && followed_at_ != at) {
    // Moving by whole pixels keeps the lines from shimmering.
    CentreOn({ToMap(ToPixels(at.x)), ToMap(ToPixels(at.y))});
    followed_at_ = at;
  }
  if (zoom_ != kFracUnit) {
    const Fixed scale = M_FixedMultiply(scale_, zoom_);
    SetScale(scale < min_scale_ ? min_scale_ : std::min(scale, max_scale_));
  }
  if (pan_ != MapPoint{}) {
    // A pan ends the following; otherwise the next move of the player would pull the window back.
    following_ = false;
    followed_at_.reset();
    view_.corner.x += pan_.x;
    view_.corner.y += pan_.y;
    KeepCentreOnMap();
  }
}

MapPoint MapWindow::centre() const {
  return {view_.corner.x + view_.size.x / 2, view_.corner.y + view_.size.y / 2};
}

FramePoint MapWindow::ToFrame(MapPoint point) const {
  // Map y grows upwards and frame rows downwards, so the height above the lower corner is taken
  // from `rows_`.
  return {ToPixels(point.x - view_.corner.x), rows_ - ToPixels(point.y - view_.corner.y)};
}

std::optional<FrameLine> MapWindow::Clip(const MapLine& line) const {
  if (BothOutside(line.a.x, line.b.x, view_.corner.x, view_.size.x) ||
      BothOutside(line.a.y, line.b.y, view_.corner.y, view_.size.y)) {
    return std::nullopt;
  }
  return AM_ClipToFrame({ToFrame(line.a), ToFrame(line.b)}, rows_);
}

void MapWindow::FitLevel() {
  episode_ = game.episode;
  map_ = game.map;
  lowest_ = {INT32_MAX, INT32_MAX};
  highest_ = {-INT32_MAX, -INT32_MAX};
  for (const Vertex& vertex : level.vertices) {
    Widen(lowest_.x, highest_.x, vertex.x);
    Widen(lowest_.y, highest_.y, vertex.y);
  }
  // Widen can leave a maximum at its starting value when each vertex lowered the minimum.
  // std::clamp in KeepCentreOnMap needs the maximum to be no less than the minimum.
  highest_ = {std::max(lowest_.x, highest_.x), std::max(lowest_.y, highest_.y)};

  // The smaller scale is the one at which both the width and the height fit.
  min_scale_ = std::min(ScaleToFit(kFrameWidth, lowest_.x, highest_.x),
                        ScaleToFit(rows_, lowest_.y, highest_.y));
  max_scale_ = M_FixedDivide(Units(rows_), kClosestView);
  scale_ = M_FixedDivide(min_scale_, kFirstShare);
  if (scale_ > max_scale_) scale_ = min_scale_;
}

void MapWindow::CentreOn(MapPoint point) {
  view_.corner = {point.x - view_.size.x / 2, point.y - view_.size.y / 2};
}

void MapWindow::SetScale(Fixed scale) {
  // Taken before the size changes, so that zooming keeps the middle in place.
  const MapPoint middle = centre();
  scale_ = scale;
  view_.size = {ToMap(kFrameWidth), ToMap(rows_)};
  CentreOn(middle);
}

void MapWindow::KeepCentreOnMap() {
  const MapPoint wanted = centre();
  // Only the centre is held on the map, so up to half of the window may show what lies beyond its
  // edge.
  const MapPoint allowed{std::clamp(wanted.x, lowest_.x, highest_.x),
                         std::clamp(wanted.y, lowest_.y, highest_.y)};
  CentreOn(allowed);
  if (edge_stops_pan_ && allowed.x != wanted.x) pan_.x = 0;
  if (edge_stops_pan_ && allowed.y != wanted.y) pan_.y = 0;
}

void MapWindow::ToggleWholeMap(const Position& player) {
  whole_map_ = !whole_map_;
  if (whole_map_) {
    saved_view_ = view_;
    SetScale(min_scale_);
    return;
  }
  view_ = saved_view_;
  if (following_) CentreOn({player.x, player.y});
  // Only the view was saved, so the scale comes from its width: the frame's pixels divided by the
  // map units across.
  scale_ = static_cast<Fixed>((int64_t{Units(kFrameWidth)} << kFracBits) / view_.size.x);
}

MapKey MapWindow::PressKey(KeyCode key, const Position& player) {
  // The speed is fixed in map units at the scale of the moment, and a later zoom does not change
  // it until the key is pressed again. While following, pan keys fall through and end as Ignored.
  if (SetPan(key, ToMap(kPanPixels))) return MapKey::Taken;
  if (key == key_map_zoomout || key == key_map_zoomin) {
    zoom_ = key == key_map_zoomout ? kZoomOut : kZoomIn;
    return MapKey::Taken;
  }
  if (key == key_map_toggle) {
    whole_map_ = false;
    return MapKey::Close;
  }
  if (key == key_map_maxzoom) {
    ToggleWholeMap(player);
    return MapKey::Taken;
  }
  if (key == key_map_follow) {
    following_ = !following_;
    // Forgetting the position makes the next tic centre on the player even if he stands still.
    followed_at_.reset();
    return MapKey::Follow;
  }
  return MapKey::Ignored;
}

bool MapWindow::SetPan(KeyCode key, int64_t speed) {
  if (following_) return false;
  if (key == key_map_east || key == key_map_west) {
    pan_.x = key == key_map_east ? speed : -speed;
    return true;
  }
  if (key == key_map_north || key == key_map_south) {
    pan_.y = key == key_map_north ? speed : -speed;
    return true;
  }
  return false;
}

}  // namespace tw
