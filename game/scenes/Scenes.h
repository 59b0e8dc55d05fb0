#pragma once
#include <string>

#include "engine/core/Object.h"

namespace ov {
class Text;
}

namespace orchava {
class DatabaseManagement;
class LevelManagerCore;
class InstantUpgrade;
class TargetPopUpStrip;
class PanelsManager;
class Offers;
class OffersGameOver;
class InApp_NoAds;
class KeepObjects;
class UISoundController;
class UiGamaManager;
class GameSoundController;
class LaterShopDBMS;
class LaterShopUnlock;
class PlotFarmSide;
class ReminderRewards;
class ViewSwitch;
class FingerTouch;
class CustomerSpawner;
class ShopContext;
struct ShopSounds;
}  // namespace orchava

namespace orchava::scenes {

// One builder per scene; each lays out the scene's objects and wires their components.
void buildHome(ov::Scene& scene);
void buildVeg(ov::Scene& scene);
void buildAnimal(ov::Scene& scene);
void buildFruit(ov::Scene& scene);
void buildFlower(ov::Scene& scene);
void buildGrain(ov::Scene& scene);

// What every shop scene shows of its level: the two views' cameras and canvases with the time,
// score and target texts, and the target strip that starts the level.
struct ShopLevelObjects {
  LevelManagerCore* manager = nullptr;
  TargetPopUpStrip* strip = nullptr;
  ov::GameObject* shopCamera = nullptr;  // the manager's secondCamera
  ov::GameObject* farmCamera = nullptr;  // the manager's mainCamera
  ov::GameObject* shopCanvas = nullptr;
  ov::GameObject* farmCanvas = nullptr;
};
// Builds a shop's level manager (under root) and what it shows. For the Veg shop, pass its
// database manager: the manager reads its level from it and its opening load fills and shows
// the strip.
ShopLevelObjects buildLevelManager(ov::GameObject* root, int shop, DatabaseManagement* vegDatabase = nullptr);
// The instant upgrade popup of a shop's level, hidden, over its shop view's canvas.
void buildInstantUpgradePanel(InstantUpgrade* upgrade, ov::GameObject* canvas);
// Builds a shop's level end beside the level manager that buildLevelManager made under root:
// the game-over decision, the shop's level-end screen and (once per run) the shared panels of a
// level's end. Called after the manager's database manager is linked.
void buildLevelEnd(ov::GameObject* root, int shop);
// The Veg shop floor under its root: baskets, table plates, machines with their slots, the cola
// dispenser and the dustbin; the database's opening load feeds it.
void buildVegFloor(ov::GameObject* shopFloor, DatabaseManagement* database);
// The Grain shop floor beside the level: baskets, table plates, the machines with their slots,
// the bread line and the dustbin; the customers get its prices, pictures and releases.
void buildGrainFloor(const ShopLevelObjects& level, LaterShopDBMS* database,
                     LaterShopUnlock* unlock, PlotFarmSide* farm);
// The Fruit shop floor beside the level: baskets, table plates, salad bowls, the cutting board,
// the water bottles and the dustbin; the customers get its prices, pictures and releases, the
// farm's trees harvest into its baskets.
void buildFruitFloor(const ShopLevelObjects& level, LaterShopDBMS* database,
                     LaterShopUnlock* unlock, PlotFarmSide* farm);
// What a shop scene has for its two views beside the level's bar: the view buttons (the
// manager's jumpToFarmButton and jumpToShopButton) with their hint bubbles, the farm view's
// extra-crop booster button, the view switch on the manager's object and the shop/farm swipe
// (FingerTouch). Built after the level manager and its canvases.
struct ShopViews {
  ViewSwitch* view = nullptr;
  FingerTouch* touch = nullptr;
};
ShopViews buildShopViews(LevelManagerCore* manager);
// Where the view buttons sit on both views' canvases.
inline constexpr ov::Vec2 kViewButtonPos{850, 250}, kViewButtonSize{210, 110};
// A hidden hint bubble: a short text and a hand pointing at what it is about.
ov::GameObject* viewHint(const std::string& name, ov::GameObject* parent, ov::Vec2 pos, ov::Text** text,
                         float width = 420, const char* hand = "\xF0\x9F\x91\x89");
// The Veg farm under its root: the crop fields, the farm view's popups, tools and buttons, the
// view switch and the shop/farm swipe, wired to the level manager and the database manager.
// Built after the level and the floor, whose objects it joins.
void buildVegFarm(ov::GameObject* farmRoot, DatabaseManagement* database);
// Puts the customers into a shop scene: the seats, the customer pool, the spawner with its
// counts, the coin piles' layer and the score's fly-up texts, wired to the level's manager. The
// Veg shop passes its database manager, a later shop its own (the order lists come from them).
CustomerSpawner* buildCustomers(const ShopLevelObjects& level, DatabaseManagement* vegDatabase = nullptr,
                                LaterShopDBMS* laterDatabase = nullptr);

// The home screen's persistent objects (the shared services, the persistent canvas with the
// shared panels, the keep-alive objects) and its sound component. The home builder calls it
// once; on a later home load the copies remove themselves.
// Absent where this load's object was a copy that removed itself.
struct PersistentObjects {
  ov::Ref<PanelsManager> panels;
  ov::Ref<Offers> offers;
  ov::Ref<KeepObjects> keepObjects;  // its falgButton is the home screen's to set
  ov::Ref<UISoundController> uiSound;
  // This load's launch loading canvas (a copy's goes with its object).
  ov::Ref<ov::GameObject> launchCanvas;
};
PersistentObjects buildPersistentObjects();
// The persistent canvas (CommonCanvas) with the shared panels, wired into offers.
ov::GameObject* buildSharedPanels(Offers* offers);
// The store panel on that canvas, wired into the persistent store.
void buildStorePanel(ov::GameObject* canvas, InApp_NoAds* store);
// The kitchen upgrade panel's contents in the frame of the shared panels, and its persistent
// logic object (with its connection and video), which answers as the scene's roles.
void buildKitchenUpgrades(Offers* offers);
// The reminders' object with its toast on the persistent canvas, asleep until the consent step
// wakes it.
ov::GameObject* buildNotification(ov::GameObject* canvas);
// The reward panels as the reminders and the launch reach them.
ReminderRewards& rewardPanels();
// The launch and app-open advertisements, the consent step (waking notifications when it ends)
// and the interstitials; answers the launch loading canvas.
ov::GameObject* buildAdvertising(ov::GameObject* notifications);
// The terms screen of a first start over the home screen and the launch canvas; the home intro
// waits for its acceptance.
void buildConsentScreen(UiGamaManager* home, ov::GameObject* launchCanvas, ov::GameObject* intro = nullptr);
// A shop scene's sound player with its sources and clips (shop 1 to 5), under root.
GameSoundController* buildGameSounds(ov::GameObject* root, const ShopSounds& sounds);
// The persistent game-over, continue, double-coins and video panels (the watch-video
// confirmation, want-more-diamonds), made once a run by the first scene that needs them.
OffersGameOver* buildGameOverPanels();
// The "BonusGem" template of the score's VIP gems and the level end's reward gems: its "+n"
// text is the first child, three sparkles are the second child's children.
ov::GameObject* buildBonusGem(ov::GameObject* parent);
// The rewarded videos' fly badges "BonusCoinsAnim" and "BonusGemAnim", made as "BonusGem" is.
ov::GameObject* buildBonusCoinsAnim(ov::GameObject* parent);
ov::GameObject* buildBonusGemAnim(ov::GameObject* parent);
// A rewarded video's loading canvas (a veil, ⏳, "Loading video…"), hidden, under parent.
ov::GameObject* buildRewardedLoadingCanvas(const std::string& name, ov::GameObject* parent);
// Binds a shop level's roles in its scene's context: the persistent services with the scene's
// sound player, and the roles every shop shares.
void bindLevelRoles(ShopContext& context, LevelManagerCore* manager, GameSoundController* sounds);
// The end of a shop scene's build: its context checks the shop's own roles against its row
// (ShopContext::finishShopRoles).
void finishShopRoles(LevelManagerCore* manager);

}  // namespace orchava::scenes
