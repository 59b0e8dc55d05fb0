#pragma once
// A list of live components of one kind (cameras, animators, particle effects). It holds Refs,
// not pointers: an engine that ends frees its objects without destroy calls, and the entries of
// freed objects simply drop out.
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace ov {

template <class T>
class LiveList {
 public:
  void add(T* t) { items_.push_back(t); }
  void remove(const T* t) {
    std::erase_if(items_, [t](const Ref<T>& r) { return !r || r.get() == t; });
  }
  // The live entries, in the order they were added (a copy: callers may add or remove).
  std::vector<T*> live() {
    std::erase_if(items_, [](const Ref<T>& r) { return !r; });
    std::vector<T*> out;
    for (auto& r : items_) out.push_back(r.get());
    return out;
  }

 private:
  std::vector<Ref<T>> items_;
};

}  // namespace ov
