// What a player can carry: artifacts, puzzle items, keys, armour and mana.
#pragma once

#include <array>
#include <cstdint>

#include "engine/util/m_enum_array.h"

namespace tw::sarnu {

// Fixed tables and limits for what a player holds. An Artifact's value is its position in the name
// and picture tables, so a new enumerator needs an entry at the same place in both and a higher
// count here. The 33 includes None, which takes slot 0.
inline constexpr int kNumArtifacts = 33;

// clang-format off
enum class Artifact : int32_t {
  None, WardIcon, HealerFlask, MenderUrn, CircleChant, DarkServant, Torch, SwineCharm, WingsOfGales,
  BlastDisc, BombFlask, BanishingStone, BootsOfSpeed, ManaBowl, ScaleBracers, BlinkDevice,
  // Puzzle items.
  JestersSkull, TyrantsHeart, RubyPlanet, EmeraldPlanet1, EmeraldPlanet2, SapphirePlanet1,
  SapphirePlanet2, RedTome, BlackTome, FlameMask, FightersSeal, HolyRelic, MagesSeal,
  ClockGear1, ClockGear2, ClockGear3, ClockGear4,
};

// Paired items share a name, so a name can't be turned back into one Artifact.
inline constexpr EnumArray<Artifact, const char*, kNumArtifacts> kArtifactNames{{
  "", "WARD ICON", "HEALER FLASK", "MENDER URN", "CIRCLE CHANT", "DARK SERVANT", "TORCH",
  "SWINE CHARM", "WINGS OF GALES", "BLAST DISC", "BOMB FLASK", "BANISHING STONE", "BOOTS OF SPEED",
  "MANA BOWL", "SCALE BRACERS", "BLINK DEVICE",
  "JESTER'S SKULL", "HEART OF THE TYRANT", "RUBY PLANET", "EMERALD PLANET", "EMERALD PLANET",
  "SAPPHIRE PLANET", "SAPPHIRE PLANET", "RED TOME", "BLACK TOME", "FLAME MASK", "FIGHTER'S SEAL",
  "HOLY RELIC", "MAGE'S SEAL", "CLOCK GEAR", "CLOCK GEAR", "CLOCK GEAR", "CLOCK GEAR",
}};

// The status bar's pictures of them; the first is the empty box.
inline constexpr EnumArray<Artifact, const char*, kNumArtifacts> kArtifactPictures{{
  "ARTIBOX", "ARTIINVU", "ARTIPTN2", "ARTISPHL", "ARTIHRAD", "ARTISUMN", "ARTITRCH", "ARTIPORK",
  "ARTISOAR", "ARTIBLST", "ARTIPSBG", "ARTITELO", "ARTISPED", "ARTIBMAN", "ARTIBRAC", "ARTIATLP",
  "ARTISKLL", "ARTIBGEM", "ARTIGEMR", "ARTIGEMG", "ARTIGMG2", "ARTIGEMB", "ARTIGMB2", "ARTIBOK1",
  "ARTIBOK2", "ARTISKL2", "ARTIFWEP", "ARTICWEP", "ARTIMWEP", "ARTIGEAR", "ARTIGER2", "ARTIGER3",
  "ARTIGER4",
}};

// By key number, which is the key's bit and one less than its lock's number.
inline constexpr std::array<const char*, 11> kKeyNames{
  "STEEL KEY", "CAVE KEY", "AXE KEY", "FIRE KEY", "EMERALD KEY", "DUNGEON KEY", "SILVER KEY",
  "RUSTED KEY", "HORN KEY", "SWAMP KEY", "CASTLE KEY",
};
// clang-format on

inline constexpr Artifact kFirstPuzzleItem = Artifact::JestersSkull;
// This rests on enum order alone: BlinkDevice is 15 and gives false, JestersSkull is 16 and gives
// true. An ordinary artifact added after JestersSkull would count as a puzzle item.
constexpr bool IsPuzzleItem(Artifact type) { return type >= kFirstPuzzleItem; }
inline constexpr int32_t kMaxOfOneArtifact = 25;

// One bit for each name: 11 names give (1 << 11) - 1 = 0x7FF, bits 0 to 10. The mask widens by
// itself when a name is added.
inline constexpr uint32_t kAllKeys = (1 << kKeyNames.size()) - 1;

inline constexpr int kNumArmorSlots = 4;
enum class Armor : int32_t { Mesh, Shield, Helmet, Amulet };
inline constexpr Armor kArmorSlots[] = {Armor::Mesh, Armor::Shield, Armor::Helmet, Armor::Amulet};

inline constexpr int kNumManaKinds = 2;
// Only Blue (0) and Green (1) fall below kNumManaKinds. Both is 3 and None follows as 4, so
// neither may index an array of that size.
enum class Mana : int32_t { Blue, Green, Both = 3, None };
inline constexpr int32_t kMaxMana = 200;

}  // namespace tw::sarnu
