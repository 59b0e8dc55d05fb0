#pragma once
// A stand-in customer for the shop-floor tests: it wants the codes a test gives it (read from the
// item's tag or name, as its shop matches items), each reservation taking one, and keeps what it
// reserved and what landed. Spawned into a level manager's arrival order at the floor's canvas.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/UI.h"
#include "game/level/LevelManagerCore.h"
#include "game/stations/CustomerService.h"

namespace ovtest {

class StandInCustomer : public ov::Component, public orchava::ServableCustomer {
 public:
  enum class Match { byTag, byName };
  Match match = Match::byTag;
  std::vector<std::string> wants, reserved, landed;

  std::string codeOf(const ov::GameObject* item) const { return match == Match::byTag ? item->tag : item->name; }
  bool CheckOrderInCustomerWishBox(ov::GameObject* item) override {
    auto it = std::find(wants.begin(), wants.end(), codeOf(item));
    if (it == wants.end()) return false;
    reserved.push_back(*it);
    wants.erase(it);
    customerWishBoxTargetItem = gameObject();
    return true;
  }
  void processOrder(ov::GameObject* item) override { landed.push_back(codeOf(item)); }
};

// A stand-in under `canvas`, last in the manager's arrival order.
inline StandInCustomer* standInCustomer(orchava::LevelManagerCore* m, ov::GameObject* canvas, const std::string& name,
                                        std::vector<std::string> wants, StandInCustomer::Match match,
                                        bool seated = true) {
  ov::GameObject* go = ov::ui::create(name, canvas);
  go->localPosition = {0, 300, 0};
  auto* c = go->addComponent<StandInCustomer>();
  c->match = match;
  c->wants = std::move(wants);
  c->isOnSeat = seated;
  m->activeCustomers.push_back(go);
  return c;
}

}  // namespace ovtest
