// The Flower shop: a farm of flower plots.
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
#include "game/level/flower/FlowerShopGameManager.h"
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

// These texts are written by hand, not derived from the schedule in kUnlockTables, which files an
// opening under the level before the one named here. BokehPlace is opened by schedule row 2 and
// its text says level 3; GiftCard is opened by row 11 and its text says level 12. Moving a
// schedule row means editing its text too.
constexpr LockToast kInstantLockToasts[] = {
    {"TPlacing", "Unlocks at level 2"},
    {"BokehPlace", "Unlocks at level 3"},
    {"GiftCard", "Unlocks at level 12"},
    {"ABQMachine", "Unlocks at level 2"},
};

// Plain strings, so a misspelled name still compiles. FlowerBokeh and FlowerVaseBokeh appear here
// and among the guards below, while FlowerDustbin is a receiver only.
constexpr const char* kServingReceivers[] = {"FlowerBokeh", "FlowerVaseBokeh", "FlowerDustbin"};
// ABokeh, FlowerItemDrag and GiftCard are guards without being receivers, so the two lists cannot
// be merged into one.
constexpr const char* kServingGuards[] = {"ABokeh", "FlowerBokeh", "FlowerItemDrag", "FlowerVaseBokeh", "GiftCard"};
// The row refers to the two arrays above instead of holding copies. That works in a constant
// expression because arrays at namespace scope have static storage; moved into a function as
// ordinary locals, they would no longer do.
constexpr ServingRow kServing{
    .receivers = kServingReceivers,
    .guards = kServingGuards,
    .targetFirst = true,
    .onlyIfSet = true,
    .keepsScale = false,
};

// startsBouquetMaker belongs with ShopRole::BouquetMaker in flowerShop() and with the ABQMachine
// entry in kPrefItems, so a change to one needs a look at the other two. The profile also carries
// the lock texts and the serving row by reference, which is why both are declared before it.
constexpr ShopProfile kLevel{
    .shopNumber = kFlowerShop,
    .className = "FlowerShopGameManager",
    .startsBouquetMaker = true,
    .pauseRefusedWhileHelpIcon = false,
    .pauseResetsReturnFlag = false,
    .pauseCamerasBeforePanel = false,
    .selectPopupOnPause = SelectPopupOnPause::Always,
    .pausesGameSounds = false,
    .exitClicks = true,
    .failedNextWritesFail = false,
    .returnClosesLevelChallenge = false,
    .returnLiftsSoundPause = false,
    .returnResetsTimeScale = true,
    .stripActiveAtLoad = true,
    .boosterShopName = "FlowerShop",
    .frozenEffectBeforeCropIntro = false,
    .instantBeforeStart = false,
    .instantLockToasts = kInstantLockToasts,
    .serving = &kServing,
};

// The four seats are 205, 210 and 205 units apart, so a position cannot be worked out from one
// fixed step. Each class is given twice, as text and as the first argument of addAs; the compiler
// checks the type but not the text, so a rename has to touch both. seatHint goes with
// ShopRole::SeatHelp in flowerShop(), and tutorialItem must stay a code that kPlots knows, here
// the rose, which has no gate.
constexpr CustomerProfile kCustomers{
    .shop = kFlowerShop,
    .spawnerClass = "FlowerShop",
    .customerClass = "FlowerCustomerController",
    .dropPlaneClass = "FlowerProductPlane",
    .package = "flowershop",
    .addSpawner = &addAs<FlowerShop, CustomerSpawner>,
    .addCustomer = &addAs<FlowerCustomerController, CustomerCore>,
    .addDropPlane = &addAs<FlowerProductPlane, CustomerDropPlane>,
    .seatX = {-255, -50, 160, 365},
    .speedMin = 200,
    .speedMax = 249,
    .patience = PatienceSource::OrderRow,
    .tutorialFixedSeat = false,
    .reportsArrivals = false,
    .countsCreated = true,
    .clearsOrderFirst = false,
    .tutorialItem = "RFlower",
    .code = CodeKey::Name,
    .setUpAtCreation = false,
    .settlesOnlyAfterWalkingRight = false,
    .settlesOnSmoothedTime = false,
    .firstHelpOnReachingTarget = false,
    .recordsOrderSize = false,
    .seatHint = true,
    .clearsVoiceOnDisable = false,
    .farmLastCustomerBar = false,
    .happyVoice = false,
    .emojis = false,
    .reservedEntryMustBeShown = true,
    .menuItems = true,
    .servesByDrop = true,
    .dimsOnAccept = false,
    .dimsOnlyDuringDrag = false,
    .greysWishBoxOnLeave = true,
    .pileOffset = 80,
    .coinHelp = CoinHelp::None,
    .hidesCoinsHelpOnCollect = false,
    .handsTutorialOverOnCollect = false,
};

// The refresh is set for closing and switched off for both success and failure, the reverse of the
// fruit shop's profile. Turning on an outcome flag as well would ask for a refresh at two moments
// of the same level end. shopName uses the same Flowers_Shop spelling as kPlots, kNames and
// kUnlock.
constexpr LevelEndProfile kLevelEnd{
    .shopNumber = kFlowerShop,
    .className = "FlowerGameUI",
    .eventPrefix = "flowershop",
    .shopName = "Flowers_Shop",
    .completionKey = "FlowerComplete",
    .completionPopup = true,
    .switchesToShop = false,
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
    .hidesSelectPopup = true,
    .gemShrinkSeconds = 1,
    .reloadsStaleVideo = true,
};

// continueFailureText ends in a colon and a space, so it reads as a prefix to further detail and
// the trailing space matters.
constexpr GameOverProfile kGameOver{
    .shopNumber = kFlowerShop,
    .continueFromMainLevel = 0,
    .boostersByPreference = false,
    .hidesForcedHelp = false,
    .levelChallenge = false,
    .closingPausesLevel = true,
    .continueFailureText = "Exception: ",
};

// Designated initializers must follow the order in which FloorLook declares its fields, and a
// field left out takes its default. The stand is given a fourth component, an alpha of 160 out of
// 255, so it is drawn at roughly 63 percent opacity over what lies behind it.
constexpr floorkit::FloorLook kFloor{
    .wall = Color::rgb8(252, 228, 236), .wallStripe = Color::rgb8(248, 215, 227), .skirting = Color::rgb8(173, 120, 140),
    .counter = Color::rgb8(141, 110, 99), .counterTop = Color::rgb8(188, 170, 164), .counterEdge = Color::rgb8(93, 64, 55),
    .floor = Color::rgb8(241, 231, 236), .stand = Color::rgb8(255, 255, 255, 160)
};

// The unlock schedule's appliers per row, and its writes per level.
// clang-format off
using E = UnlockEffect;
using W = ScheduleWrite;
// The two halves meet through row names: the schedule writes a row, and the applier of the same
// name turns its state into scene objects. At level 4 the schedule adds the YFlower plot, opens it
// and sets TableBaskets to 1; ShowBaskets then works from that state. TableBaskets climbs 1, 2, 3
// at levels 4, 7 and 13, in step with the three later flowers. At level 15 FlowerVaseBokehPlace
// gets state 1, which opens places 0 and 1. The rose has no entry because it is there from the
// start.
const LaterShopUnlockTables kUnlockTables{
    .table = {
        {"TPlacing", {{E::ShowFirst, "tablePlates", 1}, {E::SetState, "freePlates", 1}}},
        {"TableBaskets", {{E::ShowBaskets, "totalNoOfBaskets", 1}}},
        {"Bokeh", {{E::Show, "bokehPapers"}, {E::SetState, "Bokeh"}}},
        {"BokehPlace", {{E::ShowFirst, "bokehPlaces", 1}, {E::SetState, "BokehPlace", 1}, {E::Show, "bokehPapers"}}},
        {"BasketBokeh", {{E::Show, "basketBokehGrop"}, {E::SetState, "BasketBokeh"}}},
        {"GiftCard", {{E::Show, "giftCardObj"}, {E::SetState, "GiftCard"}}},
        // Vase bouquets are ordered from level 16: the vase group shows and places 0..state open,
        // as the bouquet places do.
        {"FlowerVaseBokehPlace", {{E::SetState, "FlowerVaseBokehPlace", 1}, {E::Show, "flowerVaseBokehGrop"}}},
    },
    .hints = HintStyle::OncePerInstall,
    .hintSuffix = "",
    .schedule = {
        {2, {{W::Open, "Bokeh"}, {W::Open, "BokehPlace"}}},
        {4, {{W::Plot, "YFlower"}, {W::Open, "YFlower"}, {W::State, "TableBaskets", 1}}},
        {7, {{W::Plot, "PFlower"}, {W::Open, "PFlower"}, {W::State, "TableBaskets", 2}}},
        {8, {{W::Open, "BasketBokeh"}}},
        {11, {{W::Open, "GiftCard"}}},
        {13, {{W::Plot, "WFlower"}, {W::Open, "WFlower"}, {W::State, "TableBaskets", 3}}},
        {15, {{W::Open, "FlowerVaseBokeh"}, {W::Open, "FlowerVaseBokehPlace"}, {W::State, "FlowerVaseBokehPlace", 1}}},
    },
};
// clang-format on

const ShopTuningRow kTuning{
    .remoteName = "Flower",
    .remoteOrder = 3,
    .builtInTarget = &builtin::kFlowerLevelTarget,
    .builtInTime = &builtin::kFlowerLevelTime,
    .played = true,
};

// sewingLoops qualifies sewing, so the pair is read together: the sewing sounds are on but not
// looped. The music is named by a string that the compiler cannot check.
constexpr ShopSounds kSounds{
    .music = "bgmClipFlower",
    .vegMachines = false,
    .animalStations = false,
    .sewing = true,
    .sewingLoops = false,
};

// Its farm: the flower plots.
const PlotKind kPlots{
      .shop = kFlowerShop,
      .plotClass = "Flower",
      .codes = {{"RFlower", &DataHolder::RFlowerPreparingTime},
                {"YFlower", &DataHolder::YFlowerPreparingTime},
                {"PFlower", &DataHolder::PFlowerPreparingTime},
                {"WFlower", &DataHolder::WFlowerPreparingTime}},
      .topRowOffsetY = 1.2f,
      .anchorIsFirstChild = true,
      .statusAtAnchorAfterStart = true,
      .rainChild = 1,
      .ripeHelpText = "Now your flowers are ready collect it",
      .ripeHelpId = "Flwoers Collect Help",
      .helpHiddenBeforeRipeShow = true,
      .feedClearsHold = true,
      .fadeAfterHarvest = true,
      .harvestParticles = true,
      .shopIndicatorAfterHarvest = false,
      .iconScale = 0.7f,
      .package = "flowershop",
      .parseFailMessage = "Unable to parse TargetDate.",
      .shopName = "Flowers_Shop",
      .gates = {{"YFlower", 5}, {"PFlower", 8}, {"WFlower", 14}},
      .cropState = &cropStateOf<FlowerShopGameManager>,
};

// Each entry pairs one of this shop's classes with the shared type that the common farm code works
// through. That lets the common code attach a Flower or a FlowerLand without naming either. The
// start tool here is FlowerSeeds, where the fruit farm uses WaterPour.
const PlotFarmClasses kPlotFarm{
    .addController = &addAs<FlowerController, PlotController>,
    .addLand = &addAs<FlowerLand, PlotLand>,
    .addPlot = &addAs<Flower, FarmPlot>,
    .addLock = &addAs<FlowerPlantUnlock, PlotLock>,
    .addStartTool = &addAs<FlowerSeeds, FarmTool>,
    .addHarvestTool = &addAs<FlowerCollect, FarmTool>,
};

// The position of a step is part of its meaning. StopWhileTutorialHelp comes after the two resets
// and before the popup, touch, camera and canvas steps; moved further down, it would let some of
// those run ahead of it. Touches are handed to the farm before its camera is selected, the other
// way round from the fruit shop.
constexpr SwitchStep kToFarm[] = {
    SwitchStep::ResetSwitchHelps, SwitchStep::ResetIdleTapHint, SwitchStep::StopWhileTutorialHelp,
    SwitchStep::HideSelectPopup, SwitchStep::ButtonClick, SwitchStep::DisableEnterFarmHelp,
    SwitchStep::FarmTakesTouches, SwitchStep::FarmCamera, SwitchStep::ShowFarmCanvas, SwitchStep::HideEnterFarmPanel,
    SwitchStep::FirstFarmEntryAtMainLevel, SwitchStep::FarmSwipe, SwitchStep::RefreshExtraCrop,
    SwitchStep::HidePlotPopup, SwitchStep::ShowNextTask};
// This is not the farm list reversed. It has no StopWhileTutorialHelp, so a tutorial help does not
// hold back the way to the shop by that step, and it hides the current popup before the camera
// step.
constexpr SwitchStep kToShop[] = {
    SwitchStep::ResetSwitchHelps, SwitchStep::ResetIdleTapHint, SwitchStep::ButtonClick, SwitchStep::ShopTakesTouches,
    SwitchStep::HideSecondHelpIcon, SwitchStep::HideCurrentPopup, SwitchStep::ShopCamera,
    SwitchStep::HideEnterShopPanel, SwitchStep::ShopSwipe};
// The null firstReturnKey fits kToShop, which has no FirstReturnToShop step. Adding that step
// would call for a key here, as in the fruit shop.
constexpr ViewSwitchSteps kViewSwitch{.toFarm = kToFarm, .toShop = kToShop, .firstReturnKey = nullptr};

// key is the same FlowerShop text used by kUnlock and by boosterShopName in kLevel, while
// analytics has its own spelling, Flowers_Shop. The two are not interchangeable.
constexpr shell::ShopNames kNames{
    .key = "FlowerShop",
    .unlocked = false,
    .analytics = "Flowers_Shop",
    .offerPicture = "flower_unlock_bg",
};

// The steps are listed in the order they are meant to run, with the table changes first and the
// price and upgrade details last. plotTable and plotNameColumn are repeated in kUpgrades, and both
// places must name the same table and column. The two vase rows in neverOffered also appear in
// kNotSuggested.
const LaterShopRow kDatabase{
    .shopNumber = kFlowerShop,
    .className = "FlowerShopDBMS",
    .dataVersionName = "FlowerShop",
    .plotTable = "Flowers",
    .plotNameColumn = "FlowerName",
    .steps = {LaterShopStep::ModifyDatabase, LaterShopStep::CurrentValues, LaterShopStep::PlotDetails, LaterShopStep::LevelDetails, LaterShopStep::TargetDisplay,
      LaterShopStep::OrderDetails, LaterShopStep::UnlockTableItems, LaterShopStep::SetPrice, LaterShopStep::ShopUpdateDetails},
    .ordersThroughDb1 = true,
    .bouquetRewrite = true,
    .unlokTable = "ShopUpdate",
    .unlokColumn = "Status",
    .unlokKey = "Name",
    .neverOffered = {"FlowerVaseBokeh", "FlowerVaseBokehPlace"},
};

// The version number is spelled out three times, in version, serverPath and versionKey. Nothing
// derives one from another, so a new package means changing all three together and moving the
// previous key into earlierKey.
constexpr ShopPackage kPackage{
    .shop = kFlowerShop,
    .name = "flowershop",
    .version = "1.29",
    .serverPath = "/media/mobile-apps/orchava/assetbundles/v1.29/",
    .storedFile = "_FlowerShop",
    .flagKey = "FlowerShopAssets",
    .versionKey = "FlowerShopV1.29",
    .earlierKey = "FlowerShopV1.19",
    .title = "Flower Shop",
    .farmBackdrop = "FlowerFarmBG",
};

// The basket levels repeat the gates in kPlots: 5, 8 and 14 for the yellow, purple and white
// flowers, with 1 for the ungated rose. If a gate moves and its level here does not, the hint and
// the flower no longer start together. Wishes are ranked by groups, so order and totals stay
// empty.
const TapHintRow kTapHints{
    .shop = kFlowerShop,
    .ranking = WishRanking::groups,
    .order = {},
    .totals = {},
    .baskets = {{"RFlower", "RFlowerBasketIdleTapHint", 1},
                {"YFlower", "YFlowerBasketIdleTapHint", 5},
                {"PFlower", "PFlowerBasketIdleTapHint", 8},
                {"WFlower", "WFlowerBasketIdleTapHint", 14}},
    .plateHints = {"Plate1IdleTapHint", "Plate2IdleTapHint", "Plate3IdleTapHint", "Pate4IdleTapHint"},
};

// className repeats the text and the type that the addView lambda in kHome passes on, so the three
// belong together.
constexpr LaterShopViewRow kHomeView{
    .shopNumber = kFlowerShop,
    .className = "FlowerUiDatabase",
    .hasFreeUnlockProbe = true,
};

// playButton and mapObject are pointers to members, so the row names which UiGamaManager field to
// use without needing a manager to exist yet. kUnlock points at the same two fields. The lambda
// captures nothing, which lets it serve as a plain function pointer.
const HomeMapRow kHome{
    .shop = kFlowerShop,
    .object = "FlowerShop",
    .emoji = "🌻",
    .wall = Color::rgb8(255, 228, 240),
    .roof = Color::rgb8(220, 90, 150),
    .x = -585,
    .scroll = 0.25f,
    .playButton = &UiGamaManager::flowerShopPlayButton,
    .mapObject = &UiGamaManager::FlowerShopMapObject,
    .addView =
        [](ov::GameObject* parent) {
          // The connection type, its object name and the flag must agree: ConnectDBTest3,
          // ConnectDB3 and a member of ConnectDBTest3. The flag is a different one from
          // connectionFlag in flowerShop(), which belongs to ConnectDBTest.
          return addLaterShopView<FlowerUiDatabase, ConnectDBTest3>(parent, "ConnectDB3", "FlowerUiDatabase",
                                                                    &ConnectDBTest3::flowerShop);
        },
};

// The prices are pointers to DataHolder members instead of numbers, so the amount is whatever
// DataHolder holds when it is read. A price change therefore belongs there and not in this row.
const ShopUnlockRow kUnlock{
    .shop = kFlowerShop,
    .key = "FlowerShop",
    .coins = &DataHolder::FlowerShopUnlockCoins,
    .gems = &DataHolder::FlowerShopUnlockGems,
    .panel = "flowerShopUnlockPanel",
    .emoji = "🌸",
    .analyticsName = "Flowers_Shop",
    .mapImage = &UiGamaManager::flowerShopPlayButton,
    .mapObject = &UiGamaManager::FlowerShopMapObject,
};

// The upgrades: what the kitchen panel, the home screen and a level sell, and how they are
// reported.
using upgrades::ItemSpec;
using upgrades::StepKind;
using upgrades::plot;
using upgrades::stateOnly;
// Only the flowers write a row besides their state; the rest are read from the state.
constexpr ItemSpec kUpgradeItems[] = {
    plot("RFlower", StepKind::FreePlot, "RFlower", "Rose Flower", nullptr, "RFlowerUpdate"),
    stateOnly("TPlacing", "Table", nullptr, "TPlacingUpdate", 0),
    plot("YFlower", StepKind::FreePlot, "YFlower", "Yellow Flower", nullptr, "YFlowerUpdate"),
    plot("PFlower", StepKind::FreePlot, "PFlower", "Purple Flower", nullptr, "PFlowerUpdate"),
    plot("WFlower", StepKind::FreePlot, "WFlower", "White Flower", "Whit Flower", "WFlowerUpdate"),
    stateOnly("Bokeh", "Bouquet", nullptr, "BokehUpdate", 1),
    stateOnly("BasketBokeh", "Basket Bouquet", nullptr, "BasketBokehUpdate", 1),
    stateOnly("GiftCard", "Greeting Card", nullptr, "GCard", 1),
    stateOnly("FlowerVaseBokeh", "Flower Vase Bouquet", nullptr, "FlowerVaseBokehUpdate", 1),
    stateOnly("BokehPlace", "Bouquet Place", nullptr, "BokehPlaceUpdate", 0),
    stateOnly("FlowerVaseBokehPlace", "FlowerVase Bouquet Place", nullptr, "FlowerVaseBokehPlaceUpdate", 0),
};
// Kept in a preference: the bouquet maker's level starts at 1 and its gems are charged as its
// arrays hold them everywhere.
constexpr ItemSpec kPrefItems[] = {
    {.code = "ABQMachine", .kind = StepKind::Preference, .row = "ABQMachine", .title = "Bouquet Maker",
     .levelTitle = "", .picture = "BouquetMaker", .pictureStep = 0, .prefAbsent = 1, .prefTop = 3,
     .homeCoins = {0, 500, 1000, 0}, .homeGems = {0, 5, 10, 0}, .panelCoins = {0, 500, 1000, 0},
     .panelGems = {0, 5, 10, 0}, .homeGemsTimesTen = false},
};
// TableBaskets is listed although kUpgradeItems has no such entry: its state is moved by the
// unlock schedule. The two vase names do have entries, so for them this list is what marks them as
// not to be suggested.
constexpr const char* kNotSuggested[] = {"TableBaskets", "FlowerVaseBokeh", "FlowerVaseBokehPlace"};
// items and prefItems are separate because their levels live in different places: the first in the
// shop's database, the second in a preference. The bouquet maker counts as level 1 when no
// preference is stored and tops out at 3, so its price arrays need four entries, indexes 0 to 3.
// spendShopName and purchaseShopName are spelled differently here, so one cannot stand in for the
// other.
const upgrades::ShopUpgradeSpec kUpgrades{
    .shopNumber = kFlowerShop,
    .file = "FlowerDB",
    .costTable = "ItemDetails",
    .mainTable = "CurrentTable",
    .mainLevelColumn = "MainLevel",
    .plotTable = "Flowers",
    .plotNameColumn = "FlowerName",
    .spendShopName = "Flowers_Shop",
    .purchaseShopName = "Flower_Shop",
    .purchaseEvent = "Kitchen_Upgrade_FlowerShop",
    .instantEvent = "InstantUnlock_FlowerShop",
    .upgradedToast = true,
    .walletCopy = false,
    .lockedBelowLevel3 = "",
    .neverPicked = {},
    .items = kUpgradeItems,
    .prefItems = kPrefItems,
    .neverSuggested = kNotSuggested,
};

}  // namespace

// Gathers the tables above into the one row through which shared code sees this shop. The tables
// sit in an unnamed namespace, so this function is the way to reach them from another source file.
const ShopRow& flowerShop() {
  // Built once, on the first call, and shared by later calls. It stores addresses of the tables
  // and not copies, which holds because they live as long as the program. The roles and the tables
  // must tell the same story: BouquetMaker goes with startsBouquetMaker, SeatHelp with seatHint.
  static const ShopRow row{
      .number = kFlowerShop,
      .sceneName = "Flower",
      .buildScene = &buildFlower,
      .floorColor = Color::rgb8(248, 187, 208),
      .farmColor = Color::rgb8(124, 179, 66),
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
      .addUpgradeScreen = &addAs<FlowerShopUpdate, ShopUpdate>,
      .addManager = &addAs<FlowerShopGameManager, LevelManagerCore>,
      .addStrip = &addAs<FlowerTargetPopUp, TargetPopUpStrip>,
      .addLevelEndScreen = &addAs<FlowerGameUI, LevelEndScreen>,
      .linkLevelEndDatabase = &linkLevelEndDb,
      .roles = {ShopRole::UnlockSchedule, ShopRole::ShopTutorial, ShopRole::SeatHelp, ShopRole::TutorialHelpsShown,
                 ShopRole::FarmSide, ShopRole::FarmView, ShopRole::StationHost, ShopRole::BouquetMaker,
                 ShopRole::LiveUpgrades, ShopRole::ShopItemSeam, ShopRole::ShopStationParts},
      .database = &kDatabase,
      .connectionFlag = &ConnectDBTest::flowerShop,
      .homeView = &kHomeView,
      .addDatabase = &addAs<FlowerShopDBMS, LaterShopDBMS>,
      .unlock = &kUnlock,
      .unlockName = "FlowerUnlock",
      .addUnlock = &addAs<FlowerUnlock, LaterShopUnlock>,
      .unlockTables = &kUnlockTables,
      .buildFarm = &buildFlowerFarm,
      .plotFarm = &kPlotFarm,
      .plots = &kPlots,
      .tuning = &kTuning,
  };
  // A reference to the static row, so callers may keep it or its address for the whole run.
  return row;
}

}  // namespace orchava::scenes
