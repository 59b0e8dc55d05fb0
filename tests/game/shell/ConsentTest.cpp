// The consent screen's text component: its links, its Play button and the key it writes.
#include "ShellTestSupport.h"

#include "engine/services/UrlOpener.h"
#include "engine/ui/Text.h"
#include "game/shell/OpenHyperlinks.h"

namespace {

using namespace shelltest;
using orchava::OpenHyperlinks;

class ConsentTest : public ShellTest {
 protected:
  ConsentTest() {
    buildHomeExtras = [this] {
      ov::Canvas* canvas = ov::ui::createCanvas("CanvasConsent", 80);
      consent = canvas->gameObject();
      launch = ov::ui::create("LaunchAdCanvas", nullptr);
      launch->setActive(false);
      ov::GameObject* go = ov::ui::create("ConsentText", consent);
      auto* rect = go->getComponent<ov::RectTransform>();
      rect->sizeDelta = {1400, 100};
      text = go->addComponent<ov::Text>();
      text->fontSize = 40;
      text->text = "Read the <link=\"https://orchava.games/p/terms-and-conditions.html\">Terms of Use</link> and "
                   "<link=\"https://orchava.games/p/privacy-policy.html\">Privacy Policy</link>.";
      engine().beginBatch();
      hyperlinks = go->addComponent<OpenHyperlinks>();
      hyperlinks->consentCanvas = consent;
      hyperlinks->launchAdCanvas = launch;
      engine().endBatch();
    };
  }
  static ov::Engine& engine() { return ov::engine(); }
  // The links met by clicks swept across the text's line.
  std::vector<std::string> sweep() {
    for (float x = 260; x < 1660; x += 4) app().tapAt({x, 540});
    return ov::UrlOpener::opened();
  }
  ov::GameObject* consent = nullptr;
  ov::GameObject* launch = nullptr;
  ov::Text* text = nullptr;
  OpenHyperlinks* hyperlinks = nullptr;
};

TEST_F(ConsentTest, ClicksOnTheLinksOpenThemAndClicksBetweenThemOpenNothing) {
  enter(0);
  ASSERT_TRUE(ov::shown(consent));
  std::vector<std::string> opened = sweep();
  ASSERT_FALSE(opened.empty());
  // Each click on a link opens it; nothing else opens.
  std::vector<std::string> distinct;
  for (const std::string& o : opened)
    if (distinct.empty() || distinct.back() != o) distinct.push_back(o);
  EXPECT_EQ(distinct, (std::vector<std::string>{"https://orchava.games/p/terms-and-conditions.html",
                                                "https://orchava.games/p/privacy-policy.html"}));
  ov::UrlOpener::clearOpened();
  app().tapAt({262, 540});  // before the first word
  app().tapAt({960, 700});  // above the line
  EXPECT_TRUE(ov::UrlOpener::opened().empty());
}

TEST_F(ConsentTest, PlayRecordsTheConsentUnderTheAdvertisingKeyAndTheScreenHidesAtOnceAfterwards) {
  enter(0);
  hyperlinks->PlayButtonClick();
  EXPECT_EQ(app().prefs().getInt("OrchavaConsentDialog"), 1);
  EXPECT_FALSE(ov::shown(consent));
  EXPECT_TRUE(ov::shown(launch));

  // The screen met again after consent hides itself at its creation.
  enter(0);
  EXPECT_FALSE(ov::shown(consent));
  EXPECT_TRUE(ov::shown(launch));
}

}  // namespace
