// The home screen's moving pictures: the opening intro over the whole canvas (the sky, the
// drifting clouds and the block with the logo whose end opens the welcome), the flying bird and
// balloon, the title's bobbing logo, the swaying trees, the sun, the rocking duck, the Veg play
// mark's wobble, the cars on the road, and the pond's ripples and fish.
// None of them takes the pointer: the map under the intro can be played from the first frame.
// Layout values are design pixels, relative to the parent's centre.
#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/motion/ScenePath.h"
#include "engine/ui/UI.h"
#include "game/effects/Decorations.h"
#include "game/effects/Feedback.h"
#include "game/effects/HomeIntro.h"
#include "game/effects/Scenery.h"
#include "game/scenes/HomeScenes.h"
#include "game/shell/PanelsManager.h"
#include "game/scenes/UiKit.h"

namespace orchava::scenes {

using namespace ov;

namespace {

constexpr Color kIntroSky = Color::rgb8(120, 196, 245);
constexpr Color kIntroCard = Color::rgb8(255, 244, 214);
constexpr Color kIntroTitle = Color::rgb8(196, 84, 40);
constexpr Color kRipple = Color(1, 1, 1, 0.55f);
constexpr Color kRoad = Color::rgb8(160, 150, 135);

Image* quiet(Image* img) {
  img->raycastTarget = false;
  return img;
}

// The block drops from above the screen to just above the middle and leaves upwards.
void introBlock(GameObject* intro, GameObject* sky) {
  GameObject* block = kit::node("SkyLogo", intro, {1040, 420}, {0, 1000});
  quiet(kit::panel("Card", block, {1040, 420}, {}, kIntroCard, 60));
  auto* anim = block->addComponent<SkyAnimation>();
  anim->midPoint = {0, 90, 0};
  anim->endPoint = {0, 1200, 0};
  anim->sky = sky;
  // The pieces start at nothing and pop in one by one: the basket, then the name's letters.
  Image* basket = kit::picture("Logo", block, "🧺", 230, {-330, 0});
  basket->gameObject()->localScale = {0, 0, 0};
  anim->logoElements.push_back(basket->gameObject());
  const std::string name = "Orchava";
  for (std::size_t i = 0; i < name.size(); ++i) {
    Text* letter = kit::label("Letter" + std::to_string(i + 1), block, name.substr(i, 1), 150, {110, 200},
                              {-160 + float(i) * 92, 0}, kIntroTitle, true);
    letter->raycastTarget = false;
    letter->gameObject()->localScale = {0, 0, 0};
    anim->logoElements.push_back(letter->gameObject());
  }
}

void introCloud(GameObject* intro, const std::string& name, float size, Vec3 from, Vec3 mid, Vec3 end) {
  GameObject* cloud = kit::picture(name, intro, "☁️", size, {from.x, from.y})->gameObject();
  auto* anim = cloud->addComponent<SkyAnimation>();
  anim->isCloud = true;
  anim->midPoint = mid;
  anim->endPoint = end;
}

GameObject* flyer(GameObject* parent, const std::string& name, const char* emoji, float size, Vec2 from, Vec3 to,
                  float minSpeed, float maxSpeed, bool oneWay) {
  GameObject* go = kit::picture(name, parent, emoji, size, from)->gameObject();
  auto* f = go->addComponent<FlyingObject>();
  f->moveTarget = to;
  f->minSpeed = minSpeed;
  f->maxSpeed = maxSpeed;
  f->isCloud = oneWay;
  return go;
}

}  // namespace

GameObject* buildHomeIntro(GameObject* canvas) {
  GameObject* intro = kit::filler("Intro", canvas);
  // A full-screen opening: drawn over the coin-and-gem bar (CommonCanvas, 100) as over the map.
  auto* own = intro->addComponent<Canvas>();
  own->overrideSorting = true;
  own->sortingOrder = 101;
  Image* sky = quiet(kit::veil("IntroSky", intro, Color::white()));
  sky->sprite = Sprites::roundedPanel(64, 64, 0, kIntroSky);
  introCloud(intro, "IntroCloud1", 320, {-1300, 330, 0}, {-560, 330, 0}, {-1400, 360, 0});
  introCloud(intro, "IntroCloud2", 260, {1300, 380, 0}, {600, 380, 0}, {1400, 420, 0});
  introCloud(intro, "IntroCloud3", 300, {-1300, -330, 0}, {-480, -320, 0}, {-1400, -360, 0});
  introCloud(intro, "IntroCloud4", 340, {1300, -300, 0}, {520, -310, 0}, {1400, -340, 0});
  introBlock(intro, sky->gameObject());
  return intro;
}

void buildHomeScenery(GameObject* content, GameObject* title) {
  // The title's logo bobs; the map's clouds drift slowly one way.
  if (GameObject* logo = title->find("Logo")) logo->addComponent<LogoBobAnimation>();
  for (int i = 1; i <= 4; ++i)
    if (GameObject* cloud = content->find("Cloud" + std::to_string(i))) {
      auto* f = cloud->addComponent<FlyingObject>();
      f->isCloud = true;
      f->moveTarget = cloud->localPosition + Vec3{i % 2 ? 220.f : -220.f, 0, 0};
      f->minSpeed = 40;
      f->maxSpeed = 60;
    }
  // The trees sway a little, the sun pulses, the duck rocks on the pond and the Veg shop's play
  // mark wobbles to be tapped.
  for (int i = 1; i <= 5; ++i)
    if (GameObject* tree = content->find("Tree" + std::to_string(i))) tree->addComponent<EnvironmentAnimations>()->myCase = 3;
  if (GameObject* sun = content->find("Sun")) sun->addComponent<EnvironmentAnimations>()->myCase = 1;
  if (GameObject* duck = content->find("Duck")) duck->addComponent<MovePendulum>()->angle = 8;
  if (GameObject* play = content->find("VegShopButton/VegetableShopPlayButton")) {
    auto* wobble = play->addComponent<NewGame>();
    wobble->rotateAngle = 12;
    wobble->rotateSpeed = 0.8f;
    wobble->scaleSpeed = 0.8f;
    wobble->myDelay = 1.5f;
  }
  // Over the sky, now and then: a bird across, a balloon up.
  flyer(content, "Bird", "🐦", 70, {-1260, 360}, {1260, 420, 0}, 12, 16, false);
  flyer(content, "Balloon", "🎈", 90, {700, -120}, {420, 640, 0}, 16, 22, false);

  // The road along the shops: each vehicle's name says where it heads ("1" right, "2" left).
  // A lane in the meadow, behind the trees, clear of the help character's bubble on the path.
  Image* lane = quiet(kit::panel("Road", content, {2320, 56}, {40, -430}, kRoad, 20));
  GameObject* road = lane->gameObject();
  if (GameObject* path = content->find("Path")) road->setSiblingIndex(path->siblingIndex() + 1);
  struct Vehicle {
    const char* name;
    const char* emoji;
    float x;
  };
  for (const Vehicle& v : {Vehicle{"1", "🚗", -900}, Vehicle{"2", "🚚", 700}}) {
    GameObject* car = kit::picture(v.name, road, v.emoji, 78, {v.x, 0})->gameObject();
    // The pictures face left: "1", unturned, heads for the left end (entry 1).
    car->addComponent<CarMoving>()->startPositions = {{1060, 0}, {-1060, 0}};
  }

  // The pond: ripples at random places and a fish swimming its lap, in pond units of 45 px.
  GameObject* pond = content->find("Pond");
  if (!pond) return;
  GameObject* water = GameObject::create("PondLife", pond);
  water->localScale = {45, 45, 1};
  for (int i = 0; i < 3; ++i) {
    Image* ripple = quiet(kit::node("Ripple" + std::to_string(i + 1), water, {9, 4}, {})->addComponent<Image>());
    ripple->sprite = Sprites::circle(64, kRipple);
    ripple->gameObject()->localPosition = {-2.f + 2.f * float(i), 0.3f - 0.4f * float(i), 0};
    ripple->gameObject()->localScale = {0, 0, 0};
    ripple->gameObject()->addComponent<WaveScale>();
  }
  auto* path = GameObject::create("PondFishPath", water)->addComponent<ScenePath>();
  path->pathName = "PondFish";
  path->points = {{-1.5f, 1.0f, 0}, {1.5f, 1.0f, 0}, {3.0f, 0.3f, 0}, {1.5f, -0.8f, 0},
                  {-1.5f, -0.8f, 0}, {-3.0f, 0.3f, 0}};
  GameObject* fish = kit::node("PondFish", water, {1.6f, 1.6f}, {-3.0f, 0.3f});
  quiet(kit::picture("Body", fish, "🐟", 1.6f, {}));
  fish->addComponent<FishMovement>()->fish1 = true;
}

void buildItemFly(GameObject* canvas, PanelsManager* panels) {
  // The coin of the coin-and-gem bar, top right of the screen.
  GameObject* target = kit::node("MoveTarget", canvas, {10, 10}, {120, 470});
  GameObject* blast = kit::node("BlastParticles", canvas, {10, 10}, {});
  auto* p = blast->addComponent<ParticleEffect>();
  p->burstCount = 26;
  p->lifetime = 0.7f;
  p->startSpeed = 420;
  p->startSize = 16;
  p->startColor = Color::rgb8(255, 236, 120);
  p->endColor = Color::rgb8(255, 180, 60, 0);
  blast->setActive(false);
  if (ov::alive(panels)) {
    panels->moveTarget = target;
    panels->blastParticles = blast;
  }
}

}  // namespace orchava::scenes
