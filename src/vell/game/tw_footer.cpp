/*
 * Appends a contest footer to a demo: text fields that each end in '#', then a '*' and the offset
 * at which the footer starts. The values come partly from the ContestRun and partly from the
 * command line. Fields are told apart by position alone, so their order must stay as it is.
 */
#include "vell/game/tw_footer.h"

#include <string>

#include "engine/config/m_settings.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "engine/wad/d_iwad.h"
#include "vell/game/tw_timer.h"

namespace tw::vell {
namespace {

constexpr char kUnlistedLevel[] = "000";

// Cut or padded with zero bytes.
std::string FixedWidth(std::string text, size_t width) {
  text.resize(width);
  return text;
}

// The whole path is compared, so only a pack in the current folder is recognised. The contests'
// tools rely on that.
std::string PackCode(const std::string& name) {
  const std::string path = D_LocateWadOrName(name);
  // Only pack05.wad to pack11.wad have a code, which is their own number; any other file gives
  // "00".
  for (int pack = 5; pack <= 11; ++pack) {
    if (M_EqualsNoCase(path, M_Format("pack%02i.wad", pack))) return M_Format("%02i", pack);
  }
  return "00";
}

std::string DataSets(GameMission mission) {
  // Added files replace the mission's code, with two digits for each file in order: pack05.wad and
  // then an unknown file give "0500".
  if (M_FindArgWithValues("-file", 1)) {
    std::string codes;
    for (const std::string& name : M_ArgList("-file")) codes += PackCode(name);
    return codes;
  }
  switch (mission) {
    case GameMission::Vell:
      return "01";
    case GameMission::Vell2:
      return "02";
    case GameMission::Qrx:
      return "03";
    case GameMission::Mirthane:
      return "04";
    default:
      return "00";
  }
}

bool IsListedEpisode(int episode) { return episode >= 1 && episode <= 4; }

// Levels are numbered in map order, and a secret exit counts as a level of its own.
std::string EpisodeLevelCode(const ContestRun& run) {
  constexpr int kMapWithSecretExit[] = {3, 5, 6, 2};
  // The index is within the table because LevelCode sends only episodes 1 to 4 here.
  const int fork = kMapWithSecretExit[run.episode - 1];
  // A secret exit on a map that has none is left over from an earlier level, and makes the level
  // unlisted.
  if (run.map < 1 || run.map > 9 || (run.secret_exit && run.map != fork)) return kUnlistedLevel;
  const bool past_fork = run.secret_exit || run.map > fork;
  // Map 3 of episode 1 gives 113, or 114 by its secret exit, so map 4 moves on to 115. Map 9 gives
  // 120, and episode 2 begins at 121.
  return M_Format("%i", 100 + 10 * run.episode + run.map + past_fork);
}

// Two digits and a zero byte.
std::string SequelLevelCode(const ContestRun& run) {
  const bool has_secret_exit = run.map == 15 || run.map == 31;
  if (run.map < 1 || run.map > 32 || (run.secret_exit && !has_secret_exit)) return kUnlistedLevel;
  // Each secret exit passed shifts the later maps by one: map 15 gives 15, or 16 by its secret
  // exit, and map 16 gives 17. Map 31 gives 32 or 33, and map 32 gives 34.
  const int number = run.map + (run.map > 15) + (run.map > 31) + run.secret_exit;
  return FixedWidth(M_Format("%02i", number), 3);
}

std::string LevelCode(const ContestRun& run) {
  const bool episodic = run.mission == GameMission::Vell && IsListedEpisode(run.episode);
  return episodic ? EpisodeLevelCode(run) : SequelLevelCode(run);
}

// The first match wins. A run without monsters outranks the options, and the options outrank fast
// or respawning monsters.
const char* Category(const ContestRun& run) {
  if (run.no_monsters) return "31";
  if (M_HasArg("-speed")) return "01";
  if (M_HasArg("-nmare")) return "02";
  if (M_HasArg("-max")) return "03";
  if (M_HasArg("-nm100s")) return "04";
  if (M_HasArg("-melee")) return "05";
  if (M_HasArg("-pacifist")) return "06";
  if (run.fast_monsters) return "07";
  if (run.respawn_monsters) return "08";
  return "00";
}

const char* RunType() {
  if (M_HasArg("-episode")) return "E";
  return M_HasArg("-movie") ? "M" : "D";
}

const char* PlayType() {
  if (M_HasArg("-deathmatch")) return "D";
  return M_HasArg("-connect") ? "C" : "S";
}

// A value outside 1 to highest becomes 0, which keeps the field one digit wide.
std::string Digit(int value, int highest) {
  return std::to_string(value >= 1 && value <= highest ? value : 0);
}

// 7 of 52 becomes "00070052".
std::string Score(int32_t achieved, int32_t possible) {
  return M_Format("%04i%04i", achieved, possible);
}

}  // namespace

void TW_WriteDemoFooter(ByteWriter& demo, const ContestRun& run) {
  const std::string fields[] = {
      "*TWDM",
      "0002",
      "2.0.3.2",
      FixedWidth(tw_meta_id, 4),
      "0000",
      "0000",
      "0000",
      DataSets(run.mission),
      Digit(run.episode, 4),
      LevelCode(run),
      Category(run),
      RunType(),
      PlayType(),
      Digit(run.skill + 1, 5),
      Score(run.achieved.kills, run.possible.kills),
      Score(run.achieved.items, run.possible.items),
      Score(run.achieved.secrets, run.possible.secrets),
      run.total_time == 0 ? "XX:XX:XX.XX" : TW_TotalTimeText(run.total_time),
  };
  // Taken before anything is appended. Stored as the last four bytes, it lets a reader find the
  // footer from the end of the demo.
  const auto start = static_cast<uint32_t>(demo.size());
  for (const std::string& field : fields) {
    demo.Append(AsBytes(field));
    demo.U8('#');
  }
  demo.U8('*');
  demo.U32(start);
}

}  // namespace tw::vell
