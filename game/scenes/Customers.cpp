// The customers' part of a shop scene: the seats at the counter, the pool of customers with
// their faces, patience bars, wish boxes and drop planes, the spawner, the layer of coin piles
// and mood bubbles with the score's fly-up texts, the servable-count texts of both views and
// the farm view's last-customer bar, and the templates of a coin pile, a mood bubble and a
// bonus gem. Layout values are design pixels of the 1920 x 1080 screen, relative to its centre.
#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/customers/CoinsCollect.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerDropPlane.h"
#include "game/customers/CustomerMenuItem.h"
#include "game/customers/CustomerSpawner.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/LevelScore.h"
#include "game/level/ServingFlight.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/home/veg/UnlockTable.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"
#include "game/level/veg/VegParts.h"
#include "game/scenes/VegRoles.h"
#include "game/stations/ServableItem.h"
#include "game/stations/StationRoles.h"
#include "game/stations/veg/FarmSpriteController.h"
#include "game/stations/veg/ProductPlacing.h"

namespace orchava::scenes {

namespace {

using ov::Color;
using ov::GameObject;
using ov::Vec2;

constexpr int kPoolSize = 6;        // four seated and two walking out
constexpr int kFlyUpTexts = 8;      // piles collected within a second
constexpr int kFlightImages = 6;    // flights in the air at once, plus the marker
// The customers' coordinates (seats at y 115, entries at x -670 and 670) are drawn 1.44 times
// larger, so the seats meet the shop floor's stools.
constexpr float kFloorScale = 1.44f;
constexpr float kFaceSize = 110;
constexpr Vec2 kBarAt{0, 62}, kBarSize{110, 14};
constexpr Vec2 kWishAt{0, 110}, kWishSize{196, 76};  // narrower than the seats are apart
constexpr float kEntrySize = 56, kEntryGap = 62;

constexpr Color kDimmed{0.94f, 0.94f, 0.94f, 1};
constexpr Color kSeat = Color::rgb8(121, 85, 72);
constexpr Color kSeatTop = Color::rgb8(161, 136, 127);
constexpr Color kBubble = Color::rgb8(255, 255, 255, 235);
constexpr Color kFrozen = Color::rgb8(179, 229, 252, 240);
constexpr Color kWarn = Color::rgb8(229, 57, 53, 150);
constexpr Color kBarBack = Color::rgb8(33, 20, 18, 200);
constexpr Color kGold = Color::rgb8(255, 213, 79);
constexpr Color kPanel = Color::rgb8(62, 39, 35, 220);
constexpr Color kPanelText = Color::rgb8(255, 248, 225);

ov::Image* image(GameObject* go, ov::SpriteRef sprite, Color color = Color::white(), bool hits = false) {
  auto* i = go->addComponent<ov::Image>();
  i->sprite = std::move(sprite);
  i->color = color;
  i->raycastTarget = hits;
  return i;
}

ov::Image* panelImage(GameObject* go, Vec2 size, Color color, int radius) {
  auto* i = image(go, ov::Sprites::roundedPanel(int(size.x), int(size.y), radius), color);
  i->type = ov::ImageType::Sliced;
  return i;
}

// Gold dots thrown out and falling, in canvas units.
ov::ParticleEffect* sparkle(GameObject* go, int count, float speed) {
  auto* p = go->addComponent<ov::ParticleEffect>();
  p->burstCount = count;
  p->startSpeed = speed;
  p->startSize = 14;
  p->lifetime = 0.6f;
  p->gravity = 300;
  p->startColor = kGold;
  p->endColor = Color::rgb8(255, 193, 7, 0);
  return p;
}

ov::ParticleEffect* burst(GameObject* parent, const std::string& name, int count, float speed) {
  return sparkle(kit::node(name, parent, {10, 10}), count, speed);
}

// --- templates ---------------------------------------------------------------------------------

// A coin pile: the bag (hidden on collection), its sound, three bursts and the coin that flies
// to the score.
GameObject* makeCoinPile(GameObject* parent) {
  GameObject* go = kit::node("CoinsPile", parent, {110, 110});
  go->setActive(false);
  image(go, ov::Sprites::emoji("💰"));
  go->addComponent<ov::AudioSource>();
  auto* pile = go->addComponent<CoinsCollect>();
  for (int i = 0; i < 3; ++i) pile->coinsBlast.push_back(burst(go, "CoinsBlast" + std::to_string(i), 14, 260));
  GameObject* coin = kit::node("FallingCoins", go, {48, 48}, {34, 30});
  image(coin, ov::Sprites::emoji("🪙"));
  sparkle(coin, 8, 120);
  pile->fallingCoins = coin;
  return go;
}

// A mood bubble: it pops up, rises and goes by itself.
GameObject* makeEmojiBubble(GameObject* parent) {
  GameObject* go = kit::node("EmojiBubble", parent, {96, 96});
  panelImage(go, {96, 96}, kBubble, 48);
  image(kit::node("Emoji", go, {72, 72}), nullptr);
  go->localScale = {0.5f, 0.5f, 0.5f};
  ov::Tween::scale(go, 1.f, 0.3f).ease(ov::Ease::OutBack);
  ov::Tween::moveBy(go, {0, 60, 0}, 1.5f).ease(ov::Ease::OutQuad);
  ov::destroy(go, 2.0f);
  return go;
}

// --- the customers -----------------------------------------------------------------------------

// One wish-box entry: the wished picture with its check mark as first child.
GameObject* wishEntry(GameObject* group, int index, float x, bool menuItem) {
  GameObject* e = kit::node("Item" + std::to_string(index), group, {kEntrySize, kEntrySize}, {x, 0});
  image(e, nullptr);
  image(kit::node("Checkmark", e, {34, 34}, {18, -18}), ov::Sprites::emoji("✅"));
  e->child(0)->setActive(false);
  if (menuItem) e->addComponent<CustomerMenuItem>();
  e->setActive(false);
  return e;
}

GameObject* wishGroup(const std::string& name, GameObject* box, int entries, bool menuItems) {
  GameObject* g = kit::node(name, box, kWishSize);
  for (int i = 0; i < entries; ++i) wishEntry(g, i, (float(i) - float(entries - 1) / 2) * kEntryGap, menuItems);
  g->setActive(false);
  return g;
}

ov::Slider* patienceBar(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, ov::Image** fillOut) {
  GameObject* go = kit::node(name, parent, size, pos);
  auto* back = image(go, ov::Sprites::bar(int(size.x), int(size.y)), kBarBack);
  back->type = ov::ImageType::Sliced;
  GameObject* fill = kit::node("Fill", go, size);
  fill->getComponent<ov::RectTransform>()->fillParent(3, 3, 3, 3);
  auto* f = image(fill, ov::Sprites::bar(int(size.x), int(size.y), Color::rgb8(102, 187, 106)));
  f->type = ov::ImageType::Sliced;
  auto* slider = go->addComponent<ov::Slider>();
  slider->interactable = false;
  slider->fillRect = fill->getComponent<ov::RectTransform>();
  slider->maxValue = 1;
  slider->setValue(1, false);
  *fillOut = f;
  return slider;
}

CustomerCore* buildCustomer(GameObject* layer, int shop, int index, CustomerSpawner* spawner) {
  const CustomerProfile& p = customerProfile(shop);
  GameObject* go = kit::node(std::string(p.customerClass) + std::to_string(index + 1), layer, {kFaceSize, kFaceSize},
                             {kEntryLeft.x, kEntryLeft.y});
  go->tag = index % 2 == 0 ? "M" : "FM";
  image(go, nullptr, kDimmed, true)->preserveAspect = true;
  go->addComponent<ov::AudioSource>();
  CustomerCore* c = addCustomer(go, shop);
  c->spawner = spawner;
  c->spriteId = "Customer" + std::to_string(index + 1);

  GameObject* box = kit::node("CustomerWishBox", go, kWishSize, kWishAt);
  panelImage(box, kWishSize, kBubble, 30)->color = kDimmed;
  c->FrozenBox = ov::Sprites::roundedPanel(int(kWishSize.x), int(kWishSize.y), 30, kFrozen);
  GameObject* warn = kit::node("LastFewSecLeftWishBoxAnimImage", box, kWishSize + Vec2{12, 12});
  panelImage(warn, kWishSize + Vec2{12, 12}, kWarn, 36);
  warn->setActive(false);
  c->lastFewSecLeftWishBoxAnimImage = warn;
  c->singleProduct = wishGroup("SingleProduct", box, 1, p.menuItems);
  c->twoProduct = wishGroup("TwoProduct", box, 2, p.menuItems);
  c->threeProduct = wishGroup("ThreeProduct", box, 3, p.menuItems);
  // The bar belongs to the wish box: shown while seated, hidden while walking.
  ov::Image* fill = nullptr;
  c->customerTimer = patienceBar(box, "CustomerTimer", kBarAt - kWishAt, kBarSize, &fill);
  c->customerPatienceBarFillImage = fill;
  c->customerPatienceBarFillGreen = ov::Sprites::bar(int(kBarSize.x), int(kBarSize.y), Color::rgb8(102, 187, 106));
  c->customerPatienceBarFillYellow = ov::Sprites::bar(int(kBarSize.x), int(kBarSize.y), Color::rgb8(255, 202, 40));
  c->customerPatienceBarFillPink = ov::Sprites::bar(int(kBarSize.x), int(kBarSize.y), Color::rgb8(240, 98, 146));
  box->setActive(false);
  c->customerWishBox = box;

  GameObject* medal = kit::node("VIPMedal", go, {44, 44}, {48, 40});
  image(medal, ov::Sprites::emoji("🎖️"));
  medal->setActive(false);
  c->VIPMedal = medal;

  if (p.emojis) {
    c->VeryHappyEmoji = ov::Sprites::emoji("😍");
    c->HappyEmoji = ov::Sprites::emoji("😊");
    c->AngryEmoji = ov::Sprites::emoji("😡");
    c->SadEmoji = ov::Sprites::emoji("😢");
  }

  GameObject* plane = kit::node(p.dropPlaneClass, go, {kWishSize.x, 260}, {0, 55});
  image(plane, nullptr, Color::clear(), true);
  addDropPlane(plane, shop)->customer = c;

  go->setActive(false);
  return c;
}

// A small panel with the servable count: the customer emoji and the number.
ov::Text* customersPanel(GameObject* canvas) {
  GameObject* go = kit::node("CustomersPanel", canvas, {220, 110});
  auto* rt = go->getComponent<ov::RectTransform>();
  rt->setAnchors({1, 1}, {1, 1});
  rt->pivot = {1, 1};
  rt->setAnchoredPosition({-160, -24});
  panelImage(go, {220, 110}, kPanel, 28);
  kit::picture("CustomerIcon", go, "🚶", 76, {-58, 0});
  ov::Text* t = kit::label("VisitingCustomer", go, "", 60, {120, 96}, {40, 0}, kPanelText, true);
  t->raycastTarget = false;
  return t;
}

GameObject* layer(const std::string& name, GameObject* parent) { return kit::node(name, parent, {1920, 1080}); }

// The order lists of the shop's database manager.
template <class Db>
class DatabaseOrders final : public OrderSource {
 public:
  explicit DatabaseOrders(Db* db) : db_(db) {}
  OrderLists orderLists() override {
    if (!db_) return OrderLists{};
    return OrderLists{&db_->customerPatienceTime, &db_->customerNoOfProducts, &db_->customerProductsOrderId};
  }

 private:
  ov::Ref<Db> db_;
};

// The customers' coin pile and mood bubble templates.
class CustomerTemplates final : public CustomerPrefabs {
 public:
  GameObject* coinsPrefab(GameObject* parent) override { return makeCoinPile(parent); }
  GameObject* EmojiPrefab(GameObject* parent) override { return makeEmojiBubble(parent); }
};

// The spawner's own levelCustomers, set by the Veg opening load.
class SpawnerCount final : public VegSpawnerCount {
 public:
  explicit SpawnerCount(CustomerSpawner* sp) : sp_(sp) {}
  void setSpawnerCustomers(int n) override {
    if (sp_) sp_->levelCustomers = n;
  }

 private:
  ov::Ref<CustomerSpawner> sp_;
};

// The Veg tutorial's pointer at a coin pile.
class VegCoinsHelp final : public CoinsHelp {
 public:
  explicit VegCoinsHelp(ShopContext* context) : context_(context) {}
  void enableHelpIcon(int level, ov::Vec3 at, ov::Vec3 offset, const std::string& msg, const std::string& id) override {
    if (VegTutorial* u = tutorial()) u->enableHelpIcon(level, at, offset, msg, id);
  }
  void disabelIcon(int level, const std::string& id) override {
    if (VegTutorial* u = tutorial()) u->disabelIcon(level, id);
  }

 private:
  VegTutorial* tutorial() const { return vegParts(context_.get()).unlock.get(); }
  ov::Ref<ShopContext> context_;
};

// The Veg tutorial's coin pointer and the Veg items.
void linkVegFloor(ShopContext* ctx) {
  if (!ctx) return;
  ctx->seams.coinsHelp = ctx->own<VegCoinsHelp>(ctx);
  ctx->seams.items = ctx->own<VegShopItems>(ctx);
}

}  // namespace

CustomerSpawner* buildCustomers(const ShopLevelObjects& level, DatabaseManagement* vegDatabase,
                                LaterShopDBMS* laterDatabase) {
  LevelManagerCore* m = level.manager;
  if (!m) return nullptr;
  int shop = m->shopNumber();
  const CustomerProfile& p = customerProfile(shop);

  // Below the level bar's canvas, which draws through the same camera.
  ov::Canvas* canvas = ov::ui::createCanvas("CustomerCanvas", -1, ov::RenderMode::ScreenCamera,
                                            level.shopCamera ? level.shopCamera->getComponent<ov::Camera>() : nullptr);
  GameObject* root = layer("Customers", canvas->gameObject());
  root->localScale = {kFloorScale, kFloorScale, 1};

  // The Veg floor draws its own stools under the seats.
  if (shop != kVegShop) {
    GameObject* seats = layer("Seats", root);
    for (int i = 0; i < 4; ++i) {
      // On the counter's top edge, clear of the places below it.
      Vec2 at{p.seatX[std::size_t(i)], kSeatY - 46};
      GameObject* seat = kit::node("Seat" + std::to_string(i), seats, {96, 22}, at);
      panelImage(seat, {96, 22}, kSeat, 9);
      panelImage(kit::node("Cushion", seat, {86, 10}, {0, 4}), {86, 10}, kSeatTop, 5);
    }
  }
  GameObject* waiting = layer("CustomerWaitingParent", root);
  GameObject* moving = layer("CustomerMovingParent", root);
  GameObject* coins = layer("CoinsParent", root);

  GameObject* spawnerObject = kit::node(p.spawnerClass, root, {10, 10});
  CustomerSpawner* sp = addSpawner(spawnerObject, shop);
  sp->gameManager = m;
  sp->customerWaitingParent = waiting;
  sp->customerMovingParent = moving;
  for (int i = 0; i < kPoolSize; ++i) sp->totalCustomers.push_back(buildCustomer(moving, shop, i, sp)->gameObject());
  sp->noOfCustomerFree.assign(sp->totalCustomers.size(), false);

  // The score's layer and pictures.
  m->coinsParent = coins;
  for (int i = 0; i < kFlyUpTexts; ++i) {
    ov::Text* t = kit::label("ScoreCoinsText" + std::to_string(i), coins, "", 52, {200, 70}, {}, kGold, true);
    t->raycastTarget = false;
    auto* edge = t->gameObject()->addComponent<ov::Outline>();
    edge->effectColor = Color::rgb8(93, 64, 55);
    edge->effectDistance = {2, -2};
    t->gameObject()->setActive(false);
    m->scoreCoinsText.push_back(t);
  }
  if (level.shopCanvas) {
    if (!m->targetCoinImage) m->targetCoinImage = level.shopCanvas->findDeep("CoinIcon");
    if (!m->coinsBar) m->coinsBar = level.shopCanvas->findDeep("ScorePanel");
    sp->visitingCustomer = customersPanel(level.shopCanvas);
  }
  if (level.farmCanvas) {
    sp->visitingCustomerInFarm = customersPanel(level.farmCanvas);
    if (p.farmLastCustomerBar) {
      ov::Image* fill = nullptr;
      ov::Slider* bar = patienceBar(level.farmCanvas, "LastOneCustomerPatienceBarInFarm", {0, 330}, {440, 30}, &fill);
      bar->gameObject()->setActive(false);
      sp->LastOneCustomerPatienceBarInFarm = bar;
      sp->LastOneCustomerPatienceBarInFarmFill = fill;
    }
  }
  if (!m->gameObject()->getComponent<LevelScore>()) m->gameObject()->addComponent<LevelScore>();

  if (ShopContext* ctx = ShopContext::of(m)) {
    ctx->seams.customers = sp;
    ctx->setSpawner(sp);
    ctx->seams.prefabs = ctx->own<CustomerTemplates>();
  }
  if (vegDatabase) {
    linkVegFloor(ShopContext::of(m));
    if (ShopContext* ctx = ShopContext::of(m)) vegDatabase->roles.spawner = ctx->own<SpawnerCount>(sp);
    if (ShopContext* ctx = ShopContext::of(m)) sp->db = ctx->own<DatabaseOrders<DatabaseManagement>>(vegDatabase);
  }
  if (laterDatabase) {
    if (ShopContext* ctx = ShopContext::of(m)) sp->db = ctx->own<DatabaseOrders<LaterShopDBMS>>(laterDatabase);
    // The later shops fly served items through their manager.
    m->gameObject()->addComponent<ServingFlight>();
    GameObject* flights = layer("AnimObjs", root);
    for (int i = 0; i < kFlightImages; ++i) {
      GameObject* img = kit::node("AnimObj" + std::to_string(i), flights, {kEntrySize, kEntrySize});
      image(img, nullptr)->preserveAspect = true;
      img->setActive(false);
      m->animObjs.push_back(img);
    }
  }
  return sp;
}

}  // namespace orchava::scenes
