#pragma once
// The bouquet maker: it makes "ABq" bouquets with no inputs. A cycle takes 10 s of game time
// (the scene's first takes none) and ends by filling every free unlocked slot; a slot emptied
// while the machine is idle starts a cycle. Its level (preference "ABQMachine") unlocks slots
// 0 to the level and picks its pictures.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/level/Seams.h"

namespace ov {
class Animator;
class Image;
class ParticleEffect;
}  // namespace ov

namespace orchava {

class BoquetMaking : public ov::Component, public BouquetMaker {
 public:
  static constexpr const char* kCode = "ABq";
  static constexpr const char* kLevelKey = "ABQMachine";

  ov::Ref<ov::Animator> machineAnimator;
  ov::Ref<ov::Image> machineBody;
  std::vector<ov::SpriteRef> machineBodySprites;
  std::vector<ov::Ref<ov::GameObject>> slots;
  std::vector<bool> freeSlots;  // false = unlocked and empty
  bool isRotate = false;
  ov::Ref<ov::ParticleEffect> leafParticles;
  ov::Ref<ov::Image> tailObj, flowerObj, threadObj, rotator1, rotator2;
  std::vector<ov::Ref<ov::GameObject>> lockObjs;
  std::vector<ov::SpriteRef> tailSprites, threadSprites, rotator1Sprites, rotator2Sprites;
  std::vector<ov::SpriteRef> roatateFlowerSprites, longThreadSprites, flowerSprites;
  float preppareTime = 10;
  int machineStatus = 0;
  bool isFirstBoquet = true;

  BoquetMaking();
  void awake() override;
  void start() override { initialize(); }

  void initialize();
  // A level bought in the running level: the pictures of the level, its slot opened when still
  // locked (a slot holding a bouquet keeps it), and a cycle started only when none runs.
  void upgradeTo(int level);
  void startMachine() override;
  ov::Routine startMachineTime();
  ov::Routine shakeTail();
  void readyBoquet();
  void fillFlowers();
  ov::SpriteRef returnSprite() const;
  void resetAbq(int slot);
  // Cycles running now (an upgrade mid-cycle runs a second beside the first).
  int runningCycles() const { return running_; }

 private:
  ov::SpriteRef atLevel(const std::vector<ov::SpriteRef>& list) const;
  int running_ = 0;
};

}  // namespace orchava
