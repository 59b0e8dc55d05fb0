#pragma once
// The Veg scene's own implementations of its parts' roles.
#include "engine/core/Object.h"
#include "game/level/Seams.h"
#include "game/persistence/VegLoadRoles.h"
#include "game/shell/FingerTouch.h"
#include "game/level/ShopItemSeam.h"

namespace orchava {
class Gamemanager;
class SeedsGrowing;
class FieldPlacing;
class VegFarmManager;
class UnlockTable;
class VegTutorial;
class MachineController;
class ProductPlacing;
class ShopContext;
struct VegParts;
}  // namespace orchava

namespace orchava::scenes {

// The Veg parts set in the context of the scene `inScene` is in, bound by the first of the
// floor's and the farm's builders that asks, with the scene's level manager; null when the scene
// has no context.
VegParts* bindVegParts(const ov::GameObject* inScene);

// What the Veg floor's stations ask: the level score and its texts, the farm's price table, the
// made items' states as the Veg database manager read them, and the shared toast.
class VegStationHost final : public StationHost {
 public:
  explicit VegStationHost(Gamemanager* manager);
  // The farm's price table; set by the farm's builder.
  ov::Ref<SeedsGrowing> priceTable;

  void decreaseScore(int amount) override;
  int returnPrice(const std::string& code) override;
  int itemStatus(const std::string& code) override;
  void playToast(const std::string& msg) override;
  void hideStationHelps() override;

 private:
  ov::Ref<Gamemanager> manager_;
};

// The Veg items as the customers ask them: the sprite lookup's pictures (a made item's with its
// current look number), the farm's price table through the stations' host, and the basket hub's
// release of a served item's place.
class VegShopItems final : public ShopItemSeam {
 public:
  explicit VegShopItems(ShopContext* context);
  WishPicture wishPicture(const std::string& code) override;
  int itemPrice(const std::string& code, const ov::GameObject* item) override;
  void releaseItem(ov::GameObject* item, const std::string& code) override;

 private:
  StationHost& stations() const;
  ov::Ref<ShopContext> context_;
};

// The Veg farm as the level and the view switch ask it: the plot manager and the farm's popups.
class VegFarmSide final : public FarmSide, public FarmView {
 public:
  VegFarmSide(FieldPlacing* placing, VegFarmManager* side);
  void saveFarm() override;
  void pauseFarmTime() override;
  void resumeFarmTime() override;
  bool farmExists() override;
  bool isCropReady() override;
  void showFarmFieldNextTask() override;
  void deactivateCurrentPopUp() override;
  bool showLockedLandHand() override;
  void startUnlockLandPopup() override;
  bool cancelTimedPopup() override;
  void closePausingPopup() override;
  // The later shops' steps; the Veg view switch never takes them.
  void hidePlotPopup() override {}
  void hideCollectText() override {}

 private:
  ov::Ref<FieldPlacing> placing_;
  ov::Ref<VegFarmManager> side_;
};

// The Veg tutorial as the view switch asks it: the unlock schedule's helps and its farm steps.
class VegViewTutorial final : public ShopTutorial {
 public:
  VegViewTutorial(UnlockTable* unlock, ShopContext* context);
  bool isTutorialHelpShowing() override;
  void disableEnterFarmHelp() override;
  void disableEnterShopHelp() override;
  ov::GameObject* enterToFarmHelpPanel() override;
  ov::GameObject* enterToShopHelpPanel() override;
  void EnterToFirstTimeinFarm(int level) override;
  void SwipeHelpCompleted(int level) override;
  void setFarmHelpText(const std::string& text) override;
  // The later shops' steps; the Veg view switch never takes them.
  void help1Completed() override {}
  void hideSecondHelpIcon() override {}

 private:
  FarmTutorial& farmSteps() const;
  ov::Ref<UnlockTable> unlock_;
  ov::Ref<ShopContext> context_;
};

// The Veg tutorial and farm popups as the swipe asks them.
class VegSwipeSide final : public SwipeTutorial, public FarmPopups {
 public:
  VegSwipeSide(VegFarmManager* side, ShopContext* context);
  bool isTutorialHelpShowing() override;
  bool isHelpIconShown() override;
  bool farmPopupShown() override;

 private:
  VegTutorial* liveTutorial() const;
  ov::Ref<VegFarmManager> side_;
  ov::Ref<ShopContext> context_;
};

// What the Veg farm does with the opening load: the plots and the price table.
class VegFarmLoad final : public VegFieldsSetup, public VegPriceTable {
 public:
  VegFarmLoad(FieldPlacing* placing, SeedsGrowing* growing);
  void createFields() override;
  void initializeSeedsGrowingTime(const std::string& seed, int growTime, int price) override;
  void assaignItemsPrice(const std::string& code, int price, int state) override;

 private:
  ov::Ref<FieldPlacing> placing_;
  ov::Ref<SeedsGrowing> growing_;
};

// What the Veg floor does with the opening load: the unlock schedule's items, the machines and
// the baskets' upgrade steps.
class VegFloorLoad final : public VegUnlockItems, public VegMachineSetup, public VegUpgradeStates {
 public:
  VegFloorLoad(UnlockTable* unlock, MachineController* machines, ProductPlacing* hub);
  std::vector<std::string> unlockItemName() override;
  void appendUnlockItemStatus(int count) override;
  void unlockAllitems() override;
  void setMachineSettings(const VegMachineSettings& settings) override;
  void initializeMachineFreeplaces() override;
  void unlockMachines(const std::vector<std::string>& names, const std::vector<int>& states,
                      const std::vector<int>& unlocks) override;
  void upgradeState(const std::string& code, int state) override;

 private:
  ov::Ref<UnlockTable> unlock_;
  ov::Ref<MachineController> machines_;
  ov::Ref<ProductPlacing> hub_;
};

}  // namespace orchava::scenes
