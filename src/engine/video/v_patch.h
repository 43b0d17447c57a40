// Pictures stored as columns of posts. A Patch is a cheap view of a lump whose every column has
// been checked, so walking it needs no tests:
//
//   for (const Post post : patch.Column(x)) Draw(post.top, post.pixels);
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/system/z_zone.h"
#include "engine/util/m_bytes.h"

namespace tw {

// A run of opaque pixels. It may reach below the picture's height. A pad byte precedes and follows
// the pixels in memory.
struct Post {
  int top;
  Bytes pixels;
};

// The posts of one column, in stored order.
class PatchColumn {
 public:
  static constexpr uint8_t kEndMark = 0xff;
  static constexpr int kPostHeaderSize = 3;  // Top, length and a pad byte.
  static constexpr int kPostOverhead = kPostHeaderSize + 1;

  struct End {};
  struct Iterator {
    const uint8_t* post;

    Post operator*() const { return {post[0], {post + kPostHeaderSize, post[1]}}; }
    void operator++() { post += post[1] + kPostOverhead; }
    bool operator==(End) const { return post[0] == kEndMark; }
  };

  explicit PatchColumn(const uint8_t* first_post) : first_post_(first_post) {}

  Iterator begin() const { return {first_post_}; }
  End end() const { return {}; }

 private:
  const uint8_t* first_post_;
};

class Patch {
 public:
  static constexpr size_t kHeaderSize = 8;

  // An empty picture, which draws nothing.
  Patch() = default;

  // Nothing when a size is negative or a column runs out of the data. Takes a pass over the posts.
  static std::optional<Patch> Parse(Bytes data);

  // For bytes that Parse has accepted before.
  static Patch Trusted(Bytes data) { return Patch(data); }

  int width() const { return Field(0); }
  int height() const { return Field(2); }
  int left_offset() const { return Field(4); }
  int top_offset() const { return Field(6); }

  // The whole lump, and where in it a column's first post lies. x must be in 0..width - 1.
  Bytes bytes() const { return data_; }
  uint32_t ColumnOffset(int x) const {
    const uint8_t* entry = data_.data() + kHeaderSize + 4 * x;
    return entry[0] | entry[1] << 8 | entry[2] << 16 | uint32_t{entry[3]} << 24;
  }
  PatchColumn Column(int x) const { return PatchColumn(data_.data() + ColumnOffset(x)); }

 private:
  static constexpr uint8_t kEmpty[kHeaderSize] = {};

  explicit Patch(Bytes data) : data_(data) {}
  int Field(size_t offset) const {
    return static_cast<int16_t>(data_[offset] | data_[offset + 1] << 8);
  }

  Bytes data_{kEmpty};
};

// Caches and checks a picture; a malformed one is fatal. The view lasts as long as the cached lump:
// with ZT_CACHE, until the next zone allocation. Names pass through the patch-file string table.
Patch V_CachePatch(int lump, ZoneTag tag = ZT_CACHE);
Patch V_CachePatch(std::string_view name, ZoneTag tag = ZT_CACHE);

// The same for a lump of raw bytes (a screen, flat or table): its first `size` bytes, fatal when it
// has fewer.
Bytes V_CacheRaw(int lump, size_t size, ZoneTag tag = ZT_CACHE);
Bytes V_CacheRaw(std::string_view name, size_t size, ZoneTag tag = ZT_CACHE);

}  // namespace tw
