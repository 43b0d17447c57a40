// Patch files for the tests of a game's patch sections: their text, what loading one says, and
// the checks that peers rely on.
//
//   const auto apply = [&](const std::string& sections) {
//     return test::Warnings([&] { DEH_LoadFile(folder_.Write("test.deh", PatchText(sections))); });
//   };
//   test::ExpectEachRefused({{"Thing 0\nMass = 1", "Invalid thing number: -1"}}, apply);
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "engine/patch/deh_main.h"

namespace tw::test {

// The heading that the loader looks for, then the sections.
inline std::string PatchText(std::string_view sections) {
  return "Patch File for DeHackEd v3.0\n" + std::string(sections) + "\n";
}

// What the load wrote to standard error.
inline std::string Warnings(const std::function<void()>& load) {
  testing::internal::CaptureStderr();
  load();
  return testing::internal::GetCapturedStderr();
}

// Loads the sections and gives what the loader had to say.
using ApplyPatch = std::function<std::string(const std::string& sections)>;

struct RefusedPatch {
  const char* sections;
  const char* warning;
};

// Each patch is refused with its warning and leaves the tables that peers compare as they were.
inline void ExpectEachRefused(std::initializer_list<RefusedPatch> cases, const ApplyPatch& apply) {
  const Sha1Digest untouched = DEH_ComputeSha1();
  for (const auto& [sections, warning] : cases) {
    const std::string messages = apply(sections);
    EXPECT_NE(messages.find(warning), std::string::npos) << sections << "\n" << messages;
    EXPECT_EQ(DEH_ComputeSha1(), untouched) << sections;
  }
}

// Each patch, applied over those before it, gives the tables a digest that none before gave.
inline void ExpectEachNoticed(std::initializer_list<const char*> patches, const ApplyPatch& apply) {
  std::set<Sha1Digest> digests;
  for (const char* sections : patches) {
    apply(sections);
    EXPECT_TRUE(digests.insert(DEH_ComputeSha1()).second) << sections;
  }
}

}  // namespace tw::test
