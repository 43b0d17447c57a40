/*
 * Gathers the results of completed levels and turns them into a text report when the program
 * exits. StatDump_Capture adds levels to the shared dump, and StatDump_Write formats them through
 * StatDump_Report. The level naming is settled once from all the levels, then used for each of
 * them.
 */
#include "vell/game/statdump.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/system/i_timer.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"

namespace tw::vell {
namespace {

// Levels completed after this many are left out of the report.
constexpr size_t kMaxLevels = 32;
constexpr const char* kPlayerNames[] = {"Green", "Indigo", "Brown", "Red"};

struct {
  std::vector<IntermissionInfo> levels;
  // Set as soon as writing begins, not when it succeeds, so a second run of the exit handler does
  // nothing.
  bool written = false;
} dump;

enum class Naming { Undetermined, Episodic, Commercial };

// The old tool was not told which game it watched, and guessed from the par times.
Naming GuessNaming(std::span<const IntermissionInfo> levels) {
  // The first level that settles the question decides for the whole report.
  for (const IntermissionInfo& level : levels) {
    if (level.episode > 0) return Naming::Episodic;
    // Levels count from 0 here, so this means map 10 or higher, which no episode has.
    if (level.last > 8) return Naming::Commercial;
    const bool episodic = level.par_time == G_EpisodeParTime(1, level.last + 1);
    const bool commercial = level.par_time == G_CommercialParTime(level.last + 1);
    // A par time that fits both tables, or neither, tells nothing, and the next level is tried.
    if (episodic != commercial) return episodic ? Naming::Episodic : Naming::Commercial;
  }
  return Naming::Undetermined;
}

// Episode and level count from 0: episode 0 and level 4 give "E1M5", "MAP05" or, if undetermined,
// "E1M5 / MAP05".
std::string LevelName(const IntermissionInfo& level, Naming naming) {
  const std::string episodic = M_Format("E%iM%i", level.episode + 1, level.last + 1);
  const std::string commercial = M_Format("MAP%02i", level.last + 1);
  if (naming == Naming::Undetermined) return episodic + " / " + commercial;
  return naming == Naming::Episodic ? episodic : commercial;
}

std::string Time(int32_t tics) {
  const int32_t seconds = tics / kTicRate;
  return M_Format("%i:%02i", seconds / 60, seconds % 60);
}

std::string Percentage(int32_t amount, int32_t total) {
  // Also keeps the division below from dividing by zero.
  if (total == 0) return "0";
  // The old tool's product had 16 bits, and reports are compared with its own.
  return M_Format("%i / %i (%i%%)", amount, total, static_cast<int16_t>(amount * 100) / total);
}

// Each row is a killer and each column a victim. Both run over the same list of present players,
// so absent ones leave no gap.
std::string FragTable(const IntermissionInfo& level, std::span<const int> present) {
  std::string table = "Frags:\n\t\t";
  for (const int victim : present) table += M_Format("%s\t", kPlayerNames[victim]);
  table += "\n\t\t-------------------------------- VICTIMS\n";
  for (const int killer : present) {
    table += M_Format("\t%s\t|", kPlayerNames[killer]);
    for (const int victim : present) table += M_Format("%i\t", level.players[killer].frags[victim]);
    table += "\n";
  }
  return table + "\t\t|\n\t     KILLERS\n";
}

std::string LevelReport(const IntermissionInfo& level, Naming naming) {
  const std::string rule = std::string(43, '=') + "\n";
  std::string report = rule + LevelName(level, naming) + "\n" + rule + "\n";
  // The first player's time stands for the whole level.
  report += "Time: " + Time(level.players[0].time) + " (par: " + Time(level.par_time) + ")\n\n";

  std::vector<int> present;
  for (int i = 0; i < std::ssize(level.players); ++i) {
    const IntermissionPlayer& player = level.players[i];
    if (!player.in_game) continue;
    present.push_back(i);
    report += M_Format("Player %i (%s):\n", i + 1, kPlayerNames[i]);
    report += "\tKills: " + Percentage(player.kills, level.max_kills) + "\n";
    report += "\tItems: " + Percentage(player.items, level.max_items) + "\n";
    report += "\tSecrets: " + Percentage(player.secrets, level.max_secrets) + "\n";
  }
  if (present.size() > 1) report += FragTable(level, present);
  return report + "\n";
}

// Not by renaming: the name may be that of a pipe or a device.
bool WriteText(const char* path, const std::string& text) {
  std::FILE* file = std::fopen(path, "w");
  if (!file) return false;
  const bool written = std::fputs(text.c_str(), file) >= 0;
  // The file is closed first, so that happens even after a failed write. Buffered text may reach
  // the disk only now, so the result of closing counts as well.
  return std::fclose(file) == 0 && written;
}

}  // namespace

std::string StatDump_Report(std::span<const IntermissionInfo> levels) {
  const Naming naming = GuessNaming(levels);
  std::string report;
  for (const IntermissionInfo& level : levels) report += LevelReport(level, naming);
  return report;
}

void StatDump_Capture(const IntermissionInfo& level) {
  if (M_HasArg("-statdump") && dump.levels.size() < kMaxLevels) dump.levels.push_back(level);
}

void StatDump_Write() {
  const char* path = M_ArgValue("-statdump");
  // Quitting while recording runs the error handlers a second time.
  if (!path || std::exchange(dump.written, true)) return;

  // This goes to standard output too, so with "-" it comes just ahead of the report.
  std::printf("Statistics captured for %zu level(s)\n", dump.levels.size());
  const std::string report = StatDump_Report(dump.levels);
  if (std::string_view(path) == "-") {
    std::fputs(report.c_str(), stdout);
  } else if (!WriteText(path, report)) {
    std::fprintf(stderr, "Warning: cannot write statistics to %s: %s\n", path,
                 std::strerror(errno));
  }
}

}  // namespace tw::vell
