// The persistent canvas of the shared panels service: the coin-and-gem bar, the pause panel, the
// kitchen upgrade panel's frame, the not-enough-funds popups, the trail effects and the loading
// and processing overlays (drawn last, over everything).
#include "engine/anim/ParticleEffect.h"
#include "engine/ui/UI.h"
#include "engine/ui/PickerWheel.h"
#include "game/effects/Feedback.h"
#include "game/meta/DailyGift.h"
#include "game/meta/DailyRewards.h"
#include "game/meta/PickerSpinner.h"
#include "game/meta/FreeShopOffer.h"
#include "game/meta/LevelChallenges.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/KeepAlive.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Notification.h"
#include "game/shell/Offers.h"
#include "game/shell/SendMail.h"
#include "game/shell/Services.h"

namespace orchava::scenes {

using namespace ov;
namespace pal = kit::palette;

namespace {

// Emoji of the panels (UTF-8).
constexpr const char* kCoin = "\xF0\x9F\xAA\x99";            // coin
constexpr const char* kGem = "\xF0\x9F\x92\x8E";             // gem stone
constexpr const char* kPause = "\xE2\x8F\xB8\xEF\xB8\x8F";   // pause button
constexpr const char* kPan = "\xF0\x9F\x8D\xB3";             // cooking pan
constexpr const char* kHourglass = "\xE2\x8F\xB3";           // hourglass
constexpr const char* kShop = "\xF0\x9F\x8F\xAA";            // shop
// The scene loading panel loops over exactly five entries, so removing one without changing that
// loop would read past the end.
constexpr const char* kItems[] = {"\xF0\x9F\x8D\x85", "\xF0\x9F\xA5\x95", "\xF0\x9F\x90\x84", "\xF0\x9F\x8C\xBB",
                                  "\xF0\x9F\x8C\xBE"};  // tomato, carrot, cow, sunflower, rice

using kit::clicking;
using kit::closeCross;
using kit::popup;
using kit::Popup;
using kit::setCloseButton;

// Calls fn on the live shared panels service.
std::function<void()> onOffers(void (services::SharedPanelsService::*fn)()) {
  // The service is looked up at the click, not when the button is built, so a button on the
  // persistent canvas reaches whichever service is current then.
  return clicking([fn] { (services::sharedPanels().*fn)(); });
}


// Used for both coins and gems; the callers differ in picture, texts and close method. The close
// method is a member pointer that onOffers turns into the click handler.
GameObject* fundsPopup(GameObject* canvas, const std::string& name, const char* emoji, const std::string& title,
                       const std::string& body, void (services::SharedPanelsService::*close)()) {
  const Vec2 size{860, 560};
  Popup p = popup(name, canvas, size);
  kit::picture("Icon", p.card, emoji, 150, {0, 160});
  kit::label("Title", p.card, title, 64, {800, 90}, {0, 45}, pal::title, true);
  kit::label("Message", p.card, body, 40, {760, 110}, {0, -55}, pal::body);
  Button* ok = kit::button("OkButton", p.card, "OK", {300, 110}, {0, -190}, pal::ok, onOffers(close));
  // OK is the popup's one button, so it is also registered as its close control.
  setCloseButton(p.root, ok);
  return p.root;
}

// The coin-and-gem bar, top right and clear of a level's pause button, which it shows beside at
// a level's end.
constexpr Vec2 kBarPos{440, 470};

// Fills three fields of offers: the two amount texts, by way of the table below, and the bar
// itself.
void buildBar(GameObject* canvas, Offers* offers) {
  GameObject* bar = kit::node("CoinsAndDaimondsPanel", canvas, {700, 100}, kBarPos);
  bar->addComponent<CoinsAndDaimondsPanelAlign>();
  struct Pill {
    const char* name;
    const char* emoji;
    float x;
    // Points at a field of offers, so the loop stores each new label straight into totalCoinsText
    // or totalGemsText.
    Ref<Text>* text;
    const char* textName;
  };
  // The gem's picture overhangs its pill on the left: the pills keep room for it between them.
  for (const Pill& p : {Pill{"Coins", kCoin, -170, &offers->totalCoinsText, "TotalCoinsText"},
                        Pill{"Gems", kGem, 210, &offers->totalGemsText, "TotalGemsText"}}) {
    // At 320 wide, the coin pill spans -330 to -10 and the gem pill 50 to 370. The gem picture,
    // 100 wide and centred at 210 - 150 = 60, reaches left to 10, which leaves 20 pixels to the
    // coin pill.
    GameObject* pill = kit::panel(p.name, bar, {320, 84}, {p.x, 0}, pal::bar, 42)->gameObject();
    kit::picture("Icon", pill, p.emoji, 100, {-150, 0});
    *p.text = kit::label(p.textName, pill, "0", 46, {230, 84}, {35, 0}, Color::white(), true);
  }
  offers->CoinsAndDaimondsPanel = bar;
}

// The trails fly to local (0, 345) and (35, 345): their parent sits so that the first lands on
// the bar's coin.
void buildTrails(GameObject* canvas, Offers* offers) {
  // The numbers undo the flight's target: the parent is at (440 - 170 - 150, 470 - 345) = (120,
  // 125), so local (0, 345) is (120, 470), the centre of the coin picture. Here -170 is the coin
  // pill's x and -150 its picture's; moving either in buildBar means changing this line.
  GameObject* root = kit::node("Trails", canvas, {10, 10}, {kBarPos.x - 170 - 150, kBarPos.y - 345});
  // Captures root by value as a pointer. The lambda runs just twice, inside this function, and the
  // two trails differ in name and colours alone.
  auto trail = [root](const char* name, Color from, Color to) {
    GameObject* go = kit::node(name, root, {10, 10});
    auto* fx = go->addComponent<ParticleEffect>();
    fx->loop = true;
    fx->burstCount = 12;
    fx->rate = 70;
    fx->lifetime = 0.5f;
    fx->startSpeed = 110;
    fx->startSize = 20;
    fx->startColor = from;
    fx->endColor = to;
    // Runs on real time, so a trail keeps moving when the game's time is stopped.
    fx->useUnscaledTime = true;
    // Hidden until a reward flies; as a looping effect it would otherwise run from the start.
    go->setActive(false);
    return go;
  };
  offers->coinTrailParticles = trail("CoinTrailParticles", Color::rgb8(255, 210, 60), Color::rgb8(255, 160, 0, 0));
  offers->diamondTrailParticles =
      trail("DiamondTrailParticles", Color::rgb8(120, 220, 255), Color::rgb8(60, 120, 255, 0));
}

void buildPausePanel(GameObject* canvas, Offers* offers) {
  Popup p = popup("PausePanel", canvas, {760, 560});
  kit::picture("Icon", p.card, kPause, 140, {0, 150});
  kit::label("Title", p.card, "Paused", 72, {700, 100}, {0, 30}, pal::title, true);
  // Resuming closes the panel through the level manager.
  Button* resume = kit::button("ResumeButton", p.card, "Resume", {360, 120}, {0, -150}, pal::ok, clicking([] {
    // levelOf gives an optional: if the playing shop's number has no level, the click does nothing
    // and the panel stays as it is.
    if (std::optional<shell::LevelView> level = shell::levelOf(shell::PlayingShop::number()))
      level->ResumeGame();
  }));
  setCloseButton(p.root, resume);
  offers->pausePanel = p.root;
}

void buildKitchenFrame(GameObject* canvas, Offers* offers) {
  // Below the coin-and-gem bar, which the player pays these upgrades from.
  const Vec2 size{1500, 880};
  // The last argument moves the card 40 down, so its top is at 440 - 40 = 400, below the bar's
  // lower edge at 470 - 50 = 420. A taller card needs a larger shift.
  Popup p = popup("KitchenUpgradePanel", canvas, size, -40);
  // The pan stands clear of the title's box, which the longer languages fill.
  kit::picture("Icon", p.card, kPan, 110, {-460, 360});
  // The title's box is 900 wide around x 60, so it begins at -390; the pan, 110 wide around -460,
  // ends at -405.
  kit::label("Title", p.card, "Kitchen Upgrades", 72, {900, 110}, {60, 360}, pal::title, true);
  // Left empty here: buildKitchenUpgrades lays out the contents in this frame later. The details
  // popup below has a Content node of its own.
  kit::node("Content", p.card, {1380, 620}, {0, -10});
  setCloseButton(p.root, closeCross(p.card, size, [] {
                   services::sharedPanels().CloseKitchenUpgradePanel();
                 }));
  Button* next =
      kit::button("NextButton", p.card, "Next", {360, 120}, {0, -375}, pal::ok, onOffers(&services::SharedPanelsService::KitchenUpgradePanelNextButton));
  // The panel opens without Next by default, so whoever shows it must switch the button on when it
  // is wanted.
  next->gameObject()->setActive(false);
  offers->KitchenUpgradePanel = p.root;

  const Vec2 detailSize{900, 620};
  // A second popup, made after the kitchen panel on the same canvas so that it is drawn over it.
  // It has its own cross, so closing the details leaves the kitchen panel to its own close method.
  Popup d = popup("UpgradingItemDetailsPanel", canvas, detailSize);
  kit::label("Title", d.card, "Upgrade", 64, {800, 90}, {0, 230}, pal::title, true);
  kit::node("Content", d.card, {800, 380}, {0, -40});
  setCloseButton(d.root, closeCross(d.card, detailSize, [] {
                   services::sharedPanels().CloseUpgradingItemDetailsPanel();
                 }));
  offers->UpgradingItemDetailsPanel = d.root;
}

GameObject* waitOverlay(GameObject* canvas, const std::string& name, Color background, const char* emoji,
                        const std::string& text, Color textColor) {
  GameObject* root = kit::veil(name, canvas, background)->gameObject();
  // buildOverlays finds this picture by the name "Icon" to make the hourglass turn. With another
  // name the lookup gives nothing and the picture stands still.
  kit::picture("Icon", root, emoji, 180, {0, 70});
  kit::label("Message", root, text, 60, {1000, 90}, {0, -90}, textColor, true);
  root->setActive(false);
  return root;
}

void buildOverlays(GameObject* canvas, Offers* offers) {
  // The game-over routine shows a status banner, then the overlay's first child.
  GameObject* processing = kit::veil("GameOverProcessingPanel", canvas, pal::veil)->gameObject();
  // Must be the first object made under the overlay, because it is reached as child 0. Making
  // StatusText before it would swap the two.
  GameObject* wait = kit::filler("Processing", processing);
  kit::label("Message", wait, "Please wait...", 60, {1000, 90}, {0, 0}, Color::white(), true);
  // Hidden on its own, apart from the overlay, so that the overlay can open with the status banner
  // alone.
  wait->setActive(false);
  kit::label("StatusText", processing, "", 96, {1600, 140}, {0, 0}, Color::white(), true);
  processing->setActive(false);
  offers->GameOverProcessingPanel = processing;

  offers->ActivityIndicatorPanel =
      waitOverlay(canvas, "ActivityIndicatorPanel", pal::veil, kHourglass, "Please wait...", Color::white());
  // Its hourglass turns in real time, so it turns over a paused level too.
  if (GameObject* icon = offers->ActivityIndicatorPanel->find("Icon")) icon->addComponent<CommonLoadingRotate>()->speed = -180;
  // Built like the activity overlay, but in a light colour with dark text, and its picture is not
  // given the rotating component.
  offers->ShopLoadingPanel =
      waitOverlay(canvas, "ShopLoadingPanel", Color::rgb8(250, 236, 205), kShop, "Loading...", pal::title);

  GameObject* loading = kit::veil("SceneLoadingPanel", canvas, Color::rgb8(120, 190, 110))->gameObject();
  kit::label("Title", loading, "Orchava", 140, {1200, 180}, {0, 230}, Color::rgb8(255, 248, 230), true);
  // The index is centred on the middle picture: i = 0 to 4 gives x = -340, -170, 0, 170 and 340.
  for (int i = 0; i < 5; ++i) kit::picture("Item" + std::to_string(i), loading, kItems[i], 120, {float(i - 2) * 170, 30});
  Slider* slider = kit::progressBar("SceneLoadingPanelSlider", loading, {1200, 44}, {0, -260});
  // Offers receives both the slider and the percentage text. They are separate widgets, so
  // progress has to be written to both to keep them in step.
  offers->SceneLoadingPanelSliderFiller = slider;
  offers->SceneLoadingPanelSliderPercentageText =
      kit::label("SceneLoadingPanelSliderPercentageText", loading, "", 56, {400, 80}, {0, -190}, Color::white(), true);
  loading->setActive(false);
  offers->SceneLoadingPanel = loading;
}

// The free shop offered after a last level, over whichever scene is shown.
void buildFreeShopPanel(GameObject* canvas, FreeShopOffers* offer) {
  const Vec2 size{1100, 760};
  kit::Popup p = kit::popup("FreeShopUnlockPanel", canvas, size);
  // The offer's component sits on an object of its own, outside this canvas, so the handlers hold
  // a Ref and check it at each click.
  Ref<FreeShopOffers> ref(offer);
  kit::label("Heading", p.card, "A new shop for free!", 60, {900, 90}, {0, 310}, pal::title, true)
      ->setTerm("A new shop for free!");
  // Title and picture are stored in the offer because they depend on the shop being given away;
  // the empty text and the shop emoji are just starting values.
  offer->FreeShopUnlockTitle = kit::label("FreeShopUnlockTitle", p.card, "", 52, {800, 80}, {0, 220}, pal::body, true);
  Image* picture = kit::picture("FreeShopUnlockShopImage", p.card, "🏪", 270, {0, 20});
  picture->preserveAspect = true;
  offer->FreeShopUnlockShopImage = picture;
  // child(0) is the button's label, the first child kit::button makes. Its term is the same as its
  // English text. The same pattern is used on the other text buttons with terms in these panels.
  kit::button("UnlockButton", p.card, "Unlock", {420, 130}, {0, -270}, pal::ok, kit::clicking([ref] {
                if (FreeShopOffers* o = ref.get()) o->UnlockFreeShop();
              }))->gameObject()->child(0)->getComponent<Text>()->setTerm("Unlock");
  Button* close = kit::closeCross(p.card, size, [ref] {
    if (FreeShopOffers* o = ref.get()) o->CloseFreeShopUnlockPanel();
  });
  kit::setCloseButton(p.root, close);
  offer->FreeShopUnlockPanel = p.root;
}

// One reward part: its picture and amount; the amount's parent row is hidden for a part the
// block does not give.
Text* rewardPart(GameObject* parent, const std::string& name, const char* emoji, Vec2 pos) {
  // The returned text must stay a direct child of this row, since hiding a part means hiding the
  // text's parent. With a wrapper in between, the picture would stay visible.
  GameObject* row = kit::node(name, parent, {220, 110}, pos);
  kit::picture("Icon", row, emoji, 80, {-55, 0});
  return kit::label("Amount", row, "0", 48, {130, 80}, {60, 0}, pal::title, true);
}

// The boosters' part: one of each kind, the amount each.
Text* boostersPart(GameObject* parent, Vec2 pos) {
  // The three pictures stand at x -110, -58 and -6 with the single amount to their right at 80. As
  // in rewardPart, the amount's parent is the row that gets hidden.
  GameObject* row = kit::node("Boosters", parent, {260, 110}, pos);
  const char* kinds[] = {"❄️", "🌽", "👑"};
  for (int i = 0; i < 3; ++i) kit::picture(std::string("Icon") + std::to_string(i), row, kinds[i], 56, {float(i) * 52 - 110, 0});
  Text* amount = kit::label("Amount", row, "0", 48, {110, 80}, {80, 0}, pal::title, true);
  return amount;
}

// The level challenge panel over the level end: the progress popup (also the quit warning, with
// its own two buttons) and the reward popup. The panel's own veil shows for the reward only.
void buildLevelChallengePanel(GameObject* canvas, Offers* offers, LevelChallenges* challenges) {
  GameObject* root = kit::veil("LevelChallengePanel", canvas, pal::veil)->gameObject();
  // Only the Image component is switched off, not the object, so the popups under it still show
  // while the scene behind stays undimmed.
  root->getComponent<Image>()->setEnabled(false);
  Ref<LevelChallenges> ref(challenges);
  // Turns a LevelChallenges method into a click handler. The Ref is checked at the click, because
  // the component is on an object outside the canvas.
  auto on = [ref](void (LevelChallenges::*op)()) {
    return clicking([ref, op] {
      if (LevelChallenges* c = ref.get()) (c->*op)();
    });
  };

  const Vec2 size{980, 640};
  // The edge is 16 larger than the card in both directions and centred, which leaves a border of 8
  // on each side. The edge is the parent, so it is what gets shown and hidden.
  GameObject* edge = kit::panel("LevelChallengePopup", root, {size.x + 16, size.y + 16}, {}, pal::cardEdge, 52)->gameObject();
  GameObject* card = kit::panel("Inner", edge, size, {}, pal::card, 44)->gameObject();
  kit::picture("Trophy", card, "🏆", 90, {-390, 240});
  challenges->levelChallengePopupTitleText = kit::label("Title", card, "Challenge", 46, {700, 120}, {40, 240}, pal::title, true);
  challenges->levelChallengePopupChallengeText = kit::label("ChallengeText", card, "", 40, {860, 90}, {0, 120}, pal::body, true);
  // The back is 620 x 50 and the fill 610 x 40 around the same point, leaving a rim of 5. The bar
  // ends at x = -60 + 310 = 250, where the progress text's box begins (340 - 90).
  kit::panel("ProgressBack", card, {620, 50}, {-60, 30}, pal::bar, 25)->raycastTarget = false;
  auto* fill = kit::node("ProgressFill", card, {610, 40}, {-60, 30})->addComponent<Image>();
  fill->sprite = Sprites::bar(610, 40);
  fill->color = Color::rgb8(90, 170, 60);
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  // Starts empty; as with the level bar, the share shown is set through fillAmount, so the node's
  // size never changes with progress.
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  challenges->levelChallengePopupProgressImage = fill;
  challenges->levelChallengePopupProgressText = kit::label("ProgressText", card, "0/6", 48, {180, 70}, {340, 30}, pal::title, true);
  // Coins, gems and boosters sit at -260, 0 and 270. The reward popup repeats this row with the
  // same helpers but stores its texts in a separate set of fields, so both sets have to be filled.
  GameObject* rewards = kit::node("Reward", card, {900, 120}, {0, -90});
  challenges->levelChallengePopupCoinsText = rewardPart(rewards, "Coins", kCoin, {-260, 0});
  challenges->levelChallengePopupDiamondsText = rewardPart(rewards, "Gems", kGem, {0, 0});
  challenges->levelChallengePopupBoosterText = boostersPart(rewards, {270, 0});
  // Hidden by default, so the popup shows plain progress. Switched on, it turns the same popup
  // into the quit warning: Quit takes the same path as the cross, CloseLevelChallenge, while Play
  // on calls BackToLevelContinue.
  GameObject* warning = kit::node("WarningButtons", card, {900, 130}, {0, -230});
  kit::button("QuitButton", warning, "Quit", {340, 120}, {-200, 0}, pal::close, on(&LevelChallenges::CloseLevelChallenge))
      ->gameObject()->child(0)->getComponent<Text>()->setTerm("Quit");
  kit::button("PlayOnButton", warning, "Play on", {340, 120}, {200, 0}, pal::ok, on(&LevelChallenges::BackToLevelContinue))
      ->gameObject()->child(0)->getComponent<Text>()->setTerm("Play on");
  warning->setActive(false);
  challenges->levelChallengeWarningButtons = warning;
  Button* close = closeCross(card, size, [ref] {
    if (LevelChallenges* c = ref.get()) c->CloseLevelChallenge();
  });
  // Kept as an object so that LevelChallenges can show or hide the cross; the same button is
  // registered below as the close control of the whole panel.
  challenges->LevelChallengePopupCloseButton = close->gameObject();
  edge->setActive(false);
  challenges->levelChallengePopup = edge;

  const Vec2 rewardSize{900, 620};
  // A sibling of the progress popup under the same root, made later and centred on the same point,
  // so it covers the other if both are active.
  GameObject* rewardEdge =
      kit::panel("LevelChallengeRewardPopup", root, {rewardSize.x + 16, rewardSize.y + 16}, {}, pal::cardEdge, 52)->gameObject();
  GameObject* rewardCard = kit::panel("Inner", rewardEdge, rewardSize, {}, pal::card, 44)->gameObject();
  kit::label("Title", rewardCard, "Challenge Completed!", 60, {800, 90}, {0, 230}, pal::title, true)->setTerm("Challenge Completed!");
  kit::picture("Trophy", rewardCard, "🏆", 150, {0, 90});
  GameObject* won = kit::node("Reward", rewardCard, {860, 120}, {0, -60});
  challenges->levelChallengeRewardCoinsText = rewardPart(won, "Coins", kCoin, {-260, 0});
  challenges->levelChallengeRewardDiamondsText = rewardPart(won, "Gems", kGem, {0, 0});
  challenges->levelChallengeRewardBoosterText = boostersPart(won, {270, 0});
  // Collect is the one button inside this popup; it leads to CollectLevelChallengeReward.
  kit::button("CollectButton", rewardCard, "Collect", {380, 120}, {0, -220}, pal::ok,
              on(&LevelChallenges::CollectLevelChallengeReward))
      ->gameObject()->child(0)->getComponent<Text>()->setTerm("Collect");
  rewardEdge->setActive(false);
  challenges->levelChallengeRewardPopup = rewardEdge;

  // The back key stands for the panel's close control.
  setCloseButton(root, close);
  // The root is hidden as well as each popup in it. To show one, both the root and that popup must
  // be activated.
  root->setActive(false);
  offers->levelChallengePanel = root;
}

// Calls op on the live shared panels service itself (its settings part is not a scene role).
std::function<void()> onLiveOffers(void (Offers::*op)()) {
  // Unlike onOffers, this allows for a missing service: live gives a pointer, and with none the
  // click does nothing.
  return clicking([op] {
    if (Offers* o = services::live<Offers>()) (o->*op)();
  });
}

// A settings tile: a round button with its picture and its name under it.
Button* settingTile(const std::string& name, GameObject* parent, const char* emoji, const std::string& caption,
                    Vec2 pos, Color c, std::function<void()> fn) {
  // The handler is taken by value and moved into the button. The caption belongs to the parent,
  // not the button: its centre is 110 below the tile's, so its 50-high box starts 10 under the
  // 150-high button. The caption string is also its term.
  Button* b = kit::button(name, parent, "", {150, 150}, pos, c, std::move(fn));
  kit::picture("Icon", b->gameObject(), emoji, 96, {});
  kit::label("Caption", parent, caption, 34, {230, 50}, {pos.x, pos.y - 110}, pal::body, true)->setTerm(caption);
  return b;
}

// The settings panel: sound and swipe switches, feedback and rating, the terms and privacy pages
// and the maker's social pages.
void buildSettingsPanel(GameObject* canvas, Offers* offers) {
  const Vec2 size{1240, 820};
  Popup p = popup("SettingsPanel", canvas, size);
  kit::label("Title", p.card, "Settings", 72, {900, 100}, {0, 330}, pal::title, true)->setTerm("Settings");
  // Both components sit on the panel's card and live as long as it does; the tiles reach them
  // through Refs that are checked at each click.
  auto* mail = p.card->addComponent<SendMail>();
  auto* social = p.card->addComponent<FacebookAndTwitter>();
  Ref<SendMail> mailRef(mail);
  Ref<FacebookAndTwitter> socialRef(social);
  // Binds a SendMail method to a tile; onSocial below does the same for FacebookAndTwitter.
  auto onMail = [mailRef](void (SendMail::*op)()) {
    return clicking([mailRef, op] {
      if (SendMail* m = mailRef.get()) (m->*op)();
    });
  };
  auto onSocial = [socialRef](void (FacebookAndTwitter::*op)()) {
    return clicking([socialRef, op] {
      if (FacebookAndTwitter* f = socialRef.get()) (f->*op)();
    });
  };
  const Color blue = Color::rgb8(70, 140, 210), grey = Color::rgb8(130, 130, 140);

  // Sound: one button, its picture says which way it stands.
  Button* sound = kit::button("SoundButton", p.card, "", {150, 150}, {-420, 150}, blue,
                              onLiveOffers(&Offers::soundButtonClick));
  // The two pictures lie at the same point and exactly one should be active. The build starts with
  // sound on; Offers holds both so it can swap them to match the stored setting.
  offers->soundOnObj = kit::picture("SoundOn", sound->gameObject(), "🔊", 96, {})->gameObject();
  offers->soundOffObj = kit::picture("SoundOff", sound->gameObject(), "🔇", 96, {})->gameObject();
  offers->soundOffObj->setActive(false);
  kit::label("Caption", p.card, "Sound", 34, {230, 50}, {-420, 40}, pal::body, true)->setTerm("Sound");

  Button* swipe = kit::button("SwipeButton", p.card, "", {150, 150}, {-140, 150}, blue,
                              onLiveOffers(&Offers::SwipeFunctionalityButtonClick));
  kit::picture("Icon", swipe->gameObject(), "👆", 84, {0, 10});
  // The same pair scheme as for sound, but the build hides the ON label, so the tile reads OFF
  // until Offers sets it.
  offers->SwipeFunctionalityOnObj =
      kit::label("SwipeOn", swipe->gameObject(), "ON", 30, {140, 40}, {0, -52}, Color::rgb8(200, 255, 170), true)
          ->gameObject();
  offers->SwipeFunctionalityOffObj =
      kit::label("SwipeOff", swipe->gameObject(), "OFF", 30, {140, 40}, {0, -52}, Color::rgb8(255, 215, 200), true)
          ->gameObject();
  offers->SwipeFunctionalityOnObj->setActive(false);
  kit::label("Caption", p.card, "Swipe", 34, {230, 50}, {-140, 40}, pal::body, true)->setTerm("Swipe");

  // The tiles form a grid with columns at -420, -140, 140 and 420 and rows at 150 and -160. The
  // columns are 280 apart, so the 230-wide captions do not touch.
  settingTile("FeedbackButton", p.card, "✉️", "Feedback", {140, 150}, Color::rgb8(240, 170, 60),
              onMail(&SendMail::EmailUs));
  settingTile("RateButton", p.card, "⭐", "Rate", {420, 150}, Color::rgb8(240, 190, 40), onMail(&SendMail::GiveStar));

  settingTile("TermsButton", p.card, "📄", "Terms", {-420, -160}, grey, onMail(&SendMail::TermsOfService));
  settingTile("PrivacyButton", p.card, "🔒", "Privacy", {-140, -160}, grey, onMail(&SendMail::PrivacyPolicy));
  settingTile("FacebookButton", p.card, "👍", "Facebook", {140, -160}, Color::rgb8(60, 90, 170),
              onSocial(&FacebookAndTwitter::FacebookLike));
  settingTile("TwitterButton", p.card, "🐦", "Twitter", {420, -160}, Color::rgb8(60, 160, 230),
              onSocial(&FacebookAndTwitter::Twitter));

  setCloseButton(p.root, closeCross(p.card, size, [] {
                   if (Offers* o = services::live<Offers>()) o->CloseSettingsPanel();
                 }));
  offers->SettingsPanel = p.root;
}

// The rate-us panel of the home screen's prompt, and the small panel the desktop shows where a
// phone's store would show its review.
void buildRatingPanels(GameObject* canvas, Offers* offers) {
  const Vec2 size{960, 620};
  Popup p = popup("RateUs", canvas, size);
  kit::label("Title", p.card, "Rate Us", 68, {860, 100}, {0, 220}, pal::title, true)->setTerm("Rate Us");
  kit::label("Stars", p.card, "⭐⭐⭐⭐⭐", 80, {700, 110}, {0, 90}, pal::title);
  kit::label("Message", p.card, "Enjoying Orchava? Tell us with five stars!", 40, {860, 100}, {0, -30}, pal::body)
      ->setTerm("Enjoying Orchava? Tell us with five stars!");
  // A SendMail of its own, separate from the one on the settings card, so this panel does not
  // depend on the other.
  auto* mail = p.card->addComponent<SendMail>();
  Ref<SendMail> mailRef(mail);
  kit::button("RateButton", p.card, "Rate", {360, 120}, {0, -190}, pal::ok, clicking([mailRef] {
                // The rating starts first and the panel closes after it. The two checks are
                // independent: the panel still closes if the mail component is gone.
                if (SendMail* m = mailRef.get()) m->GiveStar();
                if (Offers* o = services::live<Offers>()) o->CloseRateUsPanel();
              }))->gameObject()->child(0)->getComponent<Text>()->setTerm("Rate");
  setCloseButton(p.root, closeCross(p.card, size, [] {
                   if (Offers* o = services::live<Offers>()) o->CloseRateUsPanel();
                 }));
  offers->RateUs = p.root;

  const Vec2 reviewSize{900, 520};
  Popup r = popup("StoreReviewPanel", canvas, reviewSize);
  kit::label("Title", r.card, "Rate Orchava", 64, {820, 100}, {0, 170}, pal::title, true);
  kit::label("Message", r.card, "How do you like the game?", 40, {820, 70}, {0, 70}, pal::body);
  // Any star thanks the player: the desktop has no store to send the rating to.
  for (int i = 0; i < 5; ++i) {
    // The five stars stand at x = -300 to 300 in steps of 150 and share one handler, so which star
    // was tapped is not passed on.
    Button* star = kit::button("Star" + std::to_string(i + 1), r.card, "", {130, 130}, {float(i - 2) * 150, -100},
                               Color::rgb8(250, 225, 150), onLiveOffers(&Offers::CloseStoreReviewPanel));
    kit::picture("Icon", star->gameObject(), "⭐", 90, {});
  }
  setCloseButton(r.root, closeCross(r.card, reviewSize, [] {
                   if (Offers* o = services::live<Offers>()) o->CloseStoreReviewPanel();
                 }));
  offers->StoreReviewPanel = r.root;
}

// The desktop's reminder toast near the top: a tap opens the game from its reminder.
void buildReminderToast(GameObject* canvas, Notification* notification) {
  // The toast is on the canvas while the Notification component is on its own object, so the click
  // goes through a Ref that may have become empty.
  Ref<Notification> ref(notification);
  // The whole toast is a button, and its picture and text are its children, so hiding this one
  // object hides everything.
  Button* toast = kit::button("ReminderToast", canvas, "", {1180, 130}, {0, 330}, pal::bar, clicking([ref] {
                                if (Notification* n = ref.get()) n->tapReminderToast();
                              }));
  kit::picture("Icon", toast->gameObject(), "🔔", 80, {-520, 0});
  // The text starts empty. Notification gets both the text and the toast, to fill the one before
  // showing the other.
  notification->reminderToastText =
      kit::label("Text", toast->gameObject(), "", 44, {1000, 110}, {50, 0}, Color::white(), true);
  toast->gameObject()->setActive(false);
  notification->reminderToast = toast->gameObject();
}

// What a reminder opens: the spin wheel and the seven-day reward.
class RewardPanelsForReminders final : public ReminderRewards {
 public:
  // Holds no state: each call looks up the live service again, so the object stays usable when the
  // panels are not there yet or have gone. The checks then answer false and the actions do
  // nothing.
  bool spinnerPanelExists() override {
    Offers* o = services::live<Offers>();
    // The service is tested before its panel, since the second test reads a field of the first. A
    // live service whose panel is missing also counts as no panel.
    return alive(o) && alive(o->SpinnerPanel.get());
  }
  void checkSpinnerIsReadyForSpin() override {
    if (Offers* o = services::live<Offers>()) o->checkSpinnerIsReadyForSpin();
  }
  void ShowSpinnerPanel() override {
    if (Offers* o = services::live<Offers>()) o->ShowSpinnerPanel();
  }
  bool dailyRewardPanelExists() override {
    DailyRewards* d = services::live<DailyRewards>();
    return alive(d) && alive(d->dailyRewardPanel.get());
  }
  bool checkDailyRewardIsReady() override {
    DailyRewards* d = services::live<DailyRewards>();
    return alive(d) && d->checkDailyRewardIsReady();
  }
  void ShowDailyRewardsPanel() override {
    if (DailyRewards* d = services::live<DailyRewards>()) d->ShowDailyRewardsPanel();
  }
  void checkDailyRewardStreak() override {
    // The streak check is entered by asking for the server's time, not through a method of the
    // same name.
    if (DailyRewards* d = services::live<DailyRewards>()) d->getServerDateTime();
  }
};

// The wheel's eight segments clockwise from the top, by reward slot, each equally likely.
struct Segment {
  // The reward slot: it selects the amount shown and goes into the wheel piece as Id. It is kept
  // apart from the array position, which sets the place on the wheel.
  int id;
  const char* emoji;
  Color color;
};
// Here each id equals its position. If entries are moved, id and emoji must move together, or a
// segment would show the picture of another slot's reward.
constexpr Segment kSegments[8] = {
    {0, kCoin, Color::rgb8(255, 205, 80)},  {1, kGem, Color::rgb8(120, 200, 255)},
    {2, "🌾", Color::rgb8(170, 220, 110)},  {3, kGem, Color::rgb8(120, 200, 255)},
    {4, "⭐", Color::rgb8(255, 170, 200)},  {5, kCoin, Color::rgb8(255, 205, 80)},
    {6, kGem, Color::rgb8(120, 200, 255)},  {7, "❄️", Color::rgb8(200, 230, 255)},
};

// A segment's amount, read from the tuning each time the wheel shows, so it says what a spin
// landing there pays.
class SegmentAmount : public Component {
 public:
  int id = 0;
  Ref<Text> text;
  // The null check also covers a call that comes before buildSpinnerPanel has set the text, which
  // it does after adding the component.
  void onEnable() override {
    if (Text* t = text.get()) t->text = std::to_string(PickerSpinner::amountOf(id));
  }
};

// The spin wheel panel: the wheel under its pointer, two lights, the spin button with its time
// text, the video button and the reward popup.
void buildSpinnerPanel(GameObject* canvas, Offers* offers, PickerSpinner* spinner) {
  // Below the coin-and-gem bar, where the prizes land.
  const Vec2 size{1300, 860};
  // Moved 45 down: the card's top is at 430 - 45 = 385, under the bar's lower edge at 420.
  Popup p = popup("SpinnerPanel", canvas, size, -45);
  kit::label("Title", p.card, "Spin the Wheel", 64, {800, 90}, {-220, 355}, pal::title, true)->setTerm("Spin the Wheel");
  GameObject* holder = kit::node("WheelHolder", p.card, {640, 640}, {-220, -40});
  // Rim and wheel have corner radii of half their size, 320 and 300, which makes them circles; the
  // difference leaves a ring of 20 around the wheel.
  Image* rim = kit::panel("Rim", holder, {640, 640}, {}, Color::rgb8(150, 90, 40), 320);
  rim->raycastTarget = false;
  GameObject* wheelGo = kit::panel("Wheel", holder, {600, 600}, {}, Color::rgb8(255, 248, 230), 300)->gameObject();
  wheelGo->getComponent<Image>()->raycastTarget = false;
  auto* wheel = wheelGo->addComponent<PickerWheel>();
  spinner->pickerWheel = wheel;
  for (int i = 0; i < 8; ++i) {
    const Segment& seg = kSegments[i];
    // Using sine for x and cosine for y starts at the top and runs clockwise: i = 0 gives (0,
    // 205), i = 2, at 90 degrees, gives (205, 0). Discs of radius 75 then reach 205 + 75 = 280,
    // inside the wheel's 300, and neighbouring centres are about 157 apart, just over a disc's
    // 150.
    float a = float(i) * 45.f * 3.14159265f / 180.f;
    Vec2 at{std::sin(a) * 205.f, std::cos(a) * 205.f};
    Image* dot = kit::panel("Piece" + std::to_string(i), wheelGo, {150, 150}, at, seg.color, 75);
    dot->raycastTarget = false;
    kit::picture("Icon", dot->gameObject(), seg.emoji, 72, {0, 20});
    auto* amount = dot->gameObject()->addComponent<SegmentAmount>();
    amount->id = seg.id;
    amount->text = kit::label("Amount", dot->gameObject(), "", 32, {120, 44}, {0, -42}, pal::title, true);
    // The pieces are appended in loop order, so entry i of the list has Index i and matches the
    // disc named Piece i. The discs and this list must be changed together.
    WheelPiece piece;
    piece.Id = seg.id;
    piece.imageName = seg.emoji;
    piece.Index = i;
    spinner->pieces.push_back(piece);
  }
  kit::picture("Hub", wheelGo, "🎡", 110, {});
  // Pointer and lights belong to the holder, while discs and hub belong to the wheel. Turning the
  // wheel object carries its discs round and leaves the pointer in place.
  kit::picture("Pointer", holder, "🔻", 100, {0, 320});
  spinner->light1 = kit::picture("Light1", holder, "💡", 70, {-300, 300})->gameObject();
  spinner->light2 = kit::picture("Light2", holder, "💡", 70, {300, 300})->gameObject();

  Ref<PickerSpinner> ref(spinner);
  // The work is split: clicks in this grid go to PickerSpinner, while Offers receives the grid,
  // both buttons and the time text. A change to the buttons therefore concerns both classes.
  GameObject* grid = kit::node("SpinnerButtonsGrid", p.card, {420, 500}, {400, -60});
  Button* spin = kit::button("SpinButton", grid, "", {400, 150}, {0, 120}, pal::ok, clicking([ref] {
                               if (PickerSpinner* s = ref.get()) s->SpinWheel(false);
                             }));
  // This one label serves both as the button's caption, "Spin" at first, and as its time text.
  offers->spinnerButtonTime = kit::label("SpinnerButtonTime", spin->gameObject(), "Spin", 56, {380, 130}, {},
                                         Color::white(), true);
  offers->Spin = spin;
  Button* watch = kit::button("WatchButton", grid, "", {400, 150}, {0, -80}, Color::rgb8(60, 140, 220), clicking([ref] {
                                if (PickerSpinner* s = ref.get()) s->SpinWheelWatchVideo();
                              }));
  kit::picture("Video", watch->gameObject(), "▶️", 70, {-120, 0});
  kit::label("Label", watch->gameObject(), "Free Spin", 40, {260, 100}, {50, 0}, Color::white(), true)->setTerm("Free Spin");
  offers->Watch = watch->gameObject();
  offers->spinnerButtonsGrid = grid;

  // Has the same centre as the wheel holder and is made after it, so it appears over the wheel's
  // middle. It stays hidden until there is a prize to show.
  GameObject* popupGo = kit::panel("RewardPopup", p.card, {420, 300}, {-220, -40}, pal::bar, 40)->gameObject();
  spinner->animObjImage = kit::picture("Picture", popupGo, "🎁", 130, {0, 50});
  spinner->animObjAmount = kit::label("Amount", popupGo, "", 60, {400, 90}, {0, -90}, Color::white(), true);
  popupGo->setActive(false);
  spinner->animObj = popupGo;

  Button* close = closeCross(p.card, size, [] {
    if (Offers* o = services::live<Offers>()) o->CloseSpinnerPanel();
  });
  // Offers gets the cross itself, so it can control it, and the same button is registered as the
  // panel's close control.
  offers->spinnerPopupCloseButton = close;
  setCloseButton(p.root, close);
  offers->SpinnerPanel = p.root;
}

// The daily gift box at the panel's lower left: the box (its button shows what it holds), the
// gift it reveals and the sparkle over it.
void buildDailyGift(GameObject* window) {
  // At (-600, -260) and 300 x 280 the box spans x -750 to -450 and y -400 to -120, which keeps it
  // inside the 1560 x 820 window and left of the Collect button, whose edge is at -410.
  GameObject* root = kit::node("DailyGift", window, {300, 280}, {-600, -260});
  auto* gift = root->addComponent<DailyGift>();
  Ref<DailyGift> ref(gift);
  Button* box = kit::button("GiftBoxButton", root, "", {200, 200}, {0, 20}, Color::rgb8(240, 190, 90), clicking([ref] {
                              if (DailyGift* g = ref.get()) g->OpenGiftBox();
                            }));
  GameObject* boxGo = box->gameObject();
  gift->giftBox = kit::picture("GiftBox", boxGo, "🎁", 140, {0, 15})->gameObject();
  // What the box holds: one currency, its amount under the box (the other one's "0" is not shown).
  GameObject* coins = kit::node("Coins", boxGo, {160, 40}, {0, -75});
  kit::picture("CoinIcon", coins, kCoin, 36, {-40, 0});
  // The coin and gem rows share one position under the box, so the two must not be visible
  // together.
  gift->collectButtonCoinsCountText = kit::label("CoinsCount", coins, "0", 28, {90, 40}, {25, 0}, Color::white(), true);
  GameObject* gems = kit::node("Gems", boxGo, {160, 40}, {0, -75});
  kit::picture("GemIcon", gems, kGem, 36, {-40, 0});
  gift->collectButtonGemsCountText = kit::label("GemsCount", gems, "0", 28, {90, 40}, {25, 0}, Color::white(), true);
  gift->collectButton = box;
  // Made after the box and before the revealed gift, so the sparkle is drawn over the box and the
  // gift over the sparkle.
  GameObject* top = kit::picture("TopLayer", root, "✨", 220, {0, 20})->gameObject();
  top->setActive(false);
  gift->topLayer = top;
  GameObject* revealed = kit::node("Gift", root, {220, 220}, {0, 20});
  gift->giftSlot = kit::picture("GiftSlot", revealed, kCoin, 120, {0, 20});
  gift->giftCountText = kit::label("GiftCount", revealed, "", 44, {200, 60}, {0, -70}, pal::title, true);
  revealed->setActive(false);
  gift->gift = revealed;
  // The two pictures are handed over as strings, so the gift can put the right one in giftSlot,
  // which starts with the coin.
  gift->coinImage = kCoin;
  gift->GemImage = kGem;
  // A burst of 24 with no loop set, unlike the trails. It captures the root pointer and is used
  // only here, for the two currencies.
  auto burst = [root](const char* name, Color from, Color to) {
    auto* fx = kit::node(name, root, {10, 10}, {0, 20})->addComponent<ParticleEffect>();
    fx->burstCount = 24;
    fx->lifetime = 0.6f;
    fx->startSpeed = 220;
    fx->startSize = 22;
    fx->startColor = from;
    fx->endColor = to;
    return fx;
  };
  gift->CoinsPs = burst("CoinsPs", Color::rgb8(255, 210, 60), Color::rgb8(255, 160, 0, 0));
  gift->GemsPs = burst("GemsPs", Color::rgb8(120, 220, 255), Color::rgb8(60, 120, 255, 0));
}

// The seven-day reward panel, laid out by the child positions the reward reads: the window, in
// it the slots (1), Collect (3), the doubling video (4) and the done mark (5); in a slot the glow
// (0/0), the day (1), the picture (2), the reward (3), the collecting overlay and its fill (4)
// and the collected mark (5).
void buildDailyRewardPanel(GameObject* canvas, DailyRewards* rewards) {
  // The veil is the panel's root, and the window is shifted 40 down inside it. The order in which
  // children are made below is part of the contract with DailyRewards: inserting an object in the
  // middle shifts the positions it reads.
  GameObject* root = kit::veil("DailyRewardPanel", canvas, pal::veil)->gameObject();
  const Vec2 size{1560, 820};
  GameObject* window = kit::panel("Window", root, size, {0, -40}, pal::card, 44)->gameObject();
  kit::label("Title", window, "Daily Rewards", 72, {1000, 100}, {0, 320}, pal::title, true)->setTerm("Daily Rewards");
  GameObject* slots = kit::node("Slots", window, {1500, 300}, {0, 60});
  struct Day {
    const char* emoji;
    const char* reward;
  };
  // Pictures and captions of the seven days are fixed text here, unlike the wheel's amounts, which
  // are read from the tuning when shown.
  const Day days[7] = {{kCoin, "1000"}, {kGem, "10"}, {"🌾", "x2"}, {kGem, "20"}, {"❄️", "x3"}, {"⭐", "x4"}, {"🎁", "BIG"}};
  for (int i = 0; i < 7; ++i) {
    // Days run from x = -3 x 208 = -624 to 624. With slots 190 wide the gaps are 18, and the outer
    // edges at 719 stay inside the 1500-wide row.
    Image* bg = kit::panel("Day" + std::to_string(i + 1), slots, {190, 260}, {float(i - 3) * 208, 0},
                           Color::rgb8(255, 224, 178), 24);
    bg->raycastTarget = false;
    GameObject* slot = bg->gameObject();
    // The holder stays active as child 0 of the slot and the glow inside it is hidden, so the glow
    // is switched by itself at position 0/0.
    GameObject* glowHolder = kit::node("GlowHolder", slot, {190, 260});
    // In the corner, clear of the day's name.
    kit::picture("Glow", glowHolder, "✨", 70, {68, 108})->gameObject()->setActive(false);
    Text* day = kit::label("DayCaption", slot, "Day " + std::to_string(i + 1), 34, {180, 50}, {0, 95},
                           Color(0.8078f, 0.3529f, 0.0745f, 1), true);
    // The outline's alpha is 0, so it is present but invisible until its colour is changed.
    day->gameObject()->addComponent<Outline>()->effectColor = Color(0.0156f, 0.3019f, 0.247f, 0);
    kit::picture("Icon", slot, days[i].emoji, 90, {0, 10});
    kit::label("RewardCaption", slot, days[i].reward, 36, {180, 50}, {0, -90}, Color(0.6509f, 0.298f, 0.0823f, 1), true);
    // A light veil and a clear green fill: the day stays readable under its tick.
    GameObject* overlay = kit::panel("Collecting", slot, {190, 260}, {}, Color::rgb8(255, 255, 255, 90), 24)->gameObject();
    // Must remain the overlay's first child, as the reward reaches it by position. It starts at
    // fill 0 inside a hidden overlay, so a day shows no progress until both are changed.
    Image* fill = kit::panel("Fill", overlay, {190, 260}, {}, Color::rgb8(120, 210, 90, 110), 24);
    fill->type = ImageType::Filled;
    fill->fillAmount = 0;
    overlay->setActive(false);
    kit::picture("Collected", slot, "✅", 100, {0, 10})->gameObject()->setActive(false);
  }
  // Called exactly here because the gift becomes child 2 of the window, after the title (0) and
  // the slots (1). That gives Collect, the video button and the done mark the positions 3, 4 and
  // 5; moving this call would shift them.
  buildDailyGift(window);
  Ref<DailyRewards> ref(rewards);
  Button* collect = kit::button("CollectButton", window, "Collect", {380, 120}, {-220, -290}, pal::ok, clicking([ref] {
                                  if (DailyRewards* r = ref.get()) r->ResetDailyRewardsPanelActiveStatus(false);
                                }));
  collect->gameObject()->child(0)->getComponent<Text>()->setTerm("Collect");
  Button* twice = kit::button("DoubleButton", window, "", {380, 120}, {220, -290}, Color::rgb8(60, 140, 220), clicking([ref] {
                                if (DailyRewards* r = ref.get()) r->WatchVideoForDailyRewards();
                              }));
  kit::picture("Video", twice->gameObject(), "▶️", 70, {-90, 0});
  kit::label("Label", twice->gameObject(), "x2", 56, {160, 100}, {50, 0}, Color::white(), true);
  kit::picture("Done", window, "✅", 120, {0, -290});
  // Hides Collect, the video button and the done mark by position, so the window opens without
  // them and DailyRewards shows what fits the day.
  for (int c : {3, 4, 5}) window->child(std::size_t(c))->setActive(false);
  setCloseButton(root, closeCross(window, size, [ref] {
                   if (DailyRewards* r = ref.get()) r->CloseDailyRewardPanel();
                 }));
  root->setActive(false);
  rewards->dailyRewardPanel = root;
}

}  // namespace

GameObject* buildSharedPanels(Offers* offers) {
  // Order 100 draws this canvas over the level's canvases at 0 and the target strip at 20. Within
  // it, later children cover earlier ones, so the order of the build calls is a layering decision.
  Canvas* canvas = ui::createCanvas("CommonCanvas", 100);
  GameObject* root = canvas->gameObject();
  // Marks the canvas as one that survives scene changes, which is why the handlers above look up
  // services or check Refs instead of relying on objects of a scene.
  root->addComponent<DontDestroyCanvas>();
  // Under the coin-and-gem bar it shows, and under the popups it may open.
  buildStorePanel(root, GameObject::create("InApp_NoAds")->addComponent<InApp_NoAds>());
  buildBar(root, offers);
  buildPausePanel(root, offers);
  buildKitchenFrame(root, offers);
  using Panels = services::SharedPanelsService;
  // Both popups come from the same helper and are stored in Offers, which also supplies their
  // close methods through the service.
  offers->coinsErrorPopUp = fundsPopup(root, "CoinsErrorPopUp", kCoin, "Not Enough Coins",
                                       "Serve customers and clear levels to earn more coins.",
                                       &Panels::CloseInsufficientCoinsErrorPanel);
  offers->gemsErrorPopUp = fundsPopup(root, "GemsErrorPopUp", kGem, "Not Enough Gems",
                                      "Clear new levels to earn more gems.", &Panels::CloseInsufficientGemsErrorPanel);
  buildSettingsPanel(root, offers);
  buildRatingPanels(root, offers);
  // Over the level end and its continue offer.
  buildLevelChallengePanel(root, offers, GameObject::create("LevelChallenges")->addComponent<LevelChallenges>());
  // Over the panels that start them (daily rewards, spin wheel), under the overlays.
  buildTrails(root, offers);
  buildOverlays(root, offers);
  // The component gets an object of its own without a parent, as the daily rewards and the free
  // shop offer do, so hiding its panel does not deactivate the logic behind it.
  auto* spinner = GameObject::create("PickerSpinner")->addComponent<PickerSpinner>();
  buildSpinnerPanel(root, offers, spinner);
  auto* daily = GameObject::create("DailyRewards")->addComponent<DailyRewards>();
  buildDailyRewardPanel(root, daily);
  auto* freeShop = GameObject::create("FreeShopOffers")->addComponent<FreeShopOffers>();
  buildFreeShopPanel(root, freeShop);
  return root;
}

ReminderRewards& rewardPanels() {
  // Created at the first call and kept until the program ends, so the address handed to
  // Notification stays valid. Sharing one object is harmless, as it stores nothing.
  static RewardPanelsForReminders panels;
  return panels;
}

GameObject* buildNotification(GameObject* canvas) {
  GameObject* go = GameObject::create("Notification");
  auto* notification = go->addComponent<Notification>();
  // Rewards and toast are set before the object is put to sleep, so it has both as soon as it is
  // woken. The toast hangs on the canvas, not under this object, so its visibility is switched
  // separately.
  notification->rewards = &rewardPanels();
  buildReminderToast(canvas, notification);
  // Its permission request waits for the consent step, which wakes it.
  go->setActive(false);
  return go;
}

}  // namespace orchava::scenes
