// A growing list for the results of a search.
#pragma once

#include <cstddef>
#include <vector>

namespace tw {

// Clearing only resets the count. A search can start another from its callback, and the outer loop
// then goes on reading whatever its entries hold now, so they must stay readable.
template <typename T>
class ReusedList {
 public:
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_t index) { return entries_[index]; }

  void Clear() { size_ = 0; }
  T Pop() { return entries_[--size_]; }
  void Add(const T& entry) {
    if (size_ == entries_.size()) entries_.emplace_back();
    entries_[size_++] = entry;
  }

 private:
  std::vector<T> entries_;
  size_t size_ = 0;
};

}  // namespace tw
