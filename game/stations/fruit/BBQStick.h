#pragma once
// The Fruit barbecue: one class in three roles fixed by the floor. A stick is loaded with a cut
// piece from the cutter (apple, mango, banana; letters A, M, B in that order); a tap sends it to
// the first free unlocked grill, which cooks it (5 s of game time) and then burns it (7.5 s
// more) unless a tap sends it on to a free unlocked plate; a filled plate is served by its tap.
// A burnt stick is thrown away by a single tap on its grill.
//
// Names: a loaded stick and its grill are called by their letters + "PBq", a burnt one "D" +
// that; a filled plate is tagged letters + "Bq" (the order code) and called "P" + the stick's
// name.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/motion/Tween.h"
#include "game/level/ServingFlight.h"
#include "game/stations/fruit/FruitItems.h"

namespace ov {
class AudioSource;
class Image;
}  // namespace ov

namespace orchava {

class FruitCutter;

// The picture index of a stick name (raw, cooked or burnt): A 0, M 1, B 2, AM 3, AB 4, MB 5,
// AMB 6; -1 for any other name.
int bbqPictureIndex(const std::string& name);
bool isBBQStickName(const std::string& name);
bool isBurntBBQName(const std::string& name);

class BBQStick : public FruitServable, public FlightReceiver, public FruitResettable, public FruitCutRequester {
 public:
  BBQStick() : FruitServable("BBQStick") {}

  bool isStick = false, isGrill = false, isPlate = false;
  float targetPreparingTime = 10;
  float targetDestroyTime = 15;
  ov::Ref<FruitCutter> fCutter;
  std::array<std::string, 3> stickContains;
  std::array<bool, 3> isStickContains{};
  bool isUnlocked = false;
  bool isEmpty = true;
  bool isReady = false;
  bool isDrag = false;
  bool isFreeze = false;
  ov::Ref<ov::Image> stick;  // shows the stick, its fruit and the cooking stages
  bool isMachineActive = false;
  ov::Ref<ov::GameObject> fruitSelectPopup;
  ov::Ref<ov::GameObject> PrepareBBQFruitTimer, BBQFruitBurnTimer;
  ov::Ref<ov::GameObject> GrillBurntSmokeParticles;
  ov::Ref<ov::AudioSource> source;
  // The schedule's grill and plate rows, in their order (a stick sends to a grill, a grill to a
  // plate).
  std::vector<ov::Ref<BBQStick>> grills, plates;

  const char* receiverKind() const override { return "BBQStick"; }
  void receiveFlight(ov::GameObject* item) override { ProcessOrder(item); }
  void resetFor(const std::string& which) override;
  void cutRefused() override { isMachineActive = false; }

  // A choice of the stick's popup: "Apple", "Mango" or "Banana", cut by the cutter.
  void cutFruits(const std::string& code);
  void ProcessOrder(ov::GameObject* item);
  bool checkStick(const ov::GameObject* piece) const;
  // Whether the stick can take the piece a fruit is cut into (checked before it is fetched).
  bool takesFruit(const std::string& fruit) const;
  bool checkGrillStick(const ov::GameObject* item, bool asPlate) const;
  void acceptProduct(ov::GameObject* piece);
  void rawStickAccept(BBQStick* from);
  void preStickAccept(BBQStick* grill);
  BBQStick* getGrill();
  BBQStick* getPlate();
  ov::Routine prepareBBQFruit();
  ov::Routine destroyingBBQFruit();
  void readyBBQFruit();
  void destroyBBQ();
  bool DestroyIfAnyBurnFruitOnGrill();
  std::string setPrepareName() const;
  std::string setTag() const;
  void setStickSprite();
  void setPreBBQFruitSprite();
  void setPlateBq(const std::string& stickName);
  void resetStick();
  void resetGrill();
  void resetPlate();
  void resetBBQSticks();
  void check();
  void DubleClick() override;

 protected:
  bool tapInstead() override;
  bool mayDump() const override { return !isEmpty; }

 private:
  std::string letters() const;
  void showPicture(const std::vector<ov::SpriteRef>& list, const std::string& name);
  void pulse(bool on);
  void sound(int state);
  ov::RoutineHandle cooking_;
  ov::Tween pulse_;
  bool pulsing_ = false;
};

}  // namespace orchava
