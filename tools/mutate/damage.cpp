/*
 * Harms bytes, text or a list of lumps at random and returns words that say what was done. Each
 * choice is drawn from the Random passed in, so the same seed, stream, number and input lead to
 * the same harm again; adding or reordering a draw changes all that follows it. Damage picks text
 * or binary harm by the grain, DamageRange keeps the length unless it falls back to the whole
 * data, and DamageLumps changes the list itself or hands one lump to Damage.
 */
#include "damage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tw::mutate {
namespace {

// The splitmix64 step. Each operation can be undone, so two different inputs never give the same
// result.
uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
  x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
  return x ^ (x >> 31);
}

std::string Hex(size_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  // Tests after the first digit, so that zero gives "0x0". Digits come lowest first and go in at
  // the front: 0x2f yields "f", then "2f".
  do {
    text.insert(text.begin(), kDigits[value & 15]);
    value >>= 4;
  } while (value);
  return "0x" + text;
}

// Values that sit at the edges of what a field may hold.
constexpr std::array<uint32_t, 10> kEdges{0,      1,      0x7f,   0x80,       0xff,
                                          0x7fff, 0x8000, 0xffff, 0x7fffffff, 0xffffffff};

// Writes the low width bytes of the value, lowest first, and drops those that would fall past the
// end of the data.
void PutLittle(Bytes& data, size_t at, uint32_t value, size_t width) {
  for (size_t i = 0; i < width && at + i < data.size(); ++i) data[at + i] = value >> (8 * i) & 0xff;
}

// Bytes past the end count as zero, so a number cut off by the end still has a value.
uint32_t GetLittle(const Bytes& data, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width && at + i < data.size(); ++i)
    value |= uint32_t{data[at + i]} << (8 * i);
  return value;
}

// Harms that keep the length, within [first, first + size).
std::string HarmInPlace(Bytes& data, size_t first, size_t size, Random& random) {
  // The size must not be zero: Below would then give 0 and the harms would touch a byte outside
  // the range. Both callers check this first.
  const size_t at = first + random.Below(size);
  switch (random.Below(5)) {
    case 0: {
      const int flips = 1 + random.Below(8);
      for (int i = 0; i < flips; ++i) data[first + random.Below(size)] ^= 1 << random.Below(8);
      return "flipped " + std::to_string(flips) + " bits near " + Hex(at);
    }
    case 1: {
      // Clamped so that the run stops at the end of the range.
      const size_t run = std::min<size_t>(1 + random.Below(32), first + size - at);
      // Only the first five edges are drawn here, those that fit in one byte.
      const uint8_t fill = random.OneIn(2) ? random.Next() & 0xff : kEdges[random.Below(5)] & 0xff;
      for (size_t i = 0; i < run; ++i) data[at + i] = random.OneIn(3) ? random.Next() & 0xff : fill;
      return "overwrote " + std::to_string(run) + " bytes at " + Hex(at);
    }
    case 2:
    case 3: {
      // Numbers in these formats are little-endian and usually aligned to their width.
      const size_t width = random.OneIn(2) ? 4 : 2;
      // Alignment counts from the start of the range, not of the data: with first 10, at 17 and
      // width 4 the number starts at 10 + 7 / 4 * 4 = 14.
      const size_t aligned = first + (at - first) / width * width;
      const uint32_t value = random.OneIn(2) ? kEdges[random.Below(kEdges.size())]
                                             : static_cast<uint32_t>(random.Next());
      PutLittle(data, aligned, value, width);
      // The mask makes the report show what was stored: 0x7fffffff written with width 2 is told as
      // 0xffff.
      return "set the " + std::to_string(8 * width) + "-bit number at " + Hex(aligned) + " to " +
             Hex(value & (width == 4 ? 0xffffffff : 0xffff));
    }
    default: {
      const size_t width = random.OneIn(2) ? 4 : 2;
      const size_t aligned = first + (at - first) / width * width;
      const int step = random.OneIn(2) ? 1 : -1;
      // The sum wraps, so 0 moved down becomes all ones in either width.
      PutLittle(data, aligned, GetLittle(data, aligned, width) + step, width);
      return std::string("moved the number at ") + Hex(aligned) + (step > 0 ? " up" : " down") +
             " by one";
    }
  }
}

std::string HarmBinary(Bytes& data, Random& random) {
  // An empty input has no byte to index, and an earlier harm of the same Damage call may have
  // emptied it.
  if (data.empty()) {
    data.resize(1 + random.Below(16), random.Next() & 0xff);
    return "filled an empty input";
  }
  switch (random.Below(8)) {
    case 0: {
      // Always below the present size, so at least one byte goes and perhaps all of them.
      const size_t size = random.Below(data.size());
      data.resize(size);
      return "cut to " + std::to_string(size) + " bytes";
    }
    case 1: {
      // The extra place lets the insertion fall after the last byte.
      const size_t at = random.Below(data.size() + 1);
      const size_t run = 1 + random.Below(random.OneIn(4) ? 4096 : 16);
      Bytes inserted(run);
      for (uint8_t& byte : inserted) byte = random.OneIn(2) ? random.Next() & 0xff : 0;
      data.insert(data.begin() + at, inserted.begin(), inserted.end());
      return "inserted " + std::to_string(run) + " bytes at " + Hex(at);
    }
    case 2: {
      const size_t at = random.Below(data.size());
      const size_t run = std::min<size_t>(1 + random.Below(16), data.size() - at);
      data.erase(data.begin() + at, data.begin() + at + run);
      return "removed " + std::to_string(run) + " bytes at " + Hex(at);
    }
    // Five draws in eight keep the length.
    default:
      return HarmInPlace(data, 0, data.size(), random);
  }
}

std::vector<std::string> Lines(const Bytes& data) {
  // Starts with one empty line, so the result is never empty and HarmText can always pick a line.
  // A final newline gives a last empty line, which lets Join restore the bytes exactly.
  std::vector<std::string> lines{{}};
  for (uint8_t byte : data) {
    if (byte == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += static_cast<char>(byte);
    }
  }
  return lines;
}

Bytes Join(const std::vector<std::string>& lines) {
  Bytes data;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) data.push_back('\n');
    data.insert(data.end(), lines[i].begin(), lines[i].end());
  }
  return data;
}

// The places where a word starts, in a line.
std::vector<size_t> WordStarts(const std::string& line) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != ' ' && line[i] != '\t' &&
        (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      starts.push_back(i);
    }
  }
  return starts;
}

std::string HarmText(Bytes& data, Random& random) {
  std::vector<std::string> lines = Lines(data);
  const size_t at = random.Below(lines.size());
  // A reference into the vector, not to be used once a case has erased or inserted lines.
  std::string& line = lines[at];
  const std::string where = " in line " + std::to_string(at + 1);
  static constexpr std::array<std::string_view, 14> kWords{"2147483647", "-2147483648",
                                                           "4294967296", "-1",
                                                           "0",          "99999999999999999999",
                                                           "\"",         "\"\"",
                                                           "{",          "}",
                                                           "=",          "0x",
                                                           "@",          "#"};
  std::string said;
  switch (random.Below(8)) {
    case 0:
      lines.erase(lines.begin() + at);
      said = "removed line " + std::to_string(at + 1);
      break;
    case 1:
      lines.insert(lines.begin() + at, std::string(line));
      said = "repeated line " + std::to_string(at + 1);
      break;
    case 2: {
      const size_t other = random.Below(lines.size());
      std::swap(lines[at], lines[other]);
      said = "swapped lines " + std::to_string(at + 1) + " and " + std::to_string(other + 1);
      break;
    }
    case 3:
    case 4: {
      // A word becomes an edge of a number, a lone quote or bracket, or nothing at all.
      const std::vector<size_t> starts = WordStarts(line);
      const std::string word(kWords[random.Below(kWords.size())]);
      if (starts.empty()) {
        // A blank line has no word to replace, so it gains one.
        line += word;
      } else {
        const size_t start = starts[random.Below(starts.size())];
        size_t end = start;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        line.replace(start, end - start, random.OneIn(5) ? "" : word);
      }
      said = "replaced a word with '" + word + "'" + where;
      break;
    }
    case 5: {
      const size_t length = random.OneIn(2) ? 256 + random.Below(4096) : 1 + random.Below(64);
      line.insert(random.Below(line.size() + 1), std::string(length, 'A' + random.Below(26)));
      said = "inserted a word of " + std::to_string(length) + " letters" + where;
      break;
    }
    case 6: {
      const std::vector<size_t> starts = WordStarts(line);
      if (starts.size() >= 2) {
        const size_t first = starts[random.Below(starts.size())];
        // For the last word nothing is found, and the huge count that results makes erase run to
        // the end of the line. The blanks after a removed word stay.
        line.erase(first, line.find_first_of(" \t", first) - first);
      } else {
        line.clear();
      }
      said = "removed a word" + where;
      break;
    }
    default:
      // The lines are unchanged here, so this puts back the same bytes before the binary harm.
      data = Join(lines);
      return HarmBinary(data, random);
  }
  data = Join(lines);
  return said;
}

}  // namespace

// Mixing after each character makes the order of the letters count, and the number goes in last,
// so each numbered case of a stream has its own sequence.
Random::Random(uint64_t seed, std::string_view stream, uint64_t number) : state_(Mix(seed)) {
  for (char c : stream) state_ = Mix(state_ ^ static_cast<uint8_t>(c));
  state_ = Mix(state_ ^ number);
}

uint64_t Random::Next() {
  // The step is odd, so the state passes through all 2^64 values before it repeats.
  state_ += 0x9e3779b97f4a7c15;
  return Mix(state_);
}

// A bound of 0 gives 0 and draws nothing from the stream.
uint32_t Random::Below(uint32_t bound) { return bound ? Next() % bound : 0; }

std::string Damage(Bytes& data, Grain grain, Random& random) {
  std::string said;
  // Two times in three a single harm, otherwise one to three. Each harm works on the result of the
  // last.
  const int harms = 1 + (random.OneIn(3) ? random.Below(3) : 0);
  for (int i = 0; i < harms; ++i) {
    if (i) said += "; ";
    said += grain == Grain::Text ? HarmText(data, random) : HarmBinary(data, random);
  }
  return said;
}

std::string DamageRange(Bytes& data, size_t first, size_t size, Random& random) {
  // A range that is empty or runs past the data cannot be harmed in place. A usable one is still
  // passed over one time in eight, so that harms that change the length occur too.
  if (size == 0 || first + size > data.size() || random.OneIn(8)) {
    return HarmBinary(data, random);
  }
  std::string said;
  const int harms = 1 + (random.OneIn(3) ? random.Below(3) : 0);
  for (int i = 0; i < harms; ++i) {
    if (i) said += "; ";
    // The range stays valid through the loop because these harms keep the length.
    said += HarmInPlace(data, first, size, random);
  }
  return said;
}

std::string DamageLumps(std::vector<Lump>& lumps, Grain grain, Random& random) {
  if (lumps.empty()) return "nothing to damage";
  const size_t at = random.Below(lumps.size());
  // A lone lump goes straight to the default, so the list never becomes empty here. With more,
  // eight draws in twelve damage the contents of one lump.
  switch (lumps.size() > 1 ? random.Below(12) : 11) {
    case 0: {
      // Copied, as the lump is gone when the report is made.
      const std::string name = lumps[at].name;
      lumps.erase(lumps.begin() + at);
      return "dropped " + name;
    }
    case 1:
      lumps.insert(lumps.begin() + at, lumps[at]);
      return "repeated " + lumps[at].name;
    case 2: {
      const size_t other = random.Below(lumps.size());
      // The names stay in place, so each lump now carries the other's contents; if both draws pick
      // the same lump, nothing changes.
      std::swap(lumps[at].data, lumps[other].data);
      return "swapped the data of " + lumps[at].name + " and " + lumps[other].name;
    }
    case 3:
      lumps[at].data.clear();
      return "emptied " + lumps[at].name;
    default:
      return lumps[at].name + ": " + Damage(lumps[at].data, grain, random);
  }
}

}  // namespace tw::mutate
