#pragma once
// The component on a shop scene's root that holds the scene's parts: the level manager, the
// swipe, and the roles (Seams.h) its parts play for each other. A scene part finds its
// neighbours here, never through a static. The shop scene's builder binds every role, to the
// real part or to a named null implementation (NullSeams.h); a role left unbound is reported
// by unbound() and, when used, answers as its null implementation and says so in the log. The
// roles a shop's own parts play are the ones its row lists (game/ShopRoles.h): the scene binds
// exactly those, and finishShopRoles binds the nulls of the others and reports any difference.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ShopRoles.h"
#include "game/level/Seams.h"
#include "game/level/ShopItemSeam.h"
#include "game/shell/SceneRoles.h"

namespace orchava {

class CustomerSpawner;
class FingerTouch;
class LevelEndScreen;

// The roles of a shop scene's parts.
struct ShopSeams {
  LevelHost* host = nullptr;
  UnlockSchedule* unlock = nullptr;
  CustomerFlow* customers = nullptr;
  LevelEndHost* levelEnd = nullptr;
  GameOverCheck* gameOver = nullptr;
  FarmSide* farm = nullptr;
  FarmView* farmView = nullptr;
  BouquetMaker* bouquet = nullptr;
  IdleHints* hints = nullptr;
  StorePanel* store = nullptr;
  DownloadCache* downloads = nullptr;
  ToastHandover* toasts = nullptr;
  StationHost* stations = nullptr;
  StationHints* stationHints = nullptr;
  Achievements* achievements = nullptr;
  MoveStyle* moves = nullptr;
  ShopTutorial* tutorial = nullptr;
  FarmTutorial* farmTutorial = nullptr;
  LevelChallenge* challenge = nullptr;
  FreeShopOffer* freeShop = nullptr;
  LevelOpenings* openings = nullptr;
  InstantUnlockPanel* instantUnlock = nullptr;
  LiveUpgrades* liveUpgrades = nullptr;
  CakeSelectPopup* cakePopup = nullptr;
  CustomerPrefabs* prefabs = nullptr;
  CoinsHelp* coinsHelp = nullptr;
  TutorialPauses* tutorialPauses = nullptr;
  SeatHelp* seatHelp = nullptr;
  AppOpenAdsHold* appOpenAds = nullptr;
  TutorialHelpsShown* helpsShown = nullptr;
  ShopItemSeam* items = nullptr;
  ShopStationParts* parts = nullptr;

  // The names of the roles left unbound.
  std::vector<std::string> unbound() const;

  // Calls f(field, null, name) with the field of a shop's own role, the type of that role's
  // null (as std::type_identity) and the role's name.
  template <class F>
  decltype(auto) withRole(ShopRole r, F&& f);
};

// Also the scene's roles for the shared services (its level, level-end screen, ...).
class ShopContext : public shell::SceneRoles {
 public:
  explicit ShopContext(int shopNumber) : shell::SceneRoles(shopNumber), shop_(shopNumber) {}
  int shopNumber() const { return shop_; }

  ov::Ref<LevelManagerCore> manager;
  ov::Ref<FingerTouch> touch;
  ov::Ref<CustomerSpawner> spawner;
  ov::Ref<LevelEndScreen> levelEndScreen;
  ShopSeams seams;

  // Sets `spawner` and the role it plays for the level (the scene builder).
  template <class Spawner>
  void setSpawner(Spawner* sp) {
    spawner = sp;
    customersPart_ = sp;
    levelCustomers_ = sp;
  }
  // The spawner as the level's score and end ask it; null when the scene has none or it is gone.
  LevelCustomers* levelCustomers() const { return customersPart_ ? levelCustomers_ : nullptr; }

  // Keeps an adapter for as long as the scene.
  template <class T, class... A>
  T* own(A&&... args) {
    auto p = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = p.get();
    owned_.push_back(std::unique_ptr<void, void (*)(void*)>(p.release(), [](void* q) { delete static_cast<T*>(q); }));
    return raw;
  }

  // The farm view is the one shown (the swipe's isFarm).
  bool isFarmShown() const;

  // The end of the scene build: each of the shop's own roles its row does not list is bound to
  // its null; a listed one left unbound, or one bound that the row does not list, is a fault,
  // logged as an error and kept in roleFaults().
  void finishShopRoles(const ShopRoles& listed);
  const std::vector<std::string>& roleFaults() const { return roleFaults_; }

  // A part on the level manager's object (its score, serving flight, view switch, game-over
  // decision and offer); null when the scene has no manager or the manager no such part.
  template <class T>
  T* managerPart() const {
    ov::GameObject* go = managerObject();
    return go ? go->getComponent<T>() : nullptr;
  }

  // The context of the scene an object or component is in; null when the scene has none.
  static ShopContext* of(const ov::GameObject* go);
  static ShopContext* of(const ov::Component* c);
  // The level manager of that scene, and a part on its object; null when it has none.
  static LevelManagerCore* managerOf(const ov::Component* c);
  template <class T>
  static T* managerPartOf(const ov::Component* c) {
    ShopContext* ctx = of(c);
    return ctx ? ctx->managerPart<T>() : nullptr;
  }
  // The context of the active scene when that scene is the shop's; null otherwise. For the
  // shared services that act on the playing shop without being part of its scene.
  static ShopContext* ofShop(int shopNumber);
  // The level customers of that scene; null when it has none.
  static LevelCustomers* levelCustomersOf(const ov::Component* c) {
    ShopContext* ctx = of(c);
    return ctx ? ctx->levelCustomers() : nullptr;
  }
  // The swipe of that scene; null when it has none.
  static FingerTouch* touchOf(const ov::Component* c);
  static FingerTouch* touchOf(const ov::GameObject* go);
  // The roles of that scene, or all-unbound roles when it has no context.
  static const ShopSeams& seamsOf(const ov::Component* c);
  static const ShopSeams& seamsOf(const ov::GameObject* go);

 private:
  ov::GameObject* managerObject() const;
  std::vector<std::string> roleFaults_;

  int shop_;
  ov::Ref<ov::Component> customersPart_;
  LevelCustomers* levelCustomers_ = nullptr;
  std::vector<std::unique_ptr<void, void (*)(void*)>> owned_;
};

// The station parts of the scene an object is in as a shop's own set (FlowerParts, GrainParts);
// outside such a scene the set with every part absent.
template <class Parts>
const Parts& stationParts(const ov::GameObject* go) {
  static const Parts kNone;
  auto* parts = dynamic_cast<const Parts*>(ShopContext::seamsOf(go).parts);
  return parts ? *parts : kNone;
}

// The bound role, or its null implementation (reported in the log once per role) when unbound.
LevelHost& use(LevelHost* s);
UnlockSchedule& use(UnlockSchedule* s);
CustomerFlow& use(CustomerFlow* s);
LevelEndHost& use(LevelEndHost* s);
GameOverCheck& use(GameOverCheck* s);
FarmSide& use(FarmSide* s);
FarmView& use(FarmView* s);
BouquetMaker& use(BouquetMaker* s);
IdleHints& use(IdleHints* s);
StorePanel& use(StorePanel* s);
DownloadCache& use(DownloadCache* s);
ToastHandover& use(ToastHandover* s);
StationHost& use(StationHost* s);
StationHints& use(StationHints* s);
Achievements& use(Achievements* s);
MoveStyle& use(MoveStyle* s);
ShopTutorial& use(ShopTutorial* s);
FarmTutorial& use(FarmTutorial* s);
LevelChallenge& use(LevelChallenge* s);
FreeShopOffer& use(FreeShopOffer* s);
LevelOpenings& use(LevelOpenings* s);
InstantUnlockPanel& use(InstantUnlockPanel* s);
LiveUpgrades& use(LiveUpgrades* s);
CakeSelectPopup& use(CakeSelectPopup* s);
CustomerPrefabs& use(CustomerPrefabs* s);
CoinsHelp& use(CoinsHelp* s);
TutorialPauses& use(TutorialPauses* s);
SeatHelp& use(SeatHelp* s);
AppOpenAdsHold& use(AppOpenAdsHold* s);
TutorialHelpsShown& use(TutorialHelpsShown* s);
ShopItemSeam& use(ShopItemSeam* s);

}  // namespace orchava
