/*
 * Turns a table of linked animation states into the sprite lumps of a WAD. FindPoses follows the
 * states from each actor's starts and gives the frames it meets an action and a place in its run.
 * Write then goes through the rows, draws their frames in those poses, and fails if a sprite in
 * the states has no row. Held weapons are drawn in perspective before the eye; other figures are
 * scaled to the row's size and photographed from slightly above.
 */
#include "sampledata/kit/figures/sprite_set.h"

#include <set>

#include "sampledata/kit/art/noise.h"
#include "sampledata/kit/words.h"

namespace tw::sample {
namespace {

constexpr float kLookDown = 9;  // Degrees; enough to show the top of a box.

// Relies on the order of the enum: the held stagings must come last, starting with Gun.
bool IsHeld(Staging staging) { return staging >= Staging::Gun; }

bool IsEnd(const Pose& pose) { return pose.action == Action::Die || pose.action == Action::Burst; }

// Falls over backwards, turning side on, and ends flat on the floor in a pool.
Model Fallen(Model body, float size, float progress) {
  // Squared so that the fall starts slowly: halfway through, the body has tipped by 22.5 of its 90
  // degrees.
  const float fall = progress * progress;
  body.Stain(kBlood * 0.6f, 0.3f * progress).Pitch(-90 * fall).Yaw(-65 * progress);
  const Model::Extent extent = body.Measure();
  const float sink = 0.2f * fall * (extent.high.y - extent.low.y);
  // Caps the final height at about a third of the size, without stretching a body that is already
  // lower. With size 56 and a height of 40 it is 18.48 / 40 = 0.46.
  const float flatten = std::min(1.f, 0.33f * size / (extent.high.y - extent.low.y));
  body.Move({-(extent.low.x + extent.high.x) / 2, -extent.low.y - sink,
             -(extent.low.z + extent.high.z) / 2})
      .Scale({1, std::lerp(1.f, flatten, fall), 1});
  // Added after the flattening, so the pool keeps its own shape. At progress 0 it has no volume
  // and is not drawn.
  return body.Egg({}, Vec{0.42f, 0.02f, 0.5f} * size * progress, kBlood);
}

// Pieces fly apart and come down as a heap.
Model Pieces(Color one, Color other, float size, float progress) {
  Model pieces;
  for (int i = 0; i < 24; ++i) {
    const float spread = 0.3f + 0.7f * progress;
    // The hashes depend on the piece alone, so each piece keeps its course from frame to frame.
    // The factor on its rise drops from 0.95 to 0.07 as the spread grows from 0.3 to 1.
    const float rise = Hash(i, 2) * (0.95f - 0.88f * progress * progress);
    pieces.Ball({(Hash(i, 1) - 0.5f) * spread, 0.03f + rise, (Hash(i, 3) - 0.5f) * spread},
                0.03f + 0.05f * Hash(i, 4), i % 2 ? one : other);
  }
  return pieces.Scale(size);
}

Model Staged(const Figure& figure, int size, const Look& look, const Pose& pose) {
  const auto build = [&](const Pose& wanted) {
    Model model = figure.build(look, wanted);
    if (figure.staging == Staging::Weapon) model.Yaw(80).Move({-8, 4, 0});
    return model;
  };
  // Measured in the default pose, not the wanted one, so that a figure keeps its scale through an
  // animation.
  const Model::Extent rest = build({}).Measure();
  const float length = figure.staging == Staging::Missile ? rest.high.z - rest.low.z : 0;
  // The largest dimension becomes the size. A gem 13 high and 12 wide, asked for at 15, is scaled
  // by 15 / 13.
  const float scale =
      size / std::max({rest.high.y, rest.high.y - rest.low.y, rest.high.x - rest.low.x, length});
  Model model = build(pose).Scale(scale);

  if (figure.staging == Staging::Creature) {
    if (pose.action == Action::Pain) return model.Stain(kRed, 0.25f).Pitch(-14);
    if (pose.action == Action::Die) return Fallen(model, size, pose.progress());
    if (pose.action == Action::Burst) return Pieces(kBlood, look.main, size, pose.progress());
  } else if (figure.staging == Staging::Missile && IsEnd(pose)) {
    // The blast must not itself be staged as a missile, or this call would repeat without end.
    return Staged(figure::kBlast, 2 * size, {look.trim, kYellow}, pose);
  } else if (figure.staging == Staging::Object && IsEnd(pose)) {
    return Pieces(look.main, look.trim, size, pose.progress());
  }
  return model;
}

bool Glows(Color color) { return std::max({color.r, color.g, color.b}) > 200; }

Model MuzzleFlash(Color color, const Pose& pose) {
  Model flash;
  // Each spike is added and then turned with those before it; seven turns of 51 degrees nearly
  // close the circle. The lengths run through 7, 8 and 9.
  for (int i = 0; i < 7; ++i) flash.Rod({}, {0, 7.f + i % 3, 0}, 2.2f, 0.2f, Glow(color)).Roll(51);
  return flash.Ball({}, 3.6f, Glow(Mix(color, kWhite, 0.5f)))
      .Roll(25.f * pose.step)
      .Scale(1 + pose.cycle() / 2);
}

// How far an attack has carried the weapon from rest. A short one returns through the same frames.
float Effort(const Pose& pose) {
  if (pose.action != Action::Attack) return 0;
  // With five steps the sine gives 0.5, 0.87, 1, 0.87 and 0.5, so the weapon goes out and comes
  // back.
  return pose.steps <= 3 ? pose.progress() : std::sin(kPi * (pose.step + 1) / (pose.steps + 1));
}

Canvas DrawHeld(const Figure& figure, int percent, const Look& look, const Pose& pose) {
  Model model = figure.build(look, pose).Scale(percent / 100.f);
  // Taken before the hands are added, so it is the weapon's own front end. A flash replaces the
  // model and sits just beyond that point, then goes through the same placing as the weapon.
  const float length = model.Measure().high.z;
  if (pose.action == Action::Flash) {
    model = MuzzleFlash(Glows(look.trim) ? look.trim : kOrange, pose).Move({0, 6.5f, length + 2});
  } else {
    model.Egg({0, -0.5f, -0.5f}, {3.2f, 3.2f, 3.4f}, kBrown)
        .Limb({1.9f, 1.8f, -2}, {2, 2.2f, 2}, 1.2f, 1, kBrown)
        .Limb({-0.5f, -2, -3}, {-5, -9, -11}, 2.8f, 4, kMoss);
  }
  const float effort = Effort(pose);
  if (figure.staging == Staging::Gun) {
    // A length of 20 gives 28; from 27 upwards it stays at 21.
    const float reach = std::max(21.f, 48 - length);  // A short gun is held further out.
    // One or two frames are the kick of a shot; more are the work of reloading.
    const float lift = pose.steps > 2 ? effort : effort / 5;
    // Models face the camera, so the half turn points the weapon away from the eye. The move comes
    // last because turns go about the origin.
    model.Pitch(-7 - 20 * lift)
        .Roll(-25 * lift)
        .Yaw(180 + 14 * lift)
        .Move({0, -15.5f, 2 * effort - reach});
  } else if (figure.staging == Staging::Club) {
    model.Pitch(-60 + 40 * effort).Yaw(180 + 55 * effort).Move({14 - 12 * effort, -14, -28});
  } else {
    model.Pitch(-15).Yaw(200).Move({7 - 6 * effort, -11.5f + 4 * effort, -23 - 7 * effort});
  }
  Canvas canvas = model.PhotographInView();
  // A game holds a weapon at (1, 32) of the view when it is at rest.
  return canvas.WithOrigin(canvas.origin_x + 1, canvas.origin_y + 32);
}

void WriteFrame(WadWriter& wad, const Palette& palette, const SpriteRow& row,
                const std::string& name, char frame, const Pose& pose) {
  const Look look{row.main, row.trim};
  const Staging staging = row.figure.staging;
  // A single lump with view 0 serves all directions.
  if (IsEnd(pose) || (staging != Staging::Creature && staging != Staging::Missile)) {
    return wad.Add(name + frame + '0',
                   palette.Picture(DrawFigure(row.figure, row.size, look, pose)));
  }
  // The three views from the other side are mirror images.
  const Model model = Staged(row.figure, row.size, look, pose);
  for (int view = 0; view <= 4; ++view) {
    // View 1 of frame A yields A2A8, one picture for both sides. Views 0 and 4, front and back,
    // have no mirror partner and end in 1 and 5.
    std::string lump = name + frame + static_cast<char>('1' + view);
    if (view % 4 != 0) lump += {frame, static_cast<char>('9' - view)};
    // Turns a copy, since Yaw changes the model in place and the next view must start from the
    // front.
    wad.Add(lump, palette.Picture(Model(model).Yaw(-45.f * view).Pitch(kLookDown).Photograph()));
  }
}

}  // namespace

Canvas DrawFigure(const Figure& figure, int size, const Look& look, const Pose& pose, float turn) {
  if (IsHeld(figure.staging)) return DrawHeld(figure, size, look, pose);
  return Staged(figure, size, look, pose).Yaw(turn).Pitch(kLookDown).Photograph();
}

SpriteSet::SpriteSet(std::vector<StateLink> states) : states_(std::move(states)) {}

// Follows the states from one start to the next, and claims the frames that are still free.
void SpriteSet::Trace(Start start, const std::vector<Start>& actor, Poses& poses) const {
  std::set<int> stops{0};
  for (const Start& other : actor) {
    // The start's own state is left out, or the walk below would stop before its first step.
    if (other.state != start.state) stops.insert(other.state);
  }
  std::map<std::string, std::vector<Pose*>> claimed;
  // Ends at state 0, at another start of the actor, or on coming back to a state already passed.
  for (int state = start.state; stops.insert(state).second; state = states_[state].next) {
    const StateLink& row = states_[state];
    std::optional<Pose>& pose = poses[row.sprite][row.frame];
    if (pose) continue;
    std::vector<Pose*>& run = claimed[row.sprite];
    pose = Pose{start.action, static_cast<int>(run.size()), 1, row.bright};
    // The pointer stays valid because FindPoses has sized the frame lists before any tracing.
    run.push_back(&*pose);
  }
  for (const auto& [sprite, run] : claimed) {
    // The number of steps is known once the walk is over. It counts per sprite, as a chain may
    // pass through several.
    for (Pose* pose : run) pose->steps = static_cast<int>(run.size());
  }
}

SpriteSet::Poses SpriteSet::FindPoses() const {
  Poses poses;
  for (const StateLink& state : states_) {
    auto& frames = poses[state.sprite];
    // Makes room up to the highest frame used; frames that no walk reaches stay empty.
    frames.resize(std::max<size_t>(frames.size(), state.frame + 1));
  }
  // A weapon's resting frame recurs in its attack, while a corpse rests in a frame of a death.
  const auto trace_all = [&](Action action, auto wanted) {
    for (const std::vector<Start>& actor : actors_) {
      for (const Start& start : actor) {
        if (start.action == action && wanted(actor)) Trace(start, actor, poses);
      }
    }
  };
  const auto all = [](const std::vector<Start>&) { return true; };
  trace_all(Action::Walk, all);
  // Actors that do nothing but stand wait for the last round below, so that deaths claim shared
  // frames first. Starts at state 0 do not count as doing something.
  trace_all(Action::Stand, [](const std::vector<Start>& actor) {
    return std::any_of(actor.begin(), actor.end(), [](Start start) {
      return start.action != Action::Stand && start.state != 0;
    });
  });
  for (const Action action :
       {Action::Attack, Action::Pain, Action::Die, Action::Burst, Action::Flash, Action::Stand}) {
    trace_all(action, all);
  }
  return poses;
}

void SpriteSet::Write(WadWriter& wad, const Palette& palette,
                      std::span<const SpriteRow> rows) const {
  Poses poses = FindPoses();
  wad.Add("S_START");
  for (const SpriteRow& row : rows) {
    for (const std::string& name : Words(row.names)) {
      // Copied before the entry is erased. What remains in the map at the end is then just the
      // sprites that no row has named.
      const auto frames = poses[name];
      poses.erase(name);
      // A name that no state uses still gets one frame, A.
      const int count = std::max(static_cast<int>(frames.size()), 1);
      Pose pose;
      for (int i = 0; i < count; ++i) {
        // A frame that only code leads to is another flash, or else a part of an idle loop.
        const Pose spare{pose.action == Action::Flash ? Action::Flash : Action::Stand, i, count};
        pose = frames.empty() ? spare : frames[i].value_or(spare);
        WriteFrame(wad, palette, row, name, static_cast<char>('A' + i), pose);
      }
    }
  }
  wad.Add("S_END");
  std::string missing;
  for (const auto& [name, frames] : poses) missing += " " + name;
  if (!missing.empty()) Fail("sprites without a row:" + missing);
}

}  // namespace tw::sample
