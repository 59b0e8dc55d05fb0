#pragma once
// The shops by number, and the scene numbers around them: a shop's scene has its shop's number
// as its scene number, between the home screen and the loader. Every per-shop row is found by
// these numbers; nothing else counts the shops.
namespace orchava {

enum ShopNumber : int { kVegShop = 1, kAnimalShop = 2, kFruitShop = 3, kFlowerShop = 4, kGrainShop = 5 };
inline constexpr int kShopCount = 5;

inline constexpr int kHomeScene = 0;
inline constexpr int kLoaderScene = kVegShop + kShopCount;

// The scene of a shop (the home screen and the loader are not).
constexpr bool isShopScene(int scene) { return scene >= kVegShop && scene < kVegShop + kShopCount; }

// A shop's entry in a table listed in shop-number order (Veg, Animal, Fruit, Flower, Grain);
// `other` for any other number.
template <class T, int N>
const T& shopEntry(const T (&table)[N], int shopNumber, const T& other) {
  static_assert(N == kShopCount, "one entry per shop");
  return isShopScene(shopNumber) ? table[shopNumber - kVegShop] : other;
}

}  // namespace orchava
