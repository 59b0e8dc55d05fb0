/*
 * Builds one constant profile per shop at compile time from tables that each hold a single
 * difference, and hands it out by shop number. row(i) reads entry i of each table, so a shop is
 * the same column all the way down, and a value typed in the wrong column goes to another shop
 * without an error. The shared customer and drop-plane classes take their differences from the
 * result. A table given fewer than five entries still compiles, with the rest zeroed, while a
 * sixth entry does not.
 */
#include "game/customers/CustomerProfile.h"

namespace orchava {

namespace {

// One line per difference, one column per shop in shop-number order.
template <class T>
using PerShop = std::array<T, 5>;
using Seats = std::array<float, 4>;
using P = PatienceSource;
using K = CodeKey;
using H = CoinHelp;
// The x positions run from left to right, about 205 to 210 units apart. The later shops' seats lie
// 5 or 6 units left of these, for example -255 against -250 and -50 against -44.
constexpr Seats kVegSeats{-250, -44, 165, 370};
constexpr Seats kLaterSeats{-255, -50, 160, 365};

// clang-format off
//                                       1 Veg                 2 Animal                    3 Fruit                    4 Flower                    5 Grain
constexpr PerShop<const char*> kSpawner{"ShopTable",          "AnimalShop",               "FruitShop",               "FlowerShop",               "GrainShop"};
// Spelled exactly like the classes in Customer.h. The compiler does not compare the strings with
// them, so a renamed class needs its entry changed here as well.
constexpr PerShop<const char*> kCustomer{"CustomerController", "AnimalCustomerController", "FruitCustomerController", "FlowerCustomerController", "GrainCustomerController"};
// The same holds for these names and the plane classes in CustomerDropPlane.h.
constexpr PerShop<const char*> kPlane{"ProductPanel",         "AnimalProductPlane",       "FruitProductPlane",       "FlowerProductPlane",       "GrainProductPlane"};
constexpr PerShop<const char*> kPackage{"vegshop",            "animalshop",               "fruitshop",               "flowershop",               "grainshop"};
// spawner
constexpr PerShop<Seats> kSeats{kVegSeats,                    kLaterSeats,                kLaterSeats,               kLaterSeats,                kLaterSeats};
// Read together with the row below: in each column the minimum must stay at or below the maximum.
// Fruit starts at 220 instead of 200 but shares the top of 249, so its range is narrower and its
// slowest customers are faster.
constexpr PerShop<int> kSpeedMin{200,                         200,                        220,                       200,                        200};
constexpr PerShop<int> kSpeedMax{249,                         249,                        249,                       249,                        249};
constexpr PerShop<P> kPatience{P::Tuning,                     P::OrderRow,                P::OrderRow,               P::OrderRow,                P::OrderRow};
constexpr PerShop<bool> kFixedSeat{true,                      false,                      false,                     false,                      false};
constexpr PerShop<bool> kReports{true,                        false,                      false,                     false,                      false};
constexpr PerShop<bool> kCounts{true,                         false,                      false,                     true,                       false};
constexpr PerShop<bool> kClears{false,                        false,                      false,                     false,                      true};
constexpr PerShop<const char*> kTutorialItem{"Tomato",        "Milk",                     "Apple",                   "RFlower",                  "WSeeds"};
// customer
constexpr PerShop<K> kCode{K::Tag,                            K::Tag,                     K::Tag,                    K::Name,                    K::Name};
constexpr PerShop<bool> kAtCreation{true,                     false,                      false,                     false,                      false};
constexpr PerShop<bool> kSettleRight{true,                    false,                      false,                     false,                      false};
constexpr PerShop<bool> kSettleSmooth{true,                   false,                      false,                     false,                      false};
constexpr PerShop<bool> kFirstHelp{true,                      false,                      false,                     false,                      false};
constexpr PerShop<bool> kOrderSize{true,                      false,                      false,                     false,                      false};
constexpr PerShop<bool> kSeatHint{false,                      false,                      false,                     true,                       false};
constexpr PerShop<bool> kClearVoice{true,                     false,                      false,                     false,                      false};
constexpr PerShop<bool> kFarmBar{true,                        false,                      true,                      false,                      false};
constexpr PerShop<bool> kHappyVoice{true,                     false,                      false,                     false,                      false};
constexpr PerShop<bool> kEmojis{true,                         false,                      false,                     false,                      false};
constexpr PerShop<bool> kMustBeShown{false,                   true,                       true,                      true,                       true};
// The shops with true here are the ones whose entries carry a CustomerMenuItem as reservation
// mark; Veg keeps its reservations in the customer's freezItem list instead.
constexpr PerShop<bool> kMenuItems{false,                     true,                       true,                      true,                       true};
// CustomerDropPlane::onDrop tests this before anything else it asks of the profile, so in Veg a
// drop on the plane neither serves nor dims.
constexpr PerShop<bool> kByDrop{false,                        true,                       true,                      true,                       true};
constexpr PerShop<bool> kDimOnAccept{false,                   false,                      false,                     false,                      true};
// Read by CustomerDropPlane::onPointerExit, where true makes an exit without a drag do nothing.
constexpr PerShop<bool> kDimInDrag{false,                     true,                       false,                     false,                      false};
constexpr PerShop<bool> kGreyOnLeave{false,                   true,                       true,                      true,                       true};
// coin pile
constexpr PerShop<float> kPileOffset{85,                      85,                         85,                        80,                         80};
constexpr PerShop<H> kCoinHelp{H::Veg,                        H::None,                    H::None,                   H::None,                    H::Grain};
// True for just the two shops, Veg and Grain, that have a coin help in the row above; a change to
// one row calls for a look at the other.
constexpr PerShop<bool> kHidesHelp{true,                      false,                      false,                     false,                      true};
constexpr PerShop<bool> kHandsOver{true,                      false,                      false,                     false,                      false};
// clang-format on

constexpr CustomerProfile row(std::size_t i) {
  // The shop number counts from 1 and the column from 0, so row(2) is shop 3 with "FruitShop" and
  // a minimum speed of 220. Designated initializers must follow the order in which CustomerProfile
  // declares its members, so a new field goes at the matching place. A field left out here still
  // compiles and silently takes its default.
  return CustomerProfile{
      .shop = int(i) + 1,
      .spawnerClass = kSpawner[i],
      .customerClass = kCustomer[i],
      .dropPlaneClass = kPlane[i],
      .package = kPackage[i],
      .seatX = kSeats[i],
      .speedMin = kSpeedMin[i],
      .speedMax = kSpeedMax[i],
      .patience = kPatience[i],
      .tutorialFixedSeat = kFixedSeat[i],
      .reportsArrivals = kReports[i],
      .countsCreated = kCounts[i],
      .clearsOrderFirst = kClears[i],
      .tutorialItem = kTutorialItem[i],
      .code = kCode[i],
      .setUpAtCreation = kAtCreation[i],
      .settlesOnlyAfterWalkingRight = kSettleRight[i],
      .settlesOnSmoothedTime = kSettleSmooth[i],
      .firstHelpOnReachingTarget = kFirstHelp[i],
      .recordsOrderSize = kOrderSize[i],
      .seatHint = kSeatHint[i],
      .clearsVoiceOnDisable = kClearVoice[i],
      .farmLastCustomerBar = kFarmBar[i],
      .happyVoice = kHappyVoice[i],
      .emojis = kEmojis[i],
      .reservedEntryMustBeShown = kMustBeShown[i],
      .menuItems = kMenuItems[i],
      .servesByDrop = kByDrop[i],
      .dimsOnAccept = kDimOnAccept[i],
      .dimsOnlyDuringDrag = kDimInDrag[i],
      .greysWishBoxOnLeave = kGreyOnLeave[i],
      .pileOffset = kPileOffset[i],
      .coinHelp = kCoinHelp[i],
      .hidesCoinsHelpOnCollect = kHidesHelp[i],
      .handsTutorialOverOnCollect = kHandsOver[i],
  };
}

// The order matters: customerProfile finds a shop by position and does not look at the shop field.
// Being constexpr, the array is ready before any static constructor runs. Another shop needs a row
// here, a larger size here and in PerShop, and a wider range check below.
constexpr std::array<CustomerProfile, 5> kProfiles{row(0), row(1), row(2), row(3), row(4)};

}  // namespace

// Shop 3 gives kProfiles[2]. A number outside 1 to 5, such as 0 or 6, gives the Veg profile
// instead of failing, so a wrong number shows up as Veg behaviour. The range is tested before the
// cast, since 0 - 1 as size_t would be a huge index. The reference stays valid for the whole run,
// so callers may keep its address.
const CustomerProfile& customerProfile(int shop) {
  return shop >= 1 && shop <= 5 ? kProfiles[std::size_t(shop - 1)] : kProfiles[0];
}

}  // namespace orchava
