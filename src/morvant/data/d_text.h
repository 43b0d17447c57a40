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
extern const List<5> kEpisodeNames;
extern const List<5> kSkillNames;
// The stories that end episodes 1-5, lower case, lines of at most 36 characters.
extern const List<5> kEndingStories;

}  // namespace tw::morvant::text
