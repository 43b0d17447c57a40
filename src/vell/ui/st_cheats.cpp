/*
 * Follows the characters typed during play and carries out a cheat when its last character comes.
 * ST_CheatResponder hands each key press to TryAids and then to the warp cheat. Both advance the
 * shared sequences in `cheats`, from which DigitsOf afterwards reads the digits typed behind a
 * word.
 */
#include "vell/ui/st_cheats.h"

#include <optional>

#include "engine/util/m_string.h"
#include "vell/data/d_text.h"
#include "vell/data/tuning.h"
#include "vell/game/g_game.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_award.h"

namespace tw::vell {
namespace {

constexpr int kMapsPerEpisode = 9;

struct Digits {
  int first;
  int second;

  int number() const { return 10 * first + second; }
};

// A text of fewer than two characters is refused as well: reading a string at its end gives a null
// character, and for an empty one the first test stops the second.
std::optional<Digits> DigitsOf(const CheatSequence& cheat) {
  const std::string typed = M_CheatCopyParameter(cheat);
  if (!M_IsDigit(typed[0]) || !M_IsDigit(typed[1])) return std::nullopt;
  return Digits{typed[0] - '0', typed[1] - '0'};
}

void ToggleGodMode(Player& player) {
  constexpr int kBodyHealth = 100;
  player.cheats.Toggle(Cheat::God);
  if (!player.cheats.Has(Cheat::God)) return player.Tell(text::kGodModeOff);
  // The body and the player each keep a health, so both are set, unless there is no body. Turning
  // the mode off leaves both as they are.
  if (player.body) player.body->health = kBodyHealth;
  player.health = tuning.god_mode_health;
  player.Tell(text::kGodModeOn);
}

// Replaces the armour rather than adding to it, even if the player wears more.
void Arm(Player& player, int armour_points, int armour_type) {
  player.armour_points = armour_points;
  player.armour_type = armour_type;
  player.weapons_owned.fill(true);
  player.ammo = player.max_ammo;
}

Music SongAfter(Music first, int count) { return Music{Number(first) + count}; }

std::optional<Music> SongFor(Digits digits) {
  constexpr int kSequelSongs = 35;
  constexpr int kEpisodeSongs = 32;
  // The early executables read the sequel's numbers whatever the data.
  if (game.mode == GameMode::Commercial || game.version <= GameVersion::Tibz) {
    if (digits.number() < 1 || digits.number() > kSequelSongs) return std::nullopt;
    return SongAfter(Music::Map01, digits.number() - 1);
  }
  // Counts maps from E1M1: 23 gives 9 * 1 + 3 - 1 = 11, the third map of episode 2. The highest
  // number accepted is 45, with index 31. Zeros need a test of their own, since 20 would otherwise
  // give 8, the ninth map of episode 1.
  const int index = kMapsPerEpisode * (digits.first - 1) + digits.second - 1;
  if (digits.first == 0 || digits.second == 0 || index >= kEpisodeSongs) return std::nullopt;
  return SongAfter(Music::E1M1, index);
}

void ChangeMusic(Player& player) {
  const std::optional<Digits> digits = DigitsOf(cheats.music);
  const std::optional<Music> song = digits ? SongFor(*digits) : std::nullopt;
  if (!song || !S_HasSong(*song)) return player.Tell(text::kNoSuchSong);
  player.Tell(text::kMusicChange);
  S_PlaySong(*song, true);
}

void ToggleNoClip(Player& player) {
  player.cheats.Toggle(Cheat::NoClip);
  player.Tell(player.cheats.Has(Cheat::NoClip) ? text::kNoClipOn : text::kNoClipOff);
}

void TogglePower(Player& player, Power power) {
  if (player.powers[power] == 0) {
    P_AwardPower(player, power);
  } else {
    // Strength counts up instead of down, so a 1 would not end it.
    player.powers[power] = power == Power::Strength ? 0 : 1;  // The others run out by themselves.
  }
  player.Tell(text::kPowerUpToggled);
}

void GiveChainsaw(Player& player) {
  player.weapons_owned[Weapon::Chainsaw] = true;
  player.powers[Power::Invulnerability] = 1;
  player.Tell(text::kChainsawAdded);
}

void ShowPosition(Player& player) {
  // Static because player.message keeps only a pointer to the text, which has to outlast this
  // call. Three 32-bit values make at most 42 characters, so the end mark fits too.
  static std::array<char, 52> message;
  const MapObject& body = *player.body;
  M_CopyString(message, M_Format("ang=0x%x;x,y=(0x%x,0x%x)", body.angle, body.x, body.y));
  player.message = message.data();
}

// The numbers are tested for range before G_HasLevel sees them. A level that the data holds can
// still be refused, as each of the named game modes sets a limit of its own.
bool MayWarpTo(int episode, int map) {
  constexpr int kLastSequelMap = 40;
  if (episode < 1 || map < 1 || !G_HasLevel(episode, map)) return false;
  switch (game.mode) {
    case GameMode::Shareware:
      return episode == 1;
    case GameMode::Registered:
      return episode <= 3;
    case GameMode::Retail:
      return episode <= 4;
    case GameMode::Commercial:
      return map <= kLastSequelMap;
    default:
      return true;
  }
}

void Warp(Player& player) {
  const std::optional<Digits> digits = DigitsOf(cheats.warp);
  if (!digits) return;
  const bool commercial = game.mode == GameMode::Commercial;
  // Digits 23 mean map 23 in the commercial mode, map 3 of episode 1 for Zurb, and map 3 of
  // episode 2 elsewhere.
  const int episode = commercial || game.version == GameVersion::Zurb ? 1 : digits->first;
  const int map = commercial ? digits->number() : digits->second;
  if (!MayWarpTo(episode, map)) return;
  player.Tell(text::kChangingLevel);
  G_RequestNewGame(game.skill, episode, map);
}

// A character that completes a cheat is not offered to the later ones of the same group.
void TryAids(Player& player, int character) {
  const auto completes = [=](CheatSequence& cheat) { return M_CheatTakeKey(cheat, character); };

  if (completes(cheats.god)) {
    ToggleGodMode(player);
  } else if (completes(cheats.ammo)) {
    Arm(player, tuning.ammo_cheat_armour, tuning.ammo_cheat_armour_class);
    player.Tell(text::kAmmoAdded);
  } else if (completes(cheats.ammo_and_keys)) {
    Arm(player, tuning.keys_cheat_armour, tuning.keys_cheat_armour_class);
    player.keys.fill(true);
    player.Tell(text::kAmmoAndKeysAdded);
  } else if (completes(cheats.music)) {
    ChangeMusic(player);
  } else if (completes(G_LogicalMission() == GameMission::Vell ? cheats.no_clip
                                                               : cheats.sequel_no_clip)) {
    ToggleNoClip(player);
  }

  // Each power sees the character, even one that has completed a cheat above, and so does the
  // group below.
  for (int power = 0; power < kNumPowers; ++power) {
    if (completes(cheats.powers[power])) TogglePower(player, Power{power});
  }

  if (completes(cheats.power_menu)) {
    player.Tell(text::kPowerUpMenu);
  } else if (completes(cheats.chainsaw)) {
    GiveChainsaw(player);
  } else if (completes(cheats.position)) {
    ShowPosition(player);
  }
}

}  // namespace

bool ST_CheatResponder(const InputEvent& event) {
  if (event.type != EventType::KeyDown || game.netgame) return false;
  // The hardest skill bars the aids but not the warp.
  if (game.skill != Skill::Hardest) TryAids(ConsolePlayer(), event.typed());
  if (M_CheatTakeKey(cheats.warp, event.typed())) Warp(ConsolePlayer());
  return false;
}

}  // namespace tw::vell
