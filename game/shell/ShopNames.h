#pragma once
// The shops' names in the analytics events, by shop number (1 Veg, 2 Animal, 3 Fruit,
// 4 Flower, 5 Grain); any other scene is the home screen.
namespace orchava::shell {

constexpr const char* analyticsShopName(int shopNumber) {
  constexpr const char* kNames[] = {"Vegetables_Shop", "Animal_Shop", "Fruit_Shop", "Flowers_Shop", "Grains_Shop"};
  return shopNumber >= 1 && shopNumber <= 5 ? kNames[shopNumber - 1] : "Home_Screen";
}

}  // namespace orchava::shell
