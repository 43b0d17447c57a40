// The command line. Options are matched without regard to case.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The program's path, then its arguments.
extern std::vector<std::string> program_argv;

// The index of the option, which at least `values` arguments follow; 0 when there is none.
int M_FindArgWithValues(std::string_view name, int values);
int M_FindArg(std::string_view name);
bool M_HasArg(std::string_view name);

// The argument after the option, or null; and the same read as by atoi.
const char* M_ArgValue(std::string_view name);
std::optional<int> M_ArgInt(std::string_view name);

// The arguments after the option, up to the next one that begins with '-'.
std::span<const std::string> M_ArgList(std::string_view name);

// Replaces each "@file" argument by the words of that file.
void M_ExpandResponseFiles();

// The program's path without its folder.
std::string M_ProgramName();

}  // namespace tw
