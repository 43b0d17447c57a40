// Figures are put together from balls, blocks and rods, and then photographed from any side.
// x points right, y up and z towards the camera, which is the way a figure faces.
#pragma once

#include <vector>

#include "sampledata/kit/art/canvas.h"

namespace tw::sample {

struct Vec {
  float x = 0, y = 0, z = 0;
};

constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec operator*(Vec v, float s) { return {v.x * s, v.y * s, v.z * s}; }

// For the parts that a figure has on both sides.
inline constexpr float kBothSides[] = {-1, 1};

struct Material {
  constexpr Material(Color base, bool is_glowing = false) : color(base), glows(is_glowing) {}

  Color color;
  bool glows;
};

constexpr Material Glow(Color color) { return {color, true}; }

class Model {
 public:
  struct Extent {
    Vec low, high;
  };

  Model& Ball(Vec center, float radius, Material material);
  Model& Egg(Vec center, Vec radii, Material material);
  Model& Block(Vec center, Vec half_size, Material material);
  Model& Rod(Vec from, Vec to, float from_radius, float to_radius, Material material);
  Model& Limb(Vec from, Vec to, float from_radius, float to_radius, Material material);  // Rounded.
  Model& Add(const Model& other);

  // These act on everything added so far. Angles are in degrees.
  Model& Move(Vec offset);
  Model& Scale(Vec factors);
  Model& Scale(float factor) { return Scale({factor, factor, factor}); }
  Model& Yaw(float angle);    // Turns the front to the right.
  Model& Pitch(float angle);  // Tips the top forward.
  Model& Roll(float angle);   // Tips the top to the left.
  Model& Stain(Color color, float share);

  Extent Measure() const;

  // A pixel for each unit, without perspective. The picture's origin is the model's.
  Canvas Photograph() const;

  // As an eye at the origin sees it in a view of 320 by 200, whose corner is the picture's origin.
  Canvas PhotographInView() const;

 private:
  class Film;

  enum class Shape { Ball, Block, Rod };

  // A unit shape, and the axes and centre that place it. A rod runs along y.
  struct Part {
    Shape shape;
    Material material;
    Vec x, y, z, center;
    float low_radius = 1, high_radius = 1;
  };

  Model& Transform(Vec x, Vec y, Vec z);

  std::vector<Part> parts_;
};

}  // namespace tw::sample
