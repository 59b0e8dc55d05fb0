// The Veg machines and their slots: inputs, batches and preparing times from MachineDetails,
// the tap toggle, full slots, the corn peeler variants and the cola dispenser.
#include "game/stations/VegFloorFixture.h"
#include "support/LevelSpies.h"

namespace {

using namespace orchava;
using vegfloortest::StandInCustomer;

// Adds slot counting to the Veg floor fixture, so the tests can drive machines by taps or direct
// fill calls and then read the result from the slots' tags.
class VegMachines : public vegfloortest::VegFloor {
 protected:
  // The slots of a machine tag that hold an item.
  int filled(const std::string& tag) {
    // A tag that matches none of the three names falls through to the corn bowls, which is how
    // "CPMachine" gets its row.
    const auto& slots = tag == "JMachine"   ? mc->totalJuiceGlasses
                        : tag == "FMachine" ? mc->totalFries
                        : tag == "CMachine" ? mc->totalPopCorns
                                            : mc->totalCornBowls;
    int n = 0;
    // Occupancy is read from the item tag, not from the taken flags, so a slot that is flagged but
    // holds no item counts as empty.
    for (auto& s : slots)
      if (s->tag != "Untagged") ++n;
    return n;
  }
  ov::GameObject* slot(const std::vector<ov::Ref<ov::GameObject>>& row, int i) { return row.at(std::size_t(i)).get(); }
};

// One machine at one status. The body name finds the object to tap, while the tag names its
// MachineDetails rows and its slots; the two can differ, as with FriesMachine and FMachine.
struct MachineCase {
  const char* body;  // the machine object
  const char* tag;
  int status;
  const char* crop;
  const char* item;
  const char* picture;  // of a filled slot (made items at state 0)
};

// Each machine at a status takes its capacity and preparing time from MachineDetails; one crop
// fills that many slots after that many seconds of game time (the mixer after its pour, 1 s).
TEST_F(VegMachines, EachMachineRunsItsBatchAndTimeFromMachineDetails) {
  // The corn peeler has a separate body for each status: CornPeeler1 goes with status 0 and
  // CornPeeler4 with status 3, so a changed status here needs a changed body too.
  const MachineCase cases[] = {
      {"JMachine", "JMachine", 1, "Tomato", "TJuice", "TJ0"},
      {"FriesMachine", "FMachine", 2, "Potato", "FFries", "FF0"},
      {"PopcornMachine", "CMachine", 0, "Corn", "PopCorn", "Pop0"},
      {"CornPeeler4", "CPMachine", 3, "Corn", "CBowl", "CB0"},
  };
  for (const MachineCase& k : cases) {
    SCOPED_TRACE(k.tag);
    restart();
    std::string name = k.tag;
    int status = k.status;
    // The arguments run juice, fries, popcorn, corn peeler. The machine under test gets its status
    // and the other three stay at 0.
    enterOpen(name == "JMachine" ? status : 0, name == "FMachine" ? status : 0, name == "CMachine" ? status : 0,
              name == "CPMachine" ? status : 0);
    // The expected numbers are queried from the table rather than written here, so the test still
    // holds when the table's values are tuned.
    int capacity = intAt("SELECT Capacity FROM MachineDetails WHERE MachineName='" + name +
                         "' AND Status=" + std::to_string(status));
    int seconds = intAt("SELECT PrepareTime FROM MachineDetails WHERE MachineName='" + name +
                        "' AND Status=" + std::to_string(status));
    // The order of these pairs must match the index worked out below: juice, fries, popcorn, corn
    // peeler.
    const std::pair<int, int> held[] = {{mc->juiceMixerCapacity, mc->juiceMixerPreparingTime},
                                        {mc->fMachineCapacity, mc->friesPreparingTime},
                                        {mc->cMachineCapacity, mc->popCornPreparingTime},
                                        {mc->cPMachineCapacity, mc->cornBowlPreparingTime}};
    std::size_t at = name == "JMachine" ? 0 : name == "FMachine" ? 1 : name == "CMachine" ? 2 : 3;
    EXPECT_EQ(held[at].first, capacity);
    EXPECT_EQ(held[at].second, seconds);

    Machines* machine = this->machine(k.body);
    ASSERT_TRUE(machine);
    // Read before the tap, because the crop leaves the basket's count at the tap and not when it
    // lands.
    int crops = hub->basket(k.crop)->count;
    tap(machine->gameObject());
    EXPECT_TRUE(machine->isMachineActive);
    EXPECT_EQ(hub->basket(k.crop)->count, crops - 1) << "no plate holds the crop: it comes from the basket";
    ASSERT_TRUE(app->runUntil([&] { return !machine->givenProduct.empty(); }, 120)) << "the crop lands";
    // Preparing is timed from the landing, so the length of the crop's flight does not enter the
    // measurement.
    double landed = ov::Time::time;
    // The mixer pours for a second first: a PrepareTime of 5 would mean a wait of 6 for it and 5
    // for the other machines.
    float wait = float(seconds) + (name == "JMachine" ? 1.f : 0.f);
    // Stopping 0.2 s short proves that nothing fills early; the loop after it then finds the
    // moment of filling, which may be off by at most 0.1 s.
    app->runFor(wait - 0.2);
    EXPECT_EQ(filled(name), 0) << "still running";
    ASSERT_TRUE(app->runUntil([&] { return filled(name) > 0; }, 60));
    EXPECT_NEAR(ov::Time::time - landed, wait, 0.1);
    // A row has three slots, so a larger capacity still fills three.
    EXPECT_EQ(filled(name), std::min(capacity, 3));
    const auto& row = name == "JMachine"   ? mc->totalJuiceGlasses
                      : name == "FMachine" ? mc->totalFries
                      : name == "CMachine" ? mc->totalPopCorns
                                           : mc->totalCornBowls;
    EXPECT_EQ(row[0]->tag, k.item);
    EXPECT_EQ(picture(row[0].get()), k.picture);
    EXPECT_TRUE(place(row[0].get())->takesTaps());
    // The running flags are checked a tenth of a second after the slots fill, not in the same
    // frame.
    app->runFor(0.1);
    EXPECT_FALSE(machine->isMachineActive);
    EXPECT_FALSE(machine->isServing);
  }
}

TEST_F(VegMachines, AFreeSlotsBatchFillsTheLowestFreeSlotsUpToTheCapacity) {
  enterOpen(0, 2);  // fries at status 2: capacity 3
  ASSERT_EQ(mc->fMachineCapacity, 3);
  // Despite the name, true means taken. The slot's tag stays "Untagged", so skipping it shows that
  // the fill goes by this flag.
  mc->freeFries[1] = true;  // slot 1 taken
  mc->fillFries();
  EXPECT_EQ(mc->totalFries[0]->tag, "FFries");
  EXPECT_EQ(mc->totalFries[1]->tag, "Untagged");
  EXPECT_EQ(mc->totalFries[2]->tag, "FFries");
  // The place id is the slot's index, not the item's position in the batch: the second item made
  // here gets 2.
  EXPECT_EQ(place(mc->totalFries[2].get())->productPlaceId, 2);
  EXPECT_EQ(mc->freeFries, (std::vector<bool>{true, true, true}));
}

TEST_F(VegMachines, TheMixerMakesTheJuiceOfTheLevelAndPrefersAPlate) {
  enterOpen();
  // The level's juice decides which crop the mixer looks for, so the tomato put on a plate next is
  // no use to it.
  db->levelJuiceType = "CaJuice";
  tapBasket("Tomato");
  int carrots = hub->noOfCarrotHaving;
  Machines* mixer = machine("JMachine");
  tap(mixer->gameObject());
  EXPECT_EQ(hub->noOfCarrotHaving, carrots - 1) << "a carrot juice level takes a carrot from the basket";
  EXPECT_EQ(plate(0)->tag, "Tomato") << "the tomato stays";
  app->runUntil([&] { return filled("JMachine") > 0; }, 600);
  EXPECT_EQ(mc->totalJuiceGlasses[0]->tag, "CaJuice");

  // Two plates of corn: the popcorn machine takes the first, the corn peeler the other.
  hub->noOfFreePlacePositions.assign(6, false);
  // Flags and tags are both cleared by hand, so that the two corns land on plates 0 and 1.
  for (auto& p : hub->allBaskets) p->tag = "Untagged";
  tapBasket("Corn");
  tapBasket("Corn");
  // Taken after both corns have left for the plates; an unchanged count later shows that neither
  // machine drew on the basket.
  int corn = hub->noOfCornHaving;
  tap(machine("PopcornMachine")->gameObject());
  tap(machine("CornPeeler1")->gameObject());
  EXPECT_TRUE(place(plate(0))->isItemInProcessing());
  // The first plate is already in processing when the peeler looks for corn, so it has to pass
  // over that one and take the next.
  EXPECT_TRUE(place(plate(1))->isItemInProcessing());
  EXPECT_EQ(plate(0)->name, "Freeze");
  EXPECT_EQ(hub->noOfCornHaving, corn);
  land();
  EXPECT_EQ(plate(0)->name, "Plate");
  EXPECT_EQ(plate(0)->tag, "Untagged");
  EXPECT_FALSE(hub->noOfFreePlacePositions[0]) << "the machine frees the plate it took from";
}

// Taps toggle: while a machine runs, every second tap says it is busy; after a refusal for an
// empty basket the next tap does nothing and the one after tries again.
TEST_F(VegMachines, TapsOnABusyMachineAlternateBetweenNothingAndTheBusyToast) {
  enterOpen();
  Machines* fries = machine("FriesMachine");
  ov::GameObject* go = fries->gameObject();
  tap(go);
  ASSERT_TRUE(fries->isMachineActive);
  // With the starting tap as the first, taps two and four are silent and taps three and five raise
  // the toast.
  tap(go);
  EXPECT_TRUE(toasts.empty());
  tap(go);
  EXPECT_EQ(toasts, std::vector<std::string>{"Wait for some time now machine is busy"});
  tap(go);
  EXPECT_EQ(toasts.size(), 1u);
  tap(go);
  EXPECT_EQ(toasts.size(), 2u);

  restart();
  enterOpen();
  hub->noOfPotatoHaving = 0;
  // The machine is looked up again because the earlier pointer belongs to the floor before the
  // restart.
  go = machine("FriesMachine")->gameObject();
  tap(go);
  EXPECT_EQ(toasts, std::vector<std::string>{"Potato Basket is Empty..!!"});
  // Refilling the basket does not reset the toggle: the refused tap set it, the next tap clears
  // it, and the third starts the machine.
  hub->collectCrop("Potato", 2);
  tap(go);
  EXPECT_FALSE(machine("FriesMachine")->isMachineActive) << "this tap only clears the flag";
  tap(go);
  EXPECT_TRUE(machine("FriesMachine")->isMachineActive);
}

// With the game controller's straight move the crop goes in a straight line and still lands.
TEST_F(VegMachines, AStraightMoveFromTheBasketAlsoLandsTheCrop) {
  enterOpen();
  spies::bindIn<spies::MoveStyleSpy>(m, &ShopSeams::moves).straight = true;
  Machines* fries = machine("FriesMachine");
  tap(fries->gameObject());
  ov::GameObject* fly = nullptr;
  // Matches names that begin with "FlyImage", whatever follows, and skips the inactive ones.
  for (auto& r : basketOf("Potato")->parent()->children())
    if (r->name.rfind("FlyImage", 0) == 0 && r->activeSelf()) fly = r.get();
  ASSERT_TRUE(fly) << "the copy flies in the basket's space";
  EXPECT_TRUE(app->runUntil([&] { return fries->givenProduct == "Potato"; }, 60));
  // The flight borrowed from the pool, which must be back at full size once the crop is given.
  EXPECT_EQ(m->animObjs.size(), poolSize);
}

TEST_F(VegMachines, FullSlotsAreRefusedAndALostSlotIsFreed) {
  enterOpen();  // fries at status 0: one slot
  mc->fillFries();
  ov::GameObject* fry = mc->totalFries[0].get();
  ASSERT_EQ(fry->tag, "FFries");
  Machines* fries = machine("FriesMachine");
  tap(fries->gameObject());
  EXPECT_EQ(toasts, std::vector<std::string>{"Fries slots are filled..!!"});
  EXPECT_FALSE(fries->isMachineActive);
  EXPECT_TRUE(mc->freeFries[0]);

  place(fry)->resetPlate();  // its item was lost (served to a customer who left)
  // Unlike an empty basket, full slots leave no silent tap behind: this second tap is refused
  // aloud, and the third starts the machine.
  tap(fries->gameObject());
  EXPECT_EQ(toasts.size(), 2u);
  EXPECT_FALSE(mc->freeFries[0]) << "the refusal's sweep frees the lost slot";
  tap(fries->gameObject());
  EXPECT_TRUE(fries->isMachineActive);
}

TEST_F(VegMachines, APauseFreezesTheFillBar) {
  enterOpen();
  Machines* fries = machine("FriesMachine");
  tap(fries->gameObject());
  app->runUntil([&] { return !fries->givenProduct.empty(); }, 120);
  app->runFor(1);
  auto* fill = fries->PrepareTimer->child(1)->getComponent<ov::Image>();
  ASSERT_TRUE(fries->PrepareTimer->activeSelf());
  float at = fill->fillAmount;
  // Shows that the bar was already moving; otherwise an unchanged value after the pause would
  // prove nothing.
  EXPECT_GT(at, 0.1f);
  m->pauseGameTime();
  app->frames(120);
  EXPECT_FLOAT_EQ(fill->fillAmount, at);
  EXPECT_EQ(filled("FMachine"), 0);
  m->resumeGameTime();
  app->runUntil([&] { return filled("FMachine") > 0; }, 400);
  EXPECT_FALSE(fries->PrepareTimer->activeSelf());
}

TEST_F(VegMachines, LockedMachinesAreHiddenWithTheirSlotsLocked) {
  enter();  // the shipped first level: no machine yet
  EXPECT_FALSE(mc->fullJMachine->activeSelf());
  EXPECT_FALSE(mc->fMachine->activeSelf());
  for (auto& lock : mc->juiceGlassLocks) EXPECT_TRUE(lock->activeSelf());
  // Locked slots are flagged as taken, so the search for a free place finds none.
  EXPECT_EQ(mc->freeJuiceGlasses, (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(mc->getMachineFreePlaceStatus("JMachine"));

  restart();
  // Peeler status 2 selects the variant at index 2, and the shared machine and blade references
  // must both point to that variant.
  enterOpen(0, 0, 0, 2);
  EXPECT_EQ(mc->cPMachine.get(), mc->cpMachines[2].get());
  EXPECT_TRUE(mc->cpMachines[2]->activeSelf());
  EXPECT_FALSE(mc->cpMachines[0]->activeSelf());
  EXPECT_EQ(mc->cpMachines[2]->getComponent<ov::Image>()->spriteName(), "CP2");
  EXPECT_EQ(mc->bladeRotating.get(), mc->cpMachines[2]->getComponent<Machines>()->bladeRotating.get());
}

TEST_F(VegMachines, ADumpedJuiceFreesItsGlassAndCountsForNoAchievement) {
  enterOpen();
  startLevel();
  std::vector<std::string> achieved;
  // Bound before the juice exists, so a report at any step from filling to dumping would be
  // recorded.
  spies::bindIn<spies::AchievementsSpy>(m, &ShopSeams::achievements).f = [&](const std::string& code) { achieved.push_back(code); };
  mc->fillJuiceGlasses("Tomato");
  ov::GameObject* glass = mc->totalJuiceGlasses[0].get();
  ASSERT_EQ(glass->tag, "TJuice");
  // The level has started and no customer is seated, so the double tap dumps the juice instead of
  // serving it.
  doubleTap(glass);
  land();
  EXPECT_EQ(glass->tag, "Untagged");
  EXPECT_FALSE(mc->freeJuiceGlasses[0]);
  EXPECT_TRUE(achieved.empty()) << "only an item served to a customer counts";
}

// Each cup fills by itself in about 6.7 s of play, and again after it was served.
TEST_F(VegMachines, ColaCupsFillAndRefill) {
  enter();
  ColaMachine* cola = vegParts(m).cola.get();
  ASSERT_TRUE(cola);
  // The filling image is a child of the cup; the tag and the taps belong to the parent.
  ov::GameObject* cup = cola->allGlasses[0]->gameObject()->parent();
  app->runFor(6.5);
  EXPECT_EQ(cup->tag, "Untagged");
  EXPECT_FALSE(place(cup)->takesTaps());
  // Paused 6.5 s into a pour of about 6.7 s. The 0.3 s after the resume brings play time to 6.8 s,
  // enough to finish only if the pour kept its progress.
  m->pauseGameTime();
  app->frames(120);
  EXPECT_EQ(cup->tag, "Untagged") << "a pause stops the pour";
  m->resumeGameTime();
  app->runFor(0.3);
  EXPECT_EQ(cup->tag, "Cola");
  EXPECT_TRUE(place(cup)->takesTaps());

  StandInCustomer* c = customer("Thirsty", {"Cola"});
  tap(cup);
  land();
  EXPECT_EQ(c->received, std::vector<std::string>{"Cola"});
  app->runFor(0.6);  // released: the cup empties and fills again
  EXPECT_EQ(cup->tag, "Untagged");
  // The place is released about 0.5 s after the customer accepts, so the new pour has barely
  // begun; a level near full would mean the cup was never emptied.
  EXPECT_LT(cola->allGlasses[0]->fillAmount, 0.2f);
  app->runFor(6.7);
  EXPECT_EQ(cup->tag, "Cola");
}

}  // namespace
