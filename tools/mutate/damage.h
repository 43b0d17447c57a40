// Seeded damage to bytes, to texts and to the lumps of a WAD file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw::mutate {

using Bytes = std::vector<uint8_t>;

// A small generator whose sequence is the same on every machine and with every compiler, so that
// a seed and a mutant number name one mutant for good.
class Random {
 public:
  Random(uint64_t seed, std::string_view stream, uint64_t number);
  uint64_t Next();
  uint32_t Below(uint32_t bound);  // 0 when the bound is 0.
  bool OneIn(uint32_t chances) { return Below(chances) == 0; }

 private:
  uint64_t state_;
};

// What the damage reads: bytes of a binary format, or lines of words.
enum class Grain { Binary, Text };

// One to three harms to a whole file or lump: bit flips, runs of bytes, truncation, numbers made
// large or off by one, bytes inserted or removed. Text also loses, repeats and swaps lines and
// words, and gains long words, large numbers and quotes. Returns a line that says what was done.
std::string Damage(Bytes& data, Grain grain, Random& random);

// As Damage, but every harm lands within [first, first + size), which keeps its length; truncation
// still cuts the whole. For a file's directory or a packet's header.
std::string DamageRange(Bytes& data, size_t first, size_t size, Random& random);

struct Lump {
  std::string name;
  Bytes data;
};

// Damage to a list of lumps: a lump dropped, repeated or emptied, two swapped, or one damaged.
std::string DamageLumps(std::vector<Lump>& lumps, Grain grain, Random& random);

}  // namespace tw::mutate
