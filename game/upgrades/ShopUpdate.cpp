/*
 * Runs one shop's upgrade screen: it shows each item's state, describes the selected item and
 * sells its next step. On showing, states are loaded from the shop's file into text children of
 * the buttons, and a selection parses those texts back to fill the information area. The selection
 * also leaves behind the button, its item code and the coin and gem cost, which the purchase then
 * uses, so a purchase needs a selection first. The purchase compares the file's state with the
 * shown one inside the wallet's unit, then updates the button and selects it again to price the
 * following step.
 */
#include "game/upgrades/ShopUpdate.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/UiDatabase.h"
#include "game/persistence/Wallet.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/Services.h"

namespace orchava {

using namespace shop_update_button;
using upgrades::ItemSpec;
using upgrades::StepKind;

namespace {

// Null for a dead parent or an index past its children, so lookups can be nested, as in
// childOf(childOf(button, kValues), kValueState), without checking each level.
ov::GameObject* childOf(ov::GameObject* go, std::size_t i) {
  return ov::alive(go) && i < go->childCount() ? go->child(i) : nullptr;
}

ov::Text* textOf(ov::GameObject* go) { return ov::alive(go) ? go->getComponent<ov::Text>() : nullptr; }

void setText(ov::Text* t, const std::string& s) {
  if (t) t->text = s;
}

// Reads back a number that assaignButtonValues wrote. A missing text or one that does not start
// with a number gives 0, because from_chars leaves v untouched when nothing matches.
int textInt(ov::GameObject* go) {
  ov::Text* t = textOf(go);
  int v = 0;
  if (t) std::from_chars(t->text.data(), t->text.data() + t->text.size(), v);
  return v;
}

// Falls back to the term itself when the lookup returns an empty text.
std::string localized(const std::string& term) {
  std::string t = services::events().getLocalizingText(term);
  return t.empty() ? term : t;
}

}  // namespace

void ShopUpdate::onEnable() {
  if (!db) return;
  // The file may have moved on since the last showing (the kitchen panel sells the same steps).
  std::string selected = prevButton ? prevButton->name : "";
  // This clears prevButton, which is why the selected name is copied first and the selection is
  // restored by name below.
  initializeAllButtons();
  // After a package change the old name is dropped, so no button matches it and the shop's first
  // button is selected.
  if (isAssetBundleChannged) {
    isAssetBundleChannged = false;
    selected.clear();
  }
  // The two loops start once; a later showing leaves them going.
  if (!loopsStarted_) {
    loopsStarted_ = true;
    if (ov::GameObject* fx = farmFx.get())
      ov::Tween::rotate(fx, fx->rotation() - 360, 10).ease(ov::Ease::Linear).loops(-1);
    if (ov::GameObject* d = displayImage.get()) ov::Tween::punchScale(d, {0.1f, -0.2f, 0}, 3).loops(-1);
  }
  for (auto& b : allButtons)
    if (b && b->name == selected) return ButtonClick(childOf(b.get(), kValues));
  if (extraButton && extraButton->name == selected) return ButtonClick(childOf(extraButton.get(), kValues));
  FirstButtonClick();
}

// Null while another shop's package is loaded; callers assign that null to their image as it is.
ov::SpriteRef ShopUpdate::sprite(const std::string& name) const {
  // Only this shop's package names this shop's pictures.
  AssetBundleManager* m = AssetBundleManager::bundleManagerInstance;
  return ov::alive(m) && m->downloadedShopBundleNum == shop_ ? m->shopSprite(name) : nullptr;
}

void ShopUpdate::initializeAllButtons() {
  upgrades::UpgradeModel model(row(), *db);
  std::vector<upgrades::ItemRow> rows;
  try {
    mainLevel = model.mainLevel(mainLevel);
    rows = model.itemRows();
  } catch (const std::exception& e) {
    // A failed read leaves the buttons and the current selection as they were.
    ov::Debug::logError(std::string("The upgrade screen cannot read its shop's file: ") + e.what());
    return;
  }
  for (std::size_t i = 0; i < rows.size() && i < allButtons.size(); ++i) {
    ov::GameObject* b = allButtons[i].get();
    // A button that is not this row's keeps what the scene gave it.
    if (!ov::alive(b) || b->name != rows[i].name) continue;
    bool unlocked = upgrades::isUnlocked(row(), rows[i], mainLevel);
    assaignButtonValues(b, unlocked ? 1 : 0, rows[i].state, upgrades::lockLevel(row(), rows[i], mainLevel));
    setLook(b, unlocked ? 1 : 0, false);
    fillTheDots(b, rows[i].state, dotFillSprite, dotEmptySprite);
    showFace(b, rows[i].state);
  }
  // These items have no item row: their state comes from stateOf, and they count as unlocked from
  // the start (status 1, unlock level 1).
  for (const ItemSpec& item : row().prefItems) {
    ov::GameObject* b = extraButton.get();
    if (!ov::alive(b) || b->name != item.code) continue;
    int state = model.stateOf(item.code);
    assaignButtonValues(b, 1, state, 1);
    setLook(b, 1, false);
    fillTheDots(b, state, dotFillSprite, dotEmptySprite);
    showFace(b, state);
  }
  // Status 2 means no look to restore: setLook ignores it, so the next ButtonClick does not
  // repaint an old selection.
  prevButtonStatus = 2;
  prevButton = nullptr;
}

void ShopUpdate::showFace(ov::GameObject* button, int state) {
  const ItemSpec* item = upgrades::itemSpec(row(), button->name);
  ov::GameObject* face = childOf(button, 0);
  ov::GameObject* pic = face ? face->find("Picture") : nullptr;
  ov::Image* img = pic ? pic->getComponent<ov::Image>() : nullptr;
  if (!img || !item || !*item->picture) return;
  // Row items use the state 2 picture for state 3 as well; preference items pass their state
  // through uncapped.
  if (item->kind != StepKind::Preference) state = std::min(state, 2);
  img->sprite = sprite(item->pictureAt(state));
}

// The texts under kValues are the button's only record of its values; ButtonClick and updateItem
// parse them again, so they must stay plain numbers.
void ShopUpdate::assaignButtonValues(ov::GameObject* button, int status, int state, int unlock) {
  ov::GameObject* values = childOf(button, kValues);
  setText(textOf(childOf(values, kValueStatus)), std::to_string(status));
  setText(textOf(childOf(values, kValueState)), std::to_string(state));
  setText(textOf(childOf(values, kValueUnlock)), std::to_string(unlock));
}

void ShopUpdate::setLook(ov::GameObject* button, int status, bool selected) {
  ov::Image* img = ov::alive(button) ? button->getComponent<ov::Image>() : nullptr;
  if (!img || (status != 0 && status != 1)) return;
  img->sprite = status == 1 ? (selected ? buttonSelectActiveSprite : buttonActiveSprite)
                            : (selected ? buttonSelectDisableSprite : buttonDisableSprite);
}

// States 0 to 2 show the dots, with the first `state` of them filled: state 2 fills dots 0 and 1.
// State 3 swaps the dots for the kFull child, and a state outside 0..3 changes nothing.
void ShopUpdate::fillTheDots(ov::GameObject* button, int state, const ov::SpriteRef& fill, const ov::SpriteRef& empty) {
  ov::GameObject* dots = childOf(button, kDots);
  if (state < 0 || state > 3) return;
  ov::setShown(dots, state < 3);
  ov::setShown(childOf(button, kFull), state == 3);
  for (std::size_t i = 0; dots && i < dots->childCount(); ++i)
    if (ov::Image* d = dots->child(i)->getComponent<ov::Image>()) d->sprite = int(i) < state ? fill : empty;
}

void ShopUpdate::FirstButtonClick() {
  std::size_t first = std::size_t(row().homeFirstButton);
  if (first < allButtons.size())
    if (ov::GameObject* info = childOf(allButtons[first].get(), kValues)) ButtonClick(info);
}

ov::GameObject* ShopUpdate::selectedInfo() const { return childOf(prevButton.get(), kValues); }

void ShopUpdate::ButtonClick(ov::GameObject* info) {
  if (!ov::alive(info) || !info->parent()) return;
  ov::GameObject* button = info->parent();
  int status = textInt(childOf(info, kValueStatus));
  int state = textInt(childOf(info, kValueState));
  int unlock = textInt(childOf(info, kValueUnlock));
  // The old button is unselected before the new one is painted. When both are the same button, the
  // reverse order would leave it looking unselected.
  setLook(prevButton.get(), prevButtonStatus, false);
  setLook(button, status, true);
  displayInformation(status, unlock, button->name, state);
  prevButton = button;
  prevButtonStatus = status;
}

void ShopUpdate::displayInformation(int status, int unlokNo, const std::string& buttonName, int state) {
  if (status == 1) {
    ov::setShown(titleObject.get(), true);
    ov::setShown(unlockedPanel.get(), true);
    ov::setShown(lockedPanel.get(), false);
    // Must come after the panels are switched: for a finished item it turns them back to the
    // locked panel with the "fully Updated" text.
    assaignInformation(buttonName, state);
  } else if (status == 0) {
    ov::setShown(titleObject.get(), false);
    ov::setShown(unlockedPanel.get(), false);
    ov::setShown(lockedPanel.get(), true);
    setText(unlocksLevelText.get(), localized("Unlocks At level") + "\n" + std::to_string(unlokNo));
  }
}

// Prices the step out of `state`, or shows the finished text once the state reaches the item's
// top. In the finished case it returns early, leaving reqCoins, reqGems and currentButtonID from
// the earlier selection.
void ShopUpdate::assaignCoinsAndGemsValues(const std::string& buttonId, int state) {
  const ItemSpec* item = upgrades::itemSpec(row(), buttonId);
  const int top = item && item->kind == StepKind::Preference ? item->prefTop : 3;
  if (state >= top) {
    ov::setShown(titleObject.get(), false);
    setText(informationTitleText.get(), "");
    setText(unlocksLevelText.get(), localized("Is fully Updated"));
    ov::setShown(lockedPanel.get(), true);
    ov::setShown(unlockedPanel.get(), false);
    return;
  }
  ov::setShown(titleObject.get(), true);
  if (item && item->kind == StepKind::Preference) {
    std::size_t i = std::size_t(std::clamp(state, 0, 3));
    reqCoins = item->homeCoins[i];
    // With the flag set, a listed 3 gems is charged as 30; without it, as 3.
    reqGems = item->homeGems[i] * (item->homeGemsTimesTen ? 10 : 1);
  } else {
    upgrades::StepCost c = upgrades::UpgradeModel(row(), *db).FetchUpgradingItemRequiredCoinsGemsAndPrice(buttonId, state);
    reqCoins = c.coins;
    reqGems = c.gems * 10;
  }
  currentButtonID = buttonId;
  setText(coinsUpdateText.get(), std::to_string(reqCoins));
  setText(gemsUpdateText.get(), std::to_string(reqGems));
}

void ShopUpdate::assaignInformation(const std::string& butonId, int state) {
  assaignCoinsAndGemsValues(butonId, state);
  const ItemSpec* item = upgrades::itemSpec(row(), butonId);
  const int top = item && item->kind == StepKind::Preference ? item->prefTop : 3;
  // The finished text is already showing here, so the title and picture are left alone.
  if (state >= top || !item) return;
  if (ov::Text* t = informationTitleText.get()) {
    t->text = item->title;
    t->setTerm(item->title);
    // Puts the plain title back if setting the term left the text empty.
    if (t->text.empty()) t->text = item->title;
  }
  if (ov::Image* img = newUpdateImage.get()) img->sprite = *item->picture ? sprite(item->pictureAt(state)) : nullptr;
}

bool ShopUpdate::checkCoinsAndGemsHaving() { return upgrades::fundsOrPopup(reqGems, reqCoins); }

void ShopUpdate::updateItem() {
  ov::GameObject* button = prevButton.get();
  // currentButtonID is set only when a cost is worked out, so a locked item selected after another
  // one fails this match and cannot be bought at the other's price.
  if (!db || !ov::alive(button) || button->name != currentButtonID) return;
  const std::string code = currentButtonID;
  if (code == row().lockedBelowLevel3 && mainLevel <= 2) {
    services::events().ShowToast(kPlatesToast);
    return;
  }
  if (!checkCoinsAndGemsHaving()) return;
  const ItemSpec* item = upgrades::itemSpec(row(), code);
  if (!item) {
    // Nothing of this shop's: nothing is stepped or charged.
    upgrades::logPurchaseEvent(row(), code);
    return;
  }
  const int top = item->kind == StepKind::Preference ? item->prefTop : 3;
  // The state that reqCoins and reqGems were priced for; the purchase compares it with the file's.
  const int shown = textInt(childOf(childOf(button, kValues), kValueState));
  if (ov::Image* img = newUpdateImage.get())
    if (PanelsManager* p = PanelsManager::instance) {
      ov::Vec3 at = img->gameObject()->localPosition;
      p->makeItemAnimate(at, img->sprite, img->gameObject()->parent());
    }
  upgrades::UpgradeModel model(row(), *db);
  int before = 0;
  bool stale = false;
  Wallet wallet(row().walletCopy ? db.get() : nullptr);
  // Returning false from the callback refuses the purchase. `stale` tells a refusal over a changed
  // state from a failed write, since both end up as something other than Yes. For example, if the
  // button shows 1 but the file holds 2, the price belongs to the wrong step, so nothing is sold
  // and the screen reloads.
  Bought bought = wallet.purchase({reqCoins, reqGems}, db.get(), [&](PurchaseWrites& w) {
    // The button's state may be older than the file: read again here.
    before = model.stateOf(code);
    if (before >= top || before != shown) {
      stale = true;
      return false;
    }
    return model.applyStep(code, w);
  });
  // The earlier funds check passed but the wallet could not pay, so the check runs again to bring
  // up its popup.
  if (bought == Bought::CannotPay) {
    checkCoinsAndGemsHaving();
    return;
  }
  if (bought != Bought::Yes) {
    if (!stale) {
      services::events().ShowToast("The upgrade could not be saved, nothing was charged. Please try again.");
      return;
    }
    // Bought elsewhere meanwhile: show what the file holds.
    initializeAllButtons();
    ButtonClick(childOf(button, kValues));
    return;
  }
  upgrades::logSpendEvents(row(), "Kitchen_Upgrade", code, before, reqCoins, reqGems, mainLevel);
  // The wallet view and its copy of the totals follow the master.
  if (UiDatabase* v = db1.get()) {
    v->updateCoins(Wallet::total(Currency::Coins));
    v->updateGems(Wallet::total(Currency::Gems));
  }
  services::sharedPanels().UpdateCoinsDiamonds();
  // `before` is the state read inside the unit, so the button now shows the stored step without
  // another read of the rows. The unlock level is carried over from the button's own text.
  assaignButtonValues(button, 1, before + 1, textInt(childOf(childOf(button, kValues), kValueUnlock)));
  fillTheDots(button, before + 1, dotFillSprite, dotEmptySprite);
  // Selecting the same button again refreshes the title, picture and cost for the next step, or
  // shows the finished text if that was the last one.
  prevButtonStatus = 2;
  ButtonClick(childOf(button, kValues));
  upgrades::logPurchaseEvent(row(), code);
}

}  // namespace orchava
