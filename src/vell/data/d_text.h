// Vell's built-in texts. A patch replaces a text by naming its wording, so no two of them may be
// equal, and each passes through DEH_LookupString where it is shown.
#pragma once

#include <array>

namespace tw::vell::text {

// The length is part of the type, so a declaration here and its definition in d_text.cpp must
// agree or the build fails. Readers can take the bound from size() instead of repeating the
// number.
template <std::size_t N>
using List = std::array<const char*, N>;

// Start-up.
inline constexpr char kDevelopmentMode[] = "Development mode ON.\n";
// The doubled backslash gives a single one in the text. With only one in the source, "\v" would
// compile without an error and become a vertical tab.
inline constexpr char kCdRom[] = "CD-ROM Version: default.cfg from c:\\velldata";

// Menus.
inline constexpr char kQuitMessage[] = "leaving so soon?\nthe vell is not cleared yet.";
// Takes one string, the quit message. With kQuitMessage the result has four lines: two of message,
// a blank one and the question.
inline constexpr char kQuitPrompt[] = "%s\n\n(press y to quit to dos.)";
// The ending tells the player what is expected: "press a key." closes a notice, "press y or n."
// asks a question. Keep it in step with what the menu accepts.
inline constexpr char kLoadInNetGame[] = "you can't do load while in a net game!\n\npress a key.";
inline constexpr char kQuickLoadInNetGame[] =
    "you can't quickload during a netgame!\n\npress a key.";
inline constexpr char kNoQuickSaveSlot[] =
    "you haven't picked a quicksave slot yet!\n\npress a key.";
inline constexpr char kSaveWhileNotPlaying[] =
    "you can't save if you aren't playing!\n\npress a key.";
// Takes one string, the name of the saved game. The quotes around it belong to the text, and a
// percent sign inside the name is printed as it is, since the name is an argument and not the
// format.
inline constexpr char kQuickSavePrompt[] =
    "quicksave over your game named\n\n'%s'?\n\npress y or n.";
inline constexpr char kQuickLoadPrompt[] =
    "do you want to quickload the game named\n\n'%s'?\n\npress y or n.";
inline constexpr char kNewGameInNetGame[] =
    "you can't start a new game\nwhile in a network game.\n\npress a key.";
inline constexpr char kHardestSkillPrompt[] =
    "this is the hardest skill level.\nare you sure?\n\npress y or n.";
inline constexpr char kMissingEpisode[] = "this episode is not\nin your game data.\n\npress a key.";
inline constexpr char kMessagesOff[] = "Messages OFF";
inline constexpr char kMessagesOn[] = "Messages ON";
inline constexpr char kEndInNetGame[] = "you can't end a netgame!\n\npress a key.";
inline constexpr char kEndGamePrompt[] = "are you sure you want to end the game?\n\npress y or n.";
inline constexpr char kHighDetail[] = "High detail";
inline constexpr char kLowDetail[] = "Low detail";
inline constexpr char kEmptySlot[] = "empty slot";
// The index is the gamma level itself, with 0 for off, so levels 0 to 4 are valid and level 3
// reads "Gamma correction level 3".
inline constexpr List<5> kGammaLevels{"Gamma correction OFF", "Gamma correction level 1",
                                      "Gamma correction level 2", "Gamma correction level 3",
                                      "Gamma correction level 4"};
// Only declared here, like the other extern lists, so a new wording recompiles d_text.cpp and not
// every file that includes this header. The length is fixed here, and changing it affects them
// all.
extern const List<8> kQuitMessages;        // Missions Vell and Zurb.
extern const List<8> kSequelQuitMessages;  // Every other mission.

// Saved games.
inline constexpr char kGameSaved[] = "game saved.";
inline constexpr char kGameNotSaved[] = "game NOT saved: cannot write the file.";
inline constexpr char kSaveGameName[] = "vellsav";

// Pickups.
inline constexpr char kGotArmor[] = "Picked up the armor.";
inline constexpr char kGotHeavyArmor[] = "Picked up the heavy armor!";
inline constexpr char kGotHealthBonus[] = "Picked up a health bonus.";
inline constexpr char kGotArmorBonus[] = "Picked up an armor bonus.";
inline constexpr char kGotStimpack[] = "Picked up a stimpack.";
inline constexpr char kGotNeededMedikit[] = "Picked up a medikit just in time!";
inline constexpr char kGotMedikit[] = "Picked up a medikit.";
inline constexpr char kGotLifeOrb[] = "Life orb!";
inline constexpr char kGotGreatOrb[] = "Great orb!";
inline constexpr char kGotBlueCard[] = "Picked up a blue keycard.";
inline constexpr char kGotYellowCard[] = "Picked up a yellow keycard.";
inline constexpr char kGotRedCard[] = "Picked up a red keycard.";
inline constexpr char kGotBlueSkull[] = "Picked up a blue skull key.";
inline constexpr char kGotYellowSkull[] = "Picked up a yellow skull key.";
inline constexpr char kGotRedSkull[] = "Picked up a red skull key.";
inline constexpr char kGotInvulnerability[] = "Invulnerability!";
inline constexpr char kGotBerserk[] = "Berserk!";
// This text and the next three have no closing punctuation, unlike the other pickups. Adding it
// would change the wording by which a patch finds them.
inline constexpr char kGotInvisibility[] = "Partial Invisibility";
inline constexpr char kGotSuit[] = "Radiation Shielding Suit";
inline constexpr char kGotMap[] = "Computer Area Map";
inline constexpr char kGotVisor[] = "Light Amplification Visor";
inline constexpr char kGotClip[] = "Picked up a clip.";
inline constexpr char kGotBulletBox[] = "Picked up a box of bullets.";
inline constexpr char kGotRocket[] = "Picked up a rocket.";
inline constexpr char kGotRocketBox[] = "Picked up a box of rockets.";
inline constexpr char kGotCell[] = "Picked up an energy cell.";
inline constexpr char kGotCellPack[] = "Picked up an energy cell pack.";
// The 4 is plain text, not a placeholder, so it does not follow the amount that is really given.
inline constexpr char kGotShells[] = "Picked up 4 shotgun shells.";
inline constexpr char kGotShellBox[] = "Picked up a box of shotgun shells.";
inline constexpr char kGotBackpack[] = "Picked up a backpack full of ammo!";
inline constexpr char kGotArcCannon[] = "You got the arc cannon!";
inline constexpr char kGotChaingun[] = "You got the chaingun!";
inline constexpr char kGotChainsaw[] = "You got the chainsaw!";
inline constexpr char kGotLauncher[] = "You got the rocket launcher!";
inline constexpr char kGotPlasmaGun[] = "You got the plasma gun!";
inline constexpr char kGotShotgun[] = "You got the shotgun!";
inline constexpr char kGotSuperShotgun[] = "You got the super shotgun!";

// Locks and secrets.
inline constexpr char kBlueKeyForObject[] = "You need a blue key to activate this object";
inline constexpr char kRedKeyForObject[] = "You need a red key to activate this object";
inline constexpr char kYellowKeyForObject[] = "You need a yellow key to activate this object";
// Locks name just the colour, while the pickup texts tell keycards from skull keys. Each colour
// has its own full sentence, so a patch can replace one and leave the others alone.
inline constexpr char kBlueKeyForDoor[] = "You need a blue key to open this door";
inline constexpr char kRedKeyForDoor[] = "You need a red key to open this door";
inline constexpr char kYellowKeyForDoor[] = "You need a yellow key to open this door";
inline constexpr char kSecretRevealed[] = "A secret is revealed!";

// Chat.
inline constexpr char kMessageUnsent[] = "[Message unsent]";
inline constexpr char kMessageSent[] = "[Message sent]";
// Ten entries, so a single decimal digit can select one: 0 is "No", 1 is "Ready when you are." and
// 9 is "Yes".
inline constexpr List<10> kChatMacros{
    "No",        "Ready when you are.", "All fine here.", "I am badly hurt.", "Help!",
    "Nice try.", "Until next time.",    "Come here!",     "Leave it to me.",  "Yes"};
inline constexpr List<5> kTalkToSelf{"That is your own key", "Still you", "You again",
                                     "Nobody else hears", "No answer"};
// Each name carries its own colon and space, so a message can follow directly, as in "Red: Help!".
// The order gives the player's number, from 0 for green to 3 for red.
inline constexpr List<4> kPlayerNames{"Green: ", "Indigo: ", "Brown: ", "Red: "};

// Level names.
inline constexpr char kUnknownLevel[] = "Unknown level";
extern const List<36> kEpisodeLevelNames;
extern const List<32> kSequelLevelNames;
extern const List<32> kMirthaneLevelNames;  // Also the names of Vell 2's maps from 33 on.
extern const List<32> kQrxLevelNames;
extern const List<3> kRereleaseLevelNames;  // Maps 31 to 33 of the Cindral Edition.

// Automap.
inline constexpr char kFollowOn[] = "Follow Mode ON";
inline constexpr char kFollowOff[] = "Follow Mode OFF";
inline constexpr char kGridOn[] = "Grid ON";
inline constexpr char kGridOff[] = "Grid OFF";
inline constexpr char kMarkedSpot[] = "Marked Spot";
inline constexpr char kMarksCleared[] = "All Marks Cleared";

// Cheats.
inline constexpr char kMusicChange[] = "Music Change";
inline constexpr char kNoSuchSong[] = "NO SUCH SONG";
inline constexpr char kGodModeOn[] = "Invulnerable Mode On";
inline constexpr char kGodModeOff[] = "Invulnerable Mode Off";
inline constexpr char kAmmoAndKeysAdded[] = "Ammo and Keys Added";
inline constexpr char kAmmoAdded[] = "Ammo (no keys) Added";
inline constexpr char kNoClipOn[] = "No Clipping Mode ON";
inline constexpr char kNoClipOff[] = "No Clipping Mode OFF";
// The six letters are only wording here. The code that accepts them has to be changed along with
// this text.
inline constexpr char kPowerUpMenu[] = "Add a letter: v, s, i, r, a or l";
inline constexpr char kPowerUpToggled[] = "Power-up Toggled";
inline constexpr char kChainsawAdded[] = "Chainsaw Added";
inline constexpr char kChangingLevel[] = "Changing Level...";

// Finales. The six stories of a sequel, and their flats, follow maps 6, 11, 20, 30, 15 and 31.
extern const List<4> kEpisodeStories;
extern const List<6> kSequelStories;
extern const List<6> kMirthaneStories;
extern const List<6> kQrxStories;
// Position is the only link between a name and its member of the cast, so a new member needs its
// name at the same place, and a larger count here.
extern const List<17> kCastNames;
// Runs parallel to kEpisodeStories: episode 3 takes element 2 of both, the heartstone story over
// MFLR8_4.
inline constexpr List<4> kEpisodeStoryFlats{"FLOOR4_8", "SFLR6_1", "MFLR8_4", "MFLR8_3"};
// One list for all the six-part stories, read with the story's index and not in map order: map 20
// takes element 2, RROCK07, and map 15 takes element 4, RROCK13.
inline constexpr List<6> kSequelStoryFlats{"SLIME16", "RROCK14", "RROCK07",
                                           "RROCK17", "RROCK13", "RROCK19"};
inline constexpr char kCastBackground[] = "BOSSBACK";

}  // namespace tw::vell::text
