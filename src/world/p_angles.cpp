/*
 * Builds the sine, tangent and arctangent tables at compile time and turns offsets into angles
 * with the last of them. Tabulate evaluates a formula for each index, casts the result and then
 * lays the listed exceptions over it. AngleOf folds an offset into an eighth of a turn, where
 * SlopeAngle can look it up. Demos rely on exact entries, so even a reordering of the arithmetic
 * that changes its rounding matters.
 */
#include "world/p_angles.h"

#include <numbers>
#include <span>

namespace tw {
namespace {

// The tables are worked out by the compiler from plain series, so that they owe nothing to the
// mathematics library of the machine that a demo is played on.

constexpr double kPi = std::numbers::pi;

// Sums the Taylor series, making each term from the one before: n = 2 turns x into -x^3/6, and n =
// 4 turns that into x^5/120. Only arguments above pi are brought into range, so x must not lie far
// below -pi.
constexpr double SineOf(double x) {
  while (x > kPi) x -= 2 * kPi;
  double term = x;
  double sum = x;
  for (int n = 2; n < 32; n += 2) {
    term *= -x * x / (n * (n + 1));
    sum += term;
  }
  return sum;
}

// The divisor is the cosine, written as a sine. It uses the size of x alone, so opposite angles
// give exactly opposite tangents. At 90 degrees it would be zero, but the table's half steps stop
// short of that.
constexpr double TangentOf(double x) { return SineOf(x) / SineOf(kPi / 2 - (x < 0 ? -x : x)); }

// For 0 <= x <= 1, where each term is less than half the one before.
constexpr double ArcTangentOf(double x) {
  // Euler's series for the arctangent. For x = 1 the terms run 1/2, 1/6, 1/15 and so on toward
  // pi/4.
  double term = x / (1 + x * x);
  double sum = term;
  for (int n = 2; n < 112; n += 2) {
    term *= n * x * x / ((n + 1) * (1 + x * x));
    sum += term;
  }
  return sum;
}

// The middle of a fine step, in radians.
constexpr double FineRadians(int fine) { return (fine + 0.5) * 2 * kPi / kFineAngles; }

// Entries that demos need one rounding step away from their formula.
struct Exception {
  int index;
  int32_t value;
};

constexpr Exception kSineExceptions[] = {
    {455, 22433},   {1080, 48305},  {2268, 64600},  {3212, 41088},  {3324, 36556},  {3640, 22433},
    {3822, 13646},  {4147, -2588},  {4551, -22433}, {4959, -40299}, {5174, -48236}, {6722, -59189},
    {7111, -48305}, {7140, -47307}, {7170, -46251}, {7328, -40299}, {7396, -37550}, {7420, -36556},
    {7947, -12217}, {8077, -5747},  {8140, -2588},  {8262, 3542},   {8306, 5747},   {8821, 30427},
    {8823, 30516},  {8963, 36556},  {9055, 40299},  {9259, 47861},  {9272, 48305},  {9325, 50064},
    {9451, 53912},  {9465, 54309},  {10019, 64600}};

constexpr Exception kTangentExceptions[] = {
    {47, -1798063}, {156, -543354}, {3939, 543354}, {4048, 1798063}};

constexpr Exception kAngleExceptions[] = {
    {23, 7676435},     {36, 12014558},    {115, 38343524},   {136, 45326456},   {272, 90257792},
    {277, 91897200},   {599, 194504352},  {627, 203081456},  {652, 210684384},  {719, 230793152},
    {726, 232870960},  {743, 237898416},  {979, 304812320},  {1220, 367248192}, {1243, 372886304},
    {1475, 426657184}, {1497, 431467616}, {1542, 441154880}, {1545, 441793472}, {1559, 444761696},
    {1563, 445606176}, {1570, 447080192}, {1594, 452097152}, {1623, 458083744}, {1719, 477321184},
    {1773, 487758912}, {1786, 490231328}, {1913, 513582432}, {1975, 524468512}};

template <typename Entry, size_t kSize, typename Formula>
constexpr std::array<Entry, kSize> Tabulate(Formula formula,
                                            std::span<const Exception> exceptions) {
  std::array<Entry, kSize> table{};
  // The cast to an integer entry drops the fraction, toward zero.
  for (size_t i = 0; i < kSize; ++i) table[i] = static_cast<Entry>(formula(static_cast<int>(i)));
  // Goes last so that the exceptions win. An index outside the table would not compile, since this
  // runs in a constant expression.
  for (const auto [index, value] : exceptions) table[index] = static_cast<Entry>(value);
  return table;
}

// Needs 0 <= rise <= run, which keeps the result between 0 and 45 degrees.
Angle SlopeAngle(Fixed rise, Fixed run) { return kTangentToAngle[M_SlopeDivide(rise, run)]; }

}  // namespace

constexpr std::array<Fixed, kFineAngles* 5 / 4> kFineSine = Tabulate<Fixed, kFineAngles * 5 / 4>(
    [](int i) { return SineOf(FineRadians(i)) * kFracUnit; }, kSineExceptions);

constexpr std::array<Fixed, kFineAngles / 2> kFineTangent = Tabulate<Fixed, kFineAngles / 2>(
    [](int i) {
      // The rounding to float, here and on the product below, is part of the result; working in
      // double throughout could change entries.
      const auto radians = static_cast<float>(FineRadians(i - kFineAngles / 4));
      return static_cast<float>(TangentOf(radians) * kFracUnit);
    },
    kTangentExceptions);

constexpr std::array<Angle, kSlopeRange + 1> kTangentToAngle = Tabulate<Angle, kSlopeRange + 1>(
    [](int i) {
      // The last index stands for a slope of 1, which is 45 degrees. That end point is why the
      // table has one entry more than kSlopeRange.
      return static_cast<float>(ArcTangentOf(i / double{kSlopeRange}) * kAngle180 / kPi);
    },
    kAngleExceptions);

Angle AngleOf(Fixed dx, Fixed dy) {
  // Leaves no case where both the rise and the run are zero.
  if (dx == 0 && dy == 0) return 0;
  const Fixed x = Abs(dx);
  const Fixed y = Abs(dy);
  if (dx >= 0) {
    // The larger offset always serves as the run, and the angle is measured from the nearest axis.
    // For (-3, 1) that gives 180 degrees less 1 and less about 18.4 degrees. Equal offsets take
    // the second form. Not every eighth that counts backward takes off the extra 1, so the
    // branches cannot be merged without changing results.
    if (dy >= 0) return x > y ? SlopeAngle(y, x) : kAngle90 - 1 - SlopeAngle(x, y);
    return x > y ? 0 - SlopeAngle(y, x) : kAngle270 + SlopeAngle(x, y);
  }
  if (dy >= 0) return x > y ? kAngle180 - 1 - SlopeAngle(y, x) : kAngle90 + SlopeAngle(x, y);
  return x > y ? kAngle180 + SlopeAngle(y, x) : kAngle270 - 1 - SlopeAngle(x, y);
}

}  // namespace tw
