/*
 * Feeds patches to the DEH loader as a file, as a lump or through -deh, and checks the tables,
 * play and warnings that result. Apply registers the sections, loads the text and returns the
 * warnings; tests that need a running game hand the file to Start instead, so the patch is in
 * place when play begins. Within one test patches add up, so their order matters. The last two
 * tests look at replacement strings, which are found by the text they replace.
 */
#include <set>

#include "engine/patch/deh_main.h"
#include "engine/patch/deh_str.h"
#include "support/fresh_start.h"
#include "support/patch.h"
#include "vell/data/d_text.h"
#include "vell/data/tuning.h"
#include "vell/game/d_edition.h"
#include "vell/game/deh_vell.h"
#include "vell/game/fixture.h"
#include "vell/game/g_input.h"
#include "vell/game/s_sound.h"
#include "vell/ui/st_cheats.h"

namespace tw::vell {
namespace {

// A patch changes the game's own tables for the rest of the process, so each test patches them in
// a fresh one.
class Patches : public VellGame {
 protected:
  std::string File(const std::string& sections) {
    return folder_.Write("test.deh", test::PatchText(sections));
  }

  // What the loader had to say.
  std::string Apply(const std::string& sections) {
    // Apply may run without Start, so it registers the sections itself; later direct calls of
    // DEH_LoadFile in a test rely on that.
    DEH_UseVellSections();
    return test::Warnings([&] { DEH_LoadFile(File(sections)); });
  }

  const test::ApplyPatch apply_ = [this](const std::string& sections) { return Apply(sections); };
};

TEST_F(Patches, EverySectionChangesThePlay) {
  test::InAFreshProcess([&] {
    // Bits is 2^31 + 6, too large for a signed 32-bit integer. The numbers after Text are the
    // lengths of the old and new strings, which follow each other without a gap: 20 for
    // "Invulnerable Mode On", 3 for "Yes".
    Start({"-warp", "1", "1", "-deh", File(R"(#*allow-extended-strings*
Thing 2 (Rifleman)
Hit points = 5000
Bits = 2147483654

Frame 13
Duration = 1

Pointer 0 (Frame 15)
Codep Frame = 14

Weapon 1
Ammo type = 1

Ammo 0
Max ammo = 77

Sound 86
Value = 9
Zero 1 = 0

Misc 0
Initial Health = 66

Cheat 0
God mode = hello

Text 20 3
Invulnerable Mode OnYes

[STRINGS]
GOTHTHBONUS = A \
   sip.
)")});
    Player& player = ConsolePlayer();
    EXPECT_EQ(player.health, 66);
    EXPECT_EQ(player.max_ammo[Ammo::Bullets], 77);
    EXPECT_EQ(sound_table[86].priority, 9);
    EXPECT_EQ(sound_table[86].link, nullptr);

    for (const char key : std::string_view("hello")) G_HandleEvent({EventType::KeyDown, key, key});
    EXPECT_TRUE(player.cheats.Has(Cheat::God));
    EXPECT_STREQ(player.message, "Yes");

    // The pistol now takes shells, fires after one tic rather than four, and fires twice.
    player.ammo[Ammo::Shells] = 10;
    Play({{30}, {2, kFire}});
    EXPECT_EQ(player.ammo[Ammo::Shells], 9);
    // Fire is no longer held, yet a second shell goes: frame 15 now has the action of frame 14,
    // which is the shot.
    Play({{30}});
    EXPECT_EQ(player.ammo[Ammo::Shells], 8);
    EXPECT_EQ(player.ammo[Ammo::Bullets], 50);
    for (const MapObject& thing : Thinkers<MapObject>()) {
      if (thing.type == Thing::Rifleman) {
        // Allows 4970 to 5000: the patched hit points less at most 30 for both shots.
        EXPECT_NEAR(thing.health, 4985, 15);
      }
    }
    EXPECT_EQ(thing_info[Thing::Rifleman].flags.bits, 0x80000006);
    EXPECT_STREQ(DEH_LookupString(text::kGotHealthBonus), "A sip.");
  });
}

TEST_F(Patches, MistakesWarnAndChangeNothing) {
  test::InAFreshProcess([&] {
    Apply("");
    // A patch counts things from 1 and the table from 0, so thing 0 becomes -1 and thing 138
    // becomes 137, one past the end. Frames count from 0 in both; 966 is the last, and 0x3C7 is
    // 967.
    test::ExpectEachRefused(
        {
            {"Thing 0\nMass = 1", "Invalid thing number: -1"},
            {"Thing 138", "Invalid thing number: 137"},
            {"Thing x\nMass = 1", "Parse error on section start"},
            {"Thing 1\nMass", "Failed to parse assignment"},
            {"Thing 1\nDeath frame = 967", "Invalid value for 'Death frame': 967"},
            {"Thing 1\nPain sound = -1", "Invalid value for 'Pain sound': -1"},
            {"Frame 0x3C7", "Invalid frame number: 967"},
            {"Frame 1\nSprite number = 138", "Invalid value for 'Sprite number': 138"},
            {"Frame 1\nCodep frame = 2", "Field 'Codep frame' is unsupported"},
            {"Frame 966\nNext frame = 5000", "5000"},
            {"Weapon 9", "Invalid weapon number: 9"},
            {"Weapon 1\nAmmo type = 4", "Invalid value for 'Ammo type': 4"},
            {"Ammo 4", "Invalid ammo number: 4"},
            {"Ammo 1\nSome ammo = 1", "Field named 'Some ammo' not found"},
            {"Sound 107", "Attempt to modify SFX 107."},
            {"Sound 86\nZero 1 = 1234", "Invalid value for 'Zero 1': 1234"},
            {"Pointer 1 (Frame 7)\nCodep frame = 967", "Invalid state '967'"},
            {"Pointer 1 (Frame 7)\nAction = 1", "Unknown variable name 'Action'"},
            {"Misc\nMonsters Infight = 1", "Invalid value for 'Monsters Infight': 1"},
            {"Misc\nLuck = 1", "Unknown Misc variable 'Luck'"},
            {"Cheat\nFly = up", "Unknown cheat 'Fly'"},
        },
        apply_);
    // The refused 1234 left the link alone, whereas a 0, as in the first test, clears it.
    EXPECT_EQ(sound_table[86].link, &sound_table[1]);
  });
}

TEST_F(Patches, PeersNoticeEveryChangeToThePlay) {
  test::InAFreshProcess([&] {
    // Ammo 3, thing 137 and weapon 8 are the last of their tables. Frame 965 is the last but one,
    // because fields of frame 966 spill into the weapons.
    test::ExpectEachNoticed({"", "Ammo 3\nPer ammo = 2", "Frame 965\nUnknown 2 = 1",
                             "Misc\nArc Cells/Shot = 1", "Pointer 1 (Frame 7)\nCodep frame = 10",
                             "Thing 137\nRespawn frame = 1", "Weapon 8\nAmmo type = 5"},
                            apply_);
  });
}

TEST_F(Patches, PointersComeFromTheUnpatchedTable) {
  test::InAFreshProcess([&] {
    const Action ready = states[State::PistolReady].action;
    // Frame 10 loses its action before frame 7 copies from it. Were the copy read from the patched
    // table, frame 7 would get None as well.
    Apply("Pointer 0 (Frame 10)\nCodep frame = 0\n\nPointer 0 (Frame 7)\nCodep frame = 10");
    EXPECT_EQ(states[State::PistolReady].action, Action::None);
    EXPECT_EQ(states[State{7}].action, ready);
  });
}

TEST_F(Patches, AnActionOnAStateOfTheOtherKindIsKeptButNeverRun) {
  test::InAFreshProcess([&] {
    const auto pointer = [](State state, State from) {
      return M_Format("Pointer 0 (Frame %i)\nCodep frame = %i\n\n", Number(state), Number(from));
    };
    // The rifleman's first step gets the pistol's shot, and the shot the rifleman's pursuit.
    const State shot{Number(State::PistolFire) + 1};
    const Action shoot = states[shot].action;
    Start({"-warp", "1", "1", "-deh",
           File(pointer(State::RiflemanRun, shot) + pointer(shot, State::RiflemanRun))});
    EXPECT_EQ(states[State::RiflemanRun].action, shoot);
    const int bullets = ConsolePlayer().ammo[Ammo::Bullets];
    // Holding fire reaches the shot's state, but its action is now one for map objects, so it is
    // skipped and no bullet is spent.
    Play({{70, kFire}, {70}});
    EXPECT_EQ(ConsolePlayer().ammo[Ammo::Bullets], bullets);
  });
}

TEST_F(Patches, TheLastFrameOverflowsIntoTheFist) {
  test::InAFreshProcess([&] {
    const int32_t tics = states[State{966}].tics;
    // Fields of the last frame land in the first weapon: Duration 3 becomes the fist's ammo,
    // Rockets, and Unknown 2 = 13 its attack state, PistolFire. The frame's own tics stay.
    Apply("Frame 966\nDuration = 3\nUnknown 2 = 13");
    EXPECT_EQ(weapon_info[Weapon::Fist].ammo, Ammo::Rockets);
    EXPECT_EQ(weapon_info[Weapon::Fist].attack_state, State::PistolFire);
    EXPECT_EQ(states[State{966}].tics, tics);
    EXPECT_FATAL(DEH_LoadFile(File("Frame 966\nSprite number = 1")),
                 "Unable to simulate frame overflow");
  });
}

TEST_F(Patches, CheatsKeepTheirLengthUnlessAllowed) {
  test::InAFreshProcess([&] {
    // The built-in word, zupo, has four letters, so plenty is cut to plen with a warning.
    EXPECT_NE(Apply("Cheat\nAmmo = plenty").find("longer than supported"), std::string::npos);
    EXPECT_EQ(cheats.ammo.sequence, "plen");
    const std::string allowed = "#*allow-long-cheats*\nCheat\nLevel Warp = ";
    // The 0xff byte ends the word, so what follows is dropped and 22 letters remain, the most this
    // cheat takes without an error; 23 are fatal below.
    Apply(allowed + std::string(22, 'w') + "\xff" + "ignored");
    EXPECT_EQ(cheats.warp.sequence, std::string(22, 'w'));
    EXPECT_FATAL(DEH_LoadFile(File(allowed + std::string(23, 'w'))), "Cheat sequence too long!");
  });
}

TEST_F(Patches, WithCheatsLockedTheWordsStayButTheirMistakesAreStillReported) {
  test::InAFreshProcess([&] {
    test::SetCommandLine({"-nocheats"});
    EXPECT_NE(Apply("Cheat\nAmmo = plenty").find("longer than supported"), std::string::npos);
    EXPECT_EQ(cheats.ammo.sequence, "zupo");
  });
}

TEST_F(Patches, AStringsSectionInSmallLettersIsAMistakeThatStillTakesEffect) {
  test::InAFreshProcess([&] {
    EXPECT_NE(Apply("#*allow-extended-strings*\n[strings]\nGOTHTHBONUS = Sip.\nGotArmor = No.")
                  .find("Parse error on section start"),
              std::string::npos);
    EXPECT_STREQ(DEH_LookupString(text::kGotHealthBonus), "Sip.");
    EXPECT_STREQ(DEH_LookupString(text::kGotArmor), text::kGotArmor);  // Keys match case.
  });
}

// A lump that may fail goes on being played with, so what the error leaves must be whole.
TEST_F(Patches, ACheatCutShortByAnErrorKeepsEveryCharacterThatFitted) {
  test::InAFreshProcess([&] {
    const struct {
      const char* lump;
      const char* name;
      // A reference, so that the check after loading sees what the lump left; a copy would still
      // hold the old word.
      const CheatSequence& cheat;
      size_t kept;
    } cases[] = {
        {"WARP", "Level Warp", cheats.warp, 23},  // Two places are kept for the map's digits.
        {"GOD", "God mode", cheats.god, 25},
    };
    std::vector<test::Lump> lumps;
    for (const auto& c : cases) {
      lumps.push_back(test::TextLump(
          c.lump, test::PatchText("#*allow-long-cheats*\nCheat\n" + std::string(c.name) + " = " +
                                  std::string(30, 'x'))));
    }
    test::LoadLumps(lumps);
    DEH_UseVellSections();
    for (const auto& c : cases) {
      const std::string warnings = test::Warnings([&] {
        // With allow_error the overlong word only warns and the call returns true, while from a
        // file the same error is fatal. Since allow_long is off, the permission comes from the
        // lump's own first line.
        EXPECT_TRUE(DEH_LoadLumpByName(c.lump, /*allow_long=*/false, /*allow_error=*/true));
      });
      EXPECT_NE(warnings.find("Cheat sequence too long!"), std::string::npos);
      EXPECT_EQ(c.cheat.sequence, std::string(c.kept, 'x')) << c.name;
    }
  });
}

TEST_F(Patches, AReplacedBannerBecomesTheTitleIfItIsSafe) {
  test::InAFreshProcess([&] {
    game.version = GameVersion::Vell1_9;
    const std::string banner =
        std::string(26, ' ') + "VELL System Startup v%i.%i" + std::string(26, ' ');
    EXPECT_EQ(D_TitleFromBanner("plain"), "plain");
    DEH_AddStringReplacement(banner, "  Mine %i.%i ");
    EXPECT_EQ(D_TitleFromBanner("plain"), "Mine 1.9");
    // These conversions do not fit the two version numbers, so the built-in banner is filled in
    // and used, not the argument.
    DEH_AddStringReplacement(banner, "%s%n");
    EXPECT_EQ(D_TitleFromBanner("plain"), "VELL System Startup v1.9");
  });
}

TEST(PatchStrings, EveryKeyNamesATextOfItsOwn) {
  std::set<std::string> keys;
  std::set<std::string> texts;
  for (const DehStringKey& row : DEH_StringKeys()) {
    keys.insert(row.key);
    // Replacements are looked up by the original text, so two keys with equal texts could not be
    // told apart; insert reports such a duplicate as false.
    EXPECT_TRUE(texts.insert(row.text).second) << row.key;
  }
  EXPECT_EQ(keys.size(), 290);
  for (const char* key : {"GAMMALVL0", "HUSTR_E4M9", "THUSTR_32", "P6TEXT", "CC_17", "BGFLATE4"}) {
    EXPECT_TRUE(keys.contains(key)) << key;
  }
}

}  // namespace
}  // namespace tw::vell
