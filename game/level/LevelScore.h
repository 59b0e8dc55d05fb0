#pragma once
// The level's score and what follows a payment: a coin pile collects itself half a second after
// it is made and raises the score (`gainedCoins` of the level manager), with the score texts of
// both views, the star bars easing towards the new share of the target and a "+coins" text
// rising from the pile; a discarded item lowers the score; the stars of a level are counted at
// its end; under the VIP booster every payment also sends a "+1" gem to the coin bar, credited
// to the wallet when it lands.
//
// It sits on the level manager's object, alike in all five shops, and works on the manager's
// fields; its routines run there, so they end with the shop scene.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ov {
class Image;
class Text;
}  // namespace ov

namespace orchava {

class LevelManagerCore;

class LevelScore : public ov::Component {
 public:
  // The object template of a bonus gem: its first child carries a text, its second child
  // holds three particle effects as its children.
  static constexpr const char* kBonusGem = "BonusGem";

  LevelManagerCore* manager() const;

  // --- the score ---
  void updateScore(int sc, ov::Vec3 coinsPositon);
  void decreaseScore(int sc);
  void fillCoinsprogress(int currentCoins);
  ov::Routine SmoothlyLerp(ov::Ref<ov::Image> progressImage, float currentCoins, float targetCoins);
  void PlayScoreCoinAnimation(int sc, ov::Vec3 coinsPosition);
  void OnPlayScoreComplete(ov::Text* coinstext);
  // The level's end: the star flags and totalStarsGained.
  void starsChecking();

  // --- collecting a pile ---
  void CollectCoins(ov::GameObject* coins, int scenIndex);
  ov::Routine CollectCoinsNow(ov::Ref<ov::GameObject> coins, int scenIndex);

  // --- the VIP booster's bonus gem ---
  void ChekcVIP(ov::GameObject* customerTransform, ov::Vec3 customerTransformLocalPosition);
  ov::Routine ShowBonusGem(ov::Ref<ov::GameObject> customerTransform, ov::Vec3 customerTransformLocalPosition);
  void MoveGems(ov::GameObject* gems, ov::GameObject* target);
  ov::Routine StartMovingGems(ov::Ref<ov::GameObject> gems, ov::Ref<ov::GameObject> target);
  void GemsAdded(ov::GameObject* Gem);

  // The share of the target a score stands for. A target of 0 is reached by any score.
  static float targetShare(float coins, float target);
};

}  // namespace orchava
