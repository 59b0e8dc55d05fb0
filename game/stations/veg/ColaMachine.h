#pragma once
// The self-filling cola dispenser: each cup fills by itself in game time (10 units at 1.5 a
// second, about 6.7 s), is then tagged "Cola" and takes taps, and starts filling again when it
// has been served or dumped. It needs no input and no tap.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ov {
class Image;
class ParticleEffect;
}  // namespace ov

namespace orchava {

class ColaMachine : public ov::Component {
 public:

  std::vector<bool> emptyGlasses;               // per cup: its filling has begun
  std::vector<ov::Ref<ov::Image>> allGlasses;   // per cup: the fill image; its parent is the cup
  std::vector<ov::Ref<ov::ParticleEffect>> colaFlow;  // per cup: the pour

  void start() override;  // InitializeCups, then startColaMachine

  void InitializeCups();
  void startColaMachine();
  ov::Routine fillGlass(int index);
  void readyGlass(ov::GameObject* cup);
  // A cup was served or dumped: it empties and fills again.
  void resetGlass(int index);

 private:
  ov::GameObject* cup(std::size_t index) const;
};

}  // namespace orchava
