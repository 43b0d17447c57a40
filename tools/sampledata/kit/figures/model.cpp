/*
 * Renders small solid models by casting rays into a depth buffer. The building methods append
 * parts, each a unit shape with three axes and a centre; the turning, moving and scaling methods
 * rewrite the parts already present, so the order of calls shapes the result. For a picture, the
 * parts are exposed in turn on one film, which keeps the nearest surface at each pixel and is then
 * developed into a trimmed canvas. Without perspective the film is sized from the measured extent;
 * with it the view is fixed.
 */
#include "sampledata/kit/figures/model.h"

#include <algorithm>

#include "sampledata/kit/art/noise.h"

namespace tw::sample {
namespace {

// Also stands for a miss: depths start at this value and a hit must be nearer to be drawn, so a
// ray that misses leaves its pixel alone.
constexpr float kFar = 1e9;
constexpr float kFocalLength = 160;

float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec Unit(Vec v) { return v * (1 / std::sqrt(Dot(v, v))); }
float Sin(float degrees) { return std::sin(degrees * kPi / 180); }
float Cos(float degrees) { return std::cos(degrees * kPi / 180); }

// The step need not be of unit length; distances count steps. A ray carried into a part's own
// space thus gives distances that compare between parts.
struct Ray {
  Vec start, step;

  Vec At(float distance) const { return start + step * distance; }
};

struct Hit {
  float distance = kFar;
  Vec normal{};
};

// Solves |start + t * step| = 1 for t, with b halved, and takes the smaller root, the near side.
// From (0, 0, 5) along (0, 0, -1), a is 1, b is -5 and root is 1, so the distance is 4. The point
// reached, (0, 0, 1), is also the ball's normal there.
Hit HitBall(const Ray& ray) {
  const float a = Dot(ray.step, ray.step), b = Dot(ray.start, ray.step);
  const float root = b * b - a * (Dot(ray.start, ray.start) - 1);
  if (root < 0) return {};
  const float distance = (-b - std::sqrt(root)) / a;
  return {distance, ray.At(distance)};
}

// Where the ray meets the plane of a unit shape's face, of the two on that axis the nearer.
Hit HitFacePlane(const Ray& ray, Vec axis) {
  const float step = Dot(ray.step, axis);
  if (std::abs(step) < 1e-7f) return {};
  const float side = step > 0 ? -1 : 1;
  return {(side - Dot(ray.start, axis)) / step, axis * side};
}

Hit HitBlock(const Ray& ray) {
  for (const Vec axis : {Vec{0, 0, 1}, Vec{0, 1, 0}, Vec{1, 0, 0}}) {
    const Hit hit = HitFacePlane(ray, axis);
    const Vec p = ray.At(hit.distance);
    if (std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}) < 1.001f) return hit;
  }
  return {};
}

Hit HitRod(const Ray& ray, float low_radius, float high_radius) {
  const float slope = (high_radius - low_radius) / 2;
  const auto radius = [&](float y) { return low_radius + slope * (y + 1); };
  // The end that faces the ray goes first: the shape is convex, so if the ray enters there, no
  // point of the side is nearer.
  const Hit cap = HitFacePlane(ray, {0, 1, 0});
  if (const Vec p = ray.At(cap.distance);
      cap.distance < kFar && p.x * p.x + p.z * p.z < radius(p.y) * radius(p.y)) {
    return cap;
  }
  const Vec o = ray.start, d = ray.step;
  const float a = d.x * d.x + d.z * d.z - slope * slope * d.y * d.y;
  const float b = o.x * d.x + o.z * d.z - radius(o.y) * slope * d.y;
  const float root = b * b - a * (o.x * o.x + o.z * o.z - radius(o.y) * radius(o.y));
  if (root < 0 || std::abs(a) < 1e-12f) return {};
  const float distance = (-b - std::sqrt(root)) / a;
  const Vec p = ray.At(distance);
  if (std::abs(p.y) > 1) return {};
  // The gradient of the side's equation. The tiny term keeps it from being zero at a tip of radius
  // 0, where Unit would divide by zero.
  return {distance, {p.x, -slope * radius(p.y) + 1e-6f, p.z}};
}

// Expects a unit normal in camera space. A glowing surface ignores the lamp and runs from 0.8 at
// its rim to 1.2 facing the camera; others get 0.38 in shadow and about 1.12, plus a little white,
// when turned to the lamp at the upper left.
Color Light(const Material& material, Vec normal) {
  if (material.glows) return material.color * (0.8f + 0.4f * normal.z * normal.z);
  const float lit = std::max(Dot(normal, {-0.42f, 0.62f, 0.66f}), 0.f);
  const float shine = std::max(lit - 0.92f, 0.f) * 2;
  return material.color * (0.38f + 0.74f * lit) + kWhite * shine;
}

}  // namespace

// Keeps, for each pixel of an area of the picture plane, the nearest surface seen there.
class Model::Film {
 public:
  Film(Rect area, bool perspective)
      : area_(area),
        perspective_(perspective),
        canvas_(area.width, area.height),
        depths_(area.width * area.height, kFar) {}

  void Expose(const Part& part) {
    const float volume = Dot(part.x, Cross(part.y, part.z));
    // Axes that lie in one plane have no inverse, so a part without volume is skipped.
    if (std::abs(volume) < 1e-9f) return;
    // These turn a point into the part's own coordinates. For a ball of radius 2, u is (4, 0, 0) /
    // 8 = (0.5, 0, 0), so x = 2 becomes 1.
    const Vec u = Cross(part.y, part.z) * (1 / volume);
    const Vec v = Cross(part.z, part.x) * (1 / volume);
    const Vec w = Cross(part.x, part.y) * (1 / volume);
    const auto local = [&](Vec p) { return Vec{Dot(u, p), Dot(v, p), Dot(w, p)}; };

    const Rect box = Cover(part);
    for (int y = box.y; y < box.y + box.height; ++y) {
      for (int x = box.x; x < box.x + box.width; ++x) {
        const Ray sight = RayThrough(x, y);
        const Ray ray{local(sight.start - part.center), local(sight.step)};
        const Hit hit = part.shape == Shape::Ball ? HitBall(ray)
                        : part.shape == Shape::Block
                            ? HitBlock(ray)
                            : HitRod(ray, part.low_radius, part.high_radius);
        float& depth = depths_[y * area_.width + x];
        if (hit.distance >= depth) continue;
        depth = hit.distance;
        // Normals go through the inverse axes, not the axes themselves, or they would lean the
        // wrong way on stretched parts.
        const Vec normal = Unit(u * hit.normal.x + v * hit.normal.y + w * hit.normal.z);
        canvas_.Set(x, y, Light(part.material, normal) * (0.96f + 0.08f * Hash(x, y)));
      }
    }
  }

  // What lies just behind a nearer part is darkened, which sets limbs off from the body.
  Canvas Develop() {
    constexpr float kGap = 3;
    for (int y = 1; y < area_.height; ++y) {
      for (int x = 1; x < area_.width; ++x) {
        const int i = y * area_.width + x;
        // Looks at the left and upper neighbours, hence the loops from 1. A neighbour at depth 10
        // darkens a pixel at 14 but not one at 12; empty pixels are left alone.
        if (depths_[i] < kFar &&
            std::min(depths_[i - 1], depths_[i - area_.width]) + kGap < depths_[i]) {
          canvas_.Shade({x, y, 1, 1}, 0.7f);
        }
      }
    }
    canvas_.origin_x = perspective_ ? 0 : -area_.x;
    canvas_.origin_y = perspective_ ? 0 : -area_.y;
    return canvas_.Trimmed();
  }

 private:
  Ray RayThrough(int x, int y) const {
    const float right = area_.x + x + 0.5f, up = -(area_.y + y + 0.5f);
    if (perspective_) return {{}, {right / kFocalLength, up / kFocalLength, -1}};
    return {{right, up, 0}, {0, 0, -1}};
  }

  // The pixels that a part may show on.
  Rect Cover(const Part& part) const {
    float left = kFar, right = -kFar, top = kFar, bottom = -kFar;
    for (int corner = 0; corner < 8; ++corner) {
      Vec p = part.center + part.x * kBothSides[corner & 1] + part.y * kBothSides[corner >> 1 & 1] +
              part.z * kBothSides[corner >> 2];
      // The clamp keeps a corner level with the eye or behind it from dividing by zero or flipping
      // over.
      if (perspective_) p = p * (kFocalLength / std::max(-p.z, 1.f));
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, -p.y);
      bottom = std::max(bottom, -p.y);
    }
    // A part outside the area gets a width or height of zero or less, for which the loops in
    // Expose do not run.
    const int x = std::max(Floor(left) - area_.x, 0), y = std::max(Floor(top) - area_.y, 0);
    return {x, y, std::min(Floor(right) + 1 - area_.x, area_.width) - x,
            std::min(Floor(bottom) + 1 - area_.y, area_.height) - y};
  }

  Rect area_;
  bool perspective_;
  Canvas canvas_;
  std::vector<float> depths_;
};

Model& Model::Ball(Vec center, float radius, Material material) {
  return Egg(center, {radius, radius, radius}, material);
}

Model& Model::Egg(Vec center, Vec radii, Material material) {
  parts_.push_back(
      {Shape::Ball, material, {radii.x, 0, 0}, {0, radii.y, 0}, {0, 0, radii.z}, center});
  return *this;
}

Model& Model::Block(Vec center, Vec half_size, Material material) {
  Egg(center, half_size, material);
  parts_.back().shape = Shape::Block;
  return *this;
}

Model& Model::Rod(Vec from, Vec to, float from_radius, float to_radius, Material material) {
  const Vec half = (to - from) * 0.5f;
  const float radius = std::max(from_radius, to_radius);
  // Needs a direction that is not parallel to the rod. The slight tilt serves rods along z, for
  // which a plain (0, 0, 1) would give a zero vector. The two ends must differ.
  const Vec x = Unit(Cross(half, {0.013f, 0.007f, 1}));
  // The larger radius goes into the axes, so the shape stays inside the unit box that Cover
  // projects: radii 7 and 6 become 1 and 0.857 on axes of length 7.
  parts_.push_back({Shape::Rod, material, x * radius, half, Unit(Cross(x, half)) * radius,
                    from + half, from_radius / radius, to_radius / radius});
  return *this;
}

Model& Model::Limb(Vec from, Vec to, float from_radius, float to_radius, Material material) {
  Rod(from, to, from_radius, to_radius, material);
  return Ball(from, from_radius, material).Ball(to, to_radius, material);
}

Model& Model::Add(const Model& other) {
  parts_.insert(parts_.end(), other.parts_.begin(), other.parts_.end());
  return *this;
}

Model& Model::Move(Vec offset) {
  for (Part& part : parts_) part.center = part.center + offset;
  return *this;
}

// Maps the unit vectors to x, y and z. Centres are mapped too, so parts swing about the model's
// origin, not about their own middles.
Model& Model::Transform(Vec x, Vec y, Vec z) {
  for (Part& part : parts_) {
    for (Vec* v : {&part.x, &part.y, &part.z, &part.center}) *v = x * v->x + y * v->y + z * v->z;
  }
  return *this;
}

Model& Model::Scale(Vec factors) {
  return Transform({factors.x, 0, 0}, {0, factors.y, 0}, {0, 0, factors.z});
}

Model& Model::Yaw(float angle) {
  return Transform({Cos(angle), 0, -Sin(angle)}, {0, 1, 0}, {Sin(angle), 0, Cos(angle)});
}

Model& Model::Pitch(float angle) {
  return Transform({1, 0, 0}, {0, Cos(angle), Sin(angle)}, {0, -Sin(angle), Cos(angle)});
}

Model& Model::Roll(float angle) {
  return Transform({Cos(angle), Sin(angle), 0}, {-Sin(angle), Cos(angle), 0}, {0, 0, 1});
}

Model& Model::Stain(Color color, float share) {
  for (Part& part : parts_) part.material.color = Mix(part.material.color, color, share);
  return *this;
}

Model::Extent Model::Measure() const {
  if (parts_.empty()) return {};
  Extent extent{{kFar, kFar, kFar}, {-kFar, -kFar, -kFar}};
  for (const Part& part : parts_) {
    for (float Vec::*axis : {&Vec::x, &Vec::y, &Vec::z}) {
      const float x = std::abs(part.x.*axis), y = std::abs(part.y.*axis),
                  z = std::abs(part.z.*axis);
      // How far the shape extends along one world axis. With axis shares of 3, 4 and 0, a ball
      // reaches 5 and a block 7. A rod is taken at its full width even where it tapers.
      const float reach = part.shape == Shape::Ball    ? std::sqrt(x * x + y * y + z * z)
                          : part.shape == Shape::Block ? x + y + z
                                                       : y + std::sqrt(x * x + z * z);
      extent.low.*axis = std::min(extent.low.*axis, part.center.*axis - reach);
      extent.high.*axis = std::max(extent.high.*axis, part.center.*axis + reach);
    }
  }
  return extent;
}

Canvas Model::Photograph() const {
  const Extent extent = Measure();
  const int left = Floor(extent.low.x), top = Floor(-extent.high.y);
  Film film({left, top, Floor(extent.high.x) + 1 - left, Floor(-extent.low.y) + 1 - top}, false);
  for (const Part& part : parts_) film.Expose(part);
  return film.Develop();
}

Canvas Model::PhotographInView() const {
  Film film({-160, -100, 320, 200}, true);
  for (const Part& part : parts_) film.Expose(part);
  return film.Develop();
}

}  // namespace tw::sample
