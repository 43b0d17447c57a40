/*
 * Pins down the constant tables and the state notation, where one changed value would alter how a
 * game plays out. Large tables are compared by digest or sum, angles and random draws by chosen
 * values, and expanded states as one line of text.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/util/sha1.h"
#include "world/m_random.h"
#include "world/p_angles.h"
#include "world/p_rules.h"
#include "world/p_states.h"

namespace tw {
namespace {

// Each entry is written as 32 bits, so signed and unsigned tables hash alike, and the order and
// number of entries count too.
template <typename Table>
std::string Digest(const Table& table) {
  ByteWriter words;
  for (const auto entry : table) words.U32(entry);
  return SHA1_ToHex(SHA1_Of(words.bytes()));
}

TEST(AngleTables, HaveTheDigestsThatDemosWereRecordedWith) {
  EXPECT_EQ(Digest(kFineSine), "d984220eaea589f3a32120ac0fcbc7e9f3feceda");
  EXPECT_EQ(Digest(kFineTangent), "52424d6aafb5cf8b03fe2546aed0770dba9fd5ef");
  EXPECT_EQ(Digest(kTangentToAngle), "6ea43e4d4f569aa053d7e2d852cc7f01c5afd325");
}

TEST(AngleTables, EachOctantIsMeasuredFromItsOwnAxis) {
  constexpr Angle kHalfSlope = 316933408;  // atan(1/2)
  // A full circle is 2^32. Octants that count back from an axis start one below it, as in
  // 0x3FFFFFFF for (1, 2), except the last, which subtracts from 0 and wraps round.
  const struct {
    int dx, dy;
    Angle angle;
  } cases[] = {{0, 0, 0},
               {2, 1, kHalfSlope},
               {1, 2, 0x3FFFFFFF - kHalfSlope},
               {-1, 2, 0x40000000 + kHalfSlope},
               {-2, 1, 0x7FFFFFFF - kHalfSlope},
               {-2, -1, 0x80000000 + kHalfSlope},
               {-1, -2, 0xBFFFFFFF - kHalfSlope},
               {1, -2, 0xC0000000 + kHalfSlope},
               {2, -1, 0 - kHalfSlope}};
  for (const auto& c : cases) {
    EXPECT_EQ(AngleOf(Units(c.dx), Units(c.dy)), c.angle) << c.dx << "," << c.dy;
  }
}

TEST(Random, TheStreamsAreIndependentAndStartAtEntryOne) {
  EXPECT_EQ(std::accumulate(kStandardRandomTable.begin(), kStandardRandomTable.end(), 0), 32986);
  M_ResetRandom();
  EXPECT_EQ(P_GameRandom(), 8);
  EXPECT_EQ(M_OtherRandom(), 8);
  EXPECT_EQ(P_RandomSpread(), 109 - 220);
  // Three game draws are done, one above and two in the spread. These 252 make 255, so the next
  // wraps to entry 0 and the one after gives entry 1 again.
  for (int i = 3; i < 255; ++i) P_GameRandom();
  EXPECT_EQ(P_GameRandom(), 0);
  EXPECT_EQ(P_GameRandom(), 8);
}

// The values are row numbers, so they must agree with where the sequences below put their labels:
// three frames from row 2 bring Shoot to row 5.
enum class State { None, Walk = 2, Shoot = 5, Die = 6 };
enum class Sprite { Body, Gibs };
enum class Action { None, Step, Fire };
using Sequence = StateSequence<State, Sprite, Action>;

constexpr Sequence kSequences[] = {
    Sequence{State::Walk, Sprite::Body}
        .Frames("AAC", 4_tics, Action::Step)
        .Label(State::Shoot)
        .Bright("D", 8_tics, Action::Fire)
        .Loop(),
    Sequence{State::Die, Sprite::Body}.Frames("E", 5_tics).With(Sprite::Gibs).Stay("A"),
};

TEST(StateNotation, ExpandsToNumberedRows) {
  constexpr auto rows = ExpandStates<8, Sequence>({kSequences});
  std::string text;
  for (const auto& row : rows) {
    // A row reads sprite, frame letter, * if bright, tics/action>next. Thus 0D*8/2>2 is row 5,
    // whose loop returns to the start of its sequence at Walk, not to the Shoot label.
    text += std::to_string(static_cast<int>(row.sprite)) + char('A' + (row.frame & 31)) +
            (row.frame & kFrameBright ? "*" : "") + std::to_string(row.tics) + "/" +
            std::to_string(static_cast<int>(row.action)) + ">" +
            std::to_string(static_cast<int>(row.next)) + " ";
  }
  EXPECT_EQ(text, "0A-1/0>0 0A-1/0>0 0A4/1>3 0A4/1>4 0C4/1>5 0D*8/2>2 0E5/0>7 1A-1/0>0 ");
}

}  // namespace
}  // namespace tw
