/*
 * Answers review and update calls from a script held in main-thread state and counts each call in
 * a record. The counters rise at once, while the tasks end in a posted step through the shared
 * later helper.
 */
#include "engine/services/StoreServices.h"

#include "engine/net/MainThread.h"

namespace ov {
namespace {

struct State {
  StoreServices::Script script;
  StoreServices::Record record;
  std::function<void()> presenter;
};
State& state() { return MainThread::local<State>(); }

// Ends the task at the next frame, as the store answers later than the call.
template <class T, class F>
typename ServiceTask<T>::Ptr later(F end) {
  auto task = ServiceTask<T>::make();
  MainThread::post([task, end] { end(*task); });
  return task;
}

}  // namespace

StoreServices::Script& StoreServices::script() { return state().script; }
const StoreServices::Record& StoreServices::record() { return state().record; }
void StoreServices::setReviewPresenter(std::function<void()> show) { state().presenter = std::move(show); }

ServiceTask<ReviewInfo>::Ptr StoreServices::requestReviewFlow() {
  ++state().record.reviewRequests;
  // Copied now, so a script changed before the posted step runs does not alter this answer.
  std::string error = state().script.reviewError;
  return later<ReviewInfo>([error](ServiceTask<ReviewInfo>& t) {
    if (error.empty()) t.complete(ReviewInfo{.valid = true});
    else t.fault(error);
  });
}

ServiceTask<Nothing>::Ptr StoreServices::launchReviewFlow(const ReviewInfo& info) {
  ++state().record.reviewLaunches;
  // Just the flag goes into the closure, since info is a reference that may be gone when it runs.
  bool valid = info.valid;
  return later<Nothing>([valid](ServiceTask<Nothing>& t) {
    if (!valid) return t.fault("no review information");
    // Looked up when the step runs, so a presenter set after the call is still used. With none
    // set, the launch completes without showing anything.
    if (state().presenter) state().presenter();
    t.complete({});
  });
}

ServiceTask<AppUpdateInfo>::Ptr StoreServices::getAppUpdateInfo() {
  ++state().record.updateInfoRequests;
  Script s = state().script;
  return later<AppUpdateInfo>([s](ServiceTask<AppUpdateInfo>& t) {
    if (s.updateError.empty()) t.complete(s.update);
    else t.fault(s.updateError);
  });
}

// Decides by the information passed in, not by the current script, and installs nothing.
ServiceTask<Nothing>::Ptr StoreServices::startUpdate(const AppUpdateInfo& info, bool /*allowAssetPackDeletion*/) {
  ++state().record.updateStarts;
  bool available = info.updateAvailable;
  return later<Nothing>([available](ServiceTask<Nothing>& t) {
    if (available) t.complete({});
    else t.fault("no update available");
  });
}

ServiceTask<Nothing>::Ptr StoreServices::completeUpdate() {
  ++state().record.updateCompletions;
  return later<Nothing>([](ServiceTask<Nothing>& t) { t.fault("the desktop installs no update"); });
}

}  // namespace ov
