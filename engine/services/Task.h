#pragma once
// The outcome of an outside service's asynchronous call. Tasks end on the main thread, and a
// continuation always runs on the main thread at a frame after the task ended (never inside the
// call that ended it), as the service's "continue on the main thread" promises.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/net/MainThread.h"

namespace ov {

enum class TaskStatus { Pending, Completed, Faulted, Cancelled };
const char* toString(TaskStatus s);

template <class T>
class ServiceTask : public AsyncOperation, public std::enable_shared_from_this<ServiceTask<T>> {
 public:
  using Ptr = std::shared_ptr<ServiceTask<T>>;
  static Ptr make() { return Ptr(new ServiceTask<T>()); }

  bool isDone() const override { return status_ != TaskStatus::Pending; }
  TaskStatus status() const { return status_; }
  bool isCompleted() const { return status_ == TaskStatus::Completed; }
  bool isFaulted() const { return status_ == TaskStatus::Faulted; }
  bool isCanceled() const { return status_ == TaskStatus::Cancelled; }
  const T& result() const { return result_; }
  const std::string& error() const { return error_; }

  void continueWithOnMainThread(std::function<void(const ServiceTask<T>&)> fn) {
    if (isDone()) schedule(std::move(fn));
    else continuations_.push_back(std::move(fn));
  }

  // For the service's side. A task ends once; later calls are ignored.
  void complete(T value) {
    if (isDone()) return;
    result_ = std::move(value);
    finish(TaskStatus::Completed, "");
  }
  void fault(std::string error) {
    if (!isDone()) finish(TaskStatus::Faulted, std::move(error));
  }
  void cancel() {
    if (!isDone()) finish(TaskStatus::Cancelled, "cancelled");
  }

 private:
  ServiceTask() = default;
  void finish(TaskStatus s, std::string error) {
    status_ = s;
    error_ = std::move(error);
    auto pending = std::move(continuations_);
    continuations_.clear();
    for (auto& fn : pending) schedule(std::move(fn));
  }
  void schedule(std::function<void(const ServiceTask<T>&)> fn) {
    auto self = this->shared_from_this();
    MainThread::post([self, fn = std::move(fn)] { fn(*self); });
  }
  TaskStatus status_ = TaskStatus::Pending;
  T result_{};
  std::string error_;
  std::vector<std::function<void(const ServiceTask<T>&)>> continuations_;
};

struct Nothing {};

}  // namespace ov
