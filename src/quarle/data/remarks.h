// What townsfolk say when their dialogue asks for a random remark of their class.
#pragma once

#include <array>
#include <string_view>

namespace tw::quarle {

struct RemarkClass {
  std::string_view name;  // Dialogues name a class by its first four letters.
  std::array<const char*, 10> lines;
};

extern const std::array<RemarkClass, 5> remark_classes;

}  // namespace tw::quarle
