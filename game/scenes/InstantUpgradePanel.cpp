// The instant upgrade popup over a shop floor: the offer (title, the next step's picture, the
// coin and gem cost and the buy button) and the done part, with its close button.
#include "engine/ui/UI.h"
#include "game/level/InstantUpgrade.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"

namespace orchava::scenes {

using namespace ov;
namespace pal = kit::palette;

// Builds both parts once and hands their objects to u, which must not be null. Name and picture
// start empty and the costs at 0, so they have to be filled before the offer is shown.
void buildInstantUpgradePanel(InstantUpgrade* u, GameObject* canvas) {
  const Vec2 size{760, 620};
  kit::Popup p = kit::popup("InstantUnlockPanel", canvas, size);
  u->instantUnlockPanel = p.root;
  Ref<InstantUpgrade> owner(u);

  GameObject* info = kit::node("InstantInfo", p.card, size);
  u->instantUpdateItemName = kit::label("ItemName", info, "", 50, {700, 70}, {0, 240}, pal::title, true);
  Image* pic = kit::node("InstantUpdateImage", info, {220, 220}, {0, 80})->addComponent<Image>();
  pic->preserveAspect = true;
  pic->raycastTarget = false;
  u->instantUpdateImage = pic;
  kit::picture("CoinIcon", info, "\xF0\x9F\xAA\x99", 60, {-200, -90});
  u->instantReqCoins = kit::label("ReqCoins", info, "0", 48, {180, 70}, {-90, -90}, pal::title, true);
  kit::picture("GemIcon", info, "\xF0\x9F\x92\x8E", 60, {60, -90});
  u->instantReqGems = kit::label("ReqGems", info, "0", 48, {180, 70}, {170, -90}, pal::title, true);
  // The handler does nothing if the Ref gives null, and the same holds for the close cross.
  kit::button("BuyButton", info, "Upgrade", {360, 110}, {0, -220}, Color::rgb8(60, 140, 220), kit::clicking([owner] {
                if (InstantUpgrade* i = owner.get()) i->instantUpdate();
              }));
  u->instantInfo = info;

  GameObject* done = kit::node("InstantDone", p.card, size);
  kit::picture("DoneIcon", done, "\xE2\x9C\x85", 160, {0, 60});
  kit::label("DoneText", done, "Upgraded", 56, {600, 80}, {0, -120}, kit::palette::ok, true)->setTerm("Upgraded");
  // Both parts are centred on the card at its full size, so only one should be active at a time;
  // the popup starts on the offer.
  done->setActive(false);
  u->instantDone = done;

  // The cross belongs to the card and not to either part, so it stays available in both. It closes
  // through closeInstantUpdate, which leaves the closing steps to InstantUpgrade.
  Button* close = kit::closeCross(p.card, size, [owner] {
    if (InstantUpgrade* i = owner.get()) i->closeInstantUpdate();
  });
  kit::setCloseButton(p.root, close);
}

}  // namespace orchava::scenes
