#pragma once
// The gift box in the daily reward panel: each showing chooses coins or gems (gems for a new
// player's first seven gifts, then either at random), a tap opens it, and its opening grants
// the gift, shows it and closes the panel a second later. It opens once a calendar day.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ov {
class Button;
class Image;
class ParticleEffect;
class Text;
}  // namespace ov

namespace orchava {

class DailyGift : public ov::Component {
 public:
  static constexpr const char* kOpenedDate = "DailyGiftOpenedDate";

  std::string GiftID;  // "Coins" or "Gems"; empty until set up
  int giftCount = 0;
  ov::Ref<ov::GameObject> giftBox;
  ov::Ref<ov::GameObject> topLayer;
  ov::Ref<ov::ParticleEffect> ps, CoinsPs, GemsPs;
  ov::Ref<ov::GameObject> gift;
  std::string coinImage, GemImage;  // emoji
  ov::Ref<ov::Image> giftSlot;
  ov::Ref<ov::Text> giftCountText;
  ov::Ref<ov::Button> collectButton;
  ov::Ref<ov::Text> collectButtonCoinsCountText, collectButtonGemsCountText;

  void onEnable() override;
  void InitializeGift();
  static int GetCount(int min, int max);
  void OpenGiftBox();
  // False when the gift was not saved (the player is told; nothing is shown as added).
  bool AddGift();
  void MakeAnimation();
  ov::Routine HideDailyRewardPanel();
  void ClosePanel();
  void ShowWatchVideo();
  static bool openedToday();

 private:
  ov::Routine opening();
};

}  // namespace orchava
