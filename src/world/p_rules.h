// How one game's world differs from another's. A game hands its table over at start-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/util/m_fixed.h"

namespace tw {

struct Actor;
struct Intercept;

using RandomTable = std::array<uint8_t, 256>;
extern const RandomTable kStandardRandomTable;

enum class MapFormat {
  Tagged,    // A line has a tag.
  Scripted,  // Lines and things have five arguments, and things an identifier and a height.
};

// What lies behind a seg whose line claims two sides but has one.
enum class MissingBackSide { Nothing, NullSector, FirstSideOfMap };

enum class SightMethod { NodeTree, BlockMap };

struct WorldRules {
  MapFormat map_format = MapFormat::Tagged;
  MissingBackSide missing_back_side = MissingBackSide::Nothing;
  // A short reject table is continued with what once followed it in memory, not with zeros.
  bool emulate_reject_padding = false;

  const RandomTable* random_table = &kStandardRandomTable;
  bool other_random_from_clock = false;

  SightMethod sight = SightMethod::NodeTree;
  Fixed slide_step_height = 24_units;
  // Shots and aiming test a two-sided line without a back side against the previous opening,
  // instead of stopping at it.
  bool shots_use_stale_openings = false;

  // Called after a trace stored the intercept with this index or a later one; false abandons the
  // trace. Without it the list just grows.
  size_t first_overflowing_intercept = SIZE_MAX;
  bool (*intercept_overflow)(size_t index, const Intercept& intercept) = nullptr;

  bool (*position_check)(Actor& actor, Fixed x, Fixed y) = nullptr;
  bool (*attempt_move)(Actor& actor, Fixed x, Fixed y) = nullptr;
  // For each thing near a sector that moved; false skips the rest of that thing's block.
  bool (*crush_check)(Actor& actor) = nullptr;
};

extern WorldRules world_rules;

}  // namespace tw
