// The kitchen upgrade panel's contents inside the frame of the shared panels: per shop a grid
// of item cards (picture, title, cost button with its marks, lock), the details view, the
// Veg level-3 lesson's banner and the rewarded-video button; and the persistent object that
// carries the panel's logic, its connection and its video, registered as the scene's roles.
#include <cmath>

#include "engine/ui/UI.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ShopRegistry.h"
#include "game/scenes/UiKit.h"
#include "game/shell/Offers.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/ShopNames.h"
#include "game/upgrades/KitchenUpgrades.h"
#include "game/upgrades/UpgradeModel.h"
#include "game/ads/UpgradePageVideo.h"

namespace orchava::scenes {

using namespace ov;
namespace pal = kit::palette;

namespace {

constexpr const char* kCoin = "\xF0\x9F\xAA\x99";     // coin
constexpr const char* kGem = "\xF0\x9F\x92\x8E";      // gem stone
constexpr const char* kLockEmoji = "\xF0\x9F\x94\x92";     // lock
constexpr const char* kStar = "\xE2\xAD\x90";         // star
constexpr const char* kVideo = "\xF0\x9F\x8E\xAC";    // clapper board
constexpr const char* kPoint = "\xF0\x9F\x91\x86";    // pointing up

constexpr Color kEntry = Color::rgb8(255, 236, 200);
constexpr Color kBuy = Color::rgb8(60, 140, 220);
// The last number is the alpha: 110 of 255 is about 43 percent, so a locked card still shows
// through the veil.
constexpr Color kDim = Color::rgb8(60, 50, 40, 110);
constexpr Color kFull = Color::rgb8(40, 150, 60);
// The area that a shop's cards must fit. buildShopGroup derives the card width from its 1380,
// while the row height and offsets there are fixed numbers that suit its 620.
constexpr Vec2 kGrid{1380, 620};

// Stops an object's own graphic from taking taps. Its children are left as they are, and an object
// with no graphic is left unchanged.
void quiet(GameObject* go) {
  if (auto* g = go->getComponent<Graphic>()) g->raycastTarget = false;
}

Text* quietLabel(const std::string& name, GameObject* parent, const std::string& text, int size, Vec2 box, Vec2 pos,
                 Color c, bool bold = false) {
  Text* t = kit::label(name, parent, text, size, box, pos, c, bold);
  t->raycastTarget = false;
  return t;
}

// One card, its children in the order the panel reads them by index.
GameObject* buildEntry(GameObject* group, const std::string& code, const std::string& title, Vec2 cell, Vec2 pos,
                       KitchenUpgrades* k) {
  // The card carries the item's code as its name. buildKitchenUpgrades later finds the Mixer card
  // by that name, so the codes are also lookup keys.
  Image* bg = kit::panel(code, group, cell, pos, kEntry, 24);
  GameObject* e = bg->gameObject();
  Ref<KitchenUpgrades> owner(k);
  Ref<GameObject> self(e);
  // The card passes itself to UpgradeItemClick, which is how the panel learns which item was
  // tapped.
  e->addComponent<Button>()->onClick.addListener(kit::clicking([owner, self] {
    if (KitchenUpgrades* p = owner.get()) p->UpgradeItemClick(self.get());
  }));
  // Heights are measured from the card's centre. For a card 196 high, top is 98, the picture
  // centre is at 52 and the cost button at -64, which leaves 9 below the button.
  const float top = cell.y / 2;
  // 0: picture
  const float picY = top - 46;
  Image* pic = kit::node("Picture", e, {78, 78}, {0, picY})->addComponent<Image>();
  pic->preserveAspect = true;
  pic->raycastTarget = false;
  // 1: info texts
  GameObject* info = kit::node("Info", e, {10, 10});
  // Storage for the card's values, not display; the holder is hidden just below.
  for (const char* n : {"Unlocked", "State", "Unlock", "Price"}) quietLabel(n, info, "0", 20, {10, 10}, {}, pal::body);
  info->setActive(false);
  // 2: the cost button: coins, gems, full mark, recommended mark
  Image* buyImg = kit::panel("BuyButton", e, {cell.x - 16, 50}, {0, -top + 34}, kBuy, 18);
  GameObject* buy = buyImg->gameObject();
  Button* buyButton = buy->addComponent<Button>();
  buyButton->holdsDoubleTap = true;
  // CoinsAndGemsButtonClick is given no card, so the card reaches the panel only through the
  // UpgradeItemClick that follows, the same call a tap on the card makes. Keep this order, so that
  // the second call comes after whatever the first one sets.
  buyButton->onClick.addListener(kit::clicking([owner, self] {
    if (KitchenUpgrades* p = owner.get()) {
      p->CoinsAndGemsButtonClick();
      p->UpgradeItemClick(self.get());
    }
  }));
  // Despite its name, this is a quarter of the button's width, the distance from its middle to the
  // centre of each half. A 220-wide card has a 204-wide button and a value of 51, so the coin text
  // is 72 wide at x -37 and the gem text sits at 65.
  const float half = (cell.x - 16) / 4;
  Text* coins = quietLabel("CoinsText", buy, "0", 24, {half * 2 - 30, 50}, {-half + 14, 0}, Color::white(), true);
  kit::picture("Icon", coins->gameObject(), kCoin, 28, {-half + 8, 0})->raycastTarget = false;
  Text* gems = quietLabel("GemsText", buy, "0", 24, {half * 2 - 30, 50}, {half + 14, 0}, Color::white(), true);
  kit::picture("Icon", gems->gameObject(), kGem, 28, {-half + 8, 0})->raycastTarget = false;
  // As large as the button and added after the costs, so it covers them when shown.
  GameObject* full = kit::panel("FullyUpgraded", buy, {cell.x - 16, 50}, {}, kFull, 18)->gameObject();
  quiet(full);
  quietLabel("Label", full, "\xE2\x9C\x93 Full", 26, {cell.x - 20, 50}, {}, Color::white(), true);
  full->setActive(false);
  // The position is relative to the cost button, not the card. On a 220 by 196 card the offset
  // (84, 136) from the button at -64 puts the star at height 72, in the card's top right corner.
  GameObject* rec = kit::picture("Recommended", buy, kStar, 46, {cell.x / 2 - 26, cell.y - 60})->gameObject();
  quiet(rec);
  rec->setActive(false);
  // 3: the upgraded mark
  // In the picture's place, clear of the title.
  Text* done = quietLabel("Upgraded", e, "Upgraded!", 30, {cell.x, 44}, {0, picY}, kFull, true);
  done->gameObject()->addComponent<AutoHideUpgradeAnimation>();
  done->gameObject()->setActive(false);
  // 4: the dimming of a locked card
  GameObject* veil = kit::panel("LockVeil", e, cell, {}, kDim, 24)->gameObject();
  // The veil covers the whole card, so it must let taps through for the card's own button to
  // receive them.
  quiet(veil);
  veil->setActive(false);
  // 5: the title
  // Long titles take two lines.
  Text* name = quietLabel("Title", e, title, 22, {cell.x - 8, 50}, {0, -14}, pal::title, true);
  name->setTerm(title);
  // Puts the plain title back if setTerm has left the text empty.
  if (name->text.empty()) name->text = title;
  // 6: the lock with its level, over the dimming
  // A locked card shows no picture: the lock and its level take the picture's place.
  GameObject* lock = kit::node("Lock", e, {cell.x, cell.y});
  // With picY at 52 the lock is centred at 64 and its level at 26, both above the title at -14.
  kit::picture("Icon", lock, kLockEmoji, 50, {0, picY + 12})->raycastTarget = false;
  quietLabel("LevelText", lock, "Level 1", 22, {cell.x, 30}, {0, picY - 26}, pal::title, true);
  lock->setActive(false);
  return e;
}

// The cards of one shop in table order, then the preference items the panel sells (the Flower
// bouquet maker), in rows that fill the grid.
void buildShopGroup(GameObject* content, const ShopRow& row, KitchenUpgrades* k) {
  // The row's upgrades pointer must be set, as it is dereferenced without a check.
  const upgrades::ShopUpgradeSpec& shop = *row.upgrades;
  // The extras are gathered before the layout because the column count depends on the total. The
  // list points into the shop's table and copies nothing.
  std::vector<const upgrades::ItemSpec*> extras;
  for (const upgrades::ItemSpec& item : shop.prefItems)
    if (item.inPanel) extras.push_back(&item);
  GameObject* group = kit::node(std::string(row.names->key) + "AllItems", content, kGrid);
  int count = int(shop.items.size() + extras.size());
  // Enough columns for at most three rows: 13 cards give 5 columns at the full width of 220, and
  // 20 give 7 columns of about 187. The minimum of 1 keeps an empty shop from dividing by zero in
  // the next line.
  int cols = std::max(1, int(std::ceil(count / 3.0)));
  Vec2 cell{std::min(220.f, kGrid.x / float(cols) - 10), 196};
  // Centres the columns on x 0. With 5 columns of 220, index 7 is row 1, column 2 and lands at (0,
  // -1). The third row is centred at -207 and ends at -305, just inside the grid. Here row means
  // the grid row and hides the parameter of that name.
  auto at = [&](int i) {
    int row = i / cols, col = i % cols;
    float x0 = -(float(cols) - 1) * (cell.x + 10) / 2;
    return Vec2{x0 + float(col) * (cell.x + 10), 205 - float(row) * (cell.y + 10)};
  };
  int i = 0;
  for (const upgrades::ItemSpec& item : shop.items)
    k->shopItems[row.number].push_back(buildEntry(group, item.code, item.title, cell, at(i++), k));
  // The extras continue the same index, so they follow the table items. They are kept in abqButton
  // and not in shopItems; the field holds one card, so the last one built is the one kept.
  for (const upgrades::ItemSpec* item : extras) k->abqButton = buildEntry(group, item->code, item->title, cell, at(i++), k);
  // Every shop's group lies in the same place, so each starts hidden and is stored under its shop
  // number, from which the panel can show the one it needs.
  group->setActive(false);
  k->shopAllItems[row.number] = group;
}

// Fills the Content node that the frame already has, so the frame must be built first. The fields
// set on k are how the panel later changes the view.
void buildDetails(GameObject* card, KitchenUpgrades* k) {
  GameObject* c = card->find("Content");
  Image* pic = kit::node("UpgradingItemImage", c, {180, 180}, {-250, 40})->addComponent<Image>();
  pic->preserveAspect = true;
  k->UpgradingItemImage = pic;
  k->UpgradingItemNameText = kit::label("UpgradingItemNameText", c, "", 44, {460, 70}, {120, 130}, pal::title, true);
  // Both state sprites are made once and kept on k, so a dot can change state by swapping its
  // sprite. All three dots start empty.
  k->UpgradeItemStateFillSprite = Sprites::circle(48, Color::rgb8(250, 180, 40));
  k->UpgradeItemStateEmptySprite = Sprites::circle(48, Color::rgb8(200, 190, 175));
  for (int i = 0; i < 3; ++i) {
    auto* dot = kit::node("StateDot" + std::to_string(i), c, {44, 44}, {30.f + 70 * float(i), 60})->addComponent<Image>();
    dot->sprite = k->UpgradeItemStateEmptySprite;
    k->UpgradeItemStateChild[std::size_t(i)] = dot;
  }
  GameObject* grid = kit::node("UpgradeItemPriceAndTimeGrid", c, {460, 140}, {120, -40});
  GameObject* price = kit::node("PriceChange", grid, {460, 60}, {0, 32});
  kit::label("Label", price, "Price", 32, {140, 56}, {-160, 0}, pal::body, true);
  k->CurrentPriceText = kit::label("CurrentPriceText", price, "0", 34, {90, 56}, {-40, 0}, pal::body);
  kit::label("Arrow", price, "\xE2\x86\x92", 34, {60, 56}, {40, 0}, pal::body);
  k->UpgradablePriceText = kit::label("UpgradablePriceText", price, "0", 34, {90, 56}, {120, 0}, kFull, true);
  // This is the whole price row, so hiding it removes the label and the current price as well.
  k->priceChange = price;
  GameObject* time = kit::node("TimeLine", grid, {460, 60}, {0, -32});
  kit::label("Label", time, "Time (s)", 32, {140, 56}, {-160, 0}, pal::body, true);
  k->CurrentTimeText = kit::label("CurrentTimeText", time, "0", 34, {90, 56}, {-40, 0}, pal::body);
  GameObject* change = kit::node("TimeChange", time, {200, 56}, {80, 0});
  kit::label("Arrow", change, "\xE2\x86\x92", 34, {60, 56}, {-40, 0}, pal::body);
  k->UpgradableTimeText = kit::label("UpgradableTimeText", change, "0", 34, {90, 56}, {40, 0}, kFull, true);
  // Unlike priceChange, this holds only the arrow and the new time, so hiding it leaves the
  // current time on view.
  k->timeChange = change;
  k->UpgradeItemPriceAndTimeGrid = grid;
  Ref<KitchenUpgrades> owner(k);
  // The caption is empty because the costs are added below as separate coin and gem labels.
  Button* up = kit::button("UpgradeButton", c, "", {420, 110}, {0, -170}, pal::ok, kit::clicking([owner] {
                             if (KitchenUpgrades* p = owner.get()) p->Upgrade();
                           }));
  up->holdsDoubleTap = true;
  GameObject* b = up->gameObject();
  k->UpgradeButtonCoinsText = quietLabel("CoinsText", b, "0", 40, {120, 90}, {-70, 0}, Color::white(), true);
  kit::picture("CoinIcon", b, kCoin, 44, {-160, 0})->raycastTarget = false;
  k->UpgradeButtonGemsText = quietLabel("GemsText", b, "0", 40, {120, 90}, {140, 0}, Color::white(), true);
  kit::picture("GemIcon", b, kGem, 44, {50, 0})->raycastTarget = false;
}

}  // namespace

// Expects offers to hold the finished panel frame with its Card/Inner, buttons and Content, since
// these are looked up by name and used directly. The logic component is made before the cards
// because their click handlers keep a Ref to it.
void buildKitchenUpgrades(Offers* offers) {
  GameObject* go = GameObject::create("KitchenUpgrades");
  go->addComponent<KitchenUpgradesDB>();
  auto* k = go->addComponent<KitchenUpgrades>();
  auto* video = go->addComponent<Rewarded_video_upgrade_page>();
  video->AdsLoadingCanvas = buildRewardedLoadingCanvas("AdsLoadingCanvas", go);
  auto* roles = go->addComponent<shell::SceneRoles>();
  roles->kitchen = k;
  roles->upgradePageVideo = video;

  GameObject* panel = offers->KitchenUpgradePanel.get();
  GameObject* card = panel->find("Card/Inner");
  k->KitchenUpgradePanel = panel;
  k->NextButton_ = card->find("NextButton");
  k->CloseButton = card->find("CloseButton");
  GameObject* content = card->find("Content");
  // Must run before the lesson is built, because the pointer below reads the position of the Veg
  // mixer's card. That path joins the shop's key, AllItems and the item's code, so changing any of
  // these breaks the lookup.
  for (const ShopRow& row : shopRows()) buildShopGroup(content, row, k);
  k->CoinAndGemButtonSprite = Sprites::roundedPanel(66, 66, 18);

  // The Veg level-3 lesson: the mixer's first step is free and must be taken.
  GameObject* help = kit::panel("VegShopMixerForceUpgradeHelp", card, {900, 110}, {0, -380}, pal::bar, 40)->gameObject();
  // Keeps the banner itself from taking taps.
  quiet(help);
  Image* helpPic = kit::node("Picture", help, {90, 90}, {380, 0})->addComponent<Image>();
  helpPic->preserveAspect = true;
  helpPic->raycastTarget = false;
  k->VegShopMixerForceUpgradeHelpImage = helpPic;
  quietLabel("Text", help, "Tap the Juice Mixer: its first upgrade is free!", 36, {640, 90}, {20, 0}, Color::white(), true);
  // Up at the mixer's card.
  float mixerX = content->find("VegShopAllItems/Mixer")->getComponent<RectTransform>()->anchoredPosition().x;
  // Using the card's own x keeps the pointer in line with the mixer when the number of columns
  // changes. This works because the banner is centred at x 0.
  kit::picture("Pointer", help, kPoint, 64, {mixerX, 72})->raycastTarget = false;
  help->setActive(false);
  k->VegShopMixerForceUpgradeHelp_ = help;

  Ref<KitchenUpgrades> owner(k);
  // At -580 and 260 wide, the button ends at x -450, exactly where the 900-wide lesson banner
  // begins, so widening either makes them overlap.
  Button* watch = kit::button("UpgradePageFreeRewardVideoButton", card, "", {260, 100}, {-580, -380}, kBuy,
                              kit::clicking([owner] {
                                if (KitchenUpgrades* p = owner.get()) p->UpgradePageFreeRewardVideoButtonClicked();
                              }));
  kit::picture("Icon", watch->gameObject(), kVideo, 56, {-88, 0})->raycastTarget = false;
  // The word beside the picture, in a box of its own so a longer one never runs under it.
  kit::label("Text", watch->gameObject(), "Free", 45, {160, 90}, {28, 0}, Color::white(), true);
  // Starts hidden although its click is already wired, so the panel has to activate it through the
  // field set next.
  watch->gameObject()->setActive(false);
  k->UpgradePageFreeRewardVideoButton = watch->gameObject();

  // The details panel is optional: without one, none of the detail fields on k are set here.
  if (GameObject* details = offers->UpgradingItemDetailsPanel.get()) buildDetails(details->find("Card/Inner"), k);
}

}  // namespace orchava::scenes
