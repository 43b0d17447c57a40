/*
 * Feeds small text patches to the loader and checks the game tables, the warnings and the digest
 * that result. The fixture sets up three lumps and a sound table, then each test runs its body in
 * a fresh process, where patches stack on the same tables. Apply returns the warnings as text,
 * while Load is used bare where the loader is expected to end the process. Some tests probe the
 * last row of a table and the first number past it, others the values the digest covers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/patch/deh_main.h"
#include "engine/patch/deh_str.h"
#include "quarle/data/states.h"
#include "quarle/data/things.h"
#include "quarle/data/tuning.h"
#include "quarle/data/weapons.h"
#include "quarle/patch/deh_cheats.h"
#include "quarle/patch/deh_quarle.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "support/patch.h"
#include "world/p_object_states.h"

namespace tw::quarle {
namespace {

// The sound table handed to the loader, so patched rows can be read back here directly.
std::array<SoundEffectInfo, kNumSounds> sounds;
// Must equal the number of lumps SetUp loads; kLumps - 1 = 2 is then the highest lump number a
// sound may name.
constexpr int kLumps = 3;

// A patch changes the game's own tables for the rest of the process, so each test patches them in
// a fresh one.
class QuarlePatch : public testing::Test {
 protected:
  void SetUp() override {
    tw::test::LoadLumps({{"ONE", {1}}, {"TWO", {2}}, {"THREE", {3}}});
    sounds.fill({});
    // Gives row 1 a link, so that a patch which clears it can be told from one that leaves it
    // alone.
    sounds[1].link = &sounds[2];
    DEH_UseQuarleSections(sounds);
  }

  // What the loader had to say.
  std::string Apply(const std::string& sections) {
    return tw::test::Warnings([&] { Load(sections); });
  }

  void Load(const std::string& sections) {
    // Each call writes the same file name and loads it at once, so a later patch adds to what the
    // earlier ones changed.
    DEH_LoadFile(folder_.Write("test.deh", tw::test::PatchText(sections)));
  }

  // The shared helpers take a callable, so this member hands them Apply bound to this fixture.
  const tw::test::ApplyPatch apply_ = [this](const std::string& sections) {
    return Apply(sections);
  };

  tw::test::TempFolder folder_;
};

TEST_F(QuarlePatch, EverySectionChangesItsTable) {
  test::InAFreshProcess([&] {
    // Read before patching, because the Pointer section is to give frame 300 the action of frame
    // 12.
    const Action spawn_action = states[State{12}].action;
    // Things are numbered from 1 in a patch, so "Thing 1" is Thing{0}; the other numbered sections
    // count from 0, so "Frame 13" is State{13}. Ammo type 8 means no ammunition, though 7 is
    // refused.
    const std::string messages = Apply(R"(Thing 1
Hit points = 5000
Crash frame = 20
Alert sound = 135
Bits = 2147483654

Frame 13
Sprite number = 262
Duration = 1
Next frame = 1517

Pointer 0 (Frame 300)
Codep Frame = 12

Weapon 10
Ammo type = 8
Firing frame = 7

Ammo 6
Per ammo = 9
Max ammo = 77

Sound 135
Value = 9
Zero 1 = 0
Neg. One 2 = 2

Misc
God Mode Health = 66
ZUVET Armor Class = 3
Monsters Infight = 221

Cheat
God mode = hello
Level Warp = go
)");
    // An ordinary frame such as 13 must not bring up the warning kept for the last frame.
    EXPECT_EQ(messages.find("Attempt to modify frame"), std::string::npos) << messages;
    const ThingInfo& first = thing_info[Thing{0}];
    EXPECT_EQ(first.spawn_health, 5000);
    EXPECT_EQ(first.crash_state, State{20});
    EXPECT_EQ(first.see_sound, Sound{135});
    // 2147483654 is 2^31 + 6, beyond a signed 32-bit number, and must arrive with its top bit
    // intact.
    EXPECT_EQ(first.flags.bits, 0x80000006);
    const StateInfo& frame = states[State{13}];
    EXPECT_EQ(frame.sprite, Sprite{262});
    EXPECT_EQ(frame.tics, 1);
    EXPECT_EQ(frame.next, State{1517});
    EXPECT_EQ(states[State{300}].action, spawn_action);
    EXPECT_EQ(weapon_info[Weapon::Torpedo].ammo, Ammo::None);
    EXPECT_EQ(weapon_info[Weapon::Torpedo].flash_state, State{7});
    EXPECT_EQ(ammo_info[Ammo::PhosphorusGrenades].clip_size, 9);
    EXPECT_EQ(ammo_info[Ammo::PhosphorusGrenades].maximum, 77);
    EXPECT_EQ(sounds[135].priority, 9);
    EXPECT_EQ(sounds[135].lumpnum, 2);
    EXPECT_EQ(tuning.god_mode_health, 66);
    EXPECT_EQ(tuning.ammo_cheat_armour_class, 3);
    EXPECT_TRUE(tuning.monsters_infight);
    EXPECT_EQ(cheats.god.sequence, "hello");
    EXPECT_EQ(cheats.warp.sequence, "go");
    // The patch replaces the letters; the warp cheat must still take two parameters after them.
    EXPECT_EQ(cheats.warp.parameter_count, 2u);
  });
}

// Each is refused with a warning and leaves every table as it was.
TEST_F(QuarlePatch, NumbersOutsideTheirTablesAreRefused) {
  test::InAFreshProcess([&] {
    // Most rows sit one step outside a range. "Thing 0" turns into index -1 and "Thing 345" into
    // 344, the first past the end, while 1518 is one more than the last state, 1517.
    tw::test::ExpectEachRefused(
        {
            {"Thing 0\nMass = 1", "Invalid thing number: -1"},
            {"Thing 345\nMass = 1", "Invalid thing number: 344"},
            {"Thing x\nMass = 1", "Parse error on section start"},
            {"Thing 1\nMass", "Failed to parse assignment"},
            {"Thing 1\nDeath frame = 1518", "Invalid value for 'Death frame': 1518"},
            {"Thing 1\nInitial frame = -1", "Invalid value for 'Initial frame': -1"},
            {"Thing 1\nPain sound = 136", "Invalid value for 'Pain sound': 136"},
            {"Thing 1\nName pointer = 4", "Field 'Name pointer' is unsupported"},
            {"Frame 1518\nDuration = 1", "Invalid frame number: 1518"},
            {"Frame 1\nSprite number = 263", "Invalid value for 'Sprite number': 263"},
            {"Frame 1\nNext frame = -1", "Invalid value for 'Next frame': -1"},
            {"Frame 1\nAction pointer = 5", "Field 'Action pointer' is unsupported"},
            {"Weapon 11\nAmmo type = 1", "Invalid weapon number: 11"},
            {"Weapon 1\nAmmo type = 7", "Invalid value for 'Ammo type': 7"},
            {"Weapon 1\nAmmo type = -1", "Invalid value for 'Ammo type': -1"},
            {"Weapon 1\nShooting frame = 1518", "Invalid value for 'Shooting frame': 1518"},
            {"Weapon 1\n? Unknown = 1", "Field '? Unknown' is unsupported"},
            {"Ammo 7\nMax ammo = 1", "Invalid ammo number: 7"},
            {"Ammo 1\nSome ammo = 1", "Field named 'Some ammo' not found"},
            {"Pointer 1 (Frame 1518)\nCodep frame = 1", "Invalid frame number: 1518"},
            {"Pointer 1 (Frame 7)\nCodep frame = 1518", "Invalid state '1518'"},
            {"Pointer 1 (Frame 7)\nAction = 1", "Unknown variable name 'Action'"},
            {"Misc\nMonsters Infight = 1", "Invalid value for 'Monsters Infight': 1"},
            {"Misc\nLuck = 1", "Unknown Misc variable 'Luck'"},
            {"Cheat\nFly = up", "Unknown cheat 'Fly'"},
        },
        apply_);
    // This setting is not part of the digest, so the refused value 1 needs a check of its own.
    EXPECT_FALSE(tuning.monsters_infight);
  });
}

// The sound table is not in the digest, so its rows are compared.
TEST_F(QuarlePatch, ABadSoundValueChangesNoSound) {
  test::InAFreshProcess([&] {
    // Lump numbers run from -1 to kLumps - 1, so -2 and 3 are the nearest bad values on either
    // side.
    const std::pair<const char*, const char*> cases[] = {
        {"Sound 136\nValue = 1", "Invalid sound number: 136"},
        {"Sound 1\nZero 1 = 1234", "Field 'Zero 1' is unsupported"},
        {"Sound 1\nNeg. One 2 = 3", "Invalid value for 'Neg. One 2': 3"},
        {"Sound 1\nNeg. One 2 = -2", "Invalid value for 'Neg. One 2': -2"},
        {"Sound 1\nOffset = 5", "Field 'Offset' is unsupported"},
    };
    // Row 1 must keep the link from SetUp and its zero lump number after every refused patch.
    for (const auto& [patch, warning] : cases) {
      const std::string messages = Apply(patch);
      EXPECT_NE(messages.find(warning), std::string::npos) << patch << "\n" << messages;
      EXPECT_EQ(sounds[1].link, &sounds[2]) << patch;
      EXPECT_EQ(sounds[1].lumpnum, 0) << patch;
    }
    // Sound 107 draws a warning, yet the change is still made, as the lump number of -1 shows.
    EXPECT_NE(Apply("Sound 107\nNeg. One 2 = -1").find("Attempt to modify SFX 107."),
              std::string::npos);
    EXPECT_EQ(sounds[107].lumpnum, -1);
    // Both edits are valid: 0 clears the link, and 2 is the last lump there is.
    Apply("Sound 1\nZero 1 = 0\nNeg. One 2 = " + std::to_string(kLumps - 1));
    EXPECT_EQ(sounds[1].link, nullptr);
    EXPECT_EQ(sounds[1].lumpnum, kLumps - 1);
  });
}

TEST_F(QuarlePatch, PeersNoticeEveryChangeToThePlay) {
  test::InAFreshProcess([&] {
    // The rows touch the ends of the tables. Frame 1516 stands in for the last frame, since edits
    // to 1517 land on a weapon instead.
    tw::test::ExpectEachNoticed(
        {"", "Ammo 0\nPer ammo = 2", "Ammo 6\nMax ammo = 2", "Frame 1516\nSprite subnumber = 25",
         "Misc\nSearer Cells/Shot = 1", "Misc\nInitial Bullets = 3",
         "Pointer 1 (Frame 13)\nCodep frame = 12", "Thing 344\nBits = 7777",
         "Weapon 10\nBobbing frame = 1"},
        apply_);
    // Sound priorities, cheat letters and monster infighting lie outside the digest, so changing
    // all three at once must leave it equal.
    const Sha1Digest last = DEH_ComputeSha1();
    Apply("Sound 3\nValue = 1\n\nCheat\nKeys = door\n\nMisc\nMonsters Infight = 221");
    EXPECT_EQ(DEH_ComputeSha1(), last);
  });
}

TEST_F(QuarlePatch, PointersComeFromTheUnpatchedTable) {
  test::InAFreshProcess([&] {
    const Action twelfth = states[State{12}].action;
    const Action thirteenth = states[State{13}].action;
    // With equal actions the checks below could not tell which table a pointer was read from.
    ASSERT_NE(twelfth, thirteenth);
    // Frame 12 is overwritten first and copied second. Frame 300 must still get the action frame
    // 12 had at the start, not the one it has just been given.
    Apply("Pointer 0 (Frame 12)\nCodep frame = 13\n\nPointer 0 (Frame 300)\nCodep frame = 12");
    EXPECT_EQ(states[State{12}].action, thirteenth);
    EXPECT_EQ(states[State{300}].action, twelfth);
  });
}

TEST_F(QuarlePatch, TheLastFrameOverflowsIntoTheDagger) {
  test::InAFreshProcess([&] {
    // A copy, not a reference, so the last two comparisons are with the values from before the
    // patch.
    const StateInfo last = states[State{1517}];
    // Each field lands on a dagger field: Duration 3 becomes its ammo, Cells, and 20 to 23 become
    // its up, down, ready and attack states. Frame 1517 itself stays as it was.
    const std::string messages = Apply(R"(Frame 1517
Duration = 3
Codep frame = 20
Next frame = 21
Unknown 1 = 22
Unknown 2 = 23
)");
    EXPECT_NE(messages.find("Attempt to modify frame 1517"), std::string::npos);
    const WeaponInfo& dagger = weapon_info[Weapon::Dagger];
    EXPECT_EQ(dagger.ammo, Ammo::Cells);
    EXPECT_EQ(dagger.up_state, State{20});
    EXPECT_EQ(dagger.down_state, State{21});
    EXPECT_EQ(dagger.ready_state, State{22});
    EXPECT_EQ(dagger.attack_state, State{23});
    EXPECT_EQ(states[State{1517}].tics, last.tics);
    EXPECT_EQ(states[State{1517}].next, last.next);
    // The sprite number has no such counterpart, so the loader stops with a fatal error instead of
    // warning.
    EXPECT_FATAL(Load("Frame 1517\nSprite number = 1"),
                 "Unable to simulate frame overflow: field 'Sprite number'");
  });
}

TEST_F(QuarlePatch, CheatsKeepTheirLengthUnlessAllowed) {
  test::InAFreshProcess([&] {
    // The cheat holds three letters, so "plenty" is cut to "ple" and a warning is given.
    EXPECT_NE(Apply("Cheat\nFPS = plenty").find("longer than supported"), std::string::npos);
    EXPECT_EQ(cheats.position.sequence, "ple");
    const std::string allowed = "#*allow-long-cheats*\nCheat\n";
    // The marker line lifts that limit. The byte 0xff ends the sequence, so the 22 letters before
    // it are kept and "ignored" is dropped.
    Apply(allowed + "Level Warp = " + std::string(22, 'w') + "\xff" + "ignored");
    EXPECT_EQ(cheats.warp.sequence, std::string(22, 'w'));
    // Even with the marker there is an upper bound: 24 letters are fatal, not cut.
    EXPECT_FATAL(Load(allowed + "TeleportMapSpot = " + std::string(24, 't')),
                 "Cheat sequence too long!");
  });
}

// A patch may make a ring of states that take no time; entering it ends the game with a message
// rather than a hang.
TEST_F(QuarlePatch, AZeroTicRingEndsTheGameWhenEntered) {
  test::InAFreshProcess([&] {
    Apply("Frame 1\nDuration = 0\nNext frame = 2\n\nFrame 2\nDuration = 0\nNext frame = 1");
    // Entering a state needs no more than these four fields, so the test does without a level.
    struct {
      State state;
      int32_t tics, sprite, frame;
    } object{};
    // Looks rows up in the patched table, where states 1 and 2 lead to each other with no tics
    // between; the empty action keeps everything but the chain out of it.
    const auto row_of = [](State state) -> const StateInfo& { return states[state]; };
    EXPECT_FATAL(P_EnterObjectState(object, State{1}, row_of, [](Action) {}), "endless chain");
  });
}

}  // namespace
}  // namespace tw::quarle
