/*
 * Arms or disarms one booster kind from a toggle. A tap enters EnableBooster, which may stop at a
 * level gate and otherwise picks DeactivateBooster or UseBooster by isActive; UseBooster checks
 * the stock before arming. The armed state is kept both in isActive and in BoosterStock's flag for
 * the kind, so a change has to write the two together. While enabled, the toggle listens for stock
 * updates and redraws its count.
 */
#include "game/home/ActivateBooster.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/home/LevelManager.h"
#include "game/home/UiGamaManager.h"
#include "game/level/Seams.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

void show(const ov::Ref<ov::GameObject>& go, bool on) {
  if (ov::GameObject* g = go.get()) g->setActive(on);
}

int stockOf(int kind) {
  BoosterStock* stock = BoosterStock::current();
  return stock ? stock->GetBoosterCount(kind) : 0;
}

}  // namespace

void ActivateBooster::onEnable() {
  if (BoosterStock* stock = BoosterStock::current()) {
    ov::Ref<ActivateBooster> self = this;
    subscription_ = stock->BoostersUpdated.addListener([self] {
      if (ActivateBooster* t = self.get()) t->InitializeBooster();
    });
  }
  // Stock changes made while the toggle was disabled were not heard, so the count is drawn afresh
  // on enabling.
  InitializeBooster();
}

void ActivateBooster::onDisable() {
  // A subscription of 0 means none; the reset below keeps a second disable from removing a
  // listener again.
  if (BoosterStock* stock = BoosterStock::current(); stock && subscription_)
    stock->BoostersUpdated.removeListener(subscription_);
  subscription_ = 0;
}

void ActivateBooster::InitializeBooster() {
  if (!BoosterStock::stockKey(boosterId)) return;
  int stock = stockOf(boosterId);
  if (ov::GameObject* badge = boosterCount.get(); badge && badge->childCount() > 0)
    if (auto* t = badge->child(0)->getComponent<ov::Text>()) t->text = std::to_string(stock);
  // CheckVIPBooster decides from this kept value, so it has to follow the stock on each update.
  boosterValue = stock;
  show(boosterCountZeroSprite, stock <= 0);
}

void ActivateBooster::EnableBooster() {
  UiGamaManager* h = home.get();
  // The gate applies only on the home scene with shop 1 selected. If the gate were 8, main level 7
  // would get the toast and level 8 would pass.
  if (ov::engine().activeSceneIndex() == kHomeScene && shell::PlayingShop::number() == 1 && h &&
      BoosterStock::current()) {
    int gate = UiGamaManager::boostersHelpLevel();
    if (h->mainLevelOf(1) < gate) {
      services::events().playToast(kLockedToast + std::to_string(gate));
      return;
    }
  }
  if (isActive) DeactivateBooster();
  else UseBooster();
}

void ActivateBooster::UseBooster() {
  // The help belongs to the panel in use: the target panel when shown, else the levels panel.
  // EnableBoosterTapHelp runs first, so the visibility tested below is the one it leaves behind.
  ov::GameObject* help = nullptr;
  UiGamaManager* h = home.get();
  if (h && ov::shown(h->CurrentLevelTargetPanel.get())) {
    h->EnableBoosterTapHelp(boosterId);
    help = h->boostersHelpInCurrentLevelTargetPanel.get();
  } else if (LevelManager* l = levels.get()) {
    l->EnableBoosterTapHelp(boosterId);
    help = l->boostersHelp.get();
  }
  switch (boosterId) {
    case Boosters::FROZEN:
    case Boosters::EXTRACROP:
      // During the help an empty toggle only moves the help on.
      if (ov::shown(help) && stockOf(boosterId) <= 0) return;
      // True means the stock was empty and the player was sent elsewhere, so the toggle must not
      // arm.
      if (boosterId == Boosters::FROZEN ? CheckFreezeBooster() : CheckCropBooster()) return;
      break;
    case Boosters::VIP:
      if (CheckVIPBooster()) return;
      break;
    // Kinds other than these three are never armed here.
    default: return;
  }
  BoosterStock* stock = BoosterStock::current();
  if (!stock) return;
  isActive = true;
  *stock->armedFlag(boosterId) = true;
  punch();
  show(doneTick, true);
  show(boosterCount, false);
}

void ActivateBooster::DeactivateBooster() {
  BoosterStock* stock = BoosterStock::current();
  if (!BoosterStock::stockKey(boosterId)) return;
  isActive = false;
  if (stock) *stock->armedFlag(boosterId) = false;
  punch();
  show(doneTick, false);
  show(boosterCount, true);
}

void ActivateBooster::punch() {
  if (ov::GameObject* picture = booster.get(); picture && picture->parent())
    ov::Tween::punchScale(picture->parent(), {0.1f, 0.1f, 0.1f}, 0.5f, 3, 1);
}

bool ActivateBooster::emptyStockFlow() {
  BoosterStock* stock = BoosterStock::current();
  UiGamaManager* h = home.get();
  int limit = services::gameTuning().tuning().FreeBoosterLimit;
  // With a limit of 3, counts of 0 to 2 open the free offer and 3 leads to the store. The result
  // is true even without a home controller, so an empty stock still stops the arming.
  if (stock && stock->GetFreeBoosterCount(boosterId) < limit && h && boosterErrorPanel) {
    h->ShowPanel(boosterErrorPanel.get());
  } else if (h) {
    h->roles.storeRole().showStoreBoosterTab();
  }
  return true;
}

bool ActivateBooster::CheckFreezeBooster() { return stockOf(Boosters::FROZEN) > 0 ? false : emptyStockFlow(); }

bool ActivateBooster::CheckCropBooster() { return stockOf(Boosters::EXTRACROP) > 0 ? false : emptyStockFlow(); }

bool ActivateBooster::CheckVIPBooster() {
  if (boosterValue > 0) return false;
  // VIP has no free offer; an empty stock leads straight to the store tab.
  if (UiGamaManager* h = home.get()) h->roles.storeRole().showStoreBoosterTab();
  return true;
}

bool HomeBoosterToggles::isBoosterArmed(ov::GameObject* toggle) {
  // A null object or one without this component counts as not armed.
  auto* t = toggle ? toggle->getComponent<ActivateBooster>() : nullptr;
  return t && t->isActive;
}

void HomeBoosterToggles::enableBooster(ov::GameObject* toggle) {
  if (auto* t = toggle ? toggle->getComponent<ActivateBooster>() : nullptr) t->EnableBooster();
}

}  // namespace orchava
