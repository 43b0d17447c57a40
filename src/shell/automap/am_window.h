// The part of the map that an automap shows: panning, zooming, following the player, and the way
// from map coordinates to the frame.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/d_event.h"
#include "world/p_actor.h"

namespace tw {

// In 16.16 map units, but wider than Fixed: a window may reach far beyond the map.
struct MapPoint {
  int64_t x = 0;
  int64_t y = 0;

  bool operator==(const MapPoint&) const = default;
};

struct MapLine {
  MapPoint a;
  MapPoint b;
};

// In frame pixels; y grows downwards.
struct FramePoint {
  int64_t x = 0;
  int64_t y = 0;

  bool operator==(const FramePoint&) const = default;
};

struct FrameLine {
  FramePoint a;
  FramePoint b;

  bool operator==(const FrameLine&) const = default;
};

// What is left of a line within the frame's first `rows` rows.
std::optional<FrameLine> AM_ClipToFrame(FrameLine line, int rows);

// The console player or, for a program that only watches, the first player in the game.
int AM_FollowedPlayer();

enum class MapKey {
  Ignored,  // Also a pan key while following, and every release.
  Taken,
  Follow,  // Following was switched on or off.
  Close,
};

class MapWindow {
 public:
  // It fills the frame's width and its first `rows` rows. Releasing a pan key stops its pan
  // only while not following, unless `release_stops_vertical_pan` lets north and south stop
  // theirs at any time.
  explicit MapWindow(int rows, bool edge_stops_pan = false, bool release_stops_vertical_pan = false)
      : rows_(rows),
        edge_stops_pan_(edge_stops_pan),
        release_stops_vertical_pan_(release_stops_vertical_pan) {}

  // Centres on the player. True when this is another level than last time; the scale then starts
  // afresh.
  bool Open(const Position& player);

  // The keys that every open automap has.
  MapKey HandleKey(const InputEvent& event, const Position& player);

  void Tick(const Position& player);

  // As closing with the toggle key does; the scale stays as it is.
  void LeaveWholeMap() { whole_map_ = false; }

  int rows() const { return rows_; }
  bool following() const { return following_; }
  Fixed scale() const { return scale_; }            // Pixels per map unit.
  MapPoint pan() const { return pan_; }             // Per tic.
  MapPoint corner() const { return view_.corner; }  // The bottom left one.
  MapPoint size() const { return view_.size; }
  MapPoint centre() const;

  int64_t ToPixels(int64_t distance) const { return distance * scale_ >> 2 * kFracBits; }
  FramePoint ToFrame(MapPoint point) const;
  std::optional<FrameLine> Clip(const MapLine& line) const;

 private:
  struct View {
    MapPoint corner;
    MapPoint size;
  };

  int64_t ToMap(int64_t pixels) const { return pixels * M_FixedDivide(kFracUnit, scale_); }
  void FitLevel();
  void CentreOn(MapPoint point);
  void SetScale(Fixed scale);
  void KeepCentreOnMap();
  void ToggleWholeMap(const Position& player);
  MapKey PressKey(KeyCode key, const Position& player);
  bool SetPan(KeyCode key, int64_t speed);

  int rows_;
  bool edge_stops_pan_;
  bool release_stops_vertical_pan_;

  int32_t episode_ = -1;
  int32_t map_ = -1;
  MapPoint lowest_;  // The level's bounds.
  MapPoint highest_;
  Fixed min_scale_ = kFracUnit;
  Fixed max_scale_ = kFracUnit;

  Fixed scale_ = kFracUnit;
  View view_;
  View saved_view_;
  bool whole_map_ = false;
  bool following_ = true;
  std::optional<MapPoint> followed_at_;
  MapPoint pan_;
  Fixed zoom_ = kFracUnit;  // Multiplies the scale every tic.
};

}  // namespace tw
