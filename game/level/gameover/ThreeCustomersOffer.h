#pragma once
// The Fruit shop's +3 customers offer: a level still below its target can take three more
// customers for one charge, the charges kept in the preference "ThreeCustomers" and bought with
// gems. It sits beside the Fruit level manager; its operations are for scene buttons (nothing
// in the level starts the offer by itself).
#include "engine/core/Object.h"

namespace ov {
class Text;
}

namespace orchava {

class ThreeCustomersOffer : public ov::Component {
 public:
  static constexpr const char* kCharges = "ThreeCustomers";
  static constexpr int kCustomers = 3;
  static constexpr int kPackGems = 30;   // three charges
  static constexpr int kPackCharges = 3;

  ov::Ref<ov::Text> threeCustomerCount;            // "You have: n"
  ov::Ref<ov::GameObject> cus3AddPanel;            // the offer; its first child pops in
  ov::Ref<ov::GameObject> purchaseCustomersPanel;  // sells the charges

  // Sends every customer out and collects the piles; below the target it pauses the level and
  // opens the offer, otherwise the level ends won.
  void check3CustmerNeed();
  // Takes a charge for three more customers and resumes the level.
  void Add3Customers();
  // Three charges for 30 gems.
  void purchaseCustomers();
  // The offer is turned down: the level ends lost (without this a player with no charge and
  // too few gems would be held on a paused level).
  void decline3Customers();

 private:
  void showCharges();
};

}  // namespace orchava
