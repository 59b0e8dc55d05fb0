// The home screen (scene 0): the shop map with the five shops, the level grid, the level target
// panel, the download and network-error popups and the exit panel, the Veg home view with the
// wallet, the home-screen controller, and the persistent objects of the whole run.
// Layout values are design pixels of the 1920 x 1080 screen, relative to the parent's centre.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/content/ContentPackage.h"
#include "engine/core/Engine.h"
#include "engine/core/NotBuilt.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "game/home/HomeMapRow.h"
#include "game/home/AchievementsPanel.h"
#include "game/home/ActivateBooster.h"
#include "game/effects/Feedback.h"
#include "game/home/HomePrompts.h"
#include "game/home/FacebookFreeGems.h"
#include "game/home/LevelManager.h"
#include "game/home/ShopUnlocking.h"
#include "game/home/NullHomeSeams.h"
#include "game/level/NullSeams.h"
#include "game/level/ShopProfile.h"
#include "game/home/UiGamaManager.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/LaterShopUiDatabase.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/UiDatabase.h"
#include "game/scenes/HomeScenes.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ShopRegistry.h"
#include "game/scenes/UiKit.h"
#include "engine/services/UrlOpener.h"
#include "game/meta/DailyRewards.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/LinkSettings.h"
#include "game/shell/Offers.h"
#include "game/shell/GameController.h"
#include "game/ads/RewardVideoAds.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/Services.h"
#include "game/shell/StartOverNotice.h"

namespace orchava::scenes {

using namespace ov;
namespace pal = kit::palette;

namespace {

// The last level's result as the shared game-over panels hold it.
class PanelsLastLevelResult final : public LastLevelResult {
 public:
  // Asks the shared panels anew at each call instead of keeping a copy, so the answer follows the
  // result they hold at that moment. With no live panels the reason is 0, as if no fail reason had
  // been set.
  int levelFailReason() override {
    OffersGameOver* o = OffersGameOver::live();
    return o ? int(o->levelFailReason) : 0;
  }
};

// The prompt panels the shared panels service holds (settings, rate-us, the store's review and
// update, the store page) and the main rewarded video's request.
class SharedPromptPanels final : public HomePromptPanels {
 public:
  // Set at the end of each buildHome, because the object itself is a static there and outlives the
  // scene's controller. As a Ref it reads as null once that controller is gone, and
  // ShowAchievementPanel then does nothing.
  Ref<UiGamaManager> home;
  // Pointed at the new panel on each build, like home. It has to be set before the achievements
  // button can open anything.
  Ref<GameObject> achievementsPanel;

  // Like the other forwarding calls here, it looks its service up at the moment of the call and
  // does nothing when there is none, so callers need no check of their own.
  void checkSpinnerIsReadyForSpin() override {
    if (Offers* o = services::live<Offers>()) o->checkSpinnerIsReadyForSpin();
  }
  // A missing service counts as "not ready", so no reward is announced that could not be opened.
  bool checkDailyRewardIsReady() override {
    DailyRewards* d = services::live<DailyRewards>();
    return alive(d) && d->checkDailyRewardIsReady();
  }
  void ShowSpinnerPanel() override {
    if (Offers* o = services::live<Offers>()) o->ShowSpinnerPanel();
  }
  void ShowDailyRewardsPanel() override {
    if (DailyRewards* d = services::live<DailyRewards>()) d->ShowDailyRewardsPanel();
  }
  void ShowAchievementPanel() override {
    // Opens through the controller's ShowPanel rather than by activating the object. Both the
    // controller and the panel must still exist, otherwise the call is dropped.
    if (UiGamaManager* m = home.get(); m && achievementsPanel) m->ShowPanel(achievementsPanel.get());
  }
  // True when either the daily rewards or the spinner panel is on screen. Each half is tested on
  // its own, so one missing service does not hide the other's open panel.
  bool isRewardPanelShown() override {
    DailyRewards* d = services::live<DailyRewards>();
    Offers* o = services::live<Offers>();
    return (alive(d) && shown(d->dailyRewardPanel.get())) || (alive(o) && shown(o->SpinnerPanel.get()));
  }
  // The count comes from the game controller's achievements data; before the controller or its
  // data exists the count is 0.
  int collectableAchievements() override {
    GameController* gc = services::live<GameController>();
    return alive(gc) && gc->achievementsData ? gc->achievementsData->collectableCount() : 0;
  }
  // Starts the review as a routine on the Offers object and returns at once. True therefore means
  // "started", not that a review was shown or finished; false means there was no service to run
  // it.
  bool RequestInAppReview() override {
    Offers* o = services::live<Offers>();
    if (!alive(o)) return false;
    o->startRoutine(o->RequestInAppReview());
    return true;
  }
  void ShowRateUsPanel() override {
    if (Offers* o = services::live<Offers>()) o->ShowRateUsPanel();
  }
  // The check runs as a routine on Offers, which takes it over several frames if needed. Nothing
  // comes back to the caller.
  void CheckGameNewUpdateAvailable() override {
    if (Offers* o = services::live<Offers>()) o->startRoutine(o->CheckForUpdate());
  }
  void ShowSettingsPanel() override {
    if (Offers* o = services::live<Offers>()) o->ShowSettingsPanel();
  }
  void RequestRewardedAd() override {
    if (RewardVideoAds* v = services::live<RewardVideoAds>()) v->RequestRewardedAd();
  }
  // The address is the store page's prefix with the package name put straight behind it, so the
  // prefix must already end where the name begins.
  void openStorePage() override { UrlOpener::openURL(std::string(links::kStorePage) + links::kPackageName); }
};

// --- colours of the home screen ---
constexpr Color kSky = Color::rgb8(150, 210, 245);
constexpr Color kHills = Color::rgb8(120, 190, 90);
constexpr Color kMeadow = Color::rgb8(96, 168, 70);
constexpr Color kPath = Color::rgb8(222, 190, 135);
constexpr Color kWater = Color::rgb8(90, 170, 225);
constexpr Color kLabelBack = Color::rgb8(70, 45, 25, 200);
constexpr Color kTile = Color::rgb8(244, 208, 150);
constexpr Color kPlay = Color::rgb8(90, 170, 60);
constexpr Color kUpgrade = Color::rgb8(240, 140, 40);
constexpr Color kBadge = Color::rgb8(210, 60, 50);
constexpr Color kHint = Color::rgb8(255, 250, 215);
// Alpha 140 of 255 is about 55% black: dark enough to set a toggle back, light enough to leave its
// picture readable.
constexpr Color kCover = Color::rgb8(0, 0, 0, 140);

// The map: shops from left to right Veg, Flower, Grain, Fruit, Animal, all in view at the left
// end; the content reaches a little further (the pond and the barn), so the map scrolls.
constexpr Vec2 kMapSize{2320, 1080};
// The cards' centre line. With cards 440 high their lower edge is at -40 - 220 = -260. The path
// hangs on this value too: at kShopY - 250 = -290 and 40 high, its top is at -270, just under the
// cards. Moving the shops moves the path with them, but not the trees and other decorations, whose
// positions are fixed.
constexpr float kShopY = -40;

// The shops' cards from left to right along the map.
std::vector<const HomeMapRow*> mapCards() {
  // Bare pointers to the registry's own rows; the list owns nothing.
  std::vector<const HomeMapRow*> cards;
  for (const ShopRow& r : shopRows()) cards.push_back(r.home);
  // The registry is in its own order, so the cards are sorted by their x. buildMap creates them in
  // this order, which makes it their sibling order as well.
  std::sort(cards.begin(), cards.end(), [](const HomeMapRow* a, const HomeMapRow* b) { return a->x < b->x; });
  return cards;
}

using kit::clicking;
using kit::closeCross;
using kit::Popup;
using kit::setCloseButton;

// Home popups sit a little below the middle, clear of the coin-and-gem bar.
Popup popup(const std::string& name, GameObject* parent, Vec2 cardSize) { return kit::popup(name, parent, cardSize, -40); }

// Calls fn on the scene's controller while it lives.
std::function<void()> onHome(UiGamaManager* m, std::function<void(UiGamaManager&)> fn) {
  // The listener keeps a Ref instead of the bare pointer, since a button can be tapped after the
  // controller has been destroyed; such a tap is dropped. The action gets the controller as a
  // reference and needs no null check.
  return clicking([home = Ref<UiGamaManager>(m), fn = std::move(fn)] {
    if (UiGamaManager* h = home.get()) fn(*h);
  });
}

// A panel for decoration: with its raycast off it lets taps and drags through to what lies under
// it, such as a shop card or the scrolling map. Use kit::panel directly for something that must
// catch the pointer.
Image* plainPanel(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos, Color c, int radius = 30) {
  Image* img = kit::panel(name, parent, size, pos, c, radius);
  img->raycastTarget = false;
  return img;
}

// A sprite of its own under another name (the target panel's pictures are named "1" to "3").
SpriteRef renamed(SpriteRef s, const std::string& name) {
  // A missing picture stays missing rather than becoming an empty sprite with a name.
  if (!s) return nullptr;
  // The name is written on a copy because the sprite is shared: renaming it in place would change
  // it for the other holders of the same picture.
  auto copy = std::make_shared<Sprite>(*s);
  copy->name = name;
  return copy;
}


// A speech bubble with a text, hidden.
GameObject* bubble(const std::string& name, GameObject* parent, const std::string& text, Vec2 size, Vec2 pos,
                   Text** textOut = nullptr) {
  // The text box is 24 narrower and 12 lower than the bubble, which leaves 12 px at each side and
  // 6 px above and below. A 320 x 90 bubble gives its words 296 x 78.
  GameObject* go = plainPanel(name, parent, size, pos, kHint, 24)->gameObject();
  Text* t = kit::label("Text", go, text, 30, {size.x - 24, size.y - 12}, {}, pal::body, true);
  if (textOut) *textOut = t;
  // A caller whose bubble belongs to a larger hidden group has to switch the bubble itself on
  // again, or it stays hidden when the group is shown.
  go->setActive(false);
  return go;
}

// A gentle grow-and-shrink of a button, switched on and off by enabling its animator.
void addPulse(GameObject* button) {
  // Parsed once, at the first call, and then shared by all the pulsing buttons. The scale goes 1,
  // 1.08, 1 over one second; the equal first and last keys let the loop run on without a jump.
  static const std::shared_ptr<AnimatorController> controller = AnimatorController::fromJson(nlohmann::json::parse(R"({
      "name": "Pulse", "defaultState": "Pulse",
      "states": [{"name": "Pulse", "loop": true,
                  "tracks": [{"path": "", "property": "scale", "keys": [[0, 1], [0.5, 1.08], [1, 1]]}]}]})"));
  auto* a = button->addComponent<Animator>();
  a->setController(controller);
  a->setEnabled(false);
}

// Lays its active children out in rows, left to right and top to bottom.
class GridLayout : public Component {
 public:
  // Must be at least 1, since the layout divides by it. The level grid keeps the default of 8; the
  // achievements list sets 2.
  int columns = 8;
  Vec2 cell{150, 130};
  Vec2 spacing{20, 16};
  // Places the children again on each late update, so tiles added, shown or hidden during the
  // frame's updates fall into line without telling the layout. It also means that a position given
  // to a child by other code does not last.
  void lateUpdate() override {
    GameObject* go = gameObject();
    int active = 0;
    for (std::size_t i = 0; i < go->childCount(); ++i)
      if (go->child(i)->activeSelf()) ++active;
    // Division rounded up: 9 active tiles in 8 columns give (9 + 7) / 8 = 2 rows, and no active
    // tile gives 7 / 8 = 0 rows.
    int rows = (active + columns - 1) / columns;
    // Counts full columns even when the last row is short, so that a short row starts at the left
    // edge instead of being centred.
    float width = float(columns) * cell.x + float(columns - 1) * spacing.x;
    // The max keeps the number of gaps at 0 when there are no rows, where rows - 1 would be -1.
    float height = float(rows) * cell.y + float(std::max(rows - 1, 0)) * spacing.y;
    // Counts the active children only, apart from the loop index i, so a hidden child leaves no
    // hole in the grid.
    int k = 0;
    for (std::size_t i = 0; i < go->childCount(); ++i) {
      GameObject* c = go->child(i);
      if (!c->activeSelf()) continue;
      int col = k % columns, row = k / columns;
      ++k;
      // Offsets from the parent's centre to each cell's centre. For the level grid, with cells of
      // 150 and gaps of 22, the width is 8 x 150 + 7 x 22 = 1354. The first column is then at -677
      // + 75 = -602 and the next at -602 + 172 = -430.
      c->localPosition = {-width / 2 + cell.x / 2 + float(col) * (cell.x + spacing.x),
                          height / 2 - cell.y / 2 - float(row) * (cell.y + spacing.y), 0};
    }
  }
};

// --- the shop map ------------------------------------------------------------------------------

void buildScenery(GameObject* content) {
  // Built from back to front: hills, meadow, path, pond, then the pictures. The two ground panels
  // are 200 wider than the map, 100 px past each end, which pushes part of their rounded corners
  // out of view.
  plainPanel("Hills", content, {kMapSize.x + 200, 520}, {0, -330}, kHills, 200);
  plainPanel("Meadow", content, {kMapSize.x + 200, 360}, {0, -440}, kMeadow, 120);
  // The name is looked up by buildHomeScenery, which slips the road in just after this panel so
  // that the trees stay in front of it.
  plainPanel("Path", content, {kMapSize.x - 120, 40}, {40, kShopY - 250}, kPath, 20);
  // The radius is half of the height, which makes the ends fully round. The pond's ripples and
  // fish are later added under this object, found by its name.
  plainPanel("Pond", content, {360, 150}, {930, -330}, kWater, 75);
  struct Deco {
    const char* name;
    const char* emoji;
    float size;
    Vec2 pos;
  };
  // The names are a contract with buildHomeScenery: it finds Cloud1 to Cloud4, Tree1 to Tree5, Sun
  // and Duck by name and gives them their motion. It skips a name it cannot find, so a renamed
  // picture simply stands still, with no error.
  const Deco decos[] = {
      {"Cloud1", "☁️", 170, {-420, 380}}, {"Cloud2", "☁️", 130, {-60, 440}}, {"Cloud3", "☁️", 160, {450, 300}},
      {"Cloud4", "☁️", 140, {1000, 430}}, {"Sun", "🌞", 130, {-880, 290}},  {"Tree1", "🌳", 150, {-780, -380}},
      {"Tree2", "🌲", 130, {-390, -410}}, {"Tree3", "🌳", 140, {0, -400}},   {"Tree4", "🌲", 130, {380, -410}},
      {"Tree5", "🌳", 150, {760, -400}},  {"Duck", "🦆", 80, {900, -320}},   {"Barn", "🏡", 200, {1030, -110}},
      {"Tractor", "🚜", 120, {760, -230}}, {"Fence", "🌼", 70, {-1040, -300}}};
  for (const Deco& d : decos) kit::picture(d.name, content, d.emoji, d.size, d.pos);
}

// One shop of the map: its card is the button that enters it (shop number as argument).
GameObject* buildShopCard(GameObject* content, const HomeMapRow& s, UiGamaManager* m) {
  // The card's object name is used for lookups too: the Veg play mark is found under the map
  // content as VegShopButton/VegetableShopPlayButton. The whole wall is the button's surface, so
  // the pieces laid on it should not catch taps for themselves.
  Image* wall = kit::panel(std::string(s.object) + "Button", content, {330, 440}, {s.x, kShopY}, s.wall, 40);
  GameObject* card = wall->gameObject();
  auto* b = card->addComponent<Button>();
  // Copied out so that the listener holds a plain number and not a reference to the row.
  int shop = s.shop;
  b->onClick.addListener(onHome(m, [shop](UiGamaManager& home) { home.enterShop(shop); }));
  // 370 over a wall of 330, so the roof juts out 20 px on each side; centred at 196 and 96 high,
  // it also rises 24 px above the wall's top edge at 220.
  plainPanel("Roof", card, {370, 96}, {0, 196}, s.roof, 40);
  kit::picture("Picture", card, s.emoji, 210, {0, 30});
  // Room for a name on two lines (as the longer languages need) clear of the play mark or lock
  // on the card's lower edge.
  Text* name = kit::label("Name", card, AssetBundleManager::shopTitle(shop), 30, {320, 84}, {0, -128}, pal::title, true);
  // The title serves as its own translation key, so the label can be put into another language
  // later.
  name->setTerm(AssetBundleManager::shopTitle(shop));
  // At y = -228 the mark is centred 8 px below the card's lower edge at -220, so it straddles the
  // edge and leaves the two-line name free.
  Image* mark = kit::picture(s.shop == kVegShop ? "VegetableShopPlayButton" : std::string(s.object) + "PlayButton", card,
                             "▶️", 96, {0, -228});
  // The row says which controller field holds its mark, through a pointer to member. A row without
  // one falls through to the Veg field, which keeps the object instead of the image. A new shop
  // therefore has to name its field, or it would take over the Veg shop's mark.
  if (s.playButton) m->*s.playButton = mark;
  else m->VegetableShopPlayButton = mark->gameObject();
  if (s.shop != kVegShop) {
    // The sparkle of a free unlock, hidden until it plays.
    GameObject* effect = plainPanel(HomeShopUnlocking::kUnlockEffect, card, {360, 470}, {}, Color::rgb8(255, 240, 120, 150), 50)
                             ->gameObject();
    kit::picture("Sparkle", effect, "✨", 220, {0, 60});
    effect->setActive(false);
  }
  // Optional: only rows that name a field have their card kept by the controller.
  if (s.mapObject) m->*s.mapObject = card;
  return card;
}

// Lays the map on the canvas from back to front: a sky that stays still, then the clipped,
// scrolling content with scenery, highlight, cards and help character. The controller's map fields
// are filled on the way. The names "Map" and "MapContent" are used again by buildHome, which looks
// the content up by that path.
void buildMap(GameObject* canvas, UiGamaManager* m) {
  kit::veil("Sky", canvas, kSky)->raycastTarget = false;
  GameObject* map = kit::filler("Map", canvas);
  auto* mapImage = map->addComponent<Image>();  // catches the drags that scroll the map
  mapImage->sprite = Sprites::white();
  // Fully transparent, so nothing is drawn, yet the image is still there to be hit by the pointer.
  mapImage->color = Color(1, 1, 1, 0);
  map->addComponent<Mask>()->showMaskGraphic = false;
  // The content is wider than the screen and starts at its left end: (2320 - 1920) / 2 = 200 moves
  // its centre right, which puts its left edge at 200 - 1160 = -960, the screen's own left edge.
  GameObject* content = kit::node("MapContent", map, kMapSize, {(kMapSize.x - 1920) / 2, 0});
  auto* scroll = map->addComponent<ScrollRect>();
  scroll->content = content->getComponent<RectTransform>();
  // The content is exactly as high as the screen, 1080, so there is nothing to scroll to up or
  // down.
  scroll->vertical = false;
  m->backgroundScrollView = scroll;

  // Comes before the cards, since later siblings are drawn over earlier ones.
  buildScenery(content);
  // The Veg highlight and the help character of the first visit sit behind and beside the Veg shop.
  const float vegX = vegShop().home->x;
  GameObject* highlight =
      plainPanel("VegetableShop", content, {390, 500}, {vegX, kShopY}, Color::rgb8(255, 230, 90, 200), 60)
          ->gameObject();
  // Shown, it rims the Veg card by 30 px on each side, as it measures 390 x 500 around a card of
  // 330 x 440.
  highlight->setActive(false);
  m->VegetableShop = highlight;
  for (const HomeMapRow* s : mapCards()) {
    GameObject* card = buildShopCard(content, *s, m);
    if (s->shop == kVegShop) m->vegShop = card;
  }
  // Placed beside the Veg shop by the welcome: the figure and its bubble stand on the path below
  // the shop's card, clear of the card itself.
  GameObject* helper = kit::node("HomeHelpCharacter", content, {300, 300}, {vegX + 100, kShopY + 100});
  // The figure jumps up into its place each time the help character is shown.
  GameObject* figure = kit::picture("Figure", helper, "🧑‍🌾", 150, {-200, -470})->gameObject();
  // The figure was placed at y = -470, so the jump is a rise of 70 px to its final -400.
  figure->addComponent<CharacterAnimation>()->targetPosition = {-200, -400, 0};
  GameObject* said = bubble("Bubble", helper, "Select your shop..!!", {320, 90}, {20, -390});
  // The bubble helper hides what it makes. Here the parent is the one to be hidden, so the bubble
  // must be on by itself to appear together with the figure.
  said->setActive(true);
  // A term, so the first launch's welcome reads in the player's language.
  if (Text* t = said->getComponentInChildren<Text>(true)) t->setTerm("Select your shop..!!");
  helper->setActive(false);
  m->helpCahracter = helper;

  m->playbutton = Sprites::emoji("▶️");
  m->lockbutton = Sprites::emoji("🔒");
}

// The position is worked out from the screen's corner: -960 + 30 + 260 puts the left edge 30 px in
// from the side, and 540 - 24 - 60 puts the top edge 24 px below the top. 260 and 60 are half the
// panel's size and must follow it if it changes.
void buildTitle(GameObject* canvas) {
  GameObject* title = plainPanel("TitlePanel", canvas, {520, 120}, {-960 + 30 + 260, 540 - 24 - 60}, kLabelBack, 40)
                          ->gameObject();
  // Found by the name "Logo" when the scenery adds the bobbing.
  kit::picture("Logo", title, "🧺", 90, {-190, 0});
  kit::label("Title", title, "Orchava", 72, {380, 110}, {50, 0}, Color::white(), true);
}

// --- the level grid ----------------------------------------------------------------------------

void buildLevelPanel(GameObject* canvas, UiGamaManager* m, const HomeViews& views) {
  // Below the coin-and-gem bar, with the booster row under the grid.
  const Vec2 size{1560, 900};
  // The shared 40 px downward shift puts this 900 px high card between -490 and 410, which leaves
  // 130 px free above it for the coin-and-gem bar.
  Popup p = popup("LevelPanel", canvas, size);
  kit::label("Title", p.card, "Choose a Level", 64, {900, 90}, {0, 395}, pal::title, true);
  // Empty here; the level grid gets the label below and holds it for the name of the chosen shop.
  Text* shopName = kit::label("ShopName", p.card, "", 40, {900, 48}, {0, 328}, pal::body, true);
  Button* close = closeCross(p.card, size, [home = Ref<UiGamaManager>(m)] {
    if (UiGamaManager* h = home.get()) h->ClosePanel(h->levelPanel.get());
  });
  setCloseButton(p.root, close);
  GameObject* buttons = kit::node("LevelButtons", p.card, {1400, 616}, {0, -8});
  auto* layout = buttons->addComponent<GridLayout>();
  layout->cell = {150, 120};
  // Fitted to the node of 1400 x 616: eight columns take 1354 px, and five rows take 5 x 120 + 4 x
  // 4 = 616. So 40 tiles fill it exactly, and a sixth row would spill over the edges, since the
  // layout does not shrink or clip.
  layout->spacing = {22, 4};
  // Left empty at this point. buildLevelPanelBoosters fills it later, once the free-booster panels
  // its toggles refer to exist.
  GameObject* boosterRow = kit::node("BoosterPanel", p.card, {480, 130}, {0, -385});
  GameObject* help = bubble("BoostersHelp", p.card, "", {460, 100}, {500, -385});

  // The grid's logic sits on the popup's root, where buildLevelPanelBoosters finds it again
  // through the controller's levelPanel.
  auto* grid = p.root->addComponent<LevelManager>();
  grid->home = m;
  // Copies just the HomeViews part of the grid. The controller receives the same set in buildHome,
  // so both work on the same view objects.
  static_cast<HomeViews&>(*grid) = views;
  grid->levelButtonParent = buttons;
  grid->shopNameText = shopName;
  grid->boosterPanel = boosterRow;
  grid->boostersHelp = help;
  // The true asks for inactive children as well; the bubble has just been hidden, and without it
  // the text would not be found.
  if (auto* t = help->getComponentInChildren<Text>(true)) grid->BoosterTapHelpCharacterText = t;
  m->levelPanel = p.root;
}

}  // namespace

// One achievement row: icon, description, progress bar and count, reward, and Collect, x2 or the
// inactive button with its text and check mark.
GameObject* buildAchievementRow(GameObject* parent) {
  // Made without a position, because the list's GridLayout places the row. The 770 x 118 here
  // equals the cell size set in buildAchievementsPanel, and the two must change together.
  GameObject* row = kit::panel("AchievementRow", parent, {770, 118}, {}, Color::rgb8(255, 236, 200), 30)->gameObject();
  auto* b = row->addComponent<AchievementButton>();
  // Everything inside the row: the picture, the title over its bar, the count, then the
  // buttons at the right end.
  b->achievementIcon = kit::picture("Icon", row, "", 80, {-330, 0});
  b->infoDisplay = kit::label("Info", row, "", 32, {300, 56}, {-130, 26}, pal::title, true);
  kit::panel("BarBack", row, {300, 26}, {-130, -24}, pal::bar, 13)->raycastTarget = false;
  auto* fill = kit::node("ProgressFill", row, {296, 22}, {-130, -24})->addComponent<Image>();
  // The bar is cut off by fill amount rather than resized: from 0 for empty to 1 for the full 296
  // px, growing along its length. It is 4 px shorter and 4 px lower than the back panel, which
  // leaves a thin rim.
  fill->sprite = Sprites::bar(296, 22);
  fill->color = Color::rgb8(90, 170, 60);
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  b->progressImage = fill;
  b->progressText = kit::label("Progress", row, "0/0", 28, {110, 40}, {78, -24}, pal::body, true);
  // Held by both buttons' listeners, so a tap that arrives after the row has been destroyed does
  // nothing.
  Ref<AchievementButton> ref = b;
  Button* collect = kit::button("CollectButton", row, "", {120, 80}, {197, 0}, kPlay, clicking([ref] {
                                  if (AchievementButton* r = ref.get()) r->CollectReward(false);
                                }));
  kit::picture("Gem", collect->gameObject(), "💎", 36, {-36, 0});
  b->rewardGemsCountTextInCollectButton = kit::label("Gems", collect->gameObject(), "", 32, {64, 50}, {22, 0},
                                                     Color::white(), true);
  b->activeCollectButton = collect->gameObject();
  Button* twice = kit::button("DoubleButton", row, "", {120, 80}, {322, 0}, Color::rgb8(60, 140, 220), clicking([ref] {
                                if (AchievementButton* r = ref.get()) r->AchievementDouble();
                              }));
  kit::picture("Video", twice->gameObject(), "▶️", 34, {-38, 0});
  b->rewardGemsCountTextInDoubleButton = kit::label("Gems", twice->gameObject(), "", 32, {66, 50}, {20, 0},
                                                    Color::white(), true);
  b->achievementDoubleButton = twice->gameObject();
  // Takes the place of the two buttons together: they reach from 137 to 382, and this panel, 245
  // wide around 260, covers the same stretch. It should therefore be shown instead of them, not
  // beside them.
  GameObject* inactive = kit::panel("InactiveButton", row, {245, 80}, {260, 0}, Color::rgb8(170, 160, 150), 30)->gameObject();
  b->inActiveText = kit::label("Text", inactive, "Collect", 34, {160, 60}, {-30, 0}, Color::white(), true);
  b->CheckMark = kit::picture("CheckMark", inactive, "✅", 44, {90, 0})->gameObject();
  b->inActiveCollectButton = inactive;
  // A 1 x 1 label that is switched off right away: it gives the row's rewardGems field a real Text
  // to work with, while nothing of it is seen.
  b->rewardGems = kit::label("RewardGems", row, "", 1, {1, 1}, {-400, 60});
  b->rewardGems->gameObject()->setActive(false);
  return row;
}

// Builds a tile with two layers: the star row at the bottom and, above it, the "Lock" object,
// which carries the lock picture, the number and the tap handling. Both the tile's button and the
// lock's button start disabled, so a new tile does not react until its level is opened.
GameObject* buildLevelButton(GameObject* parent) {
  GameObject* tile = kit::panel("LevelButton", parent, {150, 120}, {}, kTile, 30)->gameObject();
  // Locked until the grid opens the level.
  tile->addComponent<Button>()->interactable = false;
  GameObject* stars = kit::node("Stars", tile, {140, 40}, {0, -38});
  for (int i = 0; i < 3; ++i) {
    // Stars at x = -42, 0 and 42, named Star0 to Star2. They have no sprite yet; whoever fills the
    // tile gives each one its picture.
    auto* star = kit::node("Star" + std::to_string(i), stars, {40, 40}, {float(i - 1) * 42, 0})->addComponent<Image>();
    star->preserveAspect = true;
    star->raycastTarget = false;
  }
  // Above the star row, which it leaves in sight.
  GameObject* lock = kit::node("Lock", tile, {150, 80}, {0, 20});
  auto* lockImage = lock->addComponent<Image>();
  lockImage->sprite = AssetBundleManager::uiAsset("levels_panel_lock_button");
  lockImage->preserveAspect = true;
  // The tap listener is on this inner button, not on the tile's own, so enabling only the tile
  // would not make the level start.
  auto* lockButton = lock->addComponent<Button>();
  lockButton->interactable = false;
  Text* number = kit::label("Number", lock, "", 58, {140, 76}, {}, pal::title, true);
  auto* click = lock->addComponent<LevelButtonClick>();
  // The tap hands this very label on to levelButtonClicked, so the number has to be written before
  // the button is enabled.
  click->levelText = number;
  Ref<LevelButtonClick> clickRef = click;
  lockButton->onClick.addListener(clicking([clickRef] {
    if (LevelButtonClick* c = clickRef.get()) c->levelButtonClicked(c->levelText.get());
  }));
  return tile;
}

namespace {

// --- the level target panel --------------------------------------------------------------------

struct BoosterLook {
  // One of the Boosters ids; it becomes the toggle's boosterId.
  int kind;
  // The toggle's object name. The struct only borrows the characters, so they must last for as
  // long as the look is being used.
  const char* object;
  const char* emoji;
  const char* hint;
  // The place across the target panel. The level grid's smaller row ignores it and works out its
  // own spacing.
  float x;
};

// The order freeze, extra crop, VIP is relied on: the target panel picks its looks by index, and
// the grid's booster row walks arrays of covers, hands and free-booster panels in step with this
// one.
constexpr BoosterLook kBoosterLooks[3] = {{Boosters::FROZEN, "FreezeBooster", "❄️", "Freezes the time", -300},
                                         {Boosters::EXTRACROP, "ExtraCropBooster", "🌽", "Double harvests", 0},
                                         {Boosters::VIP, "VipBooster", "👑", "VIP customers", 300}};

// The parts of one booster toggle, for the panel that keeps them.
struct TogglePieces {
  // Bare pointers: the scene's objects own themselves, and the callers store the parts they need
  // as Refs.
  GameObject* toggle;
  GameObject* lock;
  Text* count;
  GameObject* recommended;  // null without bubbles
  GameObject* hint;
  GameObject* cover;
  GameObject* hand;
};

// A booster toggle: its picture with a lock, the count badge, the tick, the empty mark, and the
// help's cover and hand; with bubbles also the recommendation and the hint. A tap goes to the
// home screen's booster toggles.
TogglePieces makeBoosterToggle(GameObject* parent, const BoosterLook& look, UiGamaManager* m, Vec2 pos, bool bubbles) {
  // Puts the parts together from back to front, wires the tap and the ActivateBooster component,
  // and returns the parts so that each panel can keep them in its own fields. The free-booster
  // panel for an empty booster is not set here, because those panels are built later.
  Image* back = kit::panel(look.object, parent, {220, 200}, pos, Color::rgb8(255, 255, 255, 160), 40);
  GameObject* toggle = back->gameObject();
  auto* b = toggle->addComponent<Button>();
  Ref<GameObject> toggleRef = toggle;
  // The tap passes the toggle object itself to the boosters role, which is how one shared handler
  // knows which booster was meant.
  b->onClick.addListener(onHome(m, [toggleRef](UiGamaManager& home) {
    if (toggleRef) home.roles.boostersRole().enableBooster(toggleRef.get());
  }));
  Image* picture = kit::picture("Picture", toggle, look.emoji, 150, {0, 5});
  // A child of the picture, not of the toggle, so it follows whatever is done to the picture.
  GameObject* lock = kit::picture("Lock", picture->gameObject(), "🔒", 70, {50, 50})->gameObject();
  lock->setActive(false);
  // No sprite is set here. The controller has two badge looks for the target panel, and the level
  // grid gives its badges a single fixed one.
  auto* badge = kit::node("CountBadge", toggle, {70, 70}, {80, -75})->addComponent<Image>();
  badge->raycastTarget = false;
  badge->preserveAspect = true;
  Text* count = kit::label("Count", badge->gameObject(), "0", 36, {70, 70}, {}, Color::white(), true);
  GameObject* tick = kit::picture("Tick", toggle, "✅", 70, {-80, -75})->gameObject();
  tick->setActive(false);
  // With none left the badge invites getting more.
  GameObject* zero = kit::picture("ZeroMark", toggle, "➕", 50, {80, -20})->gameObject();
  zero->setActive(false);
  // Gathers the toggle's parts for the component. Its levels field is left alone here and is set
  // only for the grid's toggles.
  auto* choice = toggle->addComponent<ActivateBooster>();
  choice->boosterId = look.kind;
  choice->booster = picture->gameObject();
  choice->boosterCount = badge->gameObject();
  choice->doneTick = tick;
  choice->boosterCountZeroSprite = zero;
  choice->home = m;
  // The toggle is 200 high, so its edges are at 100 and -100. The recommendation spans 107 to 163
  // and the hint -167 to -107, each 7 px clear of the toggle.
  GameObject* recommended = bubbles ? bubble("Recommended", toggle, "Recommended!", {230, 56}, {0, 135}) : nullptr;
  GameObject* hint = bubbles ? bubble("SmallHint", toggle, look.hint, {250, 60}, {0, -137}) : nullptr;
  // Made after the other parts so that it darkens them, and before the hand so that the hand stays
  // bright on top.
  GameObject* cover = kit::veil("TapHelpImage", toggle, kCover)->gameObject();
  // Without this the cover would swallow the very tap that the help is asking for.
  cover->getComponent<Image>()->raycastTarget = false;
  cover->setActive(false);
  GameObject* hand = kit::picture("TapHelpHand", toggle, "👆", 100, {60, -60})->gameObject();
  hand->setActive(false);
  // Filled by position, and most of these are plain GameObject pointers: the order has to match
  // TogglePieces, as a swapped pair would still build and show the wrong part.
  return {toggle, lock, count, recommended, hint, cover, hand};
}

GameObject* buildBoosterToggle(GameObject* card, const BoosterLook& look, UiGamaManager* m,
                               Ref<GameObject> UiGamaManager::*toggleField, Ref<GameObject> UiGamaManager::*lockField,
                               Ref<Text> UiGamaManager::*countField, Ref<GameObject> UiGamaManager::*recommendedField,
                               Ref<GameObject> UiGamaManager::*hintField, Ref<GameObject> UiGamaManager::*coverField,
                               Ref<GameObject> UiGamaManager::*handField) {
  // The pointers to members say which controller fields receive this booster's parts, so one
  // function serves three sets of separately named fields. The y of -95 is shared by the three
  // toggles, and the bubbles are wanted here.
  TogglePieces t = makeBoosterToggle(card, look, m, {look.x, -95}, true);
  m->*toggleField = t.toggle;
  m->*lockField = t.lock;
  m->*countField = t.count;
  m->*recommendedField = t.recommended;
  m->*hintField = t.hint;
  m->*coverField = t.cover;
  m->*handField = t.hand;
  return t.toggle;
}

// Builds the panel shown before a level and files its parts in the controller's fields. The labels
// start empty, to be filled for the chosen level. It must run before buildFreeBoosterPanels, which
// reads the toggles stored here.
void buildTargetPanel(GameObject* canvas, UiGamaManager* m) {
  const Vec2 size{1300, 800};
  Popup p = popup("CurrentLevelTargetPanel", canvas, size);
  GameObject* card = p.card;
  m->CurrentLevelTargetPanel = p.root;

  m->CurrentLevelTargetPanelImageSprite1 = renamed(Sprites::emoji("🧺"), "1");
  m->CurrentLevelTargetPanelImageSprite2 = renamed(Sprites::emoji("🛒"), "2");
  m->CurrentLevelTargetPanelImageSprite3 = renamed(Sprites::emoji("🏪"), "3");
  Image* picture = kit::picture("CurrentLevelTargetPanelImage", card, "", 140, {-500, 300});
  // Starts with the first of the three pictures, since the image was made without one.
  picture->sprite = m->CurrentLevelTargetPanelImageSprite1;
  m->CurrentLevelTargetPanelImage = picture;

  m->currentPlayingLevel_ShopName = kit::label("ShopName", card, "", 66, {800, 90}, {0, 320}, pal::title, true);
  kit::label("LevelLabel", card, "Level", 54, {200, 80}, {-70, 228}, pal::body, true);
  m->currentPlayingLevel_levelNo = kit::label("LevelNo", card, "", 72, {160, 84}, {90, 228}, pal::title, true);

  GameObject* goal = plainPanel("Goal", card, {1000, 130}, {0, 120}, Color::rgb8(255, 236, 200), 40)->gameObject();
  kit::picture("TargetIcon", goal, "🪙", 90, {-400, 0});
  m->currentPlayingLevel_targetCoins = kit::label("TargetCoins", goal, "", 60, {260, 90}, {-230, 0}, pal::title, true);
  kit::picture("TimeIcon", goal, "⏰", 90, {90, 0});
  m->currentPlayingLevel_targetTime = kit::label("TargetTime", goal, "", 60, {200, 90}, {240, 0}, pal::title, true);
  kit::label("Seconds", goal, "sec", 40, {100, 60}, {380, -5}, pal::body, true);
  // The object is kept rather than the text, so the whole line can be switched off while the
  // booster help uses the same band of the card.
  m->CoinsToCollectHint =
      kit::label("CoinsToCollectHint", card, "Earn the target coins before the time runs out!", 34, {1100, 50}, {0, 30},
                 pal::body)->gameObject();

  // A reference to an array of exactly three: if the table changed its length, this line would no
  // longer build and would point to the three calls below.
  const BoosterLook (&looks)[3] = kBoosterLooks;
  buildBoosterToggle(card, looks[0], m, &UiGamaManager::FrozenEffectBoosterScriptObj, &UiGamaManager::FreezeBoosterLock,
                     &UiGamaManager::currentPlayingLevel_freezeBoosterCount, &UiGamaManager::FreezeBoosterRecomended,
                     &UiGamaManager::FreezeBoosterSmallHint, &UiGamaManager::FreezeBoosterTapHelpImage,
                     &UiGamaManager::FreezeBoosterTapHelpHand);
  buildBoosterToggle(card, looks[1], m, &UiGamaManager::ExtraCopBoosterScriptObj,
                     &UiGamaManager::ExtraCropBoosterLock, &UiGamaManager::currentPlayingLevel_extraCropBoosterCount,
                     &UiGamaManager::ExtraCropBoosterRecomended, &UiGamaManager::DoubleCropBoosterSmallHint,
                     &UiGamaManager::ExtraCropBoosterTapHelpImage, &UiGamaManager::ExtraCropBoosterTapHelpHand);
  buildBoosterToggle(card, looks[2], m, &UiGamaManager::VIPBoosterScriptObj, &UiGamaManager::VIPBoosterLock,
                     &UiGamaManager::currentPlayingLevel_vipBoosterCount, &UiGamaManager::VIPBoosterRecomended,
                     &UiGamaManager::VipBoosterSmallHint, &UiGamaManager::VIPBoosterTapHelpImage,
                     &UiGamaManager::VIPBoosterTapHelpHand);
  // Discs of 96 px for the badges, blue and red, kept by the controller so that it can change a
  // badge's look along with its count. The badge images show them at 70 px.
  m->boosterCountGreaterThanZeroSprite = Sprites::circle(96, Color::rgb8(60, 140, 220));
  m->boosterCountLessThanOneSprite = Sprites::circle(96, kBadge);
  kit::button("BoostersHelpButton", card, "?", {90, 90}, {520, -95}, Color::rgb8(60, 140, 220),
              onHome(m, [](UiGamaManager& home) { home.ShowBoosterHelpPanel(); }));

  Button* upgrade = kit::button("UpgradeButton", card, "Upgrade", {380, 120}, {-250, -335}, kUpgrade,
                                clicking([] {
                                  // The shared panels are fetched at the tap, not while building,
                                  // so the listener holds no pointer that could go stale.
                                  services::sharedPanels().ShowKitchenUpgradePanel();
                                }));
  addPulse(upgrade->gameObject());
  m->currentLevelTargetPanel_upgradeButton = upgrade->gameObject();
  Button* play = kit::button("PlayButton", card, "Play", {380, 120}, {250, -335}, kPlay,
                             onHome(m, [](UiGamaManager& home) { home.PlayCurrentLevel(); }));
  addPulse(play->gameObject());
  m->currentLevelTargetPanel_playButton = play->gameObject();
  // Closes by the controller's own method for this panel and not by the general ClosePanel, so
  // whatever else belongs to leaving the level target is done too.
  Button* close = closeCross(card, size, [home = Ref<UiGamaManager>(m)] {
    if (UiGamaManager* h = home.get()) h->CloseCurrentPlayingLevelPanel();
  });
  setCloseButton(p.root, close);
  m->currentLevelTargetPanel_closeButton = close->gameObject();

  m->currentLevelTargetPanel_UpgradeButtonHint =
      bubble("UpgradeButtonHint", card, "Upgrade your kitchen!", {360, 64}, {-250, -245});
  m->TimeForUpgradeTextHint = bubble("TimeForUpgradeTextHint", card, "Time for an upgrade!", {420, 64}, {0, -375});
  GameObject* force = kit::picture("ForceUpgradeButtonHelp", card, "👆", 110, {-100, -340})->gameObject();
  // Pictures are visible once made, so the pointing hand is put away until an upgrade is to be
  // forced.
  force->setActive(false);
  m->ForceUpgradeButtonHelp = force;

  // The booster help: a figure with its text over the panel; the covers and hands sit on the
  // toggles. It catches no pointer, so the highlighted toggle stays tappable.
  GameObject* overlay = kit::filler("BoostersHelpInCurrentLevelTargetPanel", card);
  // The figure and its words sit in the band between the goal and the boosters (the goal's
  // hint is hidden during the help), clear of the level and its target.
  GameObject* figure = kit::node("HelpCharacter", overlay, {10, 10}, {-160, 170});
  // Figure and bubble both end up at 170 - 160 = 10 on the card. The bubble, 84 high, spans -32 to
  // 52, which keeps it just under the goal panel's lower edge at 120 - 65 = 55.
  kit::picture("Figure", figure, "🧑‍🌾", 84, {-260, -160});
  Text* helpText = nullptr;
  // Turned on right away because the bubble helper returns it hidden; the overlay around it is the
  // switch for the whole help.
  bubble("Bubble", figure, "", {520, 84}, {80, -160}, &helpText)->setActive(true);
  overlay->setActive(false);
  m->boostersHelpInCurrentLevelTargetPanel = overlay;
  m->HelpCharacter = figure;
  m->BoosterTapHelpCharacterText = helpText;
}

// The free-booster panels the freeze and extra-crop toggles open with none left: one booster for
// a video, or the store's booster tab.
GameObject* buildFreeBoosterPanel(GameObject* canvas, UiGamaManager* m, const char* name, const char* emoji,
                                  void (UiGamaManager::*watch)()) {
  // Both free-booster panels come from here and differ in their name, their picture and the video
  // method passed as watch.
  const Vec2 size{1000, 620};
  Popup p = popup(name, canvas, size);
  // The listeners carry the panel itself, since the function does not know which controller field
  // its result will be stored in.
  Ref<GameObject> self = p.root;
  kit::label("Title", p.card, "Free Booster", 66, {800, 90}, {0, 230}, pal::title, true);
  kit::picture("Icon", p.card, emoji, 150, {0, 90});
  kit::label("Message", p.card, "Watch a video to get 1 free booster", 40, {860, 60}, {0, -35}, pal::body, true);
  kit::button("WatchButton", p.card, "▶ Watch", {340, 120}, {-200, -200}, kPlay,
              onHome(m, [watch](UiGamaManager& home) { (home.*watch)(); }));
  // Passes this panel along so that the controller knows which one the store is being opened from.
  kit::button("StoreButton", p.card, "🛒 Store", {340, 120}, {200, -200}, Color::rgb8(60, 140, 220),
              onHome(m, [self](UiGamaManager& home) { home.ShowInAppPanelFromFreeBoosterPanel(self.get()); }));
  Button* close = closeCross(p.card, size, [home = Ref<UiGamaManager>(m), self] {
    if (UiGamaManager* h = home.get()) h->CloseFreeBoosterPanel(self.get());
  });
  setCloseButton(p.root, close);
  return p.root;
}

void buildFreeCoinsPanel(GameObject* canvas, UiGamaManager* m) {
  const Vec2 size{1000, 620};
  Popup p = popup("FreeCoinsPanel", canvas, size);
  Ref<GameObject> self = p.root;
  kit::label("Title", p.card, "Free Coins", 66, {800, 90}, {0, 230}, pal::title, true);
  kit::picture("Icon", p.card, "🪙", 150, {-90, 90});
  // This number follows RewardVideoAds::kVideoCoins, while the sentence below has its figure
  // written out, so that one text can be translated as a whole. Change the two together.
  kit::label("Amount", p.card, std::to_string(RewardVideoAds::kVideoCoins), 80, {260, 110}, {90, 90}, pal::title, true);
  kit::label("Message", p.card, "Watch a video to get 200 coins", 40, {860, 60}, {0, -35}, pal::body, true);
  kit::button("WatchButton", p.card, "▶ Watch", {340, 120}, {0, -200}, kPlay,
              onHome(m, [](UiGamaManager& home) { home.playRewardVideo(); }));
  Button* close = closeCross(p.card, size, [home = Ref<UiGamaManager>(m), self] {
    if (UiGamaManager* h = home.get()) h->ClosePanel(self.get());
  });
  setCloseButton(p.root, close);
  m->FreeCoinsPanel = p.root;
}

void buildFreeBoosterPanels(GameObject* canvas, UiGamaManager* m) {
  // Needs buildTargetPanel to have run: the toggles are read from the controller below without a
  // null check. Each toggle then learns which panel to open when its booster has run out. VIP has
  // no such panel.
  m->FreezeFreeBoosterPanel =
      buildFreeBoosterPanel(canvas, m, "FreezeFreeBoosterPanel", "❄️", &UiGamaManager::PlayFreezeboosterVideo);
  m->CropFreeBoosterPanel =
      buildFreeBoosterPanel(canvas, m, "CropFreeBoosterPanel", "🌽", &UiGamaManager::PlayCropboosterVideo);
  // Above the level target panel that opens them.
  if (auto* t = m->FrozenEffectBoosterScriptObj->getComponent<ActivateBooster>())
    t->boosterErrorPanel = m->FreezeFreeBoosterPanel;
  if (auto* t = m->ExtraCopBoosterScriptObj->getComponent<ActivateBooster>())
    t->boosterErrorPanel = m->CropFreeBoosterPanel;
}

// The level grid's booster row: the same three toggles, smaller, under the grid, with the grid's
// help covers and hands; an empty freeze or extra-crop toggle opens the same free-booster panel.
void buildLevelPanelBoosters(UiGamaManager* m) {
  // Works on what buildLevelPanel left behind; without the grid or its empty booster row there is
  // nothing to fill, and it returns.
  auto* grid = m->levelPanel ? m->levelPanel->getComponent<LevelManager>() : nullptr;
  if (!grid || !grid->boosterPanel) return;
  // The three arrays run in the same order as kBoosterLooks, so index i means the same booster in
  // each of them.
  Ref<GameObject> LevelManager::*covers[] = {&LevelManager::FreezeBoosterTapHelpImage,
                                             &LevelManager::ExtraCropBoosterTapHelpImage,
                                             &LevelManager::VIPBoosterTapHelpImage};
  Ref<GameObject> LevelManager::*hands[] = {&LevelManager::FreezeBoosterTapHelpHand,
                                            &LevelManager::ExtraCropBoosterTapHelpHand,
                                            &LevelManager::VIPBoosterTapHelpHand};
  // These panels must exist by now, as the pointers are read here once. The VIP entry is null on
  // purpose, because VIP has no free-booster panel.
  GameObject* freePanels[] = {m->FreezeFreeBoosterPanel.get(), m->CropFreeBoosterPanel.get(), nullptr};
  for (int i = 0; i < 3; ++i) {
    BoosterLook look = kBoosterLooks[i];
    // The prefix keeps these toggles' names apart from the target panel's, for example
    // GridFreezeBooster beside FreezeBooster. The string must outlive the makeBoosterToggle call,
    // since look.object only points into it.
    const std::string name = std::string("Grid") + look.object;
    look.object = name.c_str();
    // Centres at -170, 0 and 170. Scaled to 0.65, a toggle is 143 px wide, which leaves 27 px
    // between neighbours. No bubbles are made here, so recommended and hint come back null.
    TogglePieces t = makeBoosterToggle(grid->boosterPanel.get(), look, m, {float(i - 1) * 170, 0}, false);
    t.toggle->localScale = {0.65f, 0.65f, 1};
    // The grid has no level figures to redraw its badges by: they keep one look.
    if (auto* badge = t.count->gameObject()->parent()->getComponent<Image>())
      badge->sprite = Sprites::circle(96, Color::rgb8(60, 140, 220));
    // Telling the component about the grid is what sets these toggles apart from the ones on the
    // target panel, whose levels field stays unset.
    auto* choice = t.toggle->getComponent<ActivateBooster>();
    choice->levels = grid;
    choice->boosterErrorPanel = freePanels[i];
    grid->boosters.emplace_back(t.toggle);
    grid->*covers[i] = t.cover;
    grid->*hands[i] = t.hand;
  }
}

void buildBoostersHelp(GameObject* canvas, UiGamaManager* m) {
  const Vec2 size{1100, 700};
  Popup p = popup("BoostersHelp", canvas, size);
  kit::label("Title", p.card, "Boosters", 66, {800, 90}, {0, 270}, pal::title, true);
  const std::pair<const char*, const char*> rows[] = {{"❄️", "Freeze: the level's time stands still for a while."},
                                                      {"🌽", "Extra crop: every harvest gives twice as much."},
                                                      {"👑", "VIP: a customer who pays in gems comes by."}};
  // The rows step down by 140: y = 130, -10 and -150.
  float y = 130;
  for (const auto& [emoji, text] : rows) {
    kit::picture("Icon", p.card, emoji, 100, {-430, y});
    kit::label("Text", p.card, text, 38, {820, 90}, {60, y}, pal::body);
    y -= 140;
  }
  Button* ok = kit::button("OkButton", p.card, "OK", {300, 110}, {0, -270}, pal::ok,
                           onHome(m, [](UiGamaManager& home) { home.CloseBoosterHelpPanel(); }));
  setCloseButton(p.root, ok);
  m->boostersHelp = p.root;
}

// --- downloads and the exit panel --------------------------------------------------------------

void buildDownloadPanel(GameObject* canvas, UiGamaManager* m) {
  const Vec2 size{1000, 560};
  Popup p = popup("DownloadPanel", canvas, size);
  m->downloadPanelTitle = kit::label("Title", p.card, "", 66, {900, 90}, {0, 200}, pal::title, true);
  kit::picture("Icon", p.card, "📦", 120, {0, 80});
  kit::label("Message", p.card, "Downloading the shop...", 40, {800, 60}, {0, -10}, pal::body);
  plainPanel("BarBack", p.card, {800, 50}, {0, -85}, pal::bar, 25);
  // 790 x 40 inside a bar of 800 x 50, which leaves a 5 px rim all round. The fill amount runs
  // from 0 to 1 and starts empty.
  auto* fill = kit::node("DownloadFiller", p.card, {790, 40}, {0, -85})->addComponent<Image>();
  fill->sprite = Sprites::bar(790, 40);
  fill->color = Color::rgb8(250, 170, 50);
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  m->downloadFiller = fill;
  m->downloadPercent = kit::label("DownloadPercent", p.card, "0%", 44, {300, 60}, {0, -150}, pal::title, true);
  // Cancel is also the popup's registered close button, so closing the panel and stopping the
  // download belong together. Hiding the panel alone would not call stopDownload.
  Button* cancel = kit::button("CancelButton", p.card, "Cancel", {320, 110}, {0, -230}, pal::close,
                               onHome(m, [](UiGamaManager& home) {
                                 home.stopDownload();
                                 home.ClosePanel(home.downloadPanel.get());
                               }));
  setCloseButton(p.root, cancel);
  m->downloadPanel = p.root;
}

void buildNetworkError(GameObject* canvas, UiGamaManager* m) {
  const Vec2 size{900, 520};
  Popup p = popup("NetworkErrorPopUp", canvas, size);
  kit::picture("Icon", p.card, "📶", 130, {0, 150});
  kit::label("Title", p.card, "No Connection", 64, {800, 90}, {0, 40}, pal::title, true);
  kit::label("Message", p.card, "Please check your internet connection and try again.. !", 36, {800, 90}, {0, -55},
             pal::body);
  Button* ok = kit::button("OkButton", p.card, "OK", {300, 110}, {0, -180}, pal::ok,
                           onHome(m, [](UiGamaManager& home) { home.ClosePanel(home.networkErrorPopUp.get()); }));
  setCloseButton(p.root, ok);
  m->networkErrorPopUp = p.root;
}

void buildExitPanel(GameObject* canvas, UiGamaManager* m) {
  const Vec2 size{900, 480};
  Popup p = popup("ExitPanel", canvas, size);
  kit::picture("Icon", p.card, "👋", 120, {0, 130});
  kit::label("Title", p.card, "Leaving so soon?", 60, {800, 90}, {0, 20}, pal::title, true);
  kit::button("QuitButton", p.card, "Quit", {300, 110}, {-180, -150}, pal::close,
              onHome(m, [](UiGamaManager& home) { home.quitGame(); }));
  // Stay is registered as the closing button because it does more than hide the panel: it also
  // calls ShowCoinsAndDaimonds. Closing the panel without it would leave that step out.
  Button* stay = kit::button("StayButton", p.card, "Stay", {300, 110}, {180, -150}, pal::ok,
                             onHome(m, [](UiGamaManager& home) {
                               home.ClosePanel(home.exitPanel.get());
                               home.ShowCoinsAndDaimonds();
                             }));
  setCloseButton(p.root, stay);
  m->exitPanel = p.root;
}


// --- shop unlocking ----------------------------------------------------------------------------

// A coin or gem amount with its emoji.
Text* amount(GameObject* parent, const std::string& name, const char* emoji, Vec2 pos) {
  // Returns only the text, named after the row with "Text" added, since the number is what changes
  // later; the row and its icon stay as built. It shows 0 until a value is written.
  GameObject* row = kit::node(name, parent, {300, 100}, pos);
  kit::picture("Icon", row, emoji, 80, {-90, 0});
  return kit::label(name + "Text", row, "0", 56, {200, 90}, {50, 0}, pal::title, true);
}

// Makes one popup for each unlock row and files its parts in the unlocking component under the
// shop's number, then the single reward popup that the shops share.
void buildUnlockPanels(GameObject* canvas, HomeShopUnlocking* u) {
  const Vec2 size{1160, 800};
  for (const ShopUnlockRow* row : shopUnlockRows()) {
    Popup p = popup(row->panel, canvas, size);
    // A copy for the listeners below, so that they carry the number and not the row.
    int shop = row->shop;
    Ref<HomeShopUnlocking> ref(u);
    kit::label("Title", p.card, AssetBundleManager::shopTitle(shop), 66, {900, 90}, {0, 320}, pal::title, true)
        ->setTerm(AssetBundleManager::shopTitle(shop));
    kit::picture("Picture", p.card, row->emoji, 190, {0, 175});
    kit::label("PriceLabel", p.card, "Unlock for", 42, {400, 60}, {-300, 40}, pal::body, true)->setTerm("Unlock for");
    // The entry is keyed by the shop number, the same number that unlockShop and
    // closeShopUnlockPanel are called with.
    ShopUnlockPanel& panel = u->panels[shop];
    panel.panel = p.root;
    panel.reqCoins = amount(p.card, "ReqCoins", "🪙", {0, 40});
    panel.reqGems = amount(p.card, "ReqGems", "💎", {330, 40});
    kit::label("RewardLabel", p.card, "Reward", 42, {400, 60}, {-300, -90}, pal::body, true)->setTerm("Reward");
    panel.freeCoins = amount(p.card, "FreeCoins", "🪙", {0, -90});
    panel.freeGems = amount(p.card, "FreeGems", "💎", {330, -90});
    // The caption is reached as the button's first child, which is where kit::button puts its
    // label. Another child placed before it would break the chain that sets the term.
    kit::button("UnlockButton", p.card, "Unlock", {420, 130}, {0, -285}, kPlay, clicking([ref, shop] {
                  if (HomeShopUnlocking* h = ref.get()) h->unlockShop(shop);
                }))->gameObject()->child(0)->getComponent<Text>()->setTerm("Unlock");
    Button* close = closeCross(p.card, size, [ref, shop] {
      if (HomeShopUnlocking* h = ref.get()) h->closeShopUnlockPanel(shop);
    });
    setCloseButton(p.root, close);
  }

  // Shown beside the shop's entry after a paid unlock; it hides itself.
  const Vec2 rewardSize{900, 520};
  Popup r = popup("ShowUnlockRewardAddedPopup", canvas, rewardSize);
  kit::picture("Icon", r.card, "🎁", 140, {0, 150});
  kit::label("Title", r.card, "Shop reward added!", 58, {800, 90}, {0, 40}, pal::title, true)->setTerm("Shop reward added!");
  u->ShopUnlockRewardCoinsText = amount(r.card, "RewardCoins", "🪙", {-170, -80});
  u->ShopUnlockRewardGemsText = amount(r.card, "RewardGems", "💎", {170, -80});
  Ref<GameObject> rewardRoot(r.root);
  // Hides the popup directly and does not go through the controller; if the popup has hidden
  // itself by then, the tap changes nothing.
  kit::button("OkButton", r.card, "OK", {280, 100}, {0, -190}, pal::ok, clicking([rewardRoot] { setShown(rewardRoot, false); }));
  u->ShowUnlockRewardAddedPopup = r.root;
}

// --- home buttons: achievements, free diamonds, settings ----------------------------------------

// The settings buttons fold out above the gear while the bool "Show" is on.
constexpr const char* kSettingsFoldController = R"({
  "name": "SettingsFold", "defaultState": "Folded",
  "parameters": [ {"name": "Show", "type": "bool"} ],
  "states": [
    { "name": "Folded", "loop": true, "tracks": [ {"path": "FoldOut", "property": "active", "keys": [[0, 0]]} ] },
    { "name": "Shown", "loop": true, "tracks": [ {"path": "FoldOut", "property": "active", "keys": [[0, 1]]} ] }
  ],
  "transitions": [
    { "from": "Folded", "to": "Shown", "conditions": [ {"param": "Show", "op": "true"} ] },
    { "from": "Shown", "to": "Folded", "conditions": [ {"param": "Show", "op": "false"} ] }
  ]
})";

// Takes the bare action and wraps it in the click handling itself. The caption is left empty
// because the emoji on top stands for it.
Button* roundButton(const std::string& name, GameObject* parent, const char* emoji, Vec2 pos, Color c,
                    std::function<void()> fn) {
  Button* b = kit::button(name, parent, "", {130, 130}, pos, c, clicking(std::move(fn)));
  kit::picture("Icon", b->gameObject(), emoji, 90, {});
  return b;
}

// The hidden "!" on a button's corner that says a reward is ready.
GameObject* exclamation(GameObject* button) {
  GameObject* mark = kit::panel("Exclamation", button, {56, 56}, {48, 48}, kBadge, 28)->gameObject();
  // The mark sits on the button's corner, so a tap on it has to reach the button.
  mark->getComponent<Image>()->raycastTarget = false;
  kit::label("Mark", mark, "!", 40, {56, 56}, {}, Color::white(), true);
  mark->setActive(false);
  return mark;
}

// The achievements panel: two columns of rows, made when it first shows.
GameObject* buildAchievementsPanel(GameObject* canvas, UiGamaManager* m, HomePrompts* prompts) {
  const Vec2 size{1640, 900};
  Popup p = popup("AchievementsPanel", canvas, size);
  kit::picture("Trophy", p.card, "🏆", 90, {-420, 380});
  kit::label("Title", p.card, "Achievements", 66, {700, 90}, {0, 380}, pal::title, true);
  GameObject* list = kit::node("AchievementsList", p.card, {1560, 760}, {0, -40});
  auto* layout = list->addComponent<GridLayout>();
  // Two columns of 770 with a gap of 14 take 1554 of the list's 1560 px. Six rows take 6 x 118 + 5
  // x 8 = 748 of its 760, so there is room for 12 achievements.
  layout->columns = 2;
  layout->cell = {770, 118};
  layout->spacing = {14, 8};
  auto* holder = p.root->addComponent<AchievementsHolder>();
  holder->achievementParent = list;
  holder->home = m;
  // A bare pointer to a field inside prompts: the holder sees the current value without a copy,
  // and prompts must live at least as long as the holder.
  holder->isAnyAchievementCompleted = &prompts->isAnyAchievementCompleted;
  if (GameController* gc = services::live<GameController>(); gc && gc->achievementsData)
    holder->rewardCount = gc->achievementsData->collectableCount();
  // Carries the panel's own Ref because this panel is not stored in a controller field that the
  // listener could read.
  Button* close = closeCross(p.card, size, [home = Ref<UiGamaManager>(m), root = Ref<GameObject>(p.root)] {
    if (UiGamaManager* h = home.get()) h->ClosePanel(root.get());
  });
  setCloseButton(p.root, close);
  return p.root;
}

// The free-gems panel of the social actions: four buttons, each with its picture, its words, the
// open reward (+1 gem, child 2) and the done mark (child 3).
GameObject* buildSocialRewardsPanel(GameObject* canvas, UiGamaManager* m) {
  const Vec2 size{1200, 720};
  Popup p = popup("FacebookFreeGemsPanel", canvas, size);
  kit::picture("Icon", p.card, "👍", 90, {-360, 280});
  kit::label("Title", p.card, "Like & Share", 66, {600, 90}, {0, 280}, pal::title, true)->setTerm("Like & Share");
  auto* social = p.root->addComponent<FacebookFreeGems>();
  social->home = m;
  Ref<FacebookFreeGems> ref(social);
  // Each row joins a button's look to two pointers to members: the method that a tap runs, and the
  // field in which the component keeps that button.
  struct Action {
    const char* name;
    const char* emoji;
    const char* words;
    void (FacebookFreeGems::*op)();
    Ref<GameObject> FacebookFreeGems::*field;
  };
  const Action actions[] = {
      {"LikeButton", "👍", "Like our page", &FacebookFreeGems::FBLike, &FacebookFreeGems::LikeButton},
      {"InviteButton", "💌", "Invite friends", &FacebookFreeGems::inviteFriends, &FacebookFreeGems::inviteButton},
      {"ShareButton", "📣", "Share the game", &FacebookFreeGems::Share, &FacebookFreeGems::shareButton},
      {"FollowUsButton", "🐦", "Follow us", &FacebookFreeGems::Twitter, &FacebookFreeGems::followUsButton},
  };
  for (int i = 0; i < 4; ++i) {
    const Action& a = actions[i];
    // Two columns by two rows: i % 2 picks x = -270 or 270, and the whole-number i / 2 picks y =
    // 90 or -110. The fourth button, i = 3, lands at {270, -110}.
    Vec2 at{float(i % 2) * 540 - 270, 90 - float(i / 2) * 200};
    // The method pointer is copied into the listener, as the actions table is gone when this
    // function returns.
    Button* b = kit::button(a.name, p.card, "", {500, 170}, at, Color::rgb8(60, 90, 170), clicking([ref, op = a.op] {
                              if (FacebookFreeGems* f = ref.get()) (f->*op)();
                            }));
    GameObject* go = b->gameObject();
    kit::picture("Icon", go, a.emoji, 80, {-180, 0});
    // Children are addressed by index later: the caption is 0, the icon 1, this reward 2 and the
    // done mark 3. The words are therefore added last; a new child placed before them would shift
    // the numbers.
    GameObject* open = kit::node("Reward", go, {160, 80}, {170, 0});
    kit::label("Plus", open, "+1", 44, {80, 70}, {-25, 0}, Color::white(), true);
    kit::picture("Gem", open, "💎", 54, {40, 0});
    kit::picture("Done", go, "✅", 70, {180, 0})->gameObject()->setActive(false);
    // Two lines rather than into the reward beside it.
    kit::label("Words", go, a.words, 38, {240, 140}, {-20, 0}, Color::white(), true)->setTerm(a.words);
    social->*a.field = go;
  }
  kit::label("Hint", p.card, "1 gem for each, once", 36, {900, 60}, {0, -290}, pal::body, true)->setTerm("1 gem for each, once");
  Button* close = closeCross(p.card, size, [home = Ref<UiGamaManager>(m), root = Ref<GameObject>(p.root)] {
    if (UiGamaManager* h = home.get()) h->ClosePanel(root.get());
  });
  setCloseButton(p.root, close);
  return p.root;
}

// Lays out the bottom row and gives HomePrompts the parts it switches. p->home must be set before
// this call: the exclamation marks are attached only if it is there, and the free-gems listener
// copies it.
void buildHomeButtons(GameObject* canvas, HomePrompts* p, const std::map<int, GameObject*>& upgradeScreens,
                      GameObject* socialPanel) {
  Ref<HomePrompts> ref(p);
  // Turns a HomePrompts method into a button action. The action holds a Ref, so it stays harmless
  // after the prompts are gone.
  auto on = [ref](void (HomePrompts::*op)()) {
    return [ref, op] {
      if (HomePrompts* h = ref.get()) (h->*op)();
    };
  };
  // 90 px above the screen's lower edge, so -450. Along the row the buttons are counted from the
  // right edge in steps of 150, from 960 - 90 to 960 - 1140. At 130 px wide each, that leaves 20
  // px between them; the settings gear takes the 390 place.
  const float y = -540 + 90;
  GameObject* achievements = roundButton("AchievementButton", canvas, "🏆", {960 - 90, y}, Color::rgb8(240, 180, 40),
                                         on(&HomePrompts::ShowAchievementPanel))->gameObject();
  GameObject* badge = kit::panel("CountBadge", achievements, {60, 60}, {48, 48}, kBadge, 30)->gameObject();
  badge->getComponent<Image>()->raycastTarget = false;
  // The badge is reached later as this label's parent, when buildHome links it to the achievements
  // holder, so the label must stay a direct child of the badge.
  p->achievementCount = kit::label("Count", badge, "0", 34, {60, 60}, {}, Color::white(), true);
  badge->setActive(false);
  // The button as a whole starts hidden, not just its badge; HomePrompts holds it and decides when
  // it appears.
  achievements->setActive(false);
  p->achievementButton = achievements;

  GameObject* diamonds = roundButton("VideoAdDiamondButton", canvas, "💎", {960 - 240, y}, Color::rgb8(60, 140, 220),
                                     on(&HomePrompts::ShowDiamondVideo))->gameObject();
  kit::picture("Video", diamonds, "▶️", 50, {45, -45});
  p->videoAdDiamondButton = diamonds;

  // The free-coins panel, beside the free diamonds.
  GameObject* freeCoins = roundButton("FreeCoinsButton", canvas, "🪙", {960 - 1140, y}, Color::rgb8(230, 180, 40),
                                      clicking([ref] {
                                        // Goes from the prompts to the controller at the tap. If
                                        // either is gone, nothing opens.
                                        HomePrompts* h = ref.get();
                                        if (UiGamaManager* m = h ? h->home.get() : nullptr)
                                          m->ShowPanel(m->FreeCoinsPanel.get());
                                      }))->gameObject();
  kit::picture("Video", freeCoins, "▶️", 50, {45, -45});

  GameObject* daily = roundButton("DailyRewardButton", canvas, "📅", {960 - 540, y}, Color::rgb8(230, 120, 60),
                                  on(&HomePrompts::ShowDailyReward))->gameObject();
  if (UiGamaManager* m = p->home.get()) m->dailyRewardsExclamation = exclamation(daily);

  GameObject* wheel = roundButton("SpinnerButton", canvas, "🎡", {960 - 690, y}, Color::rgb8(150, 90, 200),
                                  on(&HomePrompts::ShowSpinner))->gameObject();
  if (UiGamaManager* m = p->home.get()) m->spinnerExclamation = exclamation(wheel);
  // The store service is looked up when tapped, so the button can be built before the store exists
  // and does nothing without it.
  roundButton("StoreCartButton", canvas, "🛒", {960 - 840, y}, Color::rgb8(30, 150, 170), clicking([] {
    if (InApp_NoAds* store = services::live<InApp_NoAds>()) store->ShowInAppPanel();
  }));
  roundButton("FreeGemsButton", canvas, "👍", {960 - 990, y}, Color::rgb8(60, 90, 170),
              [home = p->home, panel = Ref<GameObject>(socialPanel)] {
                if (UiGamaManager* m = home.get(); m && panel) m->ShowPanel(panel.get());
              });

  // This node carries the animator, and the controller's tracks address "FoldOut" by its path from
  // here. The fold-out must remain its child under that name, or the gear would switch nothing.
  GameObject* settings = kit::node("Settings", canvas, {130, 130}, {960 - 390, y});
  roundButton("SettingButton", settings, "⚙️", {}, Color::rgb8(120, 120, 130), on(&HomePrompts::settingButtonClick));
  // The fold-out: a row of named buttons between the bottom bar and the shop cards, so it covers
  // neither and says what each one opens.
  GameObject* fold = kit::node("FoldOut", settings, {790, 110}, {-20, 132});
  // Captures by reference, which works because it is called only within this function; the
  // listeners it makes get their actions by value.
  auto named = [&](const std::string& name, const char* emoji, const char* caption, float x, Color c,
                   std::function<void()> fn) {
    Button* b = kit::button(name, fold, "", {250, 100}, {x, 0}, c, clicking(std::move(fn)));
    kit::picture("Icon", b->gameObject(), emoji, 64, {-82, 0});
    kit::label("Label", b->gameObject(), caption, 28, {160, 80}, {34, 0}, Color::white(), true);
  };
  // The three buttons are 250 wide at -265, 0 and 265. That leaves 15 px between them and spans
  // -390 to 390, which fits the 790 px fold-out.
  named("SettingsPanelButton", "🔧", "Settings", -265, Color::rgb8(120, 120, 130), on(&HomePrompts::ShowSettingsPanel));
  named("KitchenUpgradeButton", "🍳", "Kitchen Upgrades", 0, kUpgrade, on(&HomePrompts::ShowKitchenUpgradePanel));
  // The bare pointers become Refs before they go into the listener, which lives on after the
  // caller's map is gone and may meet a screen that has been destroyed.
  std::map<int, Ref<GameObject>> screens(upgradeScreens.begin(), upgradeScreens.end());
  named("ShopUpgradeButton", "🛠️", "Upgrades", 265, kUpgrade, [screens] { showShopUpdateScreen(screens); });
  // Matches the controller's default state, Folded, so the row is not seen before the animator
  // first runs.
  fold->setActive(false);
  auto* animator = settings->addComponent<Animator>();
  animator->setController(AnimatorController::parse(kSettingsFoldController));
  p->settingAnimator = animator;
}

}  // namespace

// Builds the scene from the bottom up: lasting objects and packages, the shops' views with their
// file connections, the controller and its roles, the map canvas, the popups, and last the intro,
// consent and language steps. Many builders read what an earlier one stored in the controller or
// find it by name, so the order of the calls is part of the logic.
void buildHome(Scene& /*scene*/) {
  // Comes first because its results are used throughout: the interface sound, the shared panels
  // and the launch canvas.
  PersistentObjects persistent = buildPersistentObjects();
  // The home's free-diamonds and achievement videos ask through the watch-video confirmation.
  buildGameOverPanels();
  // Has to exist before the packages are trimmed just below and before the level tiles ask for the
  // lock picture.
  GameObject::create("AssetBundleManager")->addComponent<AssetBundleManager>();
  // The shop just left is gone: the pictures only the packages still hold go with their textures.
  if (AssetBundleManager* bundles = AssetBundleManager::bundleManagerInstance; ov::alive(bundles))
    for (auto* package : {bundles->uiBundle.get(), bundles->shopBundle.get()})
      if (package) package->releaseUnused();

  GameObject* camGo = GameObject::create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->localPosition = {0, 0, -10};
  camGo->addComponent<Camera>()->backgroundColor = kSky;

  // The Veg home view and its FarmingDB connection; the view's start ends with the return check.
  GameObject* views = GameObject::create("HomeDatabase");
  // Everything with a file connection is hung under "HomeDatabase", so that a single search below
  // finds all the connections.
  auto* connection = GameObject::create("ConnectDB", views)->addComponent<ConnectDBTest>();
  connection->farmingShop = true;
  auto* vegView = GameObject::create("UiDatabase", views)->addComponent<UiDatabase>();
  vegView->db = connection;
  // Collects the view pointers once; the level grid and the controller each get a copy. It must be
  // complete before those copies are made, because a shop added afterwards would be missing from
  // them.
  HomeViews homeViews;
  homeViews.db = vegView;
  // Each shop's file as the home screen reads it: the upgrade screens go through these.
  std::map<int, ConnectDBBase*> shopFiles{{kVegShop, connection}};
  // Only shops with an addView function are built here. The Veg shop's view and connection are the
  // ones made above.
  for (const ShopRow& r : shopRows())
    if (r.home->addView) {
      LaterShopHome later = r.home->addView(views);
      homeViews.laterShops[r.number] = later.view;
      shopFiles[r.number] = later.connection;
    }
  auto* notice = GameObject::create("StartOverNotice", views)->addComponent<StartOverNotice>();
  // On a first start each connection copies its shipped file when it wakes: made side by side.
  std::vector<std::string> files;
  // Runs after the later shops have added their connections, otherwise their files would be left
  // out of the list. setDBName comes before the read because it is what fills dbName.
  for (ConnectDBBase* c : views->getComponentsInChildren<ConnectDBBase>()) {
    c->setDBName();
    files.push_back(c->dbName);
  }
  // Must come before the connections wake: by then the files are already in place, and no
  // connection has to wait for its own copy.
  copyShippedAhead(files);

  GameObject* managerObject = GameObject::create("UiGamaManager");
  auto* m = managerObject->addComponent<UiGamaManager>();
  auto* roles = managerObject->addComponent<shell::SceneRoles>();
  // The controller fills two of the scene's roles itself; the free unlock and the welcome are
  // filled below by the components that handle them.
  roles->home = m;
  roles->downloads = m;
  // Its start hides the loading overlay; the return check that may show it again comes after.
  m->executionOrder = -1;
  static_cast<HomeViews&>(*m) = homeViews;
  m->uiSc = persistent.uiSound;
  vegView->returnCheck = m;
  // The target panel recommends a booster by why the last level was lost.
  static PanelsLastLevelResult lastLevel;
  // The roles keep bare pointers, so the objects behind them must not go out of scope with this
  // function. That is why lastLevel, boosters, noStore and promptPanels are statics; they are
  // created once and used again each time the home screen is built.
  m->roles.lastLevel = &lastLevel;
  static HomeBoosterToggles boosters;
  static NoStorePanel noStore;
  InApp_NoAds* store = services::live<InApp_NoAds>();
  static SharedPromptPanels promptPanels;
  auto* unlocking = managerObject->addComponent<HomeShopUnlocking>();
  unlocking->home = m;
  roles->freeUnlock = unlocking;
  auto* prompts = managerObject->addComponent<HomePrompts>();
  roles->welcome = prompts;
  // Set before the home buttons are built, since buildHomeButtons reads it right away.
  prompts->home = m;
  m->roles.rewards = prompts;
  m->roles.unlocking = unlocking;
  m->roles.boosters = &boosters;
  m->roles.help = prompts;
  // With no store service the role goes to noStore, so that the role is always filled and its
  // users need not test for null. The cast is there because both sides of the choice must have one
  // common type.
  m->roles.store = store ? static_cast<StorePanel*>(store) : &noStore;
  m->roles.panels = &promptPanels;

  Canvas* canvas = ui::createCanvas("HomeCanvas");
  m->uiCanvas = canvas->gameObject();
  // The map and the title come first, as the scenery builder is handed the objects named
  // "Map/MapContent" and "TitlePanel" and uses both without checking them.
  buildMap(canvas->gameObject(), m);
  buildTitle(canvas->gameObject());
  buildHomeScenery(canvas->gameObject()->find("Map/MapContent"), canvas->gameObject()->find("TitlePanel"));
  buildItemFly(canvas->gameObject(), persistent.panels.get());

  // Order 10 puts the popups above the home canvas and below the coin-and-gem bar at 100, which
  // therefore stays visible over an open popup.
  Canvas* panels = ui::createCanvas("HomePanels", 10);
  buildLevelPanel(panels->gameObject(), m, homeViews);
  // The next calls depend on each other: the target panel makes the toggles, the free-booster
  // panels are tied to those toggles, and the grid's booster row needs both the level panel and
  // the free-booster panels.
  buildTargetPanel(panels->gameObject(), m);
  buildFreeBoosterPanels(panels->gameObject(), m);
  buildLevelPanelBoosters(m);
  buildFreeCoinsPanel(panels->gameObject(), m);
  buildBoostersHelp(panels->gameObject(), m);
  buildDownloadPanel(panels->gameObject(), m);
  buildNetworkError(panels->gameObject(), m);
  buildExitPanel(panels->gameObject(), m);
  buildUnlockPanels(panels->gameObject(), unlocking);
  buildGemsShop(canvas->gameObject()->find("Map/MapContent"), panels->gameObject(), m, vegView);
  GameObject* socialPanel = buildSocialRewardsPanel(panels->gameObject(), m);
  // The upgrade screens are built within this call, from the shop files gathered above, and go to
  // the fold-out's Upgrades button.
  buildHomeButtons(canvas->gameObject(), prompts, buildShopUpdateScreens(panels->gameObject(), shopFiles, vegView),
                   socialPanel);
  GameObject* intro = buildHomeIntro(canvas->gameObject());
  // The notice was made with the views, long before the intro, so it is told about it here.
  notice->intro = intro;
  // Pointed at this build's objects each time, because promptPanels is a static and would
  // otherwise still refer to the previous home screen.
  promptPanels.home = m;
  promptPanels.achievementsPanel = buildAchievementsPanel(panels->gameObject(), m, prompts);
  // Ties the achievements panel to the count on the home button. This waits until here because the
  // two are made by different builders, and the label exists only after buildHomeButtons.
  if (auto* holder = promptPanels.achievementsPanel->getComponent<AchievementsHolder>()) {
    holder->rewardCountButton = prompts->achievementCount ? prompts->achievementCount->gameObject()->parent() : nullptr;
    holder->rewardCountText = prompts->achievementCount;
  }

  buildConsentScreen(m, persistent.launchCanvas.get(), intro);

  // The language panel of the first visit: its OK button ends the welcome.
  GameObject* languageCanvas = GameObject::findByName("LanguageCanvas");
  // Both lookups go by name and may fail. Without the canvas or its panel the language step is
  // left unconnected and the rest of the home screen still works.
  if (GameObject* language = languageCanvas ? languageCanvas->find("LanguagePanel") : nullptr) {
    prompts->languagePanel = language;
    if (GameObject* ok = language->findDeep("CloseButton"))
      if (auto* b = ok->getComponent<Button>())
        b->onClick.addListener([ref = Ref<HomePrompts>(prompts)] {
          // The Ref covers a tap that comes after this scene's prompts have been destroyed; the
          // listener then does nothing.
          if (HomePrompts* h = ref.get()) h->CloseLanguage();
        });
  }
}

}  // namespace orchava::scenes
