/*
 * Loads small DEHACKED patches and checks what they leave in the game's tables and what they write
 * as warnings. A patch numbers frames, things and addresses as one of the versions 1.0, 1.2 and
 * 1.3 does, chosen with -mpever, and the loader translates them to the built-in tables. Those
 * tables are globals that keep a patch's changes, so tests either put them back between cases,
 * compare with the state just before, or run in a fresh process.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/patch/deh_main.h"
#include "engine/patch/deh_str.h"
#include "morvant/data/d_text.h"
#include "morvant/data/states.h"
#include "morvant/data/things.h"
#include "morvant/data/weapons.h"
#include "morvant/game/deh_morvant.h"
#include "morvant/game/deh_offsets.h"
#include "morvant/game/s_sound.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "support/patch.h"
#include "world/p_object_states.h"

namespace tw::morvant {
namespace {

// The tables as built in, for each case of a table to start from.
struct Tables {
  StateTable states = morvant::states;
  decltype(thing_info) things = thing_info;
  WeaponTable weapons = weapon_info;
  WeaponTable powered = powered_weapon_info;
  decltype(max_ammo) maxima = max_ammo;
  decltype(weapon_pickup_ammo) gifts = weapon_pickup_ammo;

  // Covers the tables copied above; sounds and replaced texts stay as a patch left them.
  void Restore() const {
    morvant::states = states;
    thing_info = things;
    weapon_info = weapons;
    powered_weapon_info = powered;
    max_ammo = maxima;
    weapon_pickup_ammo = gifts;
  }
};
// Copied during static initialization, before a test has patched a table.
const Tables built_in;

// Reads the sections as a lump, so that an error ends the patch rather than the program, and
// gives what the loader wrote to standard error.
std::string Apply(const std::string& sections, const std::vector<std::string>& arguments = {}) {
  // The version is read from the command line while the lump loads, so this comes first. A call
  // without arguments goes back to 1.0.
  test::SetCommandLine(arguments);
  DEH_UseMorvantSections();
  test::LoadLumps({test::TextLump("DEHACKED", test::PatchText(sections))});
  // The loader reports true even when an error ended the patch; what went wrong is in the
  // messages.
  return test::Warnings([] { EXPECT_TRUE(DEH_LoadLumpByName("DEHACKED", false, true)); });
}

// Patches count things from 1 and the table from 0.
std::string ThingHeading(Thing thing) { return "Thing " + std::to_string(Number(thing) + 1); }

TEST(MorvantPatch, NumbersAreTranslatedFromTheChosenVersion) {
  // Version 1.0 lacks two states after 617, so its frame 618 is state 620 and its 620 is 622,
  // while 617 stays. In 1.3 frame 500 is state 503. Thing 90 is row 89 in 1.0 but row 90 in 1.3.
  // Weapons from 9 on go to the powered table, so weapon 10 is row 10 - 9 = 1, the wand.
  const struct {
    std::vector<std::string> arguments;
    std::string sections;
    std::function<int32_t()> read;
    int32_t expected;
  } cases[] = {
      {{}, "Frame 620\nDuration = 77", [] { return states[State{622}].tics; }, 77},
      {{}, "Frame 617\nDuration = 77", [] { return states[State{617}].tics; }, 77},
      {{"-mpever", "1.3"}, "Frame 500\nDuration = 77", [] { return states[State{503}].tics; }, 77},
      {{"-mpever", "1.2"}, "Frame 494\nDuration = 77", [] { return states[State{494}].tics; }, 77},
      {{}, "Thing 90\nHit points = 4321", [] { return thing_info[Thing{89}].spawn_health; }, 4321},
      {{"-mpever", "1.3"},
       "Thing 90\nHit points = 4321",
       [] { return thing_info[Thing{90}].spawn_health; },
       4321},
      {{"-mpever", "1.2"},
       "Thing 87\nHit points = 4321",
       [] { return thing_info[Thing{86}].spawn_health; },
       4321},
      // Frame values are translated in every section that has them.
      {{}, "Frame 3\nNext frame = 618", [] { return Number(states[State{3}].next); }, 620},
      {{},
       "Thing 1\nInitial frame = 700",
       [] { return Number(thing_info[Thing{0}].spawn_state); },
       702},
      {{"-mpever", "1.2"},
       "Weapon 10\nBobbing frame = 600",
       [] { return Number(powered_weapon_info[Weapon::Wand].ready_state); },
       603},
      {{},
       "Weapon 2\nUnknown frame = 5",
       [] { return Number(weapon_info[Weapon::Crossbow].flash_state); },
       5},
      // Version 1.0's burnt player leaves no ashes.
      {{}, "", [] { return Number(states[State{617}].next); }, 0},
      {{"-mpever", "1.3"}, "", [] { return Number(states[State{617}].next); }, 618},
      // An unknown or missing version keeps 1.0.
      {{"-mpever", "1.1"}, "Frame 620\nDuration = 77", [] { return states[State{622}].tics; }, 77},
      {{"-mpever"}, "Frame 620\nDuration = 77", [] { return states[State{622}].tics; }, 77},
  };
  for (const auto& c : cases) {
    // Loading even an empty patch can change state 617 to suit the version, so the tables go back
    // before each row.
    built_in.Restore();
    Apply(c.sections, c.arguments);
    EXPECT_EQ(c.read(), c.expected)
        << c.sections << " with " << testing::PrintToString(c.arguments);
  }
}

TEST(MorvantPatch, AnUnknownVersionListsTheValidOnes) {
  EXPECT_EQ(Apply("", {"-mpever", "1.1"}),
            "Unknown Morvant version: 1.1\nValid versions:\n\t1.0\n\t1.2\n\t1.3\n");
  // A missing version number falls back to 1.0 in silence.
  EXPECT_EQ(Apply("", {"-mpever"}), "");
}

// The sound table is not among the tables put back, so this test changes it in a fresh process.
TEST(MorvantPatch, AmmoSoundAndThingFieldsReachTheTables) {
  test::InAFreshProcess([&] {
    const std::string messages = Apply(ThingHeading(Thing::Imp) + R"(
  Alert sound = 141
  Bits 2 = 4096
  Speed = 0

  Ammo 2
  Per ammo = 33
  Max ammo = 44
  Unknown = 1

  Sound 5
  Name = longername
  Value = 99
  Unknown 1 = 7
  One/Two = 1
  Special = 3
  )");
    const ThingInfo& imp = thing_info[Thing::Imp];
    EXPECT_EQ(imp.see_sound, Sound::Ambient11);
    EXPECT_EQ(imp.flags2.bits, 4096u);
    EXPECT_EQ(imp.speed, 0);  // Only a missile's speed is a divisor.
    EXPECT_EQ(weapon_pickup_ammo[Number(Weapon::Claw)], 33);
    EXPECT_EQ(max_ammo[Ammo::ClawOrbs], 44);
    // Names are cut to eight characters.
    EXPECT_STREQ(sound_table[5].name, "longerna");
    EXPECT_EQ(sound_table[5].priority, 99);
    EXPECT_EQ(sound_table[5].usefulness, 7);
    EXPECT_EQ(sound_table[5].channel_count, 1);
    // The unknown field in the Ammo section did not stop the Sound section after it from being
    // read.
    EXPECT_NE(messages.find("Field named 'Unknown' not found"), messages.npos) << messages;
    EXPECT_NE(messages.find("Field 'Special' is unsupported"), messages.npos) << messages;
  });
}

// Each case is followed by a line that must still be read after a warning, and not after an error.
TEST(MorvantPatch, BadNumbersWarnAndBadValuesEndThePatch) {
  const std::string sorcerer = ThingHeading(Thing::Sorcerer2);
  const std::string missile = ThingHeading(Thing::WandMissile);
  // A bad heading skips its section with a warning, but a bad value ends the patch. Frame 1204 and
  // Weapon 18 are one past the last good number. Speed 0 is refused for a missile and accepted for
  // thing 1, whose row fails only on the next line, Bits 1.
  const struct {
    std::string sections;
    std::string message;
    bool fatal;
  } cases[] = {
      {"Thing 0", "warning: Invalid thing number: 0", false},
      {"Thing 160", "warning: Invalid thing number: 160", false},
      {"Frame 1204", "warning: Invalid frame number: 1204", false},
      {"Frame -3", "warning: Invalid frame number: -3", false},
      {"Sound 142", "warning: Invalid sound number: 142", false},
      {"Sound 107", "warning: Attempt to modify SFX 107.", false},
      {"Weapon 18", "warning: Invalid weapon number: 18", false},
      {"Ammo 6", "warning: Invalid ammo number: 6", false},
      {"Text 0 4\nABCD", "warning: Unsupported string replacement: 0", false},
      {"Thing 1\nInitial frame = 1206", ": Invalid value for 'Initial frame': 1206", true},
      {"Thing 1\nDeath frame = -1", ": Invalid value for 'Death frame': -1", true},
      {"Thing 1\nAlert sound = 142", ": Invalid value for 'Alert sound': 142", true},
      {"Frame 1\nNext frame = 5000", ": Invalid value for 'Next frame': 5000", true},
      {"Weapon 0\nAmmo type = 6", ": Invalid value for 'Ammo type': 6", true},
      {"Thing 1\nMass = 0", ": Invalid value for 'Mass': 0", true},
      {missile + "\nSpeed = 0", ": Invalid value for 'Speed': 0", true},
      {"Thing 1\nSpeed = 0\nBits 1 = 65536", ": Invalid value for 'Bits 1': 65536", true},
      {sorcerer + "\nHit points = 7", ": Invalid value for 'Hit points': 7", true},
      {"Frame 1\nAction pointer = 12345", ": Unknown action pointer: 12345", true},
      {"Text 99999 4\nABCD", ": Unknown string offset: 99999", true},
      {"Text 228 8\nPLAYPAL!", ": Replacement string is longer than the maximum possible", true},
      {"Text 228 500\nPLAYPAL", ": Invalid text length: 500", true},
      {"Text 228 -1\n", ": Invalid text length: -1", true},
  };
  for (const auto& c : cases) {
    built_in.Restore();
    const std::string messages = Apply(c.sections + "\n\nThing 1\nHit points = 4321");
    EXPECT_NE(messages.find(c.message), messages.npos) << c.sections << "\n" << messages;
    // The hit points come last, so thing 1 has 4321 of them just when the patch was read to its
    // end.
    EXPECT_EQ(thing_info[Thing{0}].spawn_health == 4321, !c.fatal) << c.sections;
  }
}

TEST(MorvantPatch, GoodValuesAtTheEdgesAreTaken) {
  // Frame value 1205 is shifted by two to state 1207, and heading 1203 to state 1205, while frame
  // 0 stays the null state. Weapon 17 is powered row 17 - 9 = 8, the beak, and ammo type 7 means
  // none.
  const std::string messages = Apply(ThingHeading(Thing::Sorcerer2) + R"(
Hit points = 8
Far attack frame = 1205

Weapon 17
Ammo type = 7

Frame 1203
Next frame = 0
)");
  EXPECT_EQ(messages, "");
  EXPECT_EQ(thing_info[Thing::Sorcerer2].spawn_health, 8);
  EXPECT_EQ(thing_info[Thing::Sorcerer2].missile_state, State{1207});
  EXPECT_EQ(powered_weapon_info[Weapon::Beak].ammo, Ammo::None);
  EXPECT_EQ(states[State{1205}].next, State::Null);
}

TEST(MorvantPatch, AZeroTicLoopEndsTheGameWhenEntered) {
  // The patch itself loads. The loop shows on entry, when state 1 passes at once to 2 and 2 back
  // to 1, with no tic to rest on.
  Apply("Frame 1\nDuration = 0\nNext frame = 2\n\nFrame 2\nDuration = 0\nNext frame = 1");
  struct {
    State state;
    int32_t tics, sprite, frame;
  } object{};
  const auto row_of = [](State state) -> const StateInfo& { return states[state]; };
  EXPECT_FATAL(P_EnterObjectState(object, State{1}, row_of, [](Action) {}), "endless chain");
}

TEST(MorvantPatch, ActionPointersAreLookedUpInTheVersionsColumn) {
  const ActionOffset& first = kActionOffsets.front();
  const ActionOffset& last = kActionOffsets.back();
  // 80208 is the first row's address in the 1.3 column, and address 0 clears the action.
  Apply("Frame 5\nAction pointer = 80208\n\nFrame 6\nAction pointer = 0", {"-mpever", "1.3"});
  EXPECT_EQ(states[State{5}].action, first.action);
  EXPECT_EQ(states[State{6}].action, Action::None);

  // An address from another version's column names that version.
  const std::string messages = Apply("Frame 5\nAction pointer = 78384");
  // This runs as 1.0, whose column does not have 78384; it is found under 1.2 instead, which gives
  // the hint.
  EXPECT_NE(messages.find("This patch may be for version 1.2. You are currently running in\n"
                          "Morvant 1.0 mode. For 1.2 mode, add this to your command line:\n\n"
                          "\t-mpever 1.2\n"),
            messages.npos)
      << messages;
  EXPECT_NE(messages.find("Unknown action pointer: 78384"), messages.npos);
  EXPECT_EQ(last.action, Action{kNumActions - 1});
}

TEST(MorvantPatch, EveryActionHasOneAddressPerVersionThatNoOtherRowShares) {
  std::set<int32_t> addresses;
  std::set<Action> actions;
  for (const ActionOffset& row : kActionOffsets) {
    // One set serves all versions and rows, so an address settles both its action and its version.
    // The hint about another version relies on that.
    for (const int32_t offset : row.offsets) EXPECT_TRUE(addresses.insert(offset).second) << offset;
    EXPECT_TRUE(actions.insert(row.action).second);
  }
  EXPECT_EQ(actions.size(), size_t{kNumActions} - 1);
  EXPECT_FALSE(actions.contains(Action::None));

  std::set<int32_t> texts;
  for (int version = 0; version < kNumPatchVersions; ++version) {
    // Text addresses need to differ just within a version, so the set starts empty for each.
    texts.clear();
    for (const TextOffset& row : DEH_TextOffsets()) {
      EXPECT_TRUE(texts.insert(row.offsets[version]).second) << row.text;
    }
    for (const int32_t offset : DEH_UnsupportedTextOffsets(version)) {
      EXPECT_FALSE(texts.contains(offset)) << offset;
    }
  }
}

// Replaced texts stay for the rest of the process, so this test replaces them in a fresh one.
TEST(MorvantPatch, TextsAreReplacedByTheirAddress) {
  test::InAFreshProcess([&] {
    // GAME LOADED is one character longer than GAME SAVED and still fits, while eight characters
    // in place of PLAYPAL are refused in the test of bad values.
    EXPECT_EQ(Apply("Text 3896 11\nGAME LOADED\n\nText 228 7\nPALETTE"), "");
    EXPECT_EQ(DEH_LookupString(std::string_view("GAME SAVED")), "GAME LOADED");
    EXPECT_EQ(DEH_LookupString(std::string_view("PLAYPAL")), "PALETTE");

    const std::string messages = Apply("Text 4416 4\nDONE");
    EXPECT_NE(messages.find("This patch may be for version 1.2."), messages.npos) << messages;
    EXPECT_NE(messages.find("Unknown string offset: 4416"), messages.npos);

    // Long replacements may be allowed.
    Apply("# *allow-long-strings*\nText 1252 21\nE1M1:  A LONGER NAME!", {"-mpever", "1.2"});
    // The lookup goes by the built-in text, which stays the key after a replacement.
    EXPECT_EQ(DEH_LookupString(std::string_view(text::kLevelNames[0])), "E1M1:  A LONGER NAME!");
  });
}

TEST(MorvantPatch, PeersCompareTheTablesButNotTheSoundsOrTexts) {
  // An empty patch goes first, since loading alone can change a state for the version and with it
  // the digest.
  Apply("");
  const Sha1Digest before = DEH_ComputeSha1();
  Apply("Sound 5\nValue = 1\n\nText 3896 4\nSAVE");
  EXPECT_EQ(DEH_ComputeSha1(), before);
  for (const char* sections : {"Ammo 0\nPer ammo = 1", "Frame 9\nUnknown 2 = 1",
                               "Thing 3\nBits 2 = 1", "Weapon 12\nFiring frame = 1"}) {
    // Nothing is put back in this loop, so each patch is measured against the digest just before
    // it.
    const Sha1Digest unpatched = DEH_ComputeSha1();
    Apply(sections);
    EXPECT_NE(DEH_ComputeSha1(), unpatched) << sections;
  }
}

}  // namespace
}  // namespace tw::morvant
