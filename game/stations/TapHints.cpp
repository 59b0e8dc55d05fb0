/*
 * Turns the idle count, the customers' wishes and the basket stock into which hint objects are
 * shown. The idle hint and the screen-switch check each start a routine that waits for the end of
 * the frame before it reads any state. On the idle path wishes() feeds mostWanted(), whose choice
 * goes to ShowTapHelp(); that hides every hint first, then points at a plate or basket, or hands
 * the code to madeItems. resetIdleTapHint() cancels a pending choice and zeroes the idle count.
 * The forced farm help also holds the level, and closeForcedHelps() lets it go.
 */
#include "game/stations/TapHints.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/CustomerService.h"
#include "game/farm/VegFarmManager.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/level/ViewSwitch.h"
#include "game/level/veg/VegParts.h"
#include "game/stations/BasketHub.h"
#include "game/stations/ServableItem.h"
#include "game/stations/veg/MachineController.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

constexpr const char* kSeedingHelpCompleted = "vegShopFarmSeedingHelpCompleted";
constexpr const char* kCropHelpCompleted = "vegShopFarmCropHelpCompleted";

bool farmTutorialsDone() {
  return ov::Prefs::getInt(kSeedingHelpCompleted) == 1 && ov::Prefs::getInt(kCropHelpCompleted) == 1;
}

}  // namespace

// Levels up to 2 wait 2 seconds, 3 to 9 wait 3, and 10 onward wait 5.
int idleThreshold(int mainLevel) { return mainLevel <= 2 ? 2 : mainLevel <= 9 ? 3 : 5; }

std::string mostWanted(const TapHintRow& row, const std::vector<std::string>& wishes) {
  if (row.ranking == WishRanking::groups) {
    std::vector<std::pair<std::string, int>> groups;  // in order of first occurrence
    for (const std::string& w : wishes) {
      auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == w; });
      if (it == groups.end()) groups.emplace_back(w, 1);
      else ++it->second;
    }
    std::string chosen;
    // Starting at 1 makes a code need two wishes to win, and the strict comparison leaves a tie to
    // the group met first. For A, B, B, A both reach 2 and A is chosen; for A, B, C no group wins
    // and the fallback returns A.
    int best = 1;
    for (const auto& [code, count] : groups)
      if (count > best) {
        chosen = code;
        best = count;
      }
    if (chosen.empty() && !wishes.empty()) chosen = wishes.front();
    return chosen;
  }
  auto count = [&](const std::string& code) { return int(std::count(wishes.begin(), wishes.end(), code)); };
  std::string chosen;
  int best = 0;
  for (std::size_t i = 0; i < row.order.size(); ++i) {
    int n = count(row.order[i]);
    // A later code must beat the best so far, so the row's order settles ties: with order X, Y,
    // the wishes Y, X give X, while Y, X, Y give Y.
    if (i == 0 ? n >= 1 : n > best) {
      chosen = row.order[i];
      best = n;
    }
  }
  // A total sums its codes and so can beat each of them: one wish for each of two codes gives a
  // best of 1, but their total reaches 2 and its name is returned instead of a code.
  for (const WishTotal& t : row.totals) {
    int n = 0;
    for (const std::string& code : t.codes) n += count(code);
    if (n > best) {
      chosen = t.name;
      best = n;
    }
  }
  return chosen;
}

// Each hint is kept twice: paired with its station for hintOf(), and in the flat list that a reset
// hides. If a station is added again, the lookup still returns its first hint.
void TapHints::addHint(ov::GameObject* station, ov::GameObject* hint) {
  if (!station || !hint) return;
  stationHints_.emplace_back(station, hint);
  hints.push_back(hint);
}

ov::GameObject* TapHints::hintOf(const ov::GameObject* station) const {
  for (const auto& [s, h] : stationHints_)
    if (s.get() == station) return h.get();
  return nullptr;
}

bool TapHints::showHintOf(const ov::GameObject* station) {
  ov::GameObject* h = station ? hintOf(station) : nullptr;
  if (!h) return false;
  h->setActive(true);
  return true;
}

// --- the idle tap hint -----------------------------------------------------------------------------

LevelManagerCore* TapHints::manager() const {
  auto* m = getComponent<LevelManagerCore>();
  return ov::alive(m) ? m : nullptr;
}

const TapHintRow& TapHints::row() const {
  // A row handed in wins over the manager's shop; with neither, the Veg row is used, so there is a
  // row to read even in a bare scene.
  if (shopRow) return *shopRow;
  LevelManagerCore* m = manager();
  return tapHintRow(m ? m->shopNumber() : kVegShop);
}

int TapHints::mainLevel() const {
  LevelManagerCore* m = manager();
  return m ? m->figures().mainLevel : 0;
}

bool TapHints::shopShown() const {
  LevelManagerCore* m = manager();
  return m && ov::shown(m->secondCamera.get());
}

// The parameter is ignored; the idle time is read from the manager's own counter.
void TapHints::showCustomersMostDemandingItem(int) {
  LevelManagerCore* m = manager();
  if (!m) return;
  // Equality rather than >= means that a count already past the threshold starts nothing until a
  // reset brings it back to 0.
  if (shopShown() && m->idleTimeInSeconds == idleThreshold(mainLevel())) {
    ov::Debug::log(" IDLE:- IN SHOP");
    pointAtMostWanted();
  }
  if (row().farmSeedingHand && ov::shown(m->mainCamera.get()) && m->idleTimeInSeconds == 2) {
    ov::Debug::log(" IDLE:- IN FARM");
    if (farmTutorialsDone()) startRoutine(seedingHand());
  }
}

void TapHints::pointAtMostWanted() {
  LevelManagerCore* m = manager();
  if (!m) return;
  // Stopping the earlier routine keeps two choices from pending at once. The handle is stored on
  // the manager, where resetIdleTapHint() finds it to cancel.
  if (m->customersMostDemandingItemHelpCoroutine.running()) stopRoutine(m->customersMostDemandingItemHelpCoroutine);
  m->customersMostDemandingItemHelpCoroutine = startRoutine(mostDemandedItem());
}

std::vector<std::string> TapHints::wishes() const {
  std::vector<std::string> out;
  LevelManagerCore* m = manager();
  if (!m) return out;
  for (const ov::Ref<ov::GameObject>& ref : m->activeCustomers) {
    // Customers add their wishes in activeCustomers order, which decides the first wish and the
    // ties when mostWanted() ranks by groups.
    ServableCustomer* c = ServableCustomer::on(ref.get());
    if (c && c->isOnSeat) c->outstandingWishes(out);
  }
  return out;
}

ov::Routine TapHints::mostDemandedItem() {
  co_await ov::endOfFrame();
  // Looked up after the wait, since the manager may have gone in the meantime.
  LevelManagerCore* m = manager();
  if (!m || m->activeCustomers.empty()) co_return;
  std::vector<std::string> wanted = wishes();
  // With nothing wanted, a ranking by groups leaves the hints as they are; a fixed order clears them.
  if (wanted.empty() && row().ranking == WishRanking::groups) co_return;
  std::string code = mostWanted(row(), wanted);
  ov::Debug::log(ov::cat("most demanded item: ", code));
  ShowTapHelp(code);
}

void TapHints::ShowTapHelp(const std::string& code) {
  // This also zeroes the idle count, so a player who stays idle can reach the threshold again and
  // have the choice made anew.
  resetIdleTapHint();
  if (code.empty()) return;
  // The tutorial's pointer already shows the next tap: a second hand would only compete with it.
  if (LevelManagerCore* m = manager(); m && use(m->seams().unlock).isPointerShown()) return;
  // A code with a basket in the hub is a raw item and ends here, even if no plate or stock was
  // found for it. Other codes, totals among them, go to the shop's own pointer.
  if (hub && hub->basket(code)) {
    pointAtRawItem(code);
    return;
  }
  if (madeItems) madeItems->point(*this, code);
}

bool TapHints::pointAtRawItem(const std::string& code) {
  BasketHub* h = hub.get();
  if (!h) return false;
  for (const ov::Ref<ov::GameObject>& plate : h->plates) {
    ServableItem* s = servableOn(plate.get());
    if (!s || s->itemCode() != code || s->isItemInProcessing()) continue;
    // A place whose picture is still the empty one holds nothing to serve yet.
    if (ov::Image* img = s->plate.get(); img && img->sprite == s->emptySprite()) continue;
    // A matching plate without a hint does not end the search: the remaining plates and then the
    // basket are tried.
    if (showHintOf(plate.get())) return true;
  }
  const Basket* b = h->basket(code);
  return b && b->count >= 1 && showHintOf(b->tray.get());
}

void TapHints::resetIdleTapHint() {
  LevelManagerCore* m = manager();
  if (m) {
    m->idleTimeInSeconds = 0;
    // A routine left pending would show a hand after the tap that was meant to hide it.
    if (m->customersMostDemandingItemHelpCoroutine.running()) stopRoutine(m->customersMostDemandingItemHelpCoroutine);
  }
  for (auto& h : hints) ov::setShown(h, false);
}

// Runs every frame because a hand may already be showing when the pointer appears, which the test
// in ShowTapHelp() cannot catch.
void TapHints::lateUpdate() {
  // The tutorial's pointer, once it shows, is the one hand on the floor.
  LevelManagerCore* m = manager();
  if (!m || !use(m->seams().unlock).isPointerShown()) return;
  for (auto& h : hints) ov::setShown(h, false);
}

ov::Routine TapHints::seedingHand() {
  co_await ov::endOfFrame();
  if (VegFarmManager* f = vegParts(this).farm.get()) f->ShowLeastCountHavingItem();
}

// --- the screen-switch help ------------------------------------------------------------------------

void TapHints::checkForScreenSwitchHelp(int remainingSeconds) { startRoutine(screenSwitchCheck(remainingSeconds)); }

ov::Routine TapHints::screenSwitchCheck(int remainingSeconds) {
  ov::Debug::log("CheckForScreenSwitchHelp IN");
  co_await ov::endOfFrame();
  LevelManagerCore* m = manager();
  if (!m) co_return;
  LevelManagerCore::FarmNews news = m->farmNews();
  if (shopShown()) {
    // Both messages go to the same indicator, so ready crops take precedence over an empty basket.
    if (news.ready) ScreenSwitchHelp(false, kCropsReady);
    else if (IsAnyBasketItemsEmpty()) ScreenSwitchHelp(false, kGoToFarm);
    if (IsAllBasketItemsEmpty()) {
      // The toast belongs to the outer test: when the forced help is due but only 2 servable
      // customers are left, neither the help nor the toast appears.
      if (forcedFarmHelpDue(remainingSeconds)) {
        // Held only while enough customers are left to make the farm trip worth it.
        const LevelCustomers* c = ShopContext::levelCustomersOf(this);
        if (ov::GameObject* help = forceGoToFarmHelp(); help && c && c->servableCustomers() > 2) {
          // Paired with the release in closeForcedHelps(); a way of closing the help that skips it
          // would leave the level held.
          m->hold(LevelHold::help, "go to the farm: every basket is empty");
          if (services::panelStack().keepsPanels()) services::panelStack().ShowPanel(help);
          else help->setActive(true);
        }
      } else if (!ov::shown(forceGoToFarmHelp()) && toastDue(this, kGoToFarm)) {
        use(m->seams().host).playToast(kGoToFarm);
      }
    }
    // Must follow the indicator calls above, because ScreenSwitchHelp() hides the juice help and
    // this sets it again from the current stock.
    CheckJuiceMakingHelp();
  } else if (ov::shown(m->mainCamera.get()) && news.seededOrCollected && !IsAllBasketItemsEmpty()) {
    ScreenSwitchHelp(true, kGoToShop);
  }
}

void TapHints::ScreenSwitchHelp(bool isFarm, const std::string& msg) {
  LevelManagerCore* m = manager();
  ViewSwitch* v = m ? m->getComponent<ViewSwitch>() : nullptr;
  if (!v) return;
  ov::GameObject* indicator = isFarm ? v->FarmToShopHelpIndicaror.get() : v->JumpToFarmHelpIndicator.get();
  if (!indicator) return;
  // The label is optional: an indicator without a "Text" child is still shown.
  if (ov::GameObject* t = indicator->find("Text"))
    if (auto* text = t->getComponent<ov::Text>()) text->setTerm(msg);
  indicator->setActive(true);
  if (!isFarm) ov::setShown(juiceMakeHelp(), false);
}

bool TapHints::forcedFarmHelpDue(int remainingSeconds) const {
  LevelManagerCore* m = manager();
  int upTo = row().forcedFarmHelpUpToMainLevel;
  // The two time tests pass at 20, 30, 40 and so on, but not at 10 or 0, so the help does not come
  // up in the last seconds. The caller has already found every basket empty.
  return m && upTo > 0 && mainLevel() <= upTo && remainingSeconds % 10 == 0 && remainingSeconds >= 11 &&
         !m->isGameOver && !ov::shown(forceGoToFarmHelp()) && IsAllTableTopItemsEmpty() && !m->isHelp &&
         ov::Prefs::getInt(kCropHelpCompleted) == 1;
}

bool TapHints::IsAllTableTopItemsEmpty() const {
  const BasketHub* h = hub.get();
  if (!h) return true;
  for (const ov::Ref<ov::GameObject>& plate : h->plates) {
    const ServableItem* s = servableOn(plate.get());
    if (!s) continue;
    // A code or a picture alone is enough to count the plate as occupied, so a plate where only
    // one of the two is set still blocks the forced help.
    if (!s->itemCode().empty() && s->itemCode() != ServableItem::kUntagged) return false;
    if (const ov::Image* img = s->plate.get(); img && img->sprite != s->emptySprite()) return false;
  }
  return true;
}

ov::GameObject* TapHints::forceGoToFarmHelp() const {
  LevelManagerCore* m = manager();
  ViewSwitch* v = m ? m->getComponent<ViewSwitch>() : nullptr;
  return v ? v->ForceGoToFarmHelp.get() : nullptr;
}

ov::GameObject* TapHints::forceGoToShopHelp() const {
  LevelManagerCore* m = manager();
  ViewSwitch* v = m ? m->getComponent<ViewSwitch>() : nullptr;
  return v ? v->ForceGoToShopHelp.get() : nullptr;
}

ov::GameObject* TapHints::juiceMakeHelp() const {
  if (row().juiceHelpLessons.empty()) return nullptr;
  MachineController* mc = vegParts(this).machines.get();
  return mc ? mc->JuiceMakeHelp.get() : nullptr;
}

void TapHints::CheckJuiceMakingHelp() {
  const TapHintRow& r = row();
  if (r.juiceHelpLessons.empty()) return;
  ov::GameObject* help = juiceMakeHelp();
  if (!help) return;
  int main = mainLevel();
  auto lesson = std::find_if(r.juiceHelpLessons.begin(), r.juiceHelpLessons.end(),
                             [&](const auto& l) { return l.first == main; });
  // A main level without a lesson hides the help, whereas an unfinished lesson, tested next,
  // leaves it as it stands.
  if (lesson == r.juiceHelpLessons.end()) {
    help->setActive(false);
    return;
  }
  // Before the level's lesson is done the help is the lesson's own.
  if (ov::Prefs::getInt(lesson->second) != 1) return;
  // A row with juice lessons must list the tomato basket first and must have at least one basket,
  // since front() is undefined on an empty list.
  const Basket* tomato = hub ? hub->basket(r.baskets.front().code) : nullptr;
  MachineController* mc = vegParts(this).machines.get();
  help->setActive(tomato && ov::shown(tomato->tray.get()) && tomato->count > 0 && mc && mc->getFreeGlassStatus() &&
                  !isJuiceMachineBusy);
}

void TapHints::CheckRequiredItemCount(const std::string& itemTag) {
  LevelManagerCore* m = manager();
  const Basket* b = hub ? hub->basket(itemTag) : nullptr;
  if (!m || !b || b->count >= 1 || !shopShown()) return;
  ScreenSwitchHelp(false, m->farmNews().ready ? kCropsReady : kGoToFarm);
}

// The test avoids releasing the hold when no forced help is open. closeForcedHelps() has no such
// test, because the panel stack may have hidden the help before it runs.
void TapHints::CloseForcedScreenSwitchHelp() {
  if (ov::shown(forceGoToFarmHelp()) || ov::shown(forceGoToShopHelp())) closeForcedHelps();
}

void TapHints::closeForcedHelps() {
  LevelManagerCore* m = manager();
  for (ov::GameObject* help : {forceGoToFarmHelp(), forceGoToShopHelp()}) {
    if (!help) continue;
    services::panelStack().ClosePanel(help);
    // Needed for a help that was activated directly, as screenSwitchCheck() does when the panel
    // stack keeps no panels.
    help->setActive(false);
  }
  if (m) m->release(LevelHold::help, "the forced help was closed");
}

void TapHints::resetScreenSwitchHelps() {
  LevelManagerCore* m = manager();
  if (!m) return;
  // Cleared together with the indicators, or old news could bring them back at the next check.
  m->clearFarmNews();
  if (ViewSwitch* v = m->getComponent<ViewSwitch>()) {
    v->stripAfterToast = false;
    ov::setShown(v->JumpToFarmHelpIndicator, false);
    ov::setShown(v->FarmToShopHelpIndicaror, false);
  }
}

void TapHints::showJumpToFarmHelp() {
  LevelManagerCore* m = manager();
  ViewSwitch* v = m ? m->getComponent<ViewSwitch>() : nullptr;
  // An indicator already on screen keeps its message, so "Crops Ready" is not replaced by "Go to
  // Farm" here.
  if (v && !ov::shown(v->JumpToFarmHelpIndicator.get())) ScreenSwitchHelp(false, kGoToFarm);
}

// The pointers refer into the row, so they must not outlive it. Each basket returned was found in
// the hub, which is why the two stock checks below use hub->basket() without a null test.
std::vector<const HintBasket*> TapHints::basketsInPlay() const {
  std::vector<const HintBasket*> out;
  const BasketHub* h = hub.get();
  if (!h) return out;
  int main = mainLevel();
  for (const HintBasket& b : row().baskets) {
    const Basket* basket = h->basket(b.code);
    if (!basket) continue;
    if (b.fromMainLevel == 0 ? ov::shown(basket->tray.get()) : main >= b.fromMainLevel) out.push_back(&b);
  }
  return out;
}

bool TapHints::IsAnyBasketItemsEmpty() const {
  for (const HintBasket* b : basketsInPlay())
    if (hub->basket(b->code)->count <= 0) return true;
  return false;
}

bool TapHints::IsAllBasketItemsEmpty() const {
  if (!hub) return row().allEmptyWithoutHub;
  std::vector<const HintBasket*> inPlay = basketsInPlay();
  // With no basket in play the loop below would find no stock and answer true, sending the player
  // to the farm for nothing.
  if (inPlay.empty()) return false;
  for (const HintBasket* b : inPlay)
    if (hub->basket(b->code)->count > 0) return false;
  return true;
}

}  // namespace orchava
