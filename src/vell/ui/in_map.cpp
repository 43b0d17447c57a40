/*
 * Keeps fixed tables of animations and level positions for three episodes and turns the one that
 * is played into a running map. The constructor loads the pictures, RestartAnimations sets the
 * first tic of each animation, and Animate then steps the frames that the draw methods show.
 * Without a map, the animation list stays empty and DrawProgress returns at once, so every call
 * does nothing.
 */
#include "vell/ui/in_map.h"

#include <algorithm>
#include <cstdio>

#include "engine/patch/deh_str.h"
#include "engine/video/v_video.h"
#include "world/m_random.h"
#include "world/p_game.h"

namespace tw::vell {

struct IntermissionAnim {
  static constexpr int kAlways = 0;

  int x;
  int y;
  int frames = 3;
  int period = 11;
  int level = kAlways;       // Otherwise it plays once, on the way to that level.
  bool after_count = false;  // It waits until the statistics have gone.
  int pictures_of = -1;      // Another animation whose pictures it borrows.
};

namespace {

constexpr int kSecretLevel = 8;

struct Place {
  int x;
  int y;
};

struct Episode {
  std::span<const IntermissionAnim> animations;
  Place nodes[kSecretLevel + 1];
};

constexpr IntermissionAnim kFirstAnimations[] = {
    {224, 104}, {184, 160}, {112, 136}, {72, 112}, {88, 96},
    {64, 48},   {192, 40},  {136, 16},  {80, 16},  {64, 24},
};
// Rows 0 to 6 show one still picture each, on the way to levels 1 to 7. Two rows belong to the
// secret level, and the last of them borrows the picture of row 4.
constexpr IntermissionAnim kSecondAnimations[] = {
    {.x = 128, .y = 136, .frames = 1, .level = 1},
    {.x = 128, .y = 136, .frames = 1, .level = 2},
    {.x = 128, .y = 136, .frames = 1, .level = 3},
    {.x = 128, .y = 136, .frames = 1, .level = 4},
    {.x = 128, .y = 136, .frames = 1, .level = 5},
    {.x = 128, .y = 136, .frames = 1, .level = 6},
    {.x = 128, .y = 136, .frames = 1, .level = 7},
    {.x = 192, .y = 144, .frames = 3, .level = kSecretLevel, .after_count = true},
    {.x = 128, .y = 136, .frames = 1, .level = kSecretLevel, .pictures_of = 4},
};
constexpr IntermissionAnim kThirdAnimations[] = {
    {104, 168}, {40, 136}, {160, 96}, {104, 80}, {120, 32}, {.x = 40, .y = 0, .period = 8},
};

// clang-format off
constexpr Episode kEpisodes[] = {
    {kFirstAnimations,  {{185, 164}, {148, 143}, {69, 122},  {209, 102}, {116, 89},
                         {166, 55},  {71, 56},   {135, 29},  {71, 24}}},
    {kSecondAnimations, {{254, 25},  {97, 50},   {188, 64},  {128, 78},  {214, 92},
                         {133, 130}, {208, 136}, {148, 140}, {235, 158}}},
    {kThirdAnimations,  {{156, 168}, {48, 154},  {174, 95},  {265, 75},  {130, 48},
                         {279, 23},  {198, 48},  {140, 25},  {281, 136}}},
};
// clang-format on

bool FitsScreen(Patch picture, Place at) {
  const int left = at.x - picture.left_offset();
  const int top = at.y - picture.top_offset();
  return left >= 0 && left + picture.width() <= kScreenWidth && top >= 0 &&
         top + picture.height() <= kScreenHeight;
}

}  // namespace

EpisodeMap::EpisodeMap(const IntermissionInfo& info, IntermissionPictures& pictures) : info_(info) {
  // DrawOnNode indexes kEpisodes without a check of its own and relies on this flag, which
  // DrawProgress tests first.
  exists_ = game.mode != GameMode::Commercial && info.episode >= 0 &&
            info.episode < std::ssize(kEpisodes);
  if (!exists_) return;
  splat_ = pictures.Hold("WISPLAT");
  markers_ = {pictures.Hold("WIURH0"), pictures.Hold("WIURH1")};
  for (const IntermissionAnim& row : kEpisodes[info.episode].animations) {
    // A row's position is part of its lump names, so reordering a table changes the pictures it
    // loads. In episode 1, row 8 borrows from row 4 and asks for WIA10400, not WIA10800.
    const int number = row.pictures_of >= 0 ? row.pictures_of : std::ssize(animations_);
    Animation& animation = animations_.emplace_back(Animation{&row});
    for (int frame = 0; frame < row.frames; ++frame) {
      animation.frames.push_back(
          pictures.Hold(DEH_FormatReplaced("WIA%d%.2d%.2d", info.episode, number, frame)));
    }
  }
}

void EpisodeMap::RestartAnimations(int clock) {
  for (Animation& animation : animations_) {
    const IntermissionAnim& row = *animation.row;
    animation.frame = -1;
    animation.next_tic = clock + 1;
    // Spreads the looping animations so that they do not step together. With a period of 11 and a
    // clock of 0, the first frame comes between tics 1 and 11.
    if (row.level == IntermissionAnim::kAlways) animation.next_tic += M_OtherRandom() % row.period;
  }
}

void EpisodeMap::Animate(int clock, bool counting) {
  for (Animation& animation : animations_) {
    // Compares for equality, so Animate must see every clock value in turn. An animation whose tic
    // is skipped would never move again.
    if (clock != animation.next_tic) continue;
    const IntermissionAnim& row = *animation.row;
    if (row.level == IntermissionAnim::kAlways) {
      animation.frame = (animation.frame + 1) % row.frames;
    } else if (row.level == info_.next && !(counting && row.after_count)) {
      // Plays once and then rests on the last frame: three frames run 0, 1, 2, 2.
      animation.frame = std::min(animation.frame + 1, row.frames - 1);
    }
    animation.next_tic += row.period;
  }
}

void EpisodeMap::DrawAnimations() const {
  for (const Animation& animation : animations_) {
    if (animation.frame < 0) continue;
    V_DrawPatch(animation.row->x, animation.row->y, animation.frames[animation.frame]);
  }
}

void EpisodeMap::DrawProgress(bool with_marker) const {
  if (!exists_) return;
  // After the secret level, the levels done are those before the next one. With next at 5, nodes 0
  // to 4 get a splat, and the secret node gets its own through did_secret.
  const int last = info_.last == kSecretLevel ? info_.next - 1 : info_.last;
  for (int level = 0; level <= last; ++level) DrawOnNode(level, {&splat_, 1});
  if (info_.did_secret) DrawOnNode(kSecretLevel, {&splat_, 1});
  if (with_marker) DrawOnNode(info_.next, markers_);
}

void EpisodeMap::DrawOnNode(int level, std::span<const Patch> choices) const {
  if (level < 0 || level > kSecretLevel) return;
  const Place at = kEpisodes[info_.episode].nodes[level];
  // Takes the first picture that lies wholly on the screen, which is why the marker comes in two
  // forms. The splat has no alternative, and if nothing fits, only a message is printed.
  for (const Patch picture : choices) {
    if (FitsScreen(picture, at)) return V_DrawPatch(at.x, at.y, picture);
  }
  std::printf("Could not place patch on level %d\n", level + 1);
}

}  // namespace tw::vell
