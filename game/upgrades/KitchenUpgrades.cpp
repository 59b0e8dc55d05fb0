/*
 * Fills the upgrade panel of the shop being played and carries out the purchases made in it.
 * InitializeKitchenItems opens the shop's file, loads the main level and item rows, and writes
 * them into the child objects of the panel entries. A click reads those texts back and then shows
 * a toast, opens the details panel or buys. The entry's buy button and the details panel's Upgrade
 * both end in purchase, which charges through applyStep and UpdateCoinsAndGems and then rebuilds
 * the panel. shop_ is 0 while no shop file is open, and several methods look up its spec without a
 * test, so ConnectToDB has to succeed first.
 */
#include "game/upgrades/KitchenUpgrades.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/i18n/Localization.h"
#include "engine/core/Log.h"
#include "engine/content/ContentPackage.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/persistence/Wallet.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/GameEvents.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/Offers.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"
#include "game/shell/Videos.h"

namespace orchava {

using namespace kitchen_entry;
using upgrades::ItemRow;
using upgrades::StepCost;

namespace {

// Reads 0 until the free Mixer step has been bought; UpdateCoinsAndGems sets it to 1 as part of
// that purchase.
constexpr const char* kForcePref = "ForceUpgradeButtonHelpCompleted";

// Gives null for a dead parent or a missing child, so nested calls such as childOf(childOf(entry,
// kBuy), kBuyRecommended) need no tests in between.
ov::GameObject* childOf(ov::GameObject* go, std::size_t i) {
  return ov::alive(go) && i < go->childCount() ? go->child(i) : nullptr;
}

ov::Text* textOf(ov::GameObject* go) { return ov::alive(go) ? go->getComponent<ov::Text>() : nullptr; }

void setText(ov::GameObject* go, const std::string& s) {
  if (ov::Text* t = textOf(go)) t->text = s;
}
void setText(ov::Text* t, const std::string& s) {
  if (t) t->text = s;
}

// Reads the leading number and ignores what follows, so "12 x" gives 12. Text that does not start
// with a number, a leading space included, gives 0, and so does a number too large for int.
int parseInt(const std::string& s) {
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

int textInt(ov::Text* t) { return t ? parseInt(t->text) : 0; }

// A term's text, or the term itself where it has no translation.
std::string localized(const std::string& term) {
  std::string t = services::events().getLocalizingText(term);
  return t.empty() ? term : t;
}

void setTitle(ov::Text* t, const std::string& term) {
  if (!t) return;
  t->setTerm(term);
  // A term that leaves the text empty is shown as it is, so the title does not stay blank.
  if (t->text.empty()) t->text = term;
}

void setImage(ov::GameObject* go, const ov::SpriteRef& s) {
  if (!ov::alive(go)) return;
  if (auto* img = go->getComponent<ov::Image>()) img->sprite = s;
}

// Switches off the Image component alone, not the object. assaignButtonValues depends on this: the
// button picture goes while its kBuyFull child stays visible.
void enableImage(ov::GameObject* go, bool on) {
  if (!ov::alive(go)) return;
  if (auto* img = go->getComponent<ov::Image>()) img->setEnabled(on);
}

}  // namespace

// ------------------------------------------------------------------ upgraded mark

void AutoHideUpgradeAnimation::onEnable() { startRoutine(hideLater()); }

ov::Routine AutoHideUpgradeAnimation::hideLater() {
  co_await ov::seconds(1);
  // Going inactive also means that the next activation calls onEnable again and starts a new
  // one-second wait.
  gameObject()->setActive(false);
}

// ------------------------------------------------------------------ life

void KitchenUpgrades::awake() {
  // An object that cannot claim the instance stops here, without looking up or adding a database
  // component.
  if (!claimInstance()) return;
  db_ = gameObject()->getComponent<KitchenUpgradesDB>();
  if (!db_) db_ = gameObject()->addComponent<KitchenUpgradesDB>();
}

// Null when the open shop has no list of entries, which makes InitializeKitchenItems stop after
// hiding the groups.
std::vector<ov::Ref<ov::GameObject>>* KitchenUpgrades::playingItems() {
  auto it = shopItems.find(shop_);
  return it == shopItems.end() ? nullptr : &it->second;
}

// True while the free Mixer step is still to be taken: shop 1, main level 3, the preference unset
// and the help overlay showing. While it holds, clicks on other entries buy nothing and the reward
// video button does nothing.
bool KitchenUpgrades::forcedUpgradePending() const {
  return shop_ == 1 && mainLevel_ == 3 && ov::Prefs::getInt(kForcePref) == 0 &&
         ov::shown(VegShopMixerForceUpgradeHelp_.get());
}

// ------------------------------------------------------------------ storage

bool KitchenUpgrades::ConnectToDB() {
  // Cleared first and set again only once the file is open, so an early return or an exception on
  // the way leaves 0, meaning no shop.
  shop_ = 0;
  const upgrades::ShopUpgradeSpec* shopRow = upgrades::shopSpec(shell::PlayingShop::number());
  if (!shopRow || !db_) return false;
  KitchenUpgradesDB& db = *db_;
  db.selectShop(shopRow->shopNumber);
  db.dbName.clear();
  db.setDBName();
  if (!db.openDatabase()) return false;
  shop_ = shopRow->shopNumber;
  return true;
}

void KitchenUpgrades::fetchMainTable() {
  if (const upgrades::ShopUpgradeSpec* shopRow = upgrades::shopSpec(shop_))
    mainLevel_ = upgrades::UpgradeModel(*shopRow, *db_).mainLevel(mainLevel_);
}

void KitchenUpgrades::fetchShopUpdateDetails() {
  // The three lists are parallel: one index means the same item in each. They are emptied before
  // the shop test, so with no shop open they hold nothing from an earlier one.
  upgradeNames.clear();
  upgradeState.clear();
  upgradeUnlock.clear();
  const upgrades::ShopUpgradeSpec* shopRow = upgrades::shopSpec(shop_);
  if (!shopRow) return;
  for (ItemRow& r : upgrades::UpgradeModel(*shopRow, *db_).itemRows()) {
    upgradeNames.push_back(r.name);
    upgradeState.push_back(r.state);
    upgradeUnlock.push_back(r.unlock);
  }
}

// ------------------------------------------------------------------ build

void KitchenUpgrades::InitializeKitchenItems() {
  // A rebuild drops a buy press that has not been used yet.
  isCoinsAndGemsButtonClicked = false;
  // Every group is hidden before the file is opened, so a shop that cannot be read leaves no other
  // shop's entries on screen.
  for (auto& [shop, group] : shopAllItems) ov::setShown(group.get(), false);
  ov::setShown(VegShopMixerForceUpgradeHelp_.get(), false);
  try {
    if (!ConnectToDB()) return;
    fetchMainTable();
    fetchShopUpdateDetails();
  } catch (const std::exception& e) {
    ov::Debug::logError(std::string("The kitchen upgrade panel cannot read its shop's file: ") + e.what());
    // ConnectToDB may already have set the shop when one of the two fetches throws, so it has to
    // be cleared here as well.
    shop_ = 0;
    return;
  }
  upgradeNamesArray = upgradeNames;
  upgradeStateArray = upgradeState;
  upgradeUnlockArray = upgradeUnlock;
  std::vector<ov::Ref<ov::GameObject>>* playing = playingItems();
  if (!playing) return;
  std::vector<ov::Ref<ov::GameObject>>& items = *playing;
  ov::setShown(shopAllItems[shop_].get(), true);
  if (shop_ == 4) {
    abqStatus = upgrades::UpgradeModel(*upgrades::shopSpec(4), *db_).stateOf("ABQMachine");
    // The status picks the prices of the next step. It is limited to 0 to 3, and a list too short
    // for that index gives a cost of 0.
    std::size_t i = std::size_t(std::clamp(abqStatus, 0, 3));
    StepCost cost{i < abqUpdateCoins.size() ? abqUpdateCoins[i] : 0, i < abqUpdateGems.size() ? abqUpdateGems[i] : 0, 0};
    // This button is drawn as unlocked whatever the main level is.
    assaignButtonValues(abqButton.get(), abqStatus, 1, cost, true, 1);
  }
  // Must run before a recommendation is shown, because ShowRecommendedUpgrade reads the lock
  // objects that are switched on and off in here.
  SetShopItems(items);
  // The same conditions as forcedUpgradePending except for the overlay, which was hidden at the
  // start of this method and is shown again at the end of this block.
  if (shop_ == 1 && ov::Prefs::getInt(kForcePref) == 0 && mainLevel_ == 3) {
    ShowRecommendedUpgrade("Mixer", items);
    // The forced step is bought for nothing: its entry says so rather than the step's usual price.
    for (ov::Ref<ov::GameObject>& item : items) {
      ov::GameObject* entry = item.get();
      if (!ov::alive(entry) || entry->name != "Mixer") continue;
      ov::GameObject* buy = childOf(entry, kBuy);
      setText(childOf(buy, kBuyCoins), "0");
      setText(childOf(buy, kBuyGems), "0");
    }
    ov::setShown(VegShopMixerForceUpgradeHelp_.get(), true);
    return;
  }
  // After a purchase attempt has set this flag, the rebuilt panel makes no new recommendation.
  if (!isAnyItemUpdaradedOnPanelOpen_) CheckRecommendedUpgrade(upgradeNames, upgradeState, items);
}

// Needs an open shop, since the spec and the database are used without a test, and the three lists
// from fetchShopUpdateDetails.
void KitchenUpgrades::SetShopItems(std::vector<ov::Ref<ov::GameObject>>& items) {
  const upgrades::ShopUpgradeSpec& shopRow = *upgrades::shopSpec(shop_);
  upgrades::UpgradeModel model(shopRow, *db_);
  // Rows and entries pair by position; a row whose entry has another name is left as it is.
  for (std::size_t i = 0; i < upgradeNames.size() && i < items.size(); ++i) {
    ov::GameObject* entry = items[i].get();
    if (!ov::alive(entry) || entry->name != upgradeNames[i]) continue;
    ItemRow row{upgradeNames[i], upgradeState[i], upgradeUnlock[i]};
    StepCost cost = model.FetchUpgradingItemRequiredCoinsGemsAndPrice(row.name, row.state);
    bool unlocked = upgrades::isUnlocked(shopRow, row, mainLevel_);
    assaignButtonValues(entry, row.state, row.unlock, cost, unlocked, upgrades::lockLevel(shopRow, row, mainLevel_));
  }
}

// Writes one item into the children of its entry. The purchase part depends on the state, where 3
// means fully upgraded, and the lock part on unlocked.
void KitchenUpgrades::assaignButtonValues(ov::GameObject* entry, int state, int unlock, const StepCost& cost,
                                          bool unlocked, int lockLevel) {
  if (!ov::alive(entry)) return;
  ov::GameObject* buy = childOf(entry, kBuy);
  if (state >= 3) {
    ov::setShown(childOf(entry, kLock), false);
    ov::setShown(childOf(entry, kLockBadge), false);
    enableImage(buy, false);
    ov::setShown(childOf(buy, kBuyRecommended), false);
    ov::setShown(childOf(buy, kBuyFull), true);
    ov::setShown(childOf(buy, kBuyCoins), false);
    ov::setShown(childOf(buy, kBuyGems), false);
  } else {
    setText(childOf(buy, kBuyCoins), std::to_string(cost.coins));
    setText(childOf(buy, kBuyGems), std::to_string(cost.gems));
    ov::setShown(childOf(buy, kBuyCoins), true);
    ov::setShown(childOf(buy, kBuyGems), true);
    ov::setShown(childOf(buy, kBuyFull), false);
    enableImage(buy, true);
  }
  // These texts are the entry's stored values, not decoration: entryInt reads them back when the
  // entry is clicked, and applyStep takes the expected state from them.
  ov::GameObject* info = childOf(entry, kInfo);
  setText(childOf(info, kInfoUnlocked), unlocked ? "1" : "0");
  setText(childOf(info, kInfoState), std::to_string(state));
  // For a locked entry this holds the level that opens it. With a lockLevel of 6 it stores 6, and
  // the click's toast then names level 6.
  setText(childOf(info, kInfoUnlock), std::to_string(unlocked ? unlock : lockLevel));
  setText(childOf(info, kInfoPrice), std::to_string(cost.price));
  if (unlocked) {
    if (state < 3) setImage(buy, CoinAndGemButtonSprite);
    ov::setShown(childOf(entry, kLock), false);
    ov::setShown(childOf(entry, kLockBadge), false);
  } else {
    // Runs after the state branch, so a locked entry shows its lock even where a state of 3 has
    // just hidden it.
    ov::setShown(childOf(entry, kLock), true);
    ov::GameObject* badge = childOf(entry, kLockBadge);
    ov::setShown(badge, true);
    if (ov::GameObject* label = badge ? badge->find("LevelText") : nullptr)
      setText(label, ov::Localization::localize("Level") + " " + std::to_string(lockLevel));
  }
  SetUpgradeImage(entry, state, unlocked);
}

void KitchenUpgrades::SetUpgradeImage(ov::GameObject* entry, int currentState, bool isUnlocked) {
  auto* picture = childOf(entry, kPicture);
  ov::Image* img = picture ? picture->getComponent<ov::Image>() : nullptr;
  if (shop_ == 1) {
    // Shop 1 has its own method because the Mixer's picture is also copied to the forced upgrade
    // overlay. The state is capped at 2 for all of this shop's items, so a finished item keeps the
    // picture of state 2.
    VegShop_SetUpgradeImageSprite(entry->name, img, std::min(currentState, 2), isUnlocked);
    return;
  }
  setEntryPicture(entry->name, img, currentState, isUnlocked);
}

void KitchenUpgrades::setEntryPicture(const std::string& code, ov::Image* img, int state, bool isUnlocked) {
  if (!img) return;
  // Set first, so a locked entry, an unknown code or an item without a picture name ends up blank
  // and does not keep an earlier picture.
  img->sprite = TransparentImage;
  const upgrades::ShopUpgradeSpec* shopRow = upgrades::shopSpec(shop_);
  const upgrades::ItemSpec* item = shopRow ? upgrades::itemSpec(*shopRow, code) : nullptr;
  if (!isUnlocked || !item || !*item->picture) return;
  // A fully upgraded entry shows its last step's picture; the bouquet maker its level.
  if (item->kind != upgrades::StepKind::Preference) state = std::min(state, 2);
  img->sprite = shopSprite(item->pictureAt(state));
}

// The shop's own bundle is asked before the shared one, so a name found in both comes from the
// shop. The result is null when neither has it or no bundle manager is alive.
ov::SpriteRef KitchenUpgrades::shopSprite(const std::string& name) const {
  AssetBundleManager* m = AssetBundleManager::bundleManagerInstance;
  if (!ov::alive(m)) return nullptr;
  for (const auto& p : {m->shopBundle, m->uiBundle})
    if (p)
      if (ov::SpriteRef s = p->sprite(name)) return s;
  return nullptr;
}

void KitchenUpgrades::VegShop_SetUpgradeImageSprite(const std::string& butonId, ov::Image* newUpdateImage, int state,
                                                    bool isUnlocked) {
  setEntryPicture(butonId, newUpdateImage, state, isUnlocked);
  // Follows the call above so that the overlay copies the new sprite and not the previous one.
  if (butonId == "Mixer" && newUpdateImage)
    if (ov::Image* help = VegShopMixerForceUpgradeHelpImage.get()) help->sprite = newUpdateImage->sprite;
}

void KitchenUpgrades::VegShop_SetUpgradingItemDetailsPanelImageAndTitle(const std::string& butonId, int state) {
  const upgrades::ItemSpec* item = upgrades::itemSpec(*upgrades::shopSpec(1), butonId);
  // An unknown code is shown as its own title with a transparent picture, whereas
  // setDetailsTitleAndPicture leaves both unchanged for the other shops.
  setTitle(UpgradingItemNameText.get(), item ? item->title : butonId);
  if (ov::Image* img = UpgradingItemImage.get())
    img->sprite = item && *item->picture ? shopSprite(item->pictureAt(state)) : TransparentImage;
  if (item && item->kind == upgrades::StepKind::Machine) {
    auto [time, capacity] = getMachineCapacityAndTime(item->row, getMachineStatus(item->row));
    PrepareTime = time;
    Capacity = capacity;
  }
}

void KitchenUpgrades::setDetailsTitleAndPicture(const std::string& name, int state) {
  if (shop_ == 1) {
    VegShop_SetUpgradingItemDetailsPanelImageAndTitle(name, state);
    return;
  }
  const upgrades::ShopUpgradeSpec* shopRow = upgrades::shopSpec(shop_);
  const upgrades::ItemSpec* item = shopRow ? upgrades::itemSpec(*shopRow, name) : nullptr;
  // A code outside the shop's tables changes neither.
  if (!item) return;
  setTitle(UpgradingItemNameText.get(), item->title);
  if (ov::Image* img = UpgradingItemImage.get())
    img->sprite = *item->picture ? shopSprite(item->pictureAt(state)) : TransparentImage;
}

// Uses the spec of shop 1 whichever shop is open, so that shop's file has to be the open one. The
// calls made here all come from shop 1 paths.
int KitchenUpgrades::getMachineStatus(const std::string& machineName) {
  return upgrades::UpgradeModel(*upgrades::shopSpec(1), *db_).machineStatus(machineName);
}

std::pair<int, int> KitchenUpgrades::getMachineCapacityAndTime(const std::string& machineName, int status) {
  return upgrades::UpgradeModel(*upgrades::shopSpec(1), *db_).machineCapacityAndTime(machineName, status);
}

// ------------------------------------------------------------------ recommendation

void KitchenUpgrades::RemoveFullyUpgradeItemsFromVegShop(std::vector<std::string>& names, std::vector<int>& states) {
  // The neverPicked list decides what goes; the states are not looked at. A state is erased
  // together with its name to keep both lists in step.
  for (const char* code : upgrades::shopSpec(1)->neverPicked) {
    for (std::size_t i = 0; i < names.size();) {
      if (names[i] == code) {
        // The index stays put after an erase, because the next name has moved into this position;
        // moving on would skip it.
        names.erase(names.begin() + long(i));
        if (i < states.size()) states.erase(states.begin() + long(i));
      } else {
        ++i;
      }
    }
  }
}

// Takes the names and states by value, so removing codes here leaves the panel's own lists
// complete.
void KitchenUpgrades::CheckRecommendedUpgrade(std::vector<std::string> names, std::vector<int> states,
                                              std::vector<ov::Ref<ov::GameObject>>& items) {
  if (shop_ == 1) RemoveFullyUpgradeItemsFromVegShop(names, states);
  if (names.empty()) return;
  upgrades::UpgradeModel model(*upgrades::shopSpec(shop_), *db_);
  std::vector<upgrades::Candidate> candidates;
  for (std::size_t i = 0; i < names.size(); ++i)
    candidates.push_back({states[i], model.FetchUpgradingItemRequiredCoinsGemsAndPrice(names[i], states[i])});
  // The result is a position in the filtered lists, which may differ from the entry's place in the
  // panel. That is why the name is passed on and the entry is found by it.
  int pick = upgrades::recommendedPosition(candidates, Wallet::total(Currency::Coins), Wallet::total(Currency::Gems), rng);
  ShowRecommendedUpgrade(names[std::size_t(pick)], items);
}

void KitchenUpgrades::ShowRecommendedUpgrade(const std::string& name, std::vector<ov::Ref<ov::GameObject>>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    ov::GameObject* entry = items[i].get();
    if (!ov::alive(entry)) continue;
    ov::GameObject* mark = childOf(childOf(entry, kBuy), kBuyRecommended);
    if (entry->name != name) {
      // Clearing the mark on entries with other names removes a recommendation left from an
      // earlier build.
      ov::setShown(mark, false);
      continue;
    }
    ov::GameObject* lock = childOf(entry, kLock);
    bool locked = lock && lock->activeSelf();
    // The state comes from the row at the same position as the entry; an entry beyond the rows
    // counts as state 0.
    int state = i < upgradeStateArray.size() ? upgradeStateArray[i] : 0;
    if (!locked && state != 3) ov::setShown(mark, true);
  }
}

// ------------------------------------------------------------------ clicks

int KitchenUpgrades::entryInt(ov::GameObject* entry, std::size_t infoChild) {
  // Reads back a number that assaignButtonValues stored in the entry. A missing child or text
  // gives 0, so such an entry counts as locked.
  return textInt(textOf(childOf(childOf(entry, kInfo), infoChild)));
}

void KitchenUpgrades::UpgradeItemClick(ov::GameObject* entry) {
  if (!ov::alive(entry)) return;
  // A buy-button press counts for this click only, however it ends.
  bool buyNow = isCoinsAndGemsButtonClicked;
  isCoinsAndGemsButtonClicked = false;
  if (OffersGameOver* o = OffersGameOver::live()) ov::setShown(o->TimeForUpgradeTextHint.get(), false);
  if (std::optional<shell::HomeScreenView> home = shell::homeScreen()) ov::setShown(home->TimeForUpgradeTextHint.get(), false);
  if (InApp_NoAds* store = services::live<InApp_NoAds>()) {
    std::string shopName = store->GetShopName();
    services::events().LogAnalyticsFunnelEvents(
        "button_all", {entry->name + "_kitchen_upgrades_panel", shopName, std::to_string(store->level_number)});
  }
  // Kept beyond this click: setDetails and applyStep read it, and so does Upgrade when the details
  // panel's button is pressed later.
  clickedEntry = entry;
  upgradingItemInfo = childOf(entry, kInfo);
  upgradingItemUpgradeButton = childOf(entry, kBuy);
  bool unlocked = entryInt(entry, kInfoUnlocked) == 1;
  int state = entryInt(entry, kInfoState);
  int unlock = entryInt(entry, kInfoUnlock);
  // Only machine items of shop 1 fill these two in setDetails. For other items they must be 0, so
  // that the last entry's preparation time is not compared.
  PrepareTime = 0;
  Capacity = 0;
  ov::setShown(priceChange.get(), false);
  ov::setShown(timeChange.get(), false);
  if (!unlocked) {
    services::events().ShowToast(localized("Unlocks At level") + " " + std::to_string(unlock));
    return;
  }
  if (state > 2) return;
  // Needed even when the details panel stays closed, because the buy path below takes its prices
  // from the texts filled in here.
  setDetails(entry->name, state);
  if (forcedUpgradePending()) {
    // While the free step is pending, a click on another entry ends here.
    if (entry->name != "Mixer") return;
    // Raised just around this purchase; UpdateCoinsAndGems reads it to record that the forced step
    // is done.
    forcedPurchase_ = true;
    isAnyItemUpdaradedOnPanelOpen_ = true;
    purchase(entry, 0, 0);
    forcedPurchase_ = false;
    return;
  }
  if (!buyNow) {
    if (Offers* o = services::live<Offers>()) o->ShowUpgradingItemDetailsPanel();
    return;
  }
  int coins = textInt(UpgradeButtonCoinsText.get()), gems = textInt(UpgradeButtonGemsText.get());
  if (!upgrades::checkCoinsAndGemsHaving(gems, coins)) {
    showShortFunds(gems);
    return;
  }
  // Set before purchase, because purchase ends by rebuilding the panel and the rebuild checks this
  // flag.
  isAnyItemUpdaradedOnPanelOpen_ = true;
  purchase(entry, coins, gems);
}

void KitchenUpgrades::setDetails(const std::string& name, int state) {
  // Comes first because for a machine of shop 1 it sets PrepareTime, which the time lines below
  // show and compare.
  setDetailsTitleAndPicture(name, state);
  ov::GameObject* buy = upgradingItemUpgradeButton.get();
  setText(UpgradeButtonCoinsText.get(), textOf(childOf(buy, kBuyCoins)) ? textOf(childOf(buy, kBuyCoins))->text : "0");
  setText(UpgradeButtonGemsText.get(), textOf(childOf(buy, kBuyGems)) ? textOf(childOf(buy, kBuyGems))->text : "0");
  // One dot is filled for each step already bought: at state 2 the first two are filled and the
  // third is empty.
  for (std::size_t i = 0; i < 3; ++i)
    if (ov::Image* dot = UpgradeItemStateChild[i].get())
      dot->sprite = int(i) < state ? UpgradeItemStateFillSprite : UpgradeItemStateEmptySprite;
  int price = entryInt(clickedEntry.get(), kInfoPrice);
  int nextPrice = upgrades::UpgradeModel(*upgrades::shopSpec(shop_), *db_)
                      .FetchUpgradingItemRequiredCoinsGemsAndPrice(name, state + 1)
                      .price;
  // A change is shown if there is a current price and the next step alters it: 20 to 25 shows,
  // while 20 to 20 and 0 to 25 do not.
  bool priceDue = price != 0 && price != nextPrice;
  setText(CurrentPriceText.get(), std::to_string(price));
  setText(UpgradablePriceText.get(), std::to_string(nextPrice));
  ov::setShown(priceChange.get(), priceDue);
  setText(CurrentTimeText.get(), std::to_string(PrepareTime));
  int nextTime = 0;
  const upgrades::ItemSpec* item = upgrades::itemSpec(*upgrades::shopSpec(shop_), name);
  ov::GameObject* timeLine = CurrentTimeText ? CurrentTimeText->gameObject()->parent() : nullptr;
  if (shop_ == 1) {
    ov::setShown(timeLine, true);
    if (item && item->kind == upgrades::StepKind::Machine) {
      // The current time was read for the present status, so adding 1 gives the time after this
      // upgrade.
      nextTime = getMachineCapacityAndTime(item->row, getMachineStatus(item->row) + 1).first;
      setText(UpgradableTimeText.get(), std::to_string(nextTime));
      ov::setShown(timeChange.get(), nextTime != PrepareTime);
    }
  } else {
    ov::setShown(timeLine, false);
  }
  // The grid appears if the price or the time changes. For an item without a preparation time both
  // times are 0, so the price alone decides.
  ov::setShown(UpgradeItemPriceAndTimeGrid.get(), priceDue || (nextTime != PrepareTime && PrepareTime != 0));
}

// Meant for a price already found too high. If the gems are enough, the coins must be what is
// missing, so they need no comparison.
void KitchenUpgrades::showShortFunds(int gems) {
  // Gems first, one popup only.
  if (Wallet::total(Currency::Gems) < gems) services::sharedPanels().ShowInsufficientGemsErrorPanel();
  else services::sharedPanels().ShowInsufficientCoinsErrorPanel();
}

void KitchenUpgrades::Upgrade() {
  // Works on the entry of the last click, whose setDetails call filled the two price texts read
  // below. Without a live clicked entry nothing is bought.
  ov::GameObject* entry = clickedEntry.get();
  if (!ov::alive(entry)) return;
  int coins = textInt(UpgradeButtonCoinsText.get()), gems = textInt(UpgradeButtonGemsText.get());
  if (!upgrades::checkCoinsAndGemsHaving(gems, coins)) {
    showShortFunds(gems);
    return;
  }
  // The funds have been checked by now, so a press that cannot be paid leaves the details panel
  // open and this flag untouched.
  isAnyItemUpdaradedOnPanelOpen_ = true;
  services::sharedPanels().CloseUpgradingItemDetailsPanel();
  if (Offers* o = services::live<Offers>()) o->ResetUpgradeButtonHighlightAnimation();
  purchase(entry, coins, gems);
}

void KitchenUpgrades::purchase(ov::GameObject* entry, int coins, int gems) {
  ov::setShown(childOf(childOf(entry, kBuy), kBuyRecommended), false);
  if (applyStep(entry->name, coins, gems)) ov::setShown(childOf(entry, kUpgraded), true);
  // Runs after a failed purchase too, so an entry whose texts had fallen behind the file gets its
  // real state back.
  InitializeKitchenItems();
}

// ------------------------------------------------------------------ the step

bool KitchenUpgrades::applyStep(const std::string& itemName, int coins, int gems) {
  const upgrades::ShopUpgradeSpec* shopRow = upgrades::shopSpec(shop_);
  if (!shopRow) return false;
  int entryState = entryInt(clickedEntry.get(), kInfoState);
  // The stored state belongs to the clicked entry. For an item of another name -1 is sent, which
  // differs from a stored 0, 1 or 2, so UpdateCoinsAndGems refuses the step.
  if (clickedEntry && clickedEntry->name != itemName) entryState = -1;
  return UpdateCoinsAndGems(itemName, entryState, coins, gems);
}

void KitchenUpgrades::NextButtonClick() {
  services::sharedPanels().CloseKitchenUpgradePanel();
  // Puts the two buttons back to Close visible and Next hidden before the level moves on.
  ov::setShown(CloseButton.get(), true);
  ov::setShown(NextButton_.get(), false);
  int scene = shell::activeSceneNumber();
  // Outside scenes 1 to 5 no level is looked up, and the press just closes the panel.
  if (scene >= 1 && scene <= 5)
    if (std::optional<shell::LevelView> level = shell::levelOf(scene); level && level->control)
      level->control->GameOver_NextButtonClick();
}

void KitchenUpgrades::UpgradePageFreeRewardVideoButtonClicked() {
  if (forcedUpgradePending()) return;
  OffersGameOver* o = OffersGameOver::live();
  if (!o) return;
  if (ov::Button* b = o->WatchVideoConfirmButton.get()) {
    // The confirm button belongs to another panel and is used again on each opening. Without this,
    // listeners would pile up and one press would ask for several videos.
    b->onClick.removeAllListeners();
    // The listener may run after this object has gone, so it holds a Ref and tests it when
    // pressed.
    ov::Ref<KitchenUpgrades> self(this);
    b->onClick.addListener([self] {
      if (KitchenUpgrades* k = self.get()) k->Rewarded_video_upgrade_page_ad();
    });
  }
  setText(o->WatchVideoConfirmRewardCount.get(),
          ov::Localization::localize("Watch video Ad to receive\n<color=blue>200</color> Coins\n <color=blue>2</color> Gems"));
  services::panelStack().ShowPanel(o->WatchVideoConfirmPanel.get());
}

void KitchenUpgrades::Rewarded_video_upgrade_page_ad() {
  shell::videos().show(shell::Video::UpgradePage);
}

}  // namespace orchava

namespace orchava {

bool KitchenUpgrades::UpdateCoinsAndGems(const std::string& itemName, int entryState, int coins, int gems) {
  const upgrades::ShopUpgradeSpec* shopRow = upgrades::shopSpec(shop_);
  if (!shopRow || !db_) return false;
  upgrades::UpgradeModel model(*shopRow, *db_);
  // The spec is dereferenced only if model.sells has accepted the item. An item the panel does not
  // offer is refused before the wallet is touched.
  if (!model.sells(itemName) || !upgrades::itemSpec(*shopRow, itemName)->inPanel) return false;
  bool stale = false;
  int stateBefore = 0;
  const bool forced = forcedPurchase_;
  // The database is handed to the wallet only for shops whose spec asks for a wallet copy.
  Wallet wallet(shopRow->walletCopy ? db_.get() : nullptr);
  Bought bought = wallet.purchase({coins, gems}, db_.get(), [&](PurchaseWrites& w) {
    // The entry's texts may be older than the file: the state is read again here.
    stateBefore = model.stateOf(itemName);
    // The price shown was for the state the entry displayed. If the entry says 1 and the file says
    // 2, that price belongs to an earlier step, so the purchase is called off.
    if (stateBefore >= 3 || stateBefore != entryState) {
      stale = true;
      return false;
    }
    // Written through the same PurchaseWrites as the step and after the state check, so a refused
    // stale purchase does not mark the forced upgrade as done.
    if (forced) w.setInt(kForcePref, 1);
    return model.applyStep(itemName, w);
  });
  if (bought == Bought::CannotPay) {
    showShortFunds(gems);
    return false;
  }
  if (bought != Bought::Yes) {
    // An outdated entry gets no message, since the rebuild in purchase corrects it; other failures
    // show the toast.
    if (!stale) services::events().ShowToast(kNotSavedToast);
    return false;
  }
  services::sharedPanels().UpdateCoinsDiamonds();
  if (forced) {
    // The step is saved at this point, so the overlay here and the matching help on the home
    // screen, if there is one, can go.
    ov::setShown(VegShopMixerForceUpgradeHelp_.get(), false);
    if (std::optional<shell::HomeScreenView> home = shell::homeScreen()) ov::setShown(home->ForceUpgradeButtonHelp.get(), false);
  }
  if (shopRow->upgradedToast) services::events().ShowToast(localized("Upgraded"));
  if (shop_ == 1)
    if (InApp_NoAds* store = services::live<InApp_NoAds>()) {
      std::string shopName = store->GetShopName();
      services::events().LogAnalyticsFunnelEvents(
          "button_all", {itemName + "_upgraded_kitchen_upgrade_panel", shopName, std::to_string(store->level_number)});
    }
  // Reached only after a completed purchase. stateBefore was read inside it, so a step from 1 to 2
  // is logged with 1.
  upgrades::logSpendEvents(*shopRow, "Kitchen_Upgrade", itemName, stateBefore, coins, gems, mainLevel_);
  upgrades::logPurchaseEvent(*shopRow, itemName);
  return true;
}

}  // namespace orchava
