#pragma once
// A customer: one pooled object of a shop scene, reused visitor after visitor and never created
// or destroyed during a level. The spawner sets it up (seat, entry side, order, patience) and
// switches it on; from then on it walks to its seat, shows its wish box, loses patience with its
// face, voice and (Veg) mood bubbles, accepts the items served to it, pays with a coin pile and
// walks out, where it switches itself off. Switching it off ends all its routines and resets it
// for the next visitor.
//
// The five shops' customer classes (CustomerController, GrainCustomerController,
// AnimalCustomerController, FlowerCustomerController, FruitCustomerController) are this one
// class over the shop's row of the profile table (CustomerProfile.cpp).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/input/Events.h"
#include "engine/render/Sprite.h"
#include "game/customers/CustomerProfile.h"
#include "game/level/CustomerService.h"

namespace ov {
class Image;
class Slider;
}  // namespace ov

namespace orchava {

class CustomerSpawner;
class LevelManagerCore;

// The stations serve it through ServableCustomer, which also holds `isOnSeat` (seated, or at the
// exit while leaving), `isServingToCustomer` (an item is on its way; holds patience) and
// `customerWishBoxTargetItem` (the entry a served item flies to).
class CustomerCore : public ov::Component, public ServableCustomer, public ov::IDropHandler,
                     public ov::IBeginDragHandler, public ov::IDragHandler, public ov::IEndDragHandler {
 public:
  explicit CustomerCore(int shop);
  ~CustomerCore() override;

  int shopNumber() const { return shop_; }
  bool servesShop(int shop) const override { return shop == shop_; }
  // The shown entries of its one shown wish group.
  void outstandingWishes(std::vector<std::string>& out) const override;
  const CustomerProfile& profile() const { return *profile_; }

  // --- scene parts ---
  ov::SpriteRef FrozenBox;                   // the wish box's look under the freeze booster
  ov::Ref<ov::GameObject> VIPMedal;          // shown while the VIP booster is on
  ov::Ref<ov::GameObject> customerWishBox;   // the order bubble; hidden while walking
  ov::Ref<ov::GameObject> singleProduct, twoProduct, threeProduct;  // groups of 1, 2, 3 entries
  ov::Ref<ov::GameObject> currentZoom;       // the entry enlarged by a drag over the customer
  std::string spriteId;                      // the expression sheet in the interface package
  std::array<ov::SpriteRef, 25> customerExpressions;
  std::vector<ov::SpriteRef> customerExpressions2;  // the sheet as loaded (eight are used)
  ov::Ref<ov::Slider> customerTimer;                // the patience bar
  ov::Ref<ov::Image> customerPatienceBarFillImage;
  ov::Ref<ov::GameObject> lastFewSecLeftWishBoxAnimImage;  // the wish box's last-band warning
  ov::SpriteRef customerPatienceBarFillGreen, customerPatienceBarFillPink, customerPatienceBarFillYellow;
  float sixtyPercentageOfCustomerPatienceBar = 0, twentyPercentageOfCustomerPatienceBar = 0,
        currentPercentageOfCustomerPatienceBar = 0;
  // The spawner of the customer's shop; the shop's instance when unset.
  ov::Ref<CustomerSpawner> spawner;

  // --- the visit ---
  int billToPay = 0;             // coins owed; -1 after a payment of nothing
  int customerPatienceTime = 0;  // whole seconds, set by the spawner
  int movingSpeed = 1;           // local units a second, drawn at every enable
  float moveHeight = 10;         // height of the walking bob
  ov::Vec3 customerSeat;         // where the walk goes: the seat, then the exit
  bool goingOutShop = false;
  bool stopTime = false;         // patience and face stand still for good
  bool tipsPaid = false;
  int direction = 1;             // +1 walking right (entered on the left), -1 walking left
  int seatID = 0;
  int customerID = 0;
  int requiredProductsCount = 0;
  std::vector<std::string> productsRequiredId;
  std::vector<ov::Ref<ov::GameObject>> requiredProducts;  // entries still wanted, in entry order
  int currentFrame = 0;
  float frameChangeTarget = 0, frameChangingValue = 0;
  std::vector<ov::Ref<ov::GameObject>> freezItem;  // Veg: entries reserved for items in flight
  ov::Ref<ov::Image> gameObjectImage;              // the face
  ov::Ref<ov::AudioSource> audioSource;            // the voice
  float customerCurrentTime = 0;                   // patience left; may exceed the bar's maximum
  // Veg mood bubbles' pictures; the bubble is the scene's template (CustomerPrefabs).
  ov::SpriteRef VeryHappyEmoji, HappyEmoji, AngryEmoji, SadEmoji;
  bool isAngryEmojiShown = false;
  int totalProductsCount = 0;  // the order's size when seated (Veg)
  ov::SpriteRef emojiPicture;  // the template's current picture

  // --- engine calls ---
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

  // --- arrival and seating ---
  void CheckBooster();
  ov::Routine updateCoroutine();
  void checkSeatPosition();
  ov::Routine moveToExactYPosition();
  void customerOnSeatArrived();
  void makeWishPanelAniamte();
  void customerDeactivating();

  // --- patience, face, voice, moods ---
  ov::Routine startCustomerTimer();
  void setPatienceTime();
  ov::Routine startCaharacterAnimation();
  void playCustomerSound(int id);
  void ShowEmoji(const std::string& moodType);
  void DestroyEmoji(ov::GameObject* emoji);
  void addPatienceTime(int given);
  float returnFrameChangeValue(float customerPatience) const { return customerPatience / 25; }

  // --- serving, paying, leaving ---
  bool CheckOrderInCustomerWishBox(ov::GameObject* product) override;
  bool checkPreOrder(ov::GameObject* product);
  bool checkPreOrderInCustomerWishBox(ov::GameObject* product);
  void processOrder(ov::GameObject* product) override;
  bool takesItem(const ov::GameObject* product) const override;
  void checkOrder(ov::GameObject* product);
  void acceptProdut(ov::GameObject* customerProduct, ov::GameObject* givenProduct);
  ov::Routine DeActivateCheckmark(ov::Ref<ov::GameObject> customerProduct, ov::Ref<ov::GameObject> givenProduct,
                                  bool isAllItemsServed);
  void AssaignEndSeat();
  void createCoins(int price);
  void gameOverMove();
  void ActivateVIPBooster();
  int getTips(float max, float current);
  ov::Routine collectCoins(ov::Ref<ov::GameObject> coins, int scenIndex);

  // --- drag-over highlight ---
  bool checkGlow(ov::GameObject* product);
  void makeGlow(ov::GameObject* product);
  void makeDim();

  // The customer object itself as a drop target.
  void onDrop(ov::PointerEvent& e) override;
  void onBeginDrag(ov::PointerEvent& e) override;
  void onDrag(ov::PointerEvent& e) override;
  void onEndDrag(ov::PointerEvent& e) override;

  // The item code an object carries in this shop (its tag or its name).
  std::string codeOf(const ov::GameObject* go) const;
  // The spawner and level manager of the customer's shop (null when absent).
  CustomerSpawner* spawnerOf() const;
  LevelManagerCore* manager() const;
  // The object whose frame the customer's own coordinates are in: its top-level object, or
  // below a canvas the canvas' child that holds the customers.
  ov::GameObject* rootFrame() const;
  // The patience bar's value and maximum (0 without a bar).
  float barValue() const;
  float barMax() const;

 private:
  void setUp();
  void showFrame(int frame);
  // The patience bar's fill sprite of the current band, the warning shown or hidden.
  void updateBand();
  // The first shown wish-box group, in the order single, two, three.
  ov::GameObject* shownGroup() const;
  ov::GameObject* firstWanted(const std::string& code) const;
  void setOutbound();
  int shop_;
  const CustomerProfile* profile_;
  bool setUpDone_ = false;
};

// Each shop's named customer class.
class CustomerController : public CustomerCore {
 public:
  CustomerController();
};
class AnimalCustomerController : public CustomerCore {
 public:
  AnimalCustomerController();
};
class FruitCustomerController : public CustomerCore {
 public:
  FruitCustomerController();
};
class FlowerCustomerController : public CustomerCore {
 public:
  FlowerCustomerController();
};
class GrainCustomerController : public CustomerCore {
 public:
  GrainCustomerController();
};

// The shop's customer class on a new object (the scenes' builder).
CustomerCore* addCustomer(ov::GameObject* go, int shop);

// A customer in play on the object that has not got up to leave.
bool waitingInShop(const ov::GameObject* go);

}  // namespace orchava
