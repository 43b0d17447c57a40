/*
 * Matches the console player's key presses against a table of words and runs the action of each
 * word completed. SB_HandleCheatKey offers a key to the rows in table order; a completed row's
 * function gets the player and its sequence, from which it reads any typed parameter. The table
 * holds both the words and the progress made in typing them, and SB_SetCheatWords builds it anew
 * when the word set is chosen. Actions change the player directly or go through the play code, the
 * status bar and screens_host.
 */
#include "sarnu/ui/sb_cheats.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/util/m_cheat.h"
#include "engine/video/i_video.h"
#include "engine/wad/w_wad.h"
#include "sarnu/audio/s_songs.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_morph.h"
#include "sarnu/play/p_player.h"
#include "sarnu/play/p_weapon.h"
#include "sarnu/ui/am_map.h"
#include "sarnu/ui/sb_bar.h"
#include "sarnu/ui/ui_host.h"

namespace tw::sarnu {
namespace {

constexpr int32_t kFullHealth = 100;
constexpr int32_t kPigHealth = 30;
// The drive reports its tracks; without one these bound what can be asked for.
constexpr int kFirstCdTrack = 1;
constexpr int kLastCdTrack = 99;

void Tell(Player& player, std::string_view text) { P_ShowMessage(player, text, Priority::High); }

// Text beyond 95 characters is cut off, since snprintf keeps to the buffer and ends it with a
// zero.
template <typename... Args>
void TellFormatted(Player& player, const char* format, Args... args) {
  char text[96];
  std::snprintf(text, sizeof(text), format, args...);
  Tell(player, text);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The function is handed its own row's sequence because the typed digits are read from there.
struct CheatRow {
  void (*run)(Player& player, const CheatSequence& cheat);
  CheatSequence sequence;
};

void CdPrompt(Player& player, const CheatSequence&) {
  if (!S_CdMusicInUse()) return;
  TellFormatted(player, "ENTER DESIRED CD TRACK (%.2d - %.2d):\n", kFirstCdTrack, kLastCdTrack);
}

void CdTrack(Player& player, const CheatSequence& cheat) {
  if (!S_CdMusicInUse()) return;
  const std::string digits = M_CheatCopyParameter(cheat);
  // Two characters make one number: '0' and '7' give 0 * 10 + 7 = 7.
  const int track = (digits[0] - '0') * 10 + (digits[1] - '0');
  if (track < kFirstCdTrack || track > kLastCdTrack) {
    Tell(player, "INVALID TRACK NUMBER\n");
    return;
  }
  // Asking for the track already playing does nothing, so it does not start over.
  if (track == S_CurrentCdTrack()) return;
  // The track is started while the format is being chosen; the result decides which message is
  // shown.
  TellFormatted(player,
                S_PlayCustomCdTrack(track) ? "PLAYING TRACK: %.2d\n"
                                           : "ERROR WHILE TRYING TO PLAY CD TRACK: %.2d\n",
                track);
}

void God(Player& player, const CheatSequence&) {
  player.cheats.Toggle(Cheat::God);
  Tell(player, player.cheats.Has(Cheat::God) ? "GOD MODE ON" : "GOD MODE OFF");
  SB_ForceRedraw();
}

void NoClip(Player& player, const CheatSequence&) {
  player.cheats.Toggle(Cheat::NoClip);
  Tell(player, player.cheats.Has(Cheat::NoClip) ? "NO CLIPPING ON" : "NO CLIPPING OFF");
}

// Armour is stored in 16.16 fixed point, so a class value of 25 becomes 25 << 16. player.pieces is
// not changed, so the bar's piece pictures stay as they were.
void AllWeapons(Player& player, const CheatSequence&) {
  for (const Armor slot : kArmorSlots) {
    player.armor_points[slot] =
        static_cast<Fixed>(static_cast<uint32_t>(player.info().armor_value[slot]) << 16);
  }
  for (bool& owned : player.weapon_owned) owned = true;
  for (int32_t& mana : player.mana) mana = kMaxMana;
  Tell(player, "ALL WEAPONS");
}

void FullHealth(Player& player, const CheatSequence&) {
  player.health = player.morphed() ? kPigHealth : kFullHealth;
  // Both copies must agree: the status bar reads the body's health, while SB_HandleCheatKey tests
  // the player's.
  if (player.body) player.body->health = player.health;
  Tell(player, "FULL HEALTH");
}

void AllKeys(Player& player, const CheatSequence&) {
  player.keys = kAllKeys;
  Tell(player, "ALL KEYS");
}

void SoundDebug(Player& player, const CheatSequence&) {
  // Kept in status_bar, so SB_Init turns it off again.
  status_bar.sound_debug = !status_bar.sound_debug;
  Tell(player, status_bar.sound_debug ? "SOUND DEBUG ON" : "SOUND DEBUG OFF");
}

void TicMarks(Player& player, const CheatSequence&) {
  // Kept outside status_bar, so SB_Init does not reset it.
  static bool shown = false;
  shown = !shown;
  I_SetShowTicMarks(shown);
  Tell(player, shown ? "TICKER ON" : "TICKER OFF");
}

void AllArtifacts(Player& player, const CheatSequence&) {
  // Types from 1 up to the first puzzle item, each granted kMaxOfOneArtifact times; the puzzle
  // items have a cheat of their own.
  for (int32_t type = 1; type < static_cast<int32_t>(kFirstPuzzleItem); ++type) {
    for (int32_t i = 0; i < kMaxOfOneArtifact; ++i) P_GrantArtifact(player, Artifact{type});
  }
  Tell(player, "ALL ARTIFACTS");
}

void AllPuzzleItems(Player& player, const CheatSequence&) {
  for (int32_t type = static_cast<int32_t>(kFirstPuzzleItem); type < kNumArtifacts; ++type) {
    P_GrantArtifact(player, Artifact{type});
  }
  Tell(player, "ALL ARTIFACTS");
}

void Warp(Player& player, const CheatSequence& cheat) {
  const std::string digits = M_CheatCopyParameter(cheat);
  // The parameter may be any two keys, so they are tested before being turned into a number.
  if (!IsDigit(digits[0]) || !IsDigit(digits[1])) {
    Tell(player, "BAD INPUT");
    return;
  }
  const int map = P_MapForWarpNumber((digits[0] - '0') * 10 + (digits[1] - '0'));
  char lump[16];
  std::snprintf(lump, sizeof(lump), "MAP%02d", map);
  // A warp number without a map gives -1; a known map must also have its lump, such as MAP07 for
  // map 7.
  if (map == -1 || W_FindNumForName(lump) < 0) {
    Tell(player, "CAN'T FIND MAP");
    return;
  }
  if (map == game.map) {
    Tell(player, "BAD INPUT");
    return;
  }
  Tell(player, "LEVEL WARP");
  screens_host.map_teleport(map, 0);
}

void PigToggle(Player& player, const CheatSequence&) {
  if (player.morphed()) {
    P_UndoPlayerMorph(player);
  } else {
    P_TurnPlayerIntoPig(player);
  }
  Tell(player, "PIG FORM TOGGLED");
}

void KillAll(Player& player, const CheatSequence&) {
  TellFormatted(player, "%d MONSTERS KILLED\n", P_KillAllMonsters());
}

void RemoveWeapons(Player& player, const CheatSequence&) {
  // A morphed player is left as is, without a message.
  if (player.morphed()) return;
  for (const Weapon weapon : {Weapon::Second, Weapon::Third, Weapon::Fourth}) {
    player.weapon_owned[weapon] = false;
  }
  for (int32_t& mana : player.mana) mana = 0;
  player.attack_down = false;
  player.use_down = false;
  // The First weapon stays owned, so there is one left to change to. The held attack and use flags
  // were cleared above.
  player.pending_weapon = Weapon::First;
  Tell(player, "WEAPONS REMOVED");
}

void FirstWarning(Player& player, const CheatSequence&) { Tell(player, "FIRST WARNING"); }
void SecondWarning(Player& player, const CheatSequence&) { Tell(player, "SECOND WARNING"); }

void LastWarning(Player& player, const CheatSequence&) {
  // The player's own body is passed for all three objects, so the death counts as self-inflicted.
  if (player.body) P_ApplyDamage(*player.body, player.body, player.body, kCertainDeath);
  Tell(player, "NO MORE WARNINGS");
}

void ClassPrompt(Player& player, const CheatSequence&) {
  Tell(player, "ENTER NEW PLAYER CLASS (0 - 2)");
}

void ChangeClass(Player& player, const CheatSequence& cheat) {
  if (player.morphed()) return;
  const char digit = M_CheatCopyParameter(cheat)[0];
  if (digit < '0' || digit > '2') {
    Tell(player, "INVALID PLAYER CLASS");
    return;
  }
  const PlayerClass chosen{digit - '0'};
  player.player_class = chosen;
  // Must come before SB_LoadClassPictures, which reads the class from this slot and not from the
  // player.
  slot_classes[player.number()] = chosen;
  // The old points were measured by the former class's armour values, so they are not carried
  // over.
  for (Fixed& points : player.armor_points) points = 0;
  player.pending_weapon = Weapon::First;
  // Both ready and pending weapon are set before the sprites are set up, so neither still names a
  // weapon picked under the old class.
  player.ready_weapon = Weapon::First;
  P_SetupWeaponSprites(player);
  SB_LoadClassPictures();
  SB_ForceRedraw();
}

void RestartMap(Player& player, const CheatSequence&) {
  screens_host.restart_map();
  Tell(player, "LEVEL WARP");
}

void Version(Player& player, const CheatSequence&) { Tell(player, "Version 1.1"); }

void WhereAmI(Player& player, const CheatSequence&) {
  if (!player.body) return;
  const MapObject& body = *player.body;
  // The warp number comes first and the map's own number in brackets. The shift drops the fraction
  // downwards, so a position of -1.5 prints as -2.
  TellFormatted(player, "MAP %d (%d)  X:%5d  Y:%5d  Z:%5d", P_MapWarpNumber(game.map), game.map,
                body.x >> 16, body.y >> 16, body.z >> 16);
}

void ScriptPrompt(Player& player, const CheatSequence&) {
  Tell(player, "RUN WHICH SCRIPT(01-99)?");
}

void RunScript(Player& player, const CheatSequence& cheat) {
  const std::string digits = M_CheatCopyParameter(cheat);
  const int32_t script = (digits[0] - '0') * 10 + (digits[1] - '0');
  // Script 00 and anything else outside 1 to 99 is dropped without a message.
  if (script < 1 || script > 99) return;
  if (P_STARTACS(script, kThisMap, ScriptArgs{}, Cause{.activator = player.body})) {
    TellFormatted(player, "RUNNING SCRIPT %.2d", script);
  }
}

// Steps through levels 0, 1 and 2 and back to 0.
void RevealMap(Player&, const CheatSequence&) { AM_SetRevealLevel((AM_RevealLevel() + 1) % 3); }

// These must match the places of the two CD rows in NewTable, since a net game picks its rows by
// number.
constexpr size_t kCdPromptRow = 0;
constexpr size_t kCdTrackRow = 1;

// Rows may share a word and differ in parameter count: "gosk" prompts at once and after one more
// key, and runs the script after two. The order matters to kFourLevelWords and the CD row numbers,
// so a row added or moved here needs the same change there.
std::array<CheatRow, 27> NewTable() {
  return {{
      {CdPrompt, CheatSequence{"`"}},
      {CdTrack, CheatSequence{"\\", 2}},
      {God, CheatSequence{"vorpo"}},
      {NoClip, CheatSequence{"dulmot"}},
      {AllWeapons, CheatSequence{"qev"}},
      {FullHealth, CheatSequence{"yintova"}},
      {AllKeys, CheatSequence{"bremfulda"}},
      {SoundDebug, CheatSequence{"kravo"}},
      {TicMarks, CheatSequence{"wubsel"}},
      {AllArtifacts, CheatSequence{"corvelt"}},
      {AllPuzzleItems, CheatSequence{"pantivex"}},
      {Warp, CheatSequence{"drumo", 2}},
      {PigToggle, CheatSequence{"opwintaglor"}},
      {KillAll, CheatSequence{"glenfax"}},
      {RemoveWeapons, CheatSequence{"jexom"}},
      {FirstWarning, CheatSequence{"sevlon"}},
      {SecondWarning, CheatSequence{"sevlonsevlon"}},
      {LastWarning, CheatSequence{"sevlonsevlonsevlon"}},
      {ClassPrompt, CheatSequence{"plimberfaunt"}},
      {ChangeClass, CheatSequence{"plimberfaunt", 1}},
      {RestartMap, CheatSequence{"yorb"}},
      {Version, CheatSequence{"captilo"}},
      {WhereAmI, CheatSequence{"fidro"}},
      {ScriptPrompt, CheatSequence{"gosk"}},
      {ScriptPrompt, CheatSequence{"gosk", 1}},
      {RunScript, CheatSequence{"gosk", 2}},
      {RevealMap, CheatSequence{"nelbru"}},
  }};
}

std::array<CheatRow, 27> table = NewTable();

// The four-level data set's words, by row; empty where a row keeps its own.
constexpr std::array<std::string_view, 27> kFourLevelWords{
    "",
    "",
    "kelmor",
    "wispavel",
    "armoutrank",
    "vitrel",
    "lockbreakers",
    "echohound",
    "tickcounter",
    "satchel",
    "riddle",
    "wayfarings",
    "swinetime",
    "hushed",
    "empty",
    "grumble",
    "grumblegrumble",
    "grumblegrumblegrumble",
    "guise",
    "guise",
    "",
    "whatsthere",
    "landmark",
    "spellbook",
    "spellbook",
    "spellbook",
    "charts",
};

}  // namespace

void SB_SetCheatWords(bool four_level_set) {
  // Starting from a new table restores the usual words and drops whatever was half typed.
  table = NewTable();
  if (!four_level_set) return;
  for (size_t row = 0; row < table.size(); ++row) {
    if (kFourLevelWords[row].empty()) continue;
    CheatSequence& sequence = table[row].sequence;
    // Just the word is replaced; the parameter count is carried over, so the warp word still takes
    // two digits.
    sequence = CheatSequence{kFourLevelWords[row], static_cast<int>(sequence.parameter_count)};
  }
}

int32_t SB_HandleCheatKey(const InputEvent& event) {
  // The hardest skill takes no cheats. A net game takes the two CD rows, and those only while CD
  // music is in use; otherwise the player must be alive.
  if (event.type != EventType::KeyDown || game.skill == Skill::Hardest) return 0;
  Player& player = ConsolePlayer();
  const bool cd_only = game.netgame;
  if (cd_only && !S_CdMusicInUse()) return 0;
  if (!cd_only && player.health <= 0) return 0;
  int32_t result = 0;
  // The loop goes on after a match so that each row sees the key and longer words keep their
  // progress. If several rows complete on one key, they run in table order and the last one's
  // message comes last.
  for (size_t row = 0; row < table.size(); ++row) {
    if (cd_only && row != kCdPromptRow && row != kCdTrackRow) continue;
    CheatRow& cheat = table[row];
    const bool completed = M_CheatTakeKey(cheat.sequence, event.key());
    if (completed) {
      cheat.run(player, cheat.sequence);
      S_PlaySound(nullptr, Sound::PlatformStop);
    }
    const size_t last_row = cd_only ? kCdTrackRow : table.size() - 1;
    // The result speaks for the last row tried: CdTrack in a net game, RevealMap otherwise.
    // Another row that completes still runs, but the function returns 0.
    if (row == last_row) result = completed ? 1 : 0;
  }
  return result;
}

}  // namespace tw::sarnu
