// The home screen's objects that live for the whole run. Every home load builds them again; the
// persistent-object pattern keeps the first of each and the copies remove themselves.
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ShellServices.h"
#include "game/scenes/UiKit.h"
#include "game/shell/GameController.h"
#include "game/shell/KeepAlive.h"
#include "game/shell/Offers.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/Sounds.h"

namespace orchava::scenes {

using namespace ov;

namespace {

constexpr const char* kCloud = "\xE2\x98\x81\xEF\xB8\x8F";  // cloud

KeepObjects* buildKeepObjects() {
  GameObject* go = GameObject::create("KeepObjects");
  auto* keep = go->addComponent<KeepObjects>();
  // The clouds travel with it, hidden until a launch action shows them.
  GameObject* clouds = GameObject::create("Clouds", go);
  clouds->addComponent<RectTransform>();
  clouds->addComponent<Canvas>()->sortingOrder = -1;
  const Vec2 spots[] = {{-700, 400}, {-60, 440}, {640, 380}};
  for (int i = 0; i < 3; ++i) kit::picture("Cloud" + std::to_string(i), clouds, kCloud, 220, spots[i]);
  clouds->setActive(false);
  keep->clouds = clouds;
  return keep;
}

UISoundController* buildUiSound() {
  GameObject* go = GameObject::create("UISoundController");
  auto* source = go->addComponent<AudioSource>();
  auto* sc = go->addComponent<UISoundController>();
  sc->buttonSoundSource = source;
  sc->buttonClickSound = AudioClip::load("buttonClickSound");
  return sc;
}

}  // namespace

PersistentObjects buildPersistentObjects() {
  engine().beginBatch();
  PersistentObjects out;
  GameObject::create("GameController")->addComponent<GameController>();
  out.panels = GameObject::create("PanelsManager")->addComponent<PanelsManager>();
  auto* offers = GameObject::create("Offers")->addComponent<Offers>();
  out.offers = offers;
  GameObject* shared = buildSharedPanels(offers);
  buildShellServices(offers);
  buildKitchenUpgrades(offers);
  out.keepObjects = buildKeepObjects();
  out.uiSound = buildUiSound();
  out.launchCanvas = buildAdvertising(buildNotification(shared));
  engine().endBatch();
  return out;
}

}  // namespace orchava::scenes
