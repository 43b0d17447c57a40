/*
 * Holds the longer tables of built-in text and finds a map's title in them. LevelName turns an
 * episode and map into one running index, which covers the 45 regular titles first and continues
 * into the three of the sixth episode. The other tables are read directly by position, so the
 * order of their entries is part of their meaning. The header must be included here, because its
 * extern declarations give these const arrays external linkage.
 */
#include "morvant/data/d_text.h"

namespace tw::morvant::text {

// clang-format off
const List<45> kLevelNames{
    // The barrow marches.
    "E1M1:  GRAVEWARD GATE",
    "E1M2:  THE SUNKEN CAIRNS",
    "E1M3:  MOURNWOOD",
    "E1M4:  BONE ORCHARD",
    "E1M5:  HALL OF WHISPERS",
    "E1M6:  THE RUSTED KEEP",
    "E1M7:  CANDLEMOOR",
    "E1M8:  THRONE OF THE WIGHT",
    "E1M9:  THE OSSUARY STAIR",
    // The pale court.
    "E2M1:  IVORY CLOISTER",
    "E2M2:  THE SILENT LIBRARY",
    "E2M3:  MOONWELL TERRACE",
    "E2M4:  CHAPEL OF LOST NAMES",
    "E2M5:  THE GLASS ORRERY",
    "E2M6:  VAULT OF VOWS",
    "E2M7:  SPIRE OF THE MAGISTER",
    "E2M8:  THE PALE THRONE",
    "E2M9:  STARFALL GARDEN",
    // The drowned spires.
    "E3M1:  TIDEWRACK QUAY",
    "E3M2:  THE BRINE CATACOMBS",
    "E3M3:  SALTGLASS HALLS",
    "E3M4:  WRECK OF THE ARGENT",
    "E3M5:  THE WEEPING LOCKS",
    "E3M6:  CORAL SEPULCHRE",
    "E3M7:  LANTERN REEF",
    "E3M8:  THE DEEP CONCLAVE",
    "E3M9:  PEARL GROTTO",
    // The ashes of Lirandel.
    "E4M1:  EMBERFALL ROAD",
    "E4M2:  THE CINDER MARKET",
    "E4M3:  SCORCHED ARBOR",
    "E4M4:  TOWER OF SOOT",
    "E4M5:  THE ASHEN BARRACKS",
    "E4M6:  KILNHEART",
    "E4M7:  BRIDGE OF CINDERS",
    "E4M8:  THE BURNT ACADEMY",
    "E4M9:  SMOULDERING CRYPT",
    // The hollow crown.
    "E5M1:  THE CROWNLESS ROAD",
    "E5M2:  GALLERY OF MASKS",
    "E5M3:  RIME CITADEL",
    "E5M4:  THE HOLLOW NAVE",
    "E5M5:  SHADE WARRENS",
    "E5M6:  OBSIDIAN MIRE",
    "E5M7:  THE WITHERED COURT",
    "E5M8:  THE LAST SEPULCHRE",
    "E5M9:  VIGIL OF BONES",
};

// Kept apart from kLevelNames, yet LevelName treats it as the continuation, with E6M1 at index 45.
// Titles here need the same code of four characters, colon and two spaces, since kLevelCodeLength
// skips exactly 7.
const List<3> kSixthEpisodeLevelNames{
    "E6M1:  THE FORGOTTEN SHORE",
    "E6M2:  MIRRORDEEP",
    "E6M3:  THE LONG VIGIL",
};
// clang-format on

const char* LevelName(int episode, int map) {
  constexpr int kMapsPerEpisode = 9;
  // Without the upper limit, map 10 of episode 1 would give index 9 and show the title of E2M1. An
  // episode below 1 would give a negative index.
  if (map < 1 || map > kMapsPerEpisode || episode < 1) return "";
  // E3M4 gives 9 x 2 + 4 - 1 = 21, "WRECK OF THE ARGENT".
  const int index = kMapsPerEpisode * (episode - 1) + map - 1;
  // std::ssize is signed, which keeps this comparison and the subtraction below in signed
  // arithmetic.
  if (index < std::ssize(kLevelNames)) return kLevelNames[index];
  // Not negative, as index is at least 45 here. E6M2 has index 46 and so becomes 1, "MIRRORDEEP".
  const int sixth = index - std::ssize(kLevelNames);
  // E6M4 gives 3, one past the end, and so "", as do all later maps and episodes. Callers get an
  // empty string and not null, so the result can be used as text without a test.
  return sixth < std::ssize(kSixthEpisodeLevelNames) ? kSixthEpisodeLevelNames[sixth] : "";
}

// In episode order from the first. There is no sixth name, although LevelName knows three maps of
// that episode, so an episode number must be checked before it is used as an index here. An entry
// too many fails to compile, but one too few leaves a null pointer at the end without an error.
const List<5> kEpisodeNames{
    "BARROW MARCHES", "THE PALE COURT", "DROWNED SPIRES", "ASHES OF LIRANDEL", "THE HOLLOW CROWN",
};

// Patches find a text by its exact wording, so correcting even one letter here stops existing
// patches from replacing it.
const List<5> kSkillNames{
    "NOVICE OF THE GROVE", "ADEPT OF ASH", "WARDEN OF THE VEIL", "BANE OF THE DEAD", "LICHBREAKER",
};

// Entry i ends episode i + 1 and is shown over kEndingFlats[i], so the two lists must keep the
// same order. The compiler joins neighbouring literals, so each story is one string and only the
// comma after its last line parts it from the next. A lost comma would run two stories together
// and leave the fifth pointer null. Line breaks are written out by hand, a lone "\n" makes a blank
// line, and each story comes to 20 lines with the blank ones counted.
const List<5> kEndingStories{
    // The barrow marches.
    "the wight-king falls, and his crown\n"
    "of grave-iron rings upon the stones.\n"
    "the barrows are quiet at last.\n"
    "\n"
    "yet as the cold lifts from the hills\n"
    "you find, graven on the throne, the\n"
    "sigil of the pale court: a circle of\n"
    "seven stars about an open eye.\n"
    "\n"
    "the wight was no master of the dead.\n"
    "he was a servant, keeping a door\n"
    "that someone meant to keep shut.\n"
    "\n"
    "the elder mages of your order sent\n"
    "you to bury one restless king. now\n"
    "you must go further, into the white\n"
    "halls where the dead keep court and\n"
    "the living are not welcome.\n"
    "\n"
    "the road east is long. go quickly.",

    // The pale court.
    "the magister of the pale court lies\n"
    "broken among his silver orreries,\n"
    "and the seven stars go dark.\n"
    "\n"
    "his library held a thousand names of\n"
    "the dead, each bound in a vow of\n"
    "service. you burn them all, and the\n"
    "bound spirits rise like ash and\n"
    "drift away, free.\n"
    "\n"
    "but one page would not burn. it\n"
    "tells of the drowned spires, where\n"
    "the first of the lich lords sleeps\n"
    "beneath the tide, dreaming the\n"
    "court into being.\n"
    "\n"
    "the sea is rising over the coast.\n"
    "the dreamer is waking.\n"
    "\n"
    "you turn your face to the water.",

    // The drowned spires.
    "the deep conclave is shattered. the\n"
    "lich lord's dream ends in a scream\n"
    "that shakes the drowned towers, and\n"
    "the sea pours in to take them back.\n"
    "\n"
    "you climb from the flood onto the\n"
    "pale sand of the shore. behind you\n"
    "the last spire sinks and is gone.\n"
    "\n"
    "the tide is calm. the gulls return.\n"
    "in the fishing towns the bells ring\n"
    "for the first time in a generation.\n"
    "\n"
    "the elder mages call you home and\n"
    "name you warden of the veil. your\n"
    "staff is hung in the hall of the\n"
    "order, beside the staves of heroes\n"
    "older than the forests.\n"
    "\n"
    "for a time, the realm sleeps well.",

    // The ashes of Lirandel.
    "lirandel burns no longer. the fire\n"
    "that ate the academy of the mages\n"
    "is spent, and the thing that lit it\n"
    "has been unmade in its own flame.\n"
    "\n"
    "in the ash you find the truth: the\n"
    "lich lords were never many. they\n"
    "were one, a crown with many heads,\n"
    "and each you struck was a mask.\n"
    "\n"
    "the masks lie broken now. only the\n"
    "crown is left, hollow as a skull,\n"
    "waiting in a citadel of rime far\n"
    "to the north where no tree grows.\n"
    "\n"
    "your friends are dead or scattered.\n"
    "your order is ash. you are the last\n"
    "mage of lirandel.\n"
    "\n"
    "it will have to be enough.",

    // The hollow crown.
    "you lift the hollow crown from its\n"
    "seat of black ice, and it is light,\n"
    "lighter than a leaf, and empty.\n"
    "\n"
    "there was never a king beneath it.\n"
    "only hunger, given a shape by the\n"
    "fear of the living, fed by every\n"
    "grave and every war.\n"
    "\n"
    "you close your hands and the crown\n"
    "breaks into frost and is carried\n"
    "away on the north wind.\n"
    "\n"
    "far to the south the dead lie down\n"
    "in their barrows, and do not rise.\n"
    "the forests will grow back over\n"
    "lirandel. the songs will be sung.\n"
    "\n"
    "and the wardens, few as they are,\n"
    "will keep watch on the dark.",
};

}  // namespace tw::morvant::text
