#pragma once
// A subscription that ends itself: the handle a service gives back for a callback. Destroying
// the handle (with the component that holds it) removes the callback, and a handle that
// outlives its service is harmless, so a destroyed object never gets a call.
#include <functional>
#include <memory>
#include <utility>

#include "engine/ui/Signal.h"

namespace ov {

class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<void> owner, std::function<void()> drop) : owner_(std::move(owner)), drop_(std::move(drop)) {}
  Connection(Connection&& o) noexcept : owner_(std::move(o.owner_)), drop_(std::move(o.drop_)) { o.drop_ = nullptr; }
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      disconnect();
      owner_ = std::move(o.owner_);
      drop_ = std::move(o.drop_);
      o.drop_ = nullptr;
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { disconnect(); }

  void disconnect() {
    if (drop_ && !owner_.expired()) drop_();
    drop_ = nullptr;
    owner_.reset();
  }
  bool connected() const { return drop_ && !owner_.expired(); }

 private:
  std::weak_ptr<void> owner_;
  std::function<void()> drop_;
};

// Adds fn to a shared signal; the connection removes it again.
template <class... A>
[[nodiscard]] Connection connect(const std::shared_ptr<Signal<A...>>& signal, std::function<void(A...)> fn) {
  std::size_t id = signal->addListener(std::move(fn));
  std::weak_ptr<Signal<A...>> weak = signal;
  return Connection(weak, [weak, id] {
    if (auto s = weak.lock()) s->removeListener(id);
  });
}

}  // namespace ov
