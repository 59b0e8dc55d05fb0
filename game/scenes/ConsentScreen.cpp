// The terms screen of a first start: the basket logo, a text whose two links open the terms and
// privacy pages, and Play, which records the acceptance and gives the screen up for the launch
// canvas. It covers the home screen and the launch canvas; the consent form and the
// advertisement card come above it.
#include <string>

#include "engine/i18n/Localization.h"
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
constexpr const char* kConsentText = "Please read our {0} and {1}.\nTap Play to accept them and start.";

std::string linked(const std::string& path, const std::string& words) {
  return "<link=\"" + std::string(links::kSite) + path + "\"><color=#1E6EC8>" + words + "</color></link>";
}

// The page's words in the player's language, each link's words put in its place.
std::string consentWords() {
  std::string words = Localization::localize(kConsentText);
  auto put = [&words](const std::string& mark, const std::string& link) {
    if (std::size_t at = words.find(mark); at != std::string::npos) words.replace(at, mark.size(), link);
  };
  put("{0}", linked(links::kMailTermsPath, Localization::localize("Terms of Use")));
  put("{1}", linked(links::kMailPrivacyPath, Localization::localize("Privacy Policy")));
  return words;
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
  text->text = consentWords();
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
