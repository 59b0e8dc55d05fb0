#include "game/shell/Videos.h"

#include <array>
#include <memory>

#include "engine/core/Object.h"
#include "engine/net/Connectivity.h"
#include "game/shell/NullServices.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/Services.h"

namespace orchava::shell {

namespace {

class NoVideos final : public Videos, public services::AbsentServiceNote {
 public:
  NoVideos() : AbsentServiceNote("the video service (registerVideos)") {}
  bool present(Video) override { return noteUse(), false; }
  bool ready(Video) override { return noteUse(), false; }
  void request(Video) override { noteUse(); }
  void reloadStale() override { noteUse(); }
  void show(Video, RewardVideo, bool) override { noteUse(); }
  void rememberAchievementRow(AchievementDoubleReward*) override { noteUse(); }
  void forgetAchievementRow(AchievementDoubleReward*) override {}
  void showInterstitial() override { noteUse(); }
};

Videos* registered = nullptr;

struct Grant {
  ov::Ref<ov::Object> owner;
  VideoGrant* grant = nullptr;
};
// Indexed by the Video value, from Main in slot 0 to UpgradePage in slot 3; a new value needs a
// larger array.
std::array<Grant, 4> grants;

ov::Routine connectivity(std::function<void(bool)> reply) {
  // Held by the routine across the wait, so the answer can still be read afterwards.
  std::shared_ptr<ov::ConnectivityProbe> probe = ov::ConnectivityProbe::start();
  co_await ov::wait(probe);
  reply(probe->online());
}

}  // namespace

Videos& videos() {
  static NoVideos none;
  return registered ? *registered : none;
}

void setVideos(Videos* v) { registered = v; }

VideoGrant* videoGrant(Video v) {
  const Grant& g = grants[static_cast<std::size_t>(v)];
  // The owner is tested because the raw grant pointer stays in the slot after its feature has
  // gone.
  return g.owner.get() ? g.grant : nullptr;
}

void registerVideoGrant(Video v, ov::Object* owner, VideoGrant* grant) {
  grants[static_cast<std::size_t>(v)] = {owner, grant};
}

void checkInternetConnection(ov::Component* runner, std::function<void(bool online)> reply) {
  if (ov::alive(runner)) runner->startRoutine(connectivity(std::move(reply)));
}

void whenVideoReachable(ov::Component* runner, std::function<void()> show, Video v) {
  if (videos().ready(v)) {
    show();
    return;
  }
  checkInternetConnection(runner, [show](bool online) {
    if (online) show();
    else services::events().ShowToast(OffersGameOver::kNoConnection);
  });
}

}  // namespace orchava::shell
