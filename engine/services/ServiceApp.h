#pragma once
// Stand-in for the analytics / remote-configuration / push-messaging service's start-up: the
// asynchronous check that the service can run on this device.
#include <string>

#include "engine/services/Task.h"

namespace ov {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* toString(DependencyStatus s);

class ServiceApp {
 public:
  // The answer the next checks give (a setting for tests; Available by default).
  static DependencyStatus& dependencyAnswer();
  // Ends at the next frame with the answer.
  static ServiceTask<DependencyStatus>::Ptr checkAndFixDependenciesAsync();
  // True once a check answered Available in this run.
  static bool isReady();
};

}  // namespace ov
