// The home screen's advertising objects, built with the other persistent objects: the launch
// advertisement with its loading canvas, the app-open advertisement with its own, the consent
// step, the two interstitials and the rewarded videos with their loading canvases.
#include "engine/ui/UI.h"
#include "game/ads/AppOpenAds.h"
#include "game/ads/GDPRScript.h"
#include "game/ads/InterstitialAds.h"
#include "game/ads/LaunchAds.h"
#include "game/ads/RewardVideoAds.h"
#include "game/ads/RewardedVideos.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"

namespace orchava::scenes {

using namespace ov;

namespace {

// Above every game canvas, below the advertisement card and the consent form.
constexpr int kLaunchCanvasOrder = 30000;
// The three orders rise by one, so when two of these canvases show together the rewarded one
// covers the app-open one, which covers the launch one.
constexpr int kAppOpenCanvasOrder = 30001;
constexpr int kRewardedCanvasOrder = 30002;

// overrideSorting makes the canvas sort by the order given here instead of following its parent.
// The canvas comes back active, so each builder hides it once its contents are in place.
GameObject* childCanvas(const std::string& name, GameObject* parent, int order) {
  GameObject* go = GameObject::create(name, parent);
  go->addComponent<RectTransform>();
  auto* c = go->addComponent<Canvas>();
  c->sortingOrder = order;
  c->overrideSorting = true;
  return go;
}

// Returns the loading canvas, not the LaunchAds object, because buildAdvertising hands that canvas
// on to its own caller.
GameObject* buildLaunchAds() {
  GameObject* go = GameObject::create("LaunchAds");
  auto* launch = go->addComponent<LaunchAds>();
  launch->rewards = &rewardPanels();
  auto* roles = go->addComponent<shell::SceneRoles>();
  roles->adCanvases = go->addComponent<AdLoadingCanvases>();

  GameObject* canvas = childCanvas("LoadingCanvas", go, kLaunchCanvasOrder);
  kit::veil("Background", canvas, Color::rgb8(250, 236, 205));
  kit::picture("Logo", canvas, "🧺", 320, {0, 170});
  kit::label("Title", canvas, "Orchava", 110, {1000, 140}, {0, -40}, kit::palette::title, true);
  kit::label("LoadingText", canvas, "Loading…", 52, {600, 70}, {0, -170}, kit::palette::body, true);
  Slider* slider = kit::progressBar("LoadingCanvasSliderFiller", canvas, {1000, 44}, {0, -250});
  // Hidden only after its children exist. The component then receives the canvas to show and the
  // slider to fill.
  canvas->setActive(false);
  launch->LoadingCanvas = canvas;
  launch->LoadingCanvasSliderFiller = slider;
  return canvas;
}

void buildAppOpenAds() {
  GameObject* go = GameObject::create("AppOpenAds");
  auto* appOpen = go->addComponent<AppOpenAds>();
  GameObject* canvas = childCanvas("AppOpenLoadingCanvas", go, kAppOpenCanvasOrder);
  canvas->addComponent<CanvasGroup>();
  // An alpha of 235 out of 255 lets a little of the screen show through, unlike the launch canvas,
  // whose veil is opaque.
  kit::veil("Background", canvas, Color::rgb8(30, 30, 40, 235));
  kit::picture("Hourglass", canvas, "⏳", 200, {0, 60});
  kit::label("LoadingText", canvas, "Loading…", 52, {600, 70}, {0, -120}, Color::white(), true);
  canvas->setActive(false);
  appOpen->loadingCanvas = canvas;
}

// T must be a component with an AdsLoadingCanvas field. Each video object gets a loading canvas of
// its own as a child, so the three do not share one.
template <class T>
T* buildRewarded(const char* name) {
  GameObject* go = GameObject::create(name);
  auto* video = go->addComponent<T>();
  video->AdsLoadingCanvas = buildRewardedLoadingCanvas("AdsLoadingCanvas", go);
  return video;
}

}  // namespace

// Lies outside the unnamed namespace so that other builders can use the same canvas. It is
// returned inactive, and the caller has to keep the pointer in order to show it.
GameObject* buildRewardedLoadingCanvas(const std::string& name, GameObject* parent) {
  GameObject* canvas = childCanvas(name, parent, kRewardedCanvasOrder);
  kit::veil("Background", canvas, Color::rgb8(30, 30, 40, 235));
  kit::picture("Hourglass", canvas, "⏳", 200, {0, 60});
  kit::label("LoadingText", canvas, "Loading video…", 52, {700, 70}, {0, -120}, Color::white(), true);
  canvas->setActive(false);
  return canvas;
}

// `notifications` is only passed on to the consent step. The returned launch canvas is inactive at
// this point.
GameObject* buildAdvertising(GameObject* notifications) {
  GameObject* launchCanvas = buildLaunchAds();
  GameObject::create("GDPRScript")->addComponent<GDPRScript>()->NotificationsObj = notifications;
  buildAppOpenAds();
  GameObject::create("InterstitialAds")->addComponent<InterstitialAds>();
  GameObject::create("HomeButtonPressInterstitialAds")->addComponent<HomeButtonPressInterstitialAds>();
  buildRewarded<RewardVideoAds>("RewardVideoAds");
  buildRewarded<DailyRewardVideoAds>("DailyRewardVideoAds");
  buildRewarded<SpinWheelVideoAds>("SpinWheelVideoAds");
  return launchCanvas;
}

}  // namespace orchava::scenes
