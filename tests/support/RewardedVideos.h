#pragma once
// Rewarded videos in tests, on the advertising stand-in: the game's home screen they start from,
// the next rewarded load filled at once with a video that runs a second (its reward earned, or
// closed early), and a run of frames that watches the video asked for to its close.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/Connectivity.h"
#include "engine/services/Ads.h"
#include "engine/services/ServiceApp.h"
#include "game/Game.h"
#include "game/scenes/Scenes.h"
#include "game/ads/RewardVideoAds.h"
#include "support/TestApp.h"

namespace ovtest {

// The game's own home screen, 30 frames on, over a folder of its own that goes with the test; no
// analytics service answers, so no remote fetch lands at a moment of its choosing.
class HomeScreenTest : public ::testing::Test {
 protected:
  explicit HomeScreenTest(const std::string& prefix) : dir(makeTempDir(prefix)) {
    app = std::make_unique<TestApp>(
        [](ov::Engine& e) {
          orchava::registerGame(e);
          ov::ServiceApp::dependencyAnswer() = ov::DependencyStatus::UnavailableOther;
        },
        dir);
    app->load(orchava::kHomeScene);
    app->frames(30);
  }
  ~HomeScreenTest() override {
    app.reset();
    std::filesystem::remove_all(dir);
  }

  std::string dir;
  std::unique_ptr<TestApp> app;
};

struct NextVideo {
  explicit NextVideo(bool earned = true) {
    saved_ = ov::Network::reachabilityOverride;
    ov::Network::reachabilityOverride = ov::Reachability::ViaLocalAreaNetwork;
    ov::ads::MobileAds::script(video(earned));
  }
  ~NextVideo() { ov::Network::reachabilityOverride = saved_; }
  NextVideo(const NextVideo&) = delete;
  NextVideo& operator=(const NextVideo&) = delete;

  static ov::ads::LoadScript video(bool earned) {
    ov::ads::LoadScript s = ov::ads::LoadScript::fill();
    s.delay = 0;
    s.duration = 1;
    s.closeEarly = !earned;
    s.only = ov::ads::Format::Rewarded;
    return s;
  }

 private:
  std::optional<ov::Reachability> saved_;
};

// Runs the video asked for to its close and a few frames past it; answers the kind of the main
// rewarded video it was shown for (NONE when no video came within 5 s, or another object's).
inline orchava::RewardVideo watchVideo(TestApp& app) {
  using orchava::RewardVideo;
  RewardVideo kind = RewardVideo::NONE;
  if (!app.runUntil([] { return ov::ads::MobileAds::showing() != nullptr; }, 300)) return kind;
  if (orchava::RewardVideoAds* v = orchava::RewardVideoAds::instance) kind = v->rewardID;
  app.runUntil([] { return ov::ads::MobileAds::showing() == nullptr; }, 300);
  app.frames(3);
  return kind;
}

}  // namespace ovtest
