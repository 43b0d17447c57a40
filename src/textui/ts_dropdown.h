// Drop-down lists: a variable holds the index of one of several texts, chosen in a pop-up window.
#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <span>
#include <string_view>

#include "textui/ts_widget.h"

namespace tw {

// The caller's array or vector of texts, which must outlive it, or a copy of a span of them. It
// reads the texts and their number afresh each time, so a list that the caller fills anew, grows
// or shrinks under a live widget is shown as it is.
class TS_TextList {
 public:
  template <typename Texts>
  TS_TextList(const Texts& texts) {
    if constexpr (std::ranges::enable_borrowed_range<Texts>) {
      Read([texts] { return std::span(std::data(texts), std::size(texts)); });
    } else {
      Read([&texts] { return std::span(std::data(texts), std::size(texts)); });
    }
  }

  int size() const { return size_(); }
  std::string_view operator[](int index) const { return text_at_(index); }

 private:
  template <typename Span>
  void Read(Span span) {
    size_ = [span] { return static_cast<int>(span().size()); };
    text_at_ = [span](int i) { return std::string_view(span()[i]); };
  }

  std::function<int()> size_;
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
