// Holds the code to its layout: a folder of src/ includes and links only what it or the folders
// before it in the layout provide, and no game reaches into another, not even in its tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLayout[] = {"platform", "textui", "engine", "net",  "sound",
                                        "world",    "render", "shell",  "vell", "morvant",
                                        "sarnu",    "quarle", "setup"};
constexpr std::string_view kGames[] = {"vell", "morvant", "sarnu", "quarle"};

std::optional<int> Rank(std::string_view folder) {
  const auto* found = std::ranges::find(kLayout, folder);
  if (found == std::end(kLayout)) return std::nullopt;
  return static_cast<int>(found - std::begin(kLayout));
}

bool IsGame(std::string_view folder) {
  return std::ranges::find(kGames, folder) != std::end(kGames);
}

// Whether code in the folder `from` of src/ may use what the folder `to` provides.
bool MayUse(std::string_view from, std::string_view to) {
  const std::optional<int> user = Rank(from);
  const std::optional<int> provider = Rank(to);
  if (!user || !provider) return false;
  if (IsGame(from) && IsGame(to)) return from == to;
  return *provider <= *user;
}

TEST(LayoutTest, FoldersUseOnlyThoseAboveThemAndNoGameAnother) {
  struct Case {
    std::string_view from, to;
    bool allowed;
  };
  constexpr Case kCases[] = {
      {"world", "world", true},   {"render", "world", true},    {"shell", "render", true},
      {"world", "render", false}, {"engine", "net", false},     {"platform", "engine", false},
      {"vell", "shell", true},    {"quarle", "platform", true}, {"vell", "morvant", false},
      {"quarle", "sarnu", false}, {"shell", "vell", false},     {"setup", "textui", true},
      {"vell", "setup", false},   {"vell", "tests", false},     {"tools", "engine", false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(MayUse(c.from, c.to), c.allowed) << c.from << " using " << c.to;
  }
}

// Every file of C++ below a folder of the project, as a path from the project's root.
std::vector<std::string> SourceFiles(std::string_view top) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(TW_SOURCE_DIR) / top)) {
    const fs::path& path = entry.path();
    if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp")) {
      files.push_back(path.lexically_relative(TW_SOURCE_DIR).generic_string());
    }
  }
  std::ranges::sort(files);
  return files;
}

struct Include {
  int line;
  std::string path;
};

std::vector<Include> QuotedIncludes(const std::string& file) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::ifstream stream(fs::path(TW_SOURCE_DIR) / file);
  std::vector<Include> includes;
  std::string text;
  for (int line = 1; std::getline(stream, text); ++line) {
    std::smatch match;
    if (std::regex_search(text, match, kInclude)) includes.push_back({line, match[1]});
  }
  return includes;
}

// The folder below the top one: "vell" for "src/vell/play/p_map.cpp".
std::string FolderOf(const std::string& file) {
  const size_t start = file.find('/') + 1;
  return file.substr(start, file.find('/', start) - start);
}

std::string Report(const std::vector<std::string>& findings) {
  std::ostringstream report;
  for (const std::string& finding : findings) report << "\n  " << finding;
  return report.str();
}

TEST(LayoutTest, SourceIncludesPointDownTheLayout) {
  std::vector<std::string> findings;
  for (const std::string& file : SourceFiles("src")) {
    const std::string from = FolderOf(file);
    for (const Include& include : QuotedIncludes(file)) {
      const size_t slash = include.path.find('/');
      // A name alone is a neighbour in the same folder.
      if (slash == std::string::npos) continue;
      if (!MayUse(from, include.path.substr(0, slash))) {
        findings.push_back(file + ":" + std::to_string(include.line) + " includes " + include.path);
      }
    }
  }
  EXPECT_TRUE(findings.empty()) << Report(findings);
}

TEST(LayoutTest, NoGameTestOrBenchmarkIncludesAnotherGame) {
  std::vector<std::string> findings;
  for (std::string_view top : {"tests", "bench"}) {
    for (const std::string& file : SourceFiles(top)) {
      const std::string from = FolderOf(file);
      if (!IsGame(from)) continue;
      for (const Include& include : QuotedIncludes(file)) {
        const std::string to = include.path.substr(0, include.path.find('/'));
        if (IsGame(to) && to != from) {
          findings.push_back(file + ":" + std::to_string(include.line) + " includes " +
                             include.path);
        }
      }
    }
  }
  EXPECT_TRUE(findings.empty()) << Report(findings);
}

TEST(LayoutTest, TargetsLinkDownTheLayout) {
  std::ifstream stream(TW_TARGETS_FILE);
  ASSERT_TRUE(stream) << TW_TARGETS_FILE;
  std::vector<std::string> findings;
  int targets = 0;
  // Each line: the folder, the target, then each target it links after that target's folder.
  for (std::string line; std::getline(stream, line); ++targets) {
    std::istringstream words(line);
    std::string folder, target, link;
    words >> folder >> target;
    while (words >> link) {
      const size_t colon = link.find(':');
      ASSERT_NE(colon, std::string::npos) << line;
      if (!MayUse(folder, std::string_view(link).substr(0, colon))) {
        findings.push_back(target + " (" + folder + ") links " + link);
      }
    }
  }
  EXPECT_GT(targets, 0);
  EXPECT_TRUE(findings.empty()) << Report(findings);
}

}  // namespace
}  // namespace tw
