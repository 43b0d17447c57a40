/*
 * Checks how settings travel between the two configuration files and the variables bound to them.
 * A test binds variables first, then loads, since values reach only what is bound, and then
 * compares the variables or the text written back. The bindings refer to variables outside the
 * tests, and the working folder is a temporary one, so relative file names stay inside it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "engine/config/m_config.h"
#include "engine/config/m_controls.h"
#include "engine/config/m_settings.h"
#include "support/engine.h"
#include "support/fresh_start.h"

namespace tw {
namespace {

// Bindings stay for the life of the process, so each test binds its own in a fresh one.
class Config : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(chdir(folder.path().c_str()), 0); }

  // Both files are written anew each time, so a test can load several texts in a row; without an
  // extra text the second file is empty, not left over from the load before.
  void Load(const std::string& main, const std::string& extra = "") {
    test::SetCommandLine({"-config", folder.Write("main.cfg", main), "-extraconfig",
                          folder.Write("extra.cfg", extra)});
    M_LoadDefaults();
  }

  // The main file's text comes first, then the extra file's, with nothing between them.
  static std::string Saved() {
    M_WriteDefaults();
    return test::ReadText("main.cfg") + test::ReadText("extra.cfg");
  }

  // What a game writes on its first run, with one blank between name and value.
  static std::string FirstRun(void (*bind)(), const std::string& main, const std::string& extra) {
    bind();
    M_LoadDefaults();
    M_WriteDefaults();
    // The dashes keep an expected part from matching across the end of one file and the start of
    // the other.
    std::string text = test::ReadText(main) + "--\n" + test::ReadText(extra);
    const auto both_blank = [](char a, char b) { return a == ' ' && b == ' '; };
    // Squeezes each run of blanks to one, so that the padding after a name need not be spelled out
    // in the expected parts.
    text.erase(std::unique(text.begin(), text.end(), both_blank), text.end());
    return text;
  }

  static void ExpectParts(const std::string& text, std::initializer_list<const char*> parts) {
    for (const char* part : parts) EXPECT_NE(text.find(part), std::string::npos) << part;
  }

  test::TempFolder folder;
};

TEST_F(Config, BoundSettingsAreWrittenInFileOrderAndOthersDropped) {
  test::InAFreshProcess([&] {
    int port = 0;
    float scale = 0;
    M_BindInt("opl_io_port", port);
    M_BindFloat("libsamplerate_scale", scale);
    M_BIND(nickname);
    M_BIND(sfx_volume);
    M_BIND(key_up);
    // The octal 010 is read as 8 and written in decimal, while the port keeps its hexadecimal
    // form: 0x388 is 904. The key is stored as scan code 72. Neither music_volume, which is not
    // bound, nor nonsense is written back.
    Load("key_up 72\r\nsfx_volume\t010\n\nmusic_volume 3\nnonsense 1\nopl_io_port 1",
         "libsamplerate_scale 2\nopl_io_port 0x388\n");
    EXPECT_EQ(key_up, kKeyUp);
    EXPECT_EQ(port, 904);
    // The order does not follow the binding: opl_io_port was bound first and comes fourth. Values
    // start at column 30.
    EXPECT_EQ(Saved(),
              "sfx_volume                    8\n"
              "key_up                        72\n"
              "nickname                      \"\"\n"
              "opl_io_port                   0x388\n"
              "libsamplerate_scale           2.000000\n");
  });
}

TEST_F(Config, StringsLoseOnlyTheirOuterQuotes) {
  test::InAFreshProcess([&] {
    M_BIND(nickname);
    M_BIND(sfx_volume);
    const std::string long_path = std::string(300, 'p') + " sfx_volume";
    // A lone quote is kept, and so are the quotes inside an outer pair. A name with nothing after
    // it takes the next line as its value, so sfx_volume is not set there. The long value has 311
    // characters and holds a setting's name, which must not be read as a setting.
    const std::pair<std::string, std::string> cases[] = {
        {"\"a \"b\"\"\r\n", "a \"b\""},
        {"two words", "two words"},
        {"\"", "\""},
        {"\"Zo\xc3\xab\"", "Zo\xc3\xab"},
        {"\nsfx_volume 1", "sfx_volume 1"},
        {"\"" + long_path + "\"\nsfx_volume 2", long_path},
    };
    for (const auto& [text, value] : cases) {
      Load("nickname " + text);
      EXPECT_EQ(nickname, value);
    }
    // Only the last case sets this, which shows that the line after the long value was still read.
    EXPECT_EQ(sfx_volume, 2);
  });
}

TEST_F(Config, ANonNumberKeepsTheDefault) {
  test::InAFreshProcess([&] {
    float scale = 0.5F;
    M_BindFloat("libsamplerate_scale", scale);
    M_BIND(sfx_volume);
    M_BIND(music_volume);
    M_BIND(key_up);
    Load("sfx_volume loud\nmusic_volume 0xz\nkey_up w", "libsamplerate_scale nan");
    // Text that is no number, a broken hexadecimal number and a key given as a letter all leave
    // the defaults in place.
    EXPECT_EQ(std::vector({sfx_volume, music_volume, key_up}), std::vector({8, 8, kKeyUp}));
    EXPECT_EQ(scale, 0.5F);
  });
}

TEST_F(Config, KeysAreStoredAsScanCodes) {
  test::InAFreshProcess([&] {
    M_BIND(key_up);
    // A key that the program leaves alone is written with the number it was read from: '-' read
    // from 74 stays 74, but '-' chosen in place of the space bar becomes 12. Shift is the
    // exception, since 42 comes back as 54. The stored number 200 reads as no key, yet survives if
    // untouched.
    const struct {
      int stored;
      KeyCode read;
      KeyCode changed_to;
      int written;
    } cases[] = {
        {42, kKeyShift, kKeyShift, 54},
        {74, '-', '-', 74},
        {74, '-', 'w', 17},
        {57, ' ', '-', 12},
        {88, kKeyF12, 0, 0},
        {126, kKeyPrintScreen, 200, 200},
        {200, 0, 0, 200},
        {-1, 0, kKeyF1, 59},
    };
    for (const auto& row : cases) {
      Load("key_up " + std::to_string(row.stored));
      EXPECT_EQ(key_up, row.read) << row.stored;
      key_up = row.changed_to;
      // With one setting bound, the text is a single line, and its number follows the 30 columns
      // of the name.
      EXPECT_EQ(std::stoi(Saved().substr(30)), row.written) << row.stored;
    }
  });
}

TEST_F(Config, SettingsAreReachedByName) {
  test::InAFreshProcess([&] {
    M_BIND(sfx_volume);
    M_BIND(key_up);
    EXPECT_TRUE(M_SetConfigValue("sfx_volume", "0x1f"));
    EXPECT_EQ(M_GetIntVariable("sfx_volume"), 31);
    // A key is not an integer setting, so asking for it as one gives 0 although it is bound.
    EXPECT_EQ(M_GetIntVariable("key_up"), 0);
    // A known name that is not bound is refused quietly, while an unknown one, even if only its
    // case differs, ends the program.
    EXPECT_FALSE(M_SetConfigValue("nickname", "x"));
    EXPECT_EQ(M_GetStringVariable("nickname"), nullptr);
    EXPECT_FATAL(M_SetConfigValue("SFX_volume", "1"),
                 "Unknown configuration variable: 'SFX_volume'");
    EXPECT_DEATH(M_BindString("sfx_volume", nickname), "variable->type == DEFAULT_STRING");
  });
}

TEST_F(Config, AFileThatCannotBeWrittenIsReportedAndTheOtherStillSaved) {
  test::InAFreshProcess([&] {
    M_BIND(dclick_use);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(M_WriteDefaultsTo("nowhere/main.cfg", "extra.cfg"));
    ExpectParts(testing::internal::GetCapturedStderr(), {"nowhere/main.cfg: No such file"});
    ExpectParts(test::ReadText("extra.cfg"), {"dclick_use"});
  });
}

TEST_F(Config, TheFolderHoldsTheFilesAndTheSavedGames) {
  test::InAFreshProcess([&] {
    EXPECT_EQ(M_SaveGameDirectory("vell.wad"), "");
    // The drive and the backslash are dropped, which leaves a folder relative to the working one.
    M_SetConfigDirectory("c:\\velldata");
    EXPECT_EQ(M_SaveGameDirectory("vell.wad"), "velldata/savegames/vell.wad/");
    EXPECT_TRUE(test::Exists("velldata/savegames/vell.wad"));

    // The file in capitals is found and used: its volume of 3 survives the load and save, and the
    // settings it lacks get their defaults.
    folder.Write("velldata/DEFAULT.CFG", "sfx_volume 3");
    ExpectParts(FirstRun(M_BindVellSettings, "velldata/DEFAULT.CFG", "velldata/twvell.cfg"),
                {"sfx_volume 3\nmusic_volume 8\n", "tw_meta_id \"0\"\n"});
  });
}

TEST_F(Config, VellsDefaults) {
  test::InAFreshProcess([&] {
    const std::string text = FirstRun(M_BindVellSettings, "default.cfg", "twvell.cfg");
    ExpectParts(text, {"key_fire 29\nkey_use 57\nkey_strafe 56\nkey_speed 54\n", "joyb_speed 29\n",
                       "key_multi_msgplayer4 19\ntw_secret_message 0\n", "tw_timer_offset_x -1\n"});
    // Settings that other games bind must not show up in this game's files.
    EXPECT_EQ(text.find("key_multi_msgplayer5"), std::string::npos);
    EXPECT_EQ(text.find("key_jump"), std::string::npos);
  });
}

TEST_F(Config, MorvantsDefaults) {
  test::InAFreshProcess([&] {
    ExpectParts(FirstRun(M_BindMorvantSettings, "morvant.cfg", "twmorvant.cfg"),
                {"mouse_sensitivity 0\nsfx_volume 10\n", "key_lookup 81\n", "snd_channels 16\n"});
  });
}

TEST_F(Config, SarnusDefaults) {
  test::InAFreshProcess([&] {
    ExpectParts(FirstRun(M_BindSarnuSettings, "sarnu.cfg", "twsarnu.cfg"),
                {"savedir \"sarndata/\"\nmessageson 1\nchatmacro0 \"No\"\n", "key_jump 53\n",
                 "key_arti_health 43\n", "key_multi_msgplayer8 25\n"});
  });
}

TEST_F(Config, QuarlesDefaults) {
  test::InAFreshProcess([&] {
    ExpectParts(FirstRun(M_BindQuarleSettings, "quarle.cfg", "twquarle.cfg"),
                {"music_volume 13\n", "key_lookUp 73\nkey_lookDown 81\n", "key_jump 30\n",
                 "screensize 10\n", "key_message_refresh 53\n"});
  });
}

}  // namespace
}  // namespace tw
