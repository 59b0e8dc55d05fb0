#pragma once
// The Fruit basket hub: five fruit baskets (Apple, Mango, Grape, Banana, Berrys; 2 each at every
// level start, not saved), the endless raw-cake basket and the table plates. A basket tap puts
// one item on the first free plate; a station asking for an item gets it table first (the first
// plate holding it that is not in flight), else from the basket; the farm's harvest is taken
// whole or refused silently; and when an item has been used up (served, dumped, fed to a
// station) the hub frees the station object it came from. The count label is written only by
// a harvest; an empty fruit basket shows the "emptyBasket" picture and stays on show.
#include <memory>
#include <string>
#include <vector>

#include "game/farm/PlotSeams.h"
#include "game/stations/BasketHub.h"
#include "game/stations/fruit/FruitHelps.h"

namespace orchava {

class FruitCutter;
class FruitShopGameManager;
class FruitPriceController;
class FruitSpriteController;

class FruitProductController : public BasketHub {
 public:
  static constexpr int kStartCount = 2;
  static constexpr const char* kCake = "RCake";

  FruitProductController();

  ov::Ref<FruitSpriteController> fruitSprtCtrl;
  ov::Ref<FruitPriceController> fruitPriceCtrl;
  ov::Ref<FruitCutter> frtCutter;
  // The tutorial's help side (the floor binds PanelTutorialHelp).
  std::shared_ptr<FruitHelps> fruitUnlock = std::make_shared<NoFruitHelps>();
  // The raw-cake basket: never runs out, has no count.
  ov::Ref<ov::GameObject> cakeBasket;
  // Shown on each table plate still locked.
  std::vector<ov::Ref<ov::GameObject>> plateLocks;

  int &appleNoOfHaving, &appleCapacity, &mangoNoOfHaving, &mangoCapacity, &grapesNoOfHaving, &grapesCapacity,
      &bananaNoOfHaving, &bananaCapacity, &berrysNoOfhaving, &berrysCapacity;

  int noOfFreePlaceUnlocked = 0;
  int currentFreeIndex = -1;
  std::vector<bool>& noOfFreePlacePosition = plateTaken;
  std::vector<ov::Ref<ov::GameObject>>& totalPlates = plates;

  // Frees the first n table plates (the "Table" row's count), their locks hidden.
  void unlockFirst(int n);

  // A basket's tap: one item onto the first free plate, or "Go to Farm" when it is empty.
  void createProduct(const std::string& code);
  // The five fruits: the basket is not empty; "RCake": always; anything else: false.
  bool returnProductStatus(const std::string& code) const;
  bool checkBasketCount(const std::string& code) const { return returnProductStatus(code); }
  // One item from its basket flies to a station; false (toast "Basket is Empty..!!") when empty.
  bool CheckBasketProduct(const std::string& code, ov::GameObject* station);
  void ServeItemToMachine(const std::string& code, ov::GameObject* station, ov::GameObject* source,
                          const ov::SpriteRef& picture);
  // The table-first fetch every Fruit station uses: the first plate holding the code whose item
  // is not already in flight sends it (the station frees the plate when it takes it), else the
  // basket sends one. Without a plate and with the basket empty: false, with the basket's toast
  // unless told not to.
  bool fetchTableFirst(const std::string& code, ov::GameObject* station, bool toastWhenEmpty = true);
  // A harvest of a fruit code: taken whole when it fits (label and picture follow), else false.
  bool collectProduct(const std::string& code, int count);
  // Whether `add` more fit the basket.
  bool isBasketisEmpty(const Basket& b, int add) const { return hasRoom(b, add); }
  // Frees the station object an item has left. The code is taken by value: callers pass the
  // item's own tag, which this rewrites.
  void givenProductComplete(ov::GameObject* item, std::string code);
  bool getFreePlaceStatus();
  void assaignProduct(ov::GameObject* plate, const std::string& code);
  void punchProduct(ov::GameObject* plate);
  // The fill picture of a count: counts 1 to 5 show entries 0 to 4, any other count entry 4.
  void SetAppleBasketSprite(int count) { setFill("Apple", count); }
  void SetMangoBasketSprite(int count) { setFill("Mango", count); }
  void SetGrapeBasketSprite(int count) { setFill("Grape", count); }
  void SetBananaBasketSprite(int count) { setFill("Banana", count); }
  void SetBerryBasketSprite(int count) { setFill("Berrys", count); }

  // The hub as a farm harvest's target.
  std::shared_ptr<PlotHub> plotHub();

 protected:
  std::size_t fillIndex(const Basket& b) const override;

 private:
  FruitShopGameManager* manager() const;
  void setFill(const std::string& code, int count);
  // One fruit out: the basket punches, its count and picture follow (emptyPicture at 0).
  void takeFromBasket(Basket& b);
  void freePlate(ov::GameObject* item);
};

}  // namespace orchava
