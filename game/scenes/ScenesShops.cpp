// What every shop scene shows of its level (the two views' time, score and target texts, the
// hurry-up popups, the booster marks and the target strip), and the four later shop scenes
// (2 Animal, 3 Fruit, 4 Flower, 5 Grain), whose stations and farms arrive with their own parts.
// Layout values are design pixels of the 1920 x 1080 screen.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/Game.h"
#include "game/customers/CustomerSpawner.h"
#include "game/home/LaterShopUnlock.h"
#include "game/level/BoosterIntro.h"
#include "game/level/ShopContext.h"
#include "game/shell/BoosterStock.h"
#include "game/level/TargetPopUp.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/level/veg/Gamemanager.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/scenes/AnimalFloor.h"
#include "game/scenes/FlowerFloor.h"
#include "game/farm/FishPond.h"
#include "game/farm/PlotFarmSide.h"
#include "game/scenes/PlotFarm.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ShopRegistry.h"
#include "game/scenes/UiKit.h"

namespace orchava::scenes {

namespace {

using ov::Color;
using ov::GameObject;
using ov::Vec2;

// --- colours of the level's interface ---
constexpr Color kPanel = Color::rgb8(62, 39, 35, 220);      // dark wood, translucent
// kPanelText is also the default colour of label() below, so changing it recolours the clock,
// score, target, booster and goal strip texts together.
constexpr Color kPanelText = Color::rgb8(255, 248, 225);
constexpr Color kBarBack = Color::rgb8(33, 20, 18, 200);
constexpr Color kBarFill = Color::rgb8(255, 193, 7);
constexpr Color kHurry = Color::rgb8(255, 248, 225, 240);  // light, so the red count stands out
constexpr Color kHurryText = Color::rgb8(62, 39, 35);
constexpr Color kBooster = Color::rgb8(21, 101, 192, 230);
constexpr Color kStrip = Color::rgb8(255, 143, 0);
constexpr Color kStripEdge = Color::rgb8(191, 54, 12);
constexpr Color kDim = Color::rgb8(0, 0, 0, 110);


// Centre-relative positions of widgets at the screen's edges, a margin in from them.
constexpr float kHalfW = 960, kHalfH = 540;
// Positions run from the screen's centre with y up, and a widget is placed by its own centre, so
// half its size is added to the margin. The 300 x 110 time panel with margin 30 and top 24 lands
// at x = -960 + 30 + 150 = -780 and y = 540 - 24 - 55 = 461.
Vec2 topLeft(Vec2 size, float margin, float top) { return {-kHalfW + margin + size.x / 2, kHalfH - top - size.y / 2}; }
Vec2 topCentre(Vec2 size, float top) { return {0, kHalfH - top - size.y / 2}; }
// Mirrors topLeft: the 110 x 110 pause button with margin 30 and top 24 sits at x = 960 - 30 - 55
// = 875, y = 461, level with the time panel's centre.
Vec2 topRight(Vec2 size, float margin, float top) { return {kHalfW - margin - size.x / 2, kHalfH - top - size.y / 2}; }

// Wraps kit::panel for pieces that are display only: with raycastTarget off the panel takes no
// pointer itself, so it cannot swallow a tap meant for the floor or farm under it.
GameObject* panel(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos, Color c, int radius = 28) {
  ov::Image* img = kit::panel(name, parent, size, pos, c, radius);
  img->raycastTarget = false;
  return img->gameObject();
}

ov::Text* label(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& text,
                int fontSize, Color color = kPanelText) {
  return kit::label(name, parent, text, fontSize, size, pos, color, true);
}

// The texts and bars of one view's level bar.
struct ViewHud {
  // Filled once per view by buildHud and then copied field by field into the manager, which keeps
  // a shop and a farm version of each. A new field here needs both copies in buildLevelManager.
  ov::Text* time = nullptr;
  ov::Text* score = nullptr;
  ov::Text* target = nullptr;
  ov::Image* starBar = nullptr;
  GameObject* timeOut = nullptr;
  ov::Text* timeOutText = nullptr;
  GameObject* lastFew = nullptr;
  ov::Text* lastFewText = nullptr;
};

// A hidden hurry-up popup below the level bar.
GameObject* hurryUp(const std::string& name, GameObject* canvas, float top, ov::Text** text) {
  // Callers pass 180 and 290 as top. At 96 high, the first popup covers 180 to 276 pixels from the
  // top and the second 290 to 386, so both can show at once; the score panel above them ends at 24
  // + 130 = 154.
  GameObject* go = panel(name, canvas, {820, 96}, topCentre({820, 96}, top), kHurry, 40);
  *text = label(name + "Text", go, {0, 0}, {780, 80}, "", 44, kHurryText);
  // The popup starts hidden with an empty text. The caller receives the text through the out
  // parameter, so it can be filled before the popup is shown.
  go->setActive(false);
  return go;
}

// The level bar of one view: the remaining seconds (top left) and the score against the
// target with the star bar (top centre).
ViewHud buildHud(GameObject* canvas, const std::string& suffix) {
  ViewHud h;
  // The suffix ("" for the shop, "InFarm" for the farm) keeps the names of the two views' changing
  // texts apart; icons, slash and bar back have the same name in both views.
  GameObject* timePanel = panel("TimePanel" + suffix, canvas, {300, 110}, topLeft({300, 110}, 30, 24), kPanel);
  kit::picture("ClockIcon", timePanel, "⏰", 80, {-88, 0});
  h.time = label("LevelTimeText" + suffix, timePanel, {42, 0}, {190, 96}, "", 64);

  GameObject* scorePanel = panel("ScorePanel" + suffix, canvas, {560, 130}, topCentre({560, 130}, 24), kPanel);
  kit::picture("CoinIcon", scorePanel, "🪙", 80, {-222, 10});
  h.score = label("ScoreText" + suffix, scorePanel, {-70, 14}, {200, 80}, "0", 60);
  label("ScoreSlash", scorePanel, {40, 14}, {40, 80}, "/", 48);
  h.target = label("TargetText" + suffix, scorePanel, {150, 14}, {180, 80}, "", 48);
  GameObject* barBack = kit::node("StarBarBack", scorePanel, {440, 26}, {30, -40});
  auto* back = barBack->addComponent<ov::Image>();
  back->sprite = ov::Sprites::bar(440, 26);
  back->type = ov::ImageType::Sliced;
  back->color = kBarBack;
  back->raycastTarget = false;
  h.starBar = kit::node("StarBarFill" + suffix, barBack, {440, 26})->addComponent<ov::Image>();
  // The fill uses the same 440 x 26 sprite as its back and lies centred on it, but as a Filled
  // image, so fillAmount sets the share shown from 0 to 1: 0.5 shows 220 pixels. It starts at 0,
  // an empty bar.
  h.starBar->sprite = ov::Sprites::bar(440, 26);
  h.starBar->type = ov::ImageType::Filled;
  h.starBar->fillMethod = ov::FillMethod::Horizontal;
  h.starBar->fillAmount = 0;
  h.starBar->color = kBarFill;
  h.starBar->raycastTarget = false;

  h.timeOut = hurryUp("TimeOutHurryup" + suffix, canvas, 180, &h.timeOutText);
  h.lastFew = hurryUp("LastFewCustomerHurryup" + suffix, canvas, 290, &h.lastFewText);
  return h;
}

// A booster's intro panel over the floor: its picture and explanation grow in, then it fades.
// It catches no pointer, so the level can be played under it.
ov::ParticleEffect* introSparkles(GameObject* parent, Color color) {
  // Shared by the booster intros and the frost effect. It only sets the effect up as a single
  // configuration of 14 particles; a caller that wants another look changes the returned
  // component, as buildLevelManager does for the frost.
  auto* fx = kit::node("Sparkles", parent, {10, 10})->addComponent<ov::ParticleEffect>();
  fx->burstCount = 14;
  fx->lifetime = 0.6f;
  fx->startSpeed = 260;
  fx->startSize = 16;
  fx->startColor = color;
  // The end colour keeps the hue and drops alpha to 0, so the particles fade out instead of
  // changing colour.
  fx->endColor = Color(color.r, color.g, color.b, 0);
  return fx;
}

// Builds one intro and hands its picture and text to the Booster component on the same object. The
// kind must be the Boosters constant that belongs to the glyph and text, since nothing here checks
// that they agree.
GameObject* boosterIntro(const std::string& name, GameObject* canvas, int kind, const std::string& glyph,
                         const std::string& text) {
  GameObject* go = panel(name, canvas, {760, 420}, {0, 60}, kBooster, 40);
  go->getComponent<ov::Image>()->raycastTarget = false;
  // The group setting reaches the picture and text below the panel too, whose own raycast flags
  // are not touched here.
  go->addComponent<ov::CanvasGroup>()->blocksRaycasts = false;
  auto* intro = go->addComponent<Booster>();
  intro->boosterId = kind;
  ov::Image* picture = kit::picture("BoostImage", go, glyph, 190, {0, 70});
  introSparkles(picture->gameObject(), Color::rgb8(160, 230, 255));
  // Picture and text both start at 0.3 of their size and fully transparent, the state from which
  // the intro grows them. Their sparkles are children, so they follow the scale.
  picture->gameObject()->localScale = {0.3f, 0.3f, 1};
  picture->color.a = 0;
  intro->boostImge = picture;
  ov::Text* info = label("Info", go, {0, -120}, {700, 100}, text, 46);
  introSparkles(info->gameObject(), Color::rgb8(255, 230, 120));
  info->gameObject()->localScale = {0.3f, 0.3f, 1};
  info->color.a = 0;
  intro->info = info;
  // Deactivated last, once the component has its references; the caller stores the hidden panel in
  // the manager.
  go->setActive(false);
  return go;
}

// The active flag decides which view is seen first: buildLevelManager passes true for the shop and
// false for the farm, so the two views never start together.
GameObject* camera(const std::string& name, GameObject* parent, Color background, bool active) {
  GameObject* go = GameObject::create(name, parent);
  auto* cam = go->addComponent<ov::Camera>();
  cam->orthographicSize = 5.4f;  // 100 pixels a unit over the 1080-pixel height
  cam->backgroundColor = background;
  go->localPosition = {0, 0, -10};
  go->setActive(active);
  return go;
}

// The strip's entrance: it drops in from above, settles with a small punch and holds.
constexpr const char* kStripEntrance = R"({
  "name": "TargetStrip", "defaultState": "Enter",
  "states": [ { "name": "Enter", "loop": false, "length": 3.1,
    "tracks": [ {"path": "", "property": "y", "keys": [[0, 760], [0.7, -20], [0.9, 0], [3.1, 0]]},
                {"path": "", "property": "scale", "keys": [[0.9, 1], [1.1, 1.08], [1.3, 1], [3.1, 1]]} ] } ]
})";

// The dimmed panel with the target strip; the panel fades out when the level starts.
TargetPopUpStrip* buildTargetStrip(int shop, ov::GameObject** panelOut) {
  // Sorting order 20 puts the strip over the two view canvases, which use 0, and under the shared
  // panels' canvas, which uses 100.
  ov::Canvas* canvas = ov::ui::createCanvas("TargetCanvas", 20);
  GameObject* dim = kit::veil("TargetPopUpPanel", canvas->gameObject(), kDim)->gameObject();
  dim->addComponent<ov::CanvasGroup>();

  // Starts at y 760, the first key of the entrance, so there is no jump when the animation begins.
  // With half a height of 160 its lower edge is at 600, above the screen's top edge at 540.
  GameObject* popUp = kit::node("TargetPopUp", dim, {1100, 320}, {0, 760});
  auto* anim = popUp->addComponent<ov::Animator>();
  anim->setController(ov::AnimatorController::parse(kStripEntrance));
  // The animator stays off after its controller is loaded, so the entrance does not run during the
  // build; the strip gets the reference to start it.
  anim->setEnabled(false);
  // The shop's registry row chooses the strip's concrete type; the rest of this function works
  // through the common base.
  TargetPopUpStrip* strip = shopRow(shop).addStrip(popUp);
  strip->animator = anim;

  GameObject* goal = panel("GoalStrip", popUp, {1100, 320}, {0, 0}, kStripEdge, 48);
  panel("GoalStripInner", goal, {1076, 296}, {0, 0}, kStrip, 40);
  label("GoalStripTitle", goal, {0, 100}, {900, 80}, "Level Goal", 54);
  kit::picture("TargetIcon", goal, "🪙", 110, {-330, -40});
  strip->goalStripTarget = label("GoalStripTarget", goal, {-140, -40}, {260, 120}, "", 86);
  kit::picture("TimeIcon", goal, "⏰", 110, {110, -40});
  strip->goalStripTime = label("GoalStripTime", goal, {300, -40}, {260, 120}, "", 86);
  goal->setActive(false);
  strip->goalStrip = goal;

  // The profile decides whether the strip object is awake from the start. In the Veg shop it can
  // be woken through VegLevelLoad::showTargetStrip. The dim panel behind it is left active in
  // either case.
  if (!shopProfile(shop).stripActiveAtLoad) popUp->setActive(false);
  *panelOut = dim;
  return strip;
}

// The Veg database manager fills the strip and shows it when its opening load is done, and
// hands the manager the upgrades offered inside the level.
class VegLevelLoad final : public VegLevelTotals, public VegTargetStrip {
 public:
  // One object serves both of the database's roles. Manager and strip are kept as Refs and tested
  // before each use, so a call that comes after either has gone does nothing.
  VegLevelLoad(Gamemanager* manager, TargetPopUpStrip* strip) : m_(manager), s_(strip) {}
  void setTargetDisplay(int level, int target, int time) override {
    if (s_) s_->setTargetDisplay(level, target, time);
  }
  void showTargetStrip() override {
    if (s_) s_->gameObject()->setActive(true);
  }
  void refreshTotals() override {
    if (m_) m_->assaignCoinsAndGems();
  }
  void addOfferedUpgrade(const std::string& name, int state) override {
    if (!m_) return;
    // updateNames and updateState are parallel lists: entry i of both describes the same upgrade,
    // so the two pushes must stay together.
    m_->updateNames.push_back(name);
    m_->updateState.push_back(state);
  }

 private:
  ov::Ref<Gamemanager> m_;
  ov::Ref<TargetPopUpStrip> s_;
};

// Needs the context to exist already, because it is looked up from the manager; buildLevelManager
// therefore calls this last. Without a context only manager->db is set and the database's roles
// stay as they were.
void linkVegDatabase(DatabaseManagement* database, Gamemanager* manager, TargetPopUpStrip* strip) {
  manager->db = database;
  ShopContext* ctx = ShopContext::of(manager);
  if (!ctx) return;
  // The context owns the load object, while the database's two roles merely point at it.
  auto* load = ctx->own<VegLevelLoad>(manager, strip);
  database->roles.level = load;
  database->roles.strip = load;
}

}  // namespace

// The order matters: cameras before the canvases that render through them, the manager before the
// widgets it is given, and the context before the roles are bound and the Veg database is linked.
ShopLevelObjects buildLevelManager(GameObject* root, int shop, DatabaseManagement* vegDatabase) {
  ShopLevelObjects o;
  const ShopRow& look = shopRow(shop);
  o.shopCamera = camera("Second Camera", root, look.floorColor, true);
  // The shop camera carries the MainCamera tag although it is named "Second Camera" and stored as
  // secondCamera; mainCamera is the farm's. Go by the assignments, not the names.
  o.shopCamera->tag = "MainCamera";
  // The shop's floor covers the whole screen and every world object is the farm's: through the
  // shop's camera the farm was drawn each frame under the floor, and hit by taps it hid.
  o.shopCamera->getComponent<ov::Camera>()->cullingMask = 0;
  o.farmCamera = camera("Main Camera", root, look.farmColor, false);

  ov::Canvas* shopCanvas = ov::ui::createCanvas("ShopCanvas", 0, ov::RenderMode::ScreenCamera,
                                                o.shopCamera->getComponent<ov::Camera>());
  shopCanvas->gameObject()->addComponent<ov::CanvasGroup>();
  ov::Canvas* farmCanvas = ov::ui::createCanvas("FarmCanvas", 0, ov::RenderMode::ScreenCamera,
                                                o.farmCamera->getComponent<ov::Camera>());
  farmCanvas->gameObject()->addComponent<ov::CanvasGroup>();
  o.shopCanvas = shopCanvas->gameObject();
  o.farmCanvas = farmCanvas->gameObject();

  GameObject* managerObject = GameObject::create("GameManager", root);
  // The registry row adds the shop's own manager type. The static casts to Gamemanager below and
  // to the later shops' managers rely on that type matching the shop number.
  LevelManagerCore* m = look.addManager(managerObject);
  o.manager = m;
  m->secondCamera = o.shopCamera;
  m->mainCamera = o.farmCamera;
  m->shopCanvas = o.shopCanvas;
  m->farmCanvas = o.farmCanvas;

  ViewHud shopHud = buildHud(o.shopCanvas, "");
  ViewHud farmHud = buildHud(o.farmCanvas, "InFarm");
  m->shopLevelTimeText = shopHud.time;
  m->farmLevelTimeText = farmHud.time;
  m->displayScoreText = shopHud.score;
  m->displayScoreTextInFarm = farmHud.score;
  m->totalCoinsRequireText = shopHud.target;
  m->totalCoinsRequireTextInFarm = farmHud.target;
  m->oneStarFiller = shopHud.starBar;
  m->oneStarFillerInFarm = farmHud.starBar;
  m->TimeOutHurryup = shopHud.timeOut;
  m->TimeOutHurryupText = shopHud.timeOutText;
  m->TimeOutHurryupInFarm = farmHud.timeOut;
  m->TimeOutHurryupTextInFarm = farmHud.timeOutText;
  m->LastFewCustomerHurryup = shopHud.lastFew;
  m->LastFewCustomerHurryupText = shopHud.lastFewText;
  m->LastFewCustomerHurryupInFarm = farmHud.lastFew;
  m->LastFewCustomerHurryupTextInFarm = farmHud.lastFewText;

  m->freezeBoosterPanel =
      boosterIntro("FreezeBoosterPanel", o.shopCanvas, Boosters::FROZEN, "❄️", "Freeze: the time stands still!");
  m->doubleCropBoosterPanel = boosterIntro("DoubleCropBoosterPanel", o.shopCanvas, Boosters::EXTRACROP, "🌾",
                                           "Extra Crop: every harvest gives more!");
  m->VipBoosterPanel =
      boosterIntro("VipBoosterPanel", o.shopCanvas, Boosters::VIP, "💎", "VIP: paying customers add a gem!");
  // Only a shop whose profile sets this flag gets the frost here; for the others this function
  // leaves frozenEffect alone. It is a denser, longer version of the sparkles: 40 particles for
  // 1.2 seconds instead of 14 for 0.6.
  if (shopProfile(shop).frozenEffectBeforeCropIntro) {
    ov::ParticleEffect* frost = introSparkles(kit::node("FrozenEffect", o.shopCanvas, {10, 10}, {0, 300}),
                                              Color::rgb8(200, 240, 255));
    frost->burstCount = 40;
    frost->lifetime = 1.2f;
    m->frozenEffect = frost->gameObject();
  }

  // The click handler holds a Ref rather than the raw pointer, so a click after the manager is
  // gone is ignored.
  ov::Ref<LevelManagerCore> ref = m;
  // Without the shared pause panel there would be no way to resume, so the button waits for it.
  ov::Button* pause = kit::button("PauseButton", o.shopCanvas, "II", {110, 110}, topRight({110, 110}, 30, 24), kPanel,
                                  [ref] {
                                    if (ref) ref->PauseGame();
                                  });
  m->pauseButton = pause->gameObject();

  // From here on this local hides the helper function panel(), so new panels must be made above
  // this line or the variable renamed.
  GameObject* panel = nullptr;
  o.strip = buildTargetStrip(shop, &panel);
  m->targetPopUpPanel = panel;

  // A context already on root is reused, so whatever was set on it earlier is kept; otherwise one
  // is made for this shop.
  ShopContext* ctx = root->getComponent<ShopContext>();
  if (!ctx) ctx = root->addComponent<ShopContext>(shop);
  ctx->manager = m;
  ctx->level = m;
  bindLevelRoles(*ctx, m, buildGameSounds(root, *look.sounds));
  // The cast holds because the shop number is tested first. Later shops pass no Veg database and
  // get their links from buildLaterShop instead.
  if (shop == kVegShop && vegDatabase) linkVegDatabase(vegDatabase, static_cast<Gamemanager*>(m), o.strip);
  return o;
}

namespace {

// What a later shop's level manager, target strip, spawner and level-end screen take from the
// shop's database manager.
class LaterShopLevelLinks : public ov::Component, public LaterShopLevelSide {
 public:
  // Sits on the database's object and passes the loaded level data on. The three targets are Refs
  // that may be empty, and each method does nothing for a missing one.
  ov::Ref<LevelManagerCore> manager;
  ov::Ref<TargetPopUpStrip> strip;
  ov::Ref<CustomerSpawner> spawner;

  void setSpawnerCustomers(int levelCustomers) override {
    if (spawner) spawner->levelCustomers = levelCustomers;
  }
  void setTargetDisplay(int levelNO, int targetCoins, int levelTime) override {
    if (strip) strip->setTargetDisplay(levelNO, targetCoins, levelTime);
  }
  void addOfferedUpgrade(const std::string& name, int state) override {
    if (!manager) return;
    manager->updateNames.push_back(name);
    manager->updateState.push_back(state);
  }
  void refreshTotals() override {
    // Both refreshes are reached through the manager's seams, so without a manager neither runs.
    if (!manager) return;
    use(manager->seams().levelEnd).displayTotaCoinsAndGems();
    use(manager->seams().host).updateCoinsDiamonds();
  }
};

// What a later shop scene's stations are joined to.
struct LaterShop {
  ShopLevelObjects level;
  LaterShopDBMS* database = nullptr;
  LaterShopUnlock* unlock = nullptr;
  // May be null if the shop's farm builder returns nothing; buildLaterShop tests it before linking
  // the Animal schedule.
  PlotFarmSide* farm = nullptr;
};

// Manager must be the type the row of this shop adds, because the cast below is unchecked. The
// database comes first, then the level, customers, unlocks, views and farm, each needing something
// made before it; the floor is left to the caller.
template <class Manager>
LaterShop buildLaterShop(int shop) {
  const ShopRow& row = shopRow(shop);
  GameObject* managers = GameObject::create("GameManagers");
  GameObject* dbObject = GameObject::create("DatabaseManager", managers);
  auto* connection = dbObject->addComponent<ConnectDBTest>();
  // connectionFlag is a pointer to a bool member, so the row chooses which flag of the connection
  // is switched on without a branch per shop.
  connection->*row.connectionFlag = true;
  LaterShopDBMS* database = row.addDatabase(dbObject);
  database->db = connection;
  if (row.database->ordersThroughDb1) {
    auto* orders = dbObject->addComponent<ConnectDBTest5>();
    orders->NewFlowerDB = true;
    database->db1 = orders;
  }

  ShopLevelObjects o = buildLevelManager(managers, shop);
  // Set before buildLevelEnd, which must find the manager's database already linked.
  static_cast<Manager*>(o.manager)->db = database;
  auto* levelLinks = dbObject->addComponent<LaterShopLevelLinks>();
  levelLinks->manager = o.manager;
  levelLinks->strip = o.strip;
  // The null fills the Veg database's place; the order lists come from the later shop's database.
  // Keeping the spawner in the links lets the database set its customer count.
  levelLinks->spawner = buildCustomers(o, nullptr, database);
  database->setLevelSide(levelLinks, levelLinks);

  LaterShopUnlock* unlock = row.addUnlock(GameObject::create(row.unlockName, managers));
  unlock->db = database;
  database->setUnlockRows(unlock, unlock);

  // The views come before the farm, whose builder takes the view switch made here.
  ShopViews views = buildShopViews(o.manager);
  PlotFarmSide* side = row.buildFarm({o.manager, views.view, database, connection});
  // The Animal schedule opens the farm's pens and gives the fish pond its fish.
  if (auto* a = dynamic_cast<AnimalUnlock*>(unlock); a && side) {
    // Links both ways: the farm side learns its unlock schedule and the schedule gets the farm's
    // pond. In the other shops the cast above gives null and both lines are skipped.
    side->anmlUnlock = unlock;
    a->fishPond = side->fishPond;
  }
  buildLevelEnd(managers, shop);
  return {o, database, unlock, side};
}

}  // namespace

// Like the three builders after it: the template type and shop constant must belong together, the
// floor is joined to what buildLaterShop made, and the role check comes last, when the floor has
// been built.
void buildAnimal(ov::Scene& /*scene*/) {
  LaterShop s = buildLaterShop<AnimalShopGamemanager>(kAnimalShop);
  buildAnimalFloor({static_cast<AnimalShopGamemanager*>(s.level.manager), s.unlock, s.database, s.farm,
                    s.level.shopCamera});
  finishShopRoles(s.level.manager);
}
void buildFruit(ov::Scene& /*scene*/) {
  LaterShop s = buildLaterShop<FruitShopGameManager>(kFruitShop);
  buildFruitFloor(s.level, s.database, s.unlock, s.farm);
  finishShopRoles(s.level.manager);
}
void buildFlower(ov::Scene& /*scene*/) {
  LaterShop s = buildLaterShop<FlowerShopGameManager>(kFlowerShop);
  // Unchecked cast: it needs the Flower row's addUnlock to create a FlowerUnlock.
  buildFlowerFloor({static_cast<FlowerShopGameManager*>(s.level.manager), static_cast<FlowerUnlock*>(s.unlock),
                    s.database, s.farm});
  finishShopRoles(s.level.manager);
}
void buildGrain(ov::Scene& /*scene*/) {
  LaterShop s = buildLaterShop<GrainShopGameManager>(kGrainShop);
  buildGrainFloor(s.level, s.database, s.unlock, s.farm);
  finishShopRoles(s.level.manager);
}

}  // namespace orchava::scenes
