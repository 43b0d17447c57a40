/*
 * Works out, for three executable versions, the addresses that patches use to name actions and
 * texts, by arithmetic instead of a full listing. The action table is finished at compile time: a
 * regular grid of addresses with three rows overwritten. The text table is built on the first call
 * to DEH_TextOffsets, which gathers the game's texts into three runs and adds up their stored
 * sizes from each run's start. An address therefore depends on the length and order of the texts
 * before it, so editing, inserting or moving a built-in text shifts the ones behind it.
 */
#include "morvant/game/deh_offsets.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/system/i_system.h"
#include "morvant/data/d_text.h"

namespace tw::morvant {
namespace {

// Rows whose addresses were known before the rest were laid out; the others take addresses of
// their own, one step apart, that no version's column shares with another.
constexpr ActionOffset kFirstAction{{77680, 80144, 80208}, Action{1}};
constexpr ActionOffset kSecondAction{{78608, 81104, 81168}, Action{2}};
constexpr ActionOffset kLastAction{{75952, 78384, 78448}, Action{kNumActions - 1}};

// Row r holds action r + 1. Action 0 has no row, which is why the table is one shorter than
// kNumActions.
constexpr std::array<ActionOffset, kNumActions - 1> MakeActionOffsets() {
  std::array<ActionOffset, kNumActions - 1> rows{};
  for (int row = 0; row < std::ssize(rows); ++row) {
    // Remainders by 16 keep the columns apart: the base always leaves 4, adding 2468 gives 8 and
    // adding 2536 gives 12. Row 2, for example, gets 76036, 78504 and 78572. The known addresses
    // are all multiples of 16, so they can't meet a computed one. A different step or column
    // distance has to keep this property.
    const int32_t base = 76004 + 16 * row;
    rows[row] = {{base, base + 2468, base + 2536}, static_cast<Action>(row + 1)};
  }
  // These replace computed rows, so they must come after the loop. Each constant carries the
  // action number that its position would have had.
  rows.front() = kFirstAction;
  rows[1] = kSecondAction;
  rows.back() = kLastAction;
  return rows;
}

// The texts lay one after another in the executable's data, each taking its length and a
// terminator, rounded up to four bytes, in three runs whose starts are known for every version:
// lump names, then level names and the menus' words, then the messages and stories.
constexpr int32_t kLumpNamesStart[kNumPatchVersions] = {228, 228, 228};
// Version 1.0 has the least room: 1240 - 228 leaves 1012 bytes for the lump names, and 3896 - 1240
// leaves 2656 for the level names and menu words.
constexpr int32_t kLevelNamesStart[kNumPatchVersions] = {1240, 1252, 1252};
constexpr int32_t kMessagesStart[kNumPatchVersions] = {3896, 4416, 4416};

// The first text of each run is the one whose address is known.
constexpr const char* kLumpNames[] = {
    "PLAYPAL",  "COLORMAP", "TINTTAB", "SNDCURVE", "PNAMES",   "TEXTURE1", "TEXTURE2", "LOADING",
    "ENDTEXT",  "TITLE",    "CREDIT",  "ADVISOR",  "DEMO1",    "DEMO2",    "DEMO3",    "AUTOPAGE",
    "E2PAL",    "E2END",    "FINAL1",  "FINAL2",   "MAPE1",    "MAPE2",    "MAPE3",    "IN_X",
    "IN_YAH",   "F_SKY1",   "FLOOR04", "FLAT513",  "FLOOR16",  "FLOOR25",  "SKY1",     "SKY2",
    "SKY3",     "M_MRVT",   "M_FSLOT", "PAUSED",   "FLATHUH1", "FLTWAWA2", "FLOOR28",  "FLOOR08",
    "ZERED2",   "FACEA0",   "FACEB0",  "FONTA_S",  "FONTB_S",  "FONTB05",  "FONTB13",  "FONTB15",
    "FONTB16",  "FONTA59",  "M_SKL00", "M_SLCTR1", "M_SLCTR2", "M_SLDLT",  "M_SLDMD1", "M_SLDMD2",
    "M_SLDRT",  "M_SLDKB",  "GOD1",    "GOD2",     "LAME",     "NEGNUM",   "BARBACK",  "LTFACE",
    "RTFACE",   "LTFCTOP",  "RTFCTOP", "INVBAR",   "STATBAR",  "LIFEBAR",  "CHAIN",    "BLACKSQ",
    "ARMCLEAR", "USEARTIA", "SPINBK0", "SPFLY0",   "IN0",      "SMALLIN0",
};

// The start-up's own words, which the console shows before any picture.
constexpr const char* kStartupTexts[] = {
    "Z_Init: Init zone memory allocation daemon.\n",
    "W_Init: Init WADfiles.\n",
    "M_LoadDefaults: Load system defaults.\n",
    "V_Init: allocate screens.\n",
    "I_Init: Setting up machine state.\n",
    "MN_Init: Init menu system.\n",
    "R_Init: Init Morvant refresh daemon.",
    "P_Init: Init Playloop state.\n",
    "D_CheckNetGame: Checking network game status.\n",
    "SB_Init: Loading patches.\n",
    "S_Init: Setting up sound.\n",
    "NET_Init: Init network subsystem.",
    "Init game engine.",
    "Loading graphics",
    "Checking network game status.",
    "DeathMatch...",
    "No Monsters...",
    "Respawning...",
    "Warp to Episode %d, Map %d, Skill %d ",
    "Playing demo %s.\n",
    "  adding %s\n",
    "Exited from MORVANT.\n",
};

using TextRun = std::vector<const char*>;

// The first level name must stay in front, because it is the text that sits at kLevelNamesStart.
TextRun LevelNamesAndMenus() {
  TextRun run(text::kLevelNames.begin(), text::kLevelNames.end());
  run.insert(run.end(), text::kSixthEpisodeLevelNames.begin(), text::kSixthEpisodeLevelNames.end());
  run.insert(run.end(), text::kEpisodeNames.begin(), text::kEpisodeNames.end());
  run.insert(run.end(), text::kSkillNames.begin(), text::kSkillNames.end());
  using namespace text;
  for (const char* word : {kNewGame,
                           kOptions,
                           kGameFiles,
                           kInfo,
                           kQuitGame,
                           kEndGame,
                           kMessagesRow,
                           kMouseSensitivity,
                           kMore,
                           kScreenSize,
                           kSfxVolume,
                           kMusicVolume,
                           kLoadGame,
                           kSaveGame,
                           kOn,
                           kOff,
                           kMessagesOn,
                           kMessagesOff,
                           kNewGameInNetGame,
                           kLoadInNetGame,
                           kChooseQuickSaveSlot,
                           kChooseQuickLoadSlot,
                           kQuickSaving,
                           kQuickLoading,
                           kQuitQuestion,
                           kEndGameQuestion,
                           kQuickSaveQuestion,
                           kQuickLoadQuestion}) {
    run.push_back(word);
  }
  return run;
}

TextRun MessagesAndStories() {
  using namespace text;
  TextRun run{kGameSaved, kNetGame, kPressEscapeToQuit,
              // Pickups.
              kGotGauntlets, kGotCrossbow, kGotWyvernClaw, kGotRunestaff, kGotFurnaceRod,
              kGotYellowKey, kGotGreenKey, kGotBlueKey, kGotWandCrystal, kGotCrystalGeode,
              kGotMaceSpheres, kGotMaceSpherePile, kGotArrows, kGotArrowQuiver, kGotClawOrb,
              kGotEnergyOrb, kGotLesserRunes, kGotGreaterRunes, kGotFlameOrb, kGotInfernoOrb,
              kGotCrystalVial, kGotSilverShield, kGotEnchantedShield, kGotBagOfHolding,
              kGotMapScroll, kGotRingOfInvincibility, kGotVeilingLamp, kGotHealerFlask,
              kGotMenderUrn, kGotTomeOfVigor, kGotTorch, kGotTimeBomb, kGotChangeEgg,
              kGotWingsOfGales, kGotBlinkDevice, kNeedYellowKey, kNeedGreenKey, kNeedBlueKey,
              // Automap and cheats.
              kFollowOn, kFollowOff, kGodModeOn, kGodModeOff, kNoClipOn, kNoClipOff, kAllWeapons,
              kPowerOn, kPowerOff, kFullHealth, kAllKeys, kSoundDebugOn, kSoundDebugOff,
              kFrameRateOn, kFrameRateOff, kChooseArtifact, kHowMany, kYouGotIt, kBadInput,
              kLevelWarp, kChickenOn, kChickenOff, kAllSlain, kWeaponsRemoved, kFatalCode,
              // Intermission and chat.
              kFinished, kNowEntering, kKills, kItems, kSecrets, kTime, kBonus, kSecret, kTotal,
              kVictims, kColon, kMessageSent, kNoOtherPlayers};
  // The row heading is one letter to a text; a letter used twice is stored once.
  for (const char* letter : kKillers) {
    // Compares the characters, not the pointers, and searches the whole run so far, not just the
    // letters. A second copy would take four more bytes and push every later text in the run off
    // its address.
    const auto same = [letter](const char* other) { return std::string_view(other) == letter; };
    if (std::none_of(run.begin(), run.end(), same)) run.push_back(letter);
  }
  run.insert(run.end(), kChatPrefixes.begin(), kChatPrefixes.end());
  run.insert(run.end(), kStartupTexts, std::end(kStartupTexts));
  run.insert(run.end(), kEndingStories.begin(), kEndingStories.end());
  return run;
}

// Adding 4 counts the terminator and up to three bytes of padding, and the mask drops the excess.
// Three characters take 4 bytes, four take 8, and an empty text still takes 4.
int32_t StoredSize(const char* text) {
  return static_cast<int32_t>((std::string_view(text).size() + 4) & ~size_t{3});
}

std::vector<TextOffset> MakeTextOffsets() {
  std::vector<TextOffset> rows;
  // Appends one row per text and returns, for each version, the address just past the run. The
  // starts are copied first, since the offsets advance with every text.
  const auto lay_out = [&](const TextRun& run, const int32_t(&starts)[kNumPatchVersions]) {
    std::array<int32_t, kNumPatchVersions> offsets;
    std::copy(std::begin(starts), std::end(starts), offsets.begin());
    for (const char* text : run) {
      rows.push_back({offsets, text});
      // Every column grows by the same size, so the distance between versions is fixed within a
      // run: 0 bytes for lump names, 12 for level names and 520 for messages between 1.0 and the
      // later two. PLAYPAL lies at 228, COLORMAP at 236 and TINTTAB at 248.
      for (int32_t& offset : offsets) offset += StoredSize(text);
    }
    return offsets;
  };
  const auto lump_names_end =
      lay_out(TextRun(std::begin(kLumpNames), std::end(kLumpNames)), kLumpNamesStart);
  const auto level_names_end = lay_out(LevelNamesAndMenus(), kLevelNamesStart);
  lay_out(MessagesAndStories(), kMessagesStart);
  for (int version = 0; version < kNumPatchVersions; ++version) {
    // A run may end exactly where the next begins, but one byte more would give two texts
    // overlapping addresses. The last run has no successor, so its end isn't kept.
    if (lump_names_end[version] > kLevelNamesStart[version] ||
        level_names_end[version] > kMessagesStart[version]) {
      I_Error("DEH_TextOffsets: the texts of a run overlap the next");
    }
  }
  return rows;
}

// These addresses all lie below 228, where the first run starts, so none of them has a row in the
// text table.
constexpr int32_t kUnsupported10[] = {0, 4, 64, 104, 160, 200};
constexpr int32_t kUnsupported12[] = {0, 4, 64, 104, 160, 200};
constexpr int32_t kUnsupported13[] = {0, 4, 64, 104, 160, 200};

}  // namespace

// The extern declaration in the header gives this table external linkage; a constexpr variable
// would otherwise be private to this file.
constexpr std::array<ActionOffset, kNumActions - 1> kActionOffsets = MakeActionOffsets();

std::span<const TextOffset> DEH_TextOffsets() {
  // Built once and kept until the program ends, so the returned span stays valid. The overlap
  // check also runs at that first call, not at start-up.
  static const std::vector<TextOffset> rows = MakeTextOffsets();
  return rows;
}

// The version must be 0 to 2, as it indexes the lists directly. The span refers to the arrays
// above, so it outlives the local kLists.
std::span<const int32_t> DEH_UnsupportedTextOffsets(int version) {
  constexpr std::span<const int32_t> kLists[kNumPatchVersions] = {kUnsupported10, kUnsupported12,
                                                                  kUnsupported13};
  return kLists[version];
}

}  // namespace tw::morvant
