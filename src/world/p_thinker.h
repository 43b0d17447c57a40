// Everything in a level that acts over time is a thinker, and runs once per tic in list order.
//
// A removed thinker stays readable and unchanged while any Ref names it, because play goes on
// reading targets that are gone; it is reclaimed once nothing does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/util/m_function_ref.h"

namespace tw {

enum class ThinkerKind : uint8_t {
  Actor,
  Ceiling,
  Door,
  Floor,
  Platform,
  Flash,
  Strobe,
  Glow,
  Flicker,
  FirstOfGame,
};

// For the thinkers that only one game has.
constexpr ThinkerKind GameThinkerKind(int number) {
  return static_cast<ThinkerKind>(static_cast<int>(ThinkerKind::FirstOfGame) + number);
}

class ThinkerRef;

struct ThinkerLinks {
  ThinkerLinks* previous = this;
  ThinkerLinks* next = this;
};

// A type that derives from this declares `static constexpr ThinkerKind kKind`.
class Thinker : private ThinkerLinks {
 public:
  explicit Thinker(ThinkerKind kind) : kind_(kind) {}
  virtual ~Thinker();
  Thinker(const Thinker&) = delete;
  Thinker& operator=(const Thinker&) = delete;

  virtual void Think() = 0;

  // Shows every Ref member to the visitor, so that removed things that name only each other can be
  // reclaimed.
  virtual void VisitReferences(FunctionRef<void(ThinkerRef&)>) {}

  ThinkerKind thinker_kind() const { return kind_; }
  bool removed() const { return removed_; }

  template <typename T>
  T* As() {
    return kind_ == T::kKind ? static_cast<T*>(this) : nullptr;
  }

 private:
  friend class ThinkerRef;
  friend struct ThinkerList;

  // Starts with its owner's share: the list's, or for a record outside the list its scope's.
  uint32_t references_ = 1;
  ThinkerKind kind_;
  bool removed_ = false;
};

// The untyped half of Ref.
class ThinkerRef {
 public:
  ThinkerRef(Thinker* thinker = nullptr) : thinker_(thinker) {
    if (thinker_) ++thinker_->references_;
  }
  ThinkerRef(const ThinkerRef& other) : ThinkerRef(other.thinker_) {}
  ThinkerRef& operator=(ThinkerRef other) {
    std::swap(thinker_, other.thinker_);
    return *this;
  }
  ~ThinkerRef() {
    if (thinker_ && --thinker_->references_ == 0) Reclaim(thinker_);
  }

  Thinker* thinker() const { return thinker_; }

 private:
  static void Reclaim(Thinker* thinker);

  Thinker* thinker_;
};

// Use one wherever a thinker is remembered from one tic to the next. Within a tic a plain pointer
// to a thinker that was in the list stays good.
template <typename T>
class Ref : public ThinkerRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* thinker) : ThinkerRef(thinker) {}

  T* get() const { return static_cast<T*>(thinker()); }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
};

// Appends a record made with `new` and takes it over. One added during a pass runs in that pass.
void P_LinkThinker(Thinker& thinker);

template <typename T, typename... Args>
T& P_NewThinker(Args&&... args) {
  T& thinker = *new T(std::forward<Args>(args)...);
  P_LinkThinker(thinker);
  return thinker;
}

// It stops thinking at once and leaves the list when the next pass reaches it.
void P_MarkThinkerRemoved(Thinker& thinker);
void P_RunAllThinkers();
// Removes them all, and takes every thing out of the map.
void P_ClearThinkers();

// The next thinker that is not removed; the first one for null.
Thinker* P_NextThinker(Thinker* thinker);

// How many removed thinkers are still kept because something refers to them.
size_t P_CountRetiredThinkers();

// The live thinkers of one type in list order, including those added on the way:
//   for (MapObject& thing : Thinkers<MapObject>()) ...
template <typename T = Thinker>
class Thinkers {
 public:
  Thinkers begin() const { return ++Thinkers(); }
  std::nullptr_t end() const { return nullptr; }
  bool operator!=(std::nullptr_t) const { return current_ != nullptr; }
  T& operator*() const { return static_cast<T&>(*current_); }

  Thinkers& operator++() {
    do {
      current_ = P_NextThinker(current_);
    } while (current_ && !Wanted());
    return *this;
  }

 private:
  bool Wanted() const {
    if constexpr (std::is_same_v<T, Thinker>) {
      return true;
    } else {
      return current_->thinker_kind() == T::kKind;
    }
  }

  Thinker* current_ = nullptr;
};

}  // namespace tw
