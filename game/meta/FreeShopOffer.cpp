/*
 * Picks the first locked shop of the tuning order, shows it on the unlock panel and keeps the
 * offer in preferences until offerCompleted clears it. Accepting does not unlock anything here:
 * UnlockFreeShop sets a flag in memory and hands over to the level's end panel or to the home
 * screen.
 */
#include "game/meta/FreeShopOffer.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/Offers.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"
#include "game/shell/ShopNames.h"
#include "game/ShopNumbers.h"

namespace orchava {

namespace {

// The picture of a shop offered free; null for a shop never offered.
const char* offerPicture(int shop) {
  const shell::ShopNames* n = shell::shopNames(shop);
  return n ? n->offerPicture : nullptr;
}

}  // namespace

const char* shopUnlockKey(int shop) { return shell::unlockKeyOf(shop); }

int shopOfUnlockKey(const std::string& key) {
  // A shop without an unlock key yields null and is passed over, so the scan can start at the
  // first shop.
  for (int shop = kVegShop; isShopScene(shop); ++shop)
    if (const char* k = shell::unlockKeyOf(shop); k && key == k) return shop;
  return 0;
}

bool isShopUnlocked(int shop) {
  const char* key = shopUnlockKey(shop);
  return key && ov::Prefs::getInt(key) != 0;
}

int firstLockedShopInUnlockOrder() {
  for (const std::string& entry : services::gameTuning().tuning().ShopUnlockOrder) {
    int shop = shopOfUnlockKey(entry);
    if (shop != 0 && !isShopUnlocked(shop)) return shop;
  }
  return 0;
}

void FreeShopOffers::awake() { claimInstance(); }

bool FreeShopOffers::IsAllShopsUnlocked() {
  for (int shop = kVegShop; isShopScene(shop); ++shop)
    if (offerPicture(shop) && ov::Prefs::getInt(shell::unlockKeyOf(shop)) != 1) return false;
  return true;
}

// Both the ready mark and a number that has an offer picture are needed, so a leftover shop number
// alone offers nothing.
int FreeShopOffers::FreeShopUnlockShopNo() {
  if (ov::Prefs::getInt(kReadyKey) != 1) return 0;
  int shop = ov::Prefs::getInt(kShopKey);
  return offerPicture(shop) ? shop : 0;
}

void FreeShopOffers::ShowNextFreelyUnlockingShop() {
  int shop = firstLockedShopInUnlockOrder();
  if (shop == 0) return;
  const char* picture = offerPicture(shop);
  // Nothing has been written up to here, so giving up leaves an earlier pending offer as it was.
  if (!picture) return;
  ov::Prefs::setInt(kShopKey, shop);
  if (ov::Text* t = FreeShopUnlockTitle.get()) t->text = shell::unlockKeyOf(shop);
  if (ov::Image* img = FreeShopUnlockShopImage.get())
    if (ov::SpriteRef s = AssetBundleManager::uiAsset(picture)) img->sprite = s;
  services::showThroughStack(FreeShopUnlockPanel.get());
  ov::Prefs::setInt(kReadyKey, 1);
  ov::Prefs::save();
}

void FreeShopOffers::UnlockFreeShop() {
  services::closeThroughStack(FreeShopUnlockPanel.get());
  // The flag is set before either route is taken, so it already holds when the end panel's Next or
  // the home screen runs.
  isUnlockingNewShop = true;
  Offers* offers = services::live<Offers>();
  if (offers && ov::shown(offers->gameOverPanel.get())) {
    if (OffersGameOver* g = OffersGameOver::live()) g->GameOverNextButtonClick();
    return;
  }
  if (shell::FreeShopUnlock* home = shell::freeShopUnlock()) home->UnlockNewShopFreely();
}

void FreeShopOffers::CloseFreeShopUnlockPanel() { services::closeThroughStack(FreeShopUnlockPanel.get()); }

void FreeShopOffers::offerCompleted() {
  // Only the ready mark is cleared. The shop number stays behind but is ignored while the mark is
  // 0.
  ov::Prefs::setInt(kReadyKey, 0);
  ov::Prefs::save();
}

}  // namespace orchava
