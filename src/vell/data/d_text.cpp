/*
 * Defines the longer texts that the header only declares: quit messages, level names, stories and
 * the names of the cast. Nothing here runs; each table is an array of pointers to string literals,
 * and a text is found by its position alone, so order and count matter to the callers. The include
 * must stay, because a const object at namespace scope is private to its source file unless an
 * extern declaration comes first. A list with a text too few still compiles and ends in a null
 * pointer, while a text too many is a compile error.
 */
#include "vell/data/d_text.h"

namespace tw::vell::text {

// The first element points to the header's kQuitMessage instead of repeating its words, so the
// default wording exists once and the two cannot drift apart. No message here has more than two
// lines; with the blank line and the question that kQuitPrompt adds, the whole prompt has at most
// four.
const List<8> kQuitMessages{
    kQuitMessage,
    "the things in the mine\nwill be glad to hear it.",
    "go on, then.\nsomebody else will hold the gate.",
    "you still have shells left.\nis this wise?",
    "the lift only goes down\nfor those who stay.",
    "your best time is one run away.",
    "who will turn the lamps off\nif you go now?",
    "the dark keeps your seat warm.",
};

// As long as kQuitMessages, so an index from 0 to 7 is valid in both lists. If one list grows
// alone, an index picked for the longer one can run past the end of the shorter.
const List<8> kSequelQuitMessages{
    "brimmark will not save itself.",
    "the last ferry has gone.\nwhere would you run to?",
    "they have only just\nlearnt your name.",
    "one more street,\nthen you can rest.",
    "walk away now\nand the bells stay silent.",
    "a whole city is hiding\nbehind you.",
    "both barrels are loaded.\nit seems a waste.",
    "they will be here tomorrow,\nand there will be more of them.",
};

// Four episodes of nine maps, one episode after the other, so a name is at (episode - 1) * 9 +
// (map - 1). E2M8 gives 9 + 7 = 16, "The Bell Tower". The rows of four in the source do not line
// up with the episodes; count in nines when inserting or moving a name.
const List<36> kEpisodeLevelNames{
    "E1M1: Gatehouse",        "E1M2: Pump Hall",      "E1M3: Slag Works",    "E1M4: Signal Room",
    "E1M5: Assay Office",     "E1M6: Turbine Row",    "E1M7: Relay Vault",   "E1M8: The Sinkhole",
    "E1M9: Old Barracks",     "E2M1: Lower Landing",  "E2M2: Cold Storage",  "E2M3: Smeltery",
    "E2M4: Drowned Lab",      "E2M5: Warden's Post",  "E2M6: Ossuary",       "E2M7: Brood Cellars",
    "E2M8: The Bell Tower",   "E2M9: Mirror Cistern", "E3M1: Cinder Gate",   "E3M2: Ash Marsh",
    "E3M3: Hall of Hooks",    "E3M4: The Kiln",       "E3M5: Hollow Chapel", "E3M6: Mount Sorrel",
    "E3M7: Ember Stair",      "E3M8: The Heartstone", "E3M9: Burrows",       "E4M1: Homecoming",
    "E4M2: Broken Market",    "E4M3: The Tithe Barn", "E4M4: Gallows Green", "E4M5: Salt Quay",
    "E4M6: Against the Tide", "E4M7: The Long Wall",  "E4M8: Tarnwick Keep", "E4M9: Lantern Alley",
};

// Map n is at n - 1: map 11 is element 10, "Ring of Stones". The number in front of each name is
// plain text and is not worked out from the position, so moving an entry means renumbering it too.
// Map 0 has no element, and operator[] does not check.
const List<32> kSequelLevelNames{
    "Level 1: Toll Bridge",     "Level 2: Storm Drains",      "Level 3: The Weighhouse",
    "Level 4: Lamp Street",     "Level 5: Settling Tanks",    "Level 6: The Stamp Mill",
    "Level 7: Killing Floor",   "Level 8: False Doors",       "Level 9: The Quarry",
    "Level 10: Fuel Yard",      "Level 11: Ring of Stones",   "Level 12: The Foundry",
    "Level 13: High Street",    "Level 14: Tanners' Dens",    "Level 15: Rail Sidings",
    "Level 16: The Allotments", "Level 17: Rookery",          "Level 18: Cloister Garth",
    "Level 19: The Garrison",   "Level 20: Brimmark Gate",    "Level 21: Stillness",
    "Level 22: Bone Galleries", "Level 23: Powder Store",     "Level 24: The Long Drop",
    "Level 25: Red Weir",       "Level 26: Worked-Out Seams", "Level 27: House of Many Rooms",
    "Level 28: Pale Country",   "Level 29: The Last Ledge",   "Level 30: The Maw",
    "Level 31: Toy Fort",       "Level 32: Parade Ground",
};

// These names serve two sets of maps, so a change made for Mirthane also shows up in Vell 2 beyond
// map 32. The numbers in the texts are Mirthane's own: they start again at 1 and do not match the
// map numbers there.
const List<32> kMirthaneLevelNames{
    "Level 1: Fern Landing",   "Level 2: Well of Echoes",  "Level 3: Step Temple",
    "Level 4: Wire Pens",      "Level 5: Empty Village",   "Level 6: Overseer's Court",
    "Level 7: Vine Yard",      "Level 8: Sunken Realm",    "Level 9: Flensing Shed",
    "Level 10: First Wave",    "Level 11: The Hedge Maze", "Level 12: Millrace",
    "Level 13: Lichen Crypt",  "Level 14: Seedbed",        "Level 15: Dusk Terrace",
    "Level 16: Ill Omen",      "Level 17: The Stockade",   "Level 18: Nerve Centre",
    "Level 19: No Quarter",    "Level 20: Reaper's Walk",  "Level 21: Idol Pit",
    "Level 22: Fool's Errand", "Level 23: Barrow Field",   "Level 24: Edge of the Map",
    "Level 25: Moss Basilica", "Level 26: The Redoubt",    "Level 27: Black Orchard",
    "Level 28: The Outfall",   "Level 29: River of Noise", "Level 30: Root of It All",
    "Level 31: Iron Garden",   "Level 32: All at Once",
};

// The prefix "Level 1:" and its like come back in each of the sequel tables, so it is the part
// after the colon that keeps the texts distinct. A name borrowed from another table under the same
// number would make two equal texts, and a patch could no longer tell them apart.
const List<32> kQrxLevelNames{
    "Level 1: Docking Ring",   "Level 2: Test Subjects",
    "Level 3: Switchgear",     "Level 4: The Fold",
    "Level 5: Cargo Bay",      "Level 6: Open Hunting",
    "Level 7: Brig",           "Level 8: Plate Shop",
    "Level 9: Bulwark",        "Level 10: Second Chance",
    "Level 11: Parts Depot",   "Level 12: Impact Site",
    "Level 13: Isotope Line",  "Level 14: Rolling Mill",
    "Level 15: Quiet Zone",    "Level 16: Deep Core",
    "Level 17: Sorting Floor", "Level 18: Grinding House",
    "Level 19: Dispatch",      "Level 20: Main Concourse",
    "Level 21: Head Office",   "Level 22: Living Quarters",
    "Level 23: Ore Tram",      "Level 24: Spoil Heap",
    "Level 25: Foreman's Den", "Level 26: Launch Rail",
    "Level 27: Mount Vork",    "Level 28: Night Shift",
    "Level 29: Coolant River", "Level 30: Final Notice",
    "Level 31: Sand Tomb",     "Level 32: Shore Leave",
};

// Starts at map 31, so the index is the map number less 31: map 33 is element 2, "Turncoat". A
// lower map number would index before the start. Elements 0 and 1 differ from the names that
// kSequelLevelNames has for 31 and 32, so the edition has to be settled before a table is chosen.
const List<3> kRereleaseLevelNames{
    "Level 31: Practice Range",
    "Level 32: Drill Square",
    "Level 33: Turncoat",
};

// The stories are not wrapped: each has at most 17 lines of at most 310 units.

const List<4> kEpisodeStories{
    "The guardians of the sinkhole lie\n"
    "still, and the pumps of Tarnwick turn\n"
    "over one last time.\n"
    "\n"
    "You had hoped to find the night shift\n"
    "down here. You find their lamps, set\n"
    "in a neat row, and a stair that no\n"
    "miner cut.\n"
    "\n"
    "It leads down.",

    "The great bell cracks as its keeper\n"
    "falls, and the drowned levels are\n"
    "quiet at last.\n"
    "\n"
    "From the top of the tower you see\n"
    "what it was calling to: a red country\n"
    "under the roots of the hills, wide as\n"
    "a sea.\n"
    "\n"
    "You tie off your rope.",

    "The heartstone splits, and the fires\n"
    "of the deep sink to embers.\n"
    "\n"
    "It is a long climb back. You think of\n"
    "rain, of grass, of the smell of bread\n"
    "in Tarnwick on a market day.\n"
    "\n"
    "But the smoke over the valley is not\n"
    "from the bakery.",

    "The keep is yours. The people of\n"
    "Tarnwick come up from their cellars\n"
    "and count who is left.\n"
    "\n"
    "You seal the shaft with every keg of\n"
    "powder in the vell, and sleep for two\n"
    "days.\n"
    "\n"
    "On the third a rider comes in from\n"
    "Brimmark, on a horse with no breath\n"
    "left.",
};

// The order is that of the story points, with the two secret ones last: element 2 follows map 20,
// but element 4 follows map 15. Adjacent literals join into one text, and only the comma ends a
// story. If a comma is lost, two stories merge, the later ones move up and the last element
// becomes null, all without a compile error.
const List<6> kSequelStories{
    "The stamp mill is silent, and the\n"
    "outer wards of Brimmark are clear.\n"
    "\n"
    "The ferries cannot sail while the\n"
    "ring of stones is burning. Somebody\n"
    "has to walk into it and put it out.\n"
    "\n"
    "Everybody is looking at you.",

    "The stones go dark and the ferries\n"
    "slip their ropes, low in the water\n"
    "with all who are left.\n"
    "\n"
    "You watch them out of sight. Then you\n"
    "turn back to the city, for whatever\n"
    "lit the ring is still in there.",

    "Behind the old gate the street simply\n"
    "ends. Where the north quarter stood\n"
    "there is a wound in the world, and it\n"
    "is getting wider.\n"
    "\n"
    "It cannot be closed from this side.\n"
    "\n"
    "You count your shells and step\n"
    "through.",

    "The maw shudders, chokes on your last\n"
    "rocket and falls in upon itself.\n"
    "\n"
    "All across the pale country its brood\n"
    "drop where they stand. The wound is\n"
    "closing, and you run for it.\n"
    "\n"
    "It is morning in Brimmark, and there\n"
    "is a great deal to sweep up.",

    "Behind the sidings you find a door\n"
    "that is on no plan of the city.\n"
    "\n"
    "Somebody has built a fort in there,\n"
    "all in bright colours, and has manned\n"
    "it with great care.",

    "So the fort was only the guardroom.\n"
    "\n"
    "Beyond it the whole garrison is drawn\n"
    "up on parade, and it seems that you\n"
    "are the one to inspect it.",
};

// The same six story points as in kSequelStories, so both tables are read with one index. Element
// 0 follows map 6, "Overseer's Court", and element 4 follows map 15 and leads to map 31, "Iron
// Garden". Blank lines count towards the limit of 17: the first story has seven lines, one of them
// empty.
const List<6> kMirthaneStories{
    "The overseer is dead, and his ledgers\n"
    "tell the rest. The Mirthane station\n"
    "was growing doors, and some of them\n"
    "took root.\n"
    "\n"
    "There are six still open. The nearest\n"
    "lies beyond the hedges.",

    "You cut your way out of the maze with\n"
    "the hunters' breath still on your\n"
    "neck.\n"
    "\n"
    "The third door withers as you watch.\n"
    "Deeper in the forest, the others are\n"
    "coming into flower.",

    "Only one door is left, the first that\n"
    "was ever planted. The whole forest\n"
    "leans towards it.\n"
    "\n"
    "The station's staff went through in\n"
    "search of the root. None of them came\n"
    "back to write it up.",

    "The root is burnt to its last thread,\n"
    "and the doors of Mirthane are only\n"
    "wood.\n"
    "\n"
    "You fill in the final page of the\n"
    "station's log: experiment concluded,\n"
    "not to be repeated.",

    "Under the terrace is a garden that\n"
    "the staff kept to themselves.\n"
    "\n"
    "Everything in it is made of iron, and\n"
    "everything in it has noticed you.",

    "This is where they kept the spares:\n"
    "one of every failure, and then a\n"
    "hundred more.\n"
    "\n"
    "The cages all open on the same\n"
    "switch. You are standing on it.",
};

// The last two stories look ahead to a secret map: element 4, shown after map 15, describes "Sand
// Tomb", and element 5, shown after map 31, describes "Shore Leave". Renaming either map may
// therefore call for a new story as well. The line breaks are part of the wording, so moving one
// changes the text that a patch has to name.
const List<6> kQrxStories{
    "The docking ring is secure, but the\n"
    "QRX works run on without a living\n"
    "hand.\n"
    "\n"
    "Each hour the line turns out another\n"
    "squad, and each squad is a little\n"
    "better made than the last.",

    "The depot burns behind you. That will\n"
    "starve the line for a day or so.\n"
    "\n"
    "The orders are still coming from head\n"
    "office, signed by a director who has\n"
    "been dead since spring.",

    "The concourse is taken, and the lifts\n"
    "to the upper floors stand open.\n"
    "\n"
    "A pleasant voice says that the\n"
    "management is expecting you, and asks\n"
    "you to wipe your boots.",

    "The thing in the director's chair\n"
    "signs nothing more. One by one the\n"
    "belts run down and the furnaces cool.\n"
    "\n"
    "You find your own card in the rack by\n"
    "the gate, and clock out.",

    "The firm's surveyors dug up a tomb\n"
    "here and built a store room over it.\n"
    "\n"
    "Its owner has been waiting for a word\n"
    "with somebody from the firm.",

    "A beach, a blue sky and a row of deck\n"
    "chairs: so this is where the staff\n"
    "were promised a holiday.\n"
    "\n"
    "All the chairs are taken.",
};

// In the order in which the cast appears.
const List<17> kCastNames{
    "HOLLOW RIFLEMAN",
    "HOLLOW SERGEANT",
    "HOLLOW GUNNER",
    "CINDERLING",
    "GNASHER",
    "WISP SKULL",
    "DRIFTING MAW",
    "PIT SQUIRE",
    "PIT LORD",
    "CRAWLING ENGINE",
    "BROOD MOTHER",
    "BONE ARCHER",
    "FURNACE HULK",
    "GRAVE CALLER",
    "ENGINE QUEEN",
    "IRON TYRANT",
    "THE WARDEN OF THE VELL",
};

}  // namespace tw::vell::text
