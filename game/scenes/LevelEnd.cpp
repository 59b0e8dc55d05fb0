// A shop scene's level end: the game-over decision beside the level manager, the shop's
// level-end screen, and (once per run, persistent) the shared panels of a level's end: the
// game-over panel with its success and failure views, the continue panel with its three offers,
// the double-coins panel, the two rewarded-video panels and the level-40 completion popup.
// Layout values are design pixels of the 1920 x 1080 screen, relative to the parent's centre.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/TutorialCustomers.h"
#include "game/effects/Feedback.h"
#include "game/home/LaterShopUnlock.h"
#include "game/home/veg/UnlockTable.h"
#include "game/level/LevelScore.h"
#include "game/level/ServingFlight.h"
#include "game/level/ViewSwitch.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/shell/PanelStack.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/gameover/GameOverDecision.h"
#include "game/level/gameover/PlayingShopLevelEnd.h"
#include "game/level/gameover/ThreeCustomersOffer.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/meta/LevelChallenges.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ShopRegistry.h"
#include "game/scenes/UiKit.h"
#include "game/ads/Advertising.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Offers.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/Services.h"
#include "game/shell/Sounds.h"

namespace orchava::scenes {

using namespace ov;
namespace pal = kit::palette;

namespace {

// The level's score and customer panels sit where the shared coin-and-gem bar shows (the level
// end, the continue offer, a field's unlock): while it is shown they fade out, texts kept.
class GivesWayToCoinBar : public Component {
 public:
  // Set by buildLevelEnd right after the component is added, on the same object. Until then it is
  // null and lateUpdate leaves the panel alone.
  Ref<CanvasGroup> group;
  void lateUpdate() override {
    CanvasGroup* g = group.get();
    if (!g) return;
    // The bar's state is polled here on each late update, so whoever shows or hides the bar need
    // not tell these panels. A missing bar counts as hidden, which keeps the score and customer
    // panels visible.
    const GameObject* bar = services::sharedPanels().sharedPanel(services::SharedPanel::CoinsAndGemsBar);
    const bool away = bar && bar->activeInHierarchy();
    g->alpha = away ? 0.f : 1.f;
    // Alpha alone only hides the picture. Raycasts are switched off along with it, so that an
    // invisible panel does not catch taps meant for what is shown in its place.
    g->blocksRaycasts = !away;
  }
};

// --- pictures (UTF-8 emoji) ---
constexpr const char* kCoin = "\xF0\x9F\xAA\x99";
constexpr const char* kGem = "\xF0\x9F\x92\x8E";
constexpr const char* kStar = "\xE2\xAD\x90";
constexpr const char* kClock = "\xE2\x8F\xB0";
constexpr const char* kWalking = "\xF0\x9F\x9A\xB6";
constexpr const char* kTick = "\xE2\x9C\x85";
constexpr const char* kHappyFarmer = "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8C\xBE";
constexpr const char* kSad = "\xF0\x9F\x98\x9F";
constexpr const char* kTarget = "\xF0\x9F\x8E\xAF";
constexpr const char* kCustomer = "\xF0\x9F\xA7\x91";
constexpr const char* kVideo = "\xF0\x9F\x8E\xAC";
constexpr const char* kCrop = "\xF0\x9F\x8C\xBE";
constexpr const char* kTrophy = "\xF0\x9F\x8F\x86";
constexpr const char* kHome = "\xF0\x9F\x8F\xA0";
constexpr const char* kRocket = "\xF0\x9F\x9A\x80";

constexpr Color kGold = Color::rgb8(255, 179, 0);
// Used twice: for the gem pill in buildSuccessView and for the BonusGemTarget node in
// buildGameOverPanel. A 300 wide pill has its icon at -300 / 2 + 55 = -95 from its centre, so the
// target lies at 170 - 95 = 75. A change to the pill's width or icon offset must be carried over
// to that 95.
constexpr float kEarnedGemsX = 170;  // the won view's gem count, where a first clear's bonus gem lands
// Tint of the empty star slots. Its low alpha keeps a slot faint beside the untinted star that
// covers it once earned.
constexpr Color kGrey = Color::rgb8(120, 110, 100, 110);
constexpr Color kNext = Color::rgb8(30, 136, 229);
constexpr Color kUpgrade = Color::rgb8(142, 36, 170);
constexpr Color kVideoColour = Color::rgb8(229, 57, 53);
constexpr Color kHint = Color::rgb8(230, 81, 0);

// Under the shared panels (the coin bar, the overlays and the not-enough popups draw over it).
constexpr int kSortingOrder = 90;

// A button's highlight: a slow pulse, off until the level-end screen starts it.
constexpr const char* kPulse = R"({
  "name": "Pulse", "defaultState": "Pulse",
  "states": [ { "name": "Pulse", "loop": true, "length": 0.9,
    "tracks": [ {"path": "", "property": "scale", "keys": [[0, 1], [0.45, 1.08], [0.9, 1]]} ] } ]
})";

// Wraps an OffersGameOver method as a click handler. The live instance is looked up at each click
// instead of being captured, so the button holds no pointer to it. With no live instance the click
// sound still plays and nothing else happens.
std::function<void()> onPanels(void (OffersGameOver::*fn)()) {
  return [fn] {
    sound::buttonClick();
    if (OffersGameOver* o = OffersGameOver::live()) (o->*fn)();
  };
}

// Returns the game object, not the button, because the OffersGameOver fields that take the result
// hold objects. The animator is added disabled; enabling it is what starts the pulse, which peaks
// at 1.08 times the size after 0.45 s.
GameObject* pulsing(Button* b) {
  auto* a = b->gameObject()->addComponent<Animator>();
  a->setController(AnimatorController::parse(kPulse));
  a->setEnabled(false);
  return b->gameObject();
}

// The two ends of a built panel: root is the veil, the object to show, hide and store in a field,
// while card is the inner area that takes the contents. Contents parented to root would not belong
// to the card's coordinates.
struct Card {
  GameObject* root;
  GameObject* card;
};

// A hidden panel: a veil over the screen and a card in its middle.
Card card(const std::string& name, GameObject* parent, Vec2 size) {
  // The edge panel is 16 larger than the card in width and height, so a rim of 8 shows on each
  // side: a 1300 x 800 card gets a 1316 x 816 edge. Everything hangs under the veil, so toggling
  // the root toggles the whole panel.
  GameObject* root = kit::veil(name, parent, pal::veil)->gameObject();
  GameObject* edge = kit::panel("Card", root, {size.x + 16, size.y + 16}, {}, pal::cardEdge, 52)->gameObject();
  GameObject* inner = kit::panel("Inner", edge, size, {}, pal::card, 44)->gameObject();
  // Hidden before the caller adds any contents, so a half-built panel never appears and the caller
  // need not hide it afterwards.
  root->setActive(false);
  return {root, inner};
}

// Only records which button is the panel's closing one. What a click does is decided by the
// handler the button was made with, so a button passed here still needs its own.
void closedBy(GameObject* panel, Button* b) { panel->addComponent<PanelCloseButton>()->panelCloseButton = b; }

// The cross is centred 30 in from the top right corner and is 100 wide, so it overhangs the card
// by 20 on both sides. On a 1200 x 800 card it sits at (570, 370). Size must be the same as given
// to card(), or the cross drifts off the corner.
Button* closeCross(GameObject* inner, Vec2 size, std::function<void()> fn) {
  return kit::button("CloseButton", inner, "X", {100, 100}, {size.x / 2 - 30, size.y / 2 - 30}, pal::close, std::move(fn));
}

// A dark pill with a picture and a number.
Text* pill(const std::string& name, GameObject* parent, const char* emoji, Vec2 pos, float width = 300) {
  // Icon and number are placed from the width. At the default 300 the icon is centred at -95 and
  // the number's box is 190 wide around 40, from -55 to 135, so the two do not run into each
  // other.
  GameObject* p = kit::panel(name, parent, {width, 100}, pos, pal::bar, 50)->gameObject();
  kit::picture("Icon", p, emoji, 84, {-width / 2 + 55, 0});
  return kit::label(name + "Text", p, "0", 56, {width - 110, 90}, {40, 0}, Color::white(), true);
}

// A button with its own label left of a picture and an optional number.
Button* offerButton(const std::string& name, GameObject* parent, const std::string& text, const char* emoji, Vec2 pos,
                    Color colour, std::function<void()> fn, Ref<Text>* number = nullptr) {
  // The built-in label is left blank because the button places its own parts: the word's box spans
  // -210 to 70, the count's 70 to 150, and the icon is centred at 180. A longer word needs room
  // taken from the count.
  Button* b = kit::button(name, parent, "", {460, 110}, pos, colour, std::move(fn));
  GameObject* go = b->gameObject();
  kit::label("Text", go, text, 50, {280, 100}, {-70, 0}, Color::white(), true);
  // The count exists only when the caller passes a field to receive it; the text starts blank and
  // is filled in through that field. Video buttons pass none, as they have no price to show.
  if (number) *number = kit::label("Count", go, "", 50, {80, 100}, {110, 0}, Color::white(), true);
  kit::picture("Icon", go, emoji, 70, {180, 0});
  return b;
}

// --- the game-over panel ---

// Each time the win view shows: rockets fly up from its foot and burst, each removing itself
// after 2 s, and coins fly up from the earned coins and on to the wallet's count.
class WinCelebration : public Component {
 public:
  // Runs on every activation of the win view, so each win gets a fresh set of rockets and coins
  // without anyone calling this class. Showing the view twice for one win would play it twice.
  void onEnable() override {
    for (const Vec2& from : kFrom) launch(from);
    flyCoins();
  }

 private:
  // Repeats the position given to the EarnedCoins pill in buildSuccessView. Move both together, or
  // the coins will seem to start from empty space.
  static constexpr Vec2 kCoinsFrom{-190, -75};  // the earned coins' pill
  static constexpr int kCoins = 3;

  void flyCoins() {
    Offers* offers = services::live<Offers>();
    GameObject* bar = offers ? offers->CoinsAndDaimondsPanel.get() : nullptr;
    GameObject* icon = bar ? bar->find("Coins/Icon") : nullptr;
    auto* fly = getComponent<ItemTweenAnimations>();
    // The coin flight is optional decoration: with no Offers service, wallet bar, icon or tween
    // component it is skipped. The rockets have already been launched by then and are not
    // affected.
    if (!icon || !fly) return;
    // The wallet's coin in this view's own space: the flight ends past it, on the count.
    GameObject* target = kit::node("CoinsTarget", gameObject(), {10, 10});
    // The icon belongs to another panel, so its position is copied onto a node under this view.
    // That gives the tween a target with the same parent as the flying coins.
    target->setPosition(icon->position());
    for (int i = 0; i < kCoins; ++i) {
      Image* coins = kit::picture("FlyingCoins", gameObject(), kCoin, 70, kCoinsFrom);
      // The picture passes over the panel's buttons and would otherwise swallow taps while in
      // flight.
      coins->raycastTarget = false;
      auto* sparkle = coins->gameObject()->addComponent<ParticleEffect>();
      sparkle->loop = true;
      // No initial burst, just a steady trail: at 20 particles a second, each living 0.4 s, about
      // 8 are alive at once behind each coin. The rockets' effect is the opposite, a single burst
      // of 24.
      sparkle->burstCount = 0;
      sparkle->rate = 20;
      sparkle->lifetime = 0.4f;
      sparkle->startSpeed = 60;
      sparkle->startSize = 10;
      sparkle->startColor = Color::rgb8(255, 236, 130);
      sparkle->endColor = Color::rgb8(255, 193, 7, 0);
      sparkle->play();
      fly->coinsMoveUp(coins->gameObject(), target);
    }
    // One target node serves all the coins of a volley. It is removed again here, so repeated wins
    // do not pile up leftover nodes in the view.
    destroy(target);
  }

  // Launch points near the foot of the view. The sign of x matters: launch() reads it as the side
  // of the screen and makes the rocket drift and lean towards the middle.
  static constexpr Vec2 kFrom[] = {{-560, -330}, {560, -330}, {-380, -380}};
  static constexpr float kRise = 520, kDrift = 60;

  void launch(Vec2 from) {
    Image* picture = kit::picture("Rocket", gameObject(), kRocket, 90, from);
    picture->raycastTarget = false;
    GameObject* go = picture->gameObject();
    // Rockets from the left keep a slight lean to the right, while those from the right are turned
    // further, past the vertical, and lean left. This matches the inward drift of the target
    // below.
    go->localRotation = from.x < 0 ? 30 : 60;  // the glyph points up and to the right
    go->addComponent<AudioSource>();
    auto* burst = kit::node("Burst", go, {10, 10})->addComponent<ParticleEffect>();
    burst->burstCount = 24;
    burst->lifetime = 0.6f;
    burst->startSpeed = 220;
    burst->startSize = 16;
    burst->startColor = Color::rgb8(255, 214, 0);
    burst->endColor = Color::rgb8(255, 87, 34, 0);
    auto* rocket = go->addComponent<Blast>();
    // The flight rises by kRise and moves kDrift towards the middle: from (-560, -330) it ends at
    // (-500, 190), and from (560, -330) at (500, 190).
    rocket->target = {from.x + (from.x < 0 ? kDrift : -kDrift), from.y + kRise};
    rocket->rocketImage = picture;
    rocket->blast = burst;
    go->addComponent<AutoHideObject>();
  }
};

// Builds the winning half of the game-over card and hands its parts to the panel component.
// Numbers start blank or at zero, and the stars, the double-coins button and the view itself start
// hidden, so showing a win means both filling and activating them.
void buildSuccessView(GameObject* inner, OffersGameOver* o) {
  GameObject* view = kit::filler("LevelSuccess", inner);
  o->gameOverSuccessLevelNo = kit::label("LevelNo", view, "", 48, {600, 70}, {0, 225}, pal::body, true);
  o->happyFarmer = kit::picture("HappyFarmer", view, kHappyFarmer, 210, {-500, 40})->gameObject();

  GameObject* stars = kit::node("Stars", view, {720, 240}, {0, 90});
  // Pointers to the three separate star fields, so that one loop can fill them. Their order is
  // left to right, which is also the order of the numbers in the object names.
  Ref<GameObject>* slots[] = {&o->levelSuccessStars1, &o->levelSuccessStars2, &o->levelSuccessStars3};
  for (int i = 0; i < 3; ++i) {
    // The middle star is larger and raised. The loop gives x = -230, 0 and 230, with size 210 and
    // y = 25 for the middle one against 170 and 0 for its neighbours.
    float size = i == 1 ? 210.f : 170.f;
    Vec2 at{float(i - 1) * 230.f, i == 1 ? 25.f : 0.f};
    Image* slot = kit::picture("StarSlot" + std::to_string(i + 1), stars, kStar, size, at);
    // The grey slot stays visible as the empty place. The coloured star is its child, of the same
    // size and with no offset, so activating that child covers the slot exactly.
    slot->color = kGrey;
    Image* star = kit::picture("Star" + std::to_string(i + 1), slot->gameObject(), kStar, size, {});
    star->gameObject()->setActive(false);
    *slots[i] = star->gameObject();
  }
  o->levelSuccessStarParent = stars;

  o->levelSuccessEarnedCoinsCount = pill("EarnedCoins", view, kCoin, {-190, -75});
  // A little right of the middle only, so the free video button beside it stays inside the card.
  o->levelSuccessEarnedGemsCount = pill("EarnedGems", view, kGem, {kEarnedGemsX, -75});
  Button* twice = offerButton("DoubleCoinsButton", view, "Double", kCoin, {0, -190}, kGold,
                              onPanels(&OffersGameOver::GameOverDoubleCoinsButtonClick));
  o->gameOverDoubleCoinsButton = pulsing(twice);
  o->gameOverDoubleCoinsButton->setActive(false);
  view->setActive(false);
  // WinCelebration fetches this component from its own object to move the coins. Without it the
  // rockets still fly but no coins do.
  view->addComponent<ItemTweenAnimations>();
  view->addComponent<WinCelebration>();  // added hidden: the first volley is the first win's
  o->LevelSuccess = view;
}

// The losing counterpart of buildSuccessView, laid over the same card area, so only one of the two
// views should be active at a time. Target, earned and added amounts form three rows 110 apart,
// each a label with a pill to its right.
void buildFailureView(GameObject* inner, OffersGameOver* o) {
  GameObject* view = kit::filler("LevelFail", inner);
  o->gameOverFailedLevelNo = kit::label("LevelNo", view, "", 48, {600, 70}, {0, 225}, pal::body, true);
  o->sadFarmer = kit::picture("SadFarmer", view, kSad, 200, {-500, 40})->gameObject();
  kit::label("TargetLabel", view, "Target", 48, {260, 90}, {-210, 120}, pal::title, true);
  o->levelFailTargetCount = pill("Target", view, kTarget, {110, 120});
  kit::label("EarnedLabel", view, "Earned", 48, {260, 90}, {-210, 10}, pal::title, true);
  o->levelFailRewardCoinsCount = pill("Earned", view, kCoin, {110, 10});
  kit::label("RewardLabel", view, "Added", 48, {260, 90}, {-210, -100}, pal::title, true);
  o->levelFailRewardCount = pill("Reward", view, kCoin, {110, -100});
  o->TimeForUpgradeTextHint =
      kit::label("TimeForUpgradeTextHint", view, "Time for an upgrade!", 48, {800, 80}, {0, -205}, kHint, true)
          ->gameObject();
  o->TimeForUpgradeTextHint->setActive(false);
  view->setActive(false);
  o->LevelFail = view;
}

// Builds the frame shared by winning and losing: the header, the two views, the row of buttons at
// the foot, and the free video and challenge buttons. The views hold only what differs, so the
// footer buttons are shown or hidden separately from them.
void buildGameOverPanel(GameObject* canvas, OffersGameOver* o) {
  const Vec2 size{1300, 800};
  Card c = card("GameOverPanel", canvas, size);
  c.root->addComponent<AudioSource>();  // the win and loss sounds play from it

  // A header with neutral contents: a tick and a blank title. buildLevelEnd gives this node to the
  // scene's level-end screen together with the clock, walking and tick sprites, so both children
  // belong to that screen's display of the outcome.
  GameObject* info = kit::node("TimeOutInfo", c.card, {1100, 130}, {0, 320});
  kit::picture("Icon", info, kTick, 110, {-470, 0});
  kit::label("Title", info, "", 72, {900, 110}, {40, 0}, pal::title, true);
  o->timeOutInfo = info;

  buildSuccessView(c.card, o);
  buildFailureView(c.card, o);

  Button* home = kit::button("HomeButton", c.card, "Home", {240, 110}, {-450, -310}, pal::close,
                             onPanels(&OffersGameOver::GameOverHomeButtonClick));
  o->gameOverHomeButton = home->gameObject();
  o->gameOverRetryButton =
      pulsing(kit::button("RetryButton", c.card, "Retry", {240, 110}, {-150, -310}, pal::ok,
                          onPanels(&OffersGameOver::GameOverReplayButtonClick)));
  o->gameOverUpgradeButton =
      pulsing(kit::button("UpgradeButton", c.card, "Upgrade", {240, 110}, {150, -310}, kUpgrade,
                          onPanels(&OffersGameOver::GameOverUpgradeButtonClick)));
  // The Next button sits inside a holder node, and it is the holder that takes a place in the row.
  // The button is therefore at the holder's centre, and its pulse scales it without touching the
  // object being laid out.
  GameObject* more = kit::node("MoreButtons", c.card, {240, 110}, {450, -310});
  o->gameOverContinueButton =
      pulsing(kit::button("NextButton", more, "Next", {240, 110}, {}, kNext, onPanels(&OffersGameOver::GameOverNextButtonClick)));
  o->moreButtons = more;
  auto* spread = c.card->addComponent<kit::SpreadRow>();
  // Repeats the y of the buttons placed above. Moving the footer means changing this value as well
  // as theirs.
  spread->y = -310;
  // Listed from left to right, matching the starting positions -450, -150, 150 and 450. The last
  // entry is the holder, not the Next button itself.
  for (GameObject* b : {home->gameObject(), o->gameOverRetryButton.get(), o->gameOverUpgradeButton.get(), more})
    spread->items.emplace_back(b);

  // Wide enough for the word in the longer languages between its two pictures.
  Button* video = kit::button("FreeVideoButton", c.card, "", {290, 100}, {480, -75}, kVideoColour,
                              onPanels(&OffersGameOver::GameOverWatchVideoButtonClick));
  // A video's mark before the word, as on the other video buttons.
  kit::picture("Video", video->gameObject(), "▶️", 40, {-115, 0});
  kit::label("Text", video->gameObject(), "Free", 46, {160, 90}, {-6, 0}, Color::white(), true);
  kit::picture("Icon", video->gameObject(), kGem, 60, {105, 0});
  video->gameObject()->tag = "VideoAdDiamond";
  video->gameObject()->setActive(false);
  o->freeVideoButton = video->gameObject();
  // Does not go through onPanels because the call belongs to LevelChallenges, not to
  // OffersGameOver. That service too is looked up at click time, and the click does nothing more
  // when it is absent.
  GameObject* challenge = kit::button("ChallengeButton", c.card, "Challenge", {260, 90}, {500, 40}, kGold, kit::clicking([] {
                                        if (LevelChallenges* l = services::live<LevelChallenges>()) l->ShowLevelChallenge();
                                      }))->gameObject();
  challenge->setActive(false);
  o->challengeButton = challenge;

  // The bonus gem of a first clear lands on the gem count.
  kit::node("BonusGemTarget", c.card, {10, 10}, {kEarnedGemsX - 95, -75});
  // This card has no cross, so Home is registered as its closing button: closing the panel means
  // leaving for home, not returning to the finished level.
  closedBy(c.root, home);
  o->gameOverPanel = c.root;
}

// --- the continue panel ---

struct OfferTexts {
  // Addresses of the fields that offerVariant fills in. The struct is initialised by position and
  // five of its members share one type, so two swapped entries would compile and quietly put, say,
  // the customer count where the seconds belong.
  Ref<Text>* title;
  Ref<Text>* seconds;
  Ref<Text>* customers;
  Ref<Text>* timer;
  Ref<GameObject>* boosters;
  Ref<Text>* information;
};

// Both badges hang under one node, which is returned so that the pair can be shown or hidden with
// a single call.
GameObject* boosterBadges(GameObject* parent, Vec2 pos) {
  GameObject* b = kit::node("Boosters", parent, {300, 100}, pos);
  kit::picture("ExtraCrop", b, kCrop, 90, {-60, 0});
  kit::picture("Vip", b, kGem, 90, {60, 0});
  return b;
}

// The layout common to the gems offer and the video offer. Each widget is written through the
// pointers in t, so the same code serves two sets of fields. The caller then adds the one thing
// that differs, the button at y = -290. The variant is returned hidden.
GameObject* offerVariant(const std::string& name, GameObject* inner, OfferTexts t) {
  GameObject* v = kit::filler(name, inner);
  // The title is the failure reason; until an offer sets it, the scene's own text.
  *t.title = kit::label("Title", v, "Keep playing?", 72, {900, 100}, {0, 300}, kVideoColour, true);
  kit::picture("ClockIcon", v, kClock, 100, {-300, 185});
  *t.seconds = kit::label("ExtraTimeText", v, "", 60, {160, 90}, {-170, 185}, pal::title, true);
  kit::picture("CustomerIcon", v, kCustomer, 100, {120, 185});
  *t.customers = kit::label("ExtraCustomersText", v, "", 60, {160, 90}, {250, 185}, pal::title, true);
  // The numbers say what they add; the countdown stands clear below their words.
  kit::caption("ExtraTimeWord", v, "seconds", {-235, 127}, 260, 32, pal::body);
  // Each word is centred between its icon and its number: (120 + 250) / 2 = 185 here and (-300 -
  // 170) / 2 = -235 for the seconds. Shift the words when moving either neighbour.
  kit::caption("ExtraCustomersWord", v, "customers", {185, 127}, 260, 32, pal::body);
  *t.timer = kit::label("TimerText", v, "", 110, {500, 130}, {0, 25}, kHint, true);
  *t.boosters = boosterBadges(v, {0, -80});
  *t.information = kit::label("Information", v, "", 38, {1100, 70}, {0, -170}, pal::body);
  v->setActive(false);
  return v;
}

// Puts the three offers on top of each other in one card. Each starts hidden, and so does the
// card's root, so an offer appears only when both the root and that variant are active.
void buildContinuePanel(GameObject* canvas, OffersGameOver* o) {
  const Vec2 size{1200, 800};
  Card c = card("LevelContinuePanel", canvas, size);

  o->continueWithGemsPanel =
      offerVariant("ContinueWithGemsPanel", c.card,
                   {&o->continueWithGemsPanelTitle, &o->continueWithGemsPanelExtraTimeText,
                    &o->continueWithGemsPanelExtraCustomersText, &o->ContinueWithGemsPanelTimerText,
                    &o->ContinueWithGemsPanelBoosters, &o->ContinueWithGemsPanelInformation});
  // Parented to the variant rather than to the card, so the button disappears with its offer. The
  // last argument receives the price text, which stays blank until a price is written.
  offerButton("ContinueButton", o->continueWithGemsPanel.get(), "Continue", kGem, {0, -290}, pal::ok,
              onPanels(&OffersGameOver::LevelContinueWithGems), &o->continueWithGemsPanelGemsText);

  o->continueWithWatchVideoPanel =
      offerVariant("ContinueWithWatchVideoPanel", c.card,
                   {&o->continueWithWatchVideoPanelTitle, &o->continueWithWatchVideoPanelExtraTimeText,
                    &o->continueWithWatchVideoPanelExtraCustomersText, &o->ContinueWithWatchVideoPanelTimerText,
                    &o->ContinueWithWatchVideoPanelBoosters, &o->ContinueWithWatchVideoPanelInformation});
  offerButton("WatchVideoButton", o->continueWithWatchVideoPanel.get(), "Watch", kVideo, {0, -290}, kVideoColour,
              onPanels(&OffersGameOver::ContinueWithWatchVideo));

  // The automatic offer: gems on the left, a short video on the right.
  GameObject* automatic = kit::filler("ContinueWithAutoModePanel", c.card);
  // Built by hand instead of by offerVariant, because here each half carries its own time text and
  // only the video half has a countdown.
  o->continueWithAutoModePanelTitle =
      kit::label("Title", automatic, "Keep playing?", 72, {900, 100}, {0, 300}, kVideoColour, true);
  o->ContinueWithAutoModePanelBoosters = boosterBadges(automatic, {0, 210});
  // One row of the table that drives the loop below. Besides placing the half, the sign of x
  // decides which fields and which button it gets.
  struct Half {
    const char* name;
    float x;
    const char* emoji;
  };
  for (Half h : {Half{"LeftPopUp", -280, kGem}, Half{"RightPopUp", 280, kVideo}}) {
    GameObject* half = kit::panel(h.name, automatic, {500, 440}, {h.x, -60}, Color::rgb8(255, 236, 200), 36)->gameObject();
    kit::picture("Icon", half, h.emoji, 120, {0, 130});
    kit::picture("ClockIcon", half, kClock, 80, {-90, 20});
    // A reference to the field itself, so the assignment that follows stores the label in the left
    // or the right member as chosen here.
    Ref<Text>& secs = h.x < 0 ? o->continueWithAutoModePanelLeftPopUpExtraTimeText
                              : o->continueWithAutoModePanelRightPopUpExtraTimeText;
    secs = kit::label("ExtraTimeText", half, "", 60, {160, 90}, {40, 20}, pal::title, true);
    // The left half gets the gem price and the right half the countdown. Their buttons call the
    // same two methods as the single offers, so a change to either action applies to this variant
    // as well.
    if (h.x < 0) {
      offerButton("ContinueButton", half, "Continue", kGem, {0, -140}, pal::ok, onPanels(&OffersGameOver::LevelContinueWithGems),
                  &o->continueWithAutoModePanelLeftPopUpGemsText);
    } else {
      o->ContinueWithAutoModePanelRightTimerText = kit::label("TimerText", half, "", 50, {300, 70}, {0, -60}, kHint, true);
      offerButton("WatchVideoButton", half, "Watch", kVideo, {0, -140}, kVideoColour,
                  onPanels(&OffersGameOver::ContinueWithWatchVideo));
    }
  }
  automatic->setActive(false);
  o->continueWithAutoModePanel = automatic;

  // The cross sits on the card, not in a variant, so one button and one handler serve all three
  // offers.
  closedBy(c.root, closeCross(c.card, size, onPanels(&OffersGameOver::LevelContinuePanelClose)));
  o->levelContinuePanel = c.root;
}

// --- the smaller panels ---

void buildDoubleCoinsPanel(GameObject* canvas, OffersGameOver* o) {
  // Has no cross: Collect doubles as the closing button, so the way out of this panel is the
  // handler that collects the coins.
  Card c = card("DoubleCoinsPanel", canvas, {820, 560});
  kit::label("Title", c.card, "Double your coins!", 64, {760, 90}, {0, 180}, pal::title, true);
  kit::picture("Coins", c.card, kCoin, 170, {0, 30});
  Button* collect = kit::button("CollectButton", c.card, "Collect", {300, 110}, {-170, -180}, pal::ok,
                                onPanels(&OffersGameOver::DoubleCoinsPanelCollectButtonClick));
  kit::button("DoubleButton", c.card, "Double", {300, 110}, {170, -180}, kGold,
              onPanels(&OffersGameOver::DoubleCoinsPanelDoubleButtonClick));
  closedBy(c.root, collect);
  o->doubleCoinsPanel = c.root;
}

void buildVideoPanels(GameObject* canvas, OffersGameOver* o) {
  const Vec2 size{860, 540};
  Card confirm = card("WatchVideoConfirmPanel", canvas, size);
  kit::picture("Icon", confirm.card, kVideo, 140, {0, 160});
  o->WatchVideoConfirmRewardCount = kit::label("RewardCount", confirm.card, "", 48, {760, 150}, {0, 10}, pal::body, true);
  // Made without a click action and kept in a field so that one can be attached later. The button
  // of the second panel below is bound to its handler straight away.
  o->WatchVideoConfirmButton = kit::button("WatchButton", confirm.card, "Watch", {320, 110}, {0, -180}, kVideoColour, nullptr);
  closedBy(confirm.root, closeCross(confirm.card, size, onPanels(&OffersGameOver::CloseWatchVideoConfirmPanel)));
  o->WatchVideoConfirmPanel = confirm.root;

  Card more = card("WantMoreDiamondsPanel", canvas, size);
  kit::picture("Icon", more.card, kGem, 140, {0, 160});
  kit::label("Title", more.card, "Want more gems?", 60, {760, 90}, {0, 30}, pal::title, true);
  kit::label("Message", more.card, "Watch a video to earn free gems.", 40, {760, 70}, {0, -50}, pal::body);
  kit::button("WatchButton", more.card, "Watch", {320, 110}, {0, -180}, kVideoColour,
              onPanels(&OffersGameOver::WantMoreDiamondsWatchVideoClick));
  closedBy(more.root, closeCross(more.card, size, onPanels(&OffersGameOver::CloseWantMoreDiamondsPanel)));
  o->WantMoreDiamondsPanel = more.root;
}

// The popup is not stored in an OffersGameOver field. buildLevelEnd finds it by name directly
// under the canvas, so the name and its place in the tree must stay as they are.
GameObject* buildCompletionPopup(GameObject* canvas) {
  Card c = card("AllLevelsCompletedPopUp", canvas, {900, 560});
  kit::picture("Icon", c.card, kTrophy, 170, {0, 150});
  kit::label("Title", c.card, "All levels completed!", 64, {840, 90}, {0, -10}, pal::title, true);
  Ref<GameObject> self = c.root;
  Button* ok = kit::button("OkButton", c.card, "OK", {300, 110}, {0, -180}, pal::ok, [self] {
    sound::buttonClick();
    levelend::closePanel(self.get());
  });
  closedBy(c.root, ok);
  return c.root;
}

// The persistent panels, made by the first shop scene of the run.
OffersGameOver* ensureSharedPanels() {
  // While an instance is live it is returned as it is and nothing below runs. Later shop scenes
  // therefore share the panels of the first one, and anything that must happen per scene belongs
  // in buildLevelEnd instead.
  if (OffersGameOver* o = OffersGameOver::live()) return o;
  Canvas* canvas = ui::createCanvas("GameOverCanvas", kSortingOrder);
  GameObject* root = canvas->gameObject();
  auto* o = root->addComponent<OffersGameOver>();
  // Ownership of the level binding passes to the component. It is made only once along with the
  // panels, not anew for each shop.
  o->bindLevel(std::make_unique<PlayingShopLevelEnd>());
  buildGameOverPanel(root, o);
  buildContinuePanel(root, o);
  buildDoubleCoinsPanel(root, o);
  buildVideoPanels(root, o);
  buildCompletionPopup(root);
  return o;
}

// The pause panel's restart and home buttons, beside its resume button.
void addPauseButtons() {
  GameObject* pause = services::sharedPanels().sharedPanel(services::SharedPanel::PausePanel);
  GameObject* inner = pause ? pause->find("Card/Inner") : nullptr;
  // Called for each shop scene, while the pause panel is shared, so an existing RestartButton
  // means the work was already done. Home is added in the same pass and needs no check of its own.
  // Renaming RestartButton without changing this lookup would add a new pair each time.
  if (!inner || inner->find("RestartButton")) return;
  // As wide as the corners beside the pause picture allow, for the longer languages' words.
  kit::button("HomeButton", inner, "Home", {260, 90}, {-230, 200}, pal::close, onPanels(&OffersGameOver::PausePanelHomeButtonClick));
  kit::button("RestartButton", inner, "Restart", {260, 90}, {230, 200}, kUpgrade,
              onPanels(&OffersGameOver::PausePanelRestartButtonClick));
}

// Finds the manager through the object named GameManager and asks for the common base type, so the
// same lookup works for every shop. A null root, a missing object or a missing component all give
// null.
LevelManagerCore* managerUnder(GameObject* root) {
  GameObject* go = root ? root->find("GameManager") : nullptr;
  return go ? go->getComponent<LevelManagerCore>() : nullptr;
}

// The shop's unlock schedule when a level is first cleared: the Veg UnlockTable or the later
// shop's own, built beside the level manager.
class ShopScheduleOpenings final : public LevelOpenings {
 public:
  // Later may be null, as for a shop scene in which no LaterShopUnlock was found; levelCompleted
  // checks for that.
  ShopScheduleOpenings(int shop, LaterShopUnlock* later, ShopContext* context)
      : shop_(shop), later_(later), context_(context) {}
  void levelCompleted(int level) override {
    // The Veg table is reached through the context at the time of the call, not kept from
    // construction. If it is absent or of another type, the cast gives null and the level opens
    // nothing, without an error.
    if (shop_ == kVegShop) {
      if (auto* u = dynamic_cast<UnlockTable*>(vegParts(context_.get()).unlock.get())) u->levelCompleted(level);
    } else if (LaterShopUnlock* u = later_.get()) {
      u->levelCompleted(level);
    }
  }

 private:
  int shop_;
  Ref<LaterShopUnlock> later_;
  Ref<ShopContext> context_;
};

// The Veg level-end screen's totals after a wallet operation of the database manager.
class LevelEndTotalsRefresh final : public VegLevelEndTotals {
 public:
  explicit LevelEndTotalsRefresh(LevelEndScreen* screen) : s_(screen) {}
  void refreshLevelEndTotals() override {
    // The screen is held through a Ref and checked first, so a wallet operation with no screen
    // left to update does nothing.
    if (s_) s_->displayTotaCoinsAndGems();
  }

 private:
  Ref<LevelEndScreen> s_;
};

// Makes the decision and the screen reachable from the shop's context. Without a context nothing
// is linked, not even the Veg database role.
void linkManager(LevelManagerCore* m, GameOverDecision* decision, LevelEndScreen* screen) {
  ShopContext* ctx = ShopContext::of(m);
  if (!ctx) return;
  ctx->seams.gameOver = decision;
  ctx->seams.levelEnd = screen;
  // The cast succeeds only for the Veg manager, so the other shops skip the totals refresh. The
  // adapter is created through ctx->own, which leaves its ownership with the context; the database
  // manager is only given a pointer.
  if (auto* veg = dynamic_cast<Gamemanager*>(m))
    if (DatabaseManagement* db = veg->db.get()) db->roles.levelEnd = ctx->own<LevelEndTotalsRefresh>(screen);
}

// The Fruit shop's +3 customers offer and its shop of charges, on the scene's own canvas.
void buildThreeCustomersOffer(LevelManagerCore* m) {
  auto* offer = m->gameObject()->addComponent<ThreeCustomersOffer>();
  Ref<ThreeCustomersOffer> ref = offer;
  // The counterpart of onPanels for this scene's offer. It captures the Ref by value, since the
  // handlers it returns stay in the buttons long after this function has ended.
  auto on = [ref](void (ThreeCustomersOffer::*fn)()) {
    return [ref, fn] {
      sound::buttonClick();
      if (ref) (ref.get()->*fn)();
    };
  };
  // 90 - 5 = 85, so this canvas sorts below the shared game-over panels, which cover it when both
  // are showing.
  GameObject* canvas = ui::createCanvas("ThreeCustomersCanvas", kSortingOrder - 5)->gameObject();
  const Vec2 size{900, 600};
  Card add = card("Cus3AddPanel", canvas, size);
  kit::label("Title", add.card, "3 more customers?", 64, {840, 90}, {0, 220}, pal::title, true);
  for (int i = 0; i < 3; ++i) kit::picture("Customer" + std::to_string(i), add.card, kCustomer, 120, {float(i - 1) * 140, 80});
  offer->threeCustomerCount = kit::label("ThreeCustomerCount", add.card, "", 48, {600, 70}, {0, -40}, pal::body, true);
  kit::button("UseButton", add.card, "Use", {240, 110}, {-270, -200}, pal::ok, on(&ThreeCustomersOffer::Add3Customers));
  // Made without an action because the panel it opens does not exist yet. The listener is added at
  // the end of this function, once that panel has been built.
  Button* buyButton = kit::button("BuyButton", add.card, "Buy", {240, 110}, {0, -200}, kGold, nullptr);
  Button* no = kit::button("NoButton", add.card, "No", {240, 110}, {270, -200}, pal::close,
                           on(&ThreeCustomersOffer::decline3Customers));
  closedBy(add.root, no);
  offer->cus3AddPanel = add.root;

  Card buy = card("PurchaseCustomersPanel", canvas, {820, 520});
  kit::label("Title", buy.card, "3 charges", 64, {760, 90}, {0, 170}, pal::title, true);
  kit::picture("Gem", buy.card, kGem, 110, {-60, 30});
  // Taken from the offer's own constant, so the price on display follows a change to the pack's
  // cost.
  kit::label("Price", buy.card, std::to_string(ThreeCustomersOffer::kPackGems), 64, {160, 90}, {60, 30}, pal::title, true);
  kit::button("PurchaseButton", buy.card, "Buy", {300, 110}, {0, -160}, pal::ok, on(&ThreeCustomersOffer::purchaseCustomers));
  Ref<GameObject> buyRoot = buy.root;
  closedBy(buy.root, closeCross(buy.card, {820, 520}, [buyRoot] {
             sound::buttonClick();
             levelend::closePanel(buyRoot.get());
           }));
  offer->purchaseCustomersPanel = buy.root;
  // Opens the purchase panel without closing the offer, so the player is back at the offer when
  // the purchase panel closes.
  buyButton->onClick.addListener([buyRoot] {
    sound::buttonClick();
    levelend::showPanel(buyRoot.get());
  });
}

// The level's start starts the spawner, then counts the tutorial customers already in.
struct SpawnerThenTutorialCustomers final : CustomerFlow {
  // Wraps the flow already in place instead of replacing it, so starting the level still goes
  // through a single call.
  SpawnerThenTutorialCustomers(CustomerFlow* s, TutorialCustomers* t) : spawner(s), tutorial(t) {}
  void startCreatingCustomer() override {
    // The spawner must go first: the tutorial part counts customers that are already in, and in
    // the reverse order it would miss those the start brings.
    use(spawner).startCreatingCustomer();
    if (tutorial) tutorial->levelStarted();
  }
  // A plain pointer to the wrapped flow, not owned here. That flow must outlive this wrapper.
  CustomerFlow* spawner;
  Ref<TutorialCustomers> tutorial;
};

// The tutorial customers beside the scene's spawner; the level's start counts those already in.
void addTutorialCustomers(LevelManagerCore* m) {
  ShopContext* ctx = ShopContext::of(m);
  CustomerSpawner* sp = ctx ? ctx->spawner.get() : nullptr;
  // With no context or no spawner the customer flow stays as it was, and the level starts without
  // tutorial customers.
  if (!sp) return;
  auto* tc = sp->gameObject()->addComponent<TutorialCustomers>();
  // The current flow is read as an argument before the seam is overwritten, so the wrapper holds
  // the former flow rather than itself. A second call for the same scene would wrap the wrapper
  // and count the customers twice.
  ctx->seams.customers = ctx->own<SpawnerThenTutorialCustomers>(ctx->seams.customers, tc);
}

}  // namespace

OffersGameOver* buildGameOverPanels() { return ensureSharedPanels(); }

// The bonus gem: a gem picture with its "+n" text (first child) and three sparkles (the second
// child's children), starting below where it flies to.
namespace {

// A reward badge: the "+n" text first, three sparkles under the second child, then its picture.
GameObject* buildBadge(GameObject* parent, const char* name, const char* emoji, Vec2 at, Color spark, Color fade) {
  // The text must stay the first child and the sparkles the second, so any addition to the badge
  // belongs after these two.
  GameObject* badge = kit::node(name, parent, {110, 110}, at);
  kit::label("Amount", badge, "+1", 50, {160, 70}, {70, 40}, Color::white(), true);
  GameObject* sparkles = kit::node("Sparkles", badge, {10, 10});
  for (int i = 0; i < 3; ++i) {
    auto* fx = kit::node("Sparkle" + std::to_string(i), sparkles, {10, 10})->addComponent<ParticleEffect>();
    // Three emitters share one spot, each with a burst of 10, so a full set of sparkles gives 30
    // particles.
    fx->burstCount = 10;
    fx->lifetime = 0.4f;
    fx->startSpeed = 120;
    fx->startSize = 14;
    fx->startColor = spark;
    fx->endColor = fade;
  }
  kit::picture("Picture", badge, emoji, 110, {});
  return badge;
}

}  // namespace

GameObject* buildBonusGem(GameObject* parent) {
  // The name comes from the screen's own constant, so the code that builds the gem and the code
  // that looks for it cannot drift apart.
  return buildBadge(parent, LevelEndScreen::kBonusGem, kGem, {0, -220}, Color::rgb8(160, 230, 255),
                    Color::rgb8(60, 140, 255, 0));
}

GameObject* buildBonusCoinsAnim(GameObject* parent) {
  return buildBadge(parent, "BonusCoinsAnim", kCoin, {}, Color::rgb8(255, 230, 120), Color::rgb8(255, 170, 40, 0));
}

// Same look as buildBonusGem, but under another name and at the parent's centre instead of 220
// below it.
GameObject* buildBonusGemAnim(GameObject* parent) {
  return buildBadge(parent, "BonusGemAnim", kGem, {}, Color::rgb8(160, 230, 255), Color::rgb8(60, 140, 255, 0));
}

// Wires up one shop scene. Without a level manager it returns before touching anything, the shared
// panels included. The shared panels must come before the screen, which is given several of their
// parts, and the screen must exist before linkManager publishes it.
void buildLevelEnd(GameObject* root, int shop) {
  LevelManagerCore* m = managerUnder(root);
  if (!m) return;
  OffersGameOver* o = ensureSharedPanels();
  // Done for every shop scene, unlike the building of the panels, which happens only when no live
  // set exists.
  o->linkSharedPanels();
  addPauseButtons();

  GameObject* managerObject = m->gameObject();
  // An existing score component is kept, since a second one would split the level's score between
  // two objects.
  if (!managerObject->getComponent<LevelScore>()) managerObject->addComponent<LevelScore>();
  auto* decision = managerObject->addComponent<GameOverDecision>(shop);
  if (ShopContext* ctx = ShopContext::of(m))
    ctx->seams.openings = ctx->own<ShopScheduleOpenings>(shop, root->getComponentInChildren<LaterShopUnlock>(true), ctx);

  // The registry row supplies both the screen's concrete type and its database link, so this
  // function stays free of per-shop cases for them.
  const ShopRow& row = shopRow(shop);
  LevelEndScreen* screen = row.addLevelEndScreen(GameObject::create(levelEndProfile(shop).className, root));
  row.linkLevelEndDatabase(screen, m);
  screen->timeOutInfo = o->timeOutInfo;
  screen->timeOutClock = Sprites::emoji(kClock);
  screen->outOfCustomers = Sprites::emoji(kWalking);
  screen->levelCompletedTick = Sprites::emoji(kTick);
  screen->watchVideoPanel = o->WatchVideoConfirmPanel;
  // Found by the name given in buildGameOverPanel. A rename on one side only would leave the bonus
  // gem without a place to land.
  screen->coinsParent = o->gameOverPanel->findDeep("BonusGemTarget");
  screen->allLevelsCompletedPopUp = o->gameObject()->find("AllLevelsCompletedPopUp");
  // Either canvas may be missing. The matching time bar then simply stays unset, and the farm's
  // bar is looked up independently of the shop's.
  if (GameObject* c = m->shopCanvas.get()) screen->TimeBar = c->findDeep("TimePanel");
  if (GameObject* c = m->farmCanvas.get()) screen->TimeBarInFarm = c->findDeep("TimePanelInFarm");
  for (GameObject* c : {m->shopCanvas.get(), m->farmCanvas.get()}) {
    if (!c) continue;
    // All three names are tried on both canvases and absent ones are skipped, so the list need not
    // know which canvas holds which panel. Each panel found gets its own canvas group to fade.
    for (GameObject* p : {c->findDeep("ScorePanel"), c->findDeep("ScorePanelInFarm"), c->findDeep("CustomersPanel")})
      if (p) p->addComponent<GivesWayToCoinBar>()->group = p->addComponent<CanvasGroup>();
  }
  linkManager(m, decision, screen);
  addTutorialCustomers(m);
  // The offer builds its own canvas and component, so for other shops neither its panels nor its
  // charges exist in the scene.
  if (shop == kFruitShop) buildThreeCustomersOffer(m);

  if (ShopContext* ctx = ShopContext::of(m)) {
    // Both fields refer to the same screen, as does the seam set in linkManager. Replace all of
    // them together, or parts of the shop would talk to different screens.
    ctx->levelEnd = screen;
    ctx->levelEndScreen = screen;
  }
}

}  // namespace orchava::scenes
