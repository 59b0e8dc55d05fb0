/*
 * Opens, closes and fills the gem store that lies over a running level or the home screen, and
 * trades gems for booster packs. Opening selects the recommended tab, staggers the items, hands
 * the panel to the shared panel stack, writes the stock counts and pauses the level. Closing takes
 * the panel off the stack and resumes the level once no other panel is left there. A purchase
 * settles gems and boosters together before the labels are refreshed. Pack labels and purchases
 * read their contents from the same holder.
 */
#include "game/shell/InApp_NoAds.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "game/shell/BoosterStock.h"
#include "game/persistence/Wallet.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/GameController.h"
#include "game/shell/GameEvents.h"
#include "game/shell/Offers.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"
#include "game/shell/ShopNames.h"
#include "game/shell/Videos.h"

namespace orchava {

namespace {

// Does nothing when the reference yields no object, so the tab code can run while parts of the
// panel are absent.
void show(const ov::Ref<ov::GameObject>& go, bool on) {
  if (ov::GameObject* g = go.get()) g->setActive(on);
}

void setText(const ov::Ref<ov::Text>& t, int value) {
  if (ov::Text* x = t.get()) x->text = std::to_string(value);
}

bool isShopSceneNumber(int scene) { return scene >= 1 && scene <= 5; }

// Uses the controller's pack contents when it is alive and has them, otherwise a default-built
// holder. That holder is static because a reference to it is returned.
const InAppHolder& packs() {
  static const InAppHolder builtIn;
  GameController* gc = services::live<GameController>();
  return ov::alive(gc) && gc->inappData ? *gc->inappData : builtIn;
}

}  // namespace

const char* toString(earn_virtual_currency_source s) {
  switch (s) {
    case earn_virtual_currency_source::ad: return "ad";
    case earn_virtual_currency_source::free: return "free";
    case earn_virtual_currency_source::daily_reward: return "daily_reward";
    case earn_virtual_currency_source::earn_in_level: return "earn_in_level";
  }
  // Reached by a number without an enumerator, such as 4, cast to the type.
  return "free";
}

// --- the item appearance -----------------------------------------------------------------------

void ItemAppearAnimation::onEnable() {
  ov::GameObject* go = gameObject();
  auto* group = go->getComponent<ov::CanvasGroup>();
  if (!group) return;
  // The start state comes before the tweens, since the fade takes its first value from
  // group->alpha, here 0. With a delay of 0.2 the item reaches full size and opacity 0.45 seconds
  // after being enabled.
  go->localScale = {0.5f, 0.5f, 0.5f};
  group->alpha = 0;
  ov::Tween::scale(go, initialScale, 0.25f).delay(delay).unscaled();
  ov::Tween::value(group, group->alpha, 1, 0.25f).delay(delay).unscaled();
}

// --- analytics names ---------------------------------------------------------------------------

int InApp_NoAds::returnActiveScene() const { return shell::activeSceneNumber(); }

const char* InApp_NoAds::shopName(int shopNumber) { return shell::analyticsShopName(shopNumber); }

// The level of the shop's database manager, reached through the shop's level manager.
int InApp_NoAds::playingLevel(int shopNumber) {
  std::optional<shell::LevelView> level = shell::levelOf(shopNumber);
  return level ? level->control->playingLevel() : 0;
}

// Has a side effect: level_number is overwritten on every call, and stays 0 when the active scene
// has no level to ask.
std::string InApp_NoAds::GetShopName() {
  level_number = 0;
  int scene = returnActiveScene();
  level_number = playingLevel(scene);
  return shopName(scene);
}

// --- opening and closing -----------------------------------------------------------------------

void InApp_NoAds::showStoreBoosterTab() {
  // The order matters: opening the store selects the recommended tab, so the booster tab has to be
  // chosen afterwards. It is also chosen when OpenInAppScreen returns early.
  ShowInAppPanel();
  OpenBoosterPopup();
}

void InApp_NoAds::ShowInAppPanel() { OpenInAppScreen(); }

void InApp_NoAds::OpenInAppScreen() {
  if (std::optional<shell::HomeScreenView> home = shell::homeScreen(); home && ov::shown(home->ForceUpgradeButtonHelp))
    return;
  // A visible recommended tab means the store is already open, so a second call neither restarts
  // the item animation nor pushes the panel again.
  if (ov::shown(recommendedPopup)) return;
  CloseActivityIndicator();
  // Over a finished level, or in scene 0, the shared gem panel is left as it is. HideInAppPanel
  // makes the same test before hiding it.
  if (!isGameOver()) services::sharedPanels().ShowCoinsAndDaimondsPanel();
  OpenRecommendedPopup();
  SetAppearDelayAndShowItems(openingItems);
  placeRowAtStart();
  services::panelStack().ShowPanel(InAppPanel.get());
  writeStocks();
  if (!isInAppPanelExpanded) show(more, true);
  PauseGameTime();
}

void InApp_NoAds::HideInAppPanel() {
  isInAppPanelExpanded = false;
  services::panelStack().ClosePanel(InAppPanel.get());
  // Tested after the store has left the stack. If the store was opened over another panel, that
  // panel is now on top and the level stays paused until it is dealt with.
  if (PanelsManager* stack = services::live<PanelsManager>(); stack && !stack->topPanel()) ResumeGameTime();
  if (!isGameOver()) services::sharedPanels().HideCoinsAndDaimondsPanel();
  else if (OffersGameOver* o = OffersGameOver::live()) o->ShowWantMoreDiamondsPanel();
}

void InApp_NoAds::ExpandInAppPanel() { startRoutine(expand()); }

ov::Routine InApp_NoAds::expand() {
  isInAppPanelExpanded = true;
  SetAppearDelayAndShowItems(expandedItems);
  // The items were switched on just above, and the row's position is computed from its width, so
  // it is placed at the end of the frame rather than at once.
  co_await ov::endOfFrame();
  placeRowAtStart();
  show(more, false);
}

void InApp_NoAds::OpenRecommendedPopup() {
  // Leaves the row where the player scrolled it when this tab is already showing.
  if (ov::shown(recommendedPopup)) return;
  placeRowAtStart();
  show(recommendedButton, true);
  show(recommendedPopup, true);
  show(boosterButton, false);
  show(boosterPopup, false);
}

void InApp_NoAds::OpenBoosterPopup() {
  show(boosterButton, true);
  show(boosterPopup, true);
  show(recommendedPopup, false);
  show(recommendedButton, false);
}

void InApp_NoAds::OpenBoosterHelpPanel(ov::GameObject* panel) { services::panelStack().ShowPanel(panel); }
void InApp_NoAds::CloseBoosterHelpPanel(ov::GameObject* panel) { services::panelStack().ClosePanel(panel); }

void InApp_NoAds::CloseActivityIndicator() {
  if (Offers* o = services::live<Offers>()) o->CloseActivityIndicatorPanel();
  // Set even when there is no Offers object to close the indicator.
  if (GameEvents* live = services::live<GameEvents>()) live->GameStatus = GameMinimizeStatus::Foreground;
}

void InApp_NoAds::PlayRewardVideo() {
  whenVideoReachable(this, [] {
    shell::Videos& videos = shell::videos();
    Offers* o = services::live<Offers>();
    // Checked before the indicator is raised, so an absent video leaves nothing covering the
    // store.
    if (!videos.present(shell::Video::Main)) return;
    if (o) services::panelStack().ShowPanel(o->ActivityIndicatorPanel.get());
    ov::Analytics::logEvent("InAppPanel_watchVideo_clicked");
    // The indicator goes at every end of this video, paid or not.
    videos.show(shell::Video::Main, RewardVideo::COINS, o != nullptr);
  });
}

void InApp_NoAds::CheckGameOverInterstitial() {
  shell::videos().showInterstitial();
}

void InApp_NoAds::placeRowAtStart() {
  // The horizontal position is half the current width: a row 800 wide goes to x = 400, and y is
  // fixed at -50.
  if (ov::RectTransform* row = inAppHorizontalGrid.get()) row->setAnchoredPosition({row->size().x * 0.5f, -50});
}

void InApp_NoAds::SetAppearDelayAndShowItems(const std::vector<ov::Ref<ItemAppearAnimation>>& items) {
  // Everything is switched off first so that each listed item goes from inactive to active and its
  // onEnable plays again. Items outside the list stay hidden.
  for (const ov::Ref<ItemAppearAnimation>& item : allItems)
    if (item) item->gameObject()->setActive(false);
  float delay = 0;
  for (const ov::Ref<ItemAppearAnimation>& item : items) {
    if (!item) continue;
    // The delay must be written before activation, because onEnable reads it when it builds the
    // tweens. The first three items get 0, 0.1 and 0.2 seconds; an empty reference uses up no
    // step.
    item->delay = delay;
    item->gameObject()->setActive(true);
    delay += 0.1f;
  }
}

// --- the level under the store ----------------------------------------------------------------

bool InApp_NoAds::isGameOver() const {
  int scene = returnActiveScene();
  // Scene 0 counts as over, so there the store leaves the gem panel alone and closing it leads to
  // the want-more-diamonds panel. Other scenes outside 1 to 5, and shops whose level is not found,
  // count as not over.
  if (scene == 0) return true;
  if (!isShopSceneNumber(scene)) return false;
  std::optional<shell::LevelView> level = shell::levelOf(scene);
  return level && level->isGameOver;
}

void InApp_NoAds::PauseGameTime() {
  int scene = returnActiveScene();
  if (!isShopSceneNumber(scene)) return;
  // A level that is over or already paused is not paused again.
  if (std::optional<shell::LevelView> level = shell::levelOf(scene); level && !level->isGameOver && !level->isGamePaused)
    level->control->pauseGameTime();
}

void InApp_NoAds::ResumeGameTime() {
  int scene = returnActiveScene();
  if (!isShopSceneNumber(scene)) return;
  // Tests only the paused flag, so it also resumes a level that was paused before the store
  // opened.
  if (std::optional<shell::LevelView> level = shell::levelOf(scene); level && level->isGamePaused)
    level->control->resumeGameTime();
}

// --- packs ---------------------------------------------------------------------------------------

void InApp_NoAds::writeStocks() {
  BoosterStock* stock = BoosterStock::current();
  if (!stock) return;
  setText(totalFreezeBoosterCount, stock->GetBoosterCount(Boosters::FROZEN));
  setText(totalDoubleCropCount, stock->GetBoosterCount(Boosters::EXTRACROP));
  setText(totalVipBoosterCount, stock->GetBoosterCount(Boosters::VIP));
}

// The gems are taken from the wallet before anything is granted: a purchase the wallet refuses
// grants nothing, and one it takes is granted once.
void InApp_NoAds::BuyInAPP(int id) {
  // Maps the pack id to a price and three booster counts, charges and stores them in one purchase,
  // then updates what is on screen. The counts are copied into g first, so the purchase callback
  // works from fixed numbers.
  const InAppHolder& p = packs();
  struct Grant {
    int price;
    int freeze, crop, vip;
  };
  Grant g{};
  switch (id) {
    case SMALLFREEZEPACK: g = {kSmallPackGems, p.Booster1, 0, 0}; break;
    case SMALLEXTRACROPPACK: g = {kSmallPackGems, 0, p.Booster2, 0}; break;
    case SMALLVIPPACK: g = {kSmallPackGems, 0, 0, p.Booster3}; break;
    case SMALLBOOSTERPACK: g = {kBoosterPackGems, p.Booster7[0], p.Booster7[1], 0}; break;
    // Two-part packs keep their counts in an array whose meaning depends on the pack: here [0] is
    // freeze and [1] is VIP, while pack 9 has crop in [0] and VIP in [1].
    case MEDIUMBOOSTERPACK: g = {kBoosterPackGems, p.Booster8[0], 0, p.Booster8[1]}; break;
    case BIGBOOSTERPACK: g = {kBoosterPackGems, 0, p.Booster9[0], p.Booster9[1]}; break;
    // An unknown id leaves before the wallet is touched, so it costs nothing.
    default: return;
  }
  // The gems and every booster of the pack are one purchase: a stop keeps all of it or none.
  Bought b = Wallet(nullptr).purchase({.gems = g.price}, nullptr, [&g](PurchaseWrites& w) {
    // Each count is added to the stored one: 3 freeze boosters held and 2 in the pack store 5.
    // Kinds with a count of 0 are not written.
    for (auto [key, n] : {std::pair{BoosterStock::kFrozenBoosterCount, g.freeze},
                          std::pair{BoosterStock::kExtraCropBoosterCount, g.crop},
                          std::pair{BoosterStock::kVipBoosterCount, g.vip}})
      if (n) w.setInt(key, ov::Prefs::getInt(key) + n);
    return true;
  });
  // Too few gems leads to the recommended tab; any other refusal shows a toast. Both return before
  // the stock is told of a grant.
  if (b == Bought::CannotPay) {
    OpenRecommendedPopup();
    return;
  }
  if (b != Bought::Yes) {
    services::events().ShowToast(Wallet::kPurchaseNotSaved);
    return;
  }
  if (BoosterStock* stock = BoosterStock::current())
    stock->granted(Reward{.frozen = g.freeze, .extraCrop = g.crop, .vip = g.vip}, shell::PlayingShop::number());
  // Falls back to the built-in English sentence when the lookup gives an empty text.
  std::string added = services::events().getLocalizingText(kBoostersAdded);
  services::events().ShowToast(added.empty() ? kBoostersAdded : added);
  // Has to follow the purchase, since it reads the counts back from the stock.
  writeStocks();
  RefreshBoostersCountInGamePlay();
  services::sharedPanels().UpdateCoinsDiamonds();
}

void InApp_NoAds::RefreshBoostersCountInGamePlay() {
  int scene = returnActiveScene();
  // The level's crop counter exists only in shop scenes; elsewhere there is nothing to refresh.
  if (!isShopSceneNumber(scene)) return;
  BoosterStock* stock = BoosterStock::current();
  if (std::optional<shell::LevelView> level = shell::levelOf(scene); level && stock)
    level->control->showExtraCropBoosterCount(stock->GetBoosterCount(Boosters::EXTRACROP));
}

void InApp_NoAds::BuyFrozenBooster(int value) {
  if (BoosterStock* s = BoosterStock::current()) s->BuyFrozenBooster(value);
}

void InApp_NoAds::BuyExtraCropBooster(int value) {
  if (BoosterStock* s = BoosterStock::current()) s->BuyExtraCropBooster(value, shell::PlayingShop::number());
}

void InApp_NoAds::BuyVIPBooster(int value) {
  if (BoosterStock* s = BoosterStock::current()) s->BuyVIPBooster(value);
}

// --- pack buttons --------------------------------------------------------------------------------

void BuyInapp::Buy() {
  if (InApp_NoAds* store = services::live<InApp_NoAds>()) store->BuyInAPP(InapID);
}

void InappDisplay::awake() {
  // A text assigned beforehand is kept; otherwise the one on the same object is used.
  if (!display) display = gameObject()->getComponent<ov::Text>();
}

void InappDisplay::DisplayValue() {
  const InAppHolder& p = packs();
  int value = 0;
  switch (id) {
    case Booster1Count: value = p.Booster1; break;
    case Booster2Count: value = p.Booster2; break;
    case Booster3Count: value = p.Booster3; break;
    case Booster7TimerCount: value = p.Booster7[0]; break;
    case Booster7CropCount: value = p.Booster7[1]; break;
    case Booster8TimerCount: value = p.Booster8[0]; break;
    case Booster8VipCount: value = p.Booster8[1]; break;
    case Booster9CropCount: value = p.Booster9[0]; break;
    case Booster9VipCount: value = p.Booster9[1]; break;
    // An id that matches no key, including the default 0, leaves the label's text untouched
    // instead of writing 0.
    default: return;
  }
  setText(display, value);
}

}  // namespace orchava
