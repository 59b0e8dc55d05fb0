/*
 * Runs the end of a shop level, from choosing the result title to paying out coins, gems and stars
 * and filling the game-over panel. checkIslevelSuccess starts CheckLevelCompleteStatus, which sets
 * the title and the double-coins button and then starts gameOverPanelWithDelay, where the level is
 * credited. The flags started_, panelRun_, credited_ and doubled_ keep each payment to one per
 * level end, whichever of the sequence, ClaimCoins or DoubleCoinsSuccess comes first. The shops
 * share this code, and their differences are read from the profile chosen by shop number. Level
 * and star data come through db, and the panel's widgets through OffersGameOver.
 */
#include "game/level/end/LevelEndScreen.h"

#include <charconv>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameNote.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/Advertising.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ServingFlight.h"
#include "game/level/ShopContext.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/shell/PanelStack.h"
#include "game/level/gameover/GameOverDecision.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/LevelEndUnit.h"
#include "game/persistence/SqlText.h"
#include "game/persistence/Wallet.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/NullRoles.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

using levelend::closePanel;
using ov::setShown;
using levelend::showPanel;

// A label that is not set in this scene is passed over, so callers need no check of their own.
void setText(const ov::Ref<ov::Text>& t, const std::string& s) {
  if (ov::Text* x = t.get()) x->text = s;
}

// `StorePanel.CheckGameOverInterstitial`: the store panel carries the level ends' trigger.
void gameOverInterstitial() {
  if (InApp_NoAds* store = services::live<InApp_NoAds>()) store->CheckGameOverInterstitial();
}

// A button's highlight is its pulsing animator; a stopped one is back at its own size.
void pulse(const ov::Ref<ov::GameObject>& button, bool on) {
  ov::GameObject* b = button.get();
  if (!b) return;
  if (auto* a = b->getComponent<ov::Animator>()) a->setEnabled(on);
  // Disabling the animator can leave the button at the size of its last frame, so the scale is put
  // back by hand.
  if (!on) b->localScale = {1, 1, 1};
}

void nativeToast(const std::string& text) {
  services::events().ShowToast(text);
}


// An empty translation falls back to the English word, so a level title never starts with a blank.
std::string levelWord() {
  std::string word = services::events().getLocalizingText("Level");
  return word.empty() ? std::string("Level") : word;
}

void starSound(int index) {
  services::sounds().playStarSound(index);
}

// Taken from the scene that is active now, not from shop_; the analytics events below use it as
// the shop's name.
std::string activeShopName() { return InApp_NoAds::shopName(ov::engine().activeSceneIndex()); }

// The first clears that are also reported as a level-up event; the other levels send none.
bool isLevelUpLevel(int level) { return level == 1 || level == 10 || level == 20 || level == 39; }

// Its first clear can bring up the completion popup and the offer of a free shop.
constexpr int kLastLevel = 40;

}  // namespace

// profile_ points at the shop's profile and is not owned; it is read all through the level end, so
// the profile has to outlive the screen.
LevelEndScreen::LevelEndScreen(int shopNumber) : shop_(shopNumber), profile_(&levelEndProfile(shopNumber)) {}

LevelEndScreen::~LevelEndScreen() = default;

void LevelEndScreen::start() {
  // Creates the key as 0 when it is missing. A stored 1 is left alone, because checkBonusGems uses
  // it to show the completion popup just once.
  if (profile_->completionKey && !ov::Prefs::hasKey(profile_->completionKey)) ov::Prefs::setInt(profile_->completionKey, 0);
  displayTotaCoinsAndGems();
  // The files the level end writes start their logs now, off the frame: its commit syncs nothing.
  if (ConnectDBBase* c = shopConnection(); c && c->connection() && c->connection()->isOpen())
    LevelEndUnit::prepareConnection(*c->connection(), c->dbName);
}

// Opens the unit that groups a level end's writes. It is handed back in an optional so that a
// caller can end it with reset() before its next wait. Without a shop connection the unit gets a
// null connection and an empty name.
std::optional<LevelEndUnit> LevelEndScreen::beginUnit() {
  ov::FrameNote::add("level-end");
  ConnectDBBase* c = shopConnection();
  return std::optional<LevelEndUnit>(std::in_place, c ? c->sharedConnection() : nullptr, c ? c->dbName : std::string());
}

LevelManagerCore* LevelEndScreen::manager() const { return ShopContext::managerOf(this); }

OffersGameOver* LevelEndScreen::offers() const { return OffersGameOver::live(); }

// Meeting the target exactly counts: with a target of 300, 300 coins win and 299 lose. Without a
// manager the level counts as not reached.
bool LevelEndScreen::targetReached() const {
  LevelManagerCore* m = manager();
  return m && m->gainedCoins >= levelTarget();
}

// Takes gems from the total and refreshes the shown totals; false means the purchase did not go
// through and the labels stay as they were. With a shop file the file makes the purchase,
// otherwise the wallet does it directly with nothing further to write.
bool LevelEndScreen::spendGems(int gems) {
  // The Veg manager keeps FarmingDB's copy of the total in line.
  ShopFile* f = db.get();
  if (f ? !f->spendGems(gems)
        : Wallet(nullptr).purchase({.gems = gems}, nullptr, [](PurchaseWrites&) { return true; }) != Bought::Yes)
    return false;
  displayTotaCoinsAndGems();
  return true;
}

// Without a shop file these three read 0, so callers need no null check.
int LevelEndScreen::mainLevel() const { return db ? db->mainLevel : 0; }
int LevelEndScreen::currentPlayingLevel() const { return db ? db->currentPlayingLevel : 0; }
int LevelEndScreen::levelTarget() const { return db ? db->levelTarget : 0; }

int LevelEndScreen::getLevelCurrentStar(int levelNo) {
  if (!db) return 0;
  try {
    return db->getLevelCurrentStar(levelNo);
  } catch (const std::exception& e) {
    // A failed read is logged and counts as no stars, so an unreadable row does not stop the level
    // end halfway.
    ov::Debug::logError(ov::cat("The stars of level ", levelNo, " could not be read: ", e.what()));
    return 0;
  }
}

void LevelEndScreen::updateStars(int levelNo, int stars) {
  if (db) db->updateStars(levelNo, stars);
}

// The in-memory main level keeps its value until the scene is loaded again.
void LevelEndScreen::raiseMainLevel() {
  if (db) db->raiseMainLevel();
}

ConnectDBBase* LevelEndScreen::shopConnection() const { return db ? db->shopConnection() : nullptr; }

// Gives the gems of one cleared level from the remote tuning, or the built-in amount when that
// text cannot be used, or 0 when neither can.
int LevelEndScreen::levelGems() {
  // Accepts a text that is a non-negative whole number from first to last character: "5" gives 5,
  // while "", "-5", "5 gems" and a number too large for an int are refused.
  auto parse = [](const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0;
  };
  int gems = 0;
  const std::string& text = services::gameTuning().tuning().FreeGemsEveryLevelComplete;
  if (parse(text, gems)) return gems;
  ov::Debug::logWarning("FreeGemsEveryLevelComplete is not a whole number: '" + text + "'; the built-in amount is given");
  return parse(DataHolder{}.FreeGemsEveryLevelComplete, gems) ? gems : 0;
}

ov::Text* LevelEndScreen::farmTotalGemsText() const { return farmTotalGems.get(); }

// --- during play ---------------------------------------------------------------------------------------

void LevelEndScreen::ShowTimeBar() {
  setShown(TimeBar.get(), true);
  setShown(TimeBarInFarm.get(), true);
}

void LevelEndScreen::HideTimeBar() {
  setShown(TimeBar.get(), false);
  setShown(TimeBarInFarm.get(), false);
}

void LevelEndScreen::displayTotaCoinsAndGems() {
  // This label belongs to the screen itself and is written here; the shared panel refreshes its
  // own coin and gem labels.
  setText(farmTotalGems, std::to_string(Wallet::total(Currency::Gems)));
  services::sharedPanels().UpdateCoinsDiamonds();
}

// --- the sequence ----------------------------------------------------------------------------------------

void LevelEndScreen::checkIslevelSuccess() {
  if (started_) return;  // one sequence per level end
  started_ = true;
  if (profile_->switchesToShop)
    if (LevelManagerCore* m = manager())
      if (auto* d = m->getComponent<GameOverDecision>()) d->SwitchShop();
  // The result is worked out in a coroutine, since it has to wait for the end of the frame first.
  startRoutine(CheckLevelCompleteStatus());
}

// Sets the result's title, icon and double-coins button, then hands over to
// gameOverPanelWithDelay. Nothing is credited here.
ov::Routine LevelEndScreen::CheckLevelCompleteStatus() {
  // Done before the first wait, so in these shops the bars go in the frame in which the level
  // ends.
  if (profile_->hidesTimeBarsFirst) HideTimeBar();
  co_await ov::endOfFrame();
  LevelManagerCore* m = manager();
  OffersGameOver* o = offers();
  // Both pointers are fetched after the wait, so none is carried over from before it. Without a
  // manager the sequence ends here and no panel opens.
  if (!m) co_return;
  if (auto* d = m->getComponent<GameOverDecision>()) d->ResetTimeOutHurryupAndLastFewCustomerHurryupPopups();
  services::SharedPanelsService& shared = services::sharedPanels();
  shared.HideCoinsAndDaimondsPanel();

  // In shops that read the consume time, a missed target is a failure only once that time has run
  // out. The value picks just the title and icon; gameOverPanelWithDelay decides between win and
  // loss by targetReached alone.
  bool failure = (!profile_->resultReadsConsumeTime || m->currentConsumeTime <= 0) && !targetReached();
  const char* title = "LEVEL COMPLETED!";
  ov::SpriteRef icon = levelCompletedTick;
  // The elapsed time is cut to whole seconds before comparing: with 90 required, 90.7 becomes 90
  // and gives "Time Out!", while 89.9 becomes 89 and gives "Out of Customers!".
  if (failure && m->lvlReqSeconds <= float(int(m->tm))) {
    title = "Time Out!";
    icon = timeOutClock;
  } else if (failure) {
    title = "Out of Customers!";
    icon = outOfCustomers;
  }
  // The panel is filled by position: child 0 holds the icon and child 1 the title, so their order
  // in the scene matters.
  if (ov::GameObject* info = timeOutInfo.get()) {
    if (ov::GameObject* c = info->child(0))
      if (auto* img = c->getComponent<ov::Image>()) img->sprite = icon;
    if (ov::GameObject* c = info->child(1))
      if (auto* t = c->getComponent<ov::Text>()) {
        t->setTerm(title);
        // The title doubles as its translation term; when setting the term leaves the label empty,
        // the English text is shown.
        if (t->text.empty()) t->text = title;
      }
  }
  shared.ShowCoinsAndDaimondsPanel();

  // The offer of a previous level end is not carried into this one.
  if (o) setShown(o->gameOverDoubleCoinsButton.get(), false);
  // The offer needs a reached target, an offer value of 1 and a main level high enough for this
  // shop. Failing any of these, the button stays hidden from the step above.
  if (targetReached() && shared.doubleCoinsOffer() == 1 && mainLevel() >= profile_->doubleCoinsFromMainLevel) {
    HideTimeBar();
    if (profile_->switchesToShop)
      if (auto* grain = dynamic_cast<GrainShopGameManager*>(m)) grain->CloseBreadMakingMachines();
    if (o) {
      setShown(o->gameOverDoubleCoinsButton.get(), true);
      // The level's gems are promised on a first clear only, when the level played is still the
      // main level; a replay shows 0.
      if (profile_->doubleCoinsShowsLevelGems)
        setText(o->levelSuccessEarnedGemsCount, std::to_string(mainLevel() == currentPlayingLevel() ? levelGems() : 0));
    }
  }
  startRoutine(gameOverPanelWithDelay());
}

// Pays the level out and opens the win or the loss side of the game-over panel. From the credit to
// the commit there is no wait, so the whole payout happens in one go and the unit is never held
// open across frames.
ov::Routine LevelEndScreen::gameOverPanelWithDelay() {
  // It credits the level's coins and its first-clear rewards: once per level end.
  if (panelRun_) co_return;
  // Set before anything is looked up, so ClaimCoins and the normal sequence cannot both get past
  // the check.
  panelRun_ = true;
  LevelManagerCore* m = manager();
  OffersGameOver* o = offers();
  if (!m || !o) co_return;

  if (profile_->panelClosesDoubleCoins) closePanel(o->doubleCoinsPanel.get());
  const ShopSeams& roles = ShopContext::seamsOf(this);
  use(roles.instantUnlock).hideInstantUnlockPanel();
  if (profile_->hidesCakePopup) use(roles.cakePopup).hideCakeSelectPopup();
  setShown(o->LevelFail.get(), false);
  setShown(o->LevelSuccess.get(), false);
  if (!profile_->panelClosesDoubleCoins) setShown(o->challengeButton.get(), false);
  // All four buttons start at rest; the success or failure setup below then starts the one that
  // suits the result.
  for (const auto* b : {&o->gameOverContinueButton, &o->gameOverDoubleCoinsButton, &o->gameOverRetryButton,
                        &o->gameOverUpgradeButton})
    pulse(*b, false);
  if (profile_->panelClosesDoubleCoins) ov::Time::timeScale = 1;

  // The level's coins go into the wallet, won or lost; with the first-clear rewards below they
  // are stored as one unit.
  std::optional<LevelEndUnit> unit = beginUnit();
  m->buyCoins(m->gainedCoins);
  // From here DoubleCoinsSuccess may pay, because the amount it repeats is now in the wallet.
  credited_ = true;
  // isNewLevelUnlocked overwrites this on a first clear, so a replay or a loss keeps showing 0.
  setText(o->levelSuccessEarnedGemsCount, "0");
  setShown(o->gameOverUpgradeButton.get(), mainLevel() > 2);

  // On a loss the level's coins are kept, but there are no stars, no gems and no new level.
  if (!targetReached()) {
    initializeGameFailedVariables();
    showPanel(o->gameOverPanel.get());
    setShown(o->moreButtons.get(), false);
    setText(o->levelFailRewardCoinsCount, std::to_string(m->gainedCoins));
    setText(o->levelFailRewardCount, std::to_string(m->gainedCoins));
    setText(o->levelFailTargetCount, std::to_string(levelTarget()));
    setShown(o->LevelFail.get(), true);
    services::sounds().playGameLostSound();
    if (profile_->reportsChallenge)
      use(ShopContext::seamsOf(this).challenge).CheckContinueGameChallengeStatus(currentPlayingLevel(), false);
    // Committed and ended before the first wait below, so the coins are stored even if the scene
    // goes away during it.
    unit->commit();
    unit.reset();
    co_await ov::seconds(0.1);
    // Checked after the wait, so a double-coins video rewarded in the meantime spares the player
    // the interstitial. It must also come before closingSteps, which clears that flag.
    if (mainLevel() >= profile_->interstitialFromMainLevel && !isWatchedDoubleCoinsVideo) gameOverInterstitial();
    co_await ov::seconds(0.1);
    closingSteps();
    co_return;
  }

  initializeGameSuccesVariables();
  showPanel(o->gameOverPanel.get());
  setShown(o->LevelSuccess.get(), true);
  setShown(o->moreButtons.get(), true);
  services::sounds().playGameWinSound();
  // This and isNewLevelUnlocked write the stars, the main level and the gems, so both must stay
  // between beginUnit and the commit. The star animation it starts runs on by itself.
  fillLevelSuccessStars(o->levelSuccessStarParent.get(), m->totalStarsGained, currentPlayingLevel());
  isNewLevelUnlocked();
  unit->commit();
  unit.reset();
  setShown(m->ParticlesCamera.get(), true);
  closingSteps();
}

void LevelEndScreen::suggestUpgrade() {
  // Stands in when the scene has no context or no upgrade role, so the call below needs no branch.
  static shell::NoUpgradeSuggestion none;
  ShopContext* c = ShopContext::of(this);
  (c && c->upgrade ? *c->upgrade : none).chekctUpdateItem();
}

// The last steps of both results, run after the commit. They rely on the coins having been
// credited and on any interstitial check of the loss side being over.
void LevelEndScreen::closingSteps() {
  LevelManagerCore* m = manager();
  if (!m) return;
  checkFreeVideoButton();
  if (profile_->dropsHandObject)
    if (ServingFlight* f = m->getComponent<ServingFlight>()) f->destroyHandObject();
  suggestUpgrade();
  if (profile_->refreshesAtClose) displayTotaCoinsAndGems();
  if (profile_->hidesSelectPopup) setShown(m->selectPopup.get(), false);
  // On a win this runs while the stars are still appearing, so enableSuccessStars skips its
  // interstitial only for a video rewarded after this point.
  isWatchedDoubleCoinsVideo = false;
  if (m->isVIPBooster && m->TotalEarnedGemsUsingVipBooster > 0)
    services::events().playToast("Vip Booster Earned Gems Are :  " + std::to_string(m->TotalEarnedGemsUsingVipBooster));
  services::sharedPanels().ShowCoinsAndDaimondsPanel();
  // Reports the coins as gainedCoins stands now; a doubling that comes later logs its own event.
  services::events().LogAnalyticsFunnelEvents(
      "earn_virtual_currency", {"Coins", std::to_string(m->gainedCoins), "game_over_panel",
                                toString(earn_virtual_currency_source::earn_in_level), activeShopName(),
                                std::to_string(currentPlayingLevel())});
}

// Fills the winning side's labels and makes Continue the pulsing button. It shows what was
// credited and credits nothing itself.
void LevelEndScreen::initializeGameSuccesVariables() {
  LevelManagerCore* m = manager();
  OffersGameOver* o = offers();
  if (!m || !o) return;
  setText(o->gameOverSuccessLevelNo, levelWord() + "  " + std::to_string(currentPlayingLevel()));
  setText(o->levelSuccessEarnedCoinsCount, std::to_string(m->gainedCoins));
  pulse(o->gameOverContinueButton, true);
  pulse(o->gameOverDoubleCoinsButton, false);
  setShown(o->happyFarmer.get(), true);
  if (profile_->refreshesOnSuccess) displayTotaCoinsAndGems();
  services::events().levelCompletedEvent(currentPlayingLevel(), profile_->shopName, shortestDecimal(m->tm));
}

void LevelEndScreen::initializeGameFailedVariables() {
  LevelManagerCore* m = manager();
  OffersGameOver* o = offers();
  if (!m || !o) return;
  setText(o->gameOverFailedLevelNo, levelWord() + "  " + std::to_string(currentPlayingLevel()));
  setText(o->levelFailRewardCoinsCount, std::to_string(m->gainedCoins));
  // From main level 3 the player is steered to the upgrade: that button pulses and the hint shows.
  // Below that Retry pulses instead, as the upgrade button is hidden up to main level 2.
  bool suggestUpgrade = mainLevel() >= 3;
  pulse(o->gameOverRetryButton, !suggestUpgrade);
  if (suggestUpgrade) pulse(o->gameOverUpgradeButton, true);
  setShown(o->TimeForUpgradeTextHint.get(), suggestUpgrade);
  setShown(o->sadFarmer.get(), true);
  if (profile_->refreshesOnFailure) displayTotaCoinsAndGems();
  services::events().levelFailedEvent(currentPlayingLevel(), profile_->shopName, shortestDecimal(m->tm));
}

// --- stars ---------------------------------------------------------------------------------------------

void LevelEndScreen::fillLevelSuccessStars(ov::GameObject* /*starsParent*/, int noOfStars, int levelNo) {
  // Stored at once, ahead of the animation, so the stars count even if the player leaves before
  // they have all appeared.
  checkStarsAndUpdate(levelNo, noOfStars);
  startRoutine(enableSuccessStars());
}

// With 1 star stored and 3 earned, 3 is written; with 3 stored and 2 earned, nothing is.
void LevelEndScreen::checkStarsAndUpdate(int levelNo, int noOfStars) {
  // A replay never lowers the stars.
  if (getLevelCurrentStar(levelNo) < noOfStars) updateStars(levelNo, noOfStars);
}

// Shows the stars one after another: the first for the win, then one for finishing in time and one
// for serving all customers. About 2.1 seconds in, it may show the interstitial.
ov::Routine LevelEndScreen::enableSuccessStars() {
  OffersGameOver* o = offers();
  if (!o) co_return;
  // Copies of the references are kept, so the waits below do not depend on the offers object
  // staying alive.
  ov::Ref<ov::GameObject> stars[] = {o->levelSuccessStars1, o->levelSuccessStars2, o->levelSuccessStars3};
  for (auto& s : stars) setShown(s.get(), false);
  // Lights the first star still dark, so there is never a gap: if the time was missed but all
  // customers were served, the second star lights up, with the third star's sound.
  auto showNext = [&stars] {
    for (auto& s : stars)
      if (s && !s->activeSelf()) {
        s->setActive(true);
        return;
      }
  };
  co_await ov::seconds(0.8);
  starSound(0);
  setShown(stars[0].get(), true);
  co_await ov::seconds(0.3);
  // Looked up again after each wait, as the manager may have gone in the meantime.
  LevelManagerCore* m = manager();
  if (m && m->isTimeReached) {
    starSound(1);
    showNext();
  }
  co_await ov::seconds(0.4);
  m = manager();
  if (m && m->isAllCustomerServed) {
    starSound(2);
    showNext();
  }
  co_await ov::seconds(0.6);
  if (mainLevel() >= profile_->interstitialFromMainLevel && !isWatchedDoubleCoinsVideo) gameOverInterstitial();
  co_await ov::nextFrame();
}

// --- first clear ---------------------------------------------------------------------------------------

void LevelEndScreen::isNewLevelUnlocked() {
  LevelManagerCore* m = manager();
  OffersGameOver* o = offers();
  int level = currentPlayingLevel();
  const ShopSeams& roles = ShopContext::seamsOf(this);
  // A level below the main level is a replay: with main level 7, clearing level 5 again gives no
  // gems and unlocks nothing, and the challenge hears that it was no first clear.
  if (!m || mainLevel() != level) {
    if (profile_->reportsChallenge) use(roles.challenge).CheckContinueGameChallengeStatus(level, false);
    return;
  }
  // The level number was read into a local before this, so the steps below go on with the level
  // just cleared.
  raiseMainLevel();
  use(roles.openings).levelCompleted(level);
  if (isLevelUpLevel(level)) services::events().levelUpEvent(level, profile_->shopName, shortestDecimal(m->tm));
  checkBonusGems();
  services::events().shopProgress(level, profile_->shopName);
  int gems = levelGems();
  if (isWatchedDoubleCoinsVideo) gems *= 2;
  if (o) setText(o->levelSuccessEarnedGemsCount, std::to_string(gems));
  m->buyGems(gems);
  // Kept so that DoubleCoinsSuccess can show the sum of both payments.
  gemsCredited_ += gems;
  AddBonusGems(gems);
  if (level == kLastLevel && !use(roles.freeShop).IsAllShopsUnlocked()) use(roles.freeShop).ShowNextFreelyUnlockingShop();
  if (profile_->reportsChallenge) use(roles.challenge).CheckContinueGameChallengeStatus(level, true);
}

// Shows the popup for finishing the shop's last level, in the shops that have one. With a
// completion key it appears once ever; without one nothing is remembered here.
void LevelEndScreen::checkBonusGems() {
  if (!profile_->completionPopup || currentPlayingLevel() != kLastLevel) return;
  if (const char* key = profile_->completionKey) {
    if (ov::Prefs::getInt(key) != 0) return;
    ov::Prefs::setInt(key, 1);
  }
  showPanel(allLevelsCompletedPopUp.get());
}

// Only the picture of the reward: a gem labelled with the amount flies to the middle of
// coinsParent. The caller has already credited the gems, so a missing parent or prefab costs the
// player nothing.
void LevelEndScreen::AddBonusGems(int earnedGems) {
  ov::GameObject* parent = coinsParent.get();
  if (!parent) return;
  ov::GameObject* gem = ov::engine().instantiate(kBonusGem, parent);
  if (!gem) return;
  if (ov::GameObject* label = gem->child(0))
    if (auto* t = label->getComponent<ov::Text>()) t->text = "+" + std::to_string(earnedGems);
  // The flight lasts 0.8 seconds, and the screen or the gem may be destroyed before it ends. The
  // callback therefore holds references and checks both.
  ov::Ref<ov::GameObject> ref = gem;
  ov::Ref<LevelEndScreen> self = this;
  ov::Tween::moveLocal(gem, {0, 0, 0}, 0.8f).ease(ov::Ease::InBack).onComplete([self, ref] {
    if (self && ref) self->GemsAdded(ref.get());
  });
}

void LevelEndScreen::GemsAdded(ov::GameObject* gem) {
  // Without a shrink time the gem vanishes at once and the display of the total gives a short
  // bounce; otherwise the gem shrinks away over that time.
  if (profile_->gemShrinkSeconds <= 0) {
    gem->localScale = {0, 0, 0};
    if (ov::Text* total = services::sharedPanels().totalGemsLabel())
      if (ov::GameObject* display = total->gameObject()->parent())
        ov::Tween::punchScale(display, {0.1f, 0.1f, 0.1f}, 0.5f);
  } else {
    ov::Tween::scale(gem, 0.f, profile_->gemShrinkSeconds);
  }
  // The delay leaves the shrinking time to play; a shrink time above 2.3 seconds would be cut off.
  ov::destroy(gem, 2.3f);
  services::events().LogAnalyticsFunnelEvents(
      "earn_virtual_currency", {"Gems", std::to_string(levelGems()), "game_over_panel",
                                toString(earn_virtual_currency_source::free), activeShopName(),
                                std::to_string(currentPlayingLevel())});
}

// --- double coins --------------------------------------------------------------------------------------

void LevelEndScreen::ShowDoubleCoinsAdd() {
  // Copied into a string of its own, because the callback may run after this method has returned.
  std::string prefix = profile_->eventPrefix;
  whenVideoReachable(this, [prefix] {
    ov::Analytics::logEvent(prefix + "_level_complete_earned_coins_double_clicked");
    showRewardedVideo(RewardVideo::DOUBLECOINS);
  });
}

// Handles the reward of the double-coins video: it pays the level's coins a second time, adds the
// level's gems and updates the panel.
void LevelEndScreen::DoubleCoinsSuccess() {
  LevelManagerCore* m = manager();
  OffersGameOver* o = offers();
  // Once per level end, and only on the coins already credited: a second reward, or one before
  // the panel has credited the level, gives nothing.
  if (!m || doubled_ || !credited_) return;
  doubled_ = true;
  ov::Analytics::logEvent(std::string(profile_->eventPrefix) + "_level_complete_earned_coins_double_completed");
  // Keeps the interstitial checks still waiting in the running sequence from showing an ad on top
  // of the video.
  isWatchedDoubleCoinsVideo = true;
  std::optional<LevelEndUnit> unit = beginUnit();
  // Pay first, double afterwards. With 120 coins already credited this adds another 120 and
  // gainedCoins then reads 240, the true total; the other way round 240 would be added, making
  // 360.
  m->buyCoins(m->gainedCoins);
  m->gainedCoins *= 2;
  int gems = levelGems();
  // Given on a replay too. With 2 gems a level, a first clear ends at 4 and a replay at 2, which
  // is what gemsCredited_ then shows.
  m->buyGems(gems);
  gemsCredited_ += gems;
  unit->commit();
  unit.reset();
  if (o) {
    setText(o->levelSuccessEarnedCoinsCount, std::to_string(m->gainedCoins));
    // The gems this level end has brought in all.
    setText(o->levelSuccessEarnedGemsCount, std::to_string(gemsCredited_));
    setShown(o->gameOverDoubleCoinsButton.get(), false);
  }
  displayTotaCoinsAndGems();
  nativeToast("Doubled Successfully");
}

void LevelEndScreen::ClaimCoins() {
  ov::Analytics::logEvent(std::string(profile_->eventPrefix) + "_level_complete_earned_coins_collected");
  if (OffersGameOver* o = offers()) closePanel(o->doubleCoinsPanel.get());
  // If the sequence has already opened the panel, the coins are credited and closing the offer is
  // enough.
  if (!panelRun_) startRoutine(gameOverPanelWithDelay());
}

// --- the free-gems video -------------------------------------------------------------------------------

void LevelEndScreen::checkFreeVideoButton() {
  OffersGameOver* o = offers();
  if (!o) return;
  const DataHolder& d = services::gameTuning().tuning();
  // Any value other than exactly "ON" hides the button.
  if (d.GameOverDiamondVideoAdStatus != "ON") {
    setShown(o->freeVideoButton.get(), false);
  } else if (ov::Prefs::getInt("OVWatchVideoDiamondCount") < d.GameOverMaxDiamondAvailable) {
    // With a maximum of 5, counts 0 to 4 show the button; from 5 on, the object tagged
    // VideoAdDiamond is hidden instead.
    setShown(o->freeVideoButton.get(), true);
  } else if (ov::GameObject* tagged = ov::GameObject::findWithTag("VideoAdDiamond")) {
    tagged->setActive(false);
  }
}

int LevelEndScreen::GetDailyFreeDiamondsLimit() { return freeDiamondsToday(); }

void LevelEndScreen::showVideoAdd() {
  // The daily limit is checked before looking for a video, so no ad is requested for a reward that
  // could not be given.
  if (freeDiamondsUsedUpToday()) return;
  whenVideoReachable(this, [] { showRewardedVideo(RewardVideo::GEMS); });
}

void LevelEndScreen::showWatchVideoPanel() {
  // Below the daily limit the panel is left as it is; once the limit is reached it is closed.
  if (GetDailyFreeDiamondsLimit() < services::gameTuning().tuning().DailyFreeDiamondsLimit) return;
  ov::GameObject* panel = watchVideoPanel.get();
  if (!panel) return;
  // Shops that open the panel through the stack close it there as well, so that the stack's record
  // of open panels stays right.
  if (profile_->watchPanelThroughStack) services::panelStack().ClosePanel(panel);
  else panel->setActive(false);
}

void LevelEndScreen::loadVideoAdd() {
  // Reloads only in shops whose profile asks for it, and only while the stored flag is 1 or more;
  // a missing flag reads as 0.
  if (!profile_->reloadsStaleVideo || ov::Prefs::getInt("FreeVideoFlag") < 1) return;
  reloadStaleRewardedVideo();
}

// --- the Veg screen ------------------------------------------------------------------------------------

FarmGameUI::FarmGameUI() : LevelEndScreen(kVegShop) {}
// Each shop's screen differs just by the number it passes on, which selects the profile; the
// behaviour is all in the base class.
AnimalGameUI::AnimalGameUI() : LevelEndScreen(kAnimalShop) {}
FruitGameUI::FruitGameUI() : LevelEndScreen(kFruitShop) {}
FlowerGameUI::FlowerGameUI() : LevelEndScreen(kFlowerShop) {}
GrainGameUI::GrainGameUI() : LevelEndScreen(kGrainShop) {}

}  // namespace orchava
