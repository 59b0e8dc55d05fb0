/*
 * Sells locked plots and closes farm popups on a tap of the open land. A tap on a lock goes to
 * PlotLand, which checks the level gate, shows the price and pauses the game; unlockPlant then
 * buys what that tap selected. The selection and price are kept in members between the two steps,
 * so assaignValues must come before unlockPlant, and the popup's closing resumes the game.
 */
#include "game/farm/PlotLand.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/farm/FarmPlot.h"
#include "game/farm/FarmShared.h"
#include "game/farm/PlotController.h"
#include "game/farm/PlotFarmSide.h"
#include "game/farm/PlotKind.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/level/ShopProfile.h"
#include "game/persistence/Wallet.h"
#include "game/shell/FingerTouch.h"
#include "game/shell/Services.h"

namespace orchava {

void PlotLock::onMouseUpAsButton() {
  // A tap on a widget drawn over the lock belongs to the widget and must not open the unlock popup
  // as well.
  if (ov::Input::isPointerOverWidget()) return;
  assaignValues();
}

void PlotLock::assaignValues() {
  if (PlotLand* c = controller.get()) c->assaignValues(*this);
}

PlotLand::PlotLand(const PlotKind& kind) : lockOverlays(kind.codes.size()), kind_(&kind) {}
GrainLand::GrainLand() : PlotLand(grainPlots()) {}
FlowerLand::FlowerLand() : PlotLand(flowerPlots()) {}
FruitLand::FruitLand() : PlotLand(fruitPlots()) {}

void PlotLand::enableLock(const std::string& code) {
  for (std::size_t i = 0; i < kind_->codes.size(); ++i)
    if (kind_->codes[i].first == code)
      for (auto& lock : lockOverlays[i]) ov::setShown(lock, true);
}

int PlotLand::mainLevel() const {
  const PlotFarmSide* s = side.get();
  // Without a side the level counts as 0, so every lock with a gate stays closed.
  return s ? s->store->mainLevel() : 0;
}

void PlotLand::assaignValues(const PlotLock& lock) {
  int gate = kind_->gateOf(lock.plantName);
  // The gate level itself is enough: with a gate of 11, level 10 gets the toast and level 11 opens
  // the popup. The early return comes before the pause, so there is nothing to resume.
  if (gate > 0 && mainLevel() < gate) {
    services::events().ShowToast(kGateToast + std::to_string(gate));
    return;
  }
  farm::showPanel(unlockPopup.get());
  services::sharedPanels().ShowCoinsAndDaimondsPanel();
  plantId = lock.plantId;
  plant = lock.plant;
  plantName = lock.plantName;
  // Has to follow the assignment of plantName, which the price is looked up by.
  returnReqCoinsandGems();
  if (PlotFarmSide* s = side.get())
    if (LevelManagerCore* m = s->manager.get()) m->pauseGameTime();
}

void PlotLand::returnReqCoinsandGems() {
  PlotFarmSide* s = side.get();
  if (!s) return;
  // The price depends on the kind's state, which each purchase raises by one, so the next plot of
  // the same kind is priced from the new state.
  int state = s->store->kindState(plantName);
  auto [coins, gems] = s->store->priceOf(plantName, state);
  reqCoins = coins;
  reqGems = gems;
  if (ov::Text* t = reqCoinsDisplay.get()) t->text = std::to_string(reqCoins);
  if (ov::Text* t = reqGemsDisplay.get()) t->text = std::to_string(reqGems);
}

// The rows and the spend are one purchase, so a plot is never paid for and lost, nor opened
// unpaid, whatever stops the game.
void PlotLand::unlockPlant() {
  PlotFarmSide* s = side.get();
  if (!s) return;
  // Coins are tested first, so a player short of both sees only the coins panel. Either refusal
  // leaves the unlock popup open and the game paused.
  if (Wallet::total(Currency::Coins) < reqCoins) {
    services::sharedPanels().ShowInsufficientCoinsErrorPanel();
    return;
  }
  if (Wallet::total(Currency::Gems) < reqGems) {
    services::sharedPanels().ShowInsufficientGemsErrorPanel();
    return;
  }
  int state = s->store->kindState(plantName);
  std::string row = kind_->rowNameOfLock(plantName);
  int rowId = kind_->rowIdOfLock(plantName, plantId);
  // The kind's new state, the plot row and the price go to the store in one call; a state of 2 is
  // handed over as 3. On any answer but Yes the plot stays out of play.
  if (s->store->buyPlot(plantName, state + 1, row, rowId, {.coins = reqCoins, .gems = reqGems}) != Bought::Yes) {
    ov::Debug::logError(ov::cat(kind_->plotClass, " plot ", plantName, " ", plantId,
                                " could not be written; nothing was spent"));
    return;
  }

  // The plot comes into play as its row: it saves under the name and id it carries.
  if (PlotController* p = plots.get()) {
    // Name and id are set before the object is shown below, so the plot does not become active
    // under an old identity. A lock that maps to no row leaves both untouched.
    if (ov::GameObject* g = plant.get()) {
      if (FarmPlot* plot = g->getComponent<FarmPlot>(); plot && !row.empty()) {
        plot->rowName = row;
        plot->rowId = rowId;
      }
      p->totalTrees.push_back(g);
    }
  }
  ov::setShown(plant, true);
  // A currency that was not charged is not logged: a price of 50 coins and 0 gems sends one event.
  if (reqCoins >= 1) logSpend("Coins", reqCoins);
  if (reqGems >= 1) logSpend("Gems", reqGems);
  services::sharedPanels().UpdateCoinsDiamonds();
  use(ShopContext::seamsOf(this).levelEnd).displayTotaCoinsAndGems();
  closePopupAndResume();
}

void PlotLand::logSpend(const char* currency, int amount) const {
  const PlotFarmSide* s = side.get();
  int level = s ? s->store->currentPlayingLevel() : 0;
  services::events().LogAnalyticsFunnelEvents(
      "spend_virtual_currency", {currency, std::to_string(amount), "UnlockFields", "plant", std::to_string(plantId),
                                 kind_->shopName, std::to_string(level)});
}

void PlotLand::closeUnlockPopup() { closePopupAndResume(); }

void PlotLand::closePopupAndResume() {
  // Shared by cancelling and buying, so both undo what opening did: the panel, the currency
  // display and the pause.
  farm::closePanel(unlockPopup.get());
  services::sharedPanels().HideCoinsAndDaimondsPanel();
  if (PlotFarmSide* s = side.get())
    if (LevelManagerCore* m = s->manager.get()) m->resumeGameTime();
}

void Land::awake() {
  if (ov::Scene* sc = gameObject()->scene()) currentScene = sc->buildIndex();
}

void Land::onMouseUpAsButton() {
  if (!ov::Input::isPointerOverWidget()) deactivatePopUp();
}

void Land::deactivatePopUp() {
  PlotFarmSide* s = PlotFarmSide::of(this);
  ShopContext* ctx = ShopContext::of(this);
  // The farm side's manager is preferred; the scene context's manager serves scenes that have no
  // such side.
  LevelManagerCore* m = s ? s->manager.get() : ctx ? ctx->manager.get() : nullptr;
  // Only build indexes 2 to 5 react to the tap; elsewhere, or without a manager, it does nothing.
  if (currentScene < 2 || currentScene > 5 || !m) return;
  ov::GameObject* popup = m->currentPopUp.get();
  if (!ov::shown(popup)) return;
  // Set only when a popup is really being closed, so a tap on bare land with nothing open leaves
  // the flag alone.
  if (FingerTouch* t = ShopContext::touchOf(this)) t->isAnyPopupOnFarmCanvas = true;
  popup->setActive(false);
}

}  // namespace orchava
