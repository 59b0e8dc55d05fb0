// The gems shop on the home screen: its treasure on the map, its panel, and the overlay that
// introduces it when its first gem is due.
#include "engine/render/Glyphs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/home/GemsShop.h"
#include "game/home/UiGamaManager.h"
#include "game/scenes/HomeScenes.h"
#include "game/scenes/UiKit.h"

namespace orchava::scenes {

using namespace ov;
namespace pal = kit::palette;

namespace {

constexpr Color kGemBlue = Color::rgb8(60, 140, 220);
constexpr Color kCoinGold = Color::rgb8(240, 140, 40);
constexpr Color kBadge = Color::rgb8(210, 60, 50);
constexpr Color kHint = Color::rgb8(255, 250, 215);

std::function<void()> onShop(GemsShop* shop, void (GemsShop::*op)()) {
  return kit::clicking([ref = Ref<GemsShop>(shop), op] {
    if (GemsShop* s = ref.get()) (s->*op)();
  });
}

void term(Text* t, const std::string& term) {
  t->setTerm(term);
  UiGamaManager::showTerm(t, term);
}

}  // namespace

GemsShop* buildGemsShop(GameObject* mapContent, GameObject* panels, UiGamaManager* home,
                        UiDatabase* wallet) {
  GameObject* go = GameObject::create("GemsShop");
  auto* shop = go->addComponent<GemsShop>();
  shop->db = wallet;
  shop->home = home;
  shop->netWrokError = home ? home->networkErrorPopUp.get() : nullptr;
  shop->gemSprite = Sprites::emoji("💎");
  shop->closeTreasure = Sprites::emoji("🧰");
  shop->openTreasure = Sprites::emoji("💰");

  // The entry: the treasure on the map, on the meadow below the Veg and Flower shops, with its "!".
  const Vec2 at{-600, -390};
  Button* entry = kit::button("GemsShopButton", mapContent, "", {140, 140}, at, kGemBlue,
                              onShop(shop, &GemsShop::enterToShop));
  kit::picture("Icon", entry->gameObject(), "🧰", 90, {0, 12});
  kit::caption("Caption", entry->gameObject(), "Free Gems", {0, -50}, 170, 26, Color::white());
  GameObject* mark = kit::panel("Exclamation", entry->gameObject(), {56, 56}, {56, 56}, kBadge, 28)->gameObject();
  mark->getComponent<Image>()->raycastTarget = false;
  kit::label("Mark", mark, "!", 40, {56, 56}, {}, Color::white(), true);
  mark->setActive(false);
  shop->shopButton = entry->gameObject();
  shop->exclamation = mark;
  entry->gameObject()->setActive(false);

  // The introduction: a pointer at the entry and a word, not taking the pointer; on the map, so
  // it stays by the entry as the map scrolls.
  GameObject* help = kit::node("RewardsHelpScreen", mapContent, {440, 140}, {at.x + 220, at.y});
  Image* bubble = kit::panel("Bubble", help, {290, 110}, {80, 0}, kHint, 24);
  bubble->raycastTarget = false;
  term(kit::label("Text", bubble->gameObject(), "Free gems are ready! Open the treasure", 26, {270, 100}, {}, pal::body,
                  true),
       "Free gems are ready! Open the treasure");
  kit::picture("Pointer", help, "👈", 80, {-115, 0})->raycastTarget = false;
  help->setActive(false);
  if (home) home->rewardsHelpScreen = help;

  // The panel.
  const Vec2 size{1100, 780};
  kit::Popup p = kit::popup("GemsShopPanel", panels, size, -40);
  shop->rewardPanel = p.root;
  term(kit::label("Title", p.card, "Gems Shop", 66, {800, 90}, {0, 320}, pal::title, true), "Gems Shop");
  Image* chest = kit::picture("Treasure", p.card, "🧰", 220, {0, 130});
  chest->sprite = shop->closeTreasure;
  shop->treasure = chest;

  // The waiting time still to run, as a bar and as days:hours:minutes:seconds.
  Image* track = kit::panel("TimeTrack", p.card, {560, 34}, {0, -10}, pal::bar, 17);
  track->raycastTarget = false;
  auto* fill = kit::node("TimeLoader", track->gameObject(), {548, 24}, {})->addComponent<Image>();
  fill->sprite = Sprites::bar(548, 24, Color::rgb8(255, 170, 40));
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillAmount = 1;
  fill->raycastTarget = false;
  shop->timeLoader = fill;
  Text* time = kit::label("DailyGemTime", p.card, "00:00:00:00", 48, {560, 64}, {0, -70}, pal::title, true);
  shop->dailyGemTime = time;
  // The units under their figures (digits are all one width, so each pair keeps its place).
  {
    const int pair = Glyphs::measureText("00", 48, true).width, colon = Glyphs::measureText(":", 48, true).width;
    const float left = -float(4 * pair + 3 * colon) / 2;
    const char* units[] = {"days", "hours", "min", "sec"};
    for (int i = 0; i < 4; ++i)
      kit::label(std::string("Unit") + units[i], p.card, units[i], 22, {float(pair + colon), 30},
                 {left + float(pair) / 2 + float(i * (pair + colon)), -112}, pal::body, true);
  }

  Button* collect = kit::button("CollectButton", p.card, "Collect", {420, 120}, {-230, -230}, pal::ok,
                                onShop(shop, &GemsShop::collectGem));
  Text* collectLabel = collect->gameObject()->child(0)->getComponent<Text>();
  collectLabel->gameObject()->localPosition = {40, 0, 0};
  term(collectLabel, "Collect");
  kit::picture("Gem", collect->gameObject(), "💎", 60, {-120, 0})->raycastTarget = false;
  collect->holdsDoubleTap = true;
  shop->collectButton = collect->gameObject();
  collect->gameObject()->setActive(false);

  // A button with a line of its own and a price in coins below it.
  auto priced = [&](const std::string& name, Vec2 pos, Color c, const std::string& line, int coins,
                    void (GemsShop::*op)()) {
    Button* b = kit::button(name, p.card, "", {420, 120}, pos, c, onShop(shop, op));
    b->holdsDoubleTap = true;
    term(kit::label("Label", b->gameObject(), line, 32, {400, 50}, {0, 24}, Color::white(), true), line);
    kit::picture("Coin", b->gameObject(), "🪙", 40, {-60, -28})->raycastTarget = false;
    kit::label("Price", b->gameObject(), std::to_string(coins), 32, {160, 46}, {30, -28}, Color::white(), true);
    return b->gameObject();
  };
  shop->timerButton = priced("TimerButton", {-230, -230}, kCoinGold, "Collect now", GemsShop::kCollectNowCoins,
                             &GemsShop::collectNow);
  GameObject* upgrade = priced("UpdateButton", {230, -230}, kGemBlue, "2 gems every 2 days", GemsShop::kUpgradeCoins,
                               &GemsShop::updateShop);
  shop->updateButton = upgrade;

  // The guide beside the treasure while the shop is new.
  GameObject* guide = kit::node("DailyRewardHelpCharac", p.card, {360, 220}, {-360, 150});
  kit::picture("Character", guide, "🧚", 130, {-100, -20})->raycastTarget = false;
  Image* say = kit::panel("Bubble", guide, {240, 120}, {80, 40}, kHint, 24);
  say->raycastTarget = false;
  term(kit::label("Text", say->gameObject(), "Your free gem is here!", 28, {220, 110}, {}, pal::body, true),
       "Your free gem is here!");
  guide->setActive(false);
  shop->dailyRewardHelpCharac = guide;

  Button* close = kit::closeCross(p.card, size, [ref = Ref<GemsShop>(shop)] {
    if (GemsShop* s = ref.get()) s->closeShop();
  });
  kit::setCloseButton(p.root, close);
  return shop;
}

}  // namespace orchava::scenes
