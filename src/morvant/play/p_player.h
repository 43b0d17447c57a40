// A Morvant player, as far as the level machinery reads and changes it.
#pragma once

#include <array>
#include <cstdint>

#include "morvant/data/weapons.h"
#include "world/p_player.h"

namespace tw::morvant {

struct MapObject;

// Saved games store the keys in this order.
enum class Key : int32_t { Yellow, Green, Blue };

// Saved games store the powers in this order; the others are never given.
enum class Power : int32_t {
  None,
  Invulnerability,
  Invisibility,
  ComputerMap,
  Torch,
  WeaponLevel2,
  Flight,
};

struct Player : PlayerBase {
  int32_t& power(Power which) { return powers[static_cast<size_t>(which)]; }

  bool Holds(Key key) const { return keys[static_cast<size_t>(key)] != 0; }

  MapObject* body = nullptr;
  std::array<int32_t, 9> powers{};  // Tics left.
  std::array<int32_t, 3> keys{};
  Weapon ready_weapon = Weapon::Wand;
};

inline constexpr int kMaxPlayers = 4;

extern std::array<Player, kMaxPlayers> players;

// Defined with the player code: one tic of a player in the game.
void P_PlayerThink(Player& player);

}  // namespace tw::morvant
