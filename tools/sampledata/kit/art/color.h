// True colour, in which everything is painted before it is reduced to a game's palette.
#pragma once

#include <cstdint>

namespace tw::sample {

// Channels run from 0 to 255, and may exceed that until they are reduced.
struct Color {
  float r = 0, g = 0, b = 0;
};

constexpr Color operator*(Color c, float light) { return {c.r * light, c.g * light, c.b * light}; }
constexpr Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

constexpr Color Mix(Color from, Color to, float share) {
  return from * (1 - Clamp01(share)) + to * Clamp01(share);
}

constexpr Color Rgb(uint32_t hex) {
  return {1.0f * (hex >> 16), 1.0f * (hex >> 8 & 255), 1.0f * (hex & 255)};
}

// The two colours in which a pattern or a figure is painted.
struct Look {
  Color main{};
  Color trim{};
};

inline constexpr Color kBlack = Rgb(0x000000);
inline constexpr Color kCoal = Rgb(0x303030);
inline constexpr Color kIron = Rgb(0x606060);
inline constexpr Color kGrey = Rgb(0x909090);
inline constexpr Color kSilver = Rgb(0xC8C8C8);
inline constexpr Color kWhite = Rgb(0xFFFFFF);
inline constexpr Color kSlate = Rgb(0x7C86A4);
inline constexpr Color kBone = Rgb(0xE0D0A8);
inline constexpr Color kSand = Rgb(0xB0A080);
inline constexpr Color kSkin = Rgb(0xE8AC88);
inline constexpr Color kTan = Rgb(0xB88050);
inline constexpr Color kBrown = Rgb(0x7C5634);
inline constexpr Color kBrick = Rgb(0xA85440);
inline constexpr Color kBlood = Rgb(0x901414);
inline constexpr Color kRed = Rgb(0xE82020);
inline constexpr Color kOrange = Rgb(0xF88820);
inline constexpr Color kGold = Rgb(0xE0B838);
inline constexpr Color kYellow = Rgb(0xFFE860);
inline constexpr Color kMoss = Rgb(0x688038);
inline constexpr Color kGreen = Rgb(0x48C040);
inline constexpr Color kTeal = Rgb(0x3C98A0);
inline constexpr Color kIce = Rgb(0x98E0F8);
inline constexpr Color kBlue = Rgb(0x3868E8);
inline constexpr Color kViolet = Rgb(0x9858C8);
inline constexpr Color kRose = Rgb(0xD87088);

}  // namespace tw::sample
