/*
 * Turns the lumps between the sprite markers into a table of frames for each sprite, with eight
 * pictures to a frame. R_LoadSpriteSizes has to run first, as it fills the list of measured lumps
 * that R_InitSprites searches once for each name. The frames built there are what R_SpriteFrames
 * hands out. R_InitSprites also resets the record by which R_CacheSpriteLump gives each picture
 * its full check only once.
 */
#include "render/r_sprite_defs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/util/m_bytes.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "render/r_rules.h"

namespace tw {
namespace {

constexpr size_t kSpriteNameLength = 4;

struct {
  std::vector<SpritePicture> marked;  // The lumps between the markers.
  std::vector<std::vector<SpriteFrame>> frames;
  std::vector<bool> checked;  // By lump.
} sprites;

// Only the header is read: the columns are checked when the picture is first drawn, since markers
// and unused lumps may lie in the range too.
SpritePicture Measure(int lump) {
  ByteReader header(W_CacheLumpNum(lump, ZT_CACHE));
  SpritePicture picture{.lump = lump};
  picture.width = Units(header.I16());
  header.Skip(2);
  picture.left_offset = Units(header.I16());
  picture.top_offset = Units(header.I16());
  return picture;
}

bool IsMissing(const SpritePicture& picture) { return picture.lump < 0; }

// Collects the frames of one sprite.
class SpriteBuilder {
 public:
  explicit SpriteBuilder(std::string_view name) : name_(name) {}

  // Only the first four characters count, so the sprite TROO owns TROOA1 and TROOA2A8 alike.
  bool Owns(std::string_view lump_name) const {
    const std::string_view own = std::string_view(name_).substr(0, kSpriteNameLength);
    const std::string_view other = lump_name.substr(0, kSpriteNameLength);
    return render_rules.sprite_names_match_case ? own == other : M_EqualsNoCase(own, other);
  }

  // Rotation 0 fills all eight slots with one picture, while 1 to 8 fill a single slot: 'C' and
  // '3' give frame 2, slot 2.
  void R_InstallSpriteLump(const SpritePicture& picture, char letter, char digit) {
    const int number = letter - 'A';
    const int rotation = digit - '0';
    // A lump name that ends too early arrives here as '\0', which makes both numbers negative and
    // so is fatal too.
    if (number < 0 || number >= render_rules.max_sprite_frames || rotation < 0 ||
        rotation > kSpriteRotations) {
      I_Error("R_InstallSpriteLump: Bad frame characters in lump %i", picture.lump);
    }
    // Letters may come in any order. Frames skipped by the growth keep lump -1, by which Finish
    // finds them.
    if (number >= std::ssize(frames_)) frames_.resize(number + 1);

    SpriteFrame& frame = frames_[number];
    // Slot 0 alone can't tell the two kinds of frame apart, since rotation 1 fills it as well;
    // `rotates` decides.
    const bool has_single_picture = !frame.rotates && !IsMissing(frame.pictures[0]);
    if (rotation == 0 && has_single_picture) Fail(number, "has multip rot=0 lump");
    if (rotation == 0 ? frame.rotates : has_single_picture) {
      Fail(number, "has rotations and a rot=0 lump");
    }

    if (rotation == 0) return frame.pictures.fill(picture);
    if (!IsMissing(frame.pictures[rotation - 1])) {
      I_Error("R_InitSprites: Sprite %s : %c : %c has two lumps mapped to it", name_.c_str(),
              letter, digit);
    }
    frame.rotates = true;
    frame.pictures[rotation - 1] = picture;
  }

  std::vector<SpriteFrame> Finish(bool required) {
    if (required && frames_.empty()) {
      I_Error("R_InitSprites: No lumps found for sprite %s", name_.c_str());
    }
    for (int number = 0; number < std::ssize(frames_); ++number) {
      // A gap below the highest letter is fatal even when `required` is false: with lumps for A
      // and C only, frame B fails here.
      if (std::ranges::none_of(frames_[number].pictures, IsMissing)) continue;
      if (frames_[number].rotates) Fail(number, "is missing rotations");
      I_Error("R_InitSprites: No patches found for %s frame %c", name_.c_str(), 'A' + number);
    }
    // This empties the builder, so it must be the last call on it.
    return std::move(frames_);
  }

 private:
  [[noreturn]] void Fail(int frame, const char* fault) const {
    I_Error("R_InitSprites: Sprite %s frame %c %s", name_.c_str(), 'A' + frame, fault);
  }

  std::string name_;
  std::vector<SpriteFrame> frames_;
};

// A lump is named for its sprite, a frame letter and a rotation digit. A second letter and digit
// say where it serves mirrored.
std::vector<SpriteFrame> BuildSprite(std::string_view name, SpriteOptions options) {
  SpriteBuilder builder(name);
  for (SpritePicture picture : sprites.marked) {
    const std::string_view lump_name = W_LumpName(picture.lump);
    if (!builder.Owns(lump_name)) continue;

    const auto at = [&](size_t i) { return i < lump_name.size() ? lump_name[i] : '\0'; };
    // For TROOA2A8 this call fills slot 1, and the mirrored one below fills slot 7, always with
    // the marked lump.
    builder.R_InstallSpriteLump(
        options.replace_by_name ? Measure(W_GetNumForName(lump_name)) : picture, at(4), at(5));
    // `picture` is a copy made by the loop, so the flag doesn't leak into the marked list, which
    // later names search again.
    picture.mirrored = true;
    if (at(6) != '\0') builder.R_InstallSpriteLump(picture, at(6), at(7));
  }
  return builder.Finish(options.require_all);
}

}  // namespace

void R_LoadSpriteSizes(void (*progress)(int index)) {
  const int first = W_GetNumForName(DEH_LookupString("S_START")) + 1;
  const int end = W_GetNumForName(DEH_LookupString("S_END"));
  sprites.marked.clear();
  for (int lump = first; lump < end; ++lump) {
    if (progress) progress(lump - first);
    sprites.marked.push_back(Measure(lump));
  }
}

void R_InitSprites(std::span<const std::string_view> names, SpriteOptions options) {
  sprites.frames.clear();
  // Sized by the lumps present now, and indexed without a check by R_CacheSpriteLump, which
  // therefore can't be used before this.
  sprites.checked.assign(W_NumLumps(), false);
  for (const std::string_view name : names) {
    // A name without lumps still adds an empty entry, or the sprites after it would shift to wrong
    // numbers.
    sprites.frames.push_back(BuildSprite(DEH_LookupString(name), options));
  }
}

int R_SpriteCount() { return static_cast<int>(sprites.frames.size()); }

// The index isn't checked here; the span lasts until the next R_InitSprites.
std::span<const SpriteFrame> R_SpriteFrames(int sprite) { return sprites.frames[sprite]; }

Patch R_CacheSpriteLump(int lump) {
  if (sprites.checked[lump]) return Patch::Trusted(W_CacheLumpNum(lump, ZT_CACHE));
  // The mark belongs to the lump number, not to the cached block, so a lump that is read in again
  // later isn't checked again.
  sprites.checked[lump] = true;
  return V_CachePatch(lump);
}

}  // namespace tw
