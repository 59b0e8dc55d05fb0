#pragma once
// What the later shops' floor fixtures share: the shop file's rows changed before the scene
// loads, the level held once it has (the target strip hidden: it never starts the level, and its
// veil takes no taps; tests start the level or not), the toasts recorded, stand-in customers
// seated at the floor, the hub's baskets and table plates at hand, and taps through the kit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/persistence/ShopFiles.h"
#include "support/LevelSpies.h"
#include "support/StandInCustomer.h"
#include "support/TestApp.h"

namespace laterfloortest {

using StandInCustomer = ovtest::StandInCustomer;

// `App` is how the fixture keeps its app: one for the whole test (ovtest::TestApp), or a fresh
// one made by each entry (std::unique_ptr<ovtest::TestApp>) for tests that enter at several
// levels.
template <class Manager, class Hub, class App = ovtest::TestApp>
class LaterFloor : public ::testing::Test {
 protected:
  LaterFloor(std::string shopFileName, StandInCustomer::Match match)
      : shopFileName_(std::move(shopFileName)), match_(match) {}

  std::vector<std::string> toasts;
  App app;  // after the toasts: a toast raised while the app goes still finds them
  Manager* m = nullptr;
  Hub* hub = nullptr;

  ovtest::TestApp& kit() { return deref(app); }

  // SQL run on the shop file before the scene loads.
  void shopFile(const std::string& sql) { orchava::openShopFile(shopFileName_)->exec(sql); }
  void mainLevel(int level) {
    shopFile("UPDATE CurrentTable SET MainLevel=" + std::to_string(level) + ", CurrentLevel=" + std::to_string(level));
  }
  // An upgrade row marked unlocked at a state.
  void open(const std::string& row, int state = 0) {
    shopFile("UPDATE ShopUpdate SET Status=1, State=" + std::to_string(state) + " WHERE Name='" + row + "'");
  }

  // Once the scene has loaded and `m` is found: the level held and its toasts recorded.
  void holdFloor() {
    if (ov::GameObject* strip = kit().find("TargetCanvas")) strip->setActive(false);
    spies::stationHostOf(m).playToast = [this](const std::string& t) { toasts.push_back(t); };
  }
  // The level runs (long enough for any test), as after the target strip.
  void startLevel() {
    m->lvlReqSeconds = 100000;
    m->startPlaying();
  }

  // A stand-in on the floor, last in the arrival order; named by its place in it when unnamed.
  StandInCustomer* customer(const std::string& name, std::vector<std::string> wants, bool seated = true) {
    StandInCustomer* c =
        ovtest::standInCustomer(m, kit().find("ShopFloorCanvas"), name, std::move(wants), match_, seated);
    accepts(*c);
    return c;
  }
  StandInCustomer* customer(std::vector<std::string> wants, bool seated = true) {
    return customer("StandIn" + std::to_string(m->activeCustomers.size()), std::move(wants), seated);
  }
  // How this floor's stand-ins pay for and free what they accept (its `priceOf` and
  // `freeStation`); left unset, they only record it.
  virtual void accepts(StandInCustomer&) {}

  void tap(ov::GameObject* go) { ASSERT_TRUE(kit().tap(go)) << (go ? go->name : "a missing object"); }
  // Taps an item n times, 0.05 s apart, then lets every flight land.
  void taps(ov::GameObject* go, int n) {
    for (int i = 0; i < n; ++i) {
      if (i) kit().runFor(0.05);
      tap(go);
    }
    kit().runFor(1.0);
  }
  ov::GameObject* basketOf(const std::string& code) { return hub->basket(code)->tray.get(); }
  ov::GameObject* plate(int i) { return hub->plates[std::size_t(i)].get(); }
  static std::string picture(const ov::GameObject* go) {
    auto* img = go ? go->getComponent<ov::Image>() : nullptr;
    return img ? img->spriteName() : "";
  }
  int score() const { return m->gainedCoins; }

 private:
  static ovtest::TestApp& deref(ovtest::TestApp& a) { return a; }
  static ovtest::TestApp& deref(std::unique_ptr<ovtest::TestApp>& a) { return *a; }
  std::string shopFileName_;
  StandInCustomer::Match match_;
};

// The taps on an item on a table plate, one case each: served to a customer who wants it, a
// shake for one who does not, a double tap into the dustbin, and nothing before the level starts.
struct TapCase {
  const char* what;
  int taps;
  bool wanted, started;
  bool served, dumped;
};
inline const std::vector<TapCase> kTapCases = {
    {"one tap, wanted", 1, true, true, true, false},
    {"two taps, wanted: the second meets the guard", 2, true, true, true, false},
    {"one tap, unwanted: a shake", 1, false, true, false, false},
    {"two taps, unwanted", 2, false, true, false, true},
    {"three taps act as two", 3, false, true, false, true},
    {"two taps before the level starts", 2, false, false, false, false},
};

}  // namespace laterfloortest
