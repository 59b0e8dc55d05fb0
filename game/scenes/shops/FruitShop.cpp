// The Fruit shop: a farm of fruit trees watered and picked.
#include "game/scenes/ShopRegistry.h"

#include "game/customers/Customer.h"
#include "game/customers/CustomerDropPlane.h"
#include "game/customers/CustomerProfile.h"
#include "game/customers/CustomerSpawner.h"
#include "game/farm/FarmPlot.h"
#include "game/farm/PlotController.h"
#include "game/farm/PlotKind.h"
#include "game/farm/PlotLand.h"
#include "game/farm/PlotTools.h"
#include "game/home/HomeMapRow.h"
#include "game/home/LaterShopUnlock.h"
#include "game/home/ShopUnlocking.h"
#include "game/home/UiGamaManager.h"
#include "game/level/ShopProfile.h"
#include "game/level/TargetPopUp.h"
#include "game/level/ViewSwitch.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/gameover/GameOverDecision.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/persistence/LaterShopUiDatabase.h"
#include "game/scenes/FloorKit.h"
#include "game/scenes/PlotFarm.h"
#include "game/scenes/Scenes.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/ShopNames.h"
#include "game/shell/tuning/ShopData.h"
#include "game/stations/TapHints.h"
#include "game/upgrades/ShopUpdate.h"
#include "game/upgrades/UpgradeModel.h"

namespace orchava::scenes {

namespace {

using ov::Color;

// The names reuse those in FlowerShop.cpp without a clash because each file has its own unnamed
// namespace; joining the two files into one translation unit would make them collide. The three
// barbecue texts say level 11 because the schedule in kUnlockTables opens those rows under 10, the
// level before.
constexpr LockToast kInstantLockToasts[] = {
    {"TPlacing", "Unlocks at level 2"},
    {"SaladBowls", "Unlocks at level 3"},
    {"BqSticks", "Unlocks at level 11"},
    {"BqGrills", "Unlocks at level 11"},
    {"BqPlates", "Unlocks at level 11"},
};

// BBQStick, CakeOven, FruitJuiceMachine and SaladBowl are also guards below. FruitCutter and
// FruitDustbin are receivers only.
constexpr const char* kServingReceivers[] = {"FruitCutter", "BBQStick", "CakeOven", "FruitJuiceMachine", "SaladBowl", "FruitDustbin"};
// CakePlate, FruitBottle, FruitItemDrag and FruitJuiceGlass are guards that receive nothing. A new
// station may need an entry in one list or in both, and nothing checks that the two match.
constexpr const char* kServingGuards[] = {"BBQStick", "FruitItemDrag", "CakeOven", "CakePlate", "FruitBottle", "FruitJuiceGlass",
                                    "FruitJuiceMachine", "SaladBowl"};
// Holds views of the two arrays, whose lengths come from their initializers. Adding a name above
// is enough; there is no count to update here.
constexpr ServingRow kServing{
    .receivers = kServingReceivers,
    .guards = kServingGuards,
    .targetFirst = true,
    .onlyIfSet = true,
    .keepsScale = false,
};

// Differs from the flower shop's behaviour in three flags: there is no bouquet maker to start,
// exitClicks is off, and returning lifts the sound pause. The first matches the roles in
// fruitShop(), which leave out BouquetMaker.
constexpr ShopProfile kLevel{
    .shopNumber = kFruitShop,
    .className = "FruitShopGameManager",
    .startsBouquetMaker = false,
    .pauseRefusedWhileHelpIcon = false,
    .pauseResetsReturnFlag = false,
    .pauseCamerasBeforePanel = false,
    .selectPopupOnPause = SelectPopupOnPause::Always,
    .pausesGameSounds = false,
    .exitClicks = false,
    .failedNextWritesFail = false,
    .returnClosesLevelChallenge = false,
    .returnLiftsSoundPause = true,
    .returnResetsTimeScale = true,
    .stripActiveAtLoad = true,
    .boosterShopName = "FruitShop",
    .frozenEffectBeforeCropIntro = false,
    .instantBeforeStart = false,
    .instantLockToasts = kInstantLockToasts,
    .serving = &kServing,
};

// The seats are those of the flower shop, but the lowest speed is 220 instead of 200, so the
// slowest customers here walk faster while the upper end stays at 249. Items are identified by tag
// and not by name, so an object's tag is what has to match an order code such as Apple. seatHint
// is off, in line with the roles in fruitShop(), which have no SeatHelp.
constexpr CustomerProfile kCustomers{
    .shop = kFruitShop,
    .spawnerClass = "FruitShop",
    .customerClass = "FruitCustomerController",
    .dropPlaneClass = "FruitProductPlane",
    .package = "fruitshop",
    .addSpawner = &addAs<FruitShop, CustomerSpawner>,
    .addCustomer = &addAs<FruitCustomerController, CustomerCore>,
    .addDropPlane = &addAs<FruitProductPlane, CustomerDropPlane>,
    .seatX = {-255, -50, 160, 365},
    .speedMin = 220,
    .speedMax = 249,
    .patience = PatienceSource::OrderRow,
    .tutorialFixedSeat = false,
    .reportsArrivals = false,
    .countsCreated = false,
    .clearsOrderFirst = false,
    .tutorialItem = "Apple",
    .code = CodeKey::Tag,
    .setUpAtCreation = false,
    .settlesOnlyAfterWalkingRight = false,
    .settlesOnSmoothedTime = false,
    .firstHelpOnReachingTarget = false,
    .recordsOrderSize = false,
    .seatHint = false,
    .clearsVoiceOnDisable = false,
    .farmLastCustomerBar = true,
    .happyVoice = false,
    .emojis = false,
    .reservedEntryMustBeShown = true,
    .menuItems = true,
    .servesByDrop = true,
    .dimsOnAccept = false,
    .dimsOnlyDuringDrag = false,
    .greysWishBoxOnLeave = true,
    .pileOffset = 85,
    .coinHelp = CoinHelp::None,
    .hidesCoinsHelpOnCollect = false,
    .handsTutorialOverOnCollect = false,
};

// Here the refresh is tied to the outcome, with success and failure both set, and closing does not
// ask for another. Clearing one of the two outcome flags would leave that outcome without a
// refresh. hidesCakePopup accompanies ShopRole::CakeSelectPopup, the popup that this shop has and
// the flower shop does not.
constexpr LevelEndProfile kLevelEnd{
    .shopNumber = kFruitShop,
    .className = "FruitGameUI",
    .eventPrefix = "fruitshop",
    .shopName = "Fruit_Shop",
    .completionKey = "FruitComplete",
    .completionPopup = true,
    .switchesToShop = false,
    .hidesTimeBarsFirst = false,
    .doubleCoinsFromMainLevel = 0,
    .doubleCoinsShowsLevelGems = true,
    .resultReadsConsumeTime = true,
    .panelClosesDoubleCoins = false,
    .hidesCakePopup = true,
    .interstitialFromMainLevel = 0,
    .reportsChallenge = false,
    .dropsHandObject = false,
    .refreshesAtClose = false,
    .refreshesOnSuccess = true,
    .refreshesOnFailure = true,
    .hidesSelectPopup = true,
    .gemShrinkSeconds = 1,
    .reloadsStaleVideo = true,
};

// Same settings as the flower shop apart from the shop number. The number is what ties the row to
// its shop, so it must be changed first when the row is copied.
constexpr GameOverProfile kGameOver{
    .shopNumber = kFruitShop,
    .continueFromMainLevel = 0,
    .boostersByPreference = false,
    .hidesForcedHelp = false,
    .levelChallenge = false,
    .closingPausesLevel = true,
    .continueFailureText = "Exception: ",
};

// Sets floorTile and barFill, which the flower shop leaves at their defaults, and leaves out
// stand, which the flower shop sets. The bar fill is the only colour here also written elsewhere
// in these shops: it equals the flower shop's farmColor, with no link between the two.
constexpr floorkit::FloorLook kFloor{
    .wall = Color::rgb8(232, 245, 233), .wallStripe = Color::rgb8(220, 237, 200), .skirting = Color::rgb8(124, 148, 96),
    .counter = Color::rgb8(141, 110, 99), .counterTop = Color::rgb8(215, 204, 200), .counterEdge = Color::rgb8(93, 64, 55),
    .floor = Color::rgb8(241, 236, 222), .floorTile = Color::rgb8(230, 222, 200), .barFill = Color::rgb8(124, 179, 66)
};

// The unlock schedule's appliers per row, and its writes per level.
// clang-format off
using E = UnlockEffect;
using W = ScheduleWrite;
// Where a station has locks, ShowFirst and HideFirst carry the same number, so a place that
// appears loses its lock in the same pass; changing one number alone would leave a lock over an
// open place or uncover a closed one. Baskets holds a running total and not an increment: Mango
// makes it 2, Grape 3, the cake machine 4, Banana 5 and Berrys 6. A row inserted between them
// means renumbering the later ones. The hint levels 5 and 13 are one above the schedule rows 4 and
// 12 that open those machines.
const LaterShopUnlockTables kUnlockTables{
    .table = {
        {"SaladBowls", {{E::ShowFirst, "saladBowlsList", 1}, {E::HideFirst, "bowlLocks", 1}}},
        {"CuttingPlate", {{E::SetState, "CuttingPlate"}}},
        {"JuiceMachine", {{E::ShowVariant, "juiceMachinesList"}, {E::Hint, "JuiceMakeHelp", 5}}},
        {"JuiceGlass", {{E::SetState, "JuiceGlass"}}},
        {"BqSticks", {{E::ShowFirst, "bqSticksList", 1}, {E::HideFirst, "bqStickLocks", 1}}},
        {"BqGrills", {{E::ShowFirst, "bqGrillList", 1}, {E::HideFirst, "bqGrillLocks", 1}, {E::SetState, "BqGrills", 1}}},
        {"BqPlates", {{E::ShowFirst, "bqPlatesList", 1}, {E::HideFirst, "bqPlateLocks", 1}, {E::SetState, "BqPlates", 1}}},
        {"CakeMachine", {{E::SwapVariant, "cakeMachineList"}, {E::Hint, "CakeMakeHelp", 13}}},
        {"WaterBottle", {{E::Show, "wBottleBasket"}}},
    },
    .unlock = sharedUnlockRows(),
    .hints = HintStyle::UntilFirstUse,
    .hintSuffix = "Shown",
    .schedule = {
        {1, {{W::Open, "SaladBowls"}, {W::Open, "CuttingPlate"}, {W::State, "SaladBowls", 1}, {W::State, "CuttingPlate", 1}}},
        {3, {{W::Plot, "Mango"}, {W::Count, "Baskets", 2}, {W::Open, "MangoTree"}}},
        {4, {{W::Open, "JuiceMachine"}, {W::Open, "JuiceGlass"}}},
        {7, {{W::Plot, "Grape"}, {W::Count, "Baskets", 3}, {W::Open, "GrapesTree"}, {W::State, "GrapesTree", 2}}},
        {10, {{W::Open, "BqSticks"}, {W::Open, "BqGrills"}, {W::Open, "BqPlates"},
              {W::State, "BqSticks", 1}, {W::State, "BqGrills", 1}, {W::State, "BqPlates", 1}}},
        {12, {{W::Open, "CakeMachine"}, {W::Count, "Baskets", 4}, {W::State, "CakeMachine", 1}}},
        {16, {{W::Plot, "Banana"}, {W::Count, "Baskets", 5}, {W::Open, "BananaTree"}}},
        {19, {{W::Plot, "Berrys"}, {W::Count, "Baskets", 6}, {W::Open, "BerrysTree"}, {W::State, "BerrysTree", 2}}},
        {23, {{W::Open, "WaterBottle"}}},
    },
};
// clang-format on

const ShopTuningRow kTuning{
    .remoteName = "Fruit",
    .remoteOrder = 1,
    .builtInTarget = &builtin::kFruitLevelTarget,
    .builtInTime = &builtin::kFruitLevelTime,
    .played = true,
};

// Only the music differs from the flower shop's sounds. Both switch sewing on without looping it.
constexpr ShopSounds kSounds{
    .music = "bgmClipFruit",
    .vegMachines = false,
    .animalStations = false,
    .sewing = true,
    .sewingLoops = false,
};

// Its farm: the fruit trees.
const PlotKind kPlots{
      .shop = kFruitShop,
      .plotClass = "Fruit",
      .codes = {{"Apple", &DataHolder::ApplePreparingTime},
                {"Mango", &DataHolder::MangoPreparingTime},
                {"Grape", &DataHolder::GrapePreparingTime},
                {"Banana", &DataHolder::BananaPreparingTime},
                {"Berrys", &DataHolder::BerrysPreparingTime}},
      .stage0WhenActive = true,
      .iconScale = 2.0f,
      .firstWateringFiveSeconds = true,
      .package = "fruitshop",
      .shopName = "Fruit_Shop",
      .gates = {{"MangoTree", 4}, {"GrapesTree", 8}, {"BananaTree", 17}, {"BerrysTree", 20}},
      .lockRowNames = {{"AppleTree", "Apple"},
                       {"MangoTree", "Mango"},
                       {"GrapesTree", "Grape"},
                       {"BananaTree", "Banana"},
                       {"BerrysTree", "Berrys"}},
      // The schedule gives these kinds tree 0 at state 2, so the one tree bought is tree 1.
      .lockIdOne = {"GrapesTree", "BerrysTree"},
      .cropState = &cropStateOf<FruitShopGameManager>,
};

// The first type in each pair is this shop's own, the second the shared one. The same six slots
// are filled for the flower farm, so common farm code can build either one from its table. Picking
// uses FruitCollect, and the start tool is WaterPour because trees are watered where flowers are
// sown.
const PlotFarmClasses kPlotFarm{
    .addController = &addAs<FruitController, PlotController>,
    .addLand = &addAs<FruitLand, PlotLand>,
    .addPlot = &addAs<Fruit, FarmPlot>,
    .addLock = &addAs<FruitTreeUnlock, PlotLock>,
    .addStartTool = &addAs<WaterPour, FarmTool>,
    .addHarvestTool = &addAs<FruitCollect, FarmTool>,
};

// The camera moves before touches pass to the farm, and the first-entry step works by the current
// level, where the flower shop uses the main level. There is no StopWhileTutorialHelp here, so
// this list has no step that holds the switch back for a tutorial help.
constexpr SwitchStep kToFarm[] = {
    SwitchStep::ResetIdleTapHint, SwitchStep::ResetSwitchHelps, SwitchStep::FarmCamera, SwitchStep::HideEnterFarmPanel,
    SwitchStep::FirstFarmEntryAtCurrentLevel, SwitchStep::ShowFarmCanvas, SwitchStep::HideSelectPopup,
    SwitchStep::FarmTakesTouches, SwitchStep::FarmSwipe, SwitchStep::RefreshExtraCrop, SwitchStep::HidePlotPopup,
    SwitchStep::ShowNextTask};
// FirstReturnToShop comes before ResetSwitchHelps and Help1Completed, so the first return is dealt
// with before the helps are reset or marked complete. Keep that order when adding steps.
constexpr SwitchStep kToShop[] = {
    SwitchStep::ResetIdleTapHint, SwitchStep::FirstReturnToShop, SwitchStep::ResetSwitchHelps, SwitchStep::ShopCamera,
    SwitchStep::Help1Completed, SwitchStep::HideEnterShopPanel, SwitchStep::ShopTakesTouches,
    SwitchStep::HideCurrentPopup, SwitchStep::ShopSwipe};
// firstReturnKey serves the FirstReturnToShop step in kToShop, and the two have to be present
// together. The text is a stored key: changing it would make players who have already returned
// once look like first-timers.
constexpr ViewSwitchSteps kViewSwitch{.toFarm = kToFarm, .toShop = kToShop, .firstReturnKey = "EnterToShopAndEnterToFarmHelpCompletedInFruitShop"};

// The FruitShop key is repeated in kUnlock, in boosterShopName and in dataVersionName. The
// underscored form is for analytics and also appears in kPlots and kLevelEnd.
constexpr shell::ShopNames kNames{
    .key = "FruitShop",
    .unlocked = false,
    .analytics = "Fruit_Shop",
    .offerPicture = "fruit_unlock_bg",
};

// Has one step more than the flower shop: UnlockItems, placed after the plot details and before
// the level details. plotTable and plotNameColumn must match those in kUpgrades, which names Trees
// and TreeName again. neverOffered is empty, so no row is held back from being offered by this
// list, though kNotSuggested still names WaterBottle.
const LaterShopRow kDatabase{
    .shopNumber = kFruitShop,
    .className = "FruitShopDBMS",
    .dataVersionName = "FruitShop",
    .plotTable = "Trees",
    .plotNameColumn = "TreeName",
    .steps = {LaterShopStep::ModifyDatabase, LaterShopStep::CurrentValues, LaterShopStep::PlotDetails, LaterShopStep::UnlockItems, LaterShopStep::LevelDetails,
      LaterShopStep::TargetDisplay, LaterShopStep::OrderDetails, LaterShopStep::UnlockTableItems, LaterShopStep::SetPrice, LaterShopStep::ShopUpdateDetails},
    .ordersThroughDb1 = false,
    .bouquetRewrite = false,
    .unlokTable = "ShopUpdate",
    .unlokColumn = "Status",
    .unlokKey = "Name",
    .neverOffered = {},
};

// storedFile, flagKey and versionKey carry the shop's name so that its package is kept apart from
// those of other shops. versionKey also carries the version, so raising the version without
// changing the key would leave the new package recorded under the old one.
constexpr ShopPackage kPackage{
    .shop = kFruitShop,
    .name = "fruitshop",
    .version = "1.19",
    .serverPath = "/media/mobile-apps/orchava/assetbundles/v1.19/",
    .storedFile = "_FruitShop",
    .flagKey = "FruitShopAssets",
    .versionKey = "FruitShopV1.19",
    .earlierKey = "FruitShopV1.0",
    .title = "Fruit Shop",
    .farmBackdrop = "FruitFarmBG",
};

// The ranking is fixed, so the sequence in order matters and a new wish needs a place in it. Of
// its 23 codes, 17 are also gathered into the four totals; the five fruits and WBottle stand
// alone. An ABowl wish, for example, belongs to TotalBowls, together with the six other bowls. The
// basket levels 4, 8, 17 and 20 repeat the gates in kPlots, though the names differ: the basket
// says Grape where the gate says GrapesTree.
const TapHintRow kTapHints{
    .shop = kFruitShop,
    .ranking = WishRanking::fixedOrder,
    .order = {"Apple", "Mango", "Grape", "Banana", "Berrys", "ABowl", "AMBowl", "AGBowl", "AMGBowl", "MBowl",
              "MGBowl", "GBowl", "ABq", "MBq", "BBq", "Cake", "GCake", "BCake", "GBCake", "MJuice", "GJuice",
              "BJuice", "WBottle"},
    .totals = {{"TotalCakes", {"Cake", "GCake", "BCake", "GBCake"}},
               {"TotalBowls", {"ABowl", "AMBowl", "AGBowl", "AMGBowl", "MBowl", "MGBowl", "GBowl"}},
               {"TotalBBQs", {"ABq", "MBq", "BBq"}},
               {"TotalJuices", {"MJuice", "GJuice", "BJuice"}}},
    .baskets = {{"Apple", "AppleBasketIdleTapHint", 1},
                {"Mango", "MangoBasketIdleTapHint", 4},
                {"Grape", "GrapesBasketIdleTapHint", 8},
                {"Banana", "BananaBasketIdleTapHint", 17},
                {"Berrys", "BerrysBasketIdleTapHint", 20}},
};

// Selects the fruit home view by shop number and by the class name that kHome also passes when it
// adds the view.
constexpr LaterShopViewRow kHomeView{
    .shopNumber = kFruitShop,
    .className = "FruitUiDatabase",
    .hasFreeUnlockProbe = true,
};

// x and scroll go together: this shop stands at 185 with a scroll of 0.75, the flower shop at -585
// with 0.25. Moving the shop along the map without adjusting scroll could leave it off centre when
// the map is brought to it.
const HomeMapRow kHome{
    .shop = kFruitShop,
    .object = "FruitShop",
    .emoji = "🍎",
    .wall = Color::rgb8(255, 232, 210),
    .roof = Color::rgb8(230, 110, 40),
    .x = 185,
    .scroll = 0.75f,
    .playButton = &UiGamaManager::fruitShopPlayButton,
    .mapObject = &UiGamaManager::FruitShopMapObject,
    .addView =
        [](ov::GameObject* parent) {
          // Uses the second connection, where the flower shop uses the third. Type, object name
          // and flag member change as a set; the compiler catches a flag taken from an unrelated
          // class but not a wrong object name.
          return addLaterShopView<FruitUiDatabase, ConnectDBTest2>(parent, "ConnectDB2", "FruitUiDatabase",
                                                                    &ConnectDBTest2::fruitShop);
        },
};

// mapImage and mapObject are the same UiGamaManager members that kHome uses, so both rows act on
// one button and one map object. The panel is found by its text, which has no Panel ending here,
// unlike the flower shop's.
const ShopUnlockRow kUnlock{
    .shop = kFruitShop,
    .key = "FruitShop",
    .coins = &DataHolder::FruitShopUnlockCoins,
    .gems = &DataHolder::FruitShopUnlockGems,
    .panel = "fruitShopUnlock",
    .emoji = "🍎",
    .analyticsName = "Fruit_Shop",
    .mapImage = &UiGamaManager::fruitShopPlayButton,
    .mapObject = &UiGamaManager::FruitShopMapObject,
};

// The upgrades: what the kitchen panel, the home screen and a level sell, and how they are
// reported.
using upgrades::ItemSpec;
using upgrades::StepKind;
using upgrades::station;
using upgrades::places;
using upgrades::plot;
// Grapes and berries start with tree 0 open at state 2: their one step opens tree 1.
constexpr ItemSpec kUpgradeItems[] = {
    plot("AppleTree", StepKind::FreePlot, "Apple", "Apple Tree", "Apple Trees", "AppleTreeUpdate"),
    places("TPlacing", "Table", 1, "Table", "TPlacingSprites"),
    station("SaladBowls", "Salad Bowls", nullptr, "BowlUpdate", 0),
    station("CuttingPlate", "Cutting Plate", "Cutter Plate", "CuttingPlate", 0),
    plot("MangoTree", StepKind::FreePlot, "Mango", "Mango Trees", nullptr, "MangoTreeUpdate"),
    station("JuiceMachine", "Juice Machine", nullptr, "JuiceMachineUpdate", 0),
    station("JuiceGlass", "Juice Glass", nullptr, "EmptyGlass", 0),
    plot("GrapesTree", StepKind::FixedPlot, "Grape", "Grapes Tree", "Grapes Trees", "GrapeTreeUpdate", 1),
    station("BqSticks", "BBQ Stick Place", nullptr, "StickPlate", 0),
    station("BqGrills", "BBQ Grill Place", "BBQ Stick Place", "GrillUpdate", 0),
    station("BqPlates", "BBQ Plates", nullptr, "PlatesSprites", 0),
    station("CakeMachine", "Cake Machine", nullptr, "OvenUpdate", 0),
    plot("BananaTree", StepKind::FreePlot, "Banana", "Banana Tree", "Banana Trees", "BananaTreeUpdate"),
    plot("BerrysTree", StepKind::FixedPlot, "Berrys", "Berrys Tree", "Berrys Trees", "BerryUpdate", 1),
    station("WaterBottle", "Water Bottle", nullptr, "WaterBottleUpdate", 0),
};
// WaterBottle stays in kUpgradeItems, so being named here affects what is suggested and not
// whether the upgrade exists.
constexpr const char* kNotSuggested[] = {"WaterBottle"};
// There are no preference items, so prefItems is left at its default and the items come from
// kUpgradeItems alone. Grapes show how the tables depend on each other: the schedule sets
// GrapesTree to state 2 for tree 0, kPlots lists it in lockIdOne, and its item is a FixedPlot for
// tree 1. Changing one of the three would offer a tree that is already open or skip the one for
// sale. BerrysTree follows the same pattern.
const upgrades::ShopUpgradeSpec kUpgrades{
    .shopNumber = kFruitShop,
    .file = "FruitDB",
    .costTable = "ItemDetails",
    .mainTable = "CurrentTable",
    .mainLevelColumn = "MainLevel",
    .plotTable = "Trees",
    .plotNameColumn = "TreeName",
    .spendShopName = "Fruit_Shop",
    .purchaseShopName = "Fruit_Shop",
    .purchaseEvent = "Kitchen_Upgrade_FruitShop",
    .instantEvent = "InstantUnlock_FruitShop",
    .upgradedToast = true,
    .walletCopy = false,
    .lockedBelowLevel3 = "",
    .neverPicked = {},
    .items = kUpgradeItems,
    .neverSuggested = kNotSuggested,
};

}  // namespace

// The single entry point to this file's tables. Shared code takes what makes this shop different
// from the row, as data and function pointers, so it needs no branch of its own for fruit.
const ShopRow& fruitShop() {
  // Initialised on the first call, and safely so when several threads make that call together.
  // CakeSelectPopup is the role that the flower shop lacks; SeatHelp, TutorialHelpsShown and
  // BouquetMaker are absent here. A role added to the list usually needs its counterpart in
  // kLevel, kCustomers or kLevelEnd.
  static const ShopRow row{
      .number = kFruitShop,
      .sceneName = "Fruit",
      .buildScene = &buildFruit,
      .floorColor = Color::rgb8(255, 224, 178),
      .farmColor = Color::rgb8(104, 159, 56),
      .level = &kLevel,
      .customers = &kCustomers,
      .levelEnd = &kLevelEnd,
      .gameOver = &kGameOver,
      .floorLook = &kFloor,
      .sounds = &kSounds,
      .viewSwitch = &kViewSwitch,
      .names = &kNames,
      .package = &kPackage,
      .tapHints = &kTapHints,
      .home = &kHome,
      .upgrades = &kUpgrades,
      .addUpgradeScreen = &addAs<FruitShopUpdate, ShopUpdate>,
      .addManager = &addAs<FruitShopGameManager, LevelManagerCore>,
      .addStrip = &addAs<FruitTargetPopUp, TargetPopUpStrip>,
      .addLevelEndScreen = &addAs<FruitGameUI, LevelEndScreen>,
      .linkLevelEndDatabase = &linkLevelEndDb,
      .roles = {ShopRole::UnlockSchedule, ShopRole::ShopTutorial, ShopRole::FarmSide, ShopRole::FarmView,
                 ShopRole::StationHost, ShopRole::LiveUpgrades, ShopRole::CakeSelectPopup, ShopRole::ShopItemSeam,
                 ShopRole::ShopStationParts},
      .database = &kDatabase,
      .connectionFlag = &ConnectDBTest::fruitShop,
      .homeView = &kHomeView,
      .addDatabase = &addAs<FruitShopDBMS, LaterShopDBMS>,
      .unlock = &kUnlock,
      .unlockName = "FruitUnlock",
      .addUnlock = &addAs<FruitUnlock, LaterShopUnlock>,
      .unlockTables = &kUnlockTables,
      .buildFarm = &buildFruitFarm,
      .plotFarm = &kPlotFarm,
      .plots = &kPlots,
      .tuning = &kTuning,
  };
  // The caller gets the shared row itself and must not free it; being const, it cannot be adjusted
  // for one level or one player.
  return row;
}

}  // namespace orchava::scenes
