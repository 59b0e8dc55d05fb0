#pragma once
// A list of callbacks with handles that unsubscribe. A handle outliving its signal, or a signal
// outliving its subscribers' objects, is safe: subscribers keep their Connection and disconnect
// when they go (a destroyed label never gets a call).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ov {

class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<void> list, std::function<void()> drop) : list_(std::move(list)), drop_(std::move(drop)) {}
  Connection(Connection&& o) noexcept : list_(std::move(o.list_)), drop_(std::move(o.drop_)) { o.drop_ = nullptr; }
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      disconnect();
      list_ = std::move(o.list_);
      drop_ = std::move(o.drop_);
      o.drop_ = nullptr;
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { disconnect(); }
  void disconnect() {
    if (drop_ && !list_.expired()) drop_();
    drop_ = nullptr;
    list_.reset();
  }
  bool connected() const { return drop_ && !list_.expired(); }

 private:
  std::weak_ptr<void> list_;
  std::function<void()> drop_;
};

template <class... Args>
class Signal {
 public:
  // Callbacks run in the order they were connected.
  [[nodiscard]] Connection connect(std::function<void(Args...)> fn) {
    int id = ++state_->nextId;
    state_->slots.push_back({id, std::move(fn)});
    std::weak_ptr<State> weak = state_;
    return Connection(weak, [weak, id] {
      if (auto s = weak.lock())
        for (auto& slot : s->slots)
          if (slot.id == id) slot.fn = nullptr;
    });
  }
  // A callback that connects or disconnects others during the call is safe; new ones wait for
  // the next emit.
  void emit(Args... args) {
    auto keep = state_;
    ++keep->depth;
    std::size_t n = keep->slots.size();
    for (std::size_t i = 0; i < n && i < keep->slots.size(); ++i) {
      auto fn = keep->slots[i].fn;
      if (fn) fn(args...);
    }
    if (--keep->depth == 0) std::erase_if(keep->slots, [](const Slot& s) { return !s.fn; });
  }
  std::size_t size() const {
    std::size_t n = 0;
    for (auto& s : state_->slots)
      if (s.fn) ++n;
    return n;
  }

 private:
  struct Slot {
    int id;
    std::function<void(Args...)> fn;
  };
  struct State {
    std::vector<Slot> slots;
    int nextId = 0;
    int depth = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace ov
