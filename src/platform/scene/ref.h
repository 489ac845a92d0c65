#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/content/names.h"

namespace fb {
namespace detail {

/// A place in the table of living things, and which of its tenants is meant.
struct Slot {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
};

extern const std::uint32_t* slotGenerations;
[[noreturn]] void ThrowEmptyRef(std::string_view type);

}  // namespace detail

/// Something that a Ref can point at.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  detail::Slot TrackedSlot() const { return slot_; }
  bool IsGone() const { return slot_.index == 0; }

 protected:
  Tracked();
  ~Tracked() { Untrack(); }
  /// Empties every Ref to this, ahead of the moment its memory is freed.
  void Untrack();

 private:
  detail::Slot slot_;
};

/// A checked handle: reads as empty once its target is gone. Going through an empty one throws, and the
/// engine logs that at the edge of the running callback. T may be incomplete where a Ref is only stored.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : Ref(target ? Ref(*target, *target) : Ref()) {}
  /// Points at a part or an interface of something tracked.
  Ref(const Tracked& owner, T& part) : target_(&part), slot_(owner.TrackedSlot()) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.Get()), slot_(other.slot_) {}

  /// Null when empty.
  T* Get() const { return detail::slotGenerations[slot_.index] == slot_.generation ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) detail::ThrowEmptyRef(TypeName<T>());
    return target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  template <class U>
  friend class Ref;

  T* target_ = nullptr;
  detail::Slot slot_;
};

}  // namespace fb
