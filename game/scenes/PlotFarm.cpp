// The later farms' shared builder. World layout values are world units (100 design pixels a
// unit) from the farm view's centre; widget values are design pixels from the screen's centre.
#include "game/scenes/PlotFarm.h"

#include <memory>

#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/input/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "game/customers/ShopItems.h"
#include "game/farm/CropStatus.h"
#include "game/farm/FarmPlot.h"
#include "game/farm/FarmShared.h"
#include "game/farm/PlotController.h"
#include "game/farm/PlotFarmSide.h"
#include "game/farm/PlotKind.h"
#include "game/farm/PlotLand.h"
#include "game/farm/PlotTools.h"
#include "game/farm/ShopFilePlotStore.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/level/ViewSwitch.h"
#include "game/scenes/FarmKit.h"
#include "game/scenes/ShopRegistry.h"
#include "game/scenes/UiKit.h"

namespace orchava::scenes {

namespace {

using namespace ov;
namespace k = kit;
namespace pal = kit::palette;
using farmkit::card;
using farmkit::kViewH;
using farmkit::kViewW;
using farmkit::worldSprite;

constexpr Color kLockTile = Color::rgb8(96, 125, 60);

ParticleEffect* blastEffect(GameObject* parent) {
  return farmkit::burst("Blast", parent, 18, 4, 0.7f, Color::rgb8(255, 235, 59), 30);
}

// What the build steps share. The side, plots and land start null and must be filled before the
// first step, because the plots and locks copy them into their own fields. Its pointers are
// borrowed and it lives only as long as buildPlotFarm runs, so no callback may capture it.
struct Build {
  const PlotFarmLayout* layout;
  const PlotFarmClasses* classes;
  const PlotKind* kind;
  GameObject* root;
  GameObject* canvas;
  PlotFarmSide* side;
  PlotController* plots;
  PlotLand* land;
};

// The lock over a plot place: shown once its kind has a plot in play, hidden by its plot.
GameObject* buildLock(Build& b, GameObject* locks, const std::string& code, std::size_t c, int id, Vec2 pos) {
  float s = b.layout->plotSize;
  GameObject* go = GameObject::create(code + "Lock" + std::to_string(id), locks);
  go->localPosition = pos;
  auto* tile = go->addComponent<SpriteRenderer>();
  tile->sprite = farmkit::tile(kLockTile);
  tile->size = {s, s};
  tile->sortingOrder = 2;
  go->addComponent<BoxCollider2D>()->size = {s, s};
  worldSprite("LockIcon", go, Sprites::emoji("\xF0\x9F\x94\x92"), {s * 0.45f, s * 0.45f}, {}, 3);
  PlotLock* lock = b.classes->addLock(go);
  // The lock's plantId is the position number, while a plot's plantId is the code text and its
  // number is in rowId.
  lock->plantId = id;
  // Read at the code's index, so the layout needs a lock name for each code of the kind.
  lock->plantName = b.layout->lockNames[c];
  lock->controller = b.land;
  go->setActive(false);
  b.land->lockOverlays[c].push_back(go);
  return go;
}

// One plot: its picture and touch area, then its children by position: Grain and Flower the
// anchor and the rain, Fruit the rain; then the booster mark and the harvest blast.
GameObject* buildPlot(Build& b, GameObject* plots, const std::string& code, int id, Vec2 pos, GameObject* lock) {
  float s = b.layout->plotSize;
  GameObject* go = GameObject::create(code + std::to_string(id), plots);
  go->localPosition = pos;
  // A kind without codeFromName carries its code in the tag. For the others the tag stays unset
  // and the object's name, the code followed by the id, holds it.
  if (!b.kind->codeFromName) go->tag = code;
  auto* r = go->addComponent<SpriteRenderer>();
  r->sprite = packageSprite(b.kind->package, b.kind->stagePicture(code, 0));
  r->size = {s, s};
  r->sortingOrder = 5;
  go->addComponent<BoxCollider2D>()->size = {s, s};
  go->addComponent<AudioSource>();
  auto* soil = worldSprite("Soil", go, farmkit::tile(b.layout->soil), {s, s}, {}, 4);
  (void)soil;
  // The anchor has to be made before the rain: with the soil moved behind them, it is then child 0
  // and the rain child 1. Without an anchor the rain is child 0.
  if (b.kind->anchorIsFirstChild) GameObject::create("Anchor", go)->localPosition = {0, s * 0.3f, 0};
  SpriteRenderer* rain =
      worldSprite("Rain", go, Sprites::emoji("\xF0\x9F\x8C\xA7\xEF\xB8\x8F"), {s * 0.6f, s * 0.6f}, {0, s * 0.45f, 0}, 9);
  rain->gameObject()->setActive(false);
  // The soil tile sits first for the eye but is not one of the positional children.
  soil->gameObject()->setAsLastSibling();
  // Made after the soil was moved, so it does not shift the anchor or the rain. The plot gets it
  // by pointer through extraCropBooster.
  SpriteRenderer* booster =
      worldSprite("ExtraCropBooster", go, Sprites::emoji("\xF0\x9F\x8C\x9F"), {s * 0.3f, s * 0.3f}, {-s * 0.38f, s * 0.38f, 0}, 8);
  booster->gameObject()->setActive(false);

  FarmPlot* plot = b.classes->addPlot(go);
  plot->plantId = code;
  plot->rowName = code;
  plot->rowId = id;
  // Relies on the layout listing its rows from the top down. With rows at 2, 0 and -2, just the
  // plots at y = 2 are top fields: the whole first code when a code fills a row, otherwise plot 0
  // of each code.
  plot->isTopField = pos.y >= b.layout->rows.front();
  plot->side = b.side;
  plot->look = std::make_shared<farmkit::PlotFarmLook>();
  plot->extraCropBooster = booster->gameObject();
  plot->unlockLand = lock;
  if (b.kind->codeFromName) plot->lockObject = lock;
  if (b.kind->harvestParticles) plot->blast = blastEffect(go);
  // The plot starts hidden, as its lock does, and no build step switches either on.
  go->setActive(false);
  return go;
}

// The grass is sorted at -100, far below the lock tiles at 2 and the soil at 4. Its collider
// covers the whole view, so a touch between the plots still has the land to hit.
void buildGround(Build& b) {
  GameObject* ground = GameObject::create("Land", b.root);
  auto* grass = ground->addComponent<SpriteRenderer>();
  grass->sprite = Sprites::white();
  grass->size = {kViewW, kViewH};
  grass->color = b.layout->grass;
  grass->sortingOrder = -100;
  farmkit::backdrop(grass, b.layout->shop);
  ground->addComponent<BoxCollider2D>()->size = {kViewW, kViewH};
  ground->addComponent<Land>();
}

// Lays out a grid of codes by ids, with a lock and a plot at each place. When a code fills a row,
// code 1 with id 2 stands at columns[2], rows[1]; otherwise at columns[1], rows[2]. The at() calls
// throw if the layout has fewer rows or columns than the kind has codes.
void buildPlots(Build& b) {
  GameObject* plots = GameObject::create("Plots", b.root);
  GameObject* locks = GameObject::create("Locks", b.root);
  const PlotFarmLayout& l = *b.layout;
  std::size_t ids = l.codeARow ? l.columns.size() : l.rows.size();
  auto* captions = b.root->addComponent<farmkit::RowCaptions>();
  for (std::size_t c = 0; c < b.kind->codes.size(); ++c) {
    const std::string& code = b.kind->codes[c].first;
    for (std::size_t id = 0; id < ids; ++id) {
      Vec2 pos = l.codeARow ? Vec2{l.columns.at(id), l.rows.at(c)} : Vec2{l.columns.at(c), l.rows.at(id)};
      GameObject* lock = buildLock(b, locks, code, c, int(id), pos);
      GameObject* plot = buildPlot(b, plots, code, int(id), pos, lock);
      // The link back to the plot is set here because the lock is made first, to be handed to
      // buildPlot.
      lock->getComponent<PlotLock>()->plant = plot;
      // Plots are added in id order, as buildLock adds the locks, so both lists of a code run in
      // step.
      b.plots->plotsByCode[c].push_back(plot);
    }
    // A layout may give fewer captions than codes; the remaining codes simply get none.
    if (c < l.captions.size()) {
      const float half = l.plotSize / 2;
      // The caption sits left of a row or under a column, clear of the plot's edge. With plotSize
      // 2, a first column at -4 gives x = -4 - 1 - 1.2 = -6.2, and a last row at -3 gives y = -3 -
      // 1 - 0.3 = -4.3.
      Vec2 at = l.codeARow ? Vec2{l.columns.front() - half - 1.2f, l.rows.at(c)} : Vec2{l.columns.at(c), l.rows.back() - half - 0.3f};
      farmkit::RowCaptions::Row row{farmkit::rowCaption(b.canvas, code + "Caption", l.captions[c], at), {}};
      // Both the plots and the locks of the code go into the row, so this has to come after the
      // inner loop has made them all.
      for (const auto& p : b.plots->plotsByCode[c]) row.objects.push_back(p);
      for (const auto& lock : b.land->lockOverlays[c]) row.objects.push_back(lock);
      row.caption->setActive(false);
      captions->rows.push_back(std::move(row));
    }
  }
}

// A tool picture inside a popup half: dragged over the farm or tapped.
GameObject* tool(Build& b, GameObject* half, const char* name, const char* emoji, PlotToolRole role) {
  Image* img = k::picture(name, half, emoji, 110, {});
  // The picture must be a raycast target, or the pointer would pass through it and neither a drag
  // nor a tap would reach the tool.
  img->raycastTarget = true;
  GameObject* go = img->gameObject();
  go->addComponent<CanvasGroup>();
  if (role == PlotToolRole::Start)
    b.classes->addStartTool(go);
  else
    b.classes->addHarvestTool(go);
  return go;
}

// Two halves of the same size lie on top of each other, one with the start tool and one with the
// harvest tool. Only the start half is left active inside the hidden popup, and the side receives
// all three objects so that it can switch between them.
void buildGrowPopup(Build& b) {
  Image* popup = card(std::string(b.kind->plotClass) + "GrowPopUp", b.canvas, {170, 170});
  GameObject* feed = k::node("ActiveFeedPopup", popup->gameObject(), {170, 170});
  GameObject* start = tool(b, feed, "StartTool", b.layout->startTool, PlotToolRole::Start);
  GameObject* collect = k::node("ActiveCollectPopup", popup->gameObject(), {170, 170});
  GameObject* harvest = tool(b, collect, "HarvestTool", b.layout->harvestTool, PlotToolRole::Harvest);
  farmkit::popUpAnimation(popup->gameObject(), {start, harvest});
  collect->setActive(false);
  popup->gameObject()->setActive(false);
  b.side->growPopUp = popup->gameObject();
  b.side->activeFeedPopup = feed;
  b.side->activeCollectPopup = collect;
}

void buildStatusPopup(Build& b) {
  b.side->statusPopUp = farmkit::statusBar(std::string(b.kind->plotClass) + "StatusPopUp", b.canvas);
}

void buildBuyPopup(Build& b) {
  Vec2 size{760, 470};
  k::Popup p = k::popup("UnlockPlotPopUp", b.canvas, size);
  k::label("Title", p.card, "Unlock", 60, {640, 90}, {0, 150}, pal::title, true)->setTerm("Unlock");
  k::picture("CoinIcon", p.card, "\xF0\x9F\xAA\x99", 80, {-250, 20});
  b.land->reqCoinsDisplay = k::label("ReqCoins", p.card, "0", 70, {200, 100}, {-110, 20}, pal::body, true);
  k::picture("GemIcon", p.card, "\xF0\x9F\x92\x8E", 80, {90, 20});
  b.land->reqGemsDisplay = k::label("ReqGems", p.card, "0", 70, {200, 100}, {230, 20}, pal::body, true);
  // The click handlers run long after the Build is gone, so they capture a Ref to the land and
  // test it, never b.
  Ref<PlotLand> land = b.land;
  k::button("BuyButton", p.card, "Unlock", {260, 100}, {0, -150}, pal::ok, k::clicking([land] {
              if (land) land->unlockPlant();
            }));
  // The cross closes through the land, as closePausingPopup does, instead of just hiding the root.
  Button* close = k::closeCross(p.card, size, [land] {
    if (land) land->closeUnlockPopup();
  });
  k::setCloseButton(p.root, close);
  p.root->setActive(false);
  b.land->unlockPopup = p.root;
}

// The plot farm as the view switch asks it.
class PlotFarmView final : public FarmView {
 public:
  // Keeps Refs rather than raw pointers, and the methods that use them test them first: with the
  // farm gone there is no farm and no ready crop, and the other calls do nothing.
  PlotFarmView(PlotController* plots, PlotFarmSide* side) : plots_(plots), side_(side) {}
  bool farmExists() override { return bool(plots_); }
  bool isCropReady() override { return plots_ && plots_->IsCropReady(); }
  void showFarmFieldNextTask() override {
    if (plots_) plots_->ShowFarmFieldNextTask();
  }
  // Goes through the side's current popup plot, so it does nothing when there is no side or no
  // plot has its popup open.
  void hidePlotPopup() override {
    if (FarmPlot* p = side_ ? side_->currentPopUpPlot.get() : nullptr) p->hideFeedingPopUp();
  }
  // The Veg and Animal steps; these shops' view switch never takes them.
  void deactivateCurrentPopUp() override {}
  bool showLockedLandHand() override { return false; }
  void startUnlockLandPopup() override {}
  void hideCollectText() override {}
  // A plot's buy popup opens on a tap only, never on a delay.
  bool cancelTimedPopup() override { return false; }
  // Asks the land to close only when the buy popup is actually showing, so calling it at any other
  // time has no effect.
  void closePausingPopup() override {
    PlotLand* land = plots_ ? plots_->land.get() : nullptr;
    if (land && shown(land->unlockPopup)) land->closeUnlockPopup();
  }

 private:
  Ref<PlotController> plots_;
  Ref<PlotFarmSide> side_;
};

// The farm seam is set whenever the level has a context, but the view seam only when a view switch
// was given. The context owns the PlotFarmView, so it is not tied to this call.
void link(Build& b, const PlotFarmParts& parts) {
  ShopContext* ctx = ShopContext::of(parts.manager);
  if (!ctx) return;
  ctx->seams.farm = b.plots;
  if (parts.view) ctx->seams.farmView = ctx->own<PlotFarmView>(b.plots, b.side);
}

}  // namespace

// Makes the logic objects, wires them to each other, then builds the scene around them. Returns
// null before creating anything if the shop's row has no plot farm classes or there is no manager.
// A row that has those classes must also have its plots kind, which is dereferenced without a
// test.
PlotFarmSide* buildPlotFarm(const PlotFarmParts& parts, const PlotFarmLayout& layout) {
  const ShopRow& row = shopRow(layout.shop);
  const PlotFarmClasses* classes = row.plotFarm;
  LevelManagerCore* m = parts.manager;
  if (!classes || !m) return nullptr;
  const PlotKind* kind = row.plots;
  GameObject* root = GameObject::create("Farm", m->gameObject()->root());
  farmkit::placeFarm(root, m->mainCamera.get());

  GameObject* logic = GameObject::create("FarmManagers", root);
  // The three nulls are the side, plots and land, filled in by the next lines.
  Build b{&layout, classes, kind, root, m->farmCanvas.get(), nullptr, nullptr, nullptr};
  b.side = logic->addComponent<PlotFarmSide>(*kind);
  b.plots = classes->addController(GameObject::create(std::string(kind->plotClass) + "Controller", logic));
  b.land = classes->addLand(GameObject::create(std::string(kind->plotClass) + "Land", logic));
  b.side->manager = m;
  b.side->view = parts.view;
  b.side->plots = b.plots;
  b.side->store = std::make_shared<ShopFilePlotStore>(*kind, parts.db, parts.levels);
  b.plots->side = b.side;
  b.plots->land = b.land;
  b.land->side = b.side;
  b.land->plots = b.plots;

  // From here the order matters: captions, status bar, grow popup and buy popup all go on the farm
  // canvas, and later siblings draw over earlier ones.
  buildGround(b);
  buildPlots(b);
  buildStatusPopup(b);
  buildGrowPopup(b);
  buildBuyPopup(b);
  // The shop button stays on top of the farm's popups.
  if (GameObject* toShop = m->jumpToShopButton.get()) toShop->setAsLastSibling();
  // Moved last after the shop button, so the buy popup is the one thing that covers that button.
  b.land->unlockPopup->setAsLastSibling();
  link(b, parts);
  return b.side;
}

}  // namespace orchava::scenes
