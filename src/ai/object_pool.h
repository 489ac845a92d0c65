#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "ai/queue.h"

namespace fb {

/// Something that an ObjectPool hands out again and again. Its memory lasts as long as the program.
class Reusable {
 public:
  /// Rises whenever it goes back to its pool.
  unsigned Generation() const { return generation_; }

 private:
  template <class T>
  friend class ObjectPool;

  unsigned generation_ = 0;
};

/// A checked handle to one use of a pooled object: it reads as empty once the object has gone back to its
/// pool, and never shows the next use. Going through an empty one throws.
template <class T>
class PoolRef {
 public:
  PoolRef() = default;
  PoolRef(std::nullptr_t) {}
  PoolRef(T* target) : target_(target), generation_(target ? target->Generation() : 0) {}

  T* Get() const { return target_ && target_->Generation() == generation_ ? target_ : nullptr; }
  /// It was given an object, which has gone back since.
  bool IsExpired() const { return target_ && !Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    return Get() ? target_ : throw std::runtime_error("empty reference to a pooled object");
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  unsigned generation_ = 0;
};

/// Grows without limit. A reused object keeps the fields of its last use.
template <class T>
class ObjectPool {
 public:
  /// `Kind` is what it makes when nothing is free.
  template <class Kind = T, class... Arguments>
  T& Take(Arguments... arguments) {
    T* free = m_Unused.Dequeue();
    if (!free) free = owned_.emplace_back(std::make_unique<Kind>(arguments...)).get();
    return *m_InAction.emplace_back(free);
  }

  /// Does nothing for an object that is back already.
  void Return(T& object) {
    if (std::erase(m_InAction, &object) == 0) return;
    ++object.generation_;
    m_Unused.Enqueue(&object);
  }

  /// Calls `giveBack`, which must return it, with each object that is out.
  void Recall(void (*giveBack)(T&)) {
    while (!m_InAction.empty()) giveBack(*m_InAction.back());
  }

  std::size_t CountInAction() const { return m_InAction.size(); }

 private:
  std::vector<std::unique_ptr<T>> owned_;
  Queue<T> m_Unused;
  std::vector<T*> m_InAction;
};

}  // namespace fb
