// The terms screen of a first start: the basket logo, a text whose two links open the terms and
// privacy pages, and Play, which records the acceptance and gives the screen up for the launch
// canvas. It covers the home screen and the launch canvas; the consent form and the
// advertisement card come above it.
#include <string>

#include "engine/storage/Prefs.h"
#include "engine/ui/UI.h"
#include "game/home/UiGamaManager.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"
#include "game/shell/LinkSettings.h"
#include "game/shell/OpenHyperlinks.h"

namespace orchava::scenes {

using namespace ov;

namespace {

constexpr int kConsentCanvasOrder = 30500;  // over the launch (30000) and app-open (30001) canvases

std::string linked(const std::string& path, const std::string& words) {
  return "<link=\"" + std::string(links::kSite) + path + "\"><color=#1E6EC8>" + words + "</color></link>";
}

}  // namespace

void buildConsentScreen(UiGamaManager* home, GameObject* launchCanvas, GameObject* intro) {
  Canvas* canvas = ui::createCanvas("CanvasConsent", kConsentCanvasOrder);
  GameObject* root = canvas->gameObject();
  kit::veil("Background", root, Color::rgb8(250, 236, 205));
  kit::picture("Logo", root, "🧺", 260, {0, 270});
  kit::label("Title", root, "Welcome to Orchava", 96, {1500, 130}, {0, 80}, kit::palette::title, true);

  // The text takes the clicks itself: a click on a link opens it, one between them nothing.
  GameObject* textGo = kit::node("ConsentText", root, {1500, 150}, {0, -80});
  auto* text = textGo->addComponent<Text>();
  text->fontSize = 44;
  text->color = kit::palette::body;
  text->text = "Please read our " + linked(links::kMailTermsPath, "Terms of Use") + " and " +
               linked(links::kMailPrivacyPath, "Privacy Policy") + ".\nTap Play to accept them and start.";
  auto* hyperlinks = textGo->addComponent<OpenHyperlinks>();
  hyperlinks->consentCanvas = root;
  hyperlinks->launchAdCanvas = launchCanvas;
  // Played behind the page it would be over before the player saw it.
  if (intro && Prefs::getInt(hyperlinks->consentPrefs) != 1) {
    intro->setActive(false);
    hyperlinks->heldIntro = intro;
  }

  Ref<OpenHyperlinks> ref(hyperlinks);
  kit::button("PlayButton", root, "Play", {420, 150}, {0, -300}, kit::palette::ok, kit::clicking([ref] {
                if (OpenHyperlinks* h = ref.get()) h->PlayButtonClick();
              }));
  if (home) home->CanvasConsent = root;
}

}  // namespace orchava::scenes
