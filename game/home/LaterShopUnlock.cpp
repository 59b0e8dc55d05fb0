#include "game/home/LaterShopUnlock.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "game/Game.h"
#include "game/farm/FishPond.h"

namespace orchava {

namespace {

// One effect of an applier; s is the row's state or count.
struct Effect {
  enum Op {
    ShowFirst,     // objects 0 .. s+plus-1 of the group shown
    ShowBaskets,   // the same, each made tappable and its first child shown
    HideFirst,     // locks 0 .. s+plus-1 of the group hidden
    ShowVariant,   // variant s of the group shown
    SwapVariant,   // variant 0 hidden, variant s shown
    Show,          // the group's object shown
    SetState,      // states[group] = s + plus
    Hint,          // the first-use hint named group, considered at main level plus
  } op;
  const char* group;
  int plus = 0;
};
using Appliers = std::map<std::string, std::vector<Effect>>;
using Schedule = std::map<int, std::vector<ScheduleWrite>>;
using E = Effect;
using W = ScheduleWrite;

}  // namespace

enum class HintStyle {
  OncePerInstall,  // Grain: the preference is set when the hint shows
  UntilFirstUse,   // Animal, Fruit: shown on every load until the station's first use sets it
};

struct LaterShopUnlockTables {
  int shopNumber;
  Appliers table, unlock, machine;
  HintStyle hints;
  const char* hintSuffix;  // appended to a hint's name to make its preference
  Schedule schedule;
  std::vector<std::string> tapHints;  // the hints SetTapHintShownStatus knows
};

namespace {

// The Animal and Fruit `Unlock` rows ("Pans" and "Plates" are only in the Animal file).
const Appliers kUnlockRows = {
    {"Table", {{E::HideFirst, "totalNoOfPlaces"}, {E::SetState, "freePlates"}}},
    {"Baskets", {{E::ShowFirst, "totalNoOfBaskets"}}},
    {"Pans", {{E::ShowFirst, "totalPans"}, {E::HideFirst, "pansUnlock"}, {E::Hint, "OmletAndFishFryHelp", 6}}},
    {"Plates", {{E::ShowFirst, "totalPlates"}, {E::HideFirst, "platesUnlock"}, {E::SetState, "Plates"}}},
};

// clang-format off
const std::vector<LaterShopUnlockTables>& allTables() {
  static const std::vector<LaterShopUnlockTables> kTables = {
    {kGrainShop,
     {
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
     {}, {}, HintStyle::OncePerInstall, "",
     {
       {2, {{W::Open, "BMachine"}, {W::Open, "BreadPlate"}, {W::State, "BreadPlate", 1}, {W::State, "BMachine", 1}}},
       {4, {{W::Plot, "SSeeds"}, {W::Open, "SSeeds"}, {W::State, "TableBaskets", 1}}},
       {5, {{W::Open, "SMachine"}, {W::Open, "SOil"}, {W::State, "SMachine", 1}}},
       {6, {{W::Open, "Sauce"}}},
       {8, {{W::Plot, "CSeeds"}, {W::Open, "CSeeds"}, {W::State, "TableBaskets", 2}}},
       {9, {{W::Open, "CMachine"}, {W::State, "CMachine", 1}, {W::Open, "Coffee"}}},
       {11, {{W::Plot, "CoSeeds"}, {W::Open, "CoSeeds"}, {W::State, "TableBaskets", 3}}},
       {12, {{W::Open, "PMachine"}, {W::Open, "Popcorn"}, {W::State, "PMachine", 1}}},
     },
     {}},
    {kAnimalShop,
     {}, kUnlockRows,
     {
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
     HintStyle::UntilFirstUse, "Shown",
     {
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
     {"FishcutterHelp", "IceCreamHelp", "OmletAndFishFryHelp", "ShirtMakeHelp", "MilkShakeHelp"}},
    {kFlowerShop,
     {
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
     {}, {}, HintStyle::OncePerInstall, "",
     {
       {2, {{W::Open, "Bokeh"}, {W::Open, "BokehPlace"}}},
       {4, {{W::Plot, "YFlower"}, {W::Open, "YFlower"}, {W::State, "TableBaskets", 1}}},
       {7, {{W::Plot, "PFlower"}, {W::Open, "PFlower"}, {W::State, "TableBaskets", 2}}},
       {8, {{W::Open, "BasketBokeh"}}},
       {11, {{W::Open, "GiftCard"}}},
       {13, {{W::Plot, "WFlower"}, {W::Open, "WFlower"}, {W::State, "TableBaskets", 3}}},
       {15, {{W::Open, "FlowerVaseBokeh"}, {W::Open, "FlowerVaseBokehPlace"}, {W::State, "FlowerVaseBokehPlace", 1}}},
     },
     {}},
    {kFruitShop,
     {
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
     kUnlockRows, {}, HintStyle::UntilFirstUse, "Shown",
     {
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
     {}},
  };
  return kTables;
}
// clang-format on

const LaterShopUnlockTables& tablesOf(int shop) {
  for (const LaterShopUnlockTables& t : allTables())
    if (t.shopNumber == shop) return t;
  return allTables().front();
}

enum Kind { kTable, kUnlock, kMachine };

// Its own active flag is on (a hidden parent may still hide it).
bool switchedOn(ov::GameObject* go) { return go && go->activeSelf(); }

}  // namespace

const std::vector<ScheduleWrite>& scheduleOf(int shopNumber, int level) {
  static const std::vector<ScheduleWrite> kNone;
  const Schedule& s = tablesOf(shopNumber).schedule;
  auto it = s.find(level);
  return it == s.end() ? kNone : it->second;
}

LaterShopUnlock::LaterShopUnlock(int shopNumber) : shop_(shopNumber), tables_(&tablesOf(shopNumber)) {}

void LaterShopUnlock::addTableItem(const std::string& name, int state) {
  tableItems.push_back(name);
  tableItemsState.push_back(state);
}

void LaterShopUnlock::unlockTable() {
  for (std::size_t i = 0; i < tableItems.size() && i < tableItemsState.size(); ++i)
    assaignTableValues(tableItems[i], tableItemsState[i]);
}

void LaterShopUnlock::addUnlockRow(const std::string& name, int count) {
  itemName.push_back(name);
  noOfUnlocked.push_back(count);
}

void LaterShopUnlock::initializeUnlockValues() {
  for (std::size_t i = 0; i < itemName.size() && i < noOfUnlocked.size(); ++i)
    assaignUnlockValues(itemName[i], noOfUnlocked[i]);
}

void LaterShopUnlock::addMachineRow(const std::string& name, int status) {
  machineName.push_back(name);
  machineStatus.push_back(status);
}

void LaterShopUnlock::initializeMachineValues() {
  for (std::size_t i = 0; i < machineName.size() && i < machineStatus.size(); ++i)
    assaignMachineValues(machineName[i], machineStatus[i]);
}

void LaterShopUnlock::assaignTableValues(const std::string& name, int status) { apply(name, status, kTable); }
void LaterShopUnlock::assaignUnlockValues(const std::string& name, int count) { apply(name, count, kUnlock); }
void LaterShopUnlock::assaignMachineValues(const std::string& name, int status) { apply(name, status, kMachine); }

void LaterShopUnlock::apply(const std::string& name, int value, int kind) {
  const Appliers& appliers = kind == kTable ? tables_->table : kind == kUnlock ? tables_->unlock : tables_->machine;
  auto it = appliers.find(name);
  if (it == appliers.end()) return;
  for (const Effect& e : it->second) {
    if (e.op == Effect::SetState) {
      states[e.group] = value + e.plus;
      continue;
    }
    if (e.op == Effect::Hint) {
      showHint(e.group, e.plus);
      continue;
    }
    auto g = objects.find(e.group);
    if (g == objects.end() || g->second.empty()) continue;
    std::vector<ov::Ref<ov::GameObject>>& group = g->second;
    const int size = int(group.size());
    // A stored state or count the scene has no objects for opens what there is.
    auto clamped = [&](int n, int most) {
      int c = std::clamp(n, 0, most);
      if (c != n)
        ov::Debug::logWarning(ov::cat("The ", name, " value ", value, " is outside the scene's ", e.group, " (",
                                      size, "); ", c, " is used"));
      return c;
    };
    switch (e.op) {
      case Effect::ShowFirst:
      case Effect::ShowBaskets: {
        int n = clamped(value + e.plus, size);
        for (int i = 0; i < n; ++i) {
          ov::GameObject* go = group[std::size_t(i)].get();
          setShown(go, true);
          if (e.op != Effect::ShowBaskets || !go) continue;
          if (auto* b = go->getComponent<ov::Button>()) b->interactable = true;
          if (!go->children().empty()) setShown(go->children().front().get(), true);
        }
        break;
      }
      case Effect::HideFirst: {
        int n = clamped(value + e.plus, size);
        for (int i = 0; i < n; ++i) setShown(group[std::size_t(i)].get(), false);
        break;
      }
      case Effect::SwapVariant: setShown(group.front().get(), false); [[fallthrough]];
      case Effect::ShowVariant: setShown(group[std::size_t(clamped(value, size - 1))].get(), true); break;
      case Effect::Show: setShown(group.front().get(), true); break;
      default: break;
    }
  }
}

ov::GameObject* LaterShopUnlock::first(const std::string& group) const {
  auto g = objects.find(group);
  return g == objects.end() || g->second.empty() ? nullptr : g->second.front().get();
}

std::string LaterShopUnlock::hintKey(const std::string& hint) const { return hint + tables_->hintSuffix; }

void LaterShopUnlock::showHint(const std::string& hint, int atMainLevel) {
  LaterShopDBMS* d = db.get();
  if (!d || d->mainLevel != atMainLevel) return;
  ov::GameObject* go = first(hint);
  const std::string key = hintKey(hint);
  if (tables_->hints == HintStyle::OncePerInstall) {
    if (ov::Prefs::getInt(key) != 0) return;
    ov::Prefs::setInt(key, 1);
    if (!switchedOn(go)) setShown(go, true);
    return;
  }
  setShown(go, !switchedOn(go) && ov::Prefs::getInt(key) == 0);
}

void LaterShopUnlock::SetTapHintShownStatus(ov::GameObject* tappedObj) {
  if (!tappedObj) return;
  for (const std::string& hint : tables_->tapHints) {
    if (first(hint) != tappedObj) continue;
    setShown(tappedObj, false);
    ov::Prefs::setInt(hintKey(hint), 1);
    return;
  }
}

void LaterShopUnlock::levelCompleted(int level) {
  LaterShopDBMS* d = db.get();
  if (!d) return;
  for (const ScheduleWrite& w : scheduleOf(shop_, level)) {
    switch (w.kind) {
      case ScheduleWrite::Open: d->unlokItem(w.name); break;
      case ScheduleWrite::State: d->setItemDefalutValue(w.name, w.value); break;
      case ScheduleWrite::Count: d->unlockBasket(w.name, w.value); break;
      case ScheduleWrite::Plot: d->unlockPlot(w.name, 0, 1); break;
    }
  }
}

AnimalUnlock::AnimalUnlock() : LaterShopUnlock(kAnimalShop) {}

void AnimalUnlock::initializeMachineValues() {
  LaterShopUnlock::initializeMachineValues();
  auto fish = states.find("Fish");
  if (FishPond* pond = fishPond.get(); pond && fish != states.end()) pond->setFishPondStatus(fish->second);
}
FruitUnlock::FruitUnlock() : LaterShopUnlock(kFruitShop) {}
FlowerUnlock::FlowerUnlock() : LaterShopUnlock(kFlowerShop) {}
GrainUnlock::GrainUnlock() : LaterShopUnlock(kGrainShop) {}

}  // namespace orchava
