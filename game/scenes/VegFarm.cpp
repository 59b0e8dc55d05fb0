// The Veg farm (scene 1): the crop fields behind the shop, in their own part of the world that
// the farm view's camera looks at, and the farm view's widgets: the seeding and sickle popups
// with their tools, the countdown bar, the field unlock popup, the farm tip, the view buttons,
// the extra-crop booster button and the shop/farm swipe. World layout values are world units
// (100 design pixels a unit) from the farm view's centre; widget layout values are design
// pixels (1920 x 1080) from the screen's centre, y up.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentPackage.h"
#include "engine/motion/Tween.h"
#include "engine/render/Glyphs.h"
#include "engine/ui/UI.h"
#include "game/customers/ShopItems.h"
#include "game/farm/CropStatus.h"
#include "game/farm/FarmShared.h"
#include "game/farm/FarmTool.h"
#include "game/farm/FarmingLand.h"
#include "game/farm/FieldPlacing.h"
#include "game/farm/SeedsGrowing.h"
#include "game/farm/VegFarmManager.h"
#include "game/home/veg/UnlockTable.h"
#include "game/level/ViewSwitch.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/effects/Feedback.h"
#include "game/scenes/FarmKit.h"
#include "game/scenes/FloorKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"
#include "game/shell/FingerTouch.h"
#include "game/shell/PanelsManager.h"
#include "game/scenes/VegRoles.h"
#include "game/scenes/VegTutorialWindow.h"
#include "game/stations/StationRoles.h"
#include "game/stations/TapHints.h"
#include "game/stations/veg/MachineController.h"

namespace orchava::scenes {

namespace {

using namespace ov;
namespace k = kit;
namespace pal = kit::palette;
using farmkit::card;
using farmkit::kViewH;
using farmkit::kViewW;
using farmkit::worldSprite;
using floorkit::picture;

// --- look -----------------------------------------------------------------------------------------
constexpr Color kGrass = Color::rgb8(139, 195, 74);
constexpr Color kGrassPatch = Color::rgb8(124, 179, 66);
constexpr Color kPath = Color::rgb8(215, 204, 168);
constexpr Color kSoil = Color::rgb8(121, 85, 72);
constexpr Color kHarvested = Color::rgb8(141, 110, 99);
constexpr Color kLocked = Color::rgb8(104, 159, 56);
constexpr Color kTip = Color::rgb8(62, 39, 35, 200);

// --- layout: the world ------------------------------------------------------------------------------
constexpr float kFieldSize = 2.6f;
constexpr float kFieldsY = 0.35f;
constexpr int kFieldCount = 9;
// Fields in the order of the Fields rows: three rows of three, the top row first.
constexpr Vec2 kFieldPos[kFieldCount] = {{-4, 2}, {0, 2}, {4, 2}, {-4, -1}, {0, -1}, {4, -1}, {-4, -4}, {0, -4}, {4, -4}};
constexpr int kFieldUnlockGems = 10;
constexpr int kColaPrices[] = {4, 6, 8, 10};

// --- layout: the farm view's widgets ----------------------------------------------------------------
constexpr float kSeedIcon = 90;
constexpr float kSeedStep = 105;  // from one seed icon to the next in a seeding popup

SpriteRef vegPicture(const std::string& name) { return packageSprite("vegshop", name); }


// The first component of a kind in the scene being built.
template <class T>
T* inScene(GameObject* any) {
  Scene* scene = any->scene();
  if (!scene) return nullptr;
  for (auto& root : scene->roots())
    if (T* t = root->getComponentInChildren<T>(true)) return t;
  return nullptr;
}

struct Farm {
  GameObject* root = nullptr;   // the farm's world objects
  GameObject* canvas = nullptr; // the farm view's canvas
  GameObject* shopCanvas = nullptr;
  Gamemanager* manager = nullptr;
  DatabaseManagement* database = nullptr;
  VegFarmManager* side = nullptr;
  FieldPlacing* placing = nullptr;
  SeedsGrowing* growing = nullptr;
  ViewSwitch* view = nullptr;
  FingerTouch* touch = nullptr;
  std::vector<GameObject*> seedPopups;
  SpriteRef fieldPrice;  // the unlock's gem price drawn as text, shown on each locked field
};

// --- the world ----------------------------------------------------------------------------------------

void buildGround(Farm& f) {
  GameObject* ground = GameObject::create("Ground", f.root);
  SpriteRenderer* grass = worldSprite("Grass", ground, Sprites::white(), {kViewW, kViewH}, {}, -100);
  grass->color = kGrass;
  farmkit::backdrop(grass, kVegShop);
  worldSprite("Path", ground, Sprites::white(), {0.6f, kViewH}, {-2, 0, 0}, -99)->color = kPath;
  worldSprite("Path", ground, Sprites::white(), {0.6f, kViewH}, {2, 0, 0}, -99)->color = kPath;
  for (int i = 0; i < 6; ++i)
    worldSprite("GrassPatch", ground, Sprites::circle(64), {1.4f, 0.7f}, {-8.6f + 3.4f * float(i % 2), -4.6f + 1.8f * float(i / 2), 0}, -98)
        ->color = kGrassPatch;
  struct Decor { const char* emoji; Vec3 pos; float size; };
  const Decor decor[] = {{"\xF0\x9F\x8C\xB3", {-8.4f, 2.6f, 0}, 1.8f},  {"\xF0\x9F\x8C\xB3", {8.4f, -3.6f, 0}, 1.8f},
                         {"\xF0\x9F\x8F\xA1", {-8.2f, -0.6f, 0}, 1.9f}, {"\xF0\x9F\x8C\xBB", {7.4f, -1.4f, 0}, 0.9f},
                         {"\xF0\x9F\x8C\xBB", {-7.2f, -3.8f, 0}, 0.9f}, {"\xF0\x9F\x8C\xB2", {7.6f, 1.4f, 0}, 1.4f}};
  for (const Decor& d : decor) worldSprite("Decor", ground, Sprites::emoji(d.emoji), {d.size, d.size}, d.pos, -90);
}

// The farm land's decorative animations: a butterfly and a bee flying to and fro (shown while the
// farm is on screen).
GameObject* buildLandAnimations(Farm& f) {
  GameObject* anims = GameObject::create("FarmLandAnimations", f.root);
  SpriteRenderer* butterfly =
      worldSprite("Butterfly", anims, Sprites::emoji("\xF0\x9F\xA6\x8B"), {0.7f, 0.7f}, {-6.2f, 3.4f, 0}, 50);
  Tween::moveLocal(butterfly->gameObject(), {-5.2f, 3.0f, 0}, 2.5f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
  SpriteRenderer* bee = worldSprite("Bee", anims, Sprites::emoji("\xF0\x9F\x90\x9D"), {0.6f, 0.6f}, {6.4f, 0.6f, 0}, 50);
  Tween::moveLocal(bee->gameObject(), {6.0f, -0.4f, 0}, 1.8f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
  anims->setActive(false);
  return anims;
}

// The Veg fields' look: the yield text "CropText", and a burst of soil copied onto a field at
// sowing and at harvest.
class VegFarmLook final : public FarmLook {
 public:
  GameObject* floatingText(GameObject* canvas) override { return farmkit::floatingText(canvas, "CropText"); }
  GameObject* sowingEffect(GameObject* field) override {
    ParticleEffect* p = farmkit::burst("SowingEffect", field, 16, 5, 0.6f, Color::rgb8(161, 136, 127), 20);
    p->play();
    return p->gameObject();
  }
  void cuttingParticles(GameObject* field, const SpriteRef& crop) override { farmkit::cuttingParticles(field, crop); }
};

GameObject* buildField(Farm& f, GameObject* fields, int i, const SpriteRef& locked, const SpriteRef& soil) {
  GameObject* go = GameObject::create("Field" + std::to_string(i + 1), fields);
  go->localPosition = kFieldPos[i];
  auto* r = go->addComponent<SpriteRenderer>();
  r->sprite = locked;
  r->size = {kFieldSize, kFieldSize};
  auto* box = go->addComponent<BoxCollider2D>();
  box->size = {kFieldSize, kFieldSize};
  go->addComponent<AudioSource>();
  auto* land = go->addComponent<FarmingLand>();
  land->unlockLandSprite = soil;
  land->isTopField = i < 3;
  land->look = std::make_shared<VegFarmLook>();
  land->db = f.database;

  // Children by position: 0 a decoration, 1 the two cutting animations, 2 the collected crop.
  worldSprite("Decoration", go, Sprites::emoji("\xF0\x9F\x90\x9E"), {0.35f, 0.35f}, {1.0f, -1.0f, 0}, 5);  // ladybird
  GameObject* cutting = GameObject::create("CuttingAnimations", go);
  for (int c = 0; c < 2; ++c) {
    SpriteRenderer* cut = worldSprite("Cut" + std::to_string(c + 1), cutting, Sprites::emoji("\xE2\x9C\xA8"),
                                      {1.0f, 1.0f}, {c == 0 ? -0.5f : 0.5f, 0.4f, 0}, 10);
    cut->gameObject()->setActive(false);
  }
  GameObject* collected = GameObject::create("CollectedCrop", go);
  for (int c = 0; c < 2; ++c)
    worldSprite("Crop" + std::to_string(c + 1), collected, nullptr, {0.8f, 0.8f}, {c == 0 ? -0.35f : 0.35f, 0.9f, 0}, 12);
  collected->setActive(false);

  SpriteRenderer* fx = worldSprite("ExtraCropBoosterFx", go, Sprites::emoji("\xF0\x9F\x8C\x9F"), {0.6f, 0.6f},
                                   {-0.95f, 0.95f, 0}, 11);  // glowing star
  fx->gameObject()->setActive(false);
  land->ExtraCropBoosterFx = fx->gameObject();
  SpriteRenderer* hand = worldSprite("UnlockLandHandIndicator", go, Sprites::emoji("\xF0\x9F\x91\x86"), {1.0f, 1.0f},
                                     {0.3f, -0.6f, 0}, 14);
  hand->gameObject()->setActive(false);
  land->UnlockLandHandIndicator = hand->gameObject();
  // The lock carries the gem price the unlock charges, so a tap's cost is known beforehand.
  SpriteRenderer* lock = worldSprite("Lock", go, Sprites::emoji("\xF0\x9F\x94\x92"), {0.8f, 0.8f}, {0, 0.4f, 0}, 6);
  if (SpriteRef price = f.fieldPrice) {
    const float h = 0.5f, w = h * float(price->rect.w) / float(std::max(1, price->rect.h));
    worldSprite("Price", lock->gameObject(), price, {w, h}, {-0.28f, -0.8f, 0}, 6);
    worldSprite("PriceGem", lock->gameObject(), Sprites::emoji("\xF0\x9F\x92\x8E"), {0.5f, 0.5f},
                {w / 2 - 0.28f + 0.32f, -0.8f, 0}, 6);
  }
  // Shown by the plot manager once its row is loaded.
  go->setActive(false);
  return go;
}

void buildFields(Farm& f) {
  GameObject* fields = GameObject::create("Fields", f.root);
  fields->localPosition = {0, kFieldsY, 0};
  SpriteRef locked = farmkit::tile(kLocked);
  SpriteRef soil = farmkit::tile(kSoil);
  if (SurfacePtr s = Glyphs::renderText(std::to_string(kFieldUnlockGems), 64, Color::white(), true))
    f.fieldPrice = Sprite::fromSurface("FieldUnlockPrice", std::move(s));
  for (int i = 0; i < kFieldCount; ++i) f.placing->allFieldObjects.push_back(buildField(f, fields, i, locked, soil));
  auto* seeds = GameObject::create("SeedManager", f.root)->addComponent<SeedManager>();
  seeds->emptyLand = farmkit::tile(kHarvested);
  if (VegParts* parts = bindVegParts(f.root)) parts->seeds = seeds;
  for (const char* crop : {"Tomato", "Potato", "Corn", "Carrot", "Brinjal", "Cucumber"}) {
    std::vector<SpriteRef> fill = packageSheet("vegshop", std::string(crop) + "Basket");
    std::string c = crop;
    if (c == "Tomato") seeds->tomatoBasketSprites = fill;
    else if (c == "Potato") seeds->potatoBasketSprites = fill;
    else if (c == "Corn") seeds->cornBasketSprites = fill;
    else if (c == "Carrot") seeds->carrotBasketSprites = fill;
    else if (c == "Brinjal") seeds->brinjalBasketSprites = fill;
    else seeds->cucumberBasketSprites = fill;
  }
}

// --- the farm view's widgets ------------------------------------------------------------------------------

// One seed icon of a seed-choice popup: the crop's picture, its basket count, a hint and the
// invisible tool over it that is dragged.
GameObject* seedIcon(GameObject* popup, int index, const std::string& crop, Vec2 pos) {
  Image* icon = picture(crop + "Seed", popup, {kSeedIcon, kSeedIcon}, pos, vegPicture(crop));
  icon->raycastTarget = true;
  GameObject* go = icon->gameObject();
  go->addComponent<CanvasGroup>();
  Text* count = k::label("SeedCount", go, "", 30, {60, 40}, {34, -34}, Color::white(), true);
  count->gameObject()->addComponent<Outline>()->effectColor = Color(0, 0, 0, 0.7f);
  auto* display = count->gameObject()->addComponent<SeedsDisplay>();
  display->display = count;
  display->VegId = SeedsDisplay::VegIds(std::array{0, 1, 3, 2, 5, 4}[std::size_t(index)]);
  GameObject* hint = picture("Hint", go, {60, 60}, {0, 70}, Sprites::emoji("\xF0\x9F\x91\x87"))->gameObject();
  hint->addComponent<HoldsItsSize>();
  hint->setActive(false);

  Image* toolImage = picture("Tool", go, {kSeedIcon, kSeedIcon}, {}, vegPicture(crop));
  toolImage->raycastTarget = true;
  toolImage->color = Color(1, 1, 1, 0);
  GameObject* tool = toolImage->gameObject();
  tool->tag = crop;
  tool->addComponent<CanvasGroup>();
  auto* seeding = tool->addComponent<Seeding>();
  seeding->SeedCount = count->gameObject();
  return go;
}

void buildSeedingPopup(Farm& f) {
  // The card is drawn by the variant shown, sized to its seeds; the root only places it.
  GameObject* popup = k::node("SeedingPopUp", f.canvas, {330, 230});
  std::vector<GameObject*> seeds;
  // One popup per number of open baskets; the unlock schedule shows the one of its count.
  for (int n = 1; n <= 6; ++n) {
    const int cols = std::min(n, 3), rows = n > 3 ? 2 : 1;
    const Vec2 size{kSeedStep * float(cols) + 30, kSeedStep * float(rows) + 20};
    GameObject* variant = card("SeedsPopup" + std::to_string(n), popup, size, {})->gameObject();
    for (int i = 0; i < n; ++i) {
      const int col = i % 3, row = i / 3;
      const int inRow = row == 0 ? cols : n - 3;
      Vec2 pos{kSeedStep * (float(col) - float(inRow - 1) / 2), rows == 2 ? kSeedStep * (0.5f - float(row)) : 0.f};
      seeds.push_back(seedIcon(variant, i, VegFarmManager::kSeedOrder[i], pos));
    }
    variant->setActive(false);
    f.seedPopups.push_back(variant);
  }
  farmkit::popUpAnimation(popup, seeds);
  popup->setActive(false);
  f.side->seedingPopUp = popup;
}

void buildSicklePopup(Farm& f) {
  Image* popup = card("SickelPopUp", f.canvas, {170, 170}, {});
  Image* sickle = picture("Sickel", popup->gameObject(), {120, 120}, {}, Sprites::emoji("\xE2\x9C\x82\xEF\xB8\x8F"));
  sickle->raycastTarget = true;
  GameObject* tool = sickle->gameObject();
  tool->tag = "Sickel";
  tool->addComponent<CanvasGroup>();
  tool->addComponent<CropCollecting>();
  popup->gameObject()->setActive(false);
  f.side->sickelPopUp = popup->gameObject();
}

void buildStatusBar(Farm& f) { f.side->cropStatusBar = farmkit::statusBar("CropStatusBar", f.canvas); }

void buildUnlockPopup(Farm& f) {
  Image* veil = k::veil("UnlockLandPopUp", f.canvas, pal::veil);
  GameObject* popup = veil->gameObject();
  Image* c = card("Card", popup, {760, 470}, {});
  GameObject* body = c->gameObject();
  k::label("Title", body, "Unlock Field", 60, {640, 90}, {0, 150}, pal::title, true)->setTerm("Unlock Field");
  k::picture("Field", body, "\xF0\x9F\x8C\xB1", 110, {-170, 20});
  k::label("Price", body, std::to_string(kFieldUnlockGems), 80, {200, 110}, {40, 20}, pal::body, true);
  k::picture("Gem", body, "\xF0\x9F\x92\x8E", 90, {190, 20});
  Ref<FieldPlacing> placing = f.placing;
  k::button("BuyButton", body, "Unlock", {260, 100}, {140, -150}, pal::ok, [placing] {
    if (placing) placing->unlockField();
  });
  Button* close = k::button("CloseButton", body, "Close", {260, 100}, {-140, -150}, pal::close, [placing] {
    if (placing) placing->closeUnlockPopup();
  });
  popup->addComponent<PanelCloseButton>()->panelCloseButton = close;
  popup->setActive(false);
  f.side->unlockLandPopUp = popup;
  f.placing->unlockPopup = popup;
}

void buildTipAndHelps(Farm& f) {
  Image* tip = k::panel("FarmTipPanel", f.canvas, {900, 80}, {0, -490}, kTip, 30);
  tip->raycastTarget = false;
  f.side->FarmStatusTipMsg = k::label("FarmStatusTipMsg", tip->gameObject(), "", 36, {860, 70}, {}, Color::white(), true);
  tip->gameObject()->setActive(false);  // shown with its first tip

  Image* force = k::veil("ForceGoToShopHelp", f.canvas, Color(0, 0, 0, 0.45f));
  Text* forceText = nullptr;
  GameObject* bubble = viewHint("Bubble", force->gameObject(), kViewButtonPos - Vec2{330, 0}, &forceText);
  bubble->setActive(true);
  forceText->text = "Go to Shop & Serve";
  forceText->setTerm("Go to Shop & Serve");
  force->gameObject()->setActive(false);
  f.side->ForceGoToShopHelp = force->gameObject();
  f.view->ForceGoToShopHelp = force->gameObject();

  // The forced go-to-farm help over the shop view: the Farm button stays above it, its close
  // button (and the back key, through the panel stack) lets the level run on.
  LevelManagerCore* m = f.view->getComponent<LevelManagerCore>();
  if (GameObject* shopCanvas = m ? m->shopCanvas.get() : nullptr) {
    Image* toFarm = k::veil("ForceGoToFarmHelp", shopCanvas, Color(0, 0, 0, 0.45f));
    Text* toFarmText = nullptr;
    viewHint("Bubble", toFarm->gameObject(), kViewButtonPos - Vec2{330, 0}, &toFarmText)->setActive(true);
    toFarmText->text = "Go to Farm";
    toFarmText->setTerm("Go to Farm");
    Ref<LevelManagerCore> level = m;
    Button* close = k::button("Close", toFarm->gameObject(), "\xE2\x9C\x96", {90, 90}, kViewButtonPos + Vec2{0, -130},
                              pal::close, [level] {
                                if (auto* hints = level ? level->getComponent<TapHints>() : nullptr)
                                  hints->closeForcedHelps();
                              });
    k::setCloseButton(toFarm->gameObject(), close);
    toFarm->gameObject()->setActive(false);
    f.view->ForceGoToFarmHelp = toFarm->gameObject();
    m->jumpToFarmButton->setAsLastSibling();
  }

  // The seeding help hand over the first field, shown by the swipe on the first farm visit.
  GameObject* seedingHelp = picture("vegShopFarmSeedingHelp", f.canvas, {110, 110}, {-400, 200},
                                        Sprites::emoji("\xF0\x9F\x91\x86"))->gameObject();
  seedingHelp->setActive(false);
  f.touch->vegShopFarmSeedingHelp = seedingHelp;
}

// The sickle-cut hint: two sparkles over the sickle popup's place.
void buildSickleCutEffect(Farm& f) {
  GameObject* effect = k::node("SickelCutAnimation", f.canvas, {10, 10}, {0, 0});
  for (int i = 0; i < 2; ++i)
    picture("Part" + std::to_string(i + 1), effect, {70, 70}, {i == 0 ? -50.f : 50.f, 80},
                Sprites::emoji("\xE2\x9C\xA8"))
        ->gameObject()
        ->setActive(false);
  f.manager->sickelCutAnimation = effect;
}

// --- wiring -------------------------------------------------------------------------------------------

// The farm's managers in the scene's Veg parts, as soon as they exist: the fields and tools reach
// them there while the rest of the farm is built.
void bindFarmParts(Farm& f) {
  if (VegParts* parts = bindVegParts(f.root)) {
    parts->placing = f.placing;
    parts->farm = f.side;
    parts->growing = f.growing;
  }
}

// The Veg shop's part of the swipe: its farm land animations, the unlock popup and the Veg
// tutorial's tests.
void linkSwipe(Farm& f, GameObject* landAnimations) {
  f.touch->vegShopFarmLandAnimations = landAnimations;
  f.touch->UnlockField = f.side->unlockLandPopUp;
  ShopContext* ctx = ShopContext::of(f.manager);
  if (!ctx) return;
  auto* swipe = ctx->own<VegSwipeSide>(f.side, ctx);
  f.touch->tutorial = swipe;
  f.touch->farmPopups = swipe;
}

// The view switch's and the level's roles of the Veg farm and tutorial.
void bindFarmRoles(Farm& f) {
  ShopContext* ctx = ShopContext::of(f.manager);
  if (!ctx) return;
  auto* farm = ctx->own<VegFarmSide>(f.placing, f.side);
  ctx->seams.farm = farm;
  ctx->seams.farmView = farm;
  ctx->seams.tutorial = ctx->own<VegViewTutorial>(inScene<UnlockTable>(f.root), ctx);
}

void linkLevelAndDatabase(Farm& f) {
  Ref<FieldPlacing> placing = f.placing;

  if (!f.database) return;
  ShopContext* ctx = ShopContext::of(f.manager);
  if (!ctx) return;
  auto* load = ctx->own<VegFarmLoad>(placing.get(), f.growing);
  f.database->roles.fields = load;
  f.database->roles.prices = load;
  if (auto* host = dynamic_cast<VegStationHost*>(ctx->seams.stations)) host->priceTable = f.growing;
}

}  // namespace

void buildVegFarm(GameObject* farmRoot, DatabaseManagement* database) {
  // The scene's objects are still being made: their instances register once the scene is built.
  Gamemanager* manager = inScene<Gamemanager>(farmRoot);
  if (!manager) return;

  Farm f;
  f.root = farmRoot;
  f.manager = manager;
  f.database = database;
  f.canvas = manager->farmCanvas.get();
  f.shopCanvas = manager->shopCanvas.get();
  farmkit::placeFarm(farmRoot, manager->mainCamera.get());

  GameObject* logic = GameObject::create("FarmManagers", farmRoot);
  f.side = logic->addComponent<VegFarmManager>();
  f.placing = GameObject::create("FieldPlacing", logic)->addComponent<FieldPlacing>();
  f.placing->db = database;
  f.placing->field_Unlock_Gems = kFieldUnlockGems;
  f.side->fieldPlacingObject = f.placing;
  auto* growing = GameObject::create("SeedsGrowing", logic)->addComponent<SeedsGrowing>();
  f.growing = growing;
  growing->colaPrices.assign(std::begin(kColaPrices), std::end(kColaPrices));
  bindFarmParts(f);
  ShopViews views = buildShopViews(manager);
  f.view = views.view;
  f.touch = views.touch;

  buildGround(f);
  buildFields(f);
  GameObject* landAnimations = buildLandAnimations(f);
  buildStatusBar(f);
  buildSeedingPopup(f);
  buildSicklePopup(f);
  buildUnlockPopup(f);
  linkSwipe(f, landAnimations);
  buildTipAndHelps(f);
  buildSickleCutEffect(f);
  // Drawn on top: the shop button over the forced go-to-shop help that points at it, and the
  // unlock popup's veil over everything.
  manager->jumpToShopButton->setAsLastSibling();
  f.side->unlockLandPopUp->setAsLastSibling();

  // The unlock schedule shows the seed popup of the baskets it opens; without it every seed shows.
  if (UnlockTable* u = inScene<UnlockTable>(farmRoot)) {
    for (GameObject* p : f.seedPopups) u->totalSeedsPopups.push_back(p);
  } else {
    f.seedPopups.back()->setActive(true);
  }
  buildVegTutorialFarm(inScene<UnlockTable>(farmRoot), manager);
  bindFarmRoles(f);
  linkLevelAndDatabase(f);
}

}  // namespace orchava::scenes
