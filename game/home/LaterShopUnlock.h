#pragma once
// The later shops' unlock schedules (GrainUnlock, AnimalUnlock, FlowerUnlock, FruitUnlock): when
// the scene starts they turn the unlock rows the shop's database manager reads into stations on
// the floor (baskets, plates, machine variants per state, locks, first-use hints); at the first
// clear of a level they write that level's openings into the shop's file, which show at the
// scene's next load (the level-end screen always leaves through the loader scene).
//
// The four are one runner over the shop's tables, which its row file fills: per row name the
// effects of the appliers, and per level the writes of the schedule. Effects act on the scene
// objects in `objects`, named after the controller's fields ("BreadMaker", "breadPlates",
// "totalNoOfBaskets", ...), which the shops' floors fill; a group the scene does not have is
// skipped. States the applier sets for the sprite lookups and basket hubs are kept in `states`
// (for example "SOil" and the free table plates, "freePlates"), where those read them.
//
// Of the tutorial side only SetTapHintShownStatus is here.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/persistence/LaterShopDBMS.h"

namespace orchava {

class FishPond;

// One effect of an applier; s is the row's state or count.
struct UnlockEffect {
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

// One write of a schedule.
struct ScheduleWrite {
  enum Kind { Open, State, Count, Plot } kind;
  std::string name;
  int value = 0;  // the state or count; plots open Id 0
  bool operator==(const ScheduleWrite&) const = default;
};

using UnlockAppliers = std::map<std::string, std::vector<UnlockEffect>>;
using UnlockWrites = std::map<int, std::vector<ScheduleWrite>>;

enum class HintStyle {
  OncePerInstall,  // Grain: the preference is set when the hint shows
  UntilFirstUse,   // Animal, Fruit: shown on every load until the station's first use sets it
};

// A shop's unlock tables, in its row file.
struct LaterShopUnlockTables {
  UnlockAppliers table, unlock, machine;
  HintStyle hints = HintStyle::OncePerInstall;
  const char* hintSuffix = "";  // appended to a hint's name to make its preference
  UnlockWrites schedule;
  std::vector<std::string> tapHints;  // the hints SetTapHintShownStatus knows
};

// The Animal and Fruit `Unlock` appliers, which the two files share.
const UnlockAppliers& sharedUnlockRows();

class LaterShopUnlock : public ov::Component, public LaterShopUnlockRows {
 public:
  explicit LaterShopUnlock(int shopNumber);
  int shopNumber() const { return shop_; }

  ov::Ref<LaterShopDBMS> db;

  // The rows handed over at scene start, in row order.
  std::vector<std::string> tableItems;
  std::vector<int> tableItemsState;
  std::vector<std::string> itemName;
  std::vector<int> noOfUnlocked;
  std::vector<std::string> machineName;
  std::vector<int> machineStatus;

  // The scene's objects by field name; each group in its opening (or state) order.
  std::map<std::string, std::vector<ov::Ref<ov::GameObject>>> objects;
  // What the appliers set for the stations and sprite lookups.
  std::map<std::string, int> states;

  // --- rows from the database manager ---
  void addTableItem(const std::string& name, int state) override;
  void unlockTable() override;
  void addUnlockRow(const std::string& name, int count) override;
  void initializeUnlockValues() override;
  void addMachineRow(const std::string& name, int status) override;
  void initializeMachineValues() override;

  // The appliers of one row; names without effects do nothing.
  void assaignTableValues(const std::string& name, int status);
  void assaignUnlockValues(const std::string& name, int count);
  void assaignMachineValues(const std::string& name, int status);

  // The openings of a level cleared for the first time; levels without openings write nothing.
  void levelCompleted(int level);

  // A station's first use: when the object is one of the shop's first-use hints, the hint is
  // hidden and its preference set, so it does not come back.
  void SetTapHintShownStatus(ov::GameObject* tappedObj);
  // The preference that records a hint as shown.
  std::string hintKey(const std::string& hint) const;

 private:
  void apply(const std::string& name, int value, int kind);
  void showHint(const std::string& hint, int atMainLevel);
  ov::GameObject* first(const std::string& group) const;

  int shop_;
  const LaterShopUnlockTables* tables_;
};

// The Animal schedule also gives the fish pond its fish: the upgrade state of "Fish".
class AnimalUnlock : public LaterShopUnlock {
 public:
  AnimalUnlock();
  ov::Ref<FishPond> fishPond;
  void initializeMachineValues() override;
};
class FruitUnlock : public LaterShopUnlock {
 public:
  FruitUnlock();
};
class FlowerUnlock : public LaterShopUnlock {
 public:
  FlowerUnlock();
};
class GrainUnlock : public LaterShopUnlock {
 public:
  GrainUnlock();
};

// The writes of a shop's schedule at a level (empty for levels without openings).
const std::vector<ScheduleWrite>& scheduleOf(int shopNumber, int level);

}  // namespace orchava
