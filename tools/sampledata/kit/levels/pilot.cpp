/*
 * Turns route commands into one move per tic while reckoning where the moves take the player.
 * Steering and aiming choose a move from the reckoned place, speed and angle; Step records it and
 * advances that state for the next choice. Reappear sets the state without recording a move, at
 * the start and wherever a wall or a teleporter has fixed the place.
 */
#include "sampledata/kit/levels/pilot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw::sample {
namespace {

constexpr int kCircle = 65536;
constexpr int kTurnUnit = 256;  // The finest turn that every demo format holds.
constexpr double kThrust = 1.0 / 32;
constexpr double kFriction = 29.0 / 32;
constexpr double kCruise = 8;
constexpr int kRadius = 16;

double Radians(int angle) { return angle * 2 * std::numbers::pi / kCircle; }
int FromDegrees(int degrees) { return degrees * kCircle / 360; }
int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

void Pilot::Reappear(Point place, int degrees) {
  x_ = place.x;
  y_ = place.y;
  speed_x_ = speed_y_ = 0;
  angle_ = FromDegrees(degrees);
}

double Pilot::DistanceTo(Point place) const { return std::hypot(place.x - x_, place.y - y_); }

int Pilot::BearingOf(Point place) const {
  return Round(std::atan2(place.y - y_, place.x - x_) / Radians(1));
}

// Fast while far off, then easing in.
int Pilot::TurnTowards(int bearing) const {
  // The cast wraps the difference into half a circle either way, so the turn takes the shorter
  // side: from 49152 to 0 it gives 16384, not -49152.
  const int units = Round(static_cast<int16_t>(bearing - angle_) / double{kTurnUnit});
  // Never more than the units left, so it cannot overshoot: 12 units give 3, the 9 left give 2,
  // and 0 ends TurnTo.
  const int eased = std::clamp(units / 5 + (units > 0) - (units < 0), -5, 5);
  return eased * kTurnUnit;
}

void Pilot::Step(const Move& move) {
  moves_.push_back(move);
  angle_ += move.turn;
  const double cosine = std::cos(Radians(angle_)), sine = std::sin(Radians(angle_));
  speed_x_ += (move.forward * cosine + move.side * sine) * kThrust;
  speed_y_ += (move.forward * sine - move.side * cosine) * kThrust;
  x_ += speed_x_;
  y_ += speed_y_;
  const bool stops = move.forward == 0 && move.side == 0 &&
                     std::max(std::abs(speed_x_), std::abs(speed_y_)) < 1.0 / 16;
  speed_x_ *= stops ? 0 : kFriction;
  speed_y_ *= stops ? 0 : kFriction;
}

// Pushes so as to move towards the place, whichever way the player then faces.
void Pilot::Steer(Point place, double speed, int turn) {
  constexpr double kStrongest = 40;
  const double share = speed / std::max(DistanceTo(place), 0.01);
  // Undoes the thrust of Step. Holding 8 takes a push of 24, since friction leaves 7.25 and (8 -
  // 7.25) * 32 is 24. From rest it would be 256, which is cut to 40 with its direction kept.
  double push_x = ((place.x - x_) * share - speed_x_) / kThrust;
  double push_y = ((place.y - y_) * share - speed_y_) / kThrust;
  const double excess = std::max(std::hypot(push_x, push_y) / kStrongest, 1.0);
  push_x /= excess;
  push_y /= excess;
  // Step turns before it pushes, so the push is split for the angle after the turn.
  const double cosine = std::cos(Radians(angle_ + turn)), sine = std::sin(Radians(angle_ + turn));
  Step({Round(push_x * cosine + push_y * sine), Round(push_x * sine - push_y * cosine), turn});
}

void Pilot::TurnTo(int bearing) {
  while (const int turn = TurnTowards(bearing)) Step({.turn = turn});
}

Pilot& Pilot::Wait(int tics) {
  for (int i = 0; i < tics; ++i) Step({});
  return *this;
}

Pilot& Pilot::Face(int degrees) {
  TurnTo(FromDegrees(degrees));
  return *this;
}

Pilot& Pilot::LookAt(Point target) {
  TurnTo(BearingOf(target));
  return *this;
}

Pilot& Pilot::Pass(Point waypoint, int glance) {
  while (DistanceTo(waypoint) > 24) {
    Steer(waypoint, kCruise, TurnTowards(BearingOf(waypoint) + FromDegrees(glance)));
  }
  return *this;
}

void Pilot::Settle(Point place) {
  while (DistanceTo(place) > 0.5 || std::hypot(speed_x_, speed_y_) > 0.1) {
    Steer(place, std::min(DistanceTo(place) / 4, kCruise), 0);
  }
}

Pilot& Pilot::StopAt(Point place) {
  Pass(place).Settle(place);
  return *this;
}

Pilot& Pilot::Shoot(Point target, int tics) {
  LookAt(target);
  for (int i = 0; i < tics; ++i) Step({.fire = true});
  return Wait(8);
}

Pilot& Pilot::Use(Point wall, int degrees) {
  // Whole steps along an axis, so the angle has to be a multiple of 90.
  const int ahead_x = Round(std::cos(Radians(FromDegrees(degrees))));
  const int ahead_y = Round(std::sin(Radians(FromDegrees(degrees))));
  const Point touching{wall.x - ahead_x * kRadius, wall.y - ahead_y * kRadius};
  StopAt({touching.x - ahead_x * 16, touching.y - ahead_y * 16}).Face(degrees);
  // These go around Step, since the wall stops the player and the reckoning would run through it.
  // In the open they cover about 56 units, against a gap of 16, which leaves room for error before
  // Reappear sets the place.
  moves_.insert(moves_.end(), 14, Move{.forward = 25});
  Reappear(touching, degrees);
  Wait(3);
  Step({.use = true});
  Settle({touching.x - ahead_x * 56, touching.y - ahead_y * 56});
  return *this;
}

// Coasts over the edge, so that no input is left over when the player arrives early or late.
Pilot& Pilot::Teleport(Point edge, Point arrival, int degrees) {
  Pass(edge).Wait(35);
  Reappear(arrival, degrees);
  return *this;
}

}  // namespace tw::sample
