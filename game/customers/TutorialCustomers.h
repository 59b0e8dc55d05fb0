#pragma once
// The customers a shop's tutorial brings in (the unlock schedules' playHelpCustomers): each sits
// at a free seat, wants the shop's tutorial item, keeps its patience for good and takes no order
// row. It sits beside the shop's customer spawner.
//
// A tutorial customer is one more customer to serve while it is in the shop: the servable count
// counts it from its arrival until it gets up, so its leaving does not take one of the level's
// own customers off the count (the level does not end while its own customers are still to come).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace orchava {

class CustomerSpawner;

class TutorialCustomers : public ov::Component {
 public:
  // How many come: 2 in the Veg and Animal shops; the Grain, Flower and Fruit tutorials set it
  // (`showEnterFarmHelpAfterNoOfCustomer`, 0 or less brings nobody).
  int showEnterFarmHelpAfterNoOfCustomer = 2;
  // What they order: empty for the shop's tutorial item; a station lesson sets what it teaches.
  std::string item;

  CustomerSpawner* spawner() const;
  void update() override;

  void createHelpCustomers();
  // Brings them in one after another, 2 s and a frame apart, each once a seat and a pooled
  // customer are free.
  ov::Routine createHelpCustomer();
  // Tutorial customers in the shop that have not got up yet.
  int inPlay() const;
  // The level's start has set the servable count to the level's customers: the tutorial
  // customers already in the shop are added.
  void levelStarted();

 private:
  std::vector<ov::Ref<ov::GameObject>> inShop_;
};

}  // namespace orchava
