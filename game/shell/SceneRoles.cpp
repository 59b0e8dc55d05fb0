/*
 * Answers the shell's questions by collecting the SceneRoles components on the scene roots, the
 * persistent scene before the active one, and taking the first non-null role. The list is built
 * anew on each call, so no role pointer is kept here across a scene change. Where no scene has the
 * role, the caller gets null, nullopt or false, or the answer of a fallback object.
 */
#include "game/shell/SceneRoles.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/NullRoles.h"

namespace orchava::shell {

namespace {

// The roles of the persistent scene, then of the active one.
std::vector<SceneRoles*> allRoles() {
  // Stays empty without an engine, so every search then finds nothing. A root adds at most one
  // component.
  std::vector<SceneRoles*> out;
  ov::Engine* e = ov::Engine::current();
  if (!e) return out;
  for (ov::Scene* scene : {e->persistentScene(), e->activeScene()})
    if (scene)
      for (const auto& root : scene->roots())
        if (ov::alive(root.get()))
          if (auto* r = root->getComponent<SceneRoles>()) out.push_back(r);
  return out;
}

// The first role a scene answers with.
template <class R, class F>
R* firstRole(F ask) {
  // A component without the role does not end the search: a null in the persistent scene passes
  // the question on to the active one.
  for (SceneRoles* r : allRoles())
    if (R* role = ask(*r)) return role;
  return nullptr;
}

}  // namespace

std::optional<LevelView> levelOf(int shopNumber) {
  for (SceneRoles* r : allRoles())
    if (LevelControl* c = r->levelFor(shopNumber)) {
      // The flags are a copy taken now; after PauseGame or ResumeGame, call levelOf again to see
      // the change.
      LevelView v;
      static_cast<LevelFlags&>(v) = c->levelFlags();
      v.control = c;
      // Static because the view carries its address out of this call. The suggestion comes from
      // the component that gave the level, not from a search of its own.
      static NoUpgradeSuggestion noUpgrade;
      v.upgrade = r->upgrade ? r->upgrade : &noUpgrade;
      return v;
    }
  return std::nullopt;
}

LevelEndTotals* levelEndScreenOf(int shopNumber) {
  return firstRole<LevelEndTotals>([shopNumber](SceneRoles& r) { return r.levelEndFor(shopNumber); });
}

HomeScreen* homeScreenRole() { return firstRole<HomeScreen>([](SceneRoles& r) { return r.homeRole(); }); }

std::optional<HomeScreenView> homeScreen() {
  if (HomeScreen* h = firstRole<HomeScreen>([](SceneRoles& r) { return r.homeRole(); })) return h->homeScreenView();
  return std::nullopt;
}

HomeDownloads* homeDownloads() { return firstRole<HomeDownloads>([](SceneRoles& r) { return r.downloads; }); }

HomeWelcome* homeWelcome() { return firstRole<HomeWelcome>([](SceneRoles& r) { return r.welcome; }); }

FreeShopUnlock* freeShopUnlock() { return firstRole<FreeShopUnlock>([](SceneRoles& r) { return r.freeUnlock; }); }

KitchenUpgrades* kitchenUpgrades() {
  static NoKitchenUpgradePanel none;
  KitchenUpgrades* k = firstRole<KitchenUpgrades>([](SceneRoles& r) { return r.kitchenRole(); });
  if (!k) k = &none;
  // A role that is registered but not present also gives null, without trying the next scene.
  return k->present() ? k : nullptr;
}

ov::GameObject* adLoadingCanvas(AdService s) {
  static NoAdLoadingCanvas none;
  AdCanvases* a = firstRole<AdCanvases>([](SceneRoles& r) { return r.adCanvases; });
  return (a ? a : &none)->adLoadingCanvas(s);
}

bool launchCanvasReleased() {
  AdCanvases* a = firstRole<AdCanvases>([](SceneRoles& r) { return r.adCanvases; });
  return a && a->launchCanvasReleased();
}

void termsAccepted() {
  if (AdCanvases* a = firstRole<AdCanvases>([](SceneRoles& r) { return r.adCanvases; })) a->termsAccepted();
}

bool checkUpgradePageVideoStatus() {
  static NoUpgradePageVideo none;
  UpgradePageVideo* v = firstRole<UpgradePageVideo>([](SceneRoles& r) { return r.upgradePageVideo; });
  return (v ? v : &none)->checkUpgradePageVideoStatus();
}

bool contentPackagesExist() {
  // A role's answer is final, even false; the bundle manager counts only when no role is found.
  if (ContentPackages* p = firstRole<ContentPackages>([](SceneRoles& r) { return r.packagesRole(); }))
    return p->contentPackagesExist();
  return ov::alive(AssetBundleManager::bundleManagerInstance);
}


int activeSceneNumber() {
  ov::Engine* e = ov::Engine::current();
  return e ? e->activeSceneIndex() : -1;
}

}  // namespace orchava::shell
