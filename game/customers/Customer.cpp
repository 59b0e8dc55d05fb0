/*
 * Drives one customer from the door to its seat and out again, for each of the five shops; what
 * differs between shops is read from the CustomerProfile. Enabling starts the walk, arrival at the
 * seat starts the patience timer, and the last item served or the end of patience turns the
 * customer towards the exit, where it is reset and deactivated. The walk, timer and face routines
 * run side by side and are steered by isOnSeat, goingOutShop and stopTime. Patience must be set
 * before the object is enabled, because onEnable derives the face's steps from it.
 */
#include "game/customers/Customer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "game/customers/CoinsCollect.h"
#include "game/customers/CustomerMenuItem.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/CustomerProfile.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/LevelScore.h"
#include "game/level/ShopContext.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

using ov::GameObject;

// The frame time averaged over the last frames, scaled by the time scale (the Veg walk).
float smoothedDeltaTime() {
  // The ring of samples is static, so all customers share it. Samples are stored unscaled and the
  // time scale is applied at the end, which lets a pause or speed change act at once instead of
  // being averaged in.
  constexpr int kFrames = 11;
  static float samples[kFrames] = {};
  static int count = 0, next = 0;
  static std::int64_t frame = -1;
  // Several customers can ask within one frame; just the first call stores a sample, or a single
  // frame would fill several slots of the ring.
  if (ov::Time::frameCount != frame) {
    frame = ov::Time::frameCount;
    samples[next] = ov::Time::unscaledDeltaTime;
    next = (next + 1) % kFrames;
    count = std::min(count + 1, kFrames);
  }
  float sum = 0;
  for (int i = 0; i < count; ++i) sum += samples[i];
  // Two samples of 0.01 and 0.03 s at time scale 2 give a mean of 0.02 and a result of 0.04.
  return count ? sum / float(count) * ov::Time::timeScale : ov::Time::deltaTime;
}

// The sheet picture each of the 25 expression frames shows. The sheet holds four moods, each an
// open-eyed picture and a blinking one (odd pictures).
constexpr int kSheetOfFrame[25] = {0, 1, 0, 1, 0, 0, 2, 3, 2, 3, 2, 2, 4, 5, 4, 4, 5, 4, 6, 7, 6, 7, 6, 6, 6};
// True for frames 1, 3, 7, 9, 13, 16, 19 and 21; a number outside 0 to 24 is no blink.
bool isBlink(int frame) { return frame >= 0 && frame < 25 && kSheetOfFrame[frame] % 2 == 1; }

constexpr ov::Color kDimmed{0.94f, 0.94f, 0.94f, 1};   // the customer's normal look
constexpr ov::Color kLeaving{0.9f, 0.9f, 0.9f, 1};     // the wish box of a leaving customer
constexpr ov::Vec3 kZoom{0.4f, 0.4f, 0.4f};
// Put on a wish entry once it is served, so that later items of the same kind no longer match it.
constexpr const char* kUntagged = "Untagged";

ov::Image* imageOf(GameObject* go) { return go ? go->getComponent<ov::Image>() : nullptr; }

template <class T>
void eraseRef(std::vector<ov::Ref<T>>& list, const T* item) {
  // Entries whose object is already gone are dropped as well, so an empty list means that nothing
  // live is left.
  std::erase_if(list, [item](const ov::Ref<T>& r) { return r.get() == item || !r; });
}


}  // namespace

// The profile is held by address and must outlive the customer.
CustomerCore::CustomerCore(int shop) : shop_(shop), profile_(&customerProfile(shop)) {}
CustomerCore::~CustomerCore() = default;

CustomerController::CustomerController() : CustomerCore(kVegShop) {}
AnimalCustomerController::AnimalCustomerController() : CustomerCore(kAnimalShop) {}
FruitCustomerController::FruitCustomerController() : CustomerCore(kFruitShop) {}
FlowerCustomerController::FlowerCustomerController() : CustomerCore(kFlowerShop) {}
GrainCustomerController::GrainCustomerController() : CustomerCore(kGrainShop) {}

CustomerCore* addCustomer(GameObject* go, int shop) {
  return customerProfile(shop).addCustomer(go);
}

// --- helpers ---------------------------------------------------------------------------------

void CustomerCore::outstandingWishes(std::vector<std::string>& out) const {
  // Codes are appended without clearing out first, and hidden entries are passed over.
  if (GameObject* g = shownGroup())
    for (std::size_t i = 0; i < g->childCount(); ++i)
      if (GameObject* entry = g->child(i); entry->activeSelf())
        // An entry being served reads as untagged while its check mark shows.
        if (std::string code = codeOf(entry); !code.empty() && code != kUntagged) out.push_back(code);
}

std::string CustomerCore::codeOf(const GameObject* go) const { return itemCode(*profile_, go); }

CustomerSpawner* CustomerCore::spawnerOf() const {
  // The spawner assigned to this customer goes first; the scene's spawner is the fallback.
  if (CustomerSpawner* s = spawner.get()) return s;
  return sceneSpawner(this);
}

LevelManagerCore* CustomerCore::manager() const {
  if (CustomerSpawner* s = spawnerOf()) return s->manager();
  return ShopContext::managerOf(this);
}

GameObject* CustomerCore::rootFrame() const {
  GameObject* go = gameObject();
  // Climbs until the parent is a top-level canvas and answers the object just below it. If there
  // is no such canvas, the topmost object is the answer.
  while (GameObject* p = go->parent()) {
    if (!p->parent() && p->getComponent<ov::Canvas>()) break;
    go = p;
  }
  return go;
}

float CustomerCore::barValue() const {
  const ov::Slider* t = customerTimer.get();
  return t ? t->value : 0.f;
}

float CustomerCore::barMax() const {
  const ov::Slider* t = customerTimer.get();
  return t ? t->maxValue : 0.f;
}

GameObject* CustomerCore::shownGroup() const {
  for (GameObject* g : {singleProduct.get(), twoProduct.get(), threeProduct.get()})
    if (g && g->activeSelf()) return g;
  return nullptr;
}

GameObject* CustomerCore::firstWanted(const std::string& code) const {
  if (code.empty() || code == kUntagged) return nullptr;
  // With two equal wishes the first one is answered; acceptProdut then takes it off the list, so
  // the next equal item reaches the second.
  for (const auto& e : requiredProducts)
    if (GameObject* g = e.get(); g && codeOf(g) == code) return g;
  return nullptr;
}

void CustomerCore::showFrame(int frame) {
  ov::Image* face = getComponent<ov::Image>();
  if (face && frame >= 0 && frame < 25) face->sprite = customerExpressions[std::size_t(frame)];
}

// --- set-up and enabling ---------------------------------------------------------------------

void CustomerCore::awake() {
  if (profile_->setUpAtCreation) setUp();
}

void CustomerCore::start() { setUp(); }

void CustomerCore::setUp() {
  // Shops that set up at creation come here from awake and again from start; the flag makes the
  // second call do nothing.
  if (setUpDone_) return;
  setUpDone_ = true;
  gameObjectImage = getComponent<ov::Image>();
  audioSource = getComponent<ov::AudioSource>();
  CheckBooster();
  customerExpressions2 = packageSheet("uiasset", spriteId);
  // A sheet with fewer pictures repeats its last one.
  for (std::size_t f = 0; f < customerExpressions.size(); ++f) {
    std::size_t i = std::size_t(kSheetOfFrame[f]);
    // With a sheet of six pictures, a frame that wants picture 7 gets min(7, 5) = 5.
    customerExpressions[f] =
        customerExpressions2.empty() ? nullptr : customerExpressions2[std::min(i, customerExpressions2.size() - 1)];
  }
  showFrame(0);
}

void CustomerCore::CheckBooster() {
  LevelManagerCore* m = manager();
  if (m && m->isFreezeTime)
    if (ov::Image* box = imageOf(customerWishBox.get())) box->sprite = FrozenBox;
}

void CustomerCore::onEnable() {
  CustomerSpawner* sp = spawnerOf();
  // Without a spawner the customer walks at the profile's lowest speed.
  movingSpeed = sp ? sp->returnCustomerSpeed() : profile_->speedMin;
  float p = float(customerPatienceTime);
  // A patience of 50 gives a step of 50 / 25 = 2 and a first target of 48: the face routine takes
  // its first step when the bar has fallen to 48.
  frameChangingValue = p / 25;
  frameChangeTarget = p - p / 25;
  startRoutine(updateCoroutine());
  ActivateVIPBooster();
}

void CustomerCore::onDisable() {
  // The object is used again for later visitors, so whatever one visit leaves behind is cleared
  // here: face frame, tip, wishes, reservations and medal.
  currentFrame = 0;
  tipsPaid = false;
  for (GameObject* g : {singleProduct.get(), threeProduct.get(), twoProduct.get()})
    if (g) g->setActive(false);
  productsRequiredId.clear();
  requiredProducts.clear();
  if (CustomerSpawner* sp = spawnerOf()) eraseRef(sp->totalActiveCustomers, gameObject());
  if (profile_->clearsVoiceOnDisable)
    if (ov::AudioSource* a = audioSource.get()) a->clip = nullptr;
  showFrame(0);
  freezItem.clear();
  if (GameObject* medal = VIPMedal.get()) medal->setActive(false);
  // A flight still marked for the last visitor must not hold the next one's patience.
  isServingToCustomer = false;
  customerWishBoxTargetItem = nullptr;
}

// --- the walk --------------------------------------------------------------------------------

ov::Routine CustomerCore::updateCoroutine() {
  for (;;) {
    if (!gameObject()->activeInHierarchy()) co_return;
    // The loop keeps running while the customer sits, doing nothing. Clearing isOnSeat in
    // setOutbound is therefore enough to make it walk again, without a second walk routine.
    if (!isOnSeat) {
      GameObject* go = gameObject();
      CustomerSpawner* sp = spawnerOf();
      if (sp && !sp->isFirstCustomerArrivedOnTable) {
        // The level's first customer is put at its seat at once.
        go->localPosition.x = customerSeat.x;
      } else {
        float s = smoothedDeltaTime();
        // k is 1 from s = 0.005 upwards and falls to 0 with s, for example 0.2 at s = 0.001. The
        // bobbing term has no factor s of its own, so k is what stops it when the time scale is 0.
        float k = ov::clamp01(200 * s);
        go->localPosition.x += s * float(movingSpeed) * float(direction) * k;
        go->localPosition.y += moveHeight * 0.125f * std::sin(10 * float(ov::Time::time)) * k;
        go->localPosition.z = 0;
      }
      checkSeatPosition();
      // checkSeatPosition deactivates the object when it reaches the exit, and the walk must end
      // with it.
      if (!gameObject()->activeInHierarchy()) co_return;
    }
    co_await ov::nextFrame();
  }
}

void CustomerCore::checkSeatPosition() {
  float x = gameObject()->localPosition.x;
  // The test depends on the walking direction and accepts overshoot: walking right to a seat at
  // 100, a step from 98 to 103 counts as arrival, and x is not pulled back.
  bool reached = direction == 1 ? x >= customerSeat.x : x <= customerSeat.x;
  if (!reached) return;
  isOnSeat = true;
  CustomerSpawner* sp = spawnerOf();
  if (profile_->firstHelpOnReachingTarget && sp) {
    TutorialPauses& help = use(ShopContext::seamsOf(sp).tutorialPauses);
    if (help.isFirstHelpShow()) help.showFirstHelp();
  }
  // The same test serves the seat and the exit, because setOutbound stores the exit in
  // customerSeat; this flag tells the two apart.
  if (goingOutShop) {
    customerDeactivating();
    return;
  }
  if (!profile_->settlesOnlyAfterWalkingRight || direction == 1) startRoutine(moveToExactYPosition());
  customerOnSeatArrived();
}

ov::Routine CustomerCore::moveToExactYPosition() {
  // Eases y towards seat height over 150 frames, closing a share k of the gap each time: at dt =
  // 0.02, k is 0.2 and a gap of 100 becomes 80, then 64. This takes out the height left over from
  // the bobbing walk.
  for (int i = 0; i < 150; ++i) {
    float dt = profile_->settlesOnSmoothedTime ? smoothedDeltaTime() : ov::Time::deltaTime;
    float k = ov::clamp01(10 * dt);
    ov::Vec3& p = gameObject()->localPosition;
    p.y += (kSeatY - p.y) * k;
    p.z = 0;
    co_await ov::nextFrame();
  }
}

void CustomerCore::customerOnSeatArrived() {
  CustomerSpawner* sp = spawnerOf();
  if (sp) {
    // Until this is set, updateCoroutine puts a customer straight at its seat; from now on
    // arrivals are walked in.
    sp->isFirstCustomerArrivedOnTable = true;
    if (GameObject* layer = sp->customerWaitingParent.get()) gameObject()->setParent(layer, true);
  }
  if (LevelManagerCore* m = manager()) m->customerSeated(gameObject());
  makeWishPanelAniamte();
  if (GameObject* box = customerWishBox.get()) box->setActive(true);
  // Remembers the full order. As long as requiredProductsCount still equals it, nothing has been
  // served, which is what the angry and sad bubbles ask.
  if (profile_->recordsOrderSize) totalProductsCount = requiredProductsCount;
  startRoutine(startCustomerTimer());
  if (profile_->seatHint && sp) {
    SeatHelp& help = use(ShopContext::seamsOf(sp).seatHelp);
    help.customerOnSeat();
    if (sp->curCustomers == 2) help.enableFlowerHelpIcon(1, "Tap Here..!!", "RFlowerBasketHelp");
  }
}

void CustomerCore::makeWishPanelAniamte() {
  if (GameObject* box = customerWishBox.get()) ov::Tween::punchScale(box, {0.1f, 0.1f, 0.1f}, 1).ease(ov::Ease::Linear);
}

void CustomerCore::customerDeactivating() {
  if (CustomerSpawner* sp = spawnerOf()) {
    // A false flag means free, for seats and customers alike; an index outside the list is
    // ignored.
    auto free = [](std::vector<bool>& flags, int i) {
      if (i >= 0 && std::size_t(i) < flags.size()) flags[std::size_t(i)] = false;
    };
    // A paying customer's seat is freed by its coin pile.
    if (billToPay <= 0) free(sp->noOfSeatsFree, seatID);
    free(sp->noOfCustomerFree, customerID);
  }
  // Cleared only after the flags above are freed, since seatID and customerID are the indices into
  // them.
  seatID = customerID = requiredProductsCount = billToPay = 0;
  isOnSeat = goingOutShop = stopTime = false;
  gameObject()->setActive(false);
  isAngryEmojiShown = false;
}

// --- patience ----------------------------------------------------------------------------------

void CustomerCore::setPatienceTime() {
  float p = float(customerPatienceTime);
  customerCurrentTime = p;
  if (ov::Slider* t = customerTimer.get()) {
    t->maxValue = p;
    t->setValue(p, false);
  }
  CustomerSpawner* sp = spawnerOf();
  if (profile_->farmLastCustomerBar && sp)
    if (ov::Slider* farm = sp->LastOneCustomerPatienceBarInFarm.get()) {
      farm->maxValue = p;
      farm->setValue(p, false);
    }
  // Must follow the filling of the bar, which it reads. A patience of 50 gives 50 / 100 * 50 = 25,
  // with limits at 15 and 5; the measure falls to these at bar values 30 and 10, so the colours
  // change at 60 and 20 percent of the bar whatever its length.
  currentPercentageOfCustomerPatienceBar = barValue() / 100 * barMax();
  sixtyPercentageOfCustomerPatienceBar = 0.6f * currentPercentageOfCustomerPatienceBar;
  twentyPercentageOfCustomerPatienceBar = 0.2f * currentPercentageOfCustomerPatienceBar;
  if (GameObject* warn = lastFewSecLeftWishBoxAnimImage.get()) warn->setActive(false);
}

void CustomerCore::updateBand() {
  CustomerSpawner* sp = spawnerOf();
  // The limits belong to the higher band: a measure exactly at sixty percent is still green and
  // one at twenty percent still yellow. The warning goes with the lowest band alone.
  ov::SpriteRef fill;
  bool warn = false;
  if (currentPercentageOfCustomerPatienceBar >= sixtyPercentageOfCustomerPatienceBar) {
    fill = customerPatienceBarFillGreen;
  } else if (currentPercentageOfCustomerPatienceBar >= twentyPercentageOfCustomerPatienceBar) {
    fill = customerPatienceBarFillYellow;
  } else {
    fill = customerPatienceBarFillPink;
    warn = true;
  }
  if (ov::Image* i = customerPatienceBarFillImage.get()) i->sprite = fill;
  if (GameObject* w = lastFewSecLeftWishBoxAnimImage.get()) w->setActive(warn);
  if (profile_->farmLastCustomerBar && sp)
    if (ov::Image* i = sp->LastOneCustomerPatienceBarInFarmFill.get()) i->sprite = fill;
  // The angry bubble: once a visit, near the end, for a customer served nothing yet.
  if (warn && profile_->emojis && !isAngryEmojiShown && barValue() <= 20 &&
      totalProductsCount == requiredProductsCount) {
    isAngryEmojiShown = true;
    ShowEmoji("angry");
  }
}

ov::Routine CustomerCore::startCustomerTimer() {
  // The bar is filled before the loop starts, because a bar at 0 ends the loop at once.
  setPatienceTime();
  startRoutine(startCaharacterAnimation());
  for (;;) {
    if (barValue() <= 0 || stopTime) co_return;
    LevelManagerCore* m = manager();
    // Patience stands still during a pause, during help, and while an item is being served, so a
    // customer cannot run out of patience between the item's acceptance and its check mark.
    bool held = (m && (m->isGamePaused || m->isHelp)) || isServingToCustomer;
    if (!held) {
      // Freeze time stops the countdown but not the end test below.
      if (!(m && m->isFreezeTime)) {
        customerCurrentTime -= ov::Time::deltaTime;
        if (ov::Slider* t = customerTimer.get()) t->setValue(customerCurrentTime, false);
        CustomerSpawner* sp = spawnerOf();
        if (profile_->farmLastCustomerBar && sp)
          if (ov::Slider* farm = sp->LastOneCustomerPatienceBarInFarm.get()) farm->setValue(barValue(), false);
        currentPercentageOfCustomerPatienceBar = barValue() / 100 * barMax();
        updateBand();
      }
      if (barValue() <= 0 || customerCurrentTime <= 0) {
        if (m) m->customerMissed();
        // This sets stopTime, so the next pass through the loop ends the timer.
        AssaignEndSeat();
      }
    }
    co_await ov::nextFrame();
  }
}

// The bar is not touched here; it follows at the timer's next countdown step.
void CustomerCore::addPatienceTime(int given) { customerCurrentTime += float(given); }

// --- face, voice, moods ------------------------------------------------------------------------

ov::Routine CustomerCore::startCaharacterAnimation() {
  for (;;) {
    if (currentFrame > 24) co_return;
    if (barValue() <= frameChangeTarget && !stopTime) {
      // The next target is counted from the bar as it is now. With a step of 2, a change at 47.9
      // puts the next one at 45.9, and patience gained meanwhile merely delays it.
      frameChangeTarget = barValue() - frameChangingValue;
      int shown = currentFrame;
      showFrame(shown);
      playCustomerSound(shown);
      ++currentFrame;
      // A blinking picture stays for 0.1 s and is followed by the next frame without waiting for
      // the bar. The last blink is frame 21, so the frame shown after it is still within the 25.
      if (isBlink(shown)) {
        co_await ov::seconds(0.1);
        showFrame(currentFrame);
        playCustomerSound(currentFrame);
        ++currentFrame;
      }
    }
    co_await ov::nextFrame();
  }
}

void CustomerCore::playCustomerSound(int id) {
  // Three frames have a voice: 9 and 20 in every shop, and 0 where the profile has a happy voice.
  // The clip's name is the customer's tag plus the digit, and other frames are silent.
  const char* suffix = id == 0 ? (profile_->happyVoice ? "3" : nullptr) : id == 9 ? "1" : id == 20 ? "2" : nullptr;
  if (!suffix) return;
  services::sounds().playCustomerSound(getComponent<ov::AudioSource>(), gameObject()->tag + suffix);
}

void CustomerCore::ShowEmoji(const std::string& moodType) {
  if (!profile_->emojis) return;
  if (!services::gameTuning().tuning().EmojiStatus) return;
  // A mood other than these four keeps the picture chosen before.
  if (moodType == "angry") emojiPicture = AngryEmoji;
  else if (moodType == "happy") emojiPicture = HappyEmoji;
  else if (moodType == "veryhappy") emojiPicture = VeryHappyEmoji;
  else if (moodType == "sad") emojiPicture = SadEmoji;
  GameObject* root = rootFrame();
  GameObject* bubble = use(ShopContext::seamsOf(this).prefabs).EmojiPrefab(root);
  if (!bubble) return;
  if (GameObject* first = bubble->child(0))
    if (ov::Image* i = first->getComponent<ov::Image>()) i->sprite = emojiPicture;
  ov::Vec3 p = gameObject()->localPosition;
  bubble->localPosition = {p.x, p.y + 20, 0};
  if (LevelManagerCore* m = manager())
    if (GameObject* layer = m->coinsParent.get()) bubble->setParent(layer, true);
}

void CustomerCore::DestroyEmoji(GameObject* emoji) {
  if (ov::alive(emoji)) ov::destroy(emoji, 0.1f);
}

// --- serving -----------------------------------------------------------------------------------

bool CustomerCore::CheckOrderInCustomerWishBox(GameObject* product) {
  // Reserves a wish entry for an item before it is handed over. Shops with menu items mark the
  // entry itself, the others list it in freezItem. With two equal wishes, the first item takes the
  // first entry, the second finds that one reserved and takes the other, and a third is refused.
  GameObject* group = shownGroup();
  std::string code = codeOf(product);
  if (!group || code.empty() || code == kUntagged) return false;
  for (std::size_t i = 0; i < group->childCount(); ++i) {
    GameObject* entry = group->child(i);
    if (codeOf(entry) != code) continue;
    if (profile_->menuItems) {
      auto* mark = entry->getComponent<CustomerMenuItem>();
      if (!mark || mark->isItemServed || (profile_->reservedEntryMustBeShown && !entry->activeSelf())) continue;
      mark->ItemServed();
    } else {
      if (std::any_of(freezItem.begin(), freezItem.end(), [entry](const auto& r) { return r.get() == entry; }))
        continue;
      freezItem.push_back(entry);
    }
    customerWishBoxTargetItem = entry;
    return true;
  }
  return false;
}

bool CustomerCore::checkPreOrder(GameObject* product) {
  // While this is true the patience timer holds; DeActivateCheckmark releases it after the item is
  // served.
  isServingToCustomer = isOnSeat && CheckOrderInCustomerWishBox(product);
  return isServingToCustomer;
}

bool CustomerCore::checkPreOrderInCustomerWishBox(GameObject* product) { return checkPreOrder(product); }

void CustomerCore::processOrder(GameObject* product) {
  if (!isOnSeat) return;
  // The wish is looked up afresh in requiredProducts, so an item needs no earlier reservation to
  // be served.
  if (GameObject* entry = firstWanted(codeOf(product))) acceptProdut(entry, product);
}

bool CustomerCore::takesItem(const GameObject* product) const {
  return isOnSeat && firstWanted(codeOf(product)) != nullptr;
}

void CustomerCore::checkOrder(GameObject* product) { processOrder(product); }

void CustomerCore::acceptProdut(GameObject* customerProduct, GameObject* givenProduct) {
  // Frame 0 stands for the happy voice here; the face is not changed.
  if (profile_->happyVoice) playCustomerSound(0);
  customerCurrentTime += kPatienceAdded;
  customerProduct->tag = kUntagged;
  if (profile_->dimsOnAccept) makeDim();
  eraseRef(requiredProducts, customerProduct);
  --requiredProductsCount;
  // The bill grows item by item, so a customer who leaves with part of the order still pays for
  // what it received.
  billToPay += use(ShopContext::seamsOf(this).items).itemPrice(codeOf(givenProduct), givenProduct);
  // Read after the served entry has been erased, so the last item finds the list empty.
  bool all = requiredProducts.empty();
  if (all && profile_->emojis) ShowEmoji(barValue() > 50 ? "veryhappy" : "happy");
  startRoutine(DeActivateCheckmark(customerProduct, givenProduct, all));
}

ov::Routine CustomerCore::DeActivateCheckmark(ov::Ref<GameObject> customerProduct, ov::Ref<GameObject> givenProduct,
                                              bool isAllItemsServed) {
  // Child 0 of a wish entry is its check mark.
  GameObject* check = customerProduct ? customerProduct->child(0) : nullptr;
  if (check) check->setActive(true);
  co_await ov::seconds(0.5);
  // Both references are resolved again after the half second, since either object may be gone by
  // then.
  if (GameObject* entry = customerProduct.get()) {
    if (GameObject* c = entry->child(0)) c->setActive(false);
    if (ov::Image* i = imageOf(entry)) i->sprite = nullptr;
    entry->setActive(false);
  }
  isServingToCustomer = false;
  // Leaving waits until the check mark has been shown, because AssaignEndSeat hides the wish box
  // at once.
  if (isAllItemsServed) AssaignEndSeat();
  if (GameObject* item = givenProduct.get()) use(ShopContext::seamsOf(this).items).releaseItem(item, codeOf(item));
}

// --- leaving and paying ------------------------------------------------------------------------

void CustomerCore::setOutbound() {
  CustomerSpawner* sp = spawnerOf();
  ov::Vec2 exit = direction == 1 ? (sp ? sp->createPositions[1] : kEntryRight) : (sp ? sp->createPositions[0] : kEntryLeft);
  // The exit takes the seat's place as the walking target, and direction stays as it was: a
  // customer who came in walking right leaves to the right. Without a spawner the fixed entry
  // positions are used.
  customerSeat = {exit.x, exit.y, 0};
  isOnSeat = false;
  goingOutShop = true;
}

void CustomerCore::AssaignEndSeat() {
  // The last item served and the end of patience can both lead here; the flag lets one visit be
  // counted and paid once.
  if (goingOutShop) return;
  CustomerSpawner* sp = spawnerOf();
  if (sp) sp->UpdateCustomerCountOnlyAfterServeOrLeftShop();
  if (profile_->emojis && totalProductsCount == requiredProductsCount) ShowEmoji("sad");
  if (sp)
    if (GameObject* layer = sp->customerMovingParent.get()) gameObject()->setParent(layer, true);
  // Ends the timer and holds the face where it is.
  stopTime = true;
  GameObject* box = customerWishBox.get();
  if (profile_->greysWishBoxOnLeave)
    if (ov::Image* i = imageOf(box)) i->color = kLeaving;
  if (box) box->setActive(false);
  if (LevelManagerCore* m = manager()) m->customerLeft(gameObject());
  setOutbound();
  createCoins(billToPay);
  // Comes after the customer is counted and its pile is made, so the check sees the finished
  // visit.
  if (sp) sp->checkIsGameCompleted();
}

int CustomerCore::getTips(float max, float current) {
  // A tip is paid once a visit, if at least half the bar is left: with a maximum of 50, a bar at
  // 25 earns it and one at 24 does not.
  if (current >= max * 0.5f && !tipsPaid) {
    tipsPaid = true;
    return kTip;
  }
  return 0;
}

void CustomerCore::createCoins(int price) {
  if (price <= 0) {
    // No pile is made for an empty bill, so customerDeactivating sees a value not above 0 and
    // frees the seat itself.
    billToPay = -1;
    return;
  }
  // The tip follows the bar, which holds while an item is still being served.
  int tip = getTips(barMax(), barValue());
  CustomerSpawner* sp = spawnerOf();
  LevelManagerCore* m = manager();
  GameObject* root = rootFrame();
  GameObject* pile = sp ? use(ShopContext::seamsOf(sp).prefabs).coinsPrefab(root) : nullptr;
  auto* coins = pile ? pile->getComponent<CoinsCollect>() : nullptr;
  if (!coins) return;
  coins->coinsPrice = price + tip;
  // The pile takes over the seat, which stays occupied until the coins are collected.
  coins->seatId = seatID;
  services::sounds().playCoinsDropSound(pile->getComponent<ov::AudioSource>());
  ov::Vec3 p = gameObject()->localPosition;
  pile->localPosition = {p.x, p.y - profile_->pileOffset, 0};
  if (m)
    if (GameObject* layer = m->coinsParent.get()) pile->setParent(layer, true);
  CoinsHelp& help = use(ShopContext::seamsOf(sp).coinsHelp);
  if (profile_->coinHelp == CoinHelp::Veg)
    help.enableHelpIcon(1, pile->position(), {0, 250, 0}, "Don't forget to Collect your Coins", "Coins Collect Help");
  else if (profile_->coinHelp == CoinHelp::Grain)
    help.enableHelpIcon(1, pile->position(), {0, 150, 0}, "Dont forget to Collect your Coins",
                        "Coins Collect Help");
  pile->setActive(true);
  // Listed until ClickCoins takes it off again.
  sp->activeCoins.push_back(pile);
  if (LevelScore* score = ShopContext::managerPartOf<LevelScore>(this)) {
    score->CollectCoins(pile, ov::engine().activeSceneIndex());
    score->ChekcVIP(root, gameObject()->localPosition);
  }
}

void CustomerCore::gameOverMove() {
  // Someone already on the way out has been counted and paid. Anyone else is counted as missed,
  // yet still pays for items received; unlike AssaignEndSeat, this shows no sad bubble and does
  // not ask whether the game is completed.
  if (goingOutShop) return;
  CustomerSpawner* sp = spawnerOf();
  if (sp) sp->UpdateCustomerCountOnlyAfterServeOrLeftShop();
  LevelManagerCore* m = manager();
  if (m) m->customerMissed();
  stopTime = true;
  if (GameObject* box = customerWishBox.get()) box->setActive(false);
  if (m) m->customerLeft(gameObject());
  setOutbound();
  createCoins(billToPay);
}

void CustomerCore::ActivateVIPBooster() {
  LevelManagerCore* m = manager();
  // The medal is hidden when the booster is off or there is no manager.
  if (GameObject* medal = VIPMedal.get()) medal->setActive(m && m->isVIPBooster);
}

ov::Routine CustomerCore::collectCoins(ov::Ref<GameObject> coins, int scenIndex) {
  co_await ov::seconds(0.5);
  // The pile is held by reference because it may be gone after the wait.
  if (GameObject* pile = coins.get())
    if (auto* c = pile->getComponent<CoinsCollect>()) c->ClickCoins(scenIndex);
}

// --- drag-over highlight -----------------------------------------------------------------------

bool CustomerCore::checkGlow(GameObject* product) {
  if (!isOnSeat) return false;
  GameObject* entry = firstWanted(codeOf(product));
  if (!entry) return false;
  // Remembered so that makeDim shrinks the same entry that was enlarged.
  currentZoom = entry;
  makeGlow(entry);
  return true;
}

void CustomerCore::makeGlow(GameObject* product) {
  if (ov::Image* face = getComponent<ov::Image>()) face->color = ov::Color::white();
  if (ov::Image* box = imageOf(customerWishBox.get())) box->color = ov::Color::white();
  if (product) product->localScale += kZoom;
}

void CustomerCore::makeDim() {
  GameObject* zoomed = currentZoom.get();
  // The remembered entry guards the shrinking: a scale of 1 grows to 1.4 and returns to 1, and a
  // second call finds nothing to undo.
  if (!zoomed) return;
  if (ov::Image* face = getComponent<ov::Image>()) face->color = kDimmed;
  if (ov::Image* box = imageOf(customerWishBox.get())) box->color = kDimmed;
  zoomed->localScale = zoomed->localScale - kZoom;
  currentZoom = nullptr;
}

void CustomerCore::onDrop(ov::PointerEvent& e) {
  // A drop counts only in shops that serve by dropping, and is ignored while two or more fingers
  // touch the screen.
  if (profile_->servesByDrop && ov::Input::touchCount() <= 1) checkOrder(e.pointerDrag.get());
}

void CustomerCore::onBeginDrag(ov::PointerEvent&) {}
void CustomerCore::onDrag(ov::PointerEvent&) {}
void CustomerCore::onEndDrag(ov::PointerEvent&) {}

bool waitingInShop(const ov::GameObject* go) {
  auto* c = go ? go->getComponent<CustomerCore>() : nullptr;
  // A customer still walking to its seat counts as waiting too; one on its way out does not, nor
  // does a null or inactive object.
  return c && go->activeInHierarchy() && !c->goingOutShop;
}

}  // namespace orchava
