#pragma once
// Stand-in for the app store's in-app review and in-app update services. The desktop has no
// store: a review request answers with review information (or the error a test sets), its
// launch shows the game's own small rating panel through the handler the game sets; the update
// information reports no update unless a test says otherwise. Each call ends at the next frame.
#include <functional>
#include <string>

#include "engine/services/Task.h"

namespace ov {

struct ReviewInfo {
  bool valid = false;
};

struct AppUpdateInfo {
  bool updateAvailable = false;
  int availableVersionCode = 0;
};

class StoreServices {
 public:
  // --- review ---
  static ServiceTask<ReviewInfo>::Ptr requestReviewFlow();
  static ServiceTask<Nothing>::Ptr launchReviewFlow(const ReviewInfo& info);
  // What the desktop shows for a launched review (the game's rating panel).
  static void setReviewPresenter(std::function<void()> show);

  // --- update ---
  static ServiceTask<AppUpdateInfo>::Ptr getAppUpdateInfo();
  static ServiceTask<Nothing>::Ptr startUpdate(const AppUpdateInfo& info, bool allowAssetPackDeletion);
  static ServiceTask<Nothing>::Ptr completeUpdate();

  // --- settings for tests: the answers the next calls give, and what was asked ---
  struct Script {
    std::string reviewError;   // non-empty: the review request faults with it
    std::string updateError;   // non-empty: the update information request faults with it
    AppUpdateInfo update;      // the update information given
  };
  static Script& script();
  struct Record {
    int reviewRequests = 0, reviewLaunches = 0;
    int updateInfoRequests = 0, updateStarts = 0, updateCompletions = 0;
  };
  static const Record& record();
};

}  // namespace ov
