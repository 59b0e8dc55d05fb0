#pragma once
// The Veg shop's grow-time and price table: grow time and sell price of the six crops, price and
// upgrade status of the six made items, the cola prices, and the price of any item. Filled by the
// Veg database manager's opening load; lives and dies with the Veg scene.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/ShopNumbers.h"

namespace ov {
class Text;
}

namespace orchava {

class SeedsGrowing : public ov::Component {
 public:

  int tomatoGrowTime = 0, carrotGrowTime = 0, brinjalGrowTime = 0, cornGrowTime = 0, potatoGrowTime = 0,
      cucumberGrowTime = 0;
  int tomatoPrice = 0, carrotPrice = 0, brinjalPrice = 0, cornPrice = 0, potatoPrice = 0, cucumberPrice = 0;
  int tJuiceStatus = 0, caJuiceStatus = 0, cuJuiceStatus = 0, fFriesStatus = 0, popCornStatus = 0, cBowlStatus = 0;
  int fFriesPrice = 0, popCornPrice = 0, tJuicePrice = 0, caJuicePrice = 0, cuJuicePrice = 0, cBowlPrice = 0;
  // Indexed by the cola dispenser level (scene values).
  std::vector<int> colaPrices;

  // One Seeds row: the crop's price; its grow time comes from the tuning values (the row's own
  // grow time is not used), and every crop grows 7 s while the Veg main level is 5 or less.
  void initializeSeedsGrowingTime(const std::string& id, int value, int price);
  // One made item's price and upgrade status; other codes are ignored.
  void assaignItemsPrice(const std::string& id, int Price, int status);
  // The price of one item, 0 for a code the table does not list.
  int returnPrice(const std::string& id) const;

  // The grow time of a crop code, 0 for any other code.
  int growTime(const std::string& crop) const;
  // A made item's upgrade status by code, 0 for any other code.
  int itemStatus(const std::string& code) const;

  // The grow time while the shop is young.
  static constexpr int kYoungShopGrowTime = 7;
  static constexpr int kYoungShopLastLevel = 5;

};

// The picture holder of the Veg farm: the basket fill pictures of the six crops (entry 0 empty,
// 1 one item, 2 two, 3 three or more) and the picture of a harvested field.
class SeedManager : public ov::Component {
 public:
  std::vector<ov::SpriteRef> tomatoBasketSprites, potatoBasketSprites, cornBasketSprites, carrotBasketSprites,
      brinjalBasketSprites, cucumberBasketSprites;
  ov::SpriteRef emptyLand;
};

// A text that shows one basket's stock while enabled.
class SeedsDisplay : public ov::Component {
 public:
  enum VegIds { Tomato = 0, Potato = 1, Carrrot = 2, Corn = 3, Brinjal = 4, Cucumber = 5 };

  ov::Ref<ov::Text> display;
  ShopNumber shopid = kVegShop;
  VegIds VegId = Tomato;

  void awake() override;
  void onEnable() override;

  static const char* cropCode(VegIds id);
};

}  // namespace orchava
