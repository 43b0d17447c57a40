// Items that players walk over: mana, health, armour, keys, weapons and their pieces, artifacts and
// puzzle items. In deathmatch most of them come back after a while.
#include <array>
#include <optional>

#include "sarnu/audio/s_sound.h"
#include "sarnu/data/sprites.h"
#include "sarnu/level/specials/p_lines.h"
#include "sarnu/play/p_actions.h"
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_inventory.h"

namespace tw::sarnu {
namespace {

// Decides what a touched item gives and what then becomes of the item. P_SpecialThing checks reach
// and life, then picks a handler by the item's sprite; plain goods go through Collect, while
// pieces and artifacts finish on their own. A handler tries to give first, and an item that gives
// nothing stays where it is, without message or sound. A taken item is kept for other players,
// deleted, or made dormant in deathmatch, and the A_ functions at the end bring dormant ones back.
constexpr int32_t kWeaponMana = 25;
constexpr int32_t kPieceMana = 20;

constexpr std::array<const char*, 4> kArmorNames{"MESH ARMOR", "SHIELD", "PLATINUM HELMET",
                                                 "AMULET"};
constexpr EnumArray<PlayerClass, const char*, 3> kPieceTexts{
    {"SEGMENT OF GREATSWORD", "SEGMENT OF SPIRIT ROD", "SEGMENT OF EMBER STAFF"}};
constexpr EnumArray<PlayerClass, const char*, 3> kAssembledTexts{
    {"GREATSWORD ASSEMBLED", "SPIRIT ROD ASSEMBLED", "EMBER STAFF ASSEMBLED"}};

// Artifacts 1-15, then the puzzle items, by sprite.
constexpr std::array kArtifactSprites{
    Sprite::INVU, Sprite::PTN2, Sprite::SPHL, Sprite::HRAD, Sprite::SUMN, Sprite::TRCH,
    Sprite::PORK, Sprite::SOAR, Sprite::BLST, Sprite::PSBG, Sprite::TELO, Sprite::SPED,
    Sprite::BMAN, Sprite::BRAC, Sprite::ATLP, Sprite::ASKU, Sprite::ABGM, Sprite::AGMR,
    Sprite::AGMG, Sprite::AGG2, Sprite::AGMB, Sprite::AGB2, Sprite::ABK1, Sprite::ABK2,
    Sprite::ASK2, Sprite::AFWP, Sprite::ACWP, Sprite::AMWP, Sprite::AGER, Sprite::AGR2,
    Sprite::AGR3, Sprite::AGR4,
};
// Checks the count only. The order matters as well, because P_SpecialThing turns the index plus
// one into the artifact's number.
static_assert(kArtifactSprites.size() == kNumArtifacts - 1);

constexpr std::array kKeySprites{Sprite::KEY1, Sprite::KEY2, Sprite::KEY3, Sprite::KEY4,
                                 Sprite::KEY5, Sprite::KEY6, Sprite::KEY7, Sprite::KEY8,
                                 Sprite::KEY9, Sprite::KEYA, Sprite::KEYB};
// The index in this list serves both as the key's number for P_GrantKey and as the index of its
// name.
static_assert(kKeySprites.size() == kKeyNames.size());

// Must keep the order of kArmorNames and kArmorSlots, which are read with the same index.
constexpr std::array kArmorSprites{Sprite::ARM1, Sprite::ARM2, Sprite::ARM3, Sprite::ARM4};

// The owner is the class that can take the weapon itself; for another class the item is worth mana
// at most.
struct WeaponItem {
  Sprite sprite;
  PlayerClass owner;
  Weapon weapon;
  const char* name;
};
constexpr WeaponItem kWeaponItems[] = {
    {Sprite::WFAX, PlayerClass::Fighter, Weapon::Second, "RUNE AXE"},
    {Sprite::WFHM, PlayerClass::Fighter, Weapon::Third, "WAR HAMMER"},
    {Sprite::WCSS, PlayerClass::Cleric, Weapon::Second, "SERPENT STAFF"},
    {Sprite::WCFM, PlayerClass::Cleric, Weapon::Third, "FIRESTORM"},
    {Sprite::WMCS, PlayerClass::Mage, Weapon::Second, "FROST SHARDS"},
    {Sprite::WMLG, PlayerClass::Mage, Weapon::Third, "LIGHTNING"},
};

// Each class has three pieces with the bits 1, 2 and 4, which gather in player.pieces.
struct PieceItem {
  Sprite sprite;
  PlayerClass owner;
  int32_t bit;
};
constexpr PieceItem kPieceItems[] = {
    {Sprite::WFR1, PlayerClass::Fighter, 1}, {Sprite::WFR2, PlayerClass::Fighter, 2},
    {Sprite::WFR3, PlayerClass::Fighter, 4}, {Sprite::WCH1, PlayerClass::Cleric, 1},
    {Sprite::WCH2, PlayerClass::Cleric, 2},  {Sprite::WCH3, PlayerClass::Cleric, 4},
    {Sprite::WMS1, PlayerClass::Mage, 1},    {Sprite::WMS2, PlayerClass::Mage, 2},
    {Sprite::WMS3, PlayerClass::Mage, 4},
};

template <typename T, size_t N>
std::optional<int> IndexOf(const std::array<T, N>& list, Sprite sprite) {
  for (size_t i = 0; i < N; ++i) {
    if (list[i] == sprite) return static_cast<int>(i);
  }
  // Kept distinct from 0, which is a valid hit: callers test the optional, not the number inside
  // it.
  return std::nullopt;
}

template <typename Item, size_t N>
const Item* Find(const Item (&items)[N], Sprite sprite) {
  for (const Item& item : items) {
    if (item.sprite == sprite) return &item;
  }
  return nullptr;
}

void RunItemSpecial(MapObject& item, MapObject* activator) {
  if (item.special == 0) return;
  P_RunLineSpecial(Special{item.special}, item.args, {.activator = activator});
  // Cleared so that an item that stays for other players sets off its special once, for the first
  // taker.
  item.special = 0;
}

void RemoveItem(MapObject& item) {
  // A dropped item does not come back even in deathmatch; if it did, each drop would add a lasting
  // item to the level.
  if (!game.deathmatch || item.flags2.Has(Flag2::Dropped)) {
    P_DeleteMobj(item);
  } else {
    P_HideSpecial(item);
  }
}

void Flash(Player& player) {
  // Adds to what is left of the last flash, and RunCounters takes one off each tic, so quick
  // pickups glow longer.
  player.bonus_count += kPickupFlash;
  if (player.is_console()) play_host.update_palette();
}

enum class Keep : bool { No, Yes };

// What every pickup of the plainer kinds ends with.
void Collect(MapObject& item, Player& player, std::string_view message, Sound sound,
             Priority priority = Priority::Normal, Keep keep = Keep::No) {
  P_ShowMessage(player, message, priority);
  // Must come before the removal, since the special and its arguments are read from the item.
  RunItemSpecial(item, player.body);
  if (keep == Keep::No) RemoveItem(item);
  player.bonus_count += kPickupFlash;
  if (player.is_console()) {
    S_PlaySound(nullptr, sound);
    play_host.update_palette();
  }
}

// The weapon table holds only second and third weapons, so whatever is not the second uses green
// mana.
Mana ManaOf(Weapon weapon) { return weapon == Weapon::Second ? Mana::Blue : Mana::Green; }

void PickUpWeapon(MapObject& item, Player& player, const WeaponItem& weapon) {
  const Mana mana = ManaOf(weapon.weapon);
  bool& owned = player.weapon_owned[weapon.weapon];
  Keep keep = Keep::No;
  if (player.player_class != weapon.owner) {
    // In cooperative play the weapon is left for its own class. Otherwise it is taken for its
    // mana, unless the player has no room for that.
    if (game.cooperative() || !P_GiveMana(player, mana, kWeaponMana)) return;
  } else if (game.cooperative()) {
    // Each player of the class takes it from the same spot.
    if (owned) return;
    owned = true;
    P_GiveMana(player, mana, kWeaponMana);
    player.pending_weapon = weapon.weapon;
    keep = Keep::Yes;
  } else {
    // The mana is given before ownership is looked at, so an owned weapon still serves as mana.
    // The item stays only if neither was of use.
    const bool took_mana = P_GiveMana(player, mana, kWeaponMana);
    const bool took_weapon = !owned;
    if (took_weapon) {
      owned = true;
      // Changes up and never down: a player holding the third weapon who finds the second keeps
      // the third in hand. The cooperative branch above switches either way.
      if (weapon.weapon > player.ready_weapon) player.pending_weapon = weapon.weapon;
    }
    if (!took_mana && !took_weapon) return;
  }
  Collect(item, player, weapon.name, Sound::PickupWeapon, Priority::Normal, keep);
}

// In cooperative play a piece stands for those after it too, since nobody else can take them.
int32_t CooperativePieces(int32_t bit) {
  switch (bit) {
    // Piece 1 counts as 7, so it completes the weapon at one touch. Piece 2 counts as 6 and still
    // leaves the first to be found.
    case 1:
      return 1 | 2 | 4;
    case 2:
      return 2 | 4;
    default:
      return 4;
  }
}

void PickUpPiece(MapObject& item, Player& player, const PieceItem& piece) {
  // Stays 0 when the piece is worth only mana, so the merge further down changes nothing.
  int32_t counted = 0;
  Keep keep = Keep::No;
  if (player.player_class != piece.owner) {
    if (game.cooperative() || !P_GiveBothManas(player, kPieceMana)) return;
  } else if (game.cooperative()) {
    // The piece stays on the spot in cooperative play, so this test keeps its mana from being
    // drawn again and again.
    if (player.pieces & piece.bit) return;
    counted = CooperativePieces(piece.bit);
    P_GiveBothManas(player, kPieceMana);
    keep = Keep::Yes;
  } else {
    const bool took_mana = P_GiveBothManas(player, kPieceMana);
    if (player.pieces & piece.bit) {
      // A piece already held is used up for its mana, and left lying if the mana is full.
      if (!took_mana) return;
    } else {
      counted = piece.bit;
    }
  }
  RunItemSpecial(item, player.body);
  // The item may be deleted here, so the rest works from the table entry and the player alone.
  if (keep == Keep::No) RemoveItem(item);
  Flash(player);
  player.pieces |= counted;
  // Whatever piece it was, a player who holds all three has the weapon made up again.
  if (player.pieces == kAllWeaponPieces) {
    player.weapon_owned[Weapon::Fourth] = true;
    player.pending_weapon = Weapon::Fourth;
    P_ShowMessage(player, kAssembledTexts[player.player_class]);
    // Played without asking for the console player, unlike the plain pickup sound below, so
    // everyone hears that a weapon has been put together.
    S_PlaySound(nullptr, Sound::WeaponBuild);
    return;
  }
  // Named after the piece's owner, so a player of another class reads what he picked up and not a
  // piece of his own weapon.
  P_ShowMessage(player, kPieceTexts[piece.owner]);
  if (player.is_console()) S_PlaySound(nullptr, Sound::PickupWeapon);
}

// Where a taken artifact waits: gone for good, or hidden until it comes back.
State DormantState(const MapObject& item) {
  if (!game.deathmatch || item.flags2.Has(Flag2::Dropped)) return State::ArtifactGone;
  switch (item.type) {
    case Thing::WardIcon:
      return State::ArtifactLongestAway;
    case Thing::WingsOfGales:
    case Thing::DarkServant:
      return State::ArtifactLongAway;
    default:
      return State::ArtifactAway;
  }
}

const char* ArtifactName(Artifact type) {
  // The four-level data set has the names of the disc and the blink device the other way round.
  if (game.mode == GameMode::Shareware) {
    if (type == Artifact::BlastDisc) return kArtifactNames[Artifact::BlinkDevice];
    if (type == Artifact::BlinkDevice) return kArtifactNames[Artifact::BlastDisc];
  }
  return kArtifactNames[type];
}

void PickUpArtifact(MapObject& item, Player& player, Artifact type) {
  // Refused when the stack is full, or for a puzzle item already held in cooperative play; the
  // item then stays untouched.
  if (!P_GrantArtifact(player, type)) return;
  // Unlike Collect, this passes no activator, so the special is not told who took the artifact.
  RunItemSpecial(item, nullptr);
  player.bonus_count += kPickupFlash;
  if (!IsPuzzleItem(type)) {
    // The object lives on in its dormant state, so it must stop being a pickup or it could be
    // taken again while it waits.
    item.flags.Clear(Flag::Pickup);
    P_ChangeMobjState(item, DormantState(item));
    S_PlaySound(&item, Sound::PickupArtifact);
    P_ShowMessage(player, ArtifactName(type));
    return;
  }
  S_PlaySound(nullptr, Sound::PickupItem);
  P_ShowMessage(player, ArtifactName(type), Priority::High);
  // In cooperative play the puzzle item stays for the others, and P_GrantArtifact turns away those
  // who have it. In other games it is deleted for good, even in deathmatch.
  if (!game.cooperative()) P_DeleteMobj(item);
}

}  // namespace

// Hides the item without deleting it. The two flags are undone separately: A_ShowSpecial makes it
// visible again, and A_RestoreSpecial makes it a pickup.
void P_HideSpecial(MapObject& item) {
  item.flags.Clear(Flag::Pickup);
  item.flags2.Set(Flag2::NotDrawn);
  P_ChangeMobjState(item, State::ItemHidden);
}

void P_SpecialThing(MapObject& item, MapObject& toucher) {
  const Fixed above = item.z - toucher.z;
  // For a toucher 64 units tall, an item is in reach from 32 units below his feet up to 64 above
  // them, both ends included.
  if (above > toucher.height || above < -32_units) return;  // Out of reach.
  // A dead body can still slide over items and must not collect them.
  if (toucher.health <= 0 || !toucher.player) return;
  Player& player = *toucher.player;
  const Sprite sprite{item.sprite};
  switch (sprite) {
    case Sprite::MAN1:
      if (P_GiveMana(player, Mana::Blue, 15)) Collect(item, player, "BLUE MANA", Sound::PickupItem);
      return;
    case Sprite::MAN2:
      if (P_GiveMana(player, Mana::Green, 15)) {
        Collect(item, player, "GREEN MANA", Sound::PickupItem);
      }
      return;
    case Sprite::MAN3:
      if (P_GiveBothManas(player, 20)) Collect(item, player, "COMBINED MANA", Sound::PickupItem);
      return;
    case Sprite::PTN1:
      if (P_GrantHealth(player, 10)) Collect(item, player, "CRYSTAL VIAL", Sound::PickupItem);
      return;
    default:
      break;
  }
  if (const auto slot = IndexOf(kArmorSprites, sprite)) {
    if (P_GrantArmor(player, kArmorSlots[*slot], kWholeArmorPiece)) {
      Collect(item, player, kArmorNames[*slot], Sound::PickupItem);
    }
  } else if (const auto key = IndexOf(kKeySprites, sprite)) {
    // A key already held is refused, so one that stays in a net game does not repeat its message
    // at every touch.
    if (!P_GrantKey(player, *key)) return;
    // In a net game every player needs the key, so it stays.
    Collect(item, player, kKeyNames[*key], Sound::PickupKey, Priority::High,
            game.netgame ? Keep::Yes : Keep::No);
  } else if (const WeaponItem* weapon = Find(kWeaponItems, sprite)) {
    PickUpWeapon(item, player, *weapon);
  } else if (const PieceItem* piece = Find(kPieceItems, sprite)) {
    PickUpPiece(item, player, *piece);
  } else if (const auto artifact = IndexOf(kArtifactSprites, sprite)) {
    // The table leaves out artifact number 0, so index 0 is artifact 1.
    PickUpArtifact(item, player, Artifact{*artifact + 1});
  } else {
    // A sprite found in none of the tables stops the game, so a new kind of pickup needs an entry
    // above.
    I_Error("P_SpecialThing: Unknown gettable thing");
  }
}

// Only the sight of the item returns here; it cannot be taken until A_RestoreSpecial has run.
void A_ShowSpecial(MapObject& self) {
  self.flags2.Clear(Flag2::NotDrawn);
  S_PlaySound(&self, Sound::Respawn);
}

void A_RestoreSpecial(MapObject& self) {
  self.flags.Set(Flag::Pickup);
  P_ChangeMobjState(self, self.info().spawn_state);
}

// Restores an artifact in one step. PickUpArtifact never set NotDrawn, so there is no such flag to
// clear.
void A_ReturnArtifact(MapObject& self) {
  self.flags.Set(Flag::Pickup);
  P_ChangeMobjState(self, self.info().spawn_state);
  S_PlaySound(&self, Sound::Respawn);
}

}  // namespace tw::sarnu
