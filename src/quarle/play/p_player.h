// The players: what each owns, and one tic of walking, looking and using.
#pragma once

#include <array>
#include <string>

#include "quarle/data/weapons.h"
#include "quarle/play/p_inventory.h"
#include "quarle/play/p_mobj.h"
#include "world/p_game.h"
#include "world/p_player.h"

namespace tw::quarle {

inline constexpr int kMaxPlayers = 8;
inline constexpr Fixed kViewHeight = 41_units;

// The bits of TicCommand::extra_buttons. Using and dropping name the item by its sprite.
inline constexpr uint8_t kExtraLookUp = 0x01;
inline constexpr uint8_t kExtraLookDown = 0x02;
inline constexpr uint8_t kExtraCentreView = 0x04;
inline constexpr uint8_t kExtraUseItem = 0x08;
inline constexpr uint8_t kExtraDropItem = 0x10;
inline constexpr uint8_t kExtraJump = 0x20;
inline constexpr uint8_t kExtraUseHealth = 0x80;

inline constexpr Cheat kCheatBurning{0x8};  // No cheat: the player is on fire, and beyond help.
inline constexpr Cheat kCheatAutoHeal{0x10};

inline constexpr int kNumPowers = 6;
enum class Power : int32_t { Strength, Invisibility, EnvironmentSuit, Map, Communicator, Targeter };

// The overlays of the targeter.
inline constexpr int kTargeterCentre = 2;
inline constexpr int kTargeterLeft = 3;
inline constexpr int kTargeterRight = 4;

// Armour types. A patch file can give others, which absorb like metal.
inline constexpr int32_t kNoArmour = 0;
inline constexpr int32_t kLeatherArmour = 1;  // Absorbs a third.
inline constexpr int32_t kMetalArmour = 2;    // Absorbs half.

inline constexpr int32_t kLastRelicPiece = 4;
inline constexpr int32_t kPoisonThreshold = 560;  // More poison than this hurts.
inline constexpr int kRememberedMaps = 40;

// Quests count from 1. A number from a map or a patch file can be anything, and wraps.
constexpr uint32_t QuestBit(int32_t quest) { return 1U << ((quest - 1) & 31); }

struct Player : PlayerBase {
  int number() const;
  bool is_console() const { return number() == game.console_player; }

  // Shows a built-in text, or what a patch file has put in its place.
  void Tell(const char* text);
  // A sound for this player's ears only.
  void Hear(Sound sound) const;

  bool HasQuest(int32_t quest) const { return quest_flags & QuestBit(quest); }
  bool Holds(Thing type) const { return P_InventoryCount(*this, type) != 0; }

  Ref<MapObject> body;
  Ref<MapObject> attacker;  // Who hurt it last.
  std::string message;      // Empty when there is none to show.

  int32_t armour_points = 0;
  int32_t armour_type = kNoArmour;
  EnumArray<Power, int32_t, kNumPowers> powers{};  // Tics left; for strength, tics since.
  int32_t poison = 0;
  int32_t accuracy = 0;  // Both from 0 to 100. Stamina adds to the full health.
  int32_t stamina = 0;

  int32_t relic_piece = 0;  // One less than the number of pieces.
  uint32_t quest_flags = 0;
  std::array<bool, kNumKeys> keys{};  // From Thing::BaseKey.
  Inventory inventory;
  bool status_changed = false;  // For the status bar, which clears it.

  Weapon ready_weapon = Weapon::Dagger;
  Weapon pending_weapon = Weapon::Dagger;
  EnumArray<Weapon, bool, kNumWeapons> weapons_owned{};
  EnumArray<Ammo, int32_t, kNumAmmoTypes> ammo{};
  EnumArray<Ammo, int32_t, kNumAmmoTypes> max_ammo{};
  bool backpack = false;

  bool centring_view = false;
  bool inventory_down = false;

  std::array<int32_t, kMaxPlayers> frags{};          // Its own entry counts suicides.
  int32_t allegiance = 0;                            // Its number, as its beacons pass it on.
  std::array<int32_t, kRememberedMaps> map_power{};  // Power::Map, by the map it was found in.
};

inline std::array<Player, kMaxPlayers> players;

inline int Player::number() const { return static_cast<int>(this - players.data()); }
inline Player& ConsolePlayer() { return players[game.console_player]; }

// In kill messages and in front of chat. Chat can change one.
inline std::array<std::string, kMaxPlayers> player_names{
    "1: ", "2: ", "3: ", "4: ", "5: ", "6: ", "7: ", "8: "};

// Starts a new life with a dagger and the first objective. Only the scores are kept.
void G_ResetPlayerRecord(Player& player);

// Defined with the weapon code: a new body's hands, with the ready weapon coming up.
void P_SetupWeaponSprites(Player& player);

// Carries out the player's command.
void P_PlayerTick(Player& player);

// The parts of the tic of a player with a body: the eyes, which follow the body's sway and
// straighten up after a landing; the turn, the steps, the jump and the look up or down that the
// command asks for; and the view of the dead, who turn to face their killer.
void P_ComputeViewHeight(Player& player);
void P_StepPlayerMovement(Player& player);
void P_DeadPlayerStep(Player& player);

// Adds to the momentum of the player's body.
void P_PushAlongAngle(Player& player, Angle angle, Fixed move);

}  // namespace tw::quarle
