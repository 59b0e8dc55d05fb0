#pragma once
// A stand-in customer for the shop-floor tests: it wants the codes a test gives it (read from the
// item's tag or name, as its shop matches items), each reservation taking one, and keeps what it
// reserved and what landed. Seated, it accepts what lands: the item's price goes on its bill and
// the item's station is freed 0.5 s later, as the real customer does, when the fixture gives it
// those steps. Spawned into a level manager's arrival order at the floor's canvas.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/motion/Invoke.h"
#include "engine/ui/UI.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/CustomerService.h"

namespace ovtest {

class StandInCustomer : public ov::Component, public orchava::ServableCustomer {
 public:
  enum class Match { byTag, byName };
  Match match = Match::byTag;
  std::vector<std::string> wants, reserved, landed;
  std::vector<std::string> received;  // landed while seated
  int bill = 0;
  int asked = 0;  // wish-box checks, taken or not
  // What an accepted item costs, and how its station is freed (code as matched); unset: nothing.
  std::function<int(ov::GameObject* item, const std::string& code)> priceOf;
  std::function<void(ov::GameObject* item, const std::string& code)> freeStation;

  std::string codeOf(const ov::GameObject* item) const { return match == Match::byTag ? item->tag : item->name; }
  void outstandingWishes(std::vector<std::string>& out) const override { out.insert(out.end(), wants.begin(), wants.end()); }
  bool CheckOrderInCustomerWishBox(ov::GameObject* item) override {
    ++asked;
    auto it = std::find(wants.begin(), wants.end(), codeOf(item));
    if (it == wants.end()) return false;
    reserved.push_back(*it);
    wants.erase(it);
    customerWishBoxTargetItem = gameObject();
    return true;
  }
  void processOrder(ov::GameObject* item) override {
    std::string code = codeOf(item);
    landed.push_back(code);
    if (!isOnSeat) return;
    received.push_back(code);
    if (priceOf) bill += priceOf(item, code);
    if (!freeStation) return;
    ov::Ref<ov::GameObject> place = item;
    auto free = freeStation;
    ov::Invoke::after(this, "release", 0.5f, [place, code, free] {
      if (place) free(place.get(), code);
    });
  }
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
