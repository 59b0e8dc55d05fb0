#pragma once
// The core of a shop's basket hub: crop baskets with a capacity and a count, each with its
// basket object, count label, fill pictures and blast, and the row of table plates a basket tap
// puts a crop on. A harvest is taken whole or not at all. Each shop's hub (Veg: ProductPlacing)
// gives the core its crop codes at construction and says how its baskets look: which fill
// picture a count shows and how the label writes it (the label is rewritten on every change of
// the count), whether an empty basket hides (its picture then stays as it was) and what a
// refused harvest shows.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/farm/PlotSeams.h"

namespace ov {
class Text;
class ParticleEffect;
}  // namespace ov

namespace orchava {

struct Basket {
  std::string code;
  int capacity = 0;
  int count = 0;
  ov::Ref<ov::GameObject> tray;  // the basket; its picture shows the fill
  ov::Ref<ov::Text> countText;
  ov::Ref<ov::ParticleEffect> blast;  // played when a crop of this kind goes on a plate
  std::vector<ov::SpriteRef> sprites;  // fill pictures
};

class BasketHub : public ov::Component {
 public:
  // The table plates in index order and their flags: false = free, true = taken or still locked.
  std::vector<ov::Ref<ov::GameObject>> plates;
  std::vector<bool> plateTaken;
  // Shown instead of a fill picture when a count falls below 1 (null: the fill picture).
  ov::SpriteRef emptyPicture;

  // The basket of a crop code, or null for any other code.
  Basket* basket(const std::string& code);
  const Basket* basket(const std::string& code) const;
  const std::vector<Basket>& baskets() const { return baskets_; }

  // Room for `amount` more.
  static bool hasRoom(const Basket& b, int amount) { return b.capacity - b.count >= amount; }
  // A harvest: taken whole when it fits (count, label and picture follow), else refused.
  bool collect(const std::string& code, int amount);
  // One crop out of a non-empty basket (count, label, picture and hop follow).
  bool takeOne(const std::string& code);
  // A crop that left its basket and was refused where it landed goes back in (it came out of
  // this basket, so it is not measured against the capacity again). The label follows.
  bool giveOneBack(const std::string& code);
  // The basket whose object this is (an item pulled straight from it), or null.
  Basket* basketOfObject(const ov::GameObject* go);
  // An item a station refused on landing goes back: a basket's object gives its basket one
  // (shown again if it hid), a place's item returns to its place.
  void giveBack(ov::GameObject* item);
  // The basket's hop as a crop leaves it, where the scene gave the hub one (ItemTweenAnimations).
  void hop(const Basket& b);
  // Redraws a basket's fill picture from its count, and its label unless told not to.
  void redraw(const Basket& b, bool label = true) const;

 protected:
  // The baskets are made once, here, and never added to (the shop's named fields refer to them).
  explicit BasketHub(const std::vector<std::string>& codes);
  Basket& basketAt(std::size_t i) { return baskets_[i]; }
  // Which fill picture a count shows.
  virtual std::size_t fillIndex(const Basket& b) const = 0;
  virtual std::string countLabel(const Basket& b) const { return std::to_string(b.count); }
  // Whether the count draws a fill picture; when not, the picture stays as it was.
  virtual bool drawsFill(const Basket&) const { return true; }
  // A harvest that did not fit (the Veg hub refuses it silently).
  virtual void harvestRefused(const Basket&) {}
  // The basket object is hidden when its count falls below 1 (the shop shows it again).
  bool hidesWhenEmpty = false;

 private:
  std::vector<Basket> baskets_;
};

// A shop's hub as its farm's harvest target: the harvest goes to the hub's collectProduct for
// as long as the hub is there, and is refused after.
template <class Hub>
class HarvestInto final : public PlotHub {
 public:
  explicit HarvestInto(Hub* hub) : hub_(hub) {}
  bool collectProduct(const std::string& code, int amount) override {
    Hub* h = hub_.get();
    return h && h->collectProduct(code, amount);
  }

 private:
  ov::Ref<Hub> hub_;
};

}  // namespace orchava
