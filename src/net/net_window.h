// The two containers that client and server both use to get a stream of tics across a lossy link.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "net/net_clock.h"
#include "net/net_tics.h"

namespace tw {

// The most recently sent tics, kept in case they are asked for again. No tic is negative.
template <class T>
class SendQueue {
 public:
  void Store(int32_t tic, const T& value) { entries_[tic % kBackupTics] = {tic, value}; }

  const T* Find(int32_t tic) const {
    const Entry& entry = entries_[tic % kBackupTics];
    return entry.tic == tic ? &entry.value : nullptr;
  }

  // The tic that is held in this one's place; -1 for none.
  int32_t Occupant(int32_t tic) const { return entries_[tic % kBackupTics].tic; }

  // What is left of the range without the tics that were never stored or are gone.
  std::optional<TicRange> Held(TicRange tics) const {
    while (tics.first <= tics.last && !Find(tics.first)) ++tics.first;
    while (tics.first <= tics.last && !Find(tics.last)) --tics.last;
    if (tics.first > tics.last) return std::nullopt;
    return tics;
  }

 private:
  struct Entry {
    int32_t tic = -1;
    T value{};
  };

  std::array<Entry, kBackupTics> entries_;
};

// The tics from start() on, which arrive in any order, and the resends asked for those missing.
template <class T>
class ReceiveWindow {
 public:
  int32_t start() const { return start_; }
  bool Covers(int32_t tic) const { return tic >= start_ && tic < end(); }

  const T* Find(int32_t tic) const {
    return Covers(tic) && At(tic).value ? &*At(tic).value : nullptr;
  }

  // False for a tic outside the window, which is dropped.
  bool Store(int32_t tic, const T& value) {
    if (Covers(tic)) At(tic).value = value;
    return Covers(tic);
  }

  void Advance() { At(start_++) = {}; }

  std::optional<int32_t> FirstMissing() const {
    for (int32_t tic = start_; tic < end(); ++tic) {
      if (!At(tic).value) return tic;
    }
    return std::nullopt;
  }

  // The tics right before one that arrived, as far back as they are missing and not yet asked for.
  std::optional<TicRange> GapBefore(int32_t tic) const {
    const int32_t gap_end = std::min(tic, end() - 1);
    int32_t first = gap_end;
    while (first > start_ && !At(first - 1).value && !At(first - 1).requested) --first;
    if (first == gap_end) return std::nullopt;
    return TicRange{first, gap_end - 1};
  }

  void MarkRequested(TicRange tics, NetTime now) {
    for (int32_t tic = tics.first; tic <= tics.last; ++tic) {
      if (Covers(tic)) At(tic).requested = now;
    }
  }

  // The runs of tics whose resend was asked for a while ago, in vain.
  std::vector<TicRange> Overdue(NetTime now) const {
    std::vector<TicRange> runs;
    for (int32_t tic = start_; tic < end(); ++tic) {
      const Entry& entry = At(tic);
      if (entry.value || !entry.requested || now - *entry.requested <= kResendIntervalMs) continue;
      if (!runs.empty() && runs.back().last == tic - 1) {
        runs.back().last = tic;
      } else {
        runs.push_back({tic, tic});
      }
    }
    return runs;
  }

 private:
  static constexpr NetTime kResendIntervalMs = 300;

  struct Entry {
    std::optional<T> value;
    std::optional<NetTime> requested;
  };

  int32_t end() const { return start_ + kBackupTics; }
  Entry& At(int32_t tic) { return entries_[tic % kBackupTics]; }
  const Entry& At(int32_t tic) const { return entries_[tic % kBackupTics]; }

  std::array<Entry, kBackupTics> entries_;
  int32_t start_ = 0;
};

}  // namespace tw
