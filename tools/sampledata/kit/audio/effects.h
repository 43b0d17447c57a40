// Sound effects from a handful of numbers, as samples and as PC-speaker tones.
#pragma once

#include <span>
#include <string_view>

#include "sampledata/format/wad_writer.h"

namespace tw::sample {

struct SoundRecipe {
  float seconds;
  float from_hz, to_hz;  // The pitch glides from one to the other.
  float noise = 0;       // The share of noise, whose brightness follows the pitch.
  float rasp = 0;        // From a pure tone to a saw.
  float decay = 2;       // How quickly each beat dies away; 0 holds it.
  float vibrato = 0;     // As a share of the pitch.
  int beats = 1;
};

// The name bends pitch and length a little, so that sounds of one recipe can be told apart.
Lump MakeSampledSound(const SoundRecipe& recipe, std::string_view name);
Lump MakeSpeakerSound(const SoundRecipe& recipe, std::string_view name);

struct SoundKind {
  SoundRecipe recipe;
  std::string_view names;  // With spaces between.
};

// A recipe for the sounds whose names contain `part`.
struct NamedRecipe {
  std::string_view part;
  SoundRecipe recipe;
};

// The recipe of the first row whose part the name contains, else `otherwise`.
const SoundRecipe& RecipeByName(std::string_view name, std::span<const NamedRecipe> rows,
                                const SoundRecipe& otherwise);

namespace sound {

// clang-format off
//                                       seconds  from    to  noise  rasp decay  vibrato beats
inline constexpr SoundRecipe kShot       {0.30f,   900,  120, 0.85f, 1,    5};
inline constexpr SoundRecipe kBlast      {0.60f,   650,   45, 0.85f, 1,    3.5f};
inline constexpr SoundRecipe kExplosion  {1.10f,   240,   22, 0.92f, 1,    2.5f};
inline constexpr SoundRecipe kWhoosh     {0.45f,   180,  700, 0.95f, 0,    1};
inline constexpr SoundRecipe kZap        {0.28f,  1800,  240, 0.15f, 0.6f, 2,    0.10f};
inline constexpr SoundRecipe kCharge     {0.85f,   110, 1200, 0.10f, 0.5f, 0.3f, 0.08f};
inline constexpr SoundRecipe kEngine     {0.50f,    80,   95, 0.30f, 1,    0.6f, 0.05f,  8};
inline constexpr SoundRecipe kClick      {0.10f,  1100,  500, 0.55f, 0.6f, 6};
inline constexpr SoundRecipe kClatter    {0.34f,   900,  450, 0.70f, 0.8f, 7,    0,      2};
inline constexpr SoundRecipe kThud       {0.22f,   130,   45, 0.35f, 0.2f, 4};
inline constexpr SoundRecipe kClang      {0.45f,   620,  590, 0.15f, 0.7f, 5};
inline constexpr SoundRecipe kMotorUp    {0.90f,    60,  130, 0.45f, 0.8f, 0.4f, 0.03f};
inline constexpr SoundRecipe kMotorDown  {0.90f,   130,   55, 0.45f, 0.8f, 0.4f, 0.03f};
inline constexpr SoundRecipe kGrind      {0.28f,    70,   60, 0.85f, 1,    0.5f, 0,      3};
inline constexpr SoundRecipe kCrackle    {0.60f,   900,  600, 1,     0,    5,    0,      7};
inline constexpr SoundRecipe kSquelch    {0.45f,   420,   80, 0.60f, 0.2f, 2,    0.40f,  3};
inline constexpr SoundRecipe kBlip       {0.16f,   660, 1050, 0,     0.2f, 2,    0,      2};
inline constexpr SoundRecipe kChime      {0.65f,   440, 1320, 0,     0.1f, 2,    0,      5};
inline constexpr SoundRecipe kShimmer    {0.90f,  1400,  260, 0.20f, 0.1f, 1,    0.25f};
inline constexpr SoundRecipe kGrunt      {0.22f,   160,  100, 0.15f, 0.9f, 1.5f, 0.03f};
inline constexpr SoundRecipe kShout      {0.45f,   140,  210, 0.15f, 1,    1,    0.04f,  2};
inline constexpr SoundRecipe kScream     {0.85f,   360,  110, 0.20f, 1,    1.2f, 0.07f};
inline constexpr SoundRecipe kGrowl      {0.65f,    70,   90, 0.35f, 1,    0.8f, 0.18f};
inline constexpr SoundRecipe kRoar       {1.00f,   150,   62, 0.40f, 1,    0.7f, 0.12f};
inline constexpr SoundRecipe kWail       {1.20f,   260,   45, 0.30f, 0.8f, 1.2f, 0.15f};
inline constexpr SoundRecipe kScreech    {0.50f,   520,  820, 0.35f, 1,    1.2f, 0.12f};
// clang-format on

}  // namespace sound
}  // namespace tw::sample
