#include "morvant/game/deh_offsets.h"

#include <string_view>

namespace tw::morvant {
namespace {

// Rows whose addresses were known before the rest were laid out; the others take addresses of
// their own, one step apart, that no version's column shares with another.
constexpr ActionOffset kFirstAction{{77680, 80144, 80208}, Action{1}};
constexpr ActionOffset kSecondAction{{78608, 81104, 81168}, Action{2}};
constexpr ActionOffset kLastAction{{75952, 78384, 78448}, Action{kNumActions - 1}};

constexpr std::array<ActionOffset, kNumActions - 1> MakeActionOffsets() {
  std::array<ActionOffset, kNumActions - 1> rows{};
  for (int row = 0; row < std::ssize(rows); ++row) {
    const int32_t base = 76004 + 16 * row;
    rows[row] = {{base, base + 2468, base + 2536}, static_cast<Action>(row + 1)};
  }
  rows.front() = kFirstAction;
  rows[1] = kSecondAction;
  rows.back() = kLastAction;
  return rows;
}

// The lump names that the game looks up, which lay one after another in the executable's data;
// each took its length and a terminator, rounded up to four bytes.
constexpr const char* kLumpNames[] = {
    "COLORMAP", "TINTTAB", "SNDCURVE", "PNAMES",  "TEXTURE1", "TEXTURE2", "LOADING",
    "ENDTEXT",  "TITLE",   "CREDIT",   "ADVISOR", "DEMO1",    "DEMO2",    "DEMO3",
    "AUTOPAGE", "E2PAL",   "E2END",    "FINAL1",  "FINAL2",   "MAPE1",    "MAPE2",
    "MAPE3",    "IN_X",    "IN_YAH",   "F_SKY1",  "FLOOR04",  "FLAT513",  "FLOOR16",
    "FLOOR25",  "SKY1",    "SKY2",     "SKY3",    "M_MRVT",   "M_FSLOT",  "PAUSED",
};

constexpr int32_t kPlaypalOffset = 228;

constexpr auto MakeTextOffsets() {
  std::array<TextOffset, std::size(kLumpNames) + 3> rows{};
  rows[0] = {{kPlaypalOffset, kPlaypalOffset, kPlaypalOffset}, "PLAYPAL"};
  int32_t offset = kPlaypalOffset + 8;
  for (size_t i = 0; i < std::size(kLumpNames); ++i) {
    rows[i + 1] = {{offset, offset, offset}, kLumpNames[i]};
    offset += static_cast<int32_t>((std::string_view(kLumpNames[i]).size() + 4) & ~size_t{3});
  }
  rows[rows.size() - 2] = {{1240, 1252, 1252}, "E1M1:  FIRST MAP"};
  rows[rows.size() - 1] = {{3896, 4416, 4416}, "GAME SAVED"};
  return rows;
}

constexpr auto kTextOffsets = MakeTextOffsets();
static_assert(kTextOffsets[kTextOffsets.size() - 3].offsets[0] < 1240);

constexpr int32_t kUnsupported10[] = {0, 4, 64, 104, 160, 200};
constexpr int32_t kUnsupported12[] = {0, 4, 64, 104, 160, 200};
constexpr int32_t kUnsupported13[] = {0, 4, 64, 104, 160, 200};

}  // namespace

constexpr std::array<ActionOffset, kNumActions - 1> kActionOffsets = MakeActionOffsets();

std::span<const TextOffset> DEH_TextOffsets() { return kTextOffsets; }

std::span<const int32_t> DEH_UnsupportedTextOffsets(int version) {
  constexpr std::span<const int32_t> kLists[kNumPatchVersions] = {kUnsupported10, kUnsupported12,
                                                                  kUnsupported13};
  return kLists[version];
}

}  // namespace tw::morvant
