#pragma once
// The Veg basket hub: six crop baskets (Tomato, Carrot, Brinjal, Corn, Potato, Cucumber) and
// the row of table plates. A harvest adds crops to a basket; a tap on a basket puts one crop on
// the first free plate; a machine that finds no crop on the table pulls one straight from the
// basket and the crop flies there; when an item leaves a servable place (served, dumped, fed)
// the hub releases the place. Basket counts start at their scene values and are not saved.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/stations/BasketHub.h"

namespace ov {
class Image;
}

namespace orchava {

class MachineController;

class ProductPlacing : public BasketHub {
 public:
  static constexpr const char* kCrops[] = {"Tomato", "Carrot", "Brinjal", "Corn", "Potato", "Cucumber"};

  ProductPlacing();

  ov::Ref<MachineController> machines;

  // The table plates (each a servable place) and their flags: false = free.
  std::vector<ov::Ref<ov::GameObject>>& allBaskets = plates;
  std::vector<bool>& noOfFreePlacePositions = plateTaken;

  // The named fields of each crop's basket.
  int &tomatoBasketCapacity, &noOfTomatoHaving, &carrotBasketCapacity, &noOfCarrotHaving, &brinjalBasketCapacity,
      &noOfBrinjalHaving, &cornBasketCapacity, &noOfCornHaving, &potatoBasketCapacity, &noOfPotatoHaving,
      &cucumberBasketCapacity, &noOfCucumberHaving;
  ov::Ref<ov::GameObject> &tomatoStorageTray, &carrotStorageTray, &brinjalStorageTray, &cornStorageTray,
      &potatoStorageTray, &cucumberStorageTray;
  ov::Ref<ov::Text> &tomatoCurrentCountText, &carrotCurrentCountText, &brinjalCurrentCountText,
      &cornCurrentCountText, &potatoCurrentCountText, &cucumberCurrentCountText;
  ov::Ref<ov::ParticleEffect> &tomatoBlast, &carrotBlast, &brinjalBlast, &cornBlast, &potatoBlast, &cucumberBlast;

  // A tap on a basket (each basket's button passes its crop code).
  void createProduct(const std::string& id);
  bool getFreeProductPlaceStatus() const;
  int getFreeProductPlacePosition() const;
  // The basket of that crop holds one or more; false for any other code.
  bool returnProductStatus(const std::string& id) const;
  // Loads a plate with a crop from its basket.
  void assignTagofProduct(ov::GameObject* plateObject, const std::string& id);
  void punchProduct(ov::GameObject* plateObject);
  // The basket's fill picture: entry 0 at a count of 0 or below, 1, 2, and 3 at 3 or more.
  void assaignStorageTraySprite(const std::string& id);
  static void AssaignBasketSprite(ov::Image* image, int count, const std::vector<ov::SpriteRef>& sprites);
  // A harvest from the farm: taken whole when it fits, else refused (silently, in the Veg shop).
  bool collectCrop(const std::string& id, int count);
  // The room test of a harvest (true when `toAdd` fits).
  static bool isBasketisEmpty(const std::string& id, int capacity, int count, int toAdd, ov::Text* label);
  // A machine pulls one crop from the basket; the crop flies to it. False when the basket is
  // empty (toast "<crop> Basket is Empty..!!") or no fly image is free; true for other codes.
  bool CheckBasketProduct(const std::string& id, ov::GameObject* machine);
  void ServeItemToMachine(const std::string& id, ov::GameObject* machine, ov::GameObject* basketObject,
                          const ov::SpriteRef& picture);
  void makeMoveAnimation(const ov::SpriteRef& picture, ov::GameObject* source, ov::GameObject* target);
  void MoveAnimationCompleted(ov::GameObject* flyImage, ov::GameObject* target);
  void acceptOrder(ov::GameObject* target, ov::GameObject* flyImage);
  // Release of a servable place after its item left (served, dumped): the place is emptied and
  // the plate, slot or cola cup of that code and index is freed; every code counts for the
  // achievements.
  // served: the item reached a customer (false for the dustbin), so it counts for the achievements.
  void givenProductToCustomer(ov::GameObject* place, int index, const std::string& id, bool served = true);

 protected:
  std::size_t fillIndex(const Basket& b) const override;

 private:
  ov::Routine rotateItem(ov::Ref<ov::GameObject> flyImage, ov::Vec3 to, ov::Ref<ov::GameObject> target);
};

}  // namespace orchava
