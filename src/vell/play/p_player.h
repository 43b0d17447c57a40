// The players: what each carries, and one tic of walking, looking and using.
#pragma once

#include <array>

#include "vell/data/weapons.h"
#include "vell/play/p_mobj.h"
#include "world/p_game.h"
#include "world/p_view.h"

namespace tw::vell {

inline constexpr int kMaxPlayers = 4;

inline constexpr int kNumPowers = 6;
enum class Power : int32_t {
  Invulnerability,
  Strength,
  Invisibility,
  RadiationSuit,
  ComputerMap,
  LightAmplification,
};

inline constexpr int kNumKeys = 6;
enum class Key : int32_t { BlueCard, YellowCard, RedCard, BlueSkull, YellowSkull, RedSkull };

// Armour types. A patch file can give others, which absorb like blue.
inline constexpr int32_t kNoArmour = 0;
inline constexpr int32_t kGreenArmour = 1;  // Absorbs a third.
inline constexpr int32_t kBlueArmour = 2;   // Absorbs half.

struct Player : PlayerBase {
  int number() const;
  bool is_console() const { return number() == game.console_player; }

  // Shows a built-in text, or what a patch file has put in its place.
  void Tell(const char* text);

  Ref<MapObject> body;
  Ref<MapObject> attacker;  // Who hurt it last.
  const char* message = nullptr;

  int32_t armour_points = 0;
  int32_t armour_type = kNoArmour;
  EnumArray<Power, int32_t, kNumPowers> powers{};  // Tics left; for strength, tics since.
  EnumArray<Key, bool, kNumKeys> keys{};

  Weapon ready_weapon = Weapon::Fist;
  Weapon pending_weapon = Weapon::Fist;
  EnumArray<Weapon, bool, kNumWeapons> weapons_owned{};
  EnumArray<Ammo, int32_t, kNumAmmoTypes> ammo{};
  EnumArray<Ammo, int32_t, kNumAmmoTypes> max_ammo{};
  bool backpack = false;

  std::array<int32_t, kMaxPlayers> frags{};  // Its own entry counts suicides.
  bool did_secret = false;                   // It has been to a secret level.
};

inline std::array<Player, kMaxPlayers> players;

inline int Player::number() const { return static_cast<int>(this - players.data()); }
inline Player& ConsolePlayer() { return players[game.console_player]; }

// Starts a new life with a fist and a pistol. Only the scores are kept.
void G_PlayerReborn(Player& player);

// Carries out the player's command.
void P_UpdatePlayer(Player& player);

}  // namespace tw::vell
