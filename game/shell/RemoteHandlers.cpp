/*
 * Turns the remote configuration's texts into the game's tuning values.
 * AssignRemoteConfigDelegates hooks each handler of the table to the success event; a handler
 * fetches its key's text, parses it and writes the result to the data holder, the shared panels,
 * the shop and booster data or the preferences. JSON handlers go through parseKey, which keeps the
 * document in the controller until the next parse replaces it. Bad input is reported by exception
 * and no handler catches it, so fields not yet written keep their values while those already
 * written stay changed.
 */
#include "game/shell/RemoteHandlers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"
#include "engine/storage/Prefs.h"
#include "game/ShopRow.h"
#include "game/shell/GameController.h"
#include "game/shell/GameEvents.h"
#include "game/shell/Offers.h"
#include "game/shell/Services.h"

namespace orchava {

using remote::Doc;

// --- reading remote values --------------------------------------------------------------------

int remote::wholeNumber(const std::string& text, const std::string& what) {
  // Surrounding white space is dropped, so " 12 " reads as 12. The casts matter because isspace is
  // undefined for negative char values.
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  const char* first = text.data() + b;
  const char* last = text.data() + e;
  // Blank text means no value was given, which is reported apart from text that is there but
  // malformed.
  if (first == last) throw MissingRemoteValue(what);
  // from_chars does not accept a leading '+', so it is skipped by hand.
  if (*first == '+') ++first;
  // Wider than int so that a number such as 3000000000 still parses and is then refused by the
  // range check.
  long long v = 0;
  // from_chars takes a '-' of its own, so "+-5" would read as -5 without the digit check.
  const bool digitFirst = first != last && std::isdigit(static_cast<unsigned char>(*first));
  // A minus counts only as the very first character. It is let through here so that "-5" is
  // refused as below 0 and not as something other than a number.
  const bool minusFirst = first != last && *first == '-' && first == text.data() + b;
  auto r = std::from_chars(first, last, v);
  // The end pointer must reach the end of the trimmed text: "12abc" and "1.5" stop early and are
  // refused. A lone "+" fails the digit check.
  if (!(digitFirst || minusFirst) || r.ec != std::errc() || r.ptr != last || v < INT_MIN || v > INT_MAX)
    throw RemoteValueError(ov::cat(what, ": \"", text, "\" is not a whole number"));
  // Every remote number is a price, a count, a time or a switch: a negative one would pay the
  // player for a purchase, so the built-in value stays.
  if (v < 0) throw RemoteValueError(ov::cat(what, ": ", v, " is below 0"));
  // The cast loses nothing, since the value is now between 0 and INT_MAX.
  return int(v);
}

// Empty text becomes an empty object, which lets the readers decide: lookUp reports the key as
// absent, while walk simply visits nothing.
Doc remote::parse(const std::string& text, const std::string& key) {
  if (text.empty()) return Doc::object();
  try {
    return Doc::parse(text);
  } catch (const std::exception& e) {
    // The JSON library's own exceptions are turned into RemoteValueError with the key in front, so
    // the message tells which setting was bad.
    throw RemoteValueError(ov::cat(key, ": not JSON (", e.what(), ")"));
  }
}

// Lets a value be written with or without quotes: 5 and "5" both give the text 5, and true gives
// "true". A fraction such as 5.0 keeps its point and is later refused as a whole number. Invalid
// UTF-8 inside a dumped value is replaced instead of throwing.
std::string remote::text(const Doc& member) {
  if (member.is_string()) return member.get<std::string>();
  return member.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

// A pointer to an int member, so that one table can pair remote names with the fields they fill.
template <class Asset>
using IntField = int Asset::*;
// The list only refers to the array behind a braced argument, which lives until the call ends; it
// must not be kept beyond that.
template <class Asset>
using Members = std::initializer_list<std::pair<const char*, IntField<Asset>>>;

// Builds the "key.member" name used in error messages.
std::string where(const char* key, const std::string& member) { return ov::cat(key, ".", member); }

void requireObject(const Doc& doc, const char* key) {
  if (!doc.is_object()) throw RemoteValueError(ov::cat(key, ": not a JSON object"));
}

// Strict reading of one member. An empty object, which is also what an absent key parses to, is
// reported as a missing value; a filled object without the member is an error. The result points
// into doc and is good only while doc lives.
const Doc& lookUp(const Doc& doc, const char* key, const char* member) {
  requireObject(doc, key);
  if (doc.empty()) throw MissingRemoteValue(key);
  auto it = doc.find(member);
  if (it == doc.end()) throw RemoteValueError(ov::cat(key, ": no member \"", member, "\""));
  return *it;
}

// Goes through the value's text, so a quoted number is accepted, and every rule of wholeNumber,
// the refusal of negatives included, holds for JSON members too.
int whole(const Doc& value, const char* key, const std::string& member) {
  return remote::wholeNumber(remote::text(value), where(key, member));
}

// Only the exact text ON counts; "on", true and 1 all read as off.
bool isOn(const Doc& value) { return remote::text(value) == "ON"; }

// For keys whose whole text is the number itself, with no JSON around it.
int plainWhole(const char* key) { return remote::wholeNumber(ov::RemoteConfig::getValue(key), key); }

// Visits the members in their order in the text.
template <class F>
void walk(const Doc& doc, const char* key, F&& visit) {
  // An empty object passes the check and gives no visits, so a handler built on walk leaves its
  // values alone when the key is absent.
  requireObject(doc, key);
  for (auto it = doc.begin(); it != doc.end(); ++it) visit(it.key(), it.value());
}

// Hands the same value back once checked, so callers can bind it in one step.
const Doc& arrayOf(const Doc& value, const char* key, const std::string& member) {
  if (!value.is_array()) throw RemoteValueError(ov::cat(where(key, member), ": not an array"));
  return value;
}

// Exactly the first `count` positions; a shorter array is an error.
template <std::size_t N>
void copyPositions(const Doc& value, std::array<int, N>& out, std::size_t count, const char* key,
                   const std::string& member) {
  // The length is checked before anything is written. Elements beyond count are ignored, and the
  // bound on N keeps a count larger than the target from writing past it.
  const Doc& a = arrayOf(value, key, member);
  if (a.size() < count)
    throw RemoteValueError(ov::cat(where(key, member), ": needs ", count, " elements, has ", a.size()));
  for (std::size_t i = 0; i < count && i < N; ++i) out[i] = whole(a[i], key, ov::cat(member, "[", i, "]"));
}

// Every element the JSON array has, from position 0; positions beyond it keep their values.
void copyLevels(const Doc& value, LevelArray& out, const char* key, const std::string& member) {
  // A shorter array changes only the first levels: with 3 elements, positions 0 to 2 are replaced
  // and the rest keep what they had.
  const Doc& a = arrayOf(value, key, member);
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Checked at each step, so when the array is too long the levels that fit have already been
    // written by the time the error is thrown.
    if (i >= out.size())
      throw RemoteValueError(ov::cat(where(key, member), ": ", a.size(), " elements do not fit the ", out.size(),
                                     " levels"));
    out[i] = whole(a[i], key, ov::cat(member, "[", i, "]"));
  }
}

// The lenient reader: members that are not in the list are skipped, and listed ones the text
// leaves out keep their values. A listed member with a bad number still throws and ends the walk.
template <class Asset>
void walkWholes(const Doc& doc, const char* key, Asset& asset, Members<Asset> members) {
  walk(doc, key, [&](const std::string& name, const Doc& value) {
    for (auto& [m, field] : members)
      if (name == m) asset.*field = whole(value, key, name);
  });
}

// The strict reader: every listed member must be there. Fields are filled in list order, so an
// error at the second leaves the first already replaced.
template <class Asset>
void lookUpWholes(const Doc& doc, const char* key, Asset& asset, Members<Asset> members) {
  for (auto& [m, field] : members) asset.*field = whole(lookUp(doc, key, m), key, m);
}

// Logged on entry, before the handler reads any value, so the line shows that the handler ran and
// not that its values were accepted.
void begin(const char* name) { ov::Debug::log(ov::cat(name, " === OK")); }

}  // namespace

// --- the handlers -----------------------------------------------------------------------------

DataHolder& RemoteHandlers::dh() { return *gc_.dataHolder; }

// The text is parsed before the assignment, so a parse error leaves the previous document in
// place. The returned reference points into the controller's document and ends with the next
// parseKey call, so a handler must finish with one key before parsing another.
const Doc& RemoteHandlers::parseKey(const char* key) {
  gc_.data = std::make_shared<Doc>(remote::parse(ov::RemoteConfig::getValue(key), key));
  return *gc_.data;
}

// For keys whose JSON object holds a single number under the key's own name, as in
// {"WatchVideoDiamondCount": 2}, which stores 2 in the given field.
void RemoteHandlers::ownNamedWhole(const char* handler, const char* key, int DataHolder::*field) {
  begin(handler);
  lookUpWholes<DataHolder>(parseKey(key), key, dh(), {{key, field}});
}

// Both numbers are first read into the data holder, so a bad timeout throws before either
// preference is touched and the mirrored pair is never half new.
void RemoteHandlers::AssignLaunchAdRemoteConfigValues() {
  begin("AssignLaunchAdRemoteConfigValues");
  dh().LaunchAdStatusInRemoteConfig = plainWhole("LaunchAdStatus");
  dh().LaunchAdTimeout = plainWhole("LaunchAdTimeoutInSeconds");
  // Mirrors for the next launch's advertisement; the store saves them with its next save.
  ov::Prefs::setInt(kLaunchAdStatusPref, plainWhole("LaunchAdStatus"));
  ov::Prefs::setInt(kLaunchAdTimeoutPref, plainWhole("LaunchAdTimeoutInSeconds"));
}

// The codes stay text, so the remote side may send them as numbers or as strings.
void RemoteHandlers::AssignGameLatestVersionCodeRemoteConfigValues() {
  begin("AssignGameLatestVersionCodeRemoteConfigValues");
  const char* key = "game_latest_version_code";
  const Doc& d = parseKey(key);
  dh().android_latest_version_code = remote::text(lookUp(d, key, "android_latest_version_code"));
  dh().iOS_latest_version_code = remote::text(lookUp(d, key, "iOS_latest_version_code"));
}

void RemoteHandlers::AssignInAppReviewsRemoteConfigValues() {
  begin("AssignInAppReviewsRemoteConfigValues");
  const char* key = "in_app_review_status";
  // Anything but ON switches the reviews off, but an absent key throws and leaves the flag as it
  // was.
  dh().in_app_review_status = isOn(lookUp(parseKey(key), key, "in_app_review_status"));
}

void RemoteHandlers::AssignOffersRemoteConfigValues() {
  begin("AssignOffersRemoteConfigValues");
  const char* key = "offers_remote_config";
  const Doc& d = parseKey(key);
  requireObject(d, key);
  ov::Debug::log(ov::cat("keys.Length == ", d.size()));
  Offers* o = services::live<Offers>();
  // The values belong to the shared panels service, so without a live one there is nowhere to put
  // them; the check comes before the first write.
  if (!o) throw RemoteValueError("offers_remote_config: the shared panels service is not there");
  // Static, so the array behind the list lives as long as the list itself.
  static const std::initializer_list<std::pair<const char*, int Offers::*>> members = {
      {"FreeVideoStatus", &Offers::freeVideoStatus},   {"DoubleCoinsStatus", &Offers::doubleCoinsStatus},
      {"DailyReward", &Offers::dailyReward},           {"Notifications", &Offers::notifications},
      {"AdvancedNotifications", &Offers::advancedNotification}, {"Achievements", &Offers::achievementStatus},
  };
  walk(d, key, [&](const std::string& name, const Doc& value) {
    for (auto& [m, field] : members)
      if (name == m) o->*field = whole(value, key, name);
  });
  // Raised only after every member was stored: a bad number has already thrown by now, and an
  // absent key's empty object leaves the flag alone.
  if (!d.empty()) o->isJsonDownloaded = true;
  ov::Debug::log("completed remote config == ");
}

// Read leniently: coins and gems can be sent separately, and the one left out keeps its amount.
void RemoteHandlers::AssignFirstTimeFreeGemsAndCoinsValues() {
  begin("AssignFirstTimeFreeGemsAndCoinsValues");
  const char* key = "first_time_free_gems_and_coins";
  walkWholes<DataHolder>(parseKey(key), key, dh(),
                         {{"coins", &DataHolder::FirstTimeFreeCoins}, {"gems", &DataHolder::FirstTimeFreeGems}});
}

void RemoteHandlers::AssaignShopValues() {
  begin("AssaignShopValues");
  const char* key = "Shops";
  struct Prices {
    const char* member;
    IntField<DataHolder> coins, gems;
  };
  // Ties each remote shop name to its two price fields. The Veg shop has no entry, so a price sent
  // for it is ignored.
  static const Prices shops[] = {
      {"Animal", &DataHolder::AnimalShopUnlockCoins, &DataHolder::AnimalShopUnlockGems},
      {"Fruit", &DataHolder::FruitShopUnlockCoins, &DataHolder::FruitShopUnlockGems},
      {"Grain", &DataHolder::GrainShopUnlockCoins, &DataHolder::GrainShopUnlockGems},
      {"Flower", &DataHolder::FlowerShopUnlockCoins, &DataHolder::FlowerShopUnlockGems},
  };
  walk(parseKey(key), key, [&](const std::string& name, const Doc& value) {
    for (auto& s : shops) {
      if (name != s.member) continue;
      // The pair is read into a local array first, so a bad gem price leaves the coin price
      // unchanged too. Position 0 is coins and position 1 is gems: [500, 20] asks for 500 coins or
      // gems of 20 in the matching fields.
      std::array<int, 2> price{};
      copyPositions(value, price, 2, key, name);
      dh().*s.coins = price[0];
      dh().*s.gems = price[1];
    }
  });
}

namespace {
// Each shop's level array in the remote table, under its row's name.
template <class Copy>
void eachShopLevels(GameController& gc, LevelArray ShopLevels::*levels, Copy copy) {
  // Shops without tuning have no remote levels and are left out. The order matters when copy
  // throws: shops sorted before the bad one are already updated, those after it keep their levels.
  std::vector<const ShopRow*> rows;
  for (const ShopRow& row : ShopRows::all())
    if (row.tuning) rows.push_back(&row);
  // A stable sort keeps shops with an equal remoteOrder in the order of the shop table.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ShopRow* a, const ShopRow* b) { return a->tuning->remoteOrder < b->tuning->remoteOrder; });
  // The member pointer picks which of the shop's level arrays is filled, so targets and times
  // share this one walk.
  for (const ShopRow* row : rows) copy(row->tuning->remoteName, gc.levelsFor(row->number).*levels);
}
}  // namespace

void RemoteHandlers::AssaignShopsLevelTargetData() {
  begin("AssaignShopsLevelTargetData");
  const char* key = "LevelTarget";
  const Doc& d = parseKey(key);
  // Each tuned shop must have its array: lookUp throws at the first one left out, and the shops
  // after it are not read.
  eachShopLevels(gc_, &ShopLevels::target, [&](const char* member, LevelArray& levels) {
    copyLevels(lookUp(d, key, member), levels, key, member);
  });
}

void RemoteHandlers::AssaignShopsLevelTimeData() {
  begin("AssaignShopsLevelTimeData");
  const char* key = "LevelTime";
  const Doc& d = parseKey(key);
  // Same walk as for the targets, with the time arrays; the shops' names come from the same rows,
  // so both keys must use the same member names.
  eachShopLevels(gc_, &ShopLevels::time, [&](const char* member, LevelArray& levels) {
    copyLevels(lookUp(d, key, member), levels, key, member);
  });
}

void RemoteHandlers::AssaignBonusGems() {
  begin("AssaignBonusGems");
  const char* key = "BonusGems";
  // Only VegShop is taken from the object; members for other shops are ignored.
  walkWholes<ShopData>(parseKey(key), key, *gc_.vegShopData, {{"VegShop", &ShopData::bonusGems}});
}

void RemoteHandlers::AssaignUserEngagement() {
  begin("AssaignUserEngagement");
  const char* key = "UserEngagement";
  // The remote name and the field differ: BoosterVideoLimit sets FreeBoosterLimit.
  walkWholes<DataHolder>(parseKey(key), key, dh(), {{"BoosterVideoLimit", &DataHolder::FreeBoosterLimit}});
}

void RemoteHandlers::AssignBoosterValues() {
  begin("AssignBoosterValues");
  const char* key = "booster";
  InAppHolder& packs = *gc_.inappData;
  // Boosters 1 to 3 are single numbers, while 7 to 9 are arrays of at least two. Other names are
  // skipped, and boosters the text leaves out keep their values.
  walk(parseKey(key), key, [&](const std::string& name, const Doc& value) {
    if (name == "Booster1") packs.Booster1 = whole(value, key, name);
    else if (name == "Booster2") packs.Booster2 = whole(value, key, name);
    else if (name == "Booster3") packs.Booster3 = whole(value, key, name);
    else if (name == "Booster7") copyPositions(value, packs.Booster7, 2, key, name);
    else if (name == "Booster8") copyPositions(value, packs.Booster8, 2, key, name);
    else if (name == "Booster9") copyPositions(value, packs.Booster9, 2, key, name);
  });
}

void RemoteHandlers::AssignOffersResetForNoOfDaysValues() {
  begin("AssignOffersResetForNoOfDaysValues");
  const char* key = "OffersResetForNoOfDays";
  // Kept as text and not checked as a number here, so whoever uses it has to handle any content.
  dh().OffersResetForNoOfDays = remote::text(lookUp(parseKey(key), key, "OffersResetForNoOfDays"));
}

// Read leniently, like the other shops' preparing times below: an object that names only some
// crops changes just those, and an absent key changes none.
void RemoteHandlers::AssignVegitableShopFarmPreparingTimeValues() {
  begin("AssignVegitableShopFarmPreparingTimeValues");
  const char* key = "vegitableshop_farm_preparing_time";
  walkWholes<DataHolder>(parseKey(key), key, dh(),
                         {{"TomatoPreparingTime", &DataHolder::TomatoPreparingTime},
                          {"CarrotPreparingTime", &DataHolder::CarrotPreparingTime},
                          {"BrinjalPreparingTime", &DataHolder::BrinjalPreparingTime},
                          {"CornPreparingTime", &DataHolder::CornPreparingTime},
                          {"PotatoPreparingTime", &DataHolder::PotatoPreparingTime},
                          {"CucumberPreparingTime", &DataHolder::CucumberPreparingTime}});
}

void RemoteHandlers::AssignFlowerShopFarmPreparingTimeValues() {
  begin("AssignFlowerShopFarmPreparingTimeValues");
  const char* key = "flowershop_farm_preparing_time";
  walkWholes<DataHolder>(parseKey(key), key, dh(),
                         {{"RFlowerPreparingTime", &DataHolder::RFlowerPreparingTime},
                          {"YFlowerPreparingTime", &DataHolder::YFlowerPreparingTime},
                          {"PFlowerPreparingTime", &DataHolder::PFlowerPreparingTime},
                          {"WFlowerPreparingTime", &DataHolder::WFlowerPreparingTime}});
}

void RemoteHandlers::AssignFruitShopFarmPreparingTimeValues() {
  begin("AssignFruitShopFarmPreparingTimeValues");
  const char* key = "fruitshop_farm_preparing_time";
  walkWholes<DataHolder>(parseKey(key), key, dh(),
                         {{"ApplePreparingTime", &DataHolder::ApplePreparingTime},
                          {"MangoPreparingTime", &DataHolder::MangoPreparingTime},
                          {"GrapePreparingTime", &DataHolder::GrapePreparingTime},
                          {"BananaPreparingTime", &DataHolder::BananaPreparingTime},
                          {"BerrysPreparingTime", &DataHolder::BerrysPreparingTime}});
}

void RemoteHandlers::AssignGrainShopFarmPreparingTimeValues() {
  begin("AssignGrainShopFarmPreparingTimeValues");
  const char* key = "grainshop_farm_preparing_time";
  walkWholes<DataHolder>(parseKey(key), key, dh(),
                         {{"WSeedsPreparingTime", &DataHolder::WSeedsPreparingTime},
                          {"SSeedsPreparingTime", &DataHolder::SSeedsPreparingTime},
                          {"CSeedsPreparingTime", &DataHolder::CSeedsPreparingTime},
                          {"CoSeedsPreparingTime", &DataHolder::CoSeedsPreparingTime}});
}

void RemoteHandlers::AssignAnimalShopFarmPreparingTimeValues() {
  begin("AssignAnimalShopFarmPreparingTimeValues");
  const char* key = "animalshop_farm_preparing_time";
  walkWholes<DataHolder>(parseKey(key), key, dh(),
                         {{"CowFoodPreparingTime", &DataHolder::CowFoodPreparingTime},
                          {"HenFoodPreparingTime", &DataHolder::HenFoodPreparingTime},
                          {"SheepFoodPreparingTime", &DataHolder::SheepFoodPreparingTime}});
}

void RemoteHandlers::AssignFreeGemsEveryLevelCompleteValues() {
  begin("AssignFreeGemsEveryLevelCompleteValues");
  const char* key = "free_gems_every_level";
  // The member's name differs from both the key and the field, and the value is stored as text
  // without a number check.
  dh().FreeGemsEveryLevelComplete = remote::text(lookUp(parseKey(key), key, "FreeGemsOnLevelComplete"));
}

void RemoteHandlers::AssignGameContinueRequiredGemsValues() {
  begin("AssignGameContinueRequiredGemsValues");
  const char* key = "continue_game_require_gems";
  // Strict: an object without gamecontinue throws, and the built-in price stays.
  lookUpWholes<DataHolder>(parseKey(key), key, dh(), {{"gamecontinue", &DataHolder::ContinueGameRequiredGems}});
}

void RemoteHandlers::AssignDailyRewardsCoinsCountValues() {
  ownNamedWhole("AssignDailyRewardsCoinsCountValues", "DailyRewardsCoinsCount", &DataHolder::DailyRewardsCoinsCount);
}

void RemoteHandlers::AssignDailyRewardsDiamondCountValues() {
  ownNamedWhole("AssignDailyRewardsDiamondCountValues", "DailyRewardsDiamondCount", &DataHolder::DailyRewardsDiamondCount);
}

void RemoteHandlers::AssignGameOverDiamondVideoAdStatusValues() {
  begin("AssignGameOverDiamondVideoAdStatusValues");
  const char* key = "GameOverDiamondVideoAdStatus";
  // The member carries the key's own name, as in ownNamedWhole, but the value is a text and so
  // cannot go through that number reader.
  dh().GameOverDiamondVideoAdStatus = remote::text(lookUp(parseKey(key), key, key));
}

void RemoteHandlers::AssignWatchVideoDiamondCountValues() {
  ownNamedWhole("AssignWatchVideoDiamondCountValues", "WatchVideoDiamondCount", &DataHolder::WatchVideoDiamondCount);
}

void RemoteHandlers::AssignGameOverMaxDiamondAvailableValues() {
  ownNamedWhole("AssignGameOverMaxDiamondAvailableValues", "GameOverMaxDiamondAvailable", &DataHolder::GameOverMaxDiamondAvailable);
}

void RemoteHandlers::AssignDailyFreeDiamondsLimitValues() {
  ownNamedWhole("AssignDailyFreeDiamondsLimitValues", "DailyFreeDiamondsLimit", &DataHolder::DailyFreeDiamondsLimit);
}

// Picks how a lost level can be continued, and whether it can at all. With AutoMode OFF and both
// VideoAd and Diamond ON, the mode becomes VideoAd and the status ON. With all three OFF, the
// status becomes OFF and the mode keeps its old name.
void RemoteHandlers::AssignContinueGameStatusValues() {
  begin("AssignContinueGameStatusValues");
  const char* key = "ContinueGameMode";
  const Doc& d = parseKey(key);
  // Looks the switch up afresh on each call; a switch that is not in the object throws, and
  // evaluation reaches only as many as the conditions need.
  auto sw = [&](const char* m) { return remote::text(lookUp(d, key, m)); };
  // The first mode switched on wins, in this order; none on keeps the mode.
  if (sw("AutoMode") == "ON") dh().ContinueGameMode = "AutoMode";
  else if (sw("VideoAd") == "ON") dh().ContinueGameMode = "VideoAd";
  else if (sw("Diamond") == "ON") dh().ContinueGameMode = "Diamond";
  // One switch ON is enough for ON, but OFF needs all three to say exactly OFF. Any other mix,
  // such as one spelled "off", keeps the status as it was.
  if (sw("VideoAd") == "ON" || sw("Diamond") == "ON" || sw("AutoMode") == "ON") dh().ContinueGameStatus = "ON";
  else if (sw("VideoAd") == "OFF" && sw("Diamond") == "OFF" && sw("AutoMode") == "OFF") dh().ContinueGameStatus = "OFF";
  // Read last, so the mode and status are already stored if the attempt count turns out to be bad.
  lookUpWholes<DataHolder>(d, key, dh(), {{"NoOfAutoModeAttempts", &DataHolder::ContinueGameAutoModeAttempt}});
}

void RemoteHandlers::AssignGameOverDoubleDiamondsStatusValues() {
  begin("AssignGameOverDoubleDiamondsStatusValues");
  // Plain text, not JSON: an absent key's empty text simply gives false, where the switches read
  // through lookUp would throw and keep their value. White space around ON is not trimmed.
  dh().GameOverDoubleDiamondsEnabled = ov::RemoteConfig::getValue("GameOverDoubleDiamonds") == "ON";
}

void RemoteHandlers::AssignBoostersHelpAtLevelNo() {
  begin("AssignBoostersHelpAtLevelNo");
  dh().ShowBoostersHelpAtLevelNo = plainWhole("ShowBoostersHelpAtLevelNo");
}

void RemoteHandlers::AssignSwipeFunctionalityStatus() {
  begin("AssignSwipeFunctionalityStatus");
  const char* key = "SwipeFunctionality";
  // The member's name is longer than its key, so the two cannot share one constant.
  dh().isSwipeFunctionalityEnabled = isOn(lookUp(parseKey(key), key, "SwipeFunctionalityStatus"));
}

void RemoteHandlers::AssignOutOfTimeOrCustomersPanelValues() {
  begin("AssignOutOfTimeOrCustomersPanelValues");
  const char* key = "OutOfTimeOrCustomersPanelValues";
  // Strict for both members: the seconds are stored first, and stay stored if the customers then
  // fail.
  lookUpWholes<DataHolder>(parseKey(key), key, dh(),
                           {{"ExtraTimeInSeconds", &DataHolder::OutOfTimeOrCustomersPanelExtraTimeInSeconds},
                            {"ExtraCustomers", &DataHolder::OutOfTimeOrCustomersPanelExtraCustomers}});
}

void RemoteHandlers::AssignCustomerPatienceTimeInSeconds() {
  begin("AssignCustomerPatienceTimeInSeconds");
  dh().CustomerPatienceTimeInSeconds = plainWhole("CustomerPatienceTimeInSeconds");
}

void RemoteHandlers::AssignContinueGameChallengeStatusValues() {
  begin("AssignContinueGameChallengeStatusValues");
  const char* key = "ContinueGameChallengeStatus";
  // Key and member have the same name; a value other than ON turns the challenge off.
  dh().ContinueGameChallengeStatus = isOn(lookUp(parseKey(key), key, key));
}

void RemoteHandlers::AssignContinueGameChallengeRewardsValues() {
  begin("AssignContinueGameChallengeRewardsValues");
  const char* key = "ContinueGameChallengeRewards";
  using Reward = std::array<int, 3> DataHolder::*;
  // Each level range maps to a three-number array in the data holder. The table is static because
  // the member pointers never change.
  static const std::pair<const char*, Reward> rewards[] = {
      {"Level11to16Reward", &DataHolder::Level11to16Reward}, {"Level17to22Reward", &DataHolder::Level17to22Reward},
      {"Level23to28Reward", &DataHolder::Level23to28Reward}, {"Level29to34Reward", &DataHolder::Level29to34Reward},
      {"Level35to40Reward", &DataHolder::Level35to40Reward},
  };
  walk(parseKey(key), key, [&](const std::string& name, const Doc& value) {
    // A range needs at least three numbers, and further ones are ignored. Too short an array
    // throws before its own range is touched, but ranges visited earlier have already been
    // replaced.
    for (auto& [m, field] : rewards)
      if (name == m) copyPositions(value, dh().*field, 3, key, name);
  });
}

void RemoteHandlers::AssignUnlockNewShopRewardValues() {
  begin("AssignUnlockNewShopRewardValues");
  const char* key = "unlock_new_shop_reward";
  // Both amounts are required here, unlike the first-time gift, which accepts either alone.
  lookUpWholes<DataHolder>(parseKey(key), key, dh(),
                           {{"Coins", &DataHolder::unlock_new_shop_reward_coins},
                            {"Gems", &DataHolder::unlock_new_shop_reward_gems}});
}

void RemoteHandlers::AssignAchievementRewardValues() {
  begin("AssignAchievementRewardValues");
  const char* key = "achievement_reward_gems";
  lookUpWholes<DataHolder>(parseKey(key), key, dh(), {{"Gems", &DataHolder::achievement_reward_gems_count}});
}

void RemoteHandlers::AssignEmojiStatusValues() {
  begin("AssignEmojiStatusValues");
  // Any JSON text, an absent key's empty text too, switches the mood bubbles off for the run.
  parseKey("Emojis");
  // Reached only when parseKey did not throw, so text that is not JSON leaves the status as it
  // was. The content itself is never looked at.
  dh().EmojiStatus = false;
}

void RemoteHandlers::AssignAppOpenAdStatusValues() {
  begin("AssignAppOpenAdStatusValues");
  dh().AppOpenAd = plainWhole("AppOpenAdStatus");
  // Mirrored to a preference as the launch advertisement's values are. The number was already
  // accepted on the line before, so a bad one never reaches the preference.
  ov::Prefs::setInt(kAppOpenAdPref, plainWhole("AppOpenAdStatus"));
}

void RemoteHandlers::Assign_interstitial_home_button_click_value() {
  const char* key = "interstitial_home_button_click";
  // Logs the key, which here is not the handler's own name.
  begin(key);
  dh().interstitial_home_button_click = plainWhole(key);
  ov::Prefs::setInt(kInterstitialHomePref, plainWhole(key));
}

void RemoteHandlers::Assign_rewarded_video_upgrade_page_value() {
  const char* key = "rewarded_video_upgrade_page";
  begin(key);
  // The data holder takes the number first and the preference follows, so a refused value changes
  // neither.
  dh().rewarded_video_upgrade_page = plainWhole(key);
  ov::Prefs::setInt(kUpgradePageVideoPref, plainWhole(key));
}

void RemoteHandlers::AssignUIControlValues() {
  begin("AssignUIControlValues");
  const char* key = "UIControls";
  // Both switches are numbers, not ON or OFF, and both must be present.
  lookUpWholes<DataHolder>(parseKey(key), key, dh(),
                           {{"SkipKitchenUpgradePanel", &DataHolder::SkipKitchenUpgradePanel},
                            {"ShowDailyRewardsPanel", &DataHolder::ShowDailyRewardsPanel}});
}

void RemoteHandlers::AssignSpinnerRewardValues() {
  begin("AssignSpinnerRewardValues");
  const char* key = "spinner_rewards";
  static const char* segments[] = {"0_Coin", "1_Diamond", "2_ExtraCrop", "3_Diamond",
                                   "4_Vip",  "5_Coin",    "6_Diamond",   "7_FreezeTimer"};
  const Doc& d = parseKey(key);
  // The digit that starts each name is its index in SpinnerReward, so "3_Diamond" fills position
  // 3. All eight are required and all are whole numbers, "4_Vip" included; the names must stay in
  // index order.
  for (std::size_t i = 0; i < 8; ++i) dh().SpinnerReward[i] = whole(lookUp(d, key, segments[i]), key, segments[i]);
}

void RemoteHandlers::AssignShopUnlockOrderValues() {
  begin("AssignShopUnlockOrderValues");
  const char* key = "ShopUnlockOrder";
  static const char* places[] = {"1", "2", "3", "4"};
  const Doc& d = parseKey(key);
  // Remote places count from 1 and the array from 0: place "1" fills position 0 and "4" fills
  // position 3. The entries are stored as text without a check that they name a shop or differ
  // from each other.
  for (std::size_t i = 0; i < 4; ++i) dh().ShopUnlockOrder[i] = remote::text(lookUp(d, key, places[i]));
}

// --- the order of the success event -----------------------------------------------------------

const std::array<RemoteHandlers::Entry, 42>& RemoteHandlers::table() {
  using H = RemoteHandlers;
  // Row order is the order in which handlers are added to the event. The array size is fixed by
  // hand: an extra row does not compile unless the count is raised, while a count larger than the
  // rows would leave blank entries that still get registered.
  static const std::array<Entry, 42> t = {{
      {"AssignLaunchAdRemoteConfigValues", &H::AssignLaunchAdRemoteConfigValues},
      {"AssignGameLatestVersionCodeRemoteConfigValues", &H::AssignGameLatestVersionCodeRemoteConfigValues},
      {"AssignInAppReviewsRemoteConfigValues", &H::AssignInAppReviewsRemoteConfigValues},
      {"AssignOffersRemoteConfigValues", &H::AssignOffersRemoteConfigValues},
      {"AssignFirstTimeFreeGemsAndCoinsValues", &H::AssignFirstTimeFreeGemsAndCoinsValues},
      {"AssaignShopValues", &H::AssaignShopValues},
      {"AssaignShopsLevelTargetData", &H::AssaignShopsLevelTargetData},
      {"AssaignShopsLevelTimeData", &H::AssaignShopsLevelTimeData},
      {"AssaignBonusGems", &H::AssaignBonusGems},
      {"AssaignUserEngagement", &H::AssaignUserEngagement},
      {"AssignBoosterValues", &H::AssignBoosterValues},
      {"AssignOffersResetForNoOfDaysValues", &H::AssignOffersResetForNoOfDaysValues},
      {"AssignVegitableShopFarmPreparingTimeValues", &H::AssignVegitableShopFarmPreparingTimeValues},
      {"AssignFlowerShopFarmPreparingTimeValues", &H::AssignFlowerShopFarmPreparingTimeValues},
      {"AssignFruitShopFarmPreparingTimeValues", &H::AssignFruitShopFarmPreparingTimeValues},
      {"AssignGrainShopFarmPreparingTimeValues", &H::AssignGrainShopFarmPreparingTimeValues},
      {"AssignAnimalShopFarmPreparingTimeValues", &H::AssignAnimalShopFarmPreparingTimeValues},
      {"AssignFreeGemsEveryLevelCompleteValues", &H::AssignFreeGemsEveryLevelCompleteValues},
      {"AssignGameContinueRequiredGemsValues", &H::AssignGameContinueRequiredGemsValues},
      {"AssignDailyRewardsCoinsCountValues", &H::AssignDailyRewardsCoinsCountValues},
      {"AssignDailyRewardsDiamondCountValues", &H::AssignDailyRewardsDiamondCountValues},
      {"AssignGameOverDiamondVideoAdStatusValues", &H::AssignGameOverDiamondVideoAdStatusValues},
      {"AssignWatchVideoDiamondCountValues", &H::AssignWatchVideoDiamondCountValues},
      {"AssignGameOverMaxDiamondAvailableValues", &H::AssignGameOverMaxDiamondAvailableValues},
      {"AssignDailyFreeDiamondsLimitValues", &H::AssignDailyFreeDiamondsLimitValues},
      {"AssignContinueGameStatusValues", &H::AssignContinueGameStatusValues},
      {"AssignGameOverDoubleDiamondsStatusValues", &H::AssignGameOverDoubleDiamondsStatusValues},
      {"AssignBoostersHelpAtLevelNo", &H::AssignBoostersHelpAtLevelNo},
      {"AssignSwipeFunctionalityStatus", &H::AssignSwipeFunctionalityStatus},
      {"AssignOutOfTimeOrCustomersPanelValues", &H::AssignOutOfTimeOrCustomersPanelValues},
      {"AssignCustomerPatienceTimeInSeconds", &H::AssignCustomerPatienceTimeInSeconds},
      {"AssignContinueGameChallengeStatusValues", &H::AssignContinueGameChallengeStatusValues},
      {"AssignContinueGameChallengeRewardsValues", &H::AssignContinueGameChallengeRewardsValues},
      {"AssignUnlockNewShopRewardValues", &H::AssignUnlockNewShopRewardValues},
      {"AssignAchievementRewardValues", &H::AssignAchievementRewardValues},
      {"AssignEmojiStatusValues", &H::AssignEmojiStatusValues},
      {"AssignAppOpenAdStatusValues", &H::AssignAppOpenAdStatusValues},
      {"Assign_interstitial_home_button_click_value", &H::Assign_interstitial_home_button_click_value},
      {"Assign_rewarded_video_upgrade_page_value", &H::Assign_rewarded_video_upgrade_page_value},
      {"AssignUIControlValues", &H::AssignUIControlValues},
      {"AssignSpinnerRewardValues", &H::AssignSpinnerRewardValues},
      {"AssignShopUnlockOrderValues", &H::AssignShopUnlockOrderValues},
  }};
  return t;
}

const std::array<const char*, 43>& RemoteHandlers::keys() {
  // One more than the handlers, because the launch advertisement's handler reads two keys and each
  // other handler reads one. The order follows the table. A new handler's key belongs here too,
  // with the count raised, since unfilled places would be null pointers.
  static const std::array<const char*, 43> k = {
      "LaunchAdStatus",
      "LaunchAdTimeoutInSeconds",
      "game_latest_version_code",
      "in_app_review_status",
      "offers_remote_config",
      "first_time_free_gems_and_coins",
      "Shops",
      "LevelTarget",
      "LevelTime",
      "BonusGems",
      "UserEngagement",
      "booster",
      "OffersResetForNoOfDays",
      "vegitableshop_farm_preparing_time",
      "flowershop_farm_preparing_time",
      "fruitshop_farm_preparing_time",
      "grainshop_farm_preparing_time",
      "animalshop_farm_preparing_time",
      "free_gems_every_level",
      "continue_game_require_gems",
      "DailyRewardsCoinsCount",
      "DailyRewardsDiamondCount",
      "GameOverDiamondVideoAdStatus",
      "WatchVideoDiamondCount",
      "GameOverMaxDiamondAvailable",
      "DailyFreeDiamondsLimit",
      "ContinueGameMode",
      "GameOverDoubleDiamonds",
      "ShowBoostersHelpAtLevelNo",
      "SwipeFunctionality",
      "OutOfTimeOrCustomersPanelValues",
      "CustomerPatienceTimeInSeconds",
      "ContinueGameChallengeStatus",
      "ContinueGameChallengeRewards",
      "unlock_new_shop_reward",
      "achievement_reward_gems",
      "Emojis",
      "AppOpenAdStatus",
      "interstitial_home_button_click",
      "rewarded_video_upgrade_page",
      "UIControls",
      "spinner_rewards",
      "ShopUnlockOrder",
  };
  return k;
}

// --- the controller's side --------------------------------------------------------------------

void GameController::AssignRemoteConfigDelegates() {
  // The event may outlive the controller, so the callbacks hold a Ref instead of a raw pointer.
  ov::Ref<GameController> self(this);
  for (const auto& e : RemoteHandlers::table())
    GameEvents::RemoteConfigSuccess().add(e.name, [self, run = e.run] {
      // A controller that is gone makes the callback do nothing. The handlers object is built anew
      // for each call; what must last, such as the parsed document, is kept in the controller.
      if (GameController* gc = self.get()) (RemoteHandlers(*gc).*run)();
    });
}

}  // namespace orchava
