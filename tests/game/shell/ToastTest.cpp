// The in-game toast (one at a time, its English text as the term) and the native toast (every
// request shown in turn at the bottom of the window).
#include "ShellServicesSupport.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/shell/Offers.h"
#include "game/shell/Toasts.h"

namespace {

using namespace shelltest;

// Gives the tests three cases: a term with French, a term with English only and, for any other
// message, a term that is not in the table.
const char* kTerms = R"({"terms": {
  "Upgraded": {"English": "Upgraded", "French": "Amélioré"},
  "Table is Full": {"English": "Table is Full"}
}})";

class ToastTest : public ServicesTest {
 protected:
  void SetUp() override {
    std::string error;
    ov::Localization::setTable(ov::TermTable::parse(kTerms, &error));
    ASSERT_TRUE(error.empty()) << error;
    startWithoutFetch();
    ASSERT_TRUE(ov::alive(orchava::Offers::instance));
    toast = orchava::Offers::instance->toastMessage.get();
    ASSERT_TRUE(toast);
  }
  std::string shown() const { return toast->getComponentInChildren<ov::Text>(true)->text; }
  // Judged by the animator's state, not by the text, which can still be read after the toast has
  // ended.
  bool showing() const { return toast->getComponent<ov::Animator>()->isInState("ToastMessage"); }
  // Lets the toast on screen run to its end.
  void waitOut() {
    // 2.5 s has to outlast one whole toast. The assertion ends only this helper when it fails, and
    // the test goes on with the failure recorded.
    app().runFor(2.5);
    ASSERT_FALSE(showing());
  }
  ov::GameObject* toast = nullptr;
};

TEST_F(ToastTest, AMessageWhileAnotherShowsIsDropped) {
  EXPECT_FALSE(toast->find("Box")->activeSelf()) << "hidden while idle";
  events()->playToast("Table is Full");
  app().frames(2);
  ASSERT_TRUE(showing());
  EXPECT_TRUE(toast->find("Box")->activeSelf());
  EXPECT_EQ(shown(), "Table is Full");
  EXPECT_EQ(events()->toastObj.get(), toast);

  app().runFor(1.0);
  // One second in, the first toast is still running, so this request meets a busy toast and is
  // lost.
  events()->playToast("Basket is Empty..!!");
  app().frames(1);
  EXPECT_EQ(shown(), "Table is Full") << "no queue: the first runs to its end";

  waitOut();
  EXPECT_FALSE(toast->find("Box")->activeSelf());
  // The message dropped before is accepted now, so it was refused for its timing and not for its
  // text.
  events()->playToast("Basket is Empty..!!");
  app().frames(2);
  EXPECT_TRUE(showing());
  EXPECT_EQ(shown(), "Basket is Empty..!!");
}

TEST_F(ToastTest, TheEnglishTextIsTheTermAndAnUntranslatedOneShowsAsWritten) {
  ASSERT_TRUE(ov::Localization::setLanguage("French"));
  events()->playToast("Upgraded");
  app().frames(2);
  EXPECT_EQ(shown(), "Amélioré");
  waitOut();
  for (const char* msg : {"Table is Full", "Please complete help instructions"}) {
    events()->playToast(msg);
    app().frames(2);
    EXPECT_EQ(shown(), msg) << "no French text: shown in English";
    // Needed in each round, because a message sent while the last one still shows would be
    // dropped.
    waitOut();
  }
  EXPECT_EQ(events()->getLocalizingText("Upgraded"), "Amélioré");
  EXPECT_EQ(events()->getLocalizingText("Table is Full"), "Table is Full");
  // The lookup gives an empty string here, yet the toast above showed the message, so playToast
  // falls back to the text it was given.
  EXPECT_EQ(events()->getLocalizingText("Please complete help instructions"), "") << "a term the table lacks";
}

TEST_F(ToastTest, WithoutTheSharedPanelsNothingShows) {
  ov::destroy(offers()->gameObject());
  app().frames(1);
  events()->playToast("Table is Full");
  app().frames(2);
  EXPECT_FALSE(events()->toastObj);
  EXPECT_FALSE(showing());
}

TEST_F(ToastTest, NativeToastsShowEachInTurnAtTheBottomAlsoWhenPaused) {
  events()->ShowToast("Doubled Successfully");
  events()->showToastOnUiThread("Come back tomorrow for more free diamonds");
  auto* layer = events()->currentActivity.get();
  ASSERT_TRUE(layer);
  // toastString holds the latest request, not the one on screen: the first text shows while the
  // second waits.
  EXPECT_EQ(events()->toastString, "Come back tomorrow for more free diamonds");
  EXPECT_EQ(layer->shownText(), "Doubled Successfully");
  EXPECT_EQ(layer->waiting(), 1u);
  ov::Rect r = layer->box->getComponent<ov::RectTransform>()->screenRect();
  // With y up, r.y + r.h is the box's top edge, which must stay below 270 of the 1080 units.
  EXPECT_LT(r.y + r.h, 1080 * 0.25f) << "in the bottom part of the window (y up)";

  ov::Time::timeScale = 0;  // a paused level
  // One toast's duration in frames at 60 per second, plus two to spare. Game time stands still, so
  // a toast timed by it would never end.
  app().frames(int(orchava::NativeToast::kShortDuration * 60) + 2);
  EXPECT_EQ(layer->shownText(), "Come back tomorrow for more free diamonds");
  app().frames(int(orchava::NativeToast::kShortDuration * 60) + 2);
  EXPECT_FALSE(layer->isShowing());
  // The scale is static and would otherwise stay at 0 for the tests that follow.
  ov::Time::timeScale = 1;
}

}  // namespace
