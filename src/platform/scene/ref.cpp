/*
 * Gives each Tracked a slot whose generation goes up when it is untracked, so that a Ref holding
 * the old number reads as empty.
 */
#include "platform/scene/ref.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace fb {
namespace {

/// Slot 0 stands for "nothing": no handle has its generation.
constexpr std::uint32_t kNothing = 1;

struct SlotTable {
  std::vector<std::uint32_t> generations{kNothing};
  std::vector<std::uint32_t> free;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

// Points at a lone 1 until the first Tracked is made, so an empty Ref, whose generation is 0, can
// be tested even during static initialisation.
constinit const std::uint32_t* detail::slotGenerations = &kNothing;

void detail::ThrowEmptyRef(std::string_view type) {
  throw std::runtime_error("empty reference to " + std::string(type));
}

Tracked::Tracked() {
  SlotTable& table = Table();
  if (table.free.empty()) {
    table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
    table.generations.push_back(0);
    // Room for every slot is reserved now, so that Untrack, which the destructor calls, need not
    // allocate.
    table.free.reserve(table.generations.capacity());
    // The push_back may have moved the array that Ref::Get reads.
    detail::slotGenerations = table.generations.data();
  }
  slot_ = {table.free.back(), table.generations[table.free.back()]};
  table.free.pop_back();
}

void Tracked::Untrack() {
  if (IsGone()) return;
  ++Table().generations[slot_.index];
  Table().free.push_back(slot_.index);
  // Makes a second Untrack, such as the destructor's after DestroyNow, do nothing.
  slot_ = {};
}

}  // namespace fb
