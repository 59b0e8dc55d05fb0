// What every shop scene has for its two views beside the level's own bar: the view buttons with
// their hint bubbles, the farm view's extra-crop booster button, the view switch on the level
// manager's object and the shop/farm swipe. Layout values are design pixels (1920 x 1080) from
// the screen's centre, y up.
#include <string>

#include "engine/ui/UI.h"
#include "game/level/LevelManagerCore.h"
#include "game/shell/InApp_NoAds.h"
#include "game/level/LevelShellRoles.h"
#include "game/level/ViewSwitch.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"
#include "game/shell/FingerTouch.h"
#include "game/shell/Services.h"
#include "game/shell/SwipeDetector.h"

namespace orchava::scenes {

namespace {

using namespace ov;

// The Grain tree's grow popup, as the swipe asks it.
class GrainFarmPopups final : public FarmPopups {
 public:
  explicit GrainFarmPopups(GrainShopGameManager* manager) : manager_(manager) {}
  bool farmPopupShown() override {
    const GameObject* p = manager_ ? manager_->grainTreeGrowPopUp.get() : nullptr;
    return p && p->activeInHierarchy();
  }

 private:
  Ref<GrainShopGameManager> manager_;
};

namespace k = kit;

constexpr Color kButton = Color::rgb8(255, 143, 0);
constexpr Color kBooster = Color::rgb8(21, 101, 192, 230);
constexpr Color kBadge = Color::rgb8(229, 57, 53);
constexpr Color kHint = Color::rgb8(255, 248, 225, 240);
constexpr Color kHintText = Color::rgb8(62, 39, 35);

constexpr Vec2 kBoosterButtonPos{850, 90};
// A button's hint bubble, below and left of it: above the counter's plates, under the seated
// customers' orders.
constexpr Vec2 kHintOffset{-310, -100};

Button* viewButton(const std::string& name, GameObject* canvas, const std::string& text, const char* icon,
                   std::function<void()> onClick) {
  Button* b = k::button(name, canvas, text, kViewButtonSize, kViewButtonPos, kButton, std::move(onClick));
  GameObject* label = b->gameObject()->child(0);
  // Room for the longest of the languages' words (Lithuanian "Parduotuvė") beside the icon.
  label->getComponent<RectTransform>()->fillParent(66, 0, 6, 0);
  label->getComponent<Text>()->fontSize = 40;
  k::picture("Icon", b->gameObject(), icon, 56, {-72, 0});
  // A view button's first child is its hint, which the tutorials and the view switch hide; the
  // label comes after it so that hiding the hint leaves the label.
  GameObject* hint = k::picture("Hint", b->gameObject(), "\xF0\x9F\x91\x87", 56, {0, 90})->gameObject();
  hint->setAsFirstSibling();
  hint->setActive(false);
  return b;
}

void buildBoosterButton(LevelManagerCore* m) {
  Ref<LevelManagerCore> ref = m;
  Button* b = k::button("ExtraCropBoosterInFarm", m->farmCanvas.get(), "", {150, 150}, kBoosterButtonPos, kBooster,
                        [ref] {
                          if (ref) ref->ActivateExtraCropBoosterFromFarm();
                        });
  GameObject* go = b->gameObject();
  k::picture("Icon", go, "\xF0\x9F\x8C\xBE", 96, {0, 6});  // a sheaf of rice
  Image* badge = k::panel("CountBadge", go, {64, 64}, {52, -52}, kBadge, 32);
  badge->raycastTarget = false;
  m->ExtraCropBoosterCountText =
      k::label("ExtraCropBoosterCountText", badge->gameObject(), "0", 36, {64, 64}, {}, Color::white(), true);
  GameObject* zero = k::picture("ExtraCropBoosterCountZeroSprite", go, "\xE2\x9E\x95", 50, {52, -52})->gameObject();
  zero->setActive(false);
  GameObject* active = k::picture("ExtraCropBoosterInFarmActive", go, "\xE2\x9C\x85", 60, {-52, 52})->gameObject();
  active->setActive(false);
  Text* helpText = nullptr;
  GameObject* help = viewHint("ExtraCropBoosterInFarmTextHelpPopup", go, {-70, -135}, &helpText, 300,
                              "\xF0\x9F\x91\x86");  // pointing up
  helpText->text = "Extra Crops";
  helpText->setTerm("Extra Crops");
  go->setActive(false);
  m->ExtraCropBoosterInFarm = go;
  m->ExtraCropBoosterInFarmActive = active;
  m->ExtraCropBoosterCountZeroSprite = zero;
  m->ExtraCropBoosterInFarmTextHelpPopup = help;
}

}  // namespace

GameObject* viewHint(const std::string& name, GameObject* parent, Vec2 pos, Text** text, float width,
                     const char* hand) {
  Image* box = k::panel(name, parent, {width, 100}, pos, kHint, 36);
  box->raycastTarget = false;
  *text = k::label("Text", box->gameObject(), "", 34, {width - 90, 90}, {-30, 0}, kHintText, true);
  k::picture("Hand", box->gameObject(), hand, 70, {width / 2 - 40, 0});
  box->gameObject()->setActive(false);
  return box->gameObject();
}

ShopViews buildShopViews(LevelManagerCore* m) {
  ShopViews v;
  GameObject* managerObject = m->gameObject();
  v.view = managerObject->addComponent<ViewSwitch>();
  Ref<ViewSwitch> view = v.view;
  Button* toFarm = viewButton("JumpToFarmButton", m->shopCanvas.get(), "Farm", "\xF0\x9F\x8C\xB1", [view] {
    if (view) view->jumpToFarm();
  });
  Button* toShop = viewButton("JumpToShopButton", m->farmCanvas.get(), "Shop", "\xF0\x9F\x8F\xAA", [view] {
    if (view) view->jumpToShop();
  });
  m->jumpToFarmButton = toFarm->gameObject();
  m->jumpToShopButton = toShop->gameObject();
  Text* text = nullptr;
  // Each strip says where its button leads.
  v.view->JumpToFarmHelpIndicator =
      viewHint("JumpToFarmHelpIndicator", m->shopCanvas.get(), kViewButtonPos + kHintOffset, &text);
  text->setTerm("Go to Farm");
  v.view->FarmToShopHelpIndicaror =
      viewHint("FarmToShopHelpIndicaror", m->farmCanvas.get(), kViewButtonPos + kHintOffset, &text);
  text->setTerm("Go to Shop & Serve");
  buildBoosterButton(m);

  // The swipe: the detector first, so the handler finds it when it is created.
  GameObject* go = GameObject::create("FingerTouch", managerObject->root());
  go->addComponent<SwipeDetector>();
  v.touch = go->addComponent<FingerTouch>();
  services::SharedPanelsService& shared = services::sharedPanels();
  v.touch->CoinsError = shared.sharedPanel(services::SharedPanel::CoinsErrorPopUp);
  v.touch->GemsError = shared.sharedPanel(services::SharedPanel::GemsErrorPopUp);
  if (InApp_NoAds* store = services::live<InApp_NoAds>()) v.touch->InAppPanel = store->InAppPanel;
  if (ShopContext* ctx = ShopContext::of(m)) {
    ctx->touch = v.touch;
    v.touch->level = ctx->own<ShopSwipeLevel>(m, v.view);
  }
  if (auto* grain = dynamic_cast<GrainShopGameManager*>(m)) {
    if (ShopContext* ctx = ShopContext::of(m)) v.touch->farmPopups = ctx->own<GrainFarmPopups>(grain);
  }
  return v;
}

}  // namespace orchava::scenes
