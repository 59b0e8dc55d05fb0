#pragma once
// The Animal basket hub: the milk, egg, wool and fish baskets (2 of each when a level starts,
// capacities from the shop file's `Products` rows) and the table plates a basket tap puts an
// item on. The farm's harvests come in by producer (a cow gives milk, a hen eggs, a sheep wool,
// the fish pond fish); machines pull their input from a plate or straight from a basket; when an
// item leaves any station object (served, dumped, taken by a machine), the hub releases the
// object and frees the station place it held.
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "game/farm/PlotSeams.h"
#include "game/stations/BasketHub.h"
#include "game/stations/animal/AnimalSides.h"

namespace ov {
class Text;
}

namespace orchava {

class AnimalSpriteController;
class AnimalMachineController;

class ProductController : public BasketHub {
 public:
  static constexpr const char* kProducts[] = {"Milk", "Eggs", "Wool", "Fish"};
  static constexpr int kStartCount = 2;

  ProductController();

  ov::Ref<AnimalSpriteController> sprtCtrl;
  AnimalUnlockSide anmlUnlock;
  ov::SpriteRef emptySprite;  // put on an item object when it is released
  // Frees the machine places a release names.
  ov::Ref<AnimalMachineController> machines;

  // The `Products` rows, appended by the database manager before initializeProductValues.
  std::vector<std::string> productName;
  std::vector<int> productCapacity;

  ov::Ref<ov::GameObject> &milkBasket, &eggBasket, &woolBasket, &fishBasket;
  // Per basket its capacity label ("/" + capacity) and its stock label.
  ov::Ref<ov::Text> milkCapacityText, eggCapacityText, woolCapacityText, fishCapacityText;
  ov::Ref<ov::Text> &milkHavingText, &eggHavingText, &woolHavingText, &fishHavingText;
  int &milkNoOfHaving, &milkCapacity, &eggNoOfHaving, &eggCapacity, &woolNoOfHaving, &woolCapacity, &fishNoOfHaving,
      &fishCapacity;
  std::vector<ov::SpriteRef> &milkBasketSprites, &eggBasketSprites, &woolBasketSprites, &fishBasketSprites;

  // Written by the unlock schedule and the in-level upgrade.
  int noOfFreePlaceUnlocked = 0;
  int currentFreeIndex = -1;
  // The table plates and their flags (false = free; a locked plate stays true).
  std::vector<bool>& noOfFreePlacePosition = plateTaken;
  std::vector<ov::Ref<ov::GameObject>>& totalPlates = plates;

  void initializeProductValues();
  void assaignProductValues(const std::string& name, int capcity);
  // A harvest by producer id ("Cow", "Hen", "Sheep", "FishPond"): taken whole when it fits, else
  // the storage-full popup and false; any other id is refused.
  bool collectProduct(const std::string& id, int count);
  // A basket's tap.
  void createProduct(const std::string& productName);
  // A machine takes one item straight from a basket, which flies there; false (with the toast
  // of the empty basket) when there is none.
  bool CheckBasketProduct(const std::string& productId, ov::GameObject* machine);
  void ServeItemToMachine(const std::string& id, ov::GameObject* machine, ov::GameObject* curObj,
                          const ov::SpriteRef& spr);
  // The release of the station object an item has left.
  void givenProductComplete(ov::GameObject* givenProduct, int productIndex, const std::string& name);
  bool returnProductStatus(const std::string& productId) const;
  bool getFreePlaceStatus();
  void SetMilkBottleSprite(int milkNoOfHavingCount);
  void SetEggBasketSprite(int noOfHavingCount);
  void SetWoolBasketSprite(int noOfHavingCount);
  void SetFishBasketSprite(int noOfHavingCount);
  // The fit test of a harvest: true when the amount fits (the label and picture are not used).
  bool isBasketisEmpty(const std::string& id, int storageCapacity, int noOfHaving, int noToAdd,
                       ov::Text* countText = nullptr, ov::GameObject* updateBasket = nullptr);

  // The item code a producer gives ("" for any other id).
  static std::string productOf(const std::string& producerId);
  // The hub as a farm harvest's target.
  std::shared_ptr<PlotHub> plotHub();

 protected:
  std::size_t fillIndex(const Basket& b) const override;
  void harvestRefused(const Basket& b) override;

 private:
  void setFill(const std::string& code, int count);
  void takeFromBasket(Basket& b);
  std::vector<ov::Tween> punches_;
};

}  // namespace orchava
