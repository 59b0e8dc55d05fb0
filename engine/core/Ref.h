#pragma once
// The engine's handle on destroyable things: Object, the alive() test and Ref<T>.
#include <cstddef>
#include <memory>

namespace ov {

// Base of everything that can be destroyed. A destroyed object tests as absent through
// alive() or a Ref<T> at once, and its memory is released at the end of the phase.
class Object {
 public:
  Object() : token_(std::make_shared<int>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  bool isDestroyed() const { return destroyed_; }
  const std::shared_ptr<int>& token() const { return token_; }

 private:
  std::shared_ptr<int> token_;

 protected:
  friend class Engine;
  friend class GameObject;
  // Last: a derived class's first small fields fill the padding after it.
  bool destroyed_ = false;
};

// The engine's "is this object there" test: null or destroyed counts as absent.
inline bool alive(const Object* o) { return o && !o->isDestroyed(); }

// A reference that turns absent when its object is destroyed, even after the memory is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p) {
    if (p) t_ = p->token();
  }
  T* get() const {
    if (!p_ || t_.expired() || p_->isDestroyed()) return nullptr;
    return p_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  // Whether this refers to o, destroyed or not (while its memory is still there).
  bool refersTo(const Object* o) const { return o && static_cast<const Object*>(p_) == o && !t_.expired(); }
  // Where the object lies, there or not: only to prefetch, never to read through.
  const void* address() const { return p_; }

 private:
  T* p_ = nullptr;
  std::weak_ptr<int> t_;
};

}  // namespace ov
