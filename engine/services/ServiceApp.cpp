/*
 * Answers a start-up check with a preset DependencyStatus and remembers whether the service may
 * run. The check posts its answer, so isReady changes in a later main-thread step and not when the
 * call returns.
 */
#include "engine/services/ServiceApp.h"

#include "engine/net/MainThread.h"

namespace ov {
namespace {
struct State {
  bool ready = false;
};
}  // namespace

const char* toString(TaskStatus s) {
  switch (s) {
    case TaskStatus::Pending: return "Pending";
    case TaskStatus::Completed: return "Completed";
    case TaskStatus::Faulted: return "Faulted";
    case TaskStatus::Cancelled: return "Cancelled";
  }
  return "?";
}

const char* toString(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "?";
}

DependencyStatus& ServiceApp::dependencyAnswer() {
  // A type of its own gives the setting a slot in MainThread::local apart from State.
  struct Answer {
    DependencyStatus value = DependencyStatus::Available;
  };
  return MainThread::local<Answer>().value;
}

ServiceTask<DependencyStatus>::Ptr ServiceApp::checkAndFixDependenciesAsync() {
  auto task = ServiceTask<DependencyStatus>::make();
  // Read at the call, so changing the setting afterwards affects later checks only.
  DependencyStatus answer = dependencyAnswer();
  MainThread::post([task, answer] {
    // Set before the task completes, so its continuations already see isReady as true. Another
    // answer does not clear it: Available followed by UnavailableMissing leaves it true.
    if (answer == DependencyStatus::Available) MainThread::local<State>().ready = true;
    task->complete(answer);
  });
  return task;
}

bool ServiceApp::isReady() { return MainThread::local<State>().ready; }

}  // namespace ov
