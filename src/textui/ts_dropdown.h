// Drop-down lists: a variable holds the index of one of several texts, chosen in a pop-up window.
#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <string_view>

#include "textui/ts_widget.h"

namespace tw {

// A view of the caller's array, vector or span of texts, whose elements must outlive it.
class TS_TextList {
 public:
  template <typename Texts>
  TS_TextList(const Texts& texts)
      : size_(static_cast<int>(std::size(texts))),
        text_at_([first = std::data(texts)](int i) { return std::string_view(first[i]); }) {}

  int size() const { return size_; }
  std::string_view operator[](int index) const { return text_at_(index); }

 private:
  int size_;
  std::function<std::string_view(int)> text_at_;
};

// Emits "changed" when a value is chosen.
struct TS_DropdownList : TS_Control {
  TS_DropdownList(int& bound, TS_TextList texts) : variable(bound), values(std::move(texts)) {}

  void CalcSize() override;
  void Draw() override;
  void Activate() override;

  int& variable;
  TS_TextList values;  // May be replaced while the list is on show.
};

std::unique_ptr<TS_DropdownList> TS_NewDropdownList(int& variable, TS_TextList values);

}  // namespace tw
