// The Animal shop: cows, hens, sheep and the fish pond on its farm.
#include "game/scenes/ShopRegistry.h"

#include "game/customers/Customer.h"
#include "game/customers/CustomerDropPlane.h"
#include "game/customers/CustomerProfile.h"
#include "game/customers/CustomerSpawner.h"
#include "game/farm/PlotKind.h"
#include "game/home/HomeMapRow.h"
#include "game/home/LaterShopUnlock.h"
#include "game/home/ShopUnlocking.h"
#include "game/home/UiGamaManager.h"
#include "game/level/ShopProfile.h"
#include "game/level/TargetPopUp.h"
#include "game/level/ViewSwitch.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/level/end/LevelEndScreen.h"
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

// The ids are those of kUpgradeItems. The levels are plain text, not worked out from the schedule:
// Pans is written in the row for level 5 and announced for 6, Sewing 8 and 9, FishFry 11 and 12.
// Moving one of these in kUnlockTables means editing its text here.
constexpr LockToast kInstantLockToasts[] = {
    {"TPlacing", "Unlocks at level 2"},
    {"Pans", "Unlocks at level 6"},
    {"Plates", "Unlocks at level 6"},
    {"Sewing", "Unlocks at level 9"},
    {"Shirt", "Unlocks at level 9"},
    {"FishFry", "Unlocks at level 12"},
};

// Six of these names are also in kServingGuards. AnimalDustbin is a receiver without being a
// guard, so the two lists cannot be merged.
constexpr const char* kServingReceivers[] = {"MilkShakeMachine", "SewingMachine", "IceMachine", "FishCutter", "AnimalShopPan", "AnimalPlates",
                                       "AnimalDustbin"};
// AnimalItemDrag and MilkShakeFlavor guard without receiving. The entries are class names written
// as text, so the compiler will not notice when a class is renamed.
constexpr const char* kServingGuards[] = {"AnimalItemDrag", "AnimalPlates", "AnimalShopPan", "FishCutter", "IceMachine",
                                    "MilkShakeFlavor", "MilkShakeMachine", "SewingMachine"};
// Refers to the two lists above and does not copy them, so they need to stay at namespace scope,
// where they live as long as the program.
constexpr ServingRow kServing{
    .receivers = kServingReceivers,
    .guards = kServingGuards,
    .targetFirst = true,
    .onlyIfSet = true,
    .keepsScale = true,
};

// The rules in which this shop's level differs from the others, held as data for the shared level
// code. The named fields have to keep the order in which ShopProfile declares them, or the
// initializer does not compile. The booster name is "AnimalShop" without the underscore, unlike
// the "Animal_Shop" of the level end and the analytics, and the two spellings are not
// interchangeable.
constexpr ShopProfile kLevel{
    .shopNumber = kAnimalShop,
    .className = "AnimalShopGamemanager",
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
    .boosterShopName = "AnimalShop",
    .frozenEffectBeforeCropIntro = false,
    .instantBeforeStart = false,
    .instantLockToasts = kInstantLockToasts,
    .serving = &kServing,
};

// Four seats stand about 205 apart (-255, -50, 160, 365), and walking speeds lie between 200 and
// 249. Orders are served by dropping items, which is why a drop plane class is named along with
// the spawner and the customer. The three add functions pair this shop's own class with the shared
// base, so a class name and its add function should change together. The tutorial item "Milk" is
// the same code that leads the tap hint order.
constexpr CustomerProfile kCustomers{
    .shop = kAnimalShop,
    .spawnerClass = "AnimalShop",
    .customerClass = "AnimalCustomerController",
    .dropPlaneClass = "AnimalProductPlane",
    .package = "animalshop",
    .addSpawner = &addAs<AnimalShop, CustomerSpawner>,
    .addCustomer = &addAs<AnimalCustomerController, CustomerCore>,
    .addDropPlane = &addAs<AnimalProductPlane, CustomerDropPlane>,
    .seatX = {-255, -50, 160, 365},
    .speedMin = 200,
    .speedMax = 249,
    .patience = PatienceSource::OrderRow,
    .tutorialFixedSeat = false,
    .reportsArrivals = false,
    .countsCreated = false,
    .clearsOrderFirst = false,
    .tutorialItem = "Milk",
    .code = CodeKey::Tag,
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
    .dimsOnAccept = false,
    .dimsOnlyDuringDrag = true,
    .greysWishBoxOnLeave = true,
    .pileOffset = 85,
    .coinHelp = CoinHelp::None,
    .hidesCoinsHelpOnCollect = false,
    .handsTutorialOverOnCollect = false,
};

// Both main level thresholds are 0, and no main level counted from zero lies below that. Of the
// three refresh settings the one at close is on, while those on success and on failure are off.
// There is a completion popup but no completion key, so code that reads the key has to accept
// null. The class name matches the screen that animalShop() adds.
constexpr LevelEndProfile kLevelEnd{
    .shopNumber = kAnimalShop,
    .className = "AnimalGameUI",
    .eventPrefix = "animalshop",
    .shopName = "Animal_Shop",
    .completionKey = nullptr,
    .completionPopup = true,
    .switchesToShop = false,
    .hidesTimeBarsFirst = false,
    .doubleCoinsFromMainLevel = 0,
    .doubleCoinsShowsLevelGems = false,
    .resultReadsConsumeTime = false,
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

// Closing the window pauses the level, the one behaviour switched on here. The failure text ends
// in a space that belongs to the string, so trimming it would run it into whatever follows.
constexpr GameOverProfile kGameOver{
    .shopNumber = kAnimalShop,
    .continueFromMainLevel = 0,
    .boostersByPreference = false,
    .hidesForcedHelp = false,
    .levelChallenge = false,
    .closingPausesLevel = true,
    .continueFailureText = "Exception: ",
};

// The wall colour, 215, 204, 200, is repeated as floorColor in the row that animalShop() returns.
// The two are separate literals, so a change of shade has to be made in both places.
constexpr floorkit::FloorLook kFloor{
    .wall = Color::rgb8(215, 204, 200), .wallStripe = Color::rgb8(205, 192, 187), .skirting = Color::rgb8(121, 85, 72),
    .counter = Color::rgb8(109, 76, 65), .counterTop = Color::rgb8(161, 136, 127), .counterEdge = Color::rgb8(78, 52, 46),
    .floor = Color::rgb8(239, 235, 233), .floorTile = Color::rgb8(225, 218, 214), .barFill = Color::rgb8(251, 192, 45),
    .dish = Color::rgb8(250, 250, 250)
};

// Its farm's producers: the cows, hens and sheep.
const PlotKind kPlots{
      .shop = kAnimalShop,
      .plotClass = "Animal",
      .codes = {{"Cow", &DataHolder::CowFoodPreparingTime},
                {"Hen", &DataHolder::HenFoodPreparingTime},
                {"Sheep", &DataHolder::SheepFoodPreparingTime}},
      .package = "animalshop",
      .shopName = "Animal_Shop",
      .cropState = &cropStateOf<AnimalShopGamemanager>,
      .idleDelay = 2.0f,
};

// The unlock schedule's appliers per row, and its writes per level.
// clang-format off
using E = UnlockEffect;
using W = ScheduleWrite;
// The schedule says what a level writes, and the machine rows say what an opened item does to the
// scene. Level 1 opens MilkShake, whose row sets its state, shows a machine variant and gives a
// hint with level 2, one above the schedule's. The 14 names opened by the schedule have a machine
// row each, so a new Open needs one too. The basket count rises to 2, 3 and 4 in the same rows
// that bring the Hen, Sheep and FishPond plots.
const LaterShopUnlockTables kUnlockTables{
    .unlock = sharedUnlockRows(),
    .machine = {
        {"MilkShake", {{E::SetState, "MilkShake"}, {E::ShowVariant, "milkShakeMachines"}, {E::Hint, "MilkShakeHelp", 2}}},
        {"IceCream", {{E::SetState, "IceCream"}, {E::Show, "iceCreamMachine"}, {E::Hint, "IceCreamHelp", 4}}},
        {"Sewing", {{E::SetState, "Sewing"}, {E::ShowVariant, "sewingMachines"}, {E::Hint, "ShirtMakeHelp", 9}}},
        {"Shirt", {{E::SetState, "Shirt"}, {E::HideFirst, "sewingTableUnlock"}}},
        {"FishCutter", {{E::Show, "fishCutter"}, {E::Hint, "FishcutterHelp", 12}}},
        {"FishFry", {{E::SetState, "FishFry"}, {E::HideFirst, "fishTableUnlock"}}},
        {"Fish", {{E::SetState, "Fish"}}},
        {"Glass", {{E::SetState, "Glass"}}},
        {"Cone", {{E::SetState, "Cone"}}},
        {"Mango", {{E::SetState, "Mango"}, {E::Show, "mangoFlavor"}}},
        {"Strawberry", {{E::SetState, "Strawberry"}, {E::Show, "strawberryFlavor"}}},
        {"Blueberry", {{E::SetState, "Blueberry"}, {E::Show, "blueberryFlavor"}}},
        {"Vanilla", {{E::SetState, "Vanilla"}, {E::Show, "vanillaFlavor"}}},
        {"Chocolate", {{E::SetState, "Chocolate"}, {E::Show, "chocolateFlavor"}}},
    },
    .hints = HintStyle::UntilFirstUse,
    .hintSuffix = "Shown",
    .schedule = {
        {1, {{W::Open, "MilkShake"}, {W::Open, "Mango"}, {W::Open, "Glass"}}},
        {3, {{W::Open, "IceCream"}, {W::Open, "Vanilla"}, {W::Open, "Cone"}}},
        {4, {{W::Open, "Strawberry"}}},
        {5, {{W::Plot, "Hen"}, {W::Count, "Baskets", 2}, {W::Count, "Pans", 1}, {W::Count, "Plates", 1}}},
        {6, {{W::Open, "Blueberry"}}},
        {8, {{W::Plot, "Sheep"}, {W::Count, "Baskets", 3}, {W::Open, "Sewing"}, {W::Open, "Shirt"}}},
        {9, {{W::Open, "Chocolate"}}},
        {10, {{W::Plot, "FishPond"}, {W::Count, "Baskets", 4}, {W::Open, "Fish"}}},
        {11, {{W::Open, "FishCutter"}, {W::Open, "FishFry"}}},
    },
    .tapHints = {"FishcutterHelp", "IceCreamHelp", "OmletAndFishFryHelp", "ShirtMakeHelp", "MilkShakeHelp"},
};
// clang-format on

const ShopTuningRow kTuning{
    .remoteName = "Animal",
    .remoteOrder = 4,
    .builtInTarget = &builtin::kAnimalLevelTarget,
    .builtInTime = &builtin::kAnimalLevelTime,
    .played = true,
};

// Switches on the sounds of the animal stations and of sewing, loops included, and leaves the Veg
// machines' sounds off. The music is given by clip name, so it has to match the clip exactly.
constexpr ShopSounds kSounds{
    .music = "bgmClipAnimal",
    .vegMachines = false,
    .animalStations = true,
    .sewing = true,
    .sewingLoops = true,
};

// The position in the list matters. The camera and the farm canvas come before the farm takes
// touches and swipes, so that input is not handed to a view that is not up yet. The farm task
// stands last, behind the whole switch.
constexpr SwitchStep kToFarm[] = {
    SwitchStep::ResetSwitchHelps, SwitchStep::FarmCamera, SwitchStep::ShowFarmCanvas, SwitchStep::HideFarmButtonHint,
    SwitchStep::HideEnterFarmPanel, SwitchStep::FirstFarmEntryAtCurrentLevel, SwitchStep::HideSelectPopup,
    SwitchStep::FarmTakesTouches, SwitchStep::FarmSwipe, SwitchStep::RefreshExtraCrop, SwitchStep::FarmTaskIfFarm};
// The first return stands ahead of the reset of the switch helps here, while the first farm entry
// in the other list comes after it. Keep that difference when editing the two lists side by side.
constexpr SwitchStep kToShop[] = {
    SwitchStep::FirstReturnToShop, SwitchStep::ResetSwitchHelps, SwitchStep::ShopCamera, SwitchStep::Help1Completed,
    SwitchStep::HideEnterShopPanel, SwitchStep::ShopTakesTouches, SwitchStep::HideCurrentPopup, SwitchStep::ShopSwipe,
    SwitchStep::HideCollectTextUnlessReady};
// The key goes with the FirstReturnToShop step, which is found in the list for the shop and not in
// the one for the farm. A first return recorded under another spelling would not be found, so the
// long name should stay as it is.
constexpr ViewSwitchSteps kViewSwitch{.toFarm = kToFarm, .toShop = kToShop, .firstReturnKey = "EnterToShopAndEnterToFarmHelpCompletedInAnimalShop"};

// The shop starts locked. Its key is the same "AnimalShop" that kUnlock uses, while analytics gets
// "Animal_Shop". Using one spelling in place of the other would split the shop's records in two.
constexpr shell::ShopNames kNames{
    .key = "AnimalShop",
    .unlocked = false,
    .analytics = "Animal_Shop",
    .offerPicture = "animal_unlock_bg",
};

// The steps are kept in loading order, with the database modified first so that the reads after it
// meet the updated tables. The plot table and its name column are given again in kUpgrades, so a
// renamed table or column has to be changed in both, or the level and the upgrades would look in
// different places.
const LaterShopRow kDatabase{
    .shopNumber = kAnimalShop,
    .className = "AnimalShopDBMS",
    .dataVersionName = "AnimalShop",
    .plotTable = "Animals",
    .plotNameColumn = "AnimalName",
    .steps = {LaterShopStep::ModifyDatabase, LaterShopStep::CurrentValues, LaterShopStep::PlotDetails, LaterShopStep::ProductDetails, LaterShopStep::UnlockItems,
      LaterShopStep::LevelDetails, LaterShopStep::TargetDisplay, LaterShopStep::OrderDetails, LaterShopStep::ItemDetails, LaterShopStep::SetPrice,
      LaterShopStep::MachineDetails, LaterShopStep::ShopUpdateDetails},
    .ordersThroughDb1 = false,
    .bouquetRewrite = false,
    .unlokTable = "Items",
    .unlokColumn = "Unlock",
    .unlokKey = "ItemName",
    .neverOffered = {},
};

// The version is written out in three fields: version, the server path and the version key. None
// is derived from another, so a new package means changing them together; otherwise the folder
// fetched from and the key recorded would name different versions. The lower case name is also the
// package given in kCustomers and kPlots.
constexpr ShopPackage kPackage{
    .shop = kAnimalShop,
    .name = "animalshop",
    .version = "1.19",
    .serverPath = "/media/mobile-apps/orchava/assetbundles/v1.19/",
    .storedFile = "_AnimalShop",
    .flagKey = "AnimalShopAssets",
    .versionKey = "AnimalShopV1.19",
    .earlierKey = "AnimalShopV1.0",
    .title = "Animal Shop",
    .farmBackdrop = "AnimalFarmBG",
};

// Wishes are ranked by this fixed order, from Milk down to Shirt. The totals group the variants of
// one product: TotalMilk adds up the three flavoured milks and leaves plain Milk out. The basket
// levels follow the unlock schedule by one: Hen is written at 5 and Eggs hint from 6, Sheep 8 and
// Wool 9, FishPond 10 and Fish 11. Milk starts at 1, since the schedule has no row that brings the
// cows.
const TapHintRow kTapHints{
    .shop = kAnimalShop,
    .ranking = WishRanking::fixedOrder,
    .order = {"Milk", "MMilk", "SMilk", "BMilk", "VIce", "CIce", "Fish", "PFish", "POmlet", "Shirt"},
    .totals = {{"TotalFish", {"Fish", "PFish"}},
               {"TotalMilk", {"MMilk", "SMilk", "BMilk"}},
               {"TotalIceCream", {"VIce", "CIce"}}},
    .baskets = {{"Milk", "MilkTrayIdleTapHint", 1},
                {"Eggs", "EggTrayIdleTapHint", 6},
                {"Wool", "WoolTrayIdleTapHint", 9},
                {"Fish", "FishTrayIdleTapHint", 11}},
};

// The class named here is the one kHome adds as its view, so the two have to agree.
constexpr LaterShopViewRow kHomeView{
    .shopNumber = kAnimalShop,
    .className = "AnimalUiDatabase",
    .hasFreeUnlockProbe = false,
};

// The button and the map object are named as members of UiGamaManager, not as objects, because
// this row exists before any home screen does. kUnlock names the same two members, so the map and
// the unlock act on the same pair.
const HomeMapRow kHome{
    .shop = kAnimalShop,
    .object = "AnimalShop",
    .emoji = "🐄",
    .wall = Color::rgb8(235, 228, 220),
    .roof = Color::rgb8(130, 90, 60),
    .x = 570,
    .scroll = 1,
    .playButton = &UiGamaManager::animalShopPlayButton,
    .mapObject = &UiGamaManager::AnimalShopMapObject,
    .addView =
        [](ov::GameObject* parent) {
          // The home screen has a connection type of its own, ConnectDBTest1, and its animalShop
          // flag selects this shop. The shop's scene uses the flag of the same name on
          // ConnectDBTest, which animalShop() passes as connectionFlag. The lambda captures
          // nothing, so it can be kept as a plain function pointer.
          return addLaterShopView<AnimalUiDatabase, ConnectDBTest1>(parent, "ConnectDB1", "AnimalUiDatabase",
                                                                    &ConnectDBTest1::animalShop);
        },
};

// The prices are given as the DataHolder fields that hold them, not as amounts, so a price changed
// there applies without touching this row.
const ShopUnlockRow kUnlock{
    .shop = kAnimalShop,
    .key = "AnimalShop",
    .coins = &DataHolder::AnimalShopUnlockCoins,
    .gems = &DataHolder::AnimalShopUnlockGems,
    .panel = "animalShopPanel",
    .emoji = "🐄",
    .analyticsName = "Animal_Shop",
    .mapImage = &UiGamaManager::animalShopPlayButton,
    .mapObject = &UiGamaManager::AnimalShopMapObject,
};

// The upgrades: what the kitchen panel, the home screen and a level sell, and how they are
// reported.
using upgrades::ItemSpec;
using upgrades::StepKind;
using upgrades::station;
using upgrades::places;
using upgrades::plot;
// An animal opens the animal whose `Id` is the new state; the pond's status runs one ahead.
constexpr ItemSpec kUpgradeItems[] = {
    station("Mango", "Mango", nullptr, "MangoBowl", 1),
    station("Strawberry", "Strawberry", nullptr, "StrawberryBowl", 1),
    station("Blueberry", "Blueberry", nullptr, "BlueberryBowl", 1),
    station("Vanilla", "Vanilla", nullptr, "VanilBowl", 1),
    station("Chocolate", "Chocolate", nullptr, "ChocolateBowl", 1),
    station("Cone", "Cone", nullptr, "IceCups", 1),
    plot("Cow", StepKind::PlotAtState, "Cow", "Cows", "Cow", "CowSprites"),
    places("TPlacing", "Table", 1, "Table", "TPlacingSprites"),
    station("Sewing", "Sewing", nullptr, "SewingSprites", 0),
    places("Pans", "Pans", 0, "Pans", "PansSprites"),
    places("Plates", "Plates", 0, "Plates", "PlatesSprites"),
    plot("Hen", StepKind::PlotAtState, "Hen", "Hen", nullptr, "HenSprites"),
    station("IceCream", "IceCream", nullptr, "IceMachineBody", 1),
    station("Shirt", "Shirt", nullptr, "ShirtsSprite", 0),
    station("MilkShake", "MilkShake", nullptr, "MilkShakeMachine", 1),
    station("Glass", "Glass", nullptr, "EmptyGlass", 1),
    plot("Sheep", StepKind::PlotAtState, "Sheep", "Sheep", nullptr, "SheepSprites"),
    station("Fish", "Fish", nullptr, "FishSprite", 0, 1),
    station("FishFry", "FishFry", nullptr, "FishTable", 0),
};
// Costs are looked up in ItemDetails, the main level in CurrentTable and the plots in Animals.
// Spending and purchases are reported under "Animal_Shop", while the two event names end in
// "AnimalShop"; reports depend on the exact text of both. The item list is referred to and not
// copied, and an item missing from it is not sold by this shop.
const upgrades::ShopUpgradeSpec kUpgrades{
    .shopNumber = kAnimalShop,
    .file = "AnimalDB",
    .costTable = "ItemDetails",
    .mainTable = "CurrentTable",
    .mainLevelColumn = "MainLevel",
    .plotTable = "Animals",
    .plotNameColumn = "AnimalName",
    .spendShopName = "Animal_Shop",
    .purchaseShopName = "Animal_Shop",
    .purchaseEvent = "Kitchen_Upgrade_AnimalShop",
    .instantEvent = "InstantUnlock_AnimalShop",
    .upgradedToast = true,
    .walletCopy = false,
    .lockedBelowLevel3 = "",
    .neverPicked = {},
    .items = kUpgradeItems,
};

}  // namespace

// Gathers the tables above, which are private to this file, into the one row through which the
// rest of the game reaches them. The row is built on the first call and reused after that. It
// holds addresses, and several of the tables are not constexpr, so code that runs during the
// start-up of another file's globals must not read through it: a table may not be filled yet. The
// farm has its own build function, which is why plotFarm is null while plots is set.
const ShopRow& animalShop() {
  static const ShopRow row{
      .number = kAnimalShop,
      .sceneName = "Animal",
      .buildScene = &buildAnimal,
      .floorColor = Color::rgb8(215, 204, 200),
      .farmColor = Color::rgb8(139, 195, 74),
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
      .addUpgradeScreen = &addAs<AnimalShopUpdate, ShopUpdate>,
      .addManager = &addAs<AnimalShopGamemanager, LevelManagerCore>,
      .addStrip = &addAs<AnimalTargetPopUp, TargetPopUpStrip>,
      .addLevelEndScreen = &addAs<AnimalGameUI, LevelEndScreen>,
      .linkLevelEndDatabase = &linkLevelEndDb,
      .roles = {ShopRole::UnlockSchedule, ShopRole::ShopTutorial, ShopRole::FarmSide, ShopRole::FarmView,
                 ShopRole::StationHost, ShopRole::LiveUpgrades, ShopRole::ShopItemSeam},
      .database = &kDatabase,
      .connectionFlag = &ConnectDBTest::animalShop,
      .homeView = &kHomeView,
      .addDatabase = &addAs<AnimalShopDBMS, LaterShopDBMS>,
      .unlock = &kUnlock,
      .unlockName = "AnimalUnlock",
      .addUnlock = &addAs<AnimalUnlock, LaterShopUnlock>,
      .unlockTables = &kUnlockTables,
      .buildFarm = &buildAnimalFarm,
      .plotFarm = nullptr,
      .plots = &kPlots,
      .tuning = &kTuning,
  };
  // Returned by reference to a static, so callers may keep the address for the whole run, and
  // repeated calls give the same row.
  return row;
}

}  // namespace orchava::scenes
