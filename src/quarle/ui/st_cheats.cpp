/*
 * Feeds each typed character to a set of cheat sequences and runs the function of the one it
 * completes, which changes the player, the game or the program's flow and leaves a message for the
 * player. ST_CheatResponder offers the character to the music and developer cheats in any game,
 * then passes it to TryTheRest only in a user's own game off the network. The sequences keep their
 * progress in the shared cheats object between calls, so the order of the tests matters: a test
 * that is skipped leaves its sequence without that character.
 */
#include "quarle/ui/st_cheats.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/patch/deh_str.h"
#include "engine/util/m_string.h"
#include "quarle/data/tuning.h"
#include "quarle/game/g_game.h"
#include "quarle/play/p_award.h"
#include "quarle/play/p_host.h"
#include "quarle/ui/st_bar.h"

namespace tw::quarle {
namespace {

// The bit of the cheat flags that keeps the player out of the monsters' hearing.
constexpr Cheat kCheatStealth{0x4};

constexpr int32_t kGodBodyHealth = 100;
constexpr int kMaxSpot = 10;
constexpr int kKeysOfTheFirstTown = 16;
constexpr int kLastKey = kNumKeys - 1;

void Say(Player& player, const char* text) { player.message = DEH_LookupString(text); }

// Two typed digits; anything else counts from '0' as well, as the number is checked afterwards.
int32_t TwoDigits(const CheatSequence& cheat) {
  // "12" gives 12, but "1:" gives 20, as ':' follows '9', and "/5" gives -5. Callers must
  // therefore check the range of the result.
  const std::string typed = M_CheatCopyParameter(cheat);
  return 10 * (typed[0] - '0') + (typed[1] - '0');
}

void ChangeMusic(Player& player) {
  Say(player, "Music Change");
  const int32_t song = TwoDigits(cheats.music);
  // The refusal replaces the "Music Change" message set above, and the song playing is left alone.
  if (song < 1 || song > kLastMap) return Say(player, "NO SUCH SONG");
  play_host.switch_music(song);
}

void ToggleDevMode(Player& player) {
  flow.dev_mode = !flow.dev_mode;
  Say(player, flow.dev_mode ? "devparm ON" : "devparm OFF");
}

// Switching on sets both copies of the health, and switching off leaves them as they are. The body
// gets a fixed 100 while the player's own count takes the tuned value, so the two can differ.
void ToggleGodMode(Player& player) {
  player.cheats.Toggle(Cheat::God);
  player.status_changed = true;
  if (!player.cheats.Has(Cheat::God)) return Say(player, "You're mortal again.");
  if (player.body) player.body->health = kGodBodyHealth;
  player.health = tuning.god_mode_health;
  Say(player, "You're Invincible!");
}

void GiveWeaponsAndAmmo(Player& player) {
  player.armour_points = tuning.ammo_cheat_armour;
  player.armour_type = tuning.ammo_cheat_armour_class;
  player.weapons_owned.fill(true);
  // Has to follow the fill, which sets the relic along with the other weapons.
  player.weapons_owned[Weapon::Relic] = false;  // Only its pieces make it.
  // Copies the present maxima, so a player who already has the backpack is filled to the doubled
  // amounts.
  player.ammo = player.max_ammo;
  Say(player, "Ammo Added");
}

// The first press gives the keys of the first town, the next all of them, the third none.
void GiveOrTakeKeys(Player& player) {
  // One key stands for its whole group: index 15 for the first sixteen, the last index for the
  // full set. A player who found key 15 in play thus skips the first step and gets all of the keys
  // at once.
  if (!player.keys[kKeysOfTheFirstTown - 1]) {
    std::fill_n(player.keys.begin(), kKeysOfTheFirstTown, true);
    return Say(player, "Cheater Keys Added");
  }
  if (player.keys[kLastKey]) {
    player.keys.fill(false);
    return Say(player, "Keys removed");
  }
  player.keys.fill(true);
  Say(player, "Cheater Keys Added");
}

void ToggleNoClip(Player& player) {
  player.cheats.Toggle(Cheat::NoClip);
  const bool on = player.cheats.Has(Cheat::NoClip);
  // The body's flag is set from the cheat's new state, not toggled by itself, so the two agree
  // even if they differed before.
  if (player.body) player.body->flags.Set(Flag::PassesWalls, on);
  Say(player, on ? "No Clipping Mode ON" : "No Clipping Mode OFF");
}

void ToggleStealth(Player& player) {
  player.cheats.Toggle(kCheatStealth);
  Say(player, player.cheats.Has(kCheatStealth) ? "STEALTH BOOTS ON" : "STEALTH BOOTS OFF");
}

// Strength stays on, and the suit runs out on the next tic; invisibility ends at once.
void TogglePower(Player& player, Power power) {
  // A count of zero is awarded afresh; any other count is overwritten, however much of it was
  // left.
  if (player.powers[power] == 0) {
    P_AwardPower(player, power);
  } else {
    player.powers[power] = power == Power::Invisibility ? 0 : 1;
  }
  Say(player, "Power-up Toggled");
}

void GiveHealthItems(Player& player) {
  P_GiveItemByType(player, Sprite::PTCH, Thing::MedPatch);
  P_GiveItemByType(player, Sprite::MKIT, Thing::MedicalKit);
  P_GiveItemByType(player, Sprite::SURG, Thing::SurgeryKit);
  Say(player, "Items added");
}

void GiveBackpack(Player& player) {
  // Keeps a second use from doubling again: a maximum of 100 becomes 200 and then stays there. The
  // round of ammunition below is given every time.
  if (!player.backpack) {
    for (int32_t& maximum : player.max_ammo) maximum *= 2;
  }
  player.backpack = true;
  for (int type = 0; type < kNumAmmoTypes; ++type) P_GiveAmmo(player, Ammo{type}, 1);
  Say(player, "Items added");
}

void GiveUpgrades(Player& player) {
  P_GiveItemByType(player, Sprite::TOKN, Thing::StaminaToken);
  P_GiveItemByType(player, Sprite::TOKN, Thing::AccuracyToken);
  Say(player, "Items added");
}

void GiveTargeter(Player& player) {
  P_AwardPower(player, Power::Targeter);
  Say(player, "Items added");
}

void ShowPosition(Player& player) {
  constexpr size_t kMessageSize = 52;
  if (!player.body) return;
  const MapObject& body = *player.body;
  // The casts show negative coordinates as their 32-bit pattern, so -65536 prints as 0xffff0000.
  std::string text = M_Format("ang=0x%x;x,y=(0x%x,0x%x)", body.angle, static_cast<uint32_t>(body.x),
                              static_cast<uint32_t>(body.y));
  // Keeps at most 51 characters. The text has 18 fixed ones and three numbers of up to 8 hex
  // digits, 42 in all, so it fits; the minimum also stops resize from padding a shorter text with
  // null characters.
  text.resize(std::min(text.size(), kMessageSize - 1));
  player.message = text;
}

bool MayWarpTo(int32_t map) {
  // Map 35 is refused in this version and accepted in the others.
  if (game.version != GameVersion::Quarle1_31) return map >= 1 && map <= kLastMapOfOlderVersions;
  return map >= 1 && map <= kLastMap;  // The full data set; the demonstration set is never used.
}

// False when the number is refused, which ends the tests for this key.
bool Warp(Player& player) {
  const int32_t map = TwoDigits(cheats.warp);
  // A refused number leaves no message, and the level goes on.
  if (!MayWarpTo(map)) return false;
  Say(player, "Changing Level...");
  G_RequestLevelExit(map, 0, player.body ? player.body->angle : 0);
  return true;
}

// The character after '9' counts as 10.
std::optional<int32_t> SpotTyped() {
  const int32_t spot = M_CheatCopyParameter(cheats.spot)[0] - '0';
  if (spot < 1 || spot > kMaxSpot) return std::nullopt;
  return spot;
}

void ToggleKillAll(Player& player) {
  cheat_killall = !cheat_killall;
  Say(player, "Kill-all mode toggled");
}

void GiveGold(Player& player) {
  Say(player, "Gold added");
  P_GiveItemByType(player, Sprite::TUFF, Thing::ToughnessMedal);
}

// Steps from no relic through its five pieces, and then back to none.
void StepRelic(Player& player) {
  player.status_changed = true;
  if (player.weapons_owned[Weapon::Relic]) {
    // The piece counts from 0, with -1 for none. The step past the last piece puts back -1 and
    // clears ownership together, so that the next use starts again at piece 0.
    if (++player.relic_piece > kLastRelicPiece) {
      player.relic_piece = -1;
      player.weapons_owned[Weapon::Relic] = false;
    }
  } else {
    player.weapons_owned[Weapon::Relic] = true;
    player.relic_piece = 0;
  }
  player.pending_weapon = Weapon::Relic;
}

// A character that completes one of these is not offered to the later ones.
void TryAids(Player& player, int character) {
  // Calling this both feeds the sequence and tests it. Each call counts as one typed character, so
  // a sequence must not be asked twice for the same key.
  const auto completes = [=](CheatSequence& cheat) { return M_CheatTakeKey(cheat, character); };
  if (completes(cheats.god)) {
    ToggleGodMode(player);
  } else if (completes(cheats.weapons)) {
    GiveWeaponsAndAmmo(player);
  } else if (completes(cheats.keys)) {
    GiveOrTakeKeys(player);
  } else if (completes(cheats.no_clip)) {
    ToggleNoClip(player);
  } else if (completes(cheats.stealth)) {
    ToggleStealth(player);
  }
}

// The rest after the first two, in their order; false where a cheat ends the tests.
bool TryTheRest(Player& player, int character) {
  const auto completes = [=](CheatSequence& cheat) { return M_CheatTakeKey(cheat, character); };
  TryAids(player, character);
  constexpr Power kPowers[] = {Power::Strength, Power::Invisibility, Power::EnvironmentSuit};
  // The two arrays are matched by index, so their order must stay the same. Each of the three is
  // fed, even when an earlier one completes.
  for (int i = 0; i < 3; ++i) {
    if (completes(cheats.powers[i])) TogglePower(player, kPowers[i]);
  }
  if (completes(cheats.health)) GiveHealthItems(player);
  if (completes(cheats.backpack)) GiveBackpack(player);
  if (completes(cheats.upgrades)) GiveUpgrades(player);
  if (completes(cheats.targeter)) GiveTargeter(player);
  if (completes(cheats.power_menu)) {
    Say(player, "Bzrk, Inviso, Mask, Health, Pack, Stats");
    // Leaving here keeps the character from every sequence below, as do the other early returns.
    return false;
  }
  if (completes(cheats.position)) ShowPosition(player);
  if (completes(cheats.warp)) {
    if (!Warp(player)) return false;
  } else if (completes(cheats.spot)) {
    // A spot out of range falls through to the remaining tests, unlike a refused map, which ends
    // them.
    if (const std::optional<int32_t> spot = SpotTyped()) {
      Say(player, "Spawning to spot");
      G_TeleportToSpot(*spot);
      return false;
    }
  }
  if (completes(cheats.kill_all)) {
    ToggleKillAll(player);
    return false;
  }
  if (completes(cheats.gold)) GiveGold(player);
  if (completes(cheats.relic)) StepRelic(player);
  return true;
}

}  // namespace

bool ST_CheatResponder(const InputEvent& event) {
  if (event.type != EventType::KeyDown) return false;
  Player& player = ST_Player();
  const int character = event.typed();
  if (M_CheatTakeKey(cheats.music, character)) ChangeMusic(player);
  if (M_CheatTakeKey(cheats.dev_mode, character)) ToggleDevMode(player);
  // The sequences below see no characters at all while this holds, so they make no progress
  // either.
  if (game.netgame || !flow.user_game) return false;
  TryTheRest(player, character);
  return false;
}

}  // namespace tw::quarle
