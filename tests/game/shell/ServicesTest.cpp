// The one accessor of the persistent services: without them a scene part gets each service's
// do-nothing stand-in, said once in the warning log; with them the live component answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/ShopNumbers.h"
#include "game/level/ShellLevelHost.h"
#include "game/shell/GameController.h"
#include "game/shell/GameEvents.h"
#include "game/shell/NullServices.h"
#include "game/shell/Offers.h"
#include "game/shell/PanelStack.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/SelectedLanguage.h"
#include "game/shell/Sounds.h"
#include "support/TestApp.h"

namespace orchava {
namespace {

struct Absent {
  const char* name;
  const char* logged;                          // the class the warning names
  // Points at the shared one() object, whose reported flag outlasts a single test.
  const services::AbsentServiceNote* standIn;  // the service's stand-in
  std::function<bool()> answersWithIt;         // the accessor answers with the stand-in
  std::function<void()> use;                   // a scene part's calls
};

// The app's setup lambda registers nothing, so a service is live just when a test adds its
// component. The host gets two null pointers and is declared after the app, so it is destroyed
// before it.
class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() : app([](ov::Engine&) {}) {}
  ovtest::TestApp app;
  ShellLevelHost host{nullptr, nullptr};
};

// Compares addresses, so a second object of type Null would not count either. When s is of a
// different type the cast gives null, which cannot equal the address of one(). Service needs a
// virtual function for this downcast to compile.
template <class Null, class Service>
bool answersWith(Service& s) {
  return dynamic_cast<Null*>(&s) == &Null::one();
}

TEST_F(ServicesTest, WithoutTheServicesEachCallGetsTheDoNothingServiceSaidOnce) {
  // Hidden at first, so that the checks below can tell who opened it: the host, which needs the
  // stack, leaves it hidden, while levelend::showPanel switches it on without one.
  ov::GameObject* panel = ov::GameObject::create("Panel");
  panel->setActive(false);
  const Absent cases[] = {
      {"shared panels", "(Offers)", &services::NoSharedPanels::one(),
       [] { return answersWith<services::NoSharedPanels>(services::sharedPanels()); },
       [&] {
         host.hideCoinsAndDaimondsPanel();
         EXPECT_FALSE(host.isPausePanelShown());
         EXPECT_EQ(services::sharedPanels().doubleCoinsOffer(), 0);
       }},
      {"panel stack", "(PanelsManager)", &services::NoPanelStack::one(),
       [] { return answersWith<services::NoPanelStack>(services::panelStack()); },
       [&] {
         host.showPanel(panel);
         EXPECT_FALSE(panel->activeSelf()) << "the level host opens panels only through the stack";
         levelend::showPanel(panel);
         EXPECT_TRUE(panel->activeSelf()) << "a level-end panel shows without the stack";
         levelend::closePanel(panel);
         EXPECT_FALSE(panel->activeSelf());
       }},
      {"sounds", "(GameSoundController)", &services::NoShopSounds::one(),
       [] { return answersWith<services::NoShopSounds>(services::sounds()); },
       [] { services::sounds().playTapSound(); }},
      {"events", "(GameEvents)", &services::NoGameEvents::one(),
       [] { return answersWith<services::NoGameEvents>(services::events()); },
       [&] {
         host.playToast("Boosters Activated.!!");
         host.levelStartEvent(1, "VegShop");
         EXPECT_EQ(services::events().getLocalizingText("Level"), "");
       }},
      {"game controller", "(GameController)", &services::NoGameController::one(),
       [] { return answersWith<services::NoGameController>(services::gameTuning()); },
       [] {
         const DataHolder& d = services::gameTuning().tuning();
         // Compared with a freshly built DataHolder rather than a literal, so the check follows a
         // change of the default.
         EXPECT_EQ(d.CustomerPatienceTimeInSeconds, DataHolder{}.CustomerPatienceTimeInSeconds);
         EXPECT_FALSE(d.EmojiStatus) << "no remote switch has turned the emoji bubbles on";
         EXPECT_EQ(services::gameTuning().levelTuning(kGrainShop).target, builtin::kGrainLevelTarget);
       }},
      {"language", "(SelectedLanguage)", &services::NoLanguageChoice::one(),
       [] { return answersWith<services::NoLanguageChoice>(services::language()); },
       [] {
         services::language().applyAlanguage("Deutsch");
         EXPECT_FALSE(ov::Prefs::hasKey(SelectedLanguage::kLanguageKey));
       }},
  };
  for (const Absent& c : cases) {
    SCOPED_TRACE(c.name);
    // Another test in this process may have met the stand-in first: then it has said so already.
    bool saidBefore = c.standIn->reported();
    // The counter is global and keeps growing, so each case measures from its own start. With 4
    // warnings before, the first use makes 5, and the second use and the accessor call in
    // answersWithIt must leave it at 5.
    int warnings = ov::Debug::warningCount;
    c.use();
    c.use();
    EXPECT_TRUE(c.answersWithIt());
    EXPECT_TRUE(c.standIn->reported());
    if (!saidBefore) {
      EXPECT_EQ(ov::Debug::warningCount, warnings + 1) << "said once, at the first use";
      EXPECT_NE(ov::Debug::lastWarning.find(c.logged), std::string::npos) << ov::Debug::lastWarning;
    } else {
      EXPECT_EQ(ov::Debug::warningCount, warnings);
    }
  }
}

TEST_F(ServicesTest, WithTheServicesTheLiveComponentsAnswer) {
  // The pause panel is created, hidden and handed to Offers before the batch ends and the first
  // frame runs.
  app.engine().beginBatch();
  auto* offers = ov::GameObject::create("Offers")->addComponent<Offers>();
  auto* stack = ov::GameObject::create("PanelsManager")->addComponent<PanelsManager>();
  auto* events = ov::GameObject::create("GameEvents")->addComponent<GameEvents>();
  auto* sounds = ov::GameObject::create("GameSoundController")->addComponent<GameSoundController>();
  auto* controller = ov::GameObject::create("GameController")->addComponent<GameController>();
  auto* language = ov::GameObject::create("LanguagePanel")->addComponent<SelectedLanguage>();
  ov::GameObject* pause = ov::GameObject::create("PausePanel");
  pause->setActive(false);
  offers->pausePanel = pause;
  app.engine().endBatch();
  app.frames(1);

  EXPECT_EQ(&services::sharedPanels(), offers);
  EXPECT_EQ(&services::panelStack(), stack);
  EXPECT_EQ(&services::events(), events);
  EXPECT_EQ(&services::sounds(), sounds);
  EXPECT_EQ(&services::gameTuning(), controller);
  EXPECT_EQ(&services::language(), language);

  // Taken after the set-up, so the check at the end covers just the host, tuning and language
  // calls.
  int warnings = ov::Debug::warningCount;
  host.showPausePanel();
  EXPECT_TRUE(pause->activeSelf());
  EXPECT_TRUE(host.isPausePanelShown());
  EXPECT_EQ(stack->topPanel(), pause) << "opened through the live stack";
  host.closePausePanel();
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_EQ(stack->topPanel(), nullptr);

  controller->dataHolder->CustomerPatienceTimeInSeconds = 77;
  EXPECT_EQ(services::gameTuning().tuning().CustomerPatienceTimeInSeconds, 77) << "the run's own asset";
  controller->dataHolder.reset();
  EXPECT_EQ(&services::gameTuning().tuning(), &services::NoGameController::one().tuning())
      << "an asset taken away answers with the built-in values";

  services::language().applyAlanguage("Deutsch");
  EXPECT_EQ(ov::Prefs::getString(SelectedLanguage::kLanguageKey), "Deutsch");
  EXPECT_EQ(ov::Debug::warningCount, warnings) << "no stand-in was used";
}

}  // namespace
}  // namespace orchava
