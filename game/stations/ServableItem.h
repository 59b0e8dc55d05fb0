#pragma once
// The servable-item protocol of every station object that holds one item ready to be served: a
// table plate, a machine's output slot, a cola cup. The player never drags items: the first tap
// acts at once and further taps are counted for a short window (`mouseTimerLimit`, 0.2 s of
// game time); a window closed with two taps or more is a double tap, which throws the item away.
//
// This class holds what every shop's form shares: the item code as the object's tag
// ("Untagged" when empty), the in-process guard (set while the item flies), the tap window,
// the place's picture, whether it takes taps (its canvas group), the no-taker shake and the
// load punch. Each shop's servable class (Veg: ItemDrag) supplies Single tap and Dump, and the
// shop's row of ServablePolicy says where it differs.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"

namespace ov {
class Image;
class ParticleEffect;
}  // namespace ov

namespace orchava {

// Where a tap ends the tutorial step of its place.
enum class TutorialStepEnd {
  AfterEveryWalk,  // after every walk over the customers, served or not
  OnServe,         // only when the item is served
  None,
};

struct ServablePolicy {
  // The picture for the flight is captured when the window opens (else when the item leaves).
  bool captureOnFirstTap;
  // A window that closes with one tap runs Single tap again (a customer may want it by now).
  bool repeatSingleTapOnClose;
  // The item code is the object's name (else its tag).
  bool codeIsName = false;
  TutorialStepEnd stepEnd = TutorialStepEnd::AfterEveryWalk;
  // A dump plays the tap sound / opens the bin before the item flies.
  bool dumpSound = true;
  bool dumpOpensBin = true;
  // The no-taker shake clears the guard when it ends.
  bool shakeClearsGuard = true;
};

class ServableItem : public ov::Component {
 public:
  static constexpr const char* kUntagged = "Untagged";

  explicit ServableItem(const ServablePolicy& policy) : policy_(policy) {}

  ov::Ref<ov::Image> plate;  // shows the item; reset to the empty picture on release
  // The kind of place, set when an item is put there ("Item", "Juice", "Fries", "PopCorn",
  // "CBowl"; cola cups keep it empty); picks the tutorial step a tap ends.
  std::string plateId;
  ov::Ref<ov::ParticleEffect> magicParticles;
  int productPlaceId = 0;  // index of the place in its owner's array
  int mouseClicks = 0;
  bool mouseClicksStarted = false;
  float mouseTimerLimit = 0.2f;
  ov::SpriteRef spr;               // the picture of the flying copy
  ov::Ref<ov::Image> spriteImage;  // captured for the flight, emptied when the item leaves
  bool isItemInProcess = false;

  const ServablePolicy& policy() const { return policy_; }
  // The code of the item the place holds: its name or its tag, as the shop matches items.
  std::string itemCode() const;

  // --- the in-process guard ---
  bool isItemInProcessing() const { return isItemInProcess; }
  void SetItemInProcessing() { isItemInProcess = true; }
  void ResetItemInProcessing() { isItemInProcess = false; }
  void CancelMouseDoubleClickInvokeAndSetItemInProcessing();

  // Tap intake: counts the tap; the first one opens the window and runs Single tap at once.
  void OnClick();
  // Window close (run by name when the window ends).
  void checkMouseDoubleClick();
  virtual void singleClick() = 0;
  virtual void DubleClick() = 0;

  // --- the place ---
  // The shop's empty picture (Veg: "EmptyProduct").
  virtual ov::SpriteRef emptySprite() const = 0;
  void resetPlate();
  // Whether the place takes taps (its canvas group blocks raycasts).
  void setTakesTaps(bool on);
  bool takesTaps() const;
  // The item picture shows the empty picture (a released or lost item).
  bool isEmptied() const;
  // The place's opacity (its canvas group's alpha).
  void setOpacity(float alpha);
  float opacity() const;
  void captureSprite();
  void clearSpriteImage();
  // A punch of the place's scale from its rest size (a new punch never starts mid-swing).
  void punchScale(float amount, float duration);
  // The no-taker reaction: the place shakes (5 degrees, 0.5 s), then its guard is cleared
  // where the policy says so.
  void noCustomerNeed();

 protected:
  void onDestroy() override;

 private:
  ServablePolicy policy_;
  ov::Tween punch_, shake_;
};

// The servable place on an object, or null.
ServableItem* servableOn(const ov::GameObject* go);

// Serving match of the shops whose flights are the level manager's: walks the customers in
// arrival order and gives the item to the first seated one whose wish box takes it; every
// customer passed over has its serving mark cleared. The taker's object, or null.
ov::GameObject* firstTaker(const std::vector<ov::Ref<ov::GameObject>>& customers, ov::GameObject* item);

// The first place of a row whose item has that code and is not in flight, or null.
ServableItem* firstPlaceHolding(const std::vector<ov::Ref<ov::GameObject>>& places, const std::string& code);

// Repair sweep over a row of places (flags: false = free): every place that is marked taken,
// still carries an item code and whose picture is the empty one lost its item (for example to
// a customer who left before it landed); it is marked free, its picture reset and it stops
// taking taps. Its tag is left as it is. A place whose item is still in flight is skipped.
void repairLostPlaces(const std::vector<ov::Ref<ov::GameObject>>& places, std::vector<bool>& taken);
// Whether some place of a row is free, and the first free one (0 when none).
bool anyFree(const std::vector<bool>& taken);
int firstFree(const std::vector<bool>& taken);

}  // namespace orchava
