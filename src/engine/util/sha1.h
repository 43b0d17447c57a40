// SHA-1 digests, by which peers compare their data files and substitute music is looked up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/m_bytes.h"

namespace tw {

using Sha1Digest = std::array<uint8_t, 20>;

// A new context is ready to be fed.
struct Sha1Context {
  std::array<uint32_t, 5> chain = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  uint64_t length = 0;
  std::array<uint8_t, 64> block = {};
};

inline void SHA1_Start(Sha1Context& context) { context = {}; }
void SHA1_Feed(Sha1Context& context, Bytes bytes);
void SHA1_FeedInt32(Sha1Context& context, uint32_t value);          // Most significant byte first.
void SHA1_FeedString(Sha1Context& context, std::string_view text);  // With a terminating zero.
Sha1Digest SHA1_Finish(Sha1Context context);

Sha1Digest SHA1_Of(Bytes bytes);
std::string SHA1_ToHex(const Sha1Digest& digest);  // Lower case.

}  // namespace tw
