#pragma once
// The Grain basket hub: four crop baskets (wheat, sunflower, coffee, corn; 3 of 1000 each at the
// start, not saved) and the row of table plates. A basket tap puts one crop on the first free
// plate; machines pull crops from a plate or straight from the basket; a harvest that does not
// fit opens the storage-full popup; an empty basket hides until the next harvest. When an item
// leaves a station object (served, dumped, fed to a machine), the hub releases the object.
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "game/stations/BasketHub.h"

namespace orchava {

class GrainProductController : public BasketHub {
 public:
  static constexpr const char* kCrops[] = {"WSeeds", "SSeeds", "CSeeds", "CoSeeds"};
  static constexpr int kStartCount = 3, kCapacity = 1000;

  GrainProductController();
  void awake() override;

  ov::SpriteRef emptySprite;

  // The named fields of the baskets.
  int &wSeedsNoOfHaving, &wSeedsCapacity, &SSeedsNoOfHaving, &sSeedsCapacity, &CSeedsNoOfHaving, &cSeedsCapacity,
      &CoSeedsNoOfHaving, &coSeedsCapacity;
  ov::Ref<ov::GameObject> &wSeedsBasket, &sSeedsBasket, &cSeedsBasket, &coSeedsBasket;
  std::vector<ov::SpriteRef> &wSeedsSprites, &sSeedsSprites, &cSeedsSprites, &coSeedsSprites;

  // The table plates in opening order and their flags: false = free, a locked plate true.
  std::vector<ov::Ref<ov::GameObject>>& totalPlates = plates;
  std::vector<bool>& noOfFreePlacePosition = plateTaken;
  // The bread plates in order (the unlock controller's `breadPlates`).
  std::vector<ov::Ref<ov::GameObject>> breadPlates;
  int noOfFreePlaceUnlocked = 0;
  int currentFreeIndex = -1;

  // A basket's tap: one crop onto the first free plate, or "Go to Farm" when it is empty.
  void createProduct(const std::string& code);
  bool returnProductStatus(const std::string& code) const;
  // A machine asks the basket for one crop, which flies there; false (toast "Basket is
  // Empty..!!") when it is empty; true for any other code.
  bool CheckBasketProduct(const std::string& code, ov::GameObject* machine);
  void ServeItemToMachine(const std::string& code, ov::GameObject* machine, ov::GameObject* basket,
                          const ov::SpriteRef& picture);
  // A harvest: taken whole when it fits, else the storage-full popup and false.
  bool collectProduct(const std::string& code, int count);
  bool isBasketisEmpty(int storageCapacity, int noOfHaving, int noToAdd);
  // Releases the station object an item has left.
  void givenProductComplete(ov::GameObject* item, const std::string& name);
  bool getFreePlaceStatus();
  void SetNewSprite(int count, const std::string& code);


 protected:
  std::size_t fillIndex(const Basket& b) const override;
  bool drawsFill(const Basket& b) const override { return b.count >= 1; }
  void harvestRefused(const Basket& b) override;

 private:
  std::vector<ov::Tween> punches_;
};

}  // namespace orchava
