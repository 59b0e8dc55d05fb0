#pragma once
// Slots of one size class from shared blocks, handed out in the order they are asked for: the
// objects a frame's pass walks in creation order (components, routine frames and states) then
// lie one after the other, and the pass reads memory straight through instead of jumping about
// the heap. Each kind of object has its own pool, so one pass's objects are not mixed with
// another's. Sizes above the largest class, and every size under AddressSanitizer (so that a
// use after free is caught), go to the ordinary heap.
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace ov {

class SlotPool {
 public:
  void* allocate(std::size_t size);
  void free(void* p, std::size_t size);

 private:
  static constexpr std::size_t kGrain = 16, kLargest = 512, kFirstBlock = 8, kPerBlock = 256;
  std::mutex lock_;
  std::vector<void*> free_[kLargest / kGrain + 1];
  // Slots the next block of a size has: a size few objects have takes a small block, a common
  // one grows to whole pages of them.
  std::size_t nextBlock_[kLargest / kGrain + 1] = {};
  std::vector<std::unique_ptr<unsigned char[]>> blocks_;
};

// The pools, never freed (they outlive every object, static ones included).
SlotPool& componentSlots();
SlotPool& routineFrameSlots();
SlotPool& routineStateSlots();

// A standard allocator over a pool (for allocate_shared).
template <class T>
struct SlotAllocator {
  using value_type = T;
  SlotPool* pool;
  explicit SlotAllocator(SlotPool& p) : pool(&p) {}
  template <class U>
  SlotAllocator(const SlotAllocator<U>& o) : pool(o.pool) {}
  T* allocate(std::size_t n) { return static_cast<T*>(pool->allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { pool->free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const SlotAllocator<U>& o) const { return pool == o.pool; }
};

}  // namespace ov
