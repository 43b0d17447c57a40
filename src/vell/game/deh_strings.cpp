// The keys by which a patch's "[STRINGS]" section names the built-in texts.
#include <span>

#include "vell/data/d_text.h"
#include "vell/game/deh_vell.h"

namespace tw::vell {
namespace {

using namespace text;

// Ties a fixed key to one built-in text. That text is itself what a replacement is filed under, so
// the row has to refer to the same constant that the game looks up, and not to a copy with other
// wording.
struct Single {
  const char* key;
  const char* text;
};

// The keys are part of the patch format and are matched exactly, so a respelled key would no
// longer be found. The numbers in the BGFLAT keys follow no unbroken sequence (BGFLAT15 goes with
// index 4, after BGFLAT30 with index 3), which is why these rows are written out and not made a
// series.
constexpr Single kSingles[] = {
    {"D_DEVSTR", kDevelopmentMode},
    {"D_CDROM", kCdRom},
    {"QUITMSG", kQuitMessage},
    {"LOADNET", kLoadInNetGame},
    {"QLOADNET", kQuickLoadInNetGame},
    {"QSAVESPOT", kNoQuickSaveSlot},
    {"SAVEDEAD", kSaveWhileNotPlaying},
    {"QSPROMPT", kQuickSavePrompt},
    {"QLPROMPT", kQuickLoadPrompt},
    {"NEWGAME", kNewGameInNetGame},
    {"NIGHTMARE", kHardestSkillPrompt},
    {"SWSTRING", kMissingEpisode},
    {"MSGOFF", kMessagesOff},
    {"MSGON", kMessagesOn},
    {"NETEND", kEndInNetGame},
    {"ENDGAME", kEndGamePrompt},
    {"DETAILHI", kHighDetail},
    {"DETAILLO", kLowDetail},
    {"EMPTYSTRING", kEmptySlot},
    {"GGSAVED", kGameSaved},
    {"SAVEGAMENAME", kSaveGameName},
    {"GOTARMOR", kGotArmor},
    {"GOTMEGA", kGotHeavyArmor},
    {"GOTHTHBONUS", kGotHealthBonus},
    {"GOTARMBONUS", kGotArmorBonus},
    {"GOTSTIM", kGotStimpack},
    {"GOTMEDINEED", kGotNeededMedikit},
    {"GOTMEDIKIT", kGotMedikit},
    {"GOTSUPER", kGotLifeOrb},
    {"GOTBLUECARD", kGotBlueCard},
    {"GOTYELWCARD", kGotYellowCard},
    {"GOTREDCARD", kGotRedCard},
    {"GOTBLUESKUL", kGotBlueSkull},
    {"GOTYELWSKUL", kGotYellowSkull},
    {"GOTREDSKULL", kGotRedSkull},
    {"GOTINVUL", kGotInvulnerability},
    {"GOTBERSERK", kGotBerserk},
    {"GOTINVIS", kGotInvisibility},
    {"GOTSUIT", kGotSuit},
    {"GOTMAP", kGotMap},
    {"GOTVISOR", kGotVisor},
    {"GOTMSPHERE", kGotGreatOrb},
    {"GOTCLIP", kGotClip},
    {"GOTCLIPBOX", kGotBulletBox},
    {"GOTROCKET", kGotRocket},
    {"GOTROCKBOX", kGotRocketBox},
    {"GOTCELL", kGotCell},
    {"GOTCELLBOX", kGotCellPack},
    {"GOTSHELLS", kGotShells},
    {"GOTSHELLBOX", kGotShellBox},
    {"GOTBACKPACK", kGotBackpack},
    {"GOTARCGUN", kGotArcCannon},
    {"GOTCHAINGUN", kGotChaingun},
    {"GOTCHAINSAW", kGotChainsaw},
    {"GOTLAUNCHER", kGotLauncher},
    {"GOTPLASMA", kGotPlasmaGun},
    {"GOTSHOTGUN", kGotShotgun},
    {"GOTSHOTGUN2", kGotSuperShotgun},
    {"PD_BLUEO", kBlueKeyForObject},
    {"PD_REDO", kRedKeyForObject},
    {"PD_YELLOWO", kYellowKeyForObject},
    {"PD_BLUEK", kBlueKeyForDoor},
    {"PD_REDK", kRedKeyForDoor},
    {"PD_YELLOWK", kYellowKeyForDoor},
    {"HUSTR_MSGU", kMessageUnsent},
    {"HUSTR_MESSAGESENT", kMessageSent},
    {"HUSTR_PLRGREEN", kPlayerNames[0]},
    {"HUSTR_PLRINDIGO", kPlayerNames[1]},
    {"HUSTR_PLRBROWN", kPlayerNames[2]},
    {"HUSTR_PLRRED", kPlayerNames[3]},
    {"AMSTR_FOLLOWON", kFollowOn},
    {"AMSTR_FOLLOWOFF", kFollowOff},
    {"AMSTR_GRIDON", kGridOn},
    {"AMSTR_GRIDOFF", kGridOff},
    {"AMSTR_MARKEDSPOT", kMarkedSpot},
    {"AMSTR_MARKSCLEARED", kMarksCleared},
    {"STSTR_MUS", kMusicChange},
    {"STSTR_NOMUS", kNoSuchSong},
    {"STSTR_GODON", kGodModeOn},
    {"STSTR_GODOFF", kGodModeOff},
    {"STSTR_KEYSADDED", kAmmoAndKeysAdded},
    {"STSTR_AMMOADDED", kAmmoAdded},
    {"STSTR_NCON", kNoClipOn},
    {"STSTR_NCOFF", kNoClipOff},
    {"STSTR_POWERS", kPowerUpMenu},
    {"STSTR_POWERX", kPowerUpToggled},
    {"STSTR_SAW", kChainsawAdded},
    {"STSTR_WARP", kChangingLevel},
    {"BGFLAT06", kSequelStoryFlats[0]},
    {"BGFLAT11", kSequelStoryFlats[1]},
    {"BGFLAT20", kSequelStoryFlats[2]},
    {"BGFLAT30", kSequelStoryFlats[3]},
    {"BGFLAT15", kSequelStoryFlats[4]},
    {"BGFLAT31", kSequelStoryFlats[5]},
    {"BGCASTCALL", kCastBackground},
};

// Keys with a running number between their prefix and suffix.
struct Series {
  const char* prefix;
  // A view of an array defined elsewhere. Its length sets how many keys the series yields, so a
  // text added to the array gets a key without a change here.
  std::span<const char* const> texts;
  // The number of the first text. Most series keep the 1; the gamma levels and chat macros start
  // at 0, so HUSTR_CHATMACRO0 is the first macro.
  int first = 1;
  // Follows the number: prefix "E", number 1 and suffix "TEXT" make "E1TEXT".
  const char* suffix = "";
};

// The episode level names lie in one array, nine to an episode, and each subspan restarts the
// count at 1. HUSTR_E2M3 is therefore index 9 + 2 = 11. The order of the array has to stay by
// episode and then by map, or the keys would name other levels.
constexpr Series kSeries[] = {
    {"GAMMALVL", kGammaLevels, 0},
    {"HUSTR_CHATMACRO", kChatMacros, 0},
    {"HUSTR_TALKTOSELF", kTalkToSelf},
    {"HUSTR_E1M", std::span(kEpisodeLevelNames).subspan(0, 9)},
    {"HUSTR_E2M", std::span(kEpisodeLevelNames).subspan(9, 9)},
    {"HUSTR_E3M", std::span(kEpisodeLevelNames).subspan(18, 9)},
    {"HUSTR_E4M", std::span(kEpisodeLevelNames).subspan(27, 9)},
    {"HUSTR_", kSequelLevelNames},
    {"PHUSTR_", kMirthaneLevelNames},
    {"THUSTR_", kQrxLevelNames},
    {"E", kEpisodeStories, 1, "TEXT"},
    {"C", kSequelStories, 1, "TEXT"},
    {"P", kMirthaneStories, 1, "TEXT"},
    {"T", kQrxStories, 1, "TEXT"},
    {"CC_", kCastNames},
    {"BGFLATE", kEpisodeStoryFlats},
};

}  // namespace

// Expands both tables into one flat list, the single keys first. ReplaceString keeps the result,
// so the keys are put together once and not for each line of a patch.
std::vector<DehStringKey> DEH_StringKeys() {
  std::vector<DehStringKey> rows;
  for (const Single& single : kSingles) rows.push_back({single.key, single.text});
  for (const Series& series : kSeries) {
    int number = series.first;
    for (const char* text : series.texts) {
      // The number is used first and raised afterwards, so the first text gets `series.first`
      // itself.
      rows.push_back({series.prefix + std::to_string(number++) + series.suffix, text});
    }
  }
  return rows;
}

}  // namespace tw::vell
