/*
 * Opens the later shops from the home screen along two paths, both driven by a shop's row and both
 * ending early once its unlock key is no longer 0. The paid path checks the wallet, buys through
 * the home controller's database view and enters the shop at once. The free path takes the shop
 * number from FreeShopOffers, writes the key itself and moves on to the shop only after the map
 * effect. The controller's map fields are reached through the row's member pointers, so no step
 * branches on the shop number.
 */
#include "game/home/ShopUnlocking.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/ShopNumbers.h"
#include "game/home/UiGamaManager.h"
#include "game/meta/FreeShopOffer.h"
#include "game/persistence/UiDatabase.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

const DataHolder& tuning() { return services::gameTuning().tuning(); }

void setNumber(const ov::Ref<ov::Text>& t, int n) {
  if (ov::Text* text = t.get()) text->text = std::to_string(n);
}

}  // namespace

std::vector<const ShopUnlockRow*> shopUnlockRows() {
  std::vector<const ShopUnlockRow*> rows;
  // The Veg shop has no row and is skipped here. The walk stops at the first number that is not a
  // shop scene, so shop numbers must stay without gaps.
  for (int shop = kVegShop; isShopScene(shop); ++shop)
    if (const ShopUnlockRow* r = shopUnlockRow(shop)) rows.push_back(r);
  return rows;
}

ShopUnlockPanel* HomeShopUnlocking::panelOf(int shop) {
  // Indexing the map adds an empty entry for a shop not built yet, so a shop with a row gets a
  // non-null pointer whose object may still be empty. The row check keeps other numbers out of the
  // map.
  return shopUnlockRow(shop) ? &panels[shop] : nullptr;
}

ov::GameObject* HomeShopUnlocking::mapObjectOf(int shop) const {
  const ShopUnlockRow* row = shopUnlockRow(shop);
  UiGamaManager* m = home.get();
  // The row holds a pointer to a field of the controller, so the field is read afresh on each
  // call. No row or no controller gives null.
  return row && m ? (m->*row->mapObject).get() : nullptr;
}

ov::Image* HomeShopUnlocking::mapImageOf(int shop) const {
  const ShopUnlockRow* row = shopUnlockRow(shop);
  UiGamaManager* m = home.get();
  return row && m ? (m->*row->mapImage).get() : nullptr;
}

// ------------------------------------------------------------------ the unlock panel

void HomeShopUnlocking::fillPanel(const ShopUnlockRow& row) {
  // The panel is dereferenced unchecked: pass only a row that shopUnlockRow returns for its own
  // shop number.
  ShopUnlockPanel& p = *panelOf(row.shop);
  const DataHolder& d = tuning();
  setNumber(p.reqCoins, d.*row.coins);
  setNumber(p.reqGems, d.*row.gems);
  setNumber(p.freeCoins, d.unlock_new_shop_reward_coins);
  setNumber(p.freeGems, d.unlock_new_shop_reward_gems);
}

void HomeShopUnlocking::showShopUnlockPanel(int shop) {
  const ShopUnlockRow* row = shopUnlockRow(shop);
  if (!row) return;
  fillPanel(*row);
  // These two texts belong to the popup shown after a paid unlock. They are filled this early
  // because ShowUnlockRewardAdded only switches that popup on and off.
  setNumber(ShopUnlockRewardCoinsText, tuning().unlock_new_shop_reward_coins);
  setNumber(ShopUnlockRewardGemsText, tuning().unlock_new_shop_reward_gems);
  services::showThroughStack(panelOf(shop)->panel.get());
}

void HomeShopUnlocking::closeShopUnlockPanel(int shop) {
  if (ShopUnlockPanel* p = panelOf(shop)) services::closeThroughStack(p->panel.get());
}

// ------------------------------------------------------------------ paid unlock

void HomeShopUnlocking::unlockShop(int shop) {
  const ShopUnlockRow* row = shopUnlockRow(shop);
  UiGamaManager* m = home.get();
  if (!row || !m || ov::Prefs::getInt(row->key) != 0) return;
  const DataHolder& d = tuning();
  const int coins = d.*row->coins, gems = d.*row->gems;
  // The popups tell which currency is short, coins first; the purchase itself tests the totals
  // again as it spends them.
  if (Wallet::total(Currency::Coins) < coins) {
    services::sharedPanels().ShowInsufficientCoinsErrorPanel();
    return;
  }
  // Reached only when the coins suffice, so a player short of both currencies sees the coins popup
  // alone. A total equal to the price passes: at a price of 100, 99 stops and 100 goes on.
  if (Wallet::total(Currency::Gems) < gems) {
    services::sharedPanels().ShowInsufficientGemsErrorPanel();
    return;
  }
  UiDatabase* view = m->db.get();
  if (!view) return;
  const Price reward{d.unlock_new_shop_reward_coins, d.unlock_new_shop_reward_gems};
  // Price, reward and key go into one call, and this method writes none of them itself. Both
  // failures return before the shop is entered or the unlock announced.
  switch (view->buyShopUnlock(Price{coins, gems}, reward, row->key)) {
    case Bought::Yes: break;
    case Bought::CannotPay:
      services::sharedPanels().ShowInsufficientCoinsErrorPanel();
      return;
    case Bought::WriteFailed:
      services::events().ShowToast(kUnlockFailedToast);
      return;
  }
  if (ov::shown(m->levelPanel.get())) m->ClosePanel(m->levelPanel.get());
  // Must come before enterShop below, which is given the playing shop's number.
  shell::PlayingShop::enter(shop);
  services::events().unlockShop(row->key);
  startRoutine(ShowUnlockRewardAdded());
  startRoutine(ShowSuccessPurchaseToast(kRewardToast));
  // The package service opens a stored package and downloads a missing one; the shop stays
  // unlocked whatever the download does.
  m->enterShop(shell::PlayingShop::number());
  closeShopUnlockPanel(shop);
  m->setPlayShopSprite(row->key, mapImageOf(shop));
  // One spend event per currency, with the price and not the reward. A price of 0 is logged too.
  for (auto [currency, amount] : {std::pair{"Coins", coins}, std::pair{"Gems", gems}})
    services::events().LogAnalyticsFunnelEvents(
        "spend_virtual_currency",
        {currency, std::to_string(amount), "Home_Screen", "Shop_Unlock", "0", row->analyticsName, "0"});
}

ov::Routine HomeShopUnlocking::ShowUnlockRewardAdded() {
  // The local reference keeps the same popup across the wait, even if the field is given another
  // object meanwhile.
  ov::Ref<ov::GameObject> popup = ShowUnlockRewardAddedPopup;
  setShown(popup, true);
  co_await ov::realtimeSeconds(kRewardPopupSeconds);
  setShown(popup, false);
}

// The message is taken by value so that the routine owns it: a reference to the caller's temporary
// string would dangle after the wait.
ov::Routine HomeShopUnlocking::ShowSuccessPurchaseToast(std::string message) {
  co_await ov::seconds(kToastDelaySeconds);
  services::events().ShowToast(message);
}

// ------------------------------------------------------------------ free unlock

bool HomeShopUnlocking::isUnlockingNewShop() {
  FreeShopOffers* o = services::live<FreeShopOffers>();
  return o && o->isUnlockingNewShop;
}

void HomeShopUnlocking::clearUnlockingNewShop() {
  if (FreeShopOffers* o = services::live<FreeShopOffers>()) o->isUnlockingNewShop = false;
}

int HomeShopUnlocking::freeShopUnlockShopNo() { return FreeShopOffers::FreeShopUnlockShopNo(); }

void HomeShopUnlocking::ShowNextFreelyUnlockingShop() {
  if (FreeShopOffers* o = services::live<FreeShopOffers>()) o->ShowNextFreelyUnlockingShop();
}

void HomeShopUnlocking::GoToFreeUnlockingShopPosition() {
  // 0 means there is no shop to travel to.
  int shop = firstLockedShopInUnlockOrder();
  UiGamaManager* m = home.get();
  if (shop == 0 || !m) return;
  // Started on the controller, so the travel runs as its routine and not as this component's.
  m->startRoutine(m->SmoothlyLerpToTargetShop(shop));
}

void HomeShopUnlocking::UnlockNewShopFreely() {
  int shop = FreeShopOffers::FreeShopUnlockShopNo();
  const ShopUnlockRow* row = shopUnlockRow(shop);
  UiGamaManager* m = home.get();
  if (!row || !m || ov::Prefs::getInt(row->key) != 0) return;
  // From here on a repeated call stops at the key check above, so the unlock is announced and the
  // offer completed once. No wallet is involved.
  ov::Prefs::setInt(row->key, 1);
  services::events().unlockShop(row->key);
  m->setPlayShopSprite(row->key, mapImageOf(shop));
  // The routine is only started here: the offer is completed without waiting for the effect to
  // finish.
  startRoutine(PlayUnlockShopAnimation(mapObjectOf(shop), shop));
  FreeShopOffers::offerCompleted();
}

ov::Routine HomeShopUnlocking::PlayUnlockShopAnimation(ov::Ref<ov::GameObject> mapObject, int shop) {
  ov::Ref<ov::GameObject> effect = mapObject ? mapObject->find(kUnlockEffect) : nullptr;
  setShown(effect, true);
  co_await ov::seconds(kUnlockEffectSeconds);
  setShown(effect, false);
  // Until the effect's 1.5 seconds are over, the playing shop is still the earlier one.
  shell::PlayingShop::enter(shop);
  // The package service unloads the shop package it holds before it opens another shop's.
  if (AssetBundleManager* packages = AssetBundleManager::bundleManagerInstance; ov::alive(packages))
    packages->DownloadAsset(shop, false);
}

// ------------------------------------------------------------------ other shops

ov::Routine HomeShopUnlocking::ShowOtherShops() {
  if (UiGamaManager* m = home.get())
    if (ov::GameObject* grid = m->levelPanel.get(); grid && grid->activeInHierarchy())
      if (auto* group = grid->getComponent<ov::CanvasGroup>()) group->alpha = 1;
  co_await ov::seconds(0.01);
  if (FreeShopOffers::IsAllShopsUnlocked()) co_return;
  // Drawing an unlocked shop uses up a try, so no panel may open although a locked shop is left.
  // Keep the bounds to shops with a row, as the row is dereferenced unchecked.
  for (int draw = 0; draw < 3; ++draw) {
    int shop = ov::Random::range(2, 6);
    if (isShopUnlocked(shop)) continue;
    // The price texts are filled too, so the panel never shows another shop's price.
    fillPanel(*shopUnlockRow(shop));
    services::showThroughStack(panelOf(shop)->panel.get());
    co_return;
  }
}

void HomeShopUnlocking::lockAllShops() {
  UiGamaManager* m = home.get();
  if (!m) return;
  // Only the buttons change; the unlock keys stay as they are, and nothing in this class makes the
  // cards tappable again.
  for (const ShopUnlockRow* row : shopUnlockRows()) {
    if (ov::GameObject* card = (m->*row->mapObject).get())
      if (auto* b = card->getComponent<ov::Button>()) b->interactable = false;
  }
}

}  // namespace orchava
