// File names. Settings, patches and command lines may spell them the Windows way: with
// backslashes, a drive letter, and no regard for case.
#pragma once

#include <string>
#include <string_view>

namespace tw::platform {

// Backslashes become '/', and a folder on a drive ("c:\data\") becomes a relative one ("data/").
std::string NativePath(std::string_view path);

// The native path with each part spelt as it is on disk: the exact name if that exists, else one
// that differs only in case. Parts that exist in neither way stay as given.
std::string ResolvePath(std::string_view path);

// The same for a file about to be written. Only its folder is matched, so that writing "RUN.lmp"
// never destroys "run.lmp".
std::string ResolveNewPath(std::string_view path);

// What follows the last separator of either kind, and what comes up to and including it.
std::string_view FileNameOf(std::string_view path);
std::string_view FolderOf(std::string_view path);

}  // namespace tw::platform
