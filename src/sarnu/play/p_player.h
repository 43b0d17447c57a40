// The players: what each carries, and one tic of walking, flying, looking and using.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "sarnu/data/classes.h"
#include "sarnu/play/p_mobj.h"
#include "world/p_game.h"
#include "world/p_player.h"

namespace tw::sarnu {

inline constexpr Fixed kViewHeight = 48_units;
inline constexpr int32_t kMaxHealth = 100;
inline constexpr int32_t kPigHealth = 30;

inline constexpr int kNumPowers = 9;
enum class Power : int32_t {
  Invulnerability = 1,
  WholeMap,
  Light,
  Flight,
  Speed = 7,
  Servant,
};

// With no more tics than this left, a power blinks and can be renewed.
inline constexpr int32_t kPowerFadingTics = 140;

// TicCommand::artifact holds an item type to use, and these.
inline constexpr uint8_t kCommandArtifactMask = 0x3F;
inline constexpr uint8_t kCommandUseAllArtifacts = 33;
inline constexpr uint8_t kCommandSuicide = 0x40;
inline constexpr uint8_t kCommandJump = 0x80;

// In either half of TicCommand::look_fly: centre the view (low half), or land (high half).
inline constexpr int32_t kCommandCenter = -8;

inline constexpr int32_t kMinLookDir = -110;
inline constexpr int32_t kMaxLookDir = 90;
inline constexpr int32_t kAllWeaponPieces = 7;
inline constexpr size_t kMaxMessageLength = 79;

struct InventorySlot {
  Artifact type = Artifact::None;
  int32_t count = 0;
};

struct Player : PlayerBase {
  int number() const;
  bool is_console() const { return number() == game.console_player; }
  bool morphed() const { return morph_tics != 0; }
  const ClassInfo& info() const { return class_info[player_class]; }

  Ref<MapObject> body;
  Ref<MapObject> attacker;  // Who hurt it last.
  Ref<MapObject> poisoner;
  PlayerClass player_class = PlayerClass::Fighter;

  int32_t fly_height = 0;
  bool centering = false;
  int32_t jump_tics = 0;
  int32_t morph_tics = 0;
  int32_t poison_count = 0;
  uint32_t world_timer = 0;

  EnumArray<Armor, Fixed, kNumArmorSlots> armor_points{};
  EnumArray<Power, int32_t, kNumPowers> powers{};  // Tics left.
  uint32_t keys = 0;

  std::array<InventorySlot, kNumArtifacts> inventory{};  // Artifacts come before puzzle items.
  int32_t inventory_slots = 0;                           // How many are in use.
  int32_t artifact_count = 0;
  Artifact ready_artifact = Artifact::None;

  Weapon ready_weapon = Weapon::First;
  Weapon pending_weapon = Weapon::First;
  EnumArray<Weapon, bool, kNumWeapons> weapon_owned{};
  int32_t pieces = 0;  // Of the fourth weapon, one bit each.
  EnumArray<Mana, int32_t, kNumManaKinds> mana{};

  std::array<int32_t, kMaxPlayerSlots> frags{};  // Its own entry counts suicides, downwards.

  std::string message;
  int32_t message_tics = 0;
  bool priority_message = false;
  bool yellow_message = false;
};

inline std::array<Player, kMaxPlayerSlots> players;

inline int Player::number() const { return static_cast<int>(this - players.data()); }
inline Player& ConsolePlayer() { return players[game.console_player]; }

// What the game flow decides about the player slots.
inline int max_players = kMaxPlayerSlots;  // 4 with the four-level data set.
inline std::array<PlayerClass, kMaxPlayerSlots> slot_classes{};
inline bool random_class = false;  // Each deathmatch life starts as another class.

// How hard each player's view shakes; 0 when the ground is still.
inline std::array<int32_t, kMaxPlayerSlots> local_quakes{};

// Starts a new life. Only the scores and the world timer are kept.
void G_ResetPlayer(Player& player);

// Carries out the player's command.
void P_UpdatePlayer(Player& player);

// Half as strong on ice.
void P_PushPlayer(Player& player, Angle angle, Fixed amount);

// The parts of a tic: turning, thrust, looking and flying; the eyes; the view from a dead body;
// and the pig's grunts.
void P_MovePlayerByCommand(Player& player);
void P_UpdateViewHeight(Player& player);
void P_DeadPlayerTick(Player& player);
void P_PigSnort(Player& player);

// The console player's torchlight, which wanders between colour maps 1 and 7.
void P_ResetTorchFlicker();

// A message with priority is shown even when messages are off, and only another such replaces it.
enum class Priority : bool { Normal, High };
void P_ShowMessage(Player& player, std::string_view text, Priority priority = Priority::Normal);
void P_ShowYellowMessage(Player& player, std::string_view text,
                         Priority priority = Priority::Normal);
void P_ClearPlayerMessage(Player& player);

}  // namespace tw::sarnu
