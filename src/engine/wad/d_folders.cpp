/*
 * Builds one list of folders from the environment, the Windows registry and fixed names, and keeps
 * it for the rest of the run. The helpers append to the same list, so their order in
 * BuildSearchFolders is the order of the search. Later changes to the environment or registry have
 * no effect, because the list is made once.
 */
#include "engine/wad/d_folders.h"

#include <cstdlib>

#include "engine/config/m_config.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/paths.h"

namespace tw {
namespace {

using Folders = std::vector<std::string>;

constexpr size_t kMaxFolders = 128;

constexpr char kUninstallKey[] = R"(Software\Microsoft\Windows\CurrentVersion\Uninstall\)";
constexpr std::string_view kUninstallMarker = R"(\uninstl.exe /S )";
constexpr const char* kUninstallEntries[] = {
    "Ostrevan Vell for Windows 95",
    "Vell II for Windows 95",
    "Brask Vell for Windows 95",
    "Vell Shareware for Windows 95",
};

constexpr char kCompilationKey[] = R"(Software\Vell Anthology)";
constexpr const char* kCompilationFolders[] = {"Vell2", "Brask Vell", "Ostrevan Vell"};

constexpr char kSteamKey[] = R"(Software\Valve\Steam)";
constexpr const char* kSteamFolders[] = {
    "steamapps/common/vell 2/base",
    "steamapps/common/brask vell/base",
    "steamapps/common/ostrevan vell/base",
    "steamapps/common/morvant orvendale/base",
    "steamapps/common/sarnu/base",
    "steamapps/common/sarnu durnhollow/base",
    "steamapps/common/VELL 3 Cindral Edition/base/wads",
    "steamapps/common/Quarle",
};
constexpr char kSteamInstruments[] =
    "steamapps/common/VELL 3 Cindral Edition/base/classicmusic/instruments";

constexpr const char* kTraditionalFolders[] = {
    "/vell2",  "/mirthane", "/qrx",      "/vell_se", "/vell",   "/vells",
    "/vellsw", "/morvant",  "/mrvnt_se", "/sarnu",   "/sarnux", "/quarle",
};

void AddEnvironmentFolders(Folders& folders) {
  if (const char* folder = std::getenv("VELLWADDIR")) folders.push_back(folder);
  if (const char* list = std::getenv("VELLWADPATH")) {
    // Opens the first entry of the list. Without it the first characters would be added to the
    // entry before, such as ".". Each ';' then opens another, so "a;b" gives two folders.
    folders.emplace_back();
    for (const char c : std::string_view(list)) {
      if (c == ';') {
        folders.emplace_back();
      } else {
        folders.back() += c;
      }
    }
  }
}

void AddUninstallFolders(Folders& folders) {
  for (const char* entry : kUninstallEntries) {
    const std::string key = std::string(kUninstallKey) + entry;
    // A missing key becomes an empty command, in which the marker is not found, so the entry adds
    // nothing.
    const std::string command = platform::host.registry_string(key, "UninstallString").value_or("");
    if (const size_t marker = command.find(kUninstallMarker); marker != std::string::npos) {
      folders.push_back(command.substr(marker + kUninstallMarker.size()));
    }
  }
}

void AddSubfolders(Folders& folders, const std::string& root, std::span<const char* const> names) {
  for (const char* name : names) folders.push_back(root + "/" + name);
}

void OfferSteamInstruments(const std::string& steam) {
  const char* current = M_GetStringVariable("gus_patch_path");
  // A path that is already set is left alone.
  if (current && *current) return;
  const std::string instruments = platform::ResolvePath(steam + "/" + kSteamInstruments);
  // One instrument file stands for the whole set; without it the setting stays empty.
  if (platform::PathExists(instruments + "/ACBASS.PAT")) {
    M_SetConfigValue("gus_patch_path", instruments);
  }
}

Folders BuildSearchFolders() {
  Folders folders = {"."};
  AddEnvironmentFolders(folders);
  AddUninstallFolders(folders);
  if (const auto compilation = platform::host.registry_string(kCompilationKey, "INSTALLPATH")) {
    AddSubfolders(folders, *compilation, kCompilationFolders);
  }
  if (const auto steam = platform::host.registry_string(kSteamKey, "InstallPath")) {
    AddSubfolders(folders, *steam, kSteamFolders);
    OfferSteamInstruments(*steam);
  }
  for (const char* folder : kTraditionalFolders) folders.push_back(folder);
  // Cutting the end drops the traditional folders first, since they were added last.
  if (folders.size() > kMaxFolders) folders.resize(kMaxFolders);
  return folders;
}

}  // namespace

const std::vector<std::string>& D_SearchFolders() {
  // Initialised at the first call and never changed afterwards, so the returned reference stays
  // valid while the program runs.
  static const Folders folders = BuildSearchFolders();
  return folders;
}

}  // namespace tw
