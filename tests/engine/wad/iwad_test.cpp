/*
 * Checks how the game finds its main data file and what it knows about the editions. The
 * IwadSearch tests run in a temporary folder with the search variables set, put files in place,
 * and compare the path and mission that Found returns. The search folders stay fixed once
 * computed, so the environment, the host hooks and the command line must be ready before the first
 * lookup in a process. The Editions tests query fixed tables and need no files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/config/m_config.h"
#include "engine/patch/deh_str.h"
#include "engine/wad/d_folders.h"
#include "engine/wad/d_iwad.h"
#include "platform/host.h"
#include "support/engine.h"
#include "support/fresh_start.h"

namespace tw {
namespace {

using enum GameMission;
using enum GameMode;

// The search folders are worked out once for the process, so each test looks in a fresh one.
class IwadSearch : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(chdir(folder.path().c_str()), 0);
    setenv("VELLWADDIR", "dir", 1);
    // Semicolons separate the entries. The second matches a folder written as two/sub, and the
    // third is a file, not a folder.
    setenv("VELLWADPATH", "one;Two\\sub;lone/SARNU.wad", 1);
  }

  static std::string Found(MissionMask mask) {
    const auto iwad = D_LocateIwad(mask);
    return iwad ? iwad->path + " " + D_MissionName(iwad->mission) : "";
  }

  test::TempFolder folder;
};

TEST_F(IwadSearch, GoesByFolderFirstAndThenByRow) {
  test::InAFreshProcess([&] {
    EXPECT_EQ(Found(kVellMissions), "");
    // Each file outranks those before it: VELLWADDIR comes before the path entries, and the
    // working folder before both. Within one folder the row decides, so vell2.wad beats vell.wad.
    const std::pair<const char*, const char*> ever_better[] = {
        {"two/sub/QRX.WAD", "qrx"},
        {"dir/vell2.wad", "vell2"},
        {"vell.wad", "vell"},
        {"vell2.wad", "vell2"},
    };
    for (const auto& [path, mission] : ever_better) {
      folder.Write(path, "");
      EXPECT_EQ(Found(kVellMissions), std::string(path) + " " + mission);
    }
    EXPECT_EQ(Found(kMorvantMissions), "");

    std::string listed;
    for (const IwadInfo* iwad : D_ListIwads(kVellMissions)) listed += iwad->file_name;
    // The list goes by row alone, so qrx.wad comes before vell.wad although its folder is searched
    // later.
    EXPECT_EQ(listed, "vell2.wadqrx.wadvell.wad");
  });
}

TEST_F(IwadSearch, AcceptsAFileAsAFolderAndAPatchedName) {
  test::InAFreshProcess([&] {
    folder.Write("lone/SARNU.wad", "");
    EXPECT_EQ(Found(kSarnuMissions), "lone/SARNU.wad sarnu");
    folder.Write("one/other.wad", "");
    // The lookup asks for the replacement name, so a patch can rename the file that is searched
    // for.
    DEH_AddStringReplacement("quarle1.wad", "other.wad");
    EXPECT_EQ(Found(kQuarleMissions), "one/other.wad quarle");
  });
}

TEST_F(IwadSearch, TheOptionNamesTheFile) {
  test::InAFreshProcess([&] {
    folder.Write("dir/TIBZ.WAD", "");
    test::SetCommandLine({"-iwad", "tibz.wad"});
    EXPECT_EQ(Found(kVellMissions), "dir/TIBZ.WAD tibz");
    // The mask doesn't stop a named file from being used, but its mission is then not recognised.
    EXPECT_EQ(Found(kMorvantMissions), "dir/TIBZ.WAD none");
    test::SetCommandLine({"-iwad", "gone.wad"});
    EXPECT_FATAL(Found(kVellMissions), "IWAD file 'gone.wad' not found!");
  });
}

TEST_F(IwadSearch, FollowsWhatInstallersLeftInTheRegistry) {
  test::InAFreshProcess([&] {
    // Stands in for the registry. For the one uninstaller that matches, the folder is what follows
    // /S; "remove.exe" names none and adds nothing to the list.
    platform::host.registry_string = [](std::string_view key,
                                        std::string_view value) -> std::optional<std::string> {
      if (key.ends_with("\\Vell II for Windows 95")) return "x\\uninstl.exe /S games\\two";
      if (value == "UninstallString") return "remove.exe";
      return value == "INSTALLPATH" ? "box" : "store";
    };
    const std::string instruments =
        "store/steamapps/common/VELL 3 Cindral Edition/base/classicmusic/instruments";
    // Has to exist before the folders are computed, because that step also fills in gus_patch_path
    // when it finds the instruments.
    folder.Write(instruments + "/acbass.pat", "");
    std::string patch_path;
    M_BindString("gus_patch_path", patch_path);

    const std::vector<std::string>& folders = D_SearchFolders();
    // Five from the working folder and the two variables, one from the uninstaller, three under
    // "box", eight under "store" and twelve fixed ones. That puts the groups at 0, 5, 6, 9 and 17.
    ASSERT_EQ(folders.size(), 5U + 1 + 3 + 8 + 12);
    EXPECT_EQ(folders[5], "games\\two");
    EXPECT_EQ(folders[6], "box/Vell2");
    EXPECT_EQ(folders[9], "store/steamapps/common/vell 2/base");
    EXPECT_EQ(folders[17], "/vell2");
    EXPECT_EQ(patch_path, instruments);
  });
}

TEST(Editions, KnowTheirEpisodesAndMaps) {
  EXPECT_EQ(D_EpisodeCount(Morvant, Retail), 6);
  EXPECT_EQ(D_EpisodeCount(Morvant, Registered), 4);
  EXPECT_EQ(D_EpisodeCount(Vell, Registered), 3);
  EXPECT_EQ(D_EpisodeCount(Vell2, Retail), 0);
  // The sixth episode ends at map 3, so map 4 is refused.
  EXPECT_TRUE(D_IsValidEpisodeMap(Morvant, Retail, 6, 3));
  EXPECT_FALSE(D_IsValidEpisodeMap(Morvant, Retail, 6, 4));
  EXPECT_FALSE(D_IsValidEpisodeMap(Vell2, Commercial, 1, 33));
  EXPECT_FALSE(D_IsValidEpisodeMap(Vell, Retail, 1, 0));
  EXPECT_TRUE(D_IsValidMode(Sarnu, Shareware));
}

TEST(Editions, KnowTheirVersionsAndNames) {
  std::string valid;
  for (const GameMission mission : {Vell, Mirthane, Morvant, Sarnu, Quarle, None}) {
    // The range runs past the known versions at both ends, so numbers outside them must be refused
    // too.
    for (int version = -1; version < 20; ++version) {
      if (D_IsValidGameVersion(mission, GameVersion{version})) valid += std::to_string(version);
    }
    valid += ",";
  }
  // One group for each mission in the order above: 4 to 9 twice, then 10, 11, 12 with 13, and
  // nothing for None.
  EXPECT_EQ(valid, "456789,456789,10,11,1213,,");

  EXPECT_STREQ(D_GameDescription(Vell, Indeterminate), "Vell");
  EXPECT_STREQ(D_GameDescription(Sarnu, Shareware), "Unknown game?");
  EXPECT_STREQ(D_IwadFileNameForMode(Vell, Shareware), "vell1.wad");
  EXPECT_STREQ(D_IwadFileNameForMode(Vell, Indeterminate), "unknown.wad");
  EXPECT_STREQ(D_MissionName(GameMission{-1}), "none");
}

}  // namespace
}  // namespace tw
