#pragma once
// The level roles a shop's own parts play (its floor, farm and tutorial bind them), as the
// shop's row lists them. A shop scene binds exactly the roles its row lists: one it leaves
// unbound, or one it binds that its row does not list, is a fault of the scene build
// (`ShopSeams::finishShopRoles`). A role the row does not list is one the shop does not have;
// the scene binds that role's null, which stays quiet.
#include <cstdint>
#include <initializer_list>

namespace orchava {

enum class ShopRole : unsigned {
  UnlockSchedule,
  FarmSide,
  FarmView,
  BouquetMaker,
  StationHost,
  ShopTutorial,
  FarmTutorial,
  LiveUpgrades,
  CakeSelectPopup,
  CoinsHelp,
  TutorialPauses,
  SeatHelp,
  TutorialHelpsShown,
  ShopItemSeam,
  ShopStationParts,
};
inline constexpr ShopRole kShopRoles[] = {
    ShopRole::UnlockSchedule, ShopRole::FarmSide,        ShopRole::FarmView,       ShopRole::BouquetMaker,
    ShopRole::StationHost,    ShopRole::ShopTutorial,    ShopRole::FarmTutorial,   ShopRole::LiveUpgrades,
    ShopRole::CakeSelectPopup, ShopRole::CoinsHelp,      ShopRole::TutorialPauses, ShopRole::SeatHelp,
    ShopRole::TutorialHelpsShown, ShopRole::ShopItemSeam, ShopRole::ShopStationParts,
};

// A set of roles.
class ShopRoles {
 public:
  constexpr ShopRoles() = default;
  constexpr ShopRoles(std::initializer_list<ShopRole> roles) {
    for (ShopRole r : roles) bits_ |= bit(r);
  }
  constexpr bool has(ShopRole r) const { return (bits_ & bit(r)) != 0; }
  constexpr ShopRoles with(ShopRole r) const {
    ShopRoles out = *this;
    out.bits_ |= bit(r);
    return out;
  }

 private:
  static constexpr std::uint32_t bit(ShopRole r) { return std::uint32_t{1} << static_cast<unsigned>(r); }
  std::uint32_t bits_ = 0;
};

}  // namespace orchava
