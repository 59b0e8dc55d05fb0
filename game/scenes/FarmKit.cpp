/*
 * Builds the parts farm scenes are assembled from: sprites and particle effects in the world, and
 * cards, captions, texts and countdown bars on the farm view's canvas. World parts take positions
 * local to their parent, so parts under the root that placeFarm moves are laid out from the farm's
 * centre, while canvas parts are laid out in canvas units. The builders leave it to the caller to
 * fill, show or register what they return. RowCaptions keeps working afterwards, following the
 * objects of its rows each frame.
 */
#include "game/scenes/FarmKit.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "game/effects/Feedback.h"
#include "game/farm/CropStatus.h"
#include "game/shell/AssetBundleManager.h"
#include "game/scenes/UiKit.h"

namespace orchava::scenes::farmkit {

namespace {

using namespace ov;
namespace k = kit;

constexpr Color kPopup = Color::rgb8(255, 248, 230, 240);
constexpr Color kPopupEdge = Color::rgb8(150, 90, 40);
constexpr Color kBarBack = Color::rgb8(62, 39, 35, 220);
constexpr Color kBarFill = Color::rgb8(124, 179, 66);
constexpr Color kCaptionStrip = Color::rgb8(255, 248, 230, 200);
// The cut crop's pieces: how many, their size and how far about the field they start.
constexpr int kCutPieces = 5;
constexpr float kCutPieceSize = 0.45f, kCutSpread = 0.5f;
// How far above its place the countdown bar's card sits: clear of a plot's or an animal's top.
constexpr float kBarRise = 136;

}  // namespace

// Without a camera just the root moves. The camera's z of -10 keeps it back from the root's plane
// at z 0.
void placeFarm(GameObject* root, GameObject* camera) {
  root->localPosition = kFarmOrigin;
  if (camera) camera->localPosition = {kFarmOrigin.x, kFarmOrigin.y, -10};
}

void backdrop(SpriteRenderer* ground, int shop) {
  const ShopPackage* package = shopPackage(shop);
  // An empty picture name means the shop has none; the name itself must not be null, as its first
  // character is read here.
  if (!ground || !package || !*package->farmBackdrop) return;
  auto* bg = ground->gameObject()->addComponent<FarmBackground>();
  bg->spriteName = package->farmBackdrop;
  // Kept to tell whether SetBG put in another picture: only then is the ground's tint reset, since
  // a tint would multiply into the picture's colours.
  SpriteRef plain = ground->sprite;
  bg->SetBG();
  // The picture is drawn in its own colours; a scene without the package keeps its plain ground.
  if (ground->sprite && ground->sprite != plain) ground->color = Color::white();
}

SpriteRef tile(Color color) { return Sprites::roundedPanel(128, 128, 22, color); }

SpriteRenderer* worldSprite(const std::string& name, GameObject* parent, SpriteRef sprite, Vec2 size, Vec3 pos,
                            int order) {
  GameObject* go = GameObject::create(name, parent);
  go->localPosition = pos;
  auto* r = go->addComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->size = size;
  r->sortingOrder = order;
  return r;
}

// Contents go under the returned edge panel and so draw over the inner one. The inner is 12
// smaller both ways, leaving a rim of 6: a 300 x 80 card gets a 288 x 68 inside.
Image* card(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos) {
  Image* edge = k::panel(name, parent, size, pos, kPopupEdge, 30);
  edge->raycastTarget = true;  // a popup takes the touches that land on it
  Image* inner = k::panel("Inner", edge->gameObject(), {size.x - 12, size.y - 12}, {}, kPopup, 26);
  inner->raycastTarget = false;
  return edge;
}

void popUpAnimation(GameObject* popup, const std::vector<GameObject*>& pieces) {
  auto* pop = popup->addComponent<SeedingPopUpAnimation>();
  for (GameObject* p : pieces) pop->SeedingPopUp.emplace_back(p);
}

GameObject* floatingText(GameObject* canvas, const std::string& name) {
  Text* t = k::label(name, canvas, "", 56, {260, 80}, {}, Color::white(), true);
  auto* outline = t->gameObject()->addComponent<Outline>();
  outline->effectColor = Color(0, 0, 0, 0.6f);
  outline->effectDistance = {2, -2};
  return t->gameObject();
}

ParticleEffect* burst(const std::string& name, GameObject* parent, int count, float gravity, float lifetime, Color color,
                      int order) {
  auto* p = GameObject::create(name, parent)->addComponent<ParticleEffect>();
  p->burstCount = count;
  p->startSpeed = 2.5f;
  p->startSize = 0.14f;
  p->gravity = gravity;
  p->lifetime = lifetime;
  p->startColor = color;
  // The same colour at zero alpha, so the particles fade out without darkening.
  p->endColor = Color(color.r, color.g, color.b, 0);
  p->sortingOrder = order;
  return p;
}

void cuttingParticles(GameObject* field, const SpriteRef& crop) {
  if (!alive(field) || !crop) return;
  Vec3 at = field->position();
  for (int i = 0; i < kCutPieces; ++i) {
    // Scene-level objects, so a field that hides after its harvest does not take them along.
    GameObject* piece = GameObject::create("CuttingParticles", nullptr);
    // A field at x 103 gets pieces between x 102.5 and 103.5, at z 0 whatever the field's own z.
    piece->setPosition({at.x + DecorRandom::range(-kCutSpread, kCutSpread),
                        at.y + DecorRandom::range(-kCutSpread, kCutSpread), 0});
    auto* r = piece->addComponent<SpriteRenderer>();
    r->sprite = crop;
    r->size = {kCutPieceSize, kCutPieceSize};
    r->sortingLayer = "Particles";
    r->sortingOrder = 190;
    auto* fly = piece->addComponent<CuttingParticles>();
    // The farm view is centred at x 100, not at the world's zero, so the flight is told that
    // centre.
    fly->origin = {kFarmOrigin.x, kFarmOrigin.y};
  }
}

// One world unit is 100 canvas units, as the view's 19.2 x 10.8 fill 1920 x 1080: a row at {-6, 3}
// gets its caption at {-600, 300}.
GameObject* rowCaption(GameObject* canvas, const std::string& name, const std::string& term, Vec2 world) {
  Image* strip = k::panel(name, canvas, {200, 40}, {world.x * 100, world.y * 100}, kCaptionStrip, 18);
  strip->raycastTarget = false;
  k::caption("Text", strip->gameObject(), term, {}, 196, 24);
  return strip->gameObject();
}

// Reads activeSelf, an object's own switch, so hiding a parent does not count as hiding the row. A
// row whose objects are all gone, or that has none, keeps its caption hidden.
void RowCaptions::lateUpdate() {
  for (const Row& r : rows) {
    GameObject* c = r.caption.get();
    if (!c) continue;
    bool shown = false;
    for (const auto& o : r.objects) shown = shown || (o && o->activeSelf());
    if (c->activeSelf() != shown) c->setActive(shown);
  }
}

GameObject* statusBar(const std::string& name, GameObject* canvas) {
  // The farm places the bar's root at the centre of what it counts; its card shows above that,
  // leaving the plot or the animal in view.
  GameObject* root = k::node(name, canvas, {300, 80});
  Image* bar = card("Card", root, {300, 80}, {0, kBarRise});
  auto* status = root->addComponent<CropStatus>();
  GameObject* track = k::node("Slider", bar->gameObject(), {270, 50});
  auto* back = track->addComponent<Image>();
  back->sprite = Sprites::bar(270, 50);
  back->type = ImageType::Sliced;
  back->color = kBarBack;
  back->raycastTarget = false;
  GameObject* fillArea = k::filler("FillArea", track);
  auto* fill = k::node("Fill", fillArea, {0, 0})->addComponent<Image>();
  // Four units in on each side leave 262 x 42 of the 270 x 50 track, the height the fill's sprite
  // is made for.
  fill->getComponent<RectTransform>()->fillParent(4, 4, 4, 4);
  fill->sprite = Sprites::bar(64, 42);
  fill->type = ImageType::Sliced;
  fill->color = kBarFill;
  fill->raycastTarget = false;
  auto* slider = track->addComponent<Slider>();
  slider->interactable = false;
  slider->fillRect = fill->getComponent<RectTransform>();
  status->filler = slider;
  status->timeDisplayText = k::label("TimeText", track, "", 34, {260, 50}, {}, Color::white(), true);
  root->setActive(false);
  return root;
}

}  // namespace orchava::scenes::farmkit
