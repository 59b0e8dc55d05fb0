/*
 * Cuts fruit on request and collects the pieces in salad bowls. A bowl's popup choice goes to
 * cutFruits, which asks the cutter's getFruit or, for grapes, fetches the fruit straight to the
 * bowl. The cutter remembers the asking station in currentMachine, cuts the arriving fruit in a
 * routine and sends the board itself as the piece. The cutter stays busy until resetCutter, which
 * the bowl calls on accepting the piece, so a station that takes a piece must make that call or no
 * further fruit can be cut.
 */
#include "game/stations/fruit/FruitCutter.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/stations/fruit/FruitLookups.h"
#include "game/stations/fruit/FruitProductController.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {


FruitSpriteController* spritesOf(const ov::Ref<FruitProductController>& hub) {
  return hub ? hub->fruitSprtCtrl.get() : nullptr;
}

// The fruits the cutter cuts, their gates and their pieces.
struct CutRow {
  const char* fruit;
  // The lowest main level at which the fruit is cut, that level included: mango is refused at 6
  // and cut at 7.
  int mainLevel;
  // Becomes the name of the board's object, by which checkBowl recognises the piece.
  const char* piece;
};
constexpr CutRow kCuts[] = {{"Apple", 2, "AC"}, {"Mango", 7, "MC"}, {"Banana", 18, "BC"}};

const CutRow* cutOf(const std::string& fruit) {
  for (const CutRow& r : kCuts)
    if (fruit == r.fruit) return &r;
  return nullptr;
}

}  // namespace

// --- the cutter ----------------------------------------------------------------------------------

FruitItemDrag* FruitCutter::board() const {
  ov::Image* b = cuttingSprite.get();
  return b ? b->gameObject()->getComponent<FruitItemDrag>() : nullptr;
}

// Switches the taps of the cutter's own picture, not those of the board.
void FruitCutter::setOwnTaps(bool on) {
  if (auto* img = getComponent<ov::Image>()) img->raycastTarget = on;
}

bool FruitCutter::getFruit(const std::string& code, ov::GameObject* station) {
  // Refused before currentMachine is touched, so a second station can't take over the piece the
  // first is waiting for.
  if (isMachineActive) return false;
  currentMachine = station;
  FruitProductController* hub = fruitPrdCtrl.get();
  if (!hub || !hub->fetchTableFirst(code, gameObject())) return false;
  isMachineActive = true;
  return true;
}

bool FruitCutter::getCuttingFruitStatus(const std::string& code) const {
  // A fruit without a row, such as "Grape", is never cut at any level.
  const CutRow* r = cutOf(code);
  return r && fruitMainLevel(this) >= r->mainLevel;
}

void FruitCutter::ProcessOrder(ov::GameObject* item) {
  if (!ov::alive(item)) return;
  if (!getCuttingFruitStatus(item->tag)) {
    // Not cut as some other fruit: it goes back where it came from, and nobody waits for it.
    if (FruitProductController* hub = fruitPrdCtrl.get()) hub->giveBack(item);
    // The asking station still has isMachineActive set; cutRefused clears it so that the station
    // can ask again. This has to come before currentMachine is cleared.
    if (ov::GameObject* asking = currentMachine.get())
      for (const auto& c : asking->components())
        if (auto* r = dynamic_cast<FruitCutRequester*>(c.get())) r->cutRefused();
    currentMachine = nullptr;
    resetCutter();
    return;
  }
  // The fruit's tag is kept in holding because the routine needs it for the pictures and the piece
  // name after the item has been handed to the hub.
  holding = item->tag;
  currentCutterCount = cutterCount;
  acceptProduct(item);
  startRoutine(startCuttingFruit());
}

void FruitCutter::acceptProduct(ov::GameObject* item) {
  isEmpty = false;
  if (ov::Image* b = cuttingSprite.get())
    if (FruitSpriteController* s = spritesOf(fruitPrdCtrl)) b->sprite = s->returnSprite(item->tag);
  if (item->getComponent<FruitItemDrag>())
    if (FruitProductController* hub = fruitPrdCtrl.get()) hub->givenProductComplete(item, item->tag);
}

void FruitCutter::cutIntoPieces(int step) {
  if (ov::ParticleEffect* p = cuttingSplash.get()) p->play();
  if (ov::Image* b = cuttingSprite.get())
    if (FruitSpriteController* s = spritesOf(fruitPrdCtrl)) b->sprite = s->returnCuttingPiece(holding, step);
}

// With cutterCount 3 the pictures are those of steps 2, 1 and 0, one each 0.2 s, so the piece is
// ready after 0.6 s. The station is read and cleared before the piece leaves; without a station
// the piece stays on the board.
ov::Routine FruitCutter::startCuttingFruit() {
  while (currentCutterCount > 0) {
    co_await ov::seconds(kStepSeconds);
    --currentCutterCount;
    cutIntoPieces(currentCutterCount);
  }
  assaignName(holding);
  co_await ov::nextFrame();
  FruitItemDrag* piece = board();
  ov::GameObject* to = currentMachine.get();
  currentMachine = nullptr;
  if (piece && to) piece->ServeItemToMachine(to);
}

void FruitCutter::assaignName(const std::string& fruit) {
  // The cutter's own picture stops taking taps and the board takes them instead, until resetCutter
  // turns both round again.
  setOwnTaps(false);
  FruitItemDrag* b = board();
  if (!b) return;
  b->setTakesTaps(true);
  if (ov::Image* img = cuttingSprite.get()) img->raycastTarget = true;
  b->gameObject()->tag = "CuttingPlate";
  if (const CutRow* r = cutOf(fruit)) b->gameObject()->name = r->piece;
  isReady = true;
}

void FruitCutter::resetCutter() {
  ov::Debug::log("Reset Fruit Cutter");
  if (ov::Image* b = cuttingSprite.get())
    if (FruitSpriteController* s = spritesOf(fruitPrdCtrl)) b->sprite = s->emptySprite;
  isEmpty = true;
  isReady = false;
  setOwnTaps(true);
  if (FruitItemDrag* b = board()) b->setTakesTaps(false);
  // From here getFruit accepts a new request.
  isMachineActive = false;
}

// --- the salad bowls -----------------------------------------------------------------------------

bool SaladBowl::tapInstead() {
  ov::Debug::log("Salad bowl single tap");
  if (!isEmpty) {
    if (ov::GameObject* p = fruitSelectPopup.get()) p->setActive(false);
    serveItem();
    return true;
  }
  if (!isMachineActive)
    if (FruitShopGameManager* m = manager())
      if (auto* f = m->getComponent<ServingFlight>()) f->enableSelectPopup(fruitSelectPopup.get());
  return true;
}

void SaladBowl::cutFruits(const std::string& code) {
  services::sounds().playTapSound();
  if (ov::GameObject* p = fruitSelectPopup.get()) p->setActive(false);
  if (code == "Grape") {
    FruitProductController* hub = fruitPrdCtrl.get();
    if (!hub || !hub->fetchTableFirst(code, gameObject(), false)) return;
  } else {
    FruitCutter* cutter = fCutter.get();
    if (!cutter || !cutter->getFruit(code, gameObject())) return;
  }
  // Set only once the fetch or the cutter has accepted, so a failed request leaves the bowl open
  // to another tap.
  isMachineActive = true;
}

void SaladBowl::ProcessOrder(ov::GameObject* item) {
  // Cleared before the item is looked at, so the bowl stops waiting even if the item is gone or
  // refused.
  isMachineActive = false;
  if (!ov::alive(item)) return;
  if (!checkBowl(item)) {
    // A refused fruit goes back where it came from rather than being lost.
    if (FruitProductController* hub = fruitPrdCtrl.get()) hub->giveBack(item);
    return;
  }
  isEmpty = false;
  acceptProduct(item);
}

// Goes by the name, as each cut piece has the same tag "CuttingPlate". A bowl holds one of each
// fruit, so a second "AC" is refused; grapes need main level 10 or more.
bool SaladBowl::checkBowl(const ov::GameObject* item) const {
  const std::string& n = item->name;
  if (n == "AC") return !isBowlContains[0];
  if (n == "MC") return !isBowlContains[1];
  if (n == "Grape") return !isBowlContains[2] && fruitMainLevel(this) > 9;
  return false;
}

void SaladBowl::acceptProduct(ov::GameObject* item) {
  const std::string name = item->name;
  if (name != "Grape")
    if (FruitCutter* cutter = fCutter.get()) cutter->resetCutter();
  // Relies on checkBowl having passed the item: a name other than "AC" or "MC" is entered as
  // grapes.
  const std::size_t entry = name == "AC" ? 0 : name == "MC" ? 1 : 2;
  bowlContains[entry] = name == "AC" ? "A" : name == "MC" ? "M" : "G";
  isBowlContains[entry] = true;
  if (name == "Grape" && item->getComponent<FruitItemDrag>())
    if (FruitProductController* hub = fruitPrdCtrl.get()) hub->givenProductComplete(item, item->tag);
  if (ov::Image* b = bowl.get())
    if (ov::GameObject* first = b->gameObject()->child(0))
      if (auto* p = first->getComponent<ov::ParticleEffect>()) p->play();
  gameObject()->tag = setTag();
  setBowlSprite();
}

std::string SaladBowl::setTag() const {
  std::string letters;
  // Letters follow the entries, not the order of arrival: grapes first and then apple still give
  // "AGBowl".
  for (const std::string& l : bowlContains) letters += l;
  ov::Debug::log("TemTag is " + letters);
  return letters + "Bowl";
}

void SaladBowl::setBowlSprite() {
  if (!isBowlCode(gameObject()->tag)) return;
  if (ov::Image* b = bowl.get())
    if (FruitSpriteController* s = spritesOf(fruitPrdCtrl)) b->sprite = s->returnAssetSprite(gameObject()->tag);
}

void SaladBowl::resetBowl() {
  ov::Debug::log("Reset salad bowl");
  isEmpty = true;
  setTakesTaps(true);
  if (ov::Image* b = bowl.get())
    if (FruitSpriteController* s = spritesOf(fruitPrdCtrl)) b->sprite = s->returnAssetSprite("Bowl");
  // Both arrays are cleared together; a flag left set would make checkBowl refuse that fruit in
  // the next salad.
  bowlContains = {};
  isBowlContains = {};
}

}  // namespace orchava
