#include "game/level/gameover/ThreeCustomersOffer.h"

#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/level/ViewSwitch.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/shell/PanelStack.h"
#include "game/level/gameover/GameOverDecision.h"
#include "game/persistence/Wallet.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {
using ov::setShown;
}

void ThreeCustomersOffer::showCharges() {
  ov::Text* t = threeCustomerCount.get();
  if (!t) return;
  std::string word = services::events().getLocalizingText("You have:");
  t->text = (word.empty() ? std::string("You have:") : word) + " " + std::to_string(ov::Prefs::getInt(kCharges));
}

void ThreeCustomersOffer::check3CustmerNeed() {
  auto* m = getComponent<LevelManagerCore>();
  if (!m || m->isGameOver) return;
  setShown(m->selectPopup.get(), false);
  if (LevelCustomers* c = ShopContext::levelCustomersOf(this)) {
    c->MoveAllCustomerToOutShop();
    c->collectAllCoins();
  }
  if (m->gainedCoins < m->figures().levelTarget) {
    // To the shop first: leaving the farm closes a popup there and resumes the level, which must
    // not release the offer's hold.
    if (ViewSwitch* v = getComponent<ViewSwitch>()) v->switchGameScene();
    m->pauseGameTime(LevelHold::continueOffer);
    ov::Time::timeScale = 1;  // the panel animates while the level stays held
    showCharges();
    ov::GameObject* panel = cus3AddPanel.get();
    ov::GameObject* inner = panel ? panel->child(0) : nullptr;
    if (inner) inner->localScale = {0, 0, 0};
    levelend::showPanel(panel);
    if (inner) ov::Tween::scale(inner, 1.f, 1).ease(ov::Ease::InOutBack);
    return;
  }
  setShown(m->pauseButton.get(), false);
  m->endLevel("the three-customers offer is not shown");
  if (auto* d = getComponent<GameOverDecision>()) d->starsChecking();
  if (ShopContext* ctx = ShopContext::of(this))
    if (LevelEndScreen* s = ctx->levelEndScreen.get()) s->checkIslevelSuccess();
}

void ThreeCustomersOffer::Add3Customers() {
  auto* m = getComponent<LevelManagerCore>();
  int charges = ov::Prefs::getInt(kCharges);
  if (!m || charges < 1) return;
  ov::Prefs::setInt(kCharges, charges - 1);
  ov::Prefs::save();
  // The customers were all sent out: the three are the ones left to serve, and the next comes
  // at once.
  if (LevelCustomers* c = ShopContext::levelCustomersOf(this)) c->newCustomerBatch(kCustomers);
  m->resumeGameTime();
  levelend::closePanel(cus3AddPanel.get());
}

void ThreeCustomersOffer::purchaseCustomers() {
  // The gems and the charges they buy are kept together or not at all.
  Bought bought = Wallet(nullptr).purchase({.gems = kPackGems}, nullptr, [](PurchaseWrites& w) {
    w.setInt(kCharges, ov::Prefs::getInt(kCharges) + kPackCharges);
    return true;
  });
  if (bought == Bought::CannotPay) {
    services::sharedPanels().ShowInsufficientGemsErrorPanel();
    return;
  }
  if (bought != Bought::Yes) return;
  ov::Prefs::save();
  showCharges();
  levelend::closePanel(purchaseCustomersPanel.get());
  services::sharedPanels().UpdateCoinsDiamonds();
}

void ThreeCustomersOffer::decline3Customers() {
  levelend::closePanel(cus3AddPanel.get());
  levelend::closePanel(purchaseCustomersPanel.get());
  ov::Time::timeScale = 1;
  if (auto* d = getComponent<GameOverDecision>()) d->beforeGameOverSteps();
}

}  // namespace orchava
