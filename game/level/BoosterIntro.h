#pragma once
// The intro of an armed booster at a level's start (`Booster`, on each of the level manager's
// three intro panels): the picture grows in, then the explanation, then the panel fades and
// hands over to the level manager, which shows the next armed booster's intro.
#include <string>

#include "engine/core/Object.h"

namespace ov {
class Image;
class Text;
}  // namespace ov

namespace orchava {

class Booster : public ov::Component {
 public:
  int boosterId = 0;  // a `Boosters` kind
  // The booster picture and the explanation; the first child of each carries a particle effect.
  ov::Ref<ov::Image> boostImge;
  ov::Ref<ov::Text> info;

  void start() override;
  void Freeze();
  void ShowInfo();
  void ClosePanel();

  // Logs "FreezeBooster", "ExtraCropBooster" or "VIPBooster" with the shop name as the parameter
  // and the level number as its value; any other kind logs nothing.
  static void AnalyticsBoostersCustomEvent(int kind, const char* shopName, const std::string& level);
};

}  // namespace orchava
