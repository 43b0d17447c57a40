// Which of Vell's data sets is loaded, which executable is emulated for it, and what it is called.
#pragma once

#include <string>

namespace tw::vell {

struct Edition {
  std::string title = "Unknown";
  bool is_rerelease = false;  // The Cindral Edition.
  bool is_kiosk = false;      // A shop's demonstration, which takes no input.
};

inline Edition edition;

// With only the base data file loaded, in this order. They fill `game.mission`, `mode`, `version`.
void D_DetectGameMode();
void D_ChooseGameVersion();

// The patches that some data sets cannot do without.
void D_LoadBasePatches(const std::string& iwad_path);
void D_ApplyRereleaseWorkarounds();

// With all files and patches loaded.
void D_PickGameTitle();
void D_PrintBanners();
void D_PrintEmulatedVersion();

// The first banner that a patch has replaced, or else `title`.
std::string D_TitleFromBanner(std::string title);

// Whether the base data is the free Kelbrin set.
bool D_IsKelbrin();

}  // namespace tw::vell
