/*
 * Finds the shop context that an object belongs to and supplies the roles through which shop code
 * reaches the rest of the game. A caller usually goes from its component to of, then to seamsOf,
 * and passes one field to use, which turns a null pointer into a usable fallback object.
 * finishShopRoles checks the bound roles against the shop's list and fills the unlisted ones, so
 * it belongs after the scene has bound its own. Lookups walk the scene on each call and keep
 * nothing.
 */
#include "game/level/ShopContext.h"

#include <set>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/NullSeams.h"
#include "game/level/ShellLevelHost.h"
#include "game/shell/FingerTouch.h"

namespace orchava {

namespace {

// Reports a role the scene left unbound, once per role.
template <class Null>
Null& unboundRole(const char* role) {
  // Both statics exist once for each fallback type and last as long as the program, so a role
  // reported in one level is not reported again in the next. All callers lacking the role share
  // the one fallback object, including any state it may hold.
  static std::set<std::string> reported;
  if (reported.insert(role).second) ov::Debug::logError(std::string("ShopContext: the ") + role + " role is not bound");
  static Null null;
  return null;
}

// A role's name beside its pointer. The pointer's type is dropped because unbound only tests it
// for null, which lets unrelated interfaces share one list.
struct Named {
  const char* name;
  const void* bound;
};

}  // namespace

// Gives the names of the null roles in the order of this table: with only farm and store unset,
// the result is FarmSide, then StorePanel. A role added to the seams must be added here too, or
// its absence will not be listed.
std::vector<std::string> ShopSeams::unbound() const {
  std::vector<std::string> out;
  for (Named n : {Named{"LevelHost", host}, Named{"UnlockSchedule", unlock}, Named{"CustomerFlow", customers},
                  Named{"LevelEndHost", levelEnd}, Named{"GameOverCheck", gameOver}, Named{"FarmSide", farm}, Named{"FarmView", farmView},
                  Named{"BouquetMaker", bouquet}, Named{"IdleHints", hints}, Named{"StorePanel", store},
                  Named{"DownloadCache", downloads}, Named{"ToastHandover", toasts}, Named{"StationHost", stations},
                  Named{"StationHints", stationHints}, Named{"Achievements", achievements}, Named{"MoveStyle", moves},
                  Named{"ShopTutorial", tutorial}, Named{"FarmTutorial", farmTutorial}, Named{"LevelChallenge", challenge},
                  Named{"FreeShopOffer", freeShop}, Named{"LevelOpenings", openings},
                  Named{"InstantUnlockPanel", instantUnlock}, Named{"LiveUpgrades", liveUpgrades},
                  Named{"CakeSelectPopup", cakePopup},
                  Named{"CustomerPrefabs", prefabs},
                  Named{"CoinsHelp", coinsHelp}, Named{"TutorialPauses", tutorialPauses}, Named{"SeatHelp", seatHelp},
                  Named{"AppOpenAdsHold", appOpenAds}, Named{"TutorialHelpsShown", helpsShown},
                  Named{"ShopItemSeam", items}, Named{"ShopStationParts", parts}})
    if (!n.bound) out.emplace_back(n.name);
  return out;
}

// Ties a role value to its field, its fallback type and its name, and calls f with the three. The
// field goes by reference so that f can bind it, and the type travels as an empty tag so that no
// fallback is built unless f wants one. f must return the same type for every case, since the
// return type is deduced from all of them.
template <class F>
decltype(auto) ShopSeams::withRole(ShopRole r, F&& f) {
  using std::type_identity;
  switch (r) {
    case ShopRole::UnlockSchedule: return f(unlock, type_identity<NoUnlockSchedule>{}, "UnlockSchedule");
    case ShopRole::FarmSide: return f(farm, type_identity<NoFarmSide>{}, "FarmSide");
    case ShopRole::FarmView: return f(farmView, type_identity<NoLaterShopFarmView>{}, "FarmView");
    case ShopRole::BouquetMaker: return f(bouquet, type_identity<NoBouquetMaker>{}, "BouquetMaker");
    case ShopRole::StationHost: return f(stations, type_identity<NoLaterShopStationHost>{}, "StationHost");
    case ShopRole::ShopTutorial: return f(tutorial, type_identity<NoLaterShopTutorial>{}, "ShopTutorial");
    case ShopRole::FarmTutorial: return f(farmTutorial, type_identity<NoVegFarmTutorial>{}, "FarmTutorial");
    case ShopRole::LiveUpgrades: return f(liveUpgrades, type_identity<NoLiveUpgrades>{}, "LiveUpgrades");
    case ShopRole::CakeSelectPopup: return f(cakePopup, type_identity<NoCakeOven>{}, "CakeSelectPopup");
    case ShopRole::CoinsHelp: return f(coinsHelp, type_identity<NoLaterShopCoinsHelp>{}, "CoinsHelp");
    case ShopRole::TutorialPauses: return f(tutorialPauses, type_identity<NoTutorialPauses>{}, "TutorialPauses");
    case ShopRole::SeatHelp: return f(seatHelp, type_identity<NoSeatSteps>{}, "SeatHelp");
    case ShopRole::TutorialHelpsShown: return f(helpsShown, type_identity<NoServingHelps>{}, "TutorialHelpsShown");
    case ShopRole::ShopItemSeam: return f(items, type_identity<NoShopItems>{}, "ShopItemSeam");
    case ShopRole::ShopStationParts: return f(parts, type_identity<NoShopStationParts>{}, "ShopStationParts");
  }
  // Reached only by a value outside the enumerators; it gives the function a result on that path
  // too.
  return f(unlock, type_identity<NoUnlockSchedule>{}, "UnlockSchedule");
}

// Faults are collected first and logged after the loop, so roleFaults_ keeps the full list from
// the latest call. A role filled here counts as bound from then on, and a later call would report
// it as bound but not listed.
void ShopContext::finishShopRoles(const ShopRoles& listed) {
  roleFaults_.clear();
  for (ShopRole r : kShopRoles) {
    // Four cases: listed and bound is right and left alone; listed but unbound is a fault and
    // stays null, so use will also report it; bound but unlisted is a fault yet keeps its binding;
    // neither gets the fallback quietly, because this shop does not need the role.
    seams.withRole(r, [&](auto*& field, auto null, const char* name) {
      const bool has = listed.has(r);
      if (has && !field) roleFaults_.push_back(std::string("the ") + name + " role its row lists is not bound");
      else if (!has && field) roleFaults_.push_back(std::string("the ") + name + " role is bound, but its row does not list it");
      else if (!field) field = own<typename decltype(null)::type>();
    });
  }
  for (const std::string& f : roleFaults_) ov::Debug::logError(ov::cat("ShopContext of shop ", shopNumber(), ": ", f));
}

bool ShopContext::isFarmShown() const { return touch && touch->isFarm; }

ov::GameObject* ShopContext::managerObject() const {
  LevelManagerCore* m = manager.get();
  return m ? m->gameObject() : nullptr;
}

// Looks first at the object's own root, then at the other roots of its scene, so an object under a
// separate canvas still finds the context. If several roots carry one, the second search returns
// the first in root order, which need not be the nearest.
ShopContext* ShopContext::of(const ov::GameObject* go) {
  if (!ov::alive(go)) return nullptr;
  const ov::GameObject* top = go;
  while (top->parent()) top = top->parent();
  if (auto* c = top->getComponent<ShopContext>()) return c;
  if (ov::Scene* scene = go->scene())
    for (const auto& root : scene->roots())
      if (auto* c = root->getComponent<ShopContext>()) return c;
  return nullptr;
}

ShopContext* ShopContext::of(const ov::Component* c) { return c ? of(c->gameObject()) : nullptr; }

LevelManagerCore* ShopContext::managerOf(const ov::Component* c) {
  ShopContext* ctx = of(c);
  return ctx ? ctx->manager.get() : nullptr;
}

// Searches the active scene only, whereas of uses the scene the object is in. Only roots are
// examined, so a context placed on a child object is not found.
ShopContext* ShopContext::ofShop(int shopNumber) {
  ov::Engine* e = ov::Engine::current();
  ov::Scene* scene = e ? e->activeScene() : nullptr;
  if (!scene) return nullptr;
  for (const auto& root : scene->roots())
    if (ov::alive(root.get()))
      if (auto* c = root->getComponent<ShopContext>(); c && c->shopNumber() == shopNumber) return c;
  return nullptr;
}

FingerTouch* ShopContext::touchOf(const ov::Component* c) { return touchOf(c ? c->gameObject() : nullptr); }

FingerTouch* ShopContext::touchOf(const ov::GameObject* go) {
  ShopContext* ctx = of(go);
  return ctx ? ctx->touch.get() : nullptr;
}

const ShopSeams& ShopContext::seamsOf(const ov::Component* c) { return seamsOf(c ? c->gameObject() : nullptr); }

// An object without a context gets a shared, empty set of seams instead of null. A call such as
// use(seamsOf(this).farm) therefore needs no test of its own and ends at the fallback.
const ShopSeams& ShopContext::seamsOf(const ov::GameObject* go) {
  static const ShopSeams kNone;
  ShopContext* ctx = of(go);
  return ctx ? ctx->seams : kNone;
}

// A scene without a host reaches the persistent services all the same, without sounds.
LevelHost& use(LevelHost* s) {
  if (s) return *s;
  // Unlike the other roles, a missing host is not logged. With no manager and no sounds, the
  // hurry-up check and the sound calls do nothing, while panels, events and advertisements still
  // work.
  static ShellLevelHost withoutScene(nullptr, nullptr);
  return withoutScene;
}
// The overload is chosen by the pointer's type, so callers need not name the role. For roles on a
// shop's list the fallback is reached when the role was listed but not bound, when finishShopRoles
// has not run, or when no context was found.
UnlockSchedule& use(UnlockSchedule* s) { return s ? *s : unboundRole<NoUnlockSchedule>("UnlockSchedule"); }
CustomerFlow& use(CustomerFlow* s) { return s ? *s : unboundRole<NoCustomerFlow>("CustomerFlow"); }
LevelEndHost& use(LevelEndHost* s) { return s ? *s : unboundRole<NoLevelEndScreen>("LevelEndHost"); }
GameOverCheck& use(GameOverCheck* s) { return s ? *s : unboundRole<NoGameOverDecision>("GameOverCheck"); }
FarmSide& use(FarmSide* s) { return s ? *s : unboundRole<NoFarmSide>("FarmSide"); }
FarmView& use(FarmView* s) { return s ? *s : unboundRole<NoLaterShopFarmView>("FarmView"); }
BouquetMaker& use(BouquetMaker* s) { return s ? *s : unboundRole<NoBouquetMaker>("BouquetMaker"); }
IdleHints& use(IdleHints* s) { return s ? *s : unboundRole<NoIdleHints>("IdleHints"); }
StorePanel& use(StorePanel* s) { return s ? *s : unboundRole<NoStorePanel>("StorePanel"); }
DownloadCache& use(DownloadCache* s) { return s ? *s : unboundRole<NoDownloadCacheClearing>("DownloadCache"); }
ToastHandover& use(ToastHandover* s) { return s ? *s : unboundRole<NoToastHandover>("ToastHandover"); }

StationHost& use(StationHost* s) { return s ? *s : unboundRole<NoLaterShopStationHost>("StationHost"); }
StationHints& use(StationHints* s) { return s ? *s : unboundRole<NoStationHints>("StationHints"); }
Achievements& use(Achievements* s) { return s ? *s : unboundRole<NoAchievements>("Achievements"); }
MoveStyle& use(MoveStyle* s) { return s ? *s : unboundRole<NoStraightMoveSetting>("MoveStyle"); }

// The fallback type and name here match those in withRole, so an absent role behaves alike whether
// it was filled in advance or is met at the call.
ShopTutorial& use(ShopTutorial* s) { return s ? *s : unboundRole<NoLaterShopTutorial>("ShopTutorial"); }
FarmTutorial& use(FarmTutorial* s) { return s ? *s : unboundRole<NoVegFarmTutorial>("FarmTutorial"); }
ShopItemSeam& use(ShopItemSeam* s) { return s ? *s : unboundRole<NoShopItems>("ShopItemSeam"); }

LevelChallenge& use(LevelChallenge* s) { return s ? *s : unboundRole<NoLevelChallenge>("LevelChallenge"); }
FreeShopOffer& use(FreeShopOffer* s) { return s ? *s : unboundRole<NoFreeShopOffer>("FreeShopOffer"); }
LevelOpenings& use(LevelOpenings* s) { return s ? *s : unboundRole<NoLevelOpenings>("LevelOpenings"); }
InstantUnlockPanel& use(InstantUnlockPanel* s) { return s ? *s : unboundRole<NoInstantUnlockPanel>("InstantUnlockPanel"); }
LiveUpgrades& use(LiveUpgrades* s) { return s ? *s : unboundRole<NoLiveUpgrades>("LiveUpgrades"); }
CakeSelectPopup& use(CakeSelectPopup* s) { return s ? *s : unboundRole<NoCakeOven>("CakeSelectPopup"); }
CustomerPrefabs& use(CustomerPrefabs* s) { return s ? *s : unboundRole<NoCustomerPrefabs>("CustomerPrefabs"); }
CoinsHelp& use(CoinsHelp* s) { return s ? *s : unboundRole<NoLaterShopCoinsHelp>("CoinsHelp"); }
TutorialPauses& use(TutorialPauses* s) { return s ? *s : unboundRole<NoTutorialPauses>("TutorialPauses"); }
SeatHelp& use(SeatHelp* s) { return s ? *s : unboundRole<NoSeatSteps>("SeatHelp"); }
// The fallback here is the working hold, not an empty one: the missing role is logged, yet the
// flag still reaches a live AppOpenAds.
AppOpenAdsHold& use(AppOpenAdsHold* s) { return s ? *s : unboundRole<AppOpenAdsGameplayHold>("AppOpenAdsHold"); }
TutorialHelpsShown& use(TutorialHelpsShown* s) { return s ? *s : unboundRole<NoServingHelps>("TutorialHelpsShown"); }

}  // namespace orchava
