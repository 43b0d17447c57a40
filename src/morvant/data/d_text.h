// Morvant's built-in texts. A patch replaces a text by naming its wording, so no two of them may be
// equal, and each passes through DEH_LookupString where it is shown. All fit the fonts'
// characters and the 320-unit screen.
#pragma once

#include <array>

namespace tw::morvant::text {

template <std::size_t N>
using List = std::array<const char*, N>;

// "E1M1:  " and the name, by 9 x (episode - 1) + map - 1, for episodes 1-5.
extern const List<45> kLevelNames;
// The first three maps of the sixth episode, which a patch may still name.
extern const List<3> kSixthEpisodeLevelNames;
// The name of a map with its code, or "" for a map that has none.
const char* LevelName(int episode, int map);
// The part of a level name that follows its code.
inline constexpr int kLevelCodeLength = 7;

extern const List<5> kEpisodeNames;
extern const List<5> kSkillNames;
// The stories that end episodes 1-5, lower case, lines of at most 36 characters.
extern const List<5> kEndingStories;
// The flats under them.
inline constexpr List<5> kEndingFlats{"FLOOR25", "FLATHUH1", "FLTWAWA2", "FLOOR28", "FLOOR08"};

// Menus.
inline constexpr char kNewGame[] = "NEW GAME";
inline constexpr char kOptions[] = "OPTIONS";
inline constexpr char kGameFiles[] = "GAME FILES";
inline constexpr char kInfo[] = "INFO";
inline constexpr char kQuitGame[] = "QUIT GAME";
inline constexpr char kEndGame[] = "END GAME";
inline constexpr char kMessagesRow[] = "MESSAGES : ";
inline constexpr char kMouseSensitivity[] = "MOUSE SENSITIVITY";
inline constexpr char kMore[] = "MORE...";
inline constexpr char kScreenSize[] = "SCREEN SIZE";
inline constexpr char kSfxVolume[] = "SFX VOLUME";
inline constexpr char kMusicVolume[] = "MUSIC VOLUME";
inline constexpr char kLoadGame[] = "LOAD GAME";
inline constexpr char kSaveGame[] = "SAVE GAME";  // Also the description of an unnamed save.
inline constexpr char kOn[] = "ON";
inline constexpr char kOff[] = "OFF";
inline constexpr char kMessagesOn[] = "MESSAGES ON";
inline constexpr char kMessagesOff[] = "MESSAGES OFF";
inline constexpr char kNewGameInNetGame[] = "YOU CAN'T START A NEW GAME IN NETPLAY!";
inline constexpr char kLoadInNetGame[] = "YOU CAN'T LOAD A GAME IN NETPLAY!";
inline constexpr char kChooseQuickSaveSlot[] = "CHOOSE A QUICKSAVE SLOT";
inline constexpr char kChooseQuickLoadSlot[] = "CHOOSE A QUICKLOAD SLOT";
inline constexpr char kQuickSaving[] = "QUICKSAVING....";
inline constexpr char kQuickLoading[] = "QUICKLOADING....";
inline constexpr char kQuitQuestion[] = "ARE YOU SURE YOU WANT TO QUIT?";
inline constexpr char kEndGameQuestion[] = "ARE YOU SURE YOU WANT TO END THE GAME?";
inline constexpr char kQuickSaveQuestion[] = "DO YOU WANT TO QUICKSAVE THE GAME NAMED";
inline constexpr char kQuickLoadQuestion[] = "DO YOU WANT TO QUICKLOAD THE GAME NAMED";

// The game flow and saved games.
inline constexpr char kGameSaved[] = "GAME SAVED";
inline constexpr char kNetGame[] = "NET GAME";  // The description of an unnamed network save.
inline constexpr char kPressEscapeToQuit[] = "PRESS ESCAPE TO QUIT.";

// Pickups.
inline constexpr char kGotWandCrystal[] = "WAND CRYSTAL";
inline constexpr char kGotCrystalGeode[] = "CRYSTAL GEODE";
inline constexpr char kGotMaceSpheres[] = "MACE SPHERES";
inline constexpr char kGotMaceSpherePile[] = "PILE OF MACE SPHERES";
inline constexpr char kGotArrows[] = "SPLINTER ARROWS";
inline constexpr char kGotArrowQuiver[] = "QUIVER OF SPLINTER ARROWS";
inline constexpr char kGotClawOrb[] = "CLAW ORB";
inline constexpr char kGotEnergyOrb[] = "ENERGY ORB";
inline constexpr char kGotLesserRunes[] = "LESSER RUNES";
inline constexpr char kGotGreaterRunes[] = "GREATER RUNES";
inline constexpr char kGotFlameOrb[] = "FLAME ORB";
inline constexpr char kGotInfernoOrb[] = "INFERNO ORB";
inline constexpr char kGotCrystalVial[] = "CRYSTAL VIAL";
inline constexpr char kGotSilverShield[] = "SILVER SHIELD";
inline constexpr char kGotEnchantedShield[] = "ENCHANTED SHIELD";
inline constexpr char kGotBagOfHolding[] = "BAG OF HOLDING";
inline constexpr char kGotMapScroll[] = "MAP SCROLL";
inline constexpr char kGotRingOfInvincibility[] = "RING OF INVINCIBILITY";
inline constexpr char kGotVeilingLamp[] = "VEILING LAMP";
inline constexpr char kGotHealerFlask[] = "HEALER FLASK";
inline constexpr char kGotMenderUrn[] = "MENDER URN";
inline constexpr char kGotTomeOfVigor[] = "TOME OF VIGOR";
inline constexpr char kGotTorch[] = "TORCH";
inline constexpr char kGotTimeBomb[] = "TIME BOMB WITH SHORT FUSE";
inline constexpr char kGotChangeEgg[] = "CHANGE EGG";
inline constexpr char kGotWingsOfGales[] = "WINGS OF GALES";
inline constexpr char kGotBlinkDevice[] = "BLINK DEVICE";
inline constexpr char kGotGauntlets[] = "GAUNTLETS OF THE STORMCALLER";
inline constexpr char kGotCrossbow[] = "SPLINTER CROSSBOW";
inline constexpr char kGotWyvernClaw[] = "WYVERN CLAW";
inline constexpr char kGotRunestaff[] = "RUNESTAFF";
inline constexpr char kGotFurnaceRod[] = "FURNACE ROD";
inline constexpr char kGotYellowKey[] = "YELLOW KEY";
inline constexpr char kGotGreenKey[] = "GREEN KEY";
inline constexpr char kGotBlueKey[] = "BLUE KEY";

// Locked doors.
inline constexpr char kNeedYellowKey[] = "YOU NEED A YELLOW KEY TO OPEN THIS DOOR";
inline constexpr char kNeedGreenKey[] = "YOU NEED A GREEN KEY TO OPEN THIS DOOR";
inline constexpr char kNeedBlueKey[] = "YOU NEED A BLUE KEY TO OPEN THIS DOOR";

// Automap.
inline constexpr char kFollowOn[] = "FOLLOW MODE ON";
inline constexpr char kFollowOff[] = "FOLLOW MODE OFF";

// Cheats.
inline constexpr char kGodModeOn[] = "GOD MODE ON";
inline constexpr char kGodModeOff[] = "GOD MODE OFF";
inline constexpr char kNoClipOn[] = "NO CLIPPING ON";
inline constexpr char kNoClipOff[] = "NO CLIPPING OFF";
inline constexpr char kAllWeapons[] = "ALL WEAPONS";
inline constexpr char kPowerOn[] = "POWER ON";
inline constexpr char kPowerOff[] = "POWER OFF";
inline constexpr char kFullHealth[] = "FULL HEALTH";
inline constexpr char kAllKeys[] = "ALL KEYS";
inline constexpr char kSoundDebugOn[] = "SOUND DEBUG ON";
inline constexpr char kSoundDebugOff[] = "SOUND DEBUG OFF";
inline constexpr char kFrameRateOn[] = "THE CANDLE COUNTS THE FRAMES";
inline constexpr char kFrameRateOff[] = "THE CANDLE GUTTERS OUT";
inline constexpr char kChooseArtifact[] = "CHOOSE AN ARTIFACT ( A - J )";
inline constexpr char kHowMany[] = "HOW MANY ( 1 - 9 )";
inline constexpr char kYouGotIt[] = "YOU GOT IT";
inline constexpr char kBadInput[] = "BAD INPUT";
inline constexpr char kLevelWarp[] = "LEVEL WARP";
inline constexpr char kChickenOn[] = "CHICKEN ON";
inline constexpr char kChickenOff[] = "CHICKEN OFF";
inline constexpr char kAllSlain[] = "SUNDERED";
inline constexpr char kWeaponsRemoved[] = "WEAPONS REMOVED";
inline constexpr char kFatalCode[] = "THAT CODE IS FATAL";

// Intermission.
inline constexpr char kFinished[] = "FINISHED";
inline constexpr char kNowEntering[] = "NOW ENTERING:";
inline constexpr char kKills[] = "KILLS";
inline constexpr char kItems[] = "ITEMS";
inline constexpr char kSecrets[] = "SECRETS";
inline constexpr char kTime[] = "TIME";
inline constexpr char kBonus[] = "BONUS";
inline constexpr char kSecret[] = "SECRET";
inline constexpr char kTotal[] = "TOTAL";
inline constexpr char kVictims[] = "VICTIMS";
// The heading of the frag table's rows, read downward one letter at a time.
inline constexpr List<7> kKillers{"K", "I", "L", "L", "E", "R", "S"};
inline constexpr char kColon[] = ":";

// Chat.
inline constexpr char kMessageSent[] = "-MESSAGE SENT-";
inline constexpr char kNoOtherPlayers[] = "THERE ARE NO OTHER PLAYERS IN THE GAME!";
inline constexpr List<4> kChatPrefixes{"GREEN:  ", "YELLOW:  ", "RED:  ", "BLUE:  "};
inline constexpr char kChatCursor[] = "FONTA59";  // The lump drawn after the line being typed.

}  // namespace tw::morvant::text
