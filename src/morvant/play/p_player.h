// A Morvant player: what it carries, its artifact inventory, and the morph into a chicken.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "morvant/data/weapons.h"
#include "morvant/play/p_mobj.h"
#include "world/p_flight.h"
#include "world/p_game.h"
#include "world/p_player.h"

namespace tw::morvant {

inline constexpr int kMaxPlayers = 4;

// Saved games store the keys in this order.
inline constexpr int kNumKeys = 3;
enum class Key : int32_t { Yellow, Green, Blue };

// Saved games store the powers in this order; the others are never given.
inline constexpr int kNumPowers = 9;
enum class Power : int32_t {
  None,
  Invulnerability,
  Invisibility,
  ComputerMap,
  Torch,
  WeaponLevel2,  // The tome of vigor.
  Flight,
};

// What the inventory holds, by kind.
inline constexpr int kNumArtifacts = 11;
enum class Artifact : int32_t {
  None,
  RingOfInvincibility,
  VeilingLamp,
  HealerFlask,
  MenderUrn,
  TomeOfVigor,
  Torch,
  TimeBomb,
  ChangeEgg,
  WingsOfGales,
  BlinkDevice,
};

// Armour types.
inline constexpr int32_t kNoArmour = 0;
inline constexpr int32_t kSilverShield = 1;
inline constexpr int32_t kEnchantedShield = 2;

inline constexpr int kInventorySlots = 14;
inline constexpr int32_t kMaxArtifactsOfAKind = 16;

inline constexpr int32_t kMaxHealth = 100;
inline constexpr int32_t kMorphedMaxHealth = 30;
inline constexpr int32_t kMorphTics = 40 * 35;

struct InventorySlot {
  bool operator==(const InventorySlot&) const = default;

  Artifact artifact = Artifact::None;
  int32_t count = 0;
};

// Field order follows the saved-game record.
struct Player : PlayerBase {
  int number() const;  // 0-3.
  bool is_console() const { return number() == game.console_player; }

  int32_t& power(Power which) { return powers[static_cast<size_t>(which)]; }
  int32_t power(Power which) const { return powers[static_cast<size_t>(which)]; }
  bool Holds(Key key) const { return keys[static_cast<size_t>(key)] != 0; }

  MapObject* body = nullptr;  // Type Player, or ChickenPlayer while morphed.
  int32_t fly_height = 0;     // Asked for by the fly command; halved every tic.
  bool recentring = false;    // The look direction is going back to 0.
  int32_t armour_points = 0;
  int32_t armour_type = kNoArmour;

  std::array<InventorySlot, kInventorySlots> inventory{};  // In the order first picked up.
  Artifact ready_artifact = Artifact::None;
  int32_t artifact_count = 0;  // All artifacts held.
  int32_t slot_count = 0;      // Inventory slots in use.

  std::array<int32_t, kNumPowers> powers{};  // Tics left.
  std::array<int32_t, kNumKeys> keys{};
  bool backpack = false;  // The bag of holding doubles the maxima once.
  std::array<int32_t, kMaxPlayers> frags{};

  Weapon ready_weapon = Weapon::Wand;
  Weapon pending_weapon = Weapon::NoChange;
  EnumArray<Weapon, bool, kNumWeapons> weapons_owned{};
  EnumArray<Ammo, int32_t, kNumAmmoTypes> ammo{};
  EnumArray<Ammo, int32_t, kNumAmmoTypes> max_ammo{};

  const char* message = nullptr;
  int32_t message_tics = 0;  // 140 when set; counts down every tic, also below 0.
  int32_t flame_count = 0;   // Tics of the powered furnace rod's flame left.
  Ref<MapObject> attacker;   // Who hurt it last.

  bool did_secret = false;
  int32_t morph_tics = 0;  // Tics left as a chicken; 0 when not morphed.
  int32_t peck = 0;        // The beak's raise, which falls by 3 a tic.
  Ref<MapObject> rain1;    // The player's two rain storms.
  Ref<MapObject> rain2;
};

extern std::array<Player, kMaxPlayers> players;

inline int Player::number() const { return static_cast<int>(this - players.data()); }
inline Player& ConsolePlayer() { return players[game.console_player]; }
inline int P_PlayerNumber(const Player& player) { return player.number(); }

// The console player's inventory bar: the bar slot is the inventory slot under the cursor, and
// the first of the seven slots shown is bar slot - cursor. Read by the status bar and the tic
// command builder as well.
struct InventoryCursor {
  int32_t bar_slot = 0;
  int32_t cursor = 0;      // 0-6.
  int32_t flash_tics = 0;  // Of the status bar's use animation.
  bool bar_open = false;   // The bar is shown in place of the ready artifact.
  int32_t bar_tics = 0;    // Until it closes by itself.
};
extern InventoryCursor inventory_cursor;

// The console player's torchlight.
extern TorchFlicker torch_flicker;

// The message on show was given with priority, so ordinary ones wait until the player's tic
// sees its time run out.
inline bool message_locked = false;

// The level's starts, as spawning records them.
inline std::array<MapThing, kMaxPlayers> player_starts;
inline std::vector<MapThing> deathmatch_starts;

// One tic of a player in the game.
void P_UpdatePlayer(Player& player);

void P_MovePlayerByCommand(Player& player);
void P_ThrustPlayer(Player& player, Angle angle, Fixed move);
void P_ComputeViewHeight(Player& player);
void P_PlayerDeathView(Player& player);

// Starts a new life; only the scores are kept.
void G_PlayerReborn(Player& player);

bool P_GiveInventoryItem(Player& player, Artifact artifact, MapObject* pickup);
void P_UseInventoryItem(Player& player, Artifact artifact);
bool P_ApplyArtifact(Player& player, Artifact artifact);
void P_DropInventoryItem(Player& player, int slot);
void P_NextInventoryItem(Player& player);
void P_NextInventoryItemOfConsole(Player& player);
// Called before a killing blow; true when the player lives on.
bool P_UseBlinkDeviceToSurvive(Player& player);
void P_UseHealingToSurvive(Player& player, int32_t health_needed);

bool P_MorphPlayer(Player& player);
bool P_UnmorphPlayer(Player& player);
void P_MorphedPlayerTick(Player& player);
bool P_MorphMonster(MapObject& monster);
void P_MorphThing(MapObject& thing);  // The change egg's hit on anything but a player.
void P_ArtifactTeleport(Player& player);

}  // namespace tw::morvant
