#pragma once
// A list of listeners called in the order they were added: button clicks, value changes.
// Bound arguments are captured by the listener (a lambda or std::bind).
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace ov {

template <class... A>
class Signal {
 public:
  using Listener = std::function<void(A...)>;

  // Returns an id for removeListener.
  std::size_t addListener(Listener fn) {
    listeners_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  void removeListener(std::size_t id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == id) {
        listeners_.erase(it);
        return;
      }
  }
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  // Calls every listener. A listener may add or remove listeners; the call goes to the list as
  // it was when invoke began.
  void invoke(A... args) const {
    auto copy = listeners_;
    for (auto& l : copy)
      if (l.second) l.second(args...);
  }

 private:
  std::vector<std::pair<std::size_t, Listener>> listeners_;
  std::size_t lastId_ = 0;
};

}  // namespace ov
