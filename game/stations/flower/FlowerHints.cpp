/*
 * Chooses which object the idle tap hint should point at for a made item. point sorts by code:
 * "RBO" goes to CheckBokeh, which surveys the bouquet places, and the maker's code goes to its
 * first shown slot. Other codes get no hint.
 */
#include "game/stations/flower/FlowerHints.h"

#include "game/stations/flower/BoquetMaking.h"
#include "game/stations/flower/FlowerBokeh.h"
#include "game/stations/flower/FlowerProductController.h"

namespace orchava {

namespace {

constexpr const char* kPaperOnly = "BO";

}  // namespace

void FlowerMadeItemHints::point(TapHints& hints, const std::string& code) {
  if (code == "RBO") {
    CheckBokeh(hints, code);
  } else if (code == BoquetMaking::kCode) {
    if (BoquetMaking* m = maker_.get())
      for (const ov::Ref<ov::GameObject>& slot : m->slots)
        if (ov::shown(slot.get())) {
          hints.showHintOf(slot.get());
          return;
        }
  }
}

void FlowerMadeItemHints::CheckBokeh(TapHints& hints, const std::string& code) {
  FlowerProductController* h = hub_.get();
  if (!h) return;
  // The flags sum up the unlocked, started places: anyHeld for any style, otherHeld for a style
  // that is not plain paper. One "BO" and one "BBO" set both, so no fallback hint shows; no
  // started place leaves both false and the paper bunch is shown.
  bool anyHeld = false, otherHeld = false;
  BouquetPlace* last = nullptr;
  for (std::size_t i = 0; i < h->totalBokehs.size(); ++i) {
    ov::GameObject* go = h->totalBokehs[i].get();
    auto* place = go ? go->getComponent<BouquetPlace>() : nullptr;
    // A place with no entry in bokehLocks counts as unlocked.
    bool locked = i < h->bokehLocks.size() && ov::shown(h->bokehLocks[i].get());
    if (!place || locked) continue;
    last = place;
    if (place->isEmpty) continue;
    anyHeld = true;
    if (place->itemHolding == kPaperOnly) continue;
    if (place->itemHolding == code) {
      hints.showHintOf(go);
      return;
    }
    otherHeld = true;
  }
  // Nothing started: a paper first; only papers waiting: the first place to fill.
  if (!anyHeld) {
    hints.showHintOf(paperBunch_.get());
  } else if (!otherHeld && last && !ov::shown(last->flowerPopUp.get()) && !h->totalBokehs.empty()) {
    hints.showHintOf(h->totalBokehs.front().get());
  }
}

}  // namespace orchava
