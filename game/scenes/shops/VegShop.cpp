// The Vegetable shop, the first one open: its scene builds its own database manager, unlock table and farm of fields.
#include "game/scenes/ShopRegistry.h"

#include "game/customers/Customer.h"
#include "game/customers/CustomerDropPlane.h"
#include "game/customers/CustomerProfile.h"
#include "game/customers/CustomerSpawner.h"
#include "game/home/HomeMapRow.h"
#include "game/level/ShopProfile.h"
#include "game/level/TargetPopUp.h"
#include "game/level/ViewSwitch.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/level/gameover/GameOverDecision.h"
#include "game/level/veg/Gamemanager.h"
#include "game/scenes/FloorKit.h"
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

// The keys are the code of an item in kUpgradeItems, not its row: the popcorn machine is PMachine
// here although its row is CMachine, and the mixer is Mixer although its row is JMachine. Unlike
// the Grain texts, these name the item as well as the level.
constexpr LockToast kInstantLockToasts[] = {
    {"Mixer", "Mixer will unlocks at level 2"},
    {"FMachine", "French Fries will unlocks at level 5"},
    {"CPMachine", "Corn Peeler will unlocks at level 8"},
    {"PMachine", "Popcorn will unlocks at level 10"},
};

// Apart from startsBouquetMaker, which is false in both, every true or false setting here is the
// opposite of the Grain shop's. Copying a block of settings between the two files therefore
// changes how pausing, returning and starting a level behave. serving is left at its default.
constexpr ShopProfile kLevel{
    .shopNumber = kVegShop,
    .className = "Gamemanager",
    .startsBouquetMaker = false,
    .pauseRefusedWhileHelpIcon = true,
    .pauseResetsReturnFlag = true,
    .pauseCamerasBeforePanel = true,
    .selectPopupOnPause = SelectPopupOnPause::UnlessVegLesson,
    .pausesGameSounds = false,
    .exitClicks = false,
    .failedNextWritesFail = true,
    .returnClosesLevelChallenge = true,
    .returnLiftsSoundPause = true,
    .returnResetsTimeScale = false,
    .stripActiveAtLoad = false,
    .boosterShopName = "VegShop",
    .frozenEffectBeforeCropIntro = true,
    .instantBeforeStart = true,
    .instantLockToasts = kInstantLockToasts,
};

// Orders are matched by Tag here and by Name in the Grain shop, so the tutorial item Tomato has to
// be a tag. menuItems and servesByDrop are both off, as are the dimming flags, while the voice and
// emoji settings that Grain turns off are on. The seats lie 206, 209 and 205 apart, close to the
// Grain spacing but shifted by about 5. patience comes from Tuning instead of the order row.
constexpr CustomerProfile kCustomers{
    .shop = kVegShop,
    .spawnerClass = "ShopTable",
    .customerClass = "CustomerController",
    .dropPlaneClass = "ProductPanel",
    .package = "vegshop",
    .addSpawner = &addAs<ShopTable, CustomerSpawner>,
    .addCustomer = &addAs<CustomerController, CustomerCore>,
    .addDropPlane = &addAs<ProductPanel, CustomerDropPlane>,
    .seatX = {-250, -44, 165, 370},
    .speedMin = 200,
    .speedMax = 249,
    .patience = PatienceSource::Tuning,
    .tutorialFixedSeat = true,
    .reportsArrivals = true,
    .countsCreated = true,
    .clearsOrderFirst = false,
    .tutorialItem = "Tomato",
    .code = CodeKey::Tag,
    .setUpAtCreation = true,
    .settlesOnlyAfterWalkingRight = true,
    .settlesOnSmoothedTime = true,
    .firstHelpOnReachingTarget = true,
    .recordsOrderSize = true,
    .seatHint = false,
    .clearsVoiceOnDisable = true,
    .farmLastCustomerBar = true,
    .happyVoice = true,
    .emojis = true,
    .reservedEntryMustBeShown = false,
    .menuItems = false,
    .servesByDrop = false,
    .dimsOnAccept = false,
    .dimsOnlyDuringDrag = false,
    .greysWishBoxOnLeave = false,
    .pileOffset = 85,
    .coinHelp = CoinHelp::Veg,
    .hidesCoinsHelpOnCollect = true,
    .handsTutorialOverOnCollect = true,
};

// Double coins and interstitials share the threshold of main level 3, which kGameOver repeats for
// continuing, so levels 1 and 2 stay below all three. Refreshing is tied to success alone, where
// the Grain shop refreshes at closing. The null completionKey goes with completionPopup being off;
// turning the popup on calls for a key too.
constexpr LevelEndProfile kLevelEnd{
    .shopNumber = kVegShop,
    .className = "FarmGameUI",
    .eventPrefix = "vegshop",
    .shopName = "Vegetables_Shop",
    .completionKey = nullptr,
    .completionPopup = false,
    .switchesToShop = false,
    .hidesTimeBarsFirst = true,
    .doubleCoinsFromMainLevel = 3,
    .doubleCoinsShowsLevelGems = false,
    .resultReadsConsumeTime = false,
    .panelClosesDoubleCoins = true,
    .hidesCakePopup = false,
    .interstitialFromMainLevel = 3,
    .reportsChallenge = true,
    .dropsHandObject = true,
    .refreshesAtClose = false,
    .refreshesOnSuccess = true,
    .refreshesOnFailure = false,
    .hidesSelectPopup = true,
    .gemShrinkSeconds = 0,
};

// The text ends in a colon and a space, ready for a detail to follow it. The threshold of 3 is the
// one used in kLevelEnd and should move with it.
constexpr GameOverProfile kGameOver{
    .shopNumber = kVegShop,
    .continueFromMainLevel = 3,
    .boostersByPreference = true,
    .hidesForcedHelp = true,
    .levelChallenge = true,
    .closingPausesLevel = false,
    .continueFailureText = "level continue Exception occure: ",
};

// dish is left at its default, whereas the Grain shop sets it. The wall colour is also independent
// of floorColor in the shop row, which is not the case for Grain.
constexpr floorkit::FloorLook kFloor{
    .wall = Color::rgb8(255, 243, 224), .wallStripe = Color::rgb8(255, 232, 204), .skirting = Color::rgb8(188, 143, 110),
    .counter = Color::rgb8(161, 102, 74), .counterTop = Color::rgb8(215, 160, 118), .counterEdge = Color::rgb8(109, 66, 47),
    .floor = Color::rgb8(236, 224, 206), .floorTile = Color::rgb8(226, 211, 190), .barFill = Color::rgb8(124, 179, 66)
};

// remoteOrder is a position, 0 here and 2 for Grain, so it has to stay distinct from the other
// shops'. The built-in target and time are pointers to shared tables, not copies.
const ShopTuningRow kTuning{
    .remoteName = "Vegetable",
    .remoteOrder = 0,
    .builtInTarget = &builtin::kVegLevelTarget,
    .builtInTime = &builtin::kVegLevelTime,
    .played = false,
};

// vegMachines is on here and sewing is off, the reverse of the Grain shop.
constexpr ShopSounds kSounds{
    .music = "bgmClipVeg",
    .vegMachines = true,
    .animalStations = false,
    .sewing = false,
    .sewingLoops = false,
};

// A single step covers the whole change of view, where the Grain shop lists thirteen smaller ones.
// Steps such as FarmCamera added beside it would come on top of what VegToFarm does.
constexpr SwitchStep kToFarm[] = {SwitchStep::VegToFarm};
// The way back is one step as well, against nine for Grain, and does not include
// FirstReturnToShop.
constexpr SwitchStep kToShop[] = {SwitchStep::VegToShop};
// The null key fits the two lists above, neither of which has a step for the first return.
constexpr ViewSwitchSteps kViewSwitch{.toFarm = kToFarm, .toShop = kToShop, .firstReturnKey = nullptr};

// unlocked is true, so this shop needs no unlock row, and vegShop sets none. offerPicture is left
// at its default for the same reason: there is nothing to offer.
constexpr shell::ShopNames kNames{.key = "VegShop", .unlocked = true, .analytics = "Vegetables_Shop"};

// Only the name, version, title and backdrop are given. The server path, the stored file and the
// keys that the Grain shop fills in stay at their defaults. The name has to equal package in
// kCustomers.
constexpr ShopPackage kPackage{
    .shop = kVegShop,
    .name = "vegshop",
    .version = "1.0",
    .title = "Vegetable Shop",
    .farmBackdrop = "VegFarmBG",
};

// The ranking works by groups, so order stays empty and filling it in belongs to fixedOrder.
// Basket rows use the crop names that the basket items in kUpgradeItems have as row, and leave the
// level number at its default. Each juice lesson ties a level to its own completion key, 2 to the
// level 2 key and 3 to the level 3 key, so a new lesson needs both.
const TapHintRow kTapHints{
    .shop = kVegShop,
    .ranking = WishRanking::groups,
    .order = {},
    .totals = {},
    .baskets = {{"Tomato", "TomatoStorageTrayIdleTapHint"},
                {"Potato", "PotatoStorageTrayIdleTapHint"},
                {"Corn", "CornStorageTrayIdleTapHint"},
                {"Carrot", "CarrotStorageTrayIdleTapHint"},
                {"Brinjal", "BrinjalStorageTrayIdleTapHint"},
                {"Cucumber", "CucumberStorageTrayIdleTapHint"}},
    .farmSeedingHand = true,
    .allEmptyWithoutHub = false,
    .forcedFarmHelpUpToMainLevel = 5,
    .juiceHelpLessons = {{2, "isLevel2HelpShowingCompleted"}, {3, "isLevel3HelpShowingCompleted"}},
};

// The building stands at x -970 with scroll 0, to the left of the Grain shop at -200 with scroll
// 0.5. Move x and scroll together so that the map still opens on the building.
const HomeMapRow kHome{
    .shop = kVegShop,
    .object = "VegShop",
    .emoji = "🥕",
    .wall = Color::rgb8(255, 236, 200),
    .roof = Color::rgb8(214, 72, 52),
    .x = -970,
    .scroll = 0,
};

// The upgrades: what the kitchen panel, the home screen and a level sell, and how they are
// reported.
using upgrades::ItemSpec;
using upgrades::StepKind;
using upgrades::kFixedPicture;
// The Veg items in the shipped `ShopUpdate` order.
constexpr ItemSpec kUpgradeItems[] = {
    {.code = "TJuice", .kind = StepKind::Product, .row = "TJuice", .title = "Tomato Juice", .picture = "TJ"},
    {.code = "CaJuice", .kind = StepKind::Product, .row = "CaJuice", .title = "Carrot Juice", .picture = "CaJ"},
    {.code = "CuJuice", .kind = StepKind::Product, .row = "CuJuice", .title = "Cucumber Juice",
     .levelTitle = "Cucumber Juice Basket", .picture = "CuJ"},
    {.code = "PopCorn", .kind = StepKind::Product, .row = "PopCorn", .title = "PopCorn", .levelTitle = "Popcorn",
     .picture = "Pop"},
    {.code = "FFries", .kind = StepKind::Product, .row = "FFries", .title = "French Fries", .picture = "FF"},
    {.code = "CBowl", .kind = StepKind::Product, .row = "CBowl", .title = "Corn Bowl", .picture = "CB"},
    {.code = "TBasket", .kind = StepKind::Basket, .row = "Tomato", .title = "Tomato Basket",
     .picture = "TomatoBasket3", .pictureStep = kFixedPicture},
    {.code = "CaBasket", .kind = StepKind::Basket, .row = "Carrot", .title = "Carrot Basket",
     .picture = "CarrotBasket3", .pictureStep = kFixedPicture},
    {.code = "BBasket", .kind = StepKind::Basket, .row = "Brinjal", .title = "Brinjal Basket",
     .picture = "BrinjalBasket3", .pictureStep = kFixedPicture},
    {.code = "CoBasket", .kind = StepKind::Basket, .row = "Corn", .title = "Corn Basket",
     .picture = "CornBasket3", .pictureStep = kFixedPicture},
    {.code = "PBasket", .kind = StepKind::Basket, .row = "Potato", .title = "Potato Basket",
     .picture = "PotatoBasket3", .pictureStep = kFixedPicture},
    {.code = "CuBasket", .kind = StepKind::Basket, .row = "Cucumber", .title = "Cucumber Basket",
     .picture = "CucumberBasket3", .pictureStep = kFixedPicture},
    {.code = "TPlacing", .kind = StepKind::TablePlates, .title = "Table", .picture = "TPlace", .pictureStep = 0},
    {.code = "Mixer", .kind = StepKind::Machine, .row = "JMachine", .title = "Juice Mixer", .picture = "Mixer"},
    {.code = "FMachine", .kind = StepKind::Machine, .row = "FMachine", .title = "French Fries Machine", .picture = "FMU"},
    {.code = "PMachine", .kind = StepKind::Machine, .row = "CMachine", .title = "PopCorn Machine",
     .levelTitle = "Popcorn Machine", .picture = "PMO"},
    {.code = "CPMachine", .kind = StepKind::Machine, .row = "CPMachine", .title = "Corn Peeler Machine", .picture = "CP"},
};
// Holds the code of every item in kUpgradeItems whose kind is Basket, not its row, so CaBasket and
// not Carrot. kUpgrades uses it both as neverPicked and as neverSuggested; a new basket item has
// to be added here to be kept out of both.
constexpr const char* kBaskets[] = {"TBasket", "BBasket", "CaBasket", "PBasket", "CoBasket", "CuBasket"};
// Kept in a preference; the cola machine is sold on the home screen only.
constexpr ItemSpec kPrefItems[] = {
    {.code = "ColaMachine", .kind = StepKind::Preference, .row = "ColaMachine", .title = "Cola Machine",
     .picture = "ColaMachine", .pictureStep = 0, .prefAbsent = 0, .prefTop = 3,
     .homeCoins = {300, 600, 1200, 0}, .homeGems = {3, 6, 9, 0}, .inPanel = false},
};
// items and prefItems are separate lists because the cola machine's level lives in a preference.
// Its prefTop of 3 matches three non-zero prices, 300, 600 and 1200 coins, or 2100 for all steps;
// the fourth price is 0. lockedBelowLevel3 takes an item code, here the table. One array serves
// neverPicked and neverSuggested, so the two cannot differ until it is split.
const upgrades::ShopUpgradeSpec kUpgrades{
    .shopNumber = kVegShop,
    .file = "FarmingDB",
    .costTable = "UpgradeItemsDetails",
    .mainTable = "MainTable",
    .mainLevelColumn = "Levels",
    .plotTable = "",
    .plotNameColumn = "",
    .spendShopName = "Vegetables_Shop",
    .purchaseShopName = "",
    .purchaseEvent = "Kitchen_Upgrade_VegShop",
    .instantEvent = "InstantUnlock_VegShop",
    .upgradedToast = true,
    .walletCopy = true,
    .lockedBelowLevel3 = "TPlacing",
    .neverPicked = kBaskets,
    .items = kUpgradeItems,
    .prefItems = kPrefItems,
    .neverSuggested = kBaskets,
    .homeFirstButton = 1,
};

}  // namespace

// Hands out one shared row for the whole program; the reference stays valid and gives read access
// only.
const ShopRow& vegShop() {
  // The database, unlock, home view and plot farm members that the Grain row sets stay at their
  // defaults, so code that walks over all shops has to allow for a row without them.
  // addUpgradeScreen names ShopUpdate twice because the base class itself is the screen here,
  // while Grain derives its own. roles adds TutorialPauses and FarmTutorial to the set Grain has.
  static const ShopRow row{
      .number = kVegShop,
      .sceneName = "Veg",
      .buildScene = &buildVeg,
      .floorColor = Color::rgb8(239, 235, 233),
      .farmColor = Color::rgb8(85, 139, 47),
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
      .addUpgradeScreen = &addAs<ShopUpdate, ShopUpdate>,
      .addManager = &addAs<Gamemanager, LevelManagerCore>,
      .addStrip = &addAs<TargetPopUP, TargetPopUpStrip>,
      .addLevelEndScreen = &addAs<FarmGameUI, LevelEndScreen>,
      .linkLevelEndDatabase = &linkLevelEndDb,
      .roles = {ShopRole::UnlockSchedule, ShopRole::TutorialPauses, ShopRole::FarmTutorial, ShopRole::ShopTutorial,
                 ShopRole::FarmSide, ShopRole::FarmView, ShopRole::StationHost, ShopRole::LiveUpgrades,
                 ShopRole::CoinsHelp, ShopRole::ShopItemSeam, ShopRole::ShopStationParts},
      .tuning = &kTuning,
  };
  return row;
}

}  // namespace orchava::scenes
