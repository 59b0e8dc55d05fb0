#pragma once
// The Veg shop scene's unlock-and-tutorial controller, one object with two sides.
//
// Unlock side (UnlockTable.cpp): the shop floor grows level by level. When the scene starts the
// database manager hands over the saved counts ("Baskets", "Table") and the schedule opens that
// many crop baskets and table plates; an in-level table upgrade opens plates at once; and the
// first clear of a level writes the next openings into the Veg database. Nothing the schedule
// writes changes the running scene: the new basket or machine shows when the Veg scene is next
// loaded (the level-end screen always leaves through the loader scene).
//
// Help side (UnlockTableHelp.cpp, VegTutorialHelp.h): the help levels 1, 2, 3, 5, 8 and 10. The
// stations, customers, farm and level reach it as the scene's VegTutorial and through the level
// roles VegTutorialHelp plays; the objects it moves are the fields below, made by the builder.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/home/veg/VegTutorialHelp.h"
#include "game/level/veg/VegTutorial.h"

namespace ov {
class Text;
}

namespace orchava {

class DatabaseManagement;

class UnlockTable : public VegTutorial {
 public:
  // --- unlock side ---
  ov::Ref<DatabaseManagement> db;
  std::vector<ov::Ref<ov::GameObject>> allLockImages;  // the lock over each table plate, in plate order
  ov::SpriteRef unlokTableImage;                        // an unlocked table plate's picture
  std::vector<std::string> unlockItemName = {"Baskets", "Table"};  // the Unlock rows applied, in order
  std::vector<int> unlockItemStatus;  // the count read for each name when the scene started
  std::vector<ov::Ref<ov::GameObject>> allBaskets;      // crop baskets in opening order
  std::vector<ov::Ref<ov::GameObject>> allTablePlaces;  // table plates in opening order

  // Applies each name with the count at the same position, in list order.
  void unlockAllitems();
  // One count: "Baskets" shows the first `no` baskets and the seed popup of `no` baskets;
  // "Table" opens the first `no` plates. A count beyond the scene's objects opens what there is.
  void UnlockItemsBydatabase(const std::string& id, int no);
  // After an in-level table upgrade: opens the first `no` plates that are still locked.
  void instantUnlockTable(int no);
  // The schedule for a level cleared for the first time: writes the openings it brings.
  void levelCompleted(int currentLevel);
  // The level-end screen's entry point, called once the level is cleared: runs the schedule
  // when the played level was the newest one (the main level read when the scene started) and
  // answers whether it did; a replayed level writes nothing.
  bool firstClear(int playedLevel);
  // The count read for `id` when the scene started, 0 when `id` is not applied.
  int currentUnlockValue(const std::string& id) const;

  // --- help side ---
  ov::Ref<ov::GameObject> enterToFarmHelpPanel, enterToShopPanel;          // the swipe variant
  ov::Ref<ov::GameObject> EnterToFarmHelpBackground, EnterToShopHelpBackground;  // the tap variant
  ov::Ref<ov::GameObject> letsPlayText;
  ov::Ref<ov::GameObject> cornPeelingHelp, makingJuiceHelp, makingFFriesHelp, makingPopCornHelp;
  ov::Ref<ov::Text> helpText;
  ov::Ref<ov::GameObject> farmHelpIcon;
  ov::Ref<ov::Text> farmHelpText;
  bool isFirstHelpShow = false;
  ov::Ref<ov::GameObject> newTomotoServeHelp;
  // The waiting customers' canvas, drawn above the help overlay during serve steps.
  ov::Ref<ov::GameObject> CustomersWaitingGo;
  ov::Ref<ov::GameObject> vegShopFarmSeedingHelpWithAnim;
  ov::Ref<ov::GameObject> TomatoBasketHelp, JuiceMixerHelp, JuicePopUpTomatoHelp, LockImageHelp, PotatoBasketHelp,
      FriesMachineHelp, FrenchFryHelp, CornBasketHelp, CornPeelerMachineHelp, CornBowlHelp, PopCornMachineHelp,
      PopCornBowlHelp;
  // The dim veil under the highlights, shown while one is lit.
  ov::Ref<ov::GameObject> helpVeil;
  // The scene sells the table's step in the level, so level 3's lesson can be closed; a scene
  // built without the instant upgrade neither opens nor holds it.
  bool tableUpgradeInLevel = false;
  // A highlight by its name; null when unknown.
  ov::GameObject* highlight(std::string_view name) const;

  // The tutorial's steps: the Veg script on the shared runner; a test may put a spy in its place.
  VegTutorialHelp help;
  VegTutorialSteps* steps;
  UnlockTable();
  // The scene's roles that are this table's help stop pointing at it.
  void onDestroy() override;
  void enableHelpIcon(int levelReq, ov::Vec3 iconPosition, ov::Vec3 offset, const std::string& msg,
                      const std::string& uniqueID) override;
  void disabelIcon(int levelReq, const std::string& uniqueID) override;
  void showEnterFarmHelp() override;
};

}  // namespace orchava
