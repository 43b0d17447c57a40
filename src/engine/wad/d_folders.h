// The folders in which data files are looked for.
#pragma once

#include <string>
#include <vector>

namespace tw {

// In order: the current folder, VELLWADDIR, VELLWADPATH, the folders that installers left in the
// registry, and the games' traditional ones. Made at the first call, which also points an empty
// gus_patch_path at the instruments that one of those installers provides.
const std::vector<std::string>& D_SearchFolders();

}  // namespace tw
