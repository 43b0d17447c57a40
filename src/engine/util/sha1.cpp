/*
 * Computes SHA-1 over a stream of bytes. Every feeding function ends in FeedByte, which fills the
 * context's block and has DigestBlock fold it into the chain whenever 64 bytes are complete.
 * SHA1_Finish pads through the same path and then reads the digest out of the chain, so the result
 * depends only on the order of the bytes and not on how they were split into calls.
 */
#include "engine/util/sha1.h"

#include <bit>

#include "engine/util/m_string.h"

namespace tw {
namespace {

// The round function plus the round constant, from FIPS 180-1.
uint32_t Mix(int round, uint32_t b, uint32_t c, uint32_t d) {
  if (round < 20) return ((b & c) | (~b & d)) + 0x5A827999;
  if (round < 40) return (b ^ c ^ d) + 0x6ED9EBA1;
  if (round < 60) return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
  return (b ^ c ^ d) + 0xCA62C1D6;
}

// Expands the block to 80 words, runs 80 rounds on a copy of the chain and adds the outcome to it.
// The chain thus carries every earlier block into the next.
void DigestBlock(Sha1Context& context) {
  uint32_t words[80];
  ByteReader reader(context.block);
  for (int i = 0; i < 16; ++i) words[i] = reader.BigU32();
  for (int i = 16; i < 80; ++i) {
    words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
  }

  std::array<uint32_t, 5> values = context.chain;
  for (int round = 0; round < 80; ++round) {
    const auto [a, b, c, d, e] = values;
    values = {std::rotl(a, 5) + Mix(round, b, c, d) + e + words[round], a, std::rotl(b, 30), c, d};
  }
  for (size_t i = 0; i < values.size(); ++i) context.chain[i] += values[i];
}

void FeedByte(Sha1Context& context, uint8_t byte) {
  // The total length also gives the place in the block: byte 64 goes to place 0, which is free
  // because the full block was digested at once.
  context.block[context.length++ % context.block.size()] = byte;
  if (context.length % context.block.size() == 0) DigestBlock(context);
}

}  // namespace

void SHA1_Feed(Sha1Context& context, Bytes bytes) {
  for (const uint8_t byte : bytes) FeedByte(context, byte);
}

void SHA1_FeedInt32(Sha1Context& context, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    FeedByte(context, static_cast<uint8_t>(value >> shift));
  }
}

void SHA1_FeedString(Sha1Context& context, std::string_view text) {
  SHA1_Feed(context, AsBytes(text));
  // The zero marks where a text ends, so feeding "ab" and "c" differs from feeding "a" and "bc".
  FeedByte(context, 0);
}

// The context is a copy, so padding does not disturb the caller's, which can be fed further.
Sha1Digest SHA1_Finish(Sha1Context context) {
  // Taken before the padding, which also counts towards the length.
  const uint64_t bits = context.length * 8;
  // Zeros follow until 8 bytes are left in a block. A message of 3 bytes gets this byte and 52
  // zeros, reaching 56; one of 60 runs on into a second block. The length then completes the block
  // and so triggers the last DigestBlock.
  FeedByte(context, 0x80);
  while ((context.length + sizeof bits) % context.block.size() != 0) FeedByte(context, 0);
  SHA1_FeedInt32(context, static_cast<uint32_t>(bits >> 32));
  SHA1_FeedInt32(context, static_cast<uint32_t>(bits));

  Sha1Digest digest;
  for (size_t i = 0; i < digest.size(); ++i) {
    // Top byte of each word first: byte 5 is chain[1] shifted right by 16.
    digest[i] = static_cast<uint8_t>(context.chain[i / 4] >> (24 - 8 * (i % 4)));
  }
  return digest;
}

Sha1Digest SHA1_Of(Bytes bytes) {
  Sha1Context context;
  SHA1_Feed(context, bytes);
  return SHA1_Finish(context);
}

std::string SHA1_ToHex(const Sha1Digest& digest) {
  std::string hex;
  for (const uint8_t byte : digest) hex += M_Format("%02x", byte);
  return hex;
}

}  // namespace tw
