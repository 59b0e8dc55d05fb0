// The store panel on the persistent canvas: a recommended tab whose items appear one after
// another (More shows the rest), a booster tab with the six gem-priced packs, and the player's
// three booster stocks.
#include <string>

#include "engine/ui/UI.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/Services.h"

namespace orchava::scenes {

using namespace ov;
namespace pal = kit::palette;

namespace {

constexpr Color kTab = Color::rgb8(60, 140, 220);
constexpr Color kPack = Color::rgb8(255, 236, 200);
constexpr Color kBuy = Color::rgb8(90, 170, 60);

// The live store is looked up at each click instead of being captured, so a handler holds no
// pointer that could go stale; with no live store the click only makes its sound.
std::function<void()> onStore(void (InApp_NoAds::*fn)()) {
  return kit::clicking([fn] {
    if (InApp_NoAds* s = services::live<InApp_NoAds>()) (s->*fn)();
  });
}

// emoji[k] and key[k] describe the same booster. A null emoji[1] marks a pack with one kind, which
// pack() tests, so the second key is then not read.
struct PackLook {
  const char* name;
  const char* title;
  int id;
  int price;
  const char* emoji[2];
  int key[2];  // InappDisplay keys; 0 for none
};

// The order is the booster tab's order from left to right, and the recommended tab also picks from
// it by index, so moving a row changes both tabs.
constexpr PackLook kPacks[] = {
    {"SmallFreezePack", "Freeze", InApp_NoAds::SMALLFREEZEPACK, InApp_NoAds::kSmallPackGems, {"❄️", nullptr},
     {InappDisplay::Booster1Count, 0}},
    {"SmallExtraCropPack", "Extra Crop", InApp_NoAds::SMALLEXTRACROPPACK, InApp_NoAds::kSmallPackGems, {"🌽", nullptr},
     {InappDisplay::Booster2Count, 0}},
    {"SmallVipPack", "VIP", InApp_NoAds::SMALLVIPPACK, InApp_NoAds::kSmallPackGems, {"👑", nullptr},
     {InappDisplay::Booster3Count, 0}},
    {"SmallBoosterPack", "Small Pack", InApp_NoAds::SMALLBOOSTERPACK, InApp_NoAds::kBoosterPackGems, {"❄️", "🌽"},
     {InappDisplay::Booster7TimerCount, InappDisplay::Booster7CropCount}},
    {"MediumBoosterPack", "Medium Pack", InApp_NoAds::MEDIUMBOOSTERPACK, InApp_NoAds::kBoosterPackGems, {"❄️", "👑"},
     {InappDisplay::Booster8TimerCount, InappDisplay::Booster8VipCount}},
    {"BigBoosterPack", "Big Pack", InApp_NoAds::BIGBOOSTERPACK, InApp_NoAds::kBoosterPackGems, {"🌽", "👑"},
     {InappDisplay::Booster9CropCount, InappDisplay::Booster9VipCount}},
};

// One pack: its boosters with their counts, its price and a Buy button.
GameObject* pack(GameObject* parent, const PackLook& look, Vec2 size, Vec2 pos) {
  GameObject* go = kit::panel(look.name, parent, size, pos, kPack, 30)->gameObject();
  int kinds = look.emoji[1] ? 2 : 1;
  for (int k = 0; k < kinds; ++k) {
    // One kind sits in the middle; two sit a quarter of the width to either side, so a 240 wide
    // pack puts them at -60 and 60.
    float x = kinds == 1 ? 0.f : (k == 0 ? -size.x / 4 : size.x / 4);
    kit::picture(std::string("Icon") + std::to_string(k), go, look.emoji[k], 90, {x, 70});
    Text* count = kit::label(std::string("Count") + std::to_string(k), go, "", 40, {120, 56}, {x, 0}, pal::title, true);
    auto* d = count->gameObject()->addComponent<InappDisplay>();
    d->display = count;
    d->id = look.key[k];
  }
  kit::label("Title", go, look.title, 34, {size.x - 16, 50}, {0, size.y / 2 - 40}, pal::title, true);
  kit::picture("GemIcon", go, "💎", 46, {-45, -60});
  kit::label("Price", go, std::to_string(look.price), 38, {120, 56}, {25, -60}, pal::body, true);
  int id = look.id;
  Button* buy = kit::button("BuyButton", go, "Buy", {size.x - 60, 80}, {0, -size.y / 2 + 55}, kBuy, kit::clicking([id] {
                              if (InApp_NoAds* s = services::live<InApp_NoAds>()) s->BuyInAPP(id);
                            }));
  buy->holdsDoubleTap = true;
  buy->gameObject()->addComponent<BuyInapp>()->InapID = id;
  return go;
}

}  // namespace

// store must not be null: its panel, tab, stock and item fields are filled here as the widgets are
// made. The click handlers do not use this pointer but the store that is live when clicked.
// kit::popup leaves the root inactive, so the whole panel is assembled out of sight.
void buildStorePanel(GameObject* canvas, InApp_NoAds* store) {
  const Vec2 size{1640, 860};
  kit::Popup p = kit::popup("InAppPanel", canvas, size, -40);
  store->InAppPanel = p.root;
  GameObject* card = p.card;
  kit::picture("StoreIcon", card, "🛒", 90, {-720, 350});
  // Clear of the cart for the longer languages' word.
  kit::label("Title", card, "Store", 66, {400, 90}, {-470, 350}, pal::title, true);

  // The tabs; each has its selected mark.
  auto tab = [&](const char* name, const char* text, float x, void (InApp_NoAds::*open)(), Ref<GameObject>* mark) {
    Button* b = kit::button(name, card, text, {330, 90}, {x, 240}, Color::rgb8(200, 170, 130), onStore(open));
    GameObject* selected = kit::panel("Selected", b->gameObject(), {330, 12}, {0, -50}, kTab, 6)->gameObject();
    selected->getComponent<Image>()->raycastTarget = false;
    *mark = selected;
  };
  tab("RecommendedTab", "For You", -200, &InApp_NoAds::OpenRecommendedPopup, &store->recommendedButton);
  tab("BoosterTab", "Boosters", 200, &InApp_NoAds::OpenBoosterPopup, &store->boosterButton);

  // The stocks, top right.
  GameObject* stocks = kit::panel("BoosterStocks", card, {560, 90}, {420, 350}, pal::bar, 40)->gameObject();
  // Addresses of the store's own fields, so that the loop below can build each label and put it in
  // its field.
  const std::pair<const char*, Ref<Text>*> kinds[] = {{"❄️", &store->totalFreezeBoosterCount},
                                                      {"🌽", &store->totalDoubleCropCount},
                                                      {"👑", &store->totalVipBoosterCount}};
  // The slots are at -190, 0 and 190; in each the icon stands 35 to the left and the number 40 to
  // the right.
  float x = -190;
  for (const auto& [emoji, text] : kinds) {
    kit::picture(std::string("StockIcon") + emoji, stocks, emoji, 60, {x - 35, 0});
    *text = kit::label(std::string("Stock") + emoji, stocks, "0", 40, {90, 70}, {x + 40, 0}, Color::white(), true);
    x += 190;
  }

  // The recommended tab: a row of items from its start; the shown ones share the row's width, so
  // the three opening packs fill it as the six do.
  GameObject* recommended = kit::node("RecommendedPopup", card, {1560, 560}, {0, -150});
  store->recommendedPopup = recommended;
  GameObject* row = kit::node("ItemsRow", recommended, {1560, 420}, {});
  auto* rt = row->getComponent<RectTransform>();
  rt->setAnchors({0, 1}, {0, 1});
  store->inAppHorizontalGrid = rt;
  // With six shown, each share is 1560 / 6 = 260 wide and the centres run from -650 to 650; with
  // three it is 520 and they stand at -520, 0 and 520.
  auto* spread = row->addComponent<kit::SpreadRow>();
  spread->span = 1560;
  spread->y = -210;
  // Indexes into kPacks: 5, 4 and 3 are the packs with two kinds of booster, so those three go
  // into openingItems below.
  const int order[] = {5, 4, 3, 0, 1, 2};  // the big packs first
  for (int n = 0; n < 6; ++n) {
    // The x given here is provisional, since SpreadRow places the shown items anew in lateUpdate.
    GameObject* item = pack(row, kPacks[order[n]], {230, 400}, {-625 + float(n) * 250, -210});
    spread->items.emplace_back(item);
    // Renamed after building, since the booster tab holds packs under the plain kPacks names.
    item->name = std::string("Item") + kPacks[order[n]].name;
    item->addComponent<CanvasGroup>();
    auto* appear = item->addComponent<ItemAppearAnimation>();
    store->allItems.push_back(appear);
    if (n < 3) store->openingItems.push_back(appear);
    store->expandedItems.push_back(appear);
    // SpreadRow leaves inactive items out of its count, so an item takes up room only once it is
    // shown.
    item->setActive(false);
  }
  // The free-coins video: 200 coins.
  kit::button("FreeCoinsButton", card, "▶ 200 🪙", {300, 90}, {560, 240}, kBuy,
              onStore(&InApp_NoAds::PlayRewardVideo));
  // A child of the recommended tab, so it hides with that tab, while the free-coins button sits on
  // the card and stays for both.
  store->more = kit::button("MoreButton", recommended, "More ▶", {260, 90}, {620, -240}, kTab,
                            onStore(&InApp_NoAds::ExpandInAppPanel))
                    ->gameObject();

  // The booster tab: the six packs.
  GameObject* boosters = kit::node("BoosterPopup", card, {1560, 560}, {0, -150});
  store->boosterPopup = boosters;
  for (int n = 0; n < 6; ++n) pack(boosters, kPacks[n], {240, 420}, {-650 + float(n) * 260, -10});
  // The recommended tab is left active, so just one of the two overlapping tabs starts switched
  // on.
  boosters->setActive(false);

  Button* close = kit::closeCross(card, size, onStore(&InApp_NoAds::HideInAppPanel));
  kit::setCloseButton(p.root, close);
}

}  // namespace orchava::scenes
