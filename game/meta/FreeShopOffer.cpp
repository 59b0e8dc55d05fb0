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

// The free-unlock panel's picture of each later shop, in the user-interface package.
struct OfferedShop {
  int shop;
  const char* picture;
};
constexpr OfferedShop kOffered[] = {{kAnimalShop, "animal_unlock_bg"},
                                    {kFruitShop, "fruit_unlock_bg"},
                                    {kFlowerShop, "flower_unlock_bg"},
                                    {kGrainShop, "grain_unlock_bg"}};

const OfferedShop* offeredShop(int shop) {
  for (const OfferedShop& o : kOffered)
    if (o.shop == shop) return &o;
  return nullptr;
}

}  // namespace

const char* shopUnlockKey(int shop) { return shell::unlockKeyOf(shop); }

int shopOfUnlockKey(const std::string& key) {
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
  for (const OfferedShop& o : kOffered)
    if (ov::Prefs::getInt(shell::unlockKeyOf(o.shop)) != 1) return false;
  return true;
}

int FreeShopOffers::FreeShopUnlockShopNo() {
  if (ov::Prefs::getInt(kReadyKey) != 1) return 0;
  int shop = ov::Prefs::getInt(kShopKey);
  return offeredShop(shop) ? shop : 0;
}

void FreeShopOffers::ShowNextFreelyUnlockingShop() {
  int shop = firstLockedShopInUnlockOrder();
  if (shop == 0) return;
  const OfferedShop& o = *offeredShop(shop);
  ov::Prefs::setInt(kShopKey, shop);
  if (ov::Text* t = FreeShopUnlockTitle.get()) t->text = shell::unlockKeyOf(o.shop);
  if (ov::Image* img = FreeShopUnlockShopImage.get())
    if (ov::SpriteRef s = AssetBundleManager::uiAsset(o.picture)) img->sprite = s;
  services::showThroughStack(FreeShopUnlockPanel.get());
  ov::Prefs::setInt(kReadyKey, 1);
  ov::Prefs::save();
}

void FreeShopOffers::UnlockFreeShop() {
  services::closeThroughStack(FreeShopUnlockPanel.get());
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
  ov::Prefs::setInt(kReadyKey, 0);
  ov::Prefs::save();
}

}  // namespace orchava
