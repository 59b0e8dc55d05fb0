// A shop level's roles: the persistent services through the level host, and the roles every
// shop shares. The roles a shop's own parts play are bound by its floor, farm and tutorial, as
// its row lists them (finishShopRoles).
#include "game/shell/GameController.h"
#include "game/level/InstantUpgrade.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/NullSeams.h"
#include "game/shell/InApp_NoAds.h"
#include "game/level/ShellLevelHost.h"
#include "game/level/ShopContext.h"
#include "game/ShopRow.h"
#include "game/scenes/Scenes.h"
#include "game/meta/FreeShopOffer.h"
#include "game/meta/LevelChallenges.h"
#include "game/shell/GameController.h"
#include "game/shell/Services.h"

namespace orchava::scenes {

namespace {

// The flight style is the persistent game controller's switch; without a controller, the arc.
class ControllerMoveStyle final : public MoveStyle {
 public:
  bool isUsingStraightMove() override {
    GameController* g = services::live<GameController>();
    return g && g->isUsingStraightMove;
  }
};

// The free shop offer is the persistent one the home screen finishes; without it no shop is
// offered.
// The run's level challenges, found when the level asks (they outlive the scene).
class PersistentLevelChallenge final : public LevelChallenge {
 public:
  bool CheckLevelChallenge() override {
    LevelChallenges* c = services::live<LevelChallenges>();
    return c && c->CheckLevelChallenge();
  }
  void CheckContinueGameChallengeStatus(int level, bool clearedForTheFirstTime) override {
    if (LevelChallenges* c = services::live<LevelChallenges>()) c->CheckContinueGameChallengeStatus(level, clearedForTheFirstTime);
  }
};

class PersistentFreeShopOffer final : public FreeShopOffer {
 public:
  bool IsAllShopsUnlocked() override { return FreeShopOffers::IsAllShopsUnlocked(); }
  void ShowNextFreelyUnlockingShop() override {
    if (FreeShopOffers* o = services::live<FreeShopOffers>()) o->ShowNextFreelyUnlockingShop();
  }
};

}  // namespace

void bindLevelRoles(ShopContext& ctx, LevelManagerCore* m, GameSoundController* sounds) {
  ShopSeams& s = ctx.seams;
  s.host = ctx.own<ShellLevelHost>(m, sounds);
  // The persistent store outlives the scene; a scene built without it (a test's) has none.
  if (InApp_NoAds* store = services::live<InApp_NoAds>()) s.store = store;
  else s.store = ctx.own<NoStorePanel>();
  s.downloads = ctx.own<NoDownloadCacheClearing>();
  s.toasts = ctx.own<NoToastHandover>();
  if (GameController* gc = services::live<GameController>()) s.achievements = gc;
  else s.achievements = ctx.own<NoAchievements>();
  s.moves = ctx.own<ControllerMoveStyle>();
  if (services::live<LevelChallenges>()) s.challenge = ctx.own<PersistentLevelChallenge>();
  else s.challenge = ctx.own<NoLevelChallenge>();
  s.freeShop = ctx.own<PersistentFreeShopOffer>();
  // The instant upgrade sells in every shop; each floor binds the steps it applies at once.
  auto* instant = m->gameObject()->addComponent<InstantUpgrade>();
  instant->manager = m;
  buildInstantUpgradePanel(instant, m->shopCanvas.get());
  s.instantUnlock = instant;
  // It also makes the level-end suggestion.
  ctx.upgrade = instant;
  s.appOpenAds = ctx.own<AppOpenAdsGameplayHold>();
}

void finishShopRoles(LevelManagerCore* m) {
  if (ShopContext* ctx = ShopContext::of(m)) ctx->finishShopRoles(ShopRows::of(ctx->shopNumber()).roles);
}

}  // namespace orchava::scenes
