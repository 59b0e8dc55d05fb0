/*
 * Serves small allocations from free lists, one per size rounded up to 16 bytes, under a lock; an
 * empty list is refilled from a new block.
 */
#include "engine/core/SlotPool.h"

#include <algorithm>
#include <new>

namespace ov {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

void* SlotPool::allocate(std::size_t size) {
  if (!kPooled || size > kLargest) return ::operator new(size);
  // Size 40 gives k = 55 / 16 = 3, a slot of 48 bytes.
  const std::size_t k = (size + kGrain - 1) / kGrain;
  std::lock_guard<std::mutex> g(lock_);
  auto& list = free_[k];
  if (list.empty()) {
    // A new block hands out its slots lowest address first.
    std::size_t& slots = nextBlock_[k];
    // Blocks of a class grow 8, 16, 32 and so on up to 256 slots.
    slots = slots == 0 ? kFirstBlock : std::min(2 * slots, kPerBlock);
    blocks_.push_back(std::make_unique<unsigned char[]>(k * kGrain * slots));
    unsigned char* base = blocks_.back().get();
    for (std::size_t i = slots; i-- > 0;) list.push_back(base + i * k * kGrain);
  }
  void* slot = list.back();
  list.pop_back();
  return slot;
}

void SlotPool::free(void* p, std::size_t size) {
  if (!p) return;
  if (!kPooled || size > kLargest) return ::operator delete(p);
  std::lock_guard<std::mutex> g(lock_);
  // The size must round to the class used at allocation, or the slot joins the wrong list.
  free_[(size + kGrain - 1) / kGrain].push_back(p);
}

SlotPool& componentSlots() {
  static SlotPool* p = new SlotPool;
  return *p;
}
SlotPool& routineFrameSlots() {
  static SlotPool* p = new SlotPool;
  return *p;
}
SlotPool& routineStateSlots() {
  static SlotPool* p = new SlotPool;
  return *p;
}

}  // namespace ov
