#pragma once
// A label that shows one tuning value (a shop's unlock price or the Veg bonus gems) each time
// it is enabled; it does not follow later changes until it is enabled again.
#include "engine/core/Object.h"

namespace ov {
class Text;
}

namespace orchava {

class DataFetch : public ov::Component {
 public:
  ov::Ref<ov::Text> display;
  // 0..7: Animal, Fruit, Grain, Flower unlock coins and gems in turn; 8: Veg bonus gems; any
  // other id leaves the label as it is.
  int id = 0;

  void awake() override;
  void onEnable() override;

  // The value an id shows, or nothing.
  static bool valueOf(int id, int& out);
};

}  // namespace orchava
