// Writes a demo without running a game, by dead reckoning. The pilot knows how a walking player
// speeds up and slows down, but sees nothing: a route keeps clear of things and never steps down,
// and touches a wall or a teleporter now and then to be sure of its place again.
#pragma once

#include <vector>

#include "sampledata/format/map_data.h"

namespace tw::sample {

// One tic's input, which each game writes in its own demo format.
struct Move {
  int forward = 0;
  int side = 0;  // To the right.
  int turn = 0;  // To the left, in 65536ths of a circle; always a multiple of 256.
  bool fire = false;
  bool use = false;
};

class Pilot {
 public:
  Pilot(Point start, int degrees) { Reappear(start, degrees); }

  const std::vector<Move>& moves() const { return moves_; }

  Pilot& Wait(int tics);
  Pilot& Face(int degrees);
  Pilot& LookAt(Point target);
  Pilot& Pass(Point waypoint, int glance = 0);  // Looks `glance` degrees left of the way.
  Pilot& StopAt(Point place);
  Pilot& Shoot(Point target, int tics);

  // Walks square into a wall that runs along an axis, at this point of it, uses it and steps back.
  Pilot& Use(Point wall, int degrees);

  // Walks onto a teleporter whose near edge is at `edge`.
  Pilot& Teleport(Point edge, Point arrival, int degrees);

 private:
  void Reappear(Point place, int degrees);
  double DistanceTo(Point place) const;
  int BearingOf(Point place) const;
  int TurnTowards(int bearing) const;
  void TurnTo(int bearing);
  void Settle(Point place);  // Without turning.
  void Steer(Point place, double speed, int turn);
  void Step(const Move& move);

  double x_ = 0, y_ = 0;
  double speed_x_ = 0, speed_y_ = 0;
  int angle_ = 0;
  std::vector<Move> moves_;
};

}  // namespace tw::sample
