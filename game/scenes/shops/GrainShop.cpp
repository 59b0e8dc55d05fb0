// The Grain shop: a farm of grain fields.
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
#include "game/level/gameover/GameOverDecision.h"
#include "game/level/grain/GrainShopGameManager.h"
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

// Keyed by the item codes of kUpgradeItems. The level in a text is one above the row of
// kUnlockTables.schedule that opens the item: BMachine is opened in row 2 and announced for level
// 3, SMachine in 5 and 6, PMachine in 12 and 13. Move a schedule row and its text has to move with
// it. TPlacing has no schedule row.
constexpr LockToast kInstantLockToasts[] = {
    {"TPlacing", "Unlocks at level 2"},
    {"BMachine", "Unlocks at level 3"},
    {"SMachine", "Unlocks at level 6"},
    {"PMachine", "Unlocks at level 13"},
};

// Each name here except GrainDustbin is repeated in kServingGuards, so renaming one of the
// machines or the plate means changing both lists.
constexpr const char* kServingReceivers[] = {"BreadMaker", "BreadPlate", "GrainPopcornMachine", "OilMachine", "GrainCoffeeMachine",
                                       "GrainDustbin"};
// Mixes the things being dragged, such as Bread and SOil, with the stations they are dropped on.
// The last entry, Sauce, is also the value of logBefore in kServing, and the two spellings have to
// agree.
constexpr const char* kServingGuards[] = {"Bread", "GrainItemDrag", "BreadMaker", "BreadPlate", "GrainCoffee", "GrainCoffeeMachine",
                                    "GrainPopcorn", "GrainPopcornMachine", "OilMachine", "SOil", "Sauce"};
// Stands above kLevel because kLevel stores its address. That address can appear in a constexpr
// object only because kServing has static storage duration, so it cannot become a local.
constexpr ServingRow kServing{
    .receivers = kServingReceivers,
    .guards = kServingGuards,
    .targetFirst = false,
    .onlyIfSet = false,
    .keepsScale = true,
    .logBefore = "Sauce",
};

// Designated initialisers must follow the order in which ShopProfile declares its members, so a
// new setting goes at its declared place and not at the end. Members left out take their defaults.
// The Vegetable shop does that with serving, which this shop fills with kServing.
constexpr ShopProfile kLevel{
    .shopNumber = kGrainShop,
    .className = "GrainShopGameManager",
    .startsBouquetMaker = false,
    .pauseRefusedWhileHelpIcon = false,
    .pauseResetsReturnFlag = false,
    .pauseCamerasBeforePanel = false,
    .selectPopupOnPause = SelectPopupOnPause::Always,
    .pausesGameSounds = true,
    .exitClicks = true,
    .failedNextWritesFail = false,
    .returnClosesLevelChallenge = false,
    .returnLiftsSoundPause = false,
    .returnResetsTimeScale = true,
    .stripActiveAtLoad = true,
    .boosterShopName = "GrainShop",
    .frozenEffectBeforeCropIntro = false,
    .instantBeforeStart = false,
    .instantLockToasts = kInstantLockToasts,
    .serving = &kServing,
};

// The class names are plain strings, while the three add functions name the real types, so nothing
// makes the compiler compare the two: renaming GrainProductPlane, for example, means editing both.
// tutorialItem must stay a code from kPlots; WSeeds is the crop there that has no gate. The four
// seats lie 205, 210 and 205 apart, so a changed walking position should keep that spacing or the
// customers crowd together.
constexpr CustomerProfile kCustomers{
    .shop = kGrainShop,
    .spawnerClass = "GrainShop",
    .customerClass = "GrainCustomerController",
    .dropPlaneClass = "GrainProductPlane",
    .package = "grainshop",
    .addSpawner = &addAs<GrainShop, CustomerSpawner>,
    .addCustomer = &addAs<GrainCustomerController, CustomerCore>,
    .addDropPlane = &addAs<GrainProductPlane, CustomerDropPlane>,
    .seatX = {-255, -50, 160, 365},
    .speedMin = 200,
    .speedMax = 249,
    .patience = PatienceSource::OrderRow,
    .tutorialFixedSeat = false,
    .reportsArrivals = false,
    .countsCreated = false,
    .clearsOrderFirst = true,
    .tutorialItem = "WSeeds",
    .code = CodeKey::Name,
    .setUpAtCreation = false,
    .settlesOnlyAfterWalkingRight = false,
    .settlesOnSmoothedTime = false,
    .firstHelpOnReachingTarget = false,
    .recordsOrderSize = false,
    .seatHint = false,
    .clearsVoiceOnDisable = false,
    .farmLastCustomerBar = false,
    .happyVoice = false,
    .emojis = false,
    .reservedEntryMustBeShown = true,
    .menuItems = true,
    .servesByDrop = true,
    .dimsOnAccept = true,
    .dimsOnlyDuringDrag = false,
    .greysWishBoxOnLeave = true,
    .pileOffset = 80,
    .coinHelp = CoinHelp::Grain,
    .hidesCoinsHelpOnCollect = true,
    .handsTutorialOverOnCollect = false,
};

// completionKey and completionPopup go together: this shop sets both, and the Vegetable shop has a
// null key with the popup off. The two FromMainLevel thresholds are 0, so they hold back no main
// level from 0 upwards, where the Vegetable shop starts at 3. Of the three refresh flags just
// refreshesAtClose is set, so turning on another adds a second refresh to the same ending.
constexpr LevelEndProfile kLevelEnd{
    .shopNumber = kGrainShop,
    .className = "GrainGameUI",
    .eventPrefix = "grainshop",
    .shopName = "Grains_Shop",
    .completionKey = "GrainComplete",
    .completionPopup = true,
    .switchesToShop = true,
    .hidesTimeBarsFirst = false,
    .doubleCoinsFromMainLevel = 0,
    .doubleCoinsShowsLevelGems = true,
    .resultReadsConsumeTime = true,
    .panelClosesDoubleCoins = false,
    .hidesCakePopup = false,
    .interstitialFromMainLevel = 0,
    .reportsChallenge = false,
    .dropsHandObject = false,
    .refreshesAtClose = true,
    .refreshesOnSuccess = false,
    .refreshesOnFailure = false,
    .hidesSelectPopup = false,
    .gemShrinkSeconds = 1,
    .watchPanelThroughStack = true,
    .reloadsStaleVideo = true,
};

// continueFromMainLevel is 0 like the thresholds in kLevelEnd; the Vegetable shop uses 3 in both
// places. The space at the end of continueFailureText is part of the string and keeps text placed
// after it apart.
constexpr GameOverProfile kGameOver{
    .shopNumber = kGrainShop,
    .continueFromMainLevel = 0,
    .boostersByPreference = false,
    .hidesForcedHelp = false,
    .levelChallenge = false,
    .closingPausesLevel = true,
    .continueFailureText = "reward ad close uninterupted ",
};

// The wall colour, 255, 236, 179, is repeated as floorColor in the row at the end of this file.
// Change them together to keep the two matching.
constexpr floorkit::FloorLook kFloor{
    .wall = Color::rgb8(255, 236, 179), .wallStripe = Color::rgb8(255, 224, 150), .skirting = Color::rgb8(161, 121, 80),
    .counter = Color::rgb8(141, 100, 60), .counterTop = Color::rgb8(200, 150, 95), .counterEdge = Color::rgb8(100, 66, 40),
    .floor = Color::rgb8(239, 226, 200), .floorTile = Color::rgb8(228, 210, 178), .barFill = Color::rgb8(251, 192, 45),
    .dish = Color::rgb8(250, 250, 250)
};

// The unlock schedule's appliers per row, and its writes per level.
// clang-format off
using E = UnlockEffect;
using W = ScheduleWrite;
// The table says what an item's state does to the scene, and the schedule says which states a
// level writes. Row 2 opens BMachine and BreadPlate and writes 1 for both; the BMachine effects
// then set its state, show BreadMaker and name the BreadMakeHelp hint with level 3. Hint levels
// are one above the schedule row: 3, 6, 10 and 13 for rows 2, 5, 9 and 12. TableBaskets climbs to
// 1, 2 and 3 in rows 4, 8 and 11, each time beside a new crop. Levels without a row write nothing.
const LaterShopUnlockTables kUnlockTables{
    .table = {
        {"TPlacing", {{E::ShowFirst, "tablePlates"}, {E::SetState, "freePlates"}}},
        {"TableBaskets", {{E::ShowBaskets, "totalNoOfBaskets", 1}}},
        {"BreadPlate", {{E::ShowFirst, "breadPlates"}, {E::HideFirst, "breadPlateLocks"}, {E::SetState, "BreadPlate"}}},
        {"BMachine", {{E::SetState, "BMachine"}, {E::Show, "BreadMaker"}, {E::Hint, "BreadMakeHelp", 3}}},
        {"SMachine", {{E::SetState, "SMachine"}, {E::ShowVariant, "sMachine"}, {E::ShowVariant, "oilMachines"}}},
        {"SOil", {{E::SetState, "SOil"}, {E::Hint, "OilMakeHelp", 6}}},
        {"Sauce", {{E::Show, "sauceBottle"}, {E::SetState, "Sauce"}}},
        {"CMachine", {{E::SetState, "CMachine"}, {E::Show, "cMachine"}, {E::Hint, "CoffeeMakeHelp", 10}}},
        {"Coffee", {{E::SetState, "Coffee"}}},
        {"PMachine", {{E::SetState, "PMachine"}, {E::Show, "pMachine"}, {E::Hint, "PopcornMakeHelp", 13}}},
        {"Popcorn", {{E::SetState, "Popcorn"}}},
    },
    .hints = HintStyle::OncePerInstall,
    .hintSuffix = "",
    .schedule = {
        {2, {{W::Open, "BMachine"}, {W::Open, "BreadPlate"}, {W::State, "BreadPlate", 1}, {W::State, "BMachine", 1}}},
        {4, {{W::Plot, "SSeeds"}, {W::Open, "SSeeds"}, {W::State, "TableBaskets", 1}}},
        {5, {{W::Open, "SMachine"}, {W::Open, "SOil"}, {W::State, "SMachine", 1}}},
        {6, {{W::Open, "Sauce"}}},
        {8, {{W::Plot, "CSeeds"}, {W::Open, "CSeeds"}, {W::State, "TableBaskets", 2}}},
        {9, {{W::Open, "CMachine"}, {W::State, "CMachine", 1}, {W::Open, "Coffee"}}},
        {11, {{W::Plot, "CoSeeds"}, {W::Open, "CoSeeds"}, {W::State, "TableBaskets", 3}}},
        {12, {{W::Open, "PMachine"}, {W::Open, "Popcorn"}, {W::State, "PMachine", 1}}},
    },
};
// clang-format on

const ShopTuningRow kTuning{
    .remoteName = "Grain",
    .remoteOrder = 2,
    .builtInTarget = &builtin::kGrainLevelTarget,
    .builtInTime = &builtin::kGrainLevelTime,
    .played = true,
};

// music is a name given as text, so a misspelt clip still compiles. sewingLoops is off although
// sewing is on; the two are set independently.
constexpr ShopSounds kSounds{
    .music = "bgmClipGrain",
    .vegMachines = false,
    .animalStations = false,
    .sewing = true,
    .sewingLoops = false,
};

// Its farm: the grain fields.
const PlotKind kPlots{
      .shop = kGrainShop,
      .plotClass = "Grain",
      .codes = {{"WSeeds", &DataHolder::WSeedsPreparingTime},
                {"SSeeds", &DataHolder::SSeedsPreparingTime},
                {"CSeeds", &DataHolder::CSeedsPreparingTime},
                {"CoSeeds", &DataHolder::CoSeedsPreparingTime}},
      .codeFromName = true,
      .topRowOffsetY = 1.2f,
      .anchorIsFirstChild = true,
      .rainChild = 1,
      .ripeHelpText = "Now your Wheat is ready collect it",
      .ripeHelpId = "Wheat Collect Help",
      .fadeAfterHarvest = true,
      .harvestParticles = true,
      .iconScale = 0.25f,
      .package = "grainshop",
      .shopName = "Grains_Shop",
      .gates = {{"SSeeds", 5}, {"CSeeds", 9}, {"CoSeeds", 12}},
      .cropState = &cropStateOf<GrainShopGameManager>,
};

// Each entry pairs a Grain class with the base class it is handled through. Both tools share the
// base FarmTool, so this table alone decides that GrainSeeds starts a crop and GrainCollect
// harvests it.
const PlotFarmClasses kPlotFarm{
    .addController = &addAs<GrainController, PlotController>,
    .addLand = &addAs<GrainLand, PlotLand>,
    .addPlot = &addAs<Grain, FarmPlot>,
    .addLock = &addAs<GrainTreeUnlock, PlotLock>,
    .addStartTool = &addAs<GrainSeeds, FarmTool>,
    .addHarvestTool = &addAs<GrainCollect, FarmTool>,
};

// The order is part of the data. Touches pass to the farm before its camera and canvas come up,
// and ShowNextTask stands last, after the popups have been hidden and the extra crop refreshed.
constexpr SwitchStep kToFarm[] = {
    SwitchStep::ResetSwitchHelps, SwitchStep::HideSelectPopup, SwitchStep::ButtonClick,
    SwitchStep::DisableEnterFarmHelp, SwitchStep::FarmTakesTouches, SwitchStep::FarmCamera, SwitchStep::ShowFarmCanvas,
    SwitchStep::HideEnterFarmPanel, SwitchStep::FirstFarmEntryAtCurrentLevel, SwitchStep::FarmSwipe,
    SwitchStep::RefreshExtraCrop, SwitchStep::HidePlotPopup, SwitchStep::ShowNextTask};
// FirstReturnToShop comes before everything else, ahead of the step that resets the switch helps.
// As in kToFarm, touches change hands before the camera does.
constexpr SwitchStep kToShop[] = {
    SwitchStep::FirstReturnToShop, SwitchStep::ResetSwitchHelps, SwitchStep::ButtonClick, SwitchStep::ShopTakesTouches,
    SwitchStep::HideCurrentPopup, SwitchStep::ShopCamera, SwitchStep::HideEnterShopPanel, SwitchStep::Help1Completed,
    SwitchStep::ShopSwipe};
// firstReturnKey belongs to the FirstReturnToShop step of kToShop. The Vegetable shop's lists do
// not contain that step, and it passes a null key.
constexpr ViewSwitchSteps kViewSwitch{.toFarm = kToFarm, .toShop = kToShop, .firstReturnKey = "EnterToShopAndEnterToFarmHelpCompletedInGrainShop"};

// The key GrainShop returns in kUnlock, in kDatabase as the data version name and in kLevel as the
// booster name. The analytics spelling Grains_Shop is shared by kLevelEnd, kPlots, kUnlock and the
// spending name in kUpgrades, but purchaseShopName there is Grain_Shop, so a search for one
// spelling does not find the other.
constexpr shell::ShopNames kNames{
    .key = "GrainShop",
    .unlocked = false,
    .analytics = "Grains_Shop",
    .offerPicture = "grain_unlock_bg",
};

// plotTable and plotNameColumn are repeated in kUpgrades and must name the same table and column
// in both. The steps form an ordered list that starts with ModifyDatabase, so changes to the
// database come ahead of the steps that deal with its values, plots, levels and orders. Insert a
// new step after whatever it depends on.
const LaterShopRow kDatabase{
    .shopNumber = kGrainShop,
    .className = "GrainShopDBMS",
    .dataVersionName = "GrainShop",
    .plotTable = "Grains",
    .plotNameColumn = "GrainName",
    .steps = {LaterShopStep::ModifyDatabase, LaterShopStep::CurrentValues, LaterShopStep::PlotDetails, LaterShopStep::LevelDetails, LaterShopStep::TargetDisplay,
      LaterShopStep::OrderDetails, LaterShopStep::UnlockTableItems, LaterShopStep::SetPrice, LaterShopStep::ShopUpdateDetails},
    .ordersThroughDb1 = false,
    .bouquetRewrite = true,
    .unlokTable = "ShopUpdate",
    .unlokColumn = "Status",
    .unlokKey = "Name",
    .neverOffered = {},
};

// The version number is written three times: in version, in serverPath and in versionKey. A new
// release has to change all three together, while earlierKey keeps the older number. The name
// grainshop must equal the package given in kCustomers and kPlots.
constexpr ShopPackage kPackage{
    .shop = kGrainShop,
    .name = "grainshop",
    .version = "1.19",
    .serverPath = "/media/mobile-apps/orchava/assetbundles/v1.19/",
    .storedFile = "_GrainShop",
    .flagKey = "GrainShopAssets",
    .versionKey = "GrainShopV1.19",
    .earlierKey = "GrainShopV1.0",
    .title = "Grain Shop",
    .farmBackdrop = "GrainFarmBG",
};

// With fixedOrder the sequence in order is the ranking itself, so moving an entry changes which
// wish is hinted first: WSeeds beats Bread, and SOil comes last. The number in a basket row is the
// level of that crop's gate in kPlots, 5 for SSeeds, 9 for CSeeds and 12 for CoSeeds; WSeeds has
// no gate and uses 1. Change a gate and its basket row together.
const TapHintRow kTapHints{
    .shop = kGrainShop,
    .ranking = WishRanking::fixedOrder,
    .order = {"WSeeds", "CSeeds", "CoSeeds", "SSeeds", "Bread", "SBread", "Coffee", "Popcorn", "SOil"},
    .totals = {},
    .baskets = {{"WSeeds", "WheatBasketIdleTapHint", 1},
                {"SSeeds", "SunFlowerBasketIdleTapHint", 5},
                {"CSeeds", "CoffeeBasketIdleTapHint", 9},
                {"CoSeeds", "CornBasketIdleTapHint", 12}},
};

// className repeats the name that kHome passes to addLaterShopView, and the two have to stay
// equal.
constexpr LaterShopViewRow kHomeView{
    .shopNumber = kGrainShop,
    .className = "GrainUiDatabase",
    .hasFreeUnlockProbe = true,
};

// playButton and mapObject are pointers to members. They select a field of UiGamaManager without
// needing an instance, so this table can be built before the home screen exists. kUnlock points at
// the same two members.
const HomeMapRow kHome{
    .shop = kGrainShop,
    .object = "GrainShop",
    .emoji = "🌾",
    .wall = Color::rgb8(255, 246, 205),
    .roof = Color::rgb8(200, 150, 40),
    .x = -200,
    .scroll = 0.5f,
    .playButton = &UiGamaManager::grainShopPlayButton,
    .mapObject = &UiGamaManager::GrainShopMapObject,
    .addView =
        [](ov::GameObject* parent) {
          // The flag here is a member of ConnectDBTest4, whereas connectionFlag in the shop row is
          // the member of the same name in ConnectDBTest. They are separate variables, and setting
          // one does not set the other.
          return addLaterShopView<GrainUiDatabase, ConnectDBTest4>(parent, "ConnectDB4", "GrainUiDatabase",
                                                                    &ConnectDBTest4::grainShop);
        },
};

// The prices are pointers to DataHolder members rather than numbers, so a price is looked up when
// it is used and a changed DataHolder value needs no edit here.
const ShopUnlockRow kUnlock{
    .shop = kGrainShop,
    .key = "GrainShop",
    .coins = &DataHolder::GrainShopUnlockCoins,
    .gems = &DataHolder::GrainShopUnlockGems,
    .panel = "grainShopUnlockPanel",
    .emoji = "🌾",
    .analyticsName = "Grains_Shop",
    .mapImage = &UiGamaManager::grainShopPlayButton,
    .mapObject = &UiGamaManager::GrainShopMapObject,
};

// The upgrades: what the kitchen panel, the home screen and a level sell, and how they are
// reported.
using upgrades::ItemSpec;
using upgrades::StepKind;
using upgrades::plot;
using upgrades::stateOnly;
// The codes are the link to kUnlockTables, so a renamed item must be renamed there as well. In the
// stateOnly rows the last number goes with the picture: 0 for names ending in Update, such as
// BMachineUpdate, and 1 for the four products SOil, Sauce, Coffee and Popcorn, whose picture is
// the bare code.
constexpr ItemSpec kUpgradeItems[] = {
    plot("WSeeds", StepKind::FreePlot, "WSeeds", "Wheat Plants", nullptr, "WSeedsUpdate"),
    stateOnly("TPlacing", "Table Top", nullptr, "TPlacingUpdate", 0),
    stateOnly("BMachine", "Bread Maker", nullptr, "BMachineUpdate", 0),
    stateOnly("BreadPlate", "Bread Plate", nullptr, "BreadPlateUpdate", 0),
    plot("SSeeds", StepKind::FreePlot, "SSeeds", "Sunflower Plant", nullptr, "SSeedsUpdate"),
    stateOnly("SMachine", "SunFlower Oil Maker", nullptr, "SMachineUpdate", 0),
    stateOnly("SOil", "Sunfloer Oil", nullptr, "SOil", 1),
    stateOnly("Sauce", "Sauce", nullptr, "Sauce", 1),
    plot("CSeeds", StepKind::FreePlot, "CSeeds", "Coffee Plant", nullptr, "CSeedsUpdate"),
    stateOnly("CMachine", "Coffee Maker", nullptr, "CMachineUpdate", 0),
    stateOnly("Coffee", "Coffee", nullptr, "Coffee", 1),
    plot("CoSeeds", StepKind::FreePlot, "CoSeeds", "Corn Plant", nullptr, "CoSeedsUpdate"),
    stateOnly("Popcorn", "Popcorn", nullptr, "Popcorn", 1),
    stateOnly("PMachine", "Popcorn Maker", nullptr, "PMachineUpdate", 0),
};
// TableBaskets has a row in kUnlockTables but no entry in kUpgradeItems; its value comes from the
// schedule and not from a purchase.
constexpr const char* kNotSuggested[] = {"TableBaskets"};
// The two event names are separate strings, one for kitchen purchases and one for instant unlocks,
// and both carry the shop's key. items and neverSuggested refer to arrays of this file, which
// therefore have to be declared above.
const upgrades::ShopUpgradeSpec kUpgrades{
    .shopNumber = kGrainShop,
    .file = "GrainDB",
    .costTable = "ItemDetails",
    .mainTable = "CurrentTable",
    .mainLevelColumn = "MainLevel",
    .plotTable = "Grains",
    .plotNameColumn = "GrainName",
    .spendShopName = "Grains_Shop",
    .purchaseShopName = "Grain_Shop",
    .purchaseEvent = "Kitchen_Upgrade_GrainShop",
    .instantEvent = "InstantUnlock_GrainShop",
    .upgradedToast = false,
    .walletCopy = false,
    .lockedBelowLevel3 = "",
    .neverPicked = {},
    .items = kUpgradeItems,
    .neverSuggested = kNotSuggested,
};

}  // namespace

// The tables above have internal linkage, so this function is how other code reaches them. It
// returns the same object on each call, and callers may keep the reference for the life of the
// program.
const ShopRow& grainShop() {
  // Built on the first call, and the language guarantees that this happens once even when threads
  // race. The row holds addresses of the tables, not copies. A Grain class enters through addAs
  // with the base it is handled as, so a new class needs a change here and no branch on the shop
  // number. Compared with the Vegetable shop, roles leaves out TutorialPauses and FarmTutorial.
  static const ShopRow row{
      .number = kGrainShop,
      .sceneName = "Grain",
      .buildScene = &buildGrain,
      .floorColor = Color::rgb8(255, 236, 179),
      .farmColor = Color::rgb8(175, 180, 43),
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
      .addUpgradeScreen = &addAs<GrainShopUpdate, ShopUpdate>,
      .addManager = &addAs<GrainShopGameManager, LevelManagerCore>,
      .addStrip = &addAs<GrainTargetPopUp, TargetPopUpStrip>,
      .addLevelEndScreen = &addAs<GrainGameUI, LevelEndScreen>,
      .linkLevelEndDatabase = &linkLevelEndDb,
      .roles = {ShopRole::UnlockSchedule, ShopRole::ShopTutorial, ShopRole::CoinsHelp, ShopRole::FarmSide,
                 ShopRole::FarmView, ShopRole::StationHost, ShopRole::LiveUpgrades, ShopRole::ShopItemSeam,
                 ShopRole::ShopStationParts},
      .database = &kDatabase,
      .connectionFlag = &ConnectDBTest::grainShop,
      .homeView = &kHomeView,
      .addDatabase = &addAs<GrainShopDBMS, LaterShopDBMS>,
      .unlock = &kUnlock,
      .unlockName = "GrainUnlock",
      .addUnlock = &addAs<GrainUnlock, LaterShopUnlock>,
      .unlockTables = &kUnlockTables,
      .buildFarm = &buildGrainFarm,
      .plotFarm = &kPlotFarm,
      .plots = &kPlots,
      .tuning = &kTuning,
  };
  return row;
}

}  // namespace orchava::scenes
