// The help side of FlowerUnlock: the lessons of levels 1, 3, 9 and 12 (a step lit over a dim
// veil, held at a seated customer until the station that closes it is used), the level-16
// pointers and the level-1 trip to the farm and back, the script of FlowerTutorialScript.h
// played on the shared runner.
#include "game/home/flower/FlowerTutorialHelp.h"

#include <algorithm>
#include <utility>
#include "engine/core/Time.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/level/CustomerService.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ServingFlight.h"
#include "game/level/ShopContext.h"
#include "game/shell/FingerTouch.h"
#include "game/stations/flower/FlowerProductController.h"

namespace orchava {

namespace ft = flowertutorial;

namespace {

// The pointer goes this far above the station a step points at.
constexpr float kAbove = 150;
// A pointer whose place is higher than this (design units) points at the counter.
constexpr float kCounterTop = -100;
constexpr float kBubbleBelow = -390;

std::size_t lessonIndex(int level) {
  for (std::size_t i = 0; i < std::size(ft::kLessons); ++i)
    if (ft::kLessons[i].level == level) return i;
  return std::size(ft::kLessons);
}

// The picture a station shows: its own image, or its first child's.
ov::Image* pictureOf(ov::GameObject* go, bool firstChild) {
  if (!go) return nullptr;
  if (firstChild) go = go->childCount() > 0 ? go->child(0) : nullptr;
  return go ? go->getComponent<ov::Image>() : nullptr;
}

}  // namespace

// --- small parts -----------------------------------------------------------------------------------

bool FlowerTutorialHelp::lessonShowing(int level) const {
  std::size_t i = lessonIndex(level);
  return i < showing_.size() && showing_[i];
}

void FlowerTutorialHelp::setLessonShowing(int level, bool on) {
  std::size_t i = lessonIndex(level);
  if (i < showing_.size()) showing_[i] = on;
}

bool FlowerTutorialHelp::lessonDone(int level) const {
  const ft::Lesson* l = ft::lesson(level);
  return l && TutorialRunner::done(l->key);
}

void FlowerTutorialHelp::setSwipePause(bool on) {
  if (FingerTouch* f = ShopContext::touchOf(manager_.get())) f->isPause = on;
}

void FlowerTutorialHelp::startCustomers() {
  if (LevelManagerCore* m = manager_.get(); m && !m->isGameStarted) m->enableCustomers();
}

void FlowerTutorialHelp::light(ft::Light l, bool on) {
  if (l == ft::Light::none) return;
  ov::GameObject* h = lights[std::size_t(l)].get();
  if (!h) return;
  if (on) {
    const ov::Ref<ov::GameObject>* at = nullptr;
    switch (l) {
      case ft::Light::abq1: at = &ABq1; break;
      case ft::Light::roseBasket: at = &RFlower; break;
      case ft::Light::plate1: at = &plate1; break;
      case ft::Light::paperBunch: at = &bokehPapers; break;
      case ft::Light::basketBouquet: at = &basketBokehGrop; break;
      case ft::Light::giftTray: at = &giftCardTray; break;
      case ft::Light::roseSelect: break;
      case ft::Light::none: break;
    }
    if (at && *at) h->setPosition((*at)->position());
  }
  h->setActive(on);
  bool any = std::any_of(lights.begin(), lights.end(), [](const ov::Ref<ov::GameObject>& r) { return ov::shown(r); });
  ov::setShown(helpVeil, any);
}

void FlowerTutorialHelp::raiseCustomers(bool raised) {
  ov::GameObject* group = CustomersWaitingGo.get();
  auto* canvas = group ? group->getComponent<ov::Canvas>() : nullptr;
  if (!canvas || raised == raised_) return;
  // Above the help canvas while a step holds, back in its place after.
  if (raised) customersOrder_ = canvas->sortingOrder;
  ov::GameObject* veil = helpVeil.get();
  auto* overlay = veil && veil->parent() ? veil->parent()->getComponent<ov::Canvas>() : nullptr;
  canvas->sortingOrder = raised ? (overlay ? overlay->sortingOrder + 1 : customersOrder_ + 10) : customersOrder_;
  raised_ = raised;
}

ov::GameObject* FlowerTutorialHelp::targetOf(ft::Target t) const {
  FlowerProductController* h = hub.get();
  switch (t) {
    case ft::Target::none: return nullptr;
    case ft::Target::abq1: return ABq1.get() && ABq1->parent() ? ABq1->parent() : ABq1.get();
    case ft::Target::roseBasket: return RFlower.get();
    case ft::Target::plate1: return plate1.get();
    case ft::Target::paperBunch: return bokehPapers.get();
    case ft::Target::basketBouquet: return basketBokehGrop.get();
    case ft::Target::giftTray: return giftCardTray.get();
    case ft::Target::newBouquet:
      if (h && h->currentBokehFree >= 0 && std::size_t(h->currentBokehFree) < h->totalBokehs.size())
        return h->totalBokehs[std::size_t(h->currentBokehFree)].get();
      return nullptr;
    case ft::Target::newVase:
      if (h && h->currentFlowerVaseBokehFree >= 0 &&
          std::size_t(h->currentFlowerVaseBokehFree) < h->totalFlowerVaseBokehs.size())
        return h->totalFlowerVaseBokehs[std::size_t(h->currentFlowerVaseBokehFree)].get();
      return nullptr;
    case ft::Target::roseChoice: {
      LevelManagerCore* m = manager_.get();
      ov::GameObject* popup = m ? m->selectPopup.get() : nullptr;
      return popup ? popup->find("RFlowerButton") : nullptr;
    }
  }
  return nullptr;
}

void FlowerTutorialHelp::pointAt(const ft::Step& s) {
  ov::GameObject* at = targetOf(s.target);
  TutorialRunner::point(pointer(), at ? at->position() : TutorialRunner::kStayPut, {0, kAbove, 0}, s.text, true);
  // Over the counter the bubble would sit behind the seated customers: it goes under the hand.
  if (ov::GameObject* icon = helpIcon.get())
    if (ov::GameObject* bubble = icon->find("Bubble"))
      bubble->localPosition.y = icon->localPosition.y > kCounterTop ? kBubbleBelow : 0;
}

void FlowerTutorialHelp::pointFarm(const std::string& msg) { TutorialRunner::pointAtPlot(farmPointer(), farmPlot.get(), msg); }

bool FlowerTutorialHelp::seatedCustomerWants(const char* code) const {
  LevelManagerCore* m = manager_.get();
  if (!m || !code) return false;
  std::vector<std::string> wishes;
  for (const ov::Ref<ov::GameObject>& ref : m->activeCustomers) {
    const ServableCustomer* c = ServableCustomer::on(ref.get());
    if (!c || !c->isOnSeat) continue;
    wishes.clear();
    c->outstandingWishes(wishes);
    if (std::find(wishes.begin(), wishes.end(), code) != wishes.end()) return true;
  }
  return false;
}

bool FlowerTutorialHelp::closerUsable(const std::string& id) const {
  FlowerProductController* h = hub.get();
  auto freeBouquetPlace = [h] {
    return h && std::any_of(h->bokehLocks.begin(), h->bokehLocks.end(), [](const ov::Ref<ov::GameObject>& l) {
             return l && !l->activeSelf();
           });
  };
  if (id == "Show ABq1 Help") return ABq1 && ov::shown(targetOf(ft::Target::abq1));
  if (id == "RFlowerBasketHelp" || id == "Item Drag Help") {
    const Basket* b = h ? h->basket("RFlower") : nullptr;
    bool onPlate = plate1 && plate1->name == "RFlower";
    return onPlate || (b && b->count > 0 && ov::shown(RFlower) && plate1);
  }
  if (id == "Bokeh Cover help") return ov::shown(bokehPapers) && freeBouquetPlace();
  if (id == "Basket Bokeh help") return ov::shown(basketBokehGrop) && freeBouquetPlace();
  if (id == "Gift Card help") return ov::shown(giftCardTray) && seatedCustomerWants("GCard");
  return true;
}

void FlowerTutorialHelp::holdFor(const std::string& id) {
  LevelManagerCore* m = manager_.get();
  if (!m || !closerUsable(id)) return;
  TutorialRunner::hold(m, id.c_str());
  raiseCustomers(true);
}

void FlowerTutorialHelp::endLesson(int level) {
  if (const ft::Lesson* l = ft::lesson(level)) TutorialRunner::setDone(l->key);
  setLessonShowing(level, false);
}

// --- the level's start -------------------------------------------------------------------------------

bool FlowerTutorialHelp::showUnlockPanel(int currentLevel) {
  LevelManagerCore* m = manager_.get();
  runner.levelStarts(m);
  playingLevel = currentLevel;
  setSwipePause(false);
  const ft::Step* s = ft::startStep(currentLevel);
  if (!s) return true;
  if (currentLevel != 1) {
    enableHelpIcon(currentLevel, s->id);
    return true;
  }
  if (!runner.isNewLevel || lessonDone(1)) return true;
  setSwipePause(true);
  // The trip to the farm brings each view's button back when it is due; with the trip taught
  // already nothing would, so they stay.
  if (m && !TutorialRunner::done(ft::kTripKey) && use(ShopContext::seamsOf(m).farmView).farmExists()) {
    ov::setShown(m->jumpToFarmButton, false);
    ov::setShown(m->jumpToShopButton, false);
  }
  enableHelpIcon(1, s->id);
  pointFarm(ft::kFarmStartText);
  help1Completed();
  return false;
}

void FlowerTutorialHelp::help1Completed() {
  if (!playing(1) || !runner.record("Level1Help")) return;
  setSwipePause(false);
  startCustomers();
  if (LevelManagerCore* m = manager_.get())
    if (ov::GameObject* b = m->jumpToShopButton.get(); b && b->childCount() > 0) b->child(0)->setActive(false);
}

void FlowerTutorialHelp::closeHelpWindow() { startCustomers(); }
void FlowerTutorialHelp::playHelpCustomers() { startCustomers(); }
void FlowerTutorialHelp::setHelpId(const std::string& id) { ov::Prefs::setInt(id, 1); }
int FlowerTutorialHelp::getHelpId(const std::string& id) { return ov::Prefs::getInt(id); }

// --- the stations' helps -------------------------------------------------------------------------------

bool FlowerTutorialHelp::isAnyHelpShowing() {
  return std::any_of(showing_.begin(), showing_.end(), [](bool b) { return b; });
}

bool FlowerTutorialHelp::isRoseBasketHelpShown() { return lit(ft::Light::roseBasket); }

bool FlowerTutorialHelp::enableHelpIcon(int levelReq, const std::string& uniqueID) {
  if (!playing(levelReq) || runner.recorded(uniqueID)) return false;
  if (ft::lesson(levelReq) && lessonDone(levelReq)) return false;
  const ft::Step* s = ft::step(uniqueID);
  if (!s) return false;
  // A lesson opens only where its stations can end it: it holds back every other tap meanwhile.
  // One that only a served item ends waits for a seated customer who wants that item.
  if (s->closedByServing && !seatedCustomerWants(s->closedByServing)) {
    pending_ = uniqueID;
    return false;
  }
  if (s->startsLesson && !closerUsable(uniqueID)) return false;
  // The rose basket's step follows the bouquet's: a customer seated while the bouquet's step
  // still shows gets it when that step closes.
  if (uniqueID == "RFlowerBasketHelp" && !runner.recorded("Disable ABq1 Help")) {
    roseStepDue_ = lessonShowing(1);
    return false;
  }
  runner.record(uniqueID);
  pointAt(*s);
  light(s->dims, false);
  light(s->lights, true);
  if (s->startsLesson) setLessonShowing(s->level, true);
  switch (s->then) {
    case ft::Then::none: break;
    case ft::Then::waitForSeat: waiting_ = uniqueID; break;
    case ft::Then::hold: holdFor(uniqueID); break;
  }
  return true;
}

void FlowerTutorialHelp::WaitUntillCustomerArriveToSeat() {
  if (!pending_.empty() && isCustomerOnSeat) {
    // A step that waits for its customer opens at that customer's seat, and holds at once.
    isCustomerOnSeat = false;
    if (seatedCustomerWants(ft::step(pending_) ? ft::step(pending_)->closedByServing : nullptr) &&
        enableHelpIcon(playingLevel, std::exchange(pending_, {})))
      isCustomerOnSeat = true;
  }
  if (waiting_.empty() || !isCustomerOnSeat) return;
  std::string id = std::exchange(waiting_, {});
  ShopContext* ctx = ShopContext::of(manager_.get());
  CustomerSpawner* sp = ctx ? ctx->spawner.get() : nullptr;
  ov::GameObject* seated = sp ? sp->customerWaitingParent.get() : nullptr;
  ov::GameObject* first = seated && seated->childCount() > 0 ? seated->child(0) : nullptr;
  if (!first) return;
  if (id == "Item Drag Help") {
    // Only a first customer with a two-item order holds the plate's step.
    auto* c = first->getComponent<CustomerCore>();
    if (!c || c->requiredProductsCount != 2) return;
  }
  isCustomerOnSeat = false;
  // Each highlight shows the picture its station shows now.
  struct Copy {
    ft::Light light;
    ov::GameObject* station;
    bool firstChild;  // the station's first child shows its picture
  };
  const Copy copies[] = {
      {ft::Light::abq1, ABq1.get(), true},
      {ft::Light::plate1, plate1.get(), false},
      {ft::Light::paperBunch, bokehPapers.get(), false},
      {ft::Light::basketBouquet, basketBokehGrop.get(), false},
      {ft::Light::giftTray, giftCardTray.get(), false},
  };
  for (const Copy& c : copies) {
    ov::Image* from = pictureOf(c.station, c.firstChild);
    ov::GameObject* h = lights[std::size_t(c.light)].get();
    ov::Image* to = h ? pictureOf(h->find("Picture"), false) : nullptr;
    if (from && to && from->sprite) {
      to->sprite = from->sprite;
      to->color = ov::Color::white();
    }
  }
  holdFor(id);
}

void FlowerTutorialHelp::followRoseChoice() {
  ov::GameObject* h = lights[std::size_t(ft::Light::roseSelect)].get();
  ov::GameObject* rose = ov::shown(h) ? targetOf(ft::Target::roseChoice) : nullptr;
  if (rose && rose->activeInHierarchy()) h->setPosition(rose->position());
}

void FlowerTutorialHelp::disabelIcon(int levelReq, const std::string& uniqueID) {
  if (!playing(levelReq) || runner.recorded(uniqueID)) return;
  runner.record(uniqueID);
  ov::setShown(helpIcon, false);
  if (ft::lesson(levelReq) && lessonDone(levelReq)) return;
  const ft::Close* c = ft::close(uniqueID);
  if (!c) return;
  light(c->dims, false);
  if (c->lightsRoseSelect) {
    // The flower choice's rose, as the choice shows it.
    ov::GameObject* h = lights[std::size_t(ft::Light::roseSelect)].get();
    ov::Image* to = h ? pictureOf(h->find("Picture"), false) : nullptr;
    if (ov::Image* from = pictureOf(RFlower.get(), false); from && to) {
      to->sprite = from->sprite;
      to->color = ov::Color::white();
    }
    light(ft::Light::roseSelect, true);
    followRoseChoice();
  }
  LevelManagerCore* m = manager_.get();
  if (c->closesFlowerChoice && m)
    if (auto* f = m->getComponent<ServingFlight>()) f->disableSelectPopup();
  if (c->endsLesson) endLesson(c->level);
  // The flower choice's close leaves a made bouquet and no step after it: the hand that points
  // at what the customers want comes now rather than after the idle wait.
  if (c->closesFlowerChoice && m) use(ShopContext::seamsOf(m).hints).pointAtMostWanted();
  // A step closed before its customer sat holds nothing when one does.
  if (const ft::Step* w = ft::step(waiting_); w && (c->endsLesson ? w->level == c->level : w->lights == c->dims))
    waiting_.clear();
  if (c->releases) {
    TutorialRunner::release(m, uniqueID.c_str());
    raiseCustomers(false);
    // A customer seated while the bouquet's step held gets the rose basket's step now.
    if (uniqueID == "Disable ABq1 Help" && std::exchange(roseStepDue_, false)) enableHelpIcon(1, "RFlowerBasketHelp");
  }
}

void FlowerTutorialHelp::customerOnSeat() {
  isCustomerOnSeat = true;
  // The rose basket's step comes at the next seat after the bouquet's, whenever that is.
  if (lessonShowing(1) && runner.recorded("Disable ABq1 Help")) enableHelpIcon(1, "RFlowerBasketHelp");
}

// --- the level-1 trip to the farm and back -------------------------------------------------------------

void FlowerTutorialHelp::showEnterFarmHelp() {
  ++helpFlowers;
  if (helpFlowers != showEnterFarmHelpAfterNoOfCustomer || !playing(1) || TutorialRunner::done(ft::kTripKey)) return;
  LevelManagerCore* m = manager_.get();
  if (!m || !m->jumpToFarmButton) return;
  ov::setShown(m->jumpToFarmButton, true);
  // The hold's release is a harvest on the farm behind the button: without a farm it would hold
  // for ever.
  if (!use(ShopContext::seamsOf(m).farmView).farmExists()) return;
  TutorialRunner::hold(m, "two roses served: to the farm");
  setSwipePause(false);
  TutorialRunner::showEnterHelp(enterFarm);
}

void FlowerTutorialHelp::showEnterShopHelp() {
  LevelManagerCore* m = manager_.get();
  if (playing(1) && !TutorialRunner::done(ft::kTripKey) && runner.record("EntertoShopHelp")) {
    TutorialRunner::setDone(ft::kTripKey);
    TutorialRunner::release(m, "the flowers were harvested");
    setSwipePause(false);
    TutorialRunner::showEnterHelp(enterShop);
  }
  if (m) ov::setShown(m->jumpToShopButton, true);
}

void FlowerTutorialHelp::EnterToFirstTimeinFarm(int level) {
  if (level != 1 || !runner.isNewLevel || runner.recorded("SwipeHelp")) return;
  setSwipePause(true);
  runner.record("SwipeHelp");
}

void FlowerTutorialHelp::disableEnterFarmHelp() {
  TutorialRunner::hideEnterHelp(enterFarm);
  disabelIcon(1, "Disable Enter Farm Help");
}

void FlowerTutorialHelp::disableEnterShopHelp() { TutorialRunner::hideEnterHelp(enterShop); }

bool FlowerTutorialHelp::isEnterHelpShown() const {
  return TutorialRunner::enterHelpShown(enterFarm) || TutorialRunner::enterHelpShown(enterShop);
}

// --- the farm pointer ------------------------------------------------------------------------------------

void FlowerTutorialHelp::enableFarmHelpIcon(int levelReq, const std::string& msg, const std::string& uniqueID) {
  if (!playing(levelReq) || !runner.record(uniqueID)) return;
  pointFarm(msg);
}

void FlowerTutorialHelp::disabelFarmHelpIcon(int levelReq) {
  if (playing(levelReq)) ov::setShown(farmHelpIcon, false);
}

void FlowerTutorialHelp::setFarmHelpText(const std::string& text) {
  if (ov::Text* t = farmHelpText.get()) t->text = text;
}

bool FlowerTutorialHelp::isPointerShown() { return ov::shown(helpIcon); }

bool FlowerTutorialHelp::isTutorialHelpIconShown() {
  // The pause stays open to a player whose level a step holds.
  return ov::shown(helpIcon) && !TutorialRunner::held(manager_.get());
}

}  // namespace orchava
