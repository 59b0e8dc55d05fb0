/*
 * Creates the home screen's service objects, with buildShellServices as the entry: first the
 * GameEvents object, then the toast layer, then the hidden language panel. The toast layer is the
 * shared NativeToast instance, so the in-game toast is built once per instance and handed to the
 * Offers object passed at that time. The language buttons switch the language through Localization
 * and the language service, and SelectedLanguage receives them in lanButtons.
 */
#include "game/scenes/ShellServices.h"

#include "engine/anim/Animator.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/UI.h"
#include "game/scenes/UiKit.h"
#include "game/shell/GameEvents.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/Offers.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/SelectedLanguage.h"
#include "game/shell/Services.h"
#include "game/shell/Sounds.h"
#include "game/shell/Toasts.h"

namespace orchava::scenes {

using namespace ov;
namespace pal = kit::palette;

namespace {

constexpr const char* kTick = "\xE2\x9C\x85";  // check mark button

// The in-game toast: pops in, stays, fades out; hidden while idle. The trigger "PlayToast"
// starts it and the state "ToastMessage" lasts as long as it shows.
constexpr const char* kToastController = R"({
  "name": "ToastMessage",
  "defaultState": "Idle",
  "parameters": [ {"name": "PlayToast", "type": "trigger"} ],
  "states": [
    { "name": "Idle", "frames": [], "loop": true,
      "tracks": [ {"path": "Box", "property": "active", "keys": [[0, 0]]} ] },
    { "name": "ToastMessage", "frames": [], "length": 2.0, "loop": false,
      "tracks": [ {"path": "Box", "property": "active", "keys": [[0, 1], [2, 1]]},
                  {"path": "Box", "property": "scale", "keys": [[0, 0.6], [0.15, 1.05], [0.25, 1], [2, 1]]},
                  {"path": "Box", "property": "alpha", "keys": [[0, 0], [0.15, 1], [1.7, 1], [2, 0]]} ] }
  ],
  "transitions": [
    { "from": "Idle", "to": "ToastMessage", "conditions": [ {"param": "PlayToast"} ] },
    { "from": "ToastMessage", "to": "Idle", "exitTime": 1.0 }
  ]
})";

GameObject* buildInGameToast(GameObject* canvas) {
  // Between the counter's plates and the seated customers' orders, covering neither.
  GameObject* toast = kit::node("ToastMessage", canvas, {1000, 120}, {0, 160});
  // The Animator sits on the outer node and the visuals on this child, whose name the tracks use
  // as their path. Idle switches Box inactive, and an Animator on Box itself would be switched off
  // with it.
  GameObject* box = kit::panel("Box", toast, {1000, 120}, {}, pal::bar, 40)->gameObject();
  box->getComponent<Image>()->raycastTarget = false;
  box->addComponent<CanvasGroup>()->blocksRaycasts = false;
  Text* text = kit::label("Text", box, "", 44, {960, 110}, {}, Color::white(), true);
  text->raycastTarget = false;
  auto* animator = toast->addComponent<Animator>();
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;  // toasts also show on a paused level
  animator->setController(AnimatorController::parse(kToastController));
  // Starts hidden, so that nothing shows before the Animator first applies the Idle state.
  box->setActive(false);
  return toast;
}

}  // namespace

GameObject* buildToasts(Offers* offers) {
  // Must be read before ensure(), after which an instance exists and a first call could no longer
  // be told from a later one.
  bool fresh = !alive(NativeToast::instance);
  NativeToast* layer = NativeToast::ensure();
  // A later copy of the shared panels service removes itself; the first one keeps the toast.
  if (!fresh) return layer->gameObject();
  GameObject* toast = buildInGameToast(layer->gameObject());
  if (alive(offers)) offers->toastMessage = toast;
  return layer->gameObject();
}

GameObject* buildLanguagePanel() {
  Canvas* canvas = ui::createCanvas("LanguageCanvas", 60);
  GameObject* panel = kit::veil("LanguagePanel", canvas->gameObject(), pal::veil)->gameObject();
  GameObject* edge = kit::panel("Card", panel, {1536, 856}, {}, pal::cardEdge, 52)->gameObject();
  GameObject* card = kit::panel("Inner", edge, {1520, 840}, {}, pal::card, 44)->gameObject();
  kit::label("Title", card, "Language", 64, {1000, 100}, {0, 350}, pal::title, true)->setTerm("Language");

  auto* chooser = panel->addComponent<SelectedLanguage>();
  const auto& names = Localization::languages();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string lan = names[i];
    // Four columns 370 apart and rows 140 apart, filled left to right: i = 5 gives column 1, row
    // 1, so x = -555 + 370 = -185 and y = 210 - 140 = 70.
    Vec2 pos{-555.f + float(i % 4) * 370.f, 210.f - float(i / 4) * 140.f};
    Button* b = kit::button(lan, card, lan, {350, 110}, pos, pal::ok, [lan] {
      sound::buttonClick();
      Localization::setLanguage(lan);
      services::language().applyAlanguage(lan);
    });
    GameObject* button = b->gameObject();
    Text* name = button->child(0)->getComponent<Text>();
    // button() sized the label at int(110 * 0.45) = 49; the smaller size gives long language names
    // more room.
    name->fontSize = 34;
    name->horizontalOverflow = Overflow::Overflow;
    name->setTerm(lan);
    // Added after button() made the label, so the label stays child 0 and the tick becomes child
    // 1.
    kit::picture("Tick", button, kTick, 56, {160, 40})->gameObject()->setActive(false);
    chooser->lanButtons.push_back(button);
  }
  // A Ref rather than the raw pointer, so the handler can tell when the panel has been destroyed.
  Ref<GameObject> self(panel);
  Button* close = kit::button("CloseButton", card, "OK", {300, 100}, {0, -350}, pal::close, [self] {
    sound::buttonClick();
    if (self) services::panelStack().ClosePanel(self.get());
  });
  close->gameObject()->child(0)->getComponent<Text>()->setTerm("OK");
  panel->addComponent<PanelCloseButton>()->panelCloseButton = close;
  panel->setActive(false);
  return panel;
}

void buildShellServices(Offers* offers) {
  GameObject::create("GameEvents")->addComponent<GameEvents>();
  buildToasts(offers);
  buildLanguagePanel();
}

}  // namespace orchava::scenes
