// Where the build puts what tests run and read.
#pragma once

#include <string>

namespace tw::test {

std::string ProgramPath(const std::string& name);  // One of the five programs.
std::string ToolPath(const std::string& name);     // Anything made with tw_tool.
std::string DataPath(const std::string& name);     // A sample data file.

}  // namespace tw::test
