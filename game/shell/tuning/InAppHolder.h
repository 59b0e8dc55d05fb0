#pragma once
// Contents of the booster packs the store panel sells for gems.
#include <array>

namespace orchava {

struct InAppHolder {
  int Booster1 = 3;                    // freeze boosters, small pack (100 gems)
  int Booster2 = 3;                    // extra-crop boosters, small pack (100 gems)
  int Booster3 = 3;                    // VIP boosters, small pack (100 gems)
  std::array<int, 2> Booster7 = {5, 5};  // 400 gems: freeze, extra crop
  std::array<int, 2> Booster8 = {5, 5};  // 400 gems: freeze, VIP
  std::array<int, 2> Booster9 = {5, 5};  // 400 gems: extra crop, VIP
};

}  // namespace orchava
