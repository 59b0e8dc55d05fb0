/*
 * Turns left and right swipes into switches between a shop and its farm. awake settles the shop
 * and whether to subscribe to the swipe event; a swipe then passes the tutorial and panel tests in
 * SwipeDetector_OnSwipe before SwitchShops checks pause, hold and level and asks the level to
 * jump. isShop and isFarm record the view and change together.
 */
#include "game/shell/FingerTouch.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Prefs.h"
#include "game/shell/Services.h"
#include "game/shell/SwipeDetector.h"
#include "game/shell/Toasts.h"

namespace orchava {

namespace {

constexpr const char* kHelpsToast = "Please complete help instructions";

// The native toast with the localised text (the text itself when it has no translation).
void nativeToast(const std::string& msg) {
  std::string text = ov::Localization::getTranslation(msg);
  if (NativeToast* layer = NativeToast::ensure()) layer->show(text.empty() ? msg : text);
}

}  // namespace

FingerTouch::~FingerTouch() {
  // Covers an object freed without onDestroy; after onDestroy, listener_ is 0 and this does
  // nothing.
  listen(false);
}

void FingerTouch::awake() {
  int scene = ov::engine().activeSceneIndex();
  // A target scene, when there is one, wins over the active index. A number that is no shop scene
  // leaves shopID as it was.
  if (ov::Scene* building = ov::engine().targetScene()) scene = building->buildIndex();
  if (isShopScene(scene)) shopID = ShopNumber(scene);
  // The run's switch, unless the player switched the swipe off in the settings.
  bool swipeOn = (dataHolder ? *dataHolder : services::gameTuning().tuning()).isSwipeFunctionalityEnabled &&
                 ov::Prefs::getInt("SwipeFunctionality", 1) == 1;
  if (auto* detector = getComponent<SwipeDetector>()) detector->setEnabled(swipeOn);
  listen(swipeOn);
}

void FingerTouch::onDestroy() { listen(false); }

// The detector's event outlives the scene: the listener goes with this object.
void FingerTouch::listen(bool on) {
  // listener_ doubles as the subscribed flag, 0 meaning none, so a repeated call neither adds a
  // second listener nor removes one twice.
  if (on && !listener_) {
    listener_ = SwipeDetector::OnSwipe().addListener([this](SwipeData d) { SwipeDetector_OnSwipe(d); });
  } else if (!on && listener_) {
    SwipeDetector::OnSwipe().removeListener(listener_);
    listener_ = 0;
  }
}

bool FingerTouch::isAnyFarmPopupShown() const {
  if (!isFarm) return false;
  return farmPopups && farmPopups->farmPopupShown();
}

// A popup the scene does not have is not shown.
bool FingerTouch::blockingPopupShown() const {
  return shown(UnlockField) || shown(CoinsError) || shown(GemsError) || shown(InAppPanel);
}

void FingerTouch::SwipeDetector_OnSwipe(const SwipeData& data) {
  // Left and right do the same: the direction is not passed on, and SwitchShops goes to whichever
  // view is not showing.
  if (data.Direction != SwipeDirection::Left && data.Direction != SwipeDirection::Right) return;
  if (tutorial && tutorial->isTutorialHelpShowing()) {
    if (level) level->playToast(kHelpsToast);
    return;
  }
  if (shopID != kAnimalShop && blockingPopupShown()) return;
  SwitchShops();
}

void FingerTouch::SwitchShops() {
  if (isPause) return;
  if (!level || !level->takesSwipe() || isHold) return;
  bool veg = shopID == kVegShop;
  if (isShop) {
    if (veg) SetFarmLandAnimations(true);
    level->jumpToFarm();
    isShop = false;
    isFarm = true;
    if (veg) {
      // The help is hidden on each Veg swipe to the farm and shown again only if
      // isFirstTimeSwipeCompleted was already true. The flag is set after this test, so with it
      // still false the first swipe leaves the help hidden and the next may show it.
      if (ov::GameObject* help = vegShopFarmSeedingHelp.get()) {
        help->setActive(false);
        if (ov::Prefs::getInt("vegShopFarmSeedingHelpCompleted") == 0 && level->mainLevel() <= 1 &&
            isFirstTimeSwipeCompleted && !(tutorial && tutorial->isHelpIconShown()))
          help->setActive(true);
      }
      isFirstTimeSwipeCompleted = true;
    }
  } else if (isFarm) {
    // Returning before the jump and the flags keeps the player on the farm with the state
    // unchanged.
    if (veg && level->mainLevel() == 1 && ov::Prefs::getInt("vegShopFarmCropHelpCompleted") == 0) {
      nativeToast(kHelpsToast);
      return;
    }
    level->jumpToShop();
    isShop = true;
    isFarm = false;
    if (veg) SetFarmLandAnimations(false);
  }
}

void FingerTouch::SetFarmLandAnimations(bool on) {
  if (ov::GameObject* g = vegShopFarmLandAnimations.get()) g->setActive(on);
}

}  // namespace orchava
