#pragma once
// The Flower basket hub: four flower baskets (R, Y, P, W), the table plates a basket tap puts a
// flower on, the bouquet places and the vase places. It turns a tap on the paper bunch, basket
// group or vase group into a started bouquet, hands a basket's flower to a bouquet that asks,
// takes the farm's harvest (whole or, with the storage-full popup, not at all) and frees the
// station an item came from once the item is given away. Every level starts with 2 flowers a
// basket; the count label is written only by a harvest.
#include <memory>
#include <string>
#include <vector>

#include "game/farm/PlotSeams.h"
#include "game/stations/BasketHub.h"
#include "game/stations/flower/FlowerHelps.h"

namespace orchava {

class FlowerShopGameManager;

class FlowerProductController : public BasketHub {
 public:
  static constexpr int kStartCount = 2;

  FlowerProductController();

  // The tutorial's help side (the floor binds FlowerTutorialHelp).
  std::shared_ptr<FlowerHelps> flowerUnlock = std::make_shared<NoFlowerHelps>();
  // The paper bunch, basket group and vase group, punched when a bouquet starts.
  ov::Ref<ov::GameObject> bokehPapers, basketBokehGrop, flowerVaseBokehGrop;
  // Shown on each plate or place still locked.
  std::vector<ov::Ref<ov::GameObject>> plateLocks, bokehLocks, vaseLocks;

  int &rFlowerNoOfHaving, &rFlowerCapacity, &yFlowerNoOfHaving, &yFlowerCapacity, &pFlowerNoOfHaving,
      &pFlowerCapacity, &wFlowerNoOfHaving, &wFlowerCapacity;

  int currentFreeIndex = -1;
  std::vector<bool>& noOfFreePlacePosition = plateTaken;
  std::vector<ov::Ref<ov::GameObject>>& totalPlates = plates;
  int currentBokehFree = -1;
  std::vector<bool> noOfFreeBokehPlaces;
  std::vector<ov::Ref<ov::GameObject>> totalBokehs;
  int currentFlowerVaseBokehFree = -1;
  std::vector<bool> noOfFreeFlowerVaseBokehPlaces;
  std::vector<ov::Ref<ov::GameObject>> totalFlowerVaseBokehs;

  // Frees the first n of a row (the schedule's opening count), showing their stations' locks off.
  void unlockFirst(std::vector<bool>& taken, const std::vector<ov::Ref<ov::GameObject>>& locks, int n);

  void createProduct(const std::string& code);
  void createBokeh(const std::string& style);
  void creatFlowerVaseBokeh(const std::string& style);
  bool getFreePlaceStatus();
  bool getFreeBokehPlace();
  bool getFreeFlowerVaseBokehPlace();
  void assaignProduct(ov::GameObject* plate, const std::string& code);
  void assaignBokeh(ov::GameObject* place, const std::string& style);
  void punchProduct(ov::GameObject* plate);
  void SetNewSprite(int count, const std::string& code);
  bool returnProductStatus(const std::string& code) const;
  bool CheckBasketProduct(const std::string& code, ov::GameObject* target);
  void ServeItemToMachine(const std::string& code, ov::GameObject* target, ov::GameObject* source,
                          const ov::SpriteRef& picture);
  bool collectProduct(const std::string& code, int count);
  // The code is taken by value: callers pass the item's own name or tag, which this rewrites.
  void givenProductComplete(ov::GameObject* item, std::string code);
  // The opacity of a station: shown (1) or hidden (0); its taps are set apart.
  static void startEnable(ov::GameObject* go);
  static void startDisable(ov::GameObject* go);
  // Later upgrades redraw the floor here; nothing is upgraded inside a level yet.
  void instantUpdate() {}

  // The hub as a farm harvest's target.
  std::shared_ptr<PlotHub> plotHub();

 protected:
  std::size_t fillIndex(const Basket& b) const override;
  // No flower: the picture stays (the basket is hidden).
  bool drawsFill(const Basket& b) const override { return b.count > 0; }
  void harvestRefused(const Basket& b) override;

 private:
  FlowerShopGameManager* manager() const;
  void takeFromBasket(Basket& b);
};

}  // namespace orchava
