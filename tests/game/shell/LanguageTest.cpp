// The language panel: the stored choice "Language" and the tick on the chosen button.
#include "ShellServicesSupport.h"

#include "engine/i18n/Localization.h"
#include "engine/storage/Prefs.h"
#include "game/shell/SelectedLanguage.h"

namespace {

using namespace shelltest;
using orchava::SelectedLanguage;

class LanguageTest : public ServicesTest {
 protected:
  void SetUp() override { startWithoutFetch(); }

  // If the plain find comes back empty, searches the tree under each root. The frame after
  // ShowPanel lets the panel's components settle before a test reads the ticks.
  ov::GameObject* openPanel() {
    ov::GameObject* panel = app().find("LanguagePanel");
    if (!panel) {
      for (ov::GameObject* root : app().engine().allRoots())
        if (ov::GameObject* p = root->findDeep("LanguagePanel")) panel = p;
    }
    EXPECT_TRUE(panel);
    panels()->ShowPanel(panel);
    app().frames(1);
    return panel;
  }
  // The languages whose tick shows.
  static std::vector<std::string> ticked() {
    std::vector<std::string> out;
    const auto& names = ov::Localization::languages();
    auto& buttons = SelectedLanguage::instance->lanButtons;
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i]->child(1)->activeSelf()) out.push_back(names[i]);
    return out;
  }
};

TEST_F(LanguageTest, TheFirstOpeningStoresEnglishAndTicksIt) {
  // Shows that the "English" found below was written by the opening and was not there before.
  EXPECT_FALSE(app().prefs().hasKey("Language"));
  openPanel();
  ASSERT_TRUE(ov::alive(SelectedLanguage::instance));
  EXPECT_EQ(SelectedLanguage::instance->lanButtons.size(), 16u);
  EXPECT_EQ(app().prefs().getString("Language"), "English");
  EXPECT_EQ(ticked(), (std::vector<std::string>{"English"}));
}

TEST_F(LanguageTest, AChosenLanguageIsStoredAndTickedOnTheNextOpening) {
  ov::GameObject* panel = openPanel();
  ASSERT_TRUE(app().tap(SelectedLanguage::instance->lanButtons[15].get()));
  app().frames(1);
  EXPECT_EQ(ticked(), (std::vector<std::string>{"French"}));
  EXPECT_EQ(app().prefs().getString("Language"), "French");
  EXPECT_EQ(ov::Localization::currentLanguage(), "French") << "the button also switches the texts";
  // Written through to the store's file.
  ov::PrefStore onDisk(app().prefs().path());
  EXPECT_EQ(onDisk.getString("Language"), "French");

  // A later home screen's panel starts from the stored choice.
  panels()->ClosePanel(panel);
  // Leaving for another scene and coming back builds a new panel, so its tick can only come from
  // the stored choice.
  enter(6);
  enter(0);
  openPanel();
  EXPECT_EQ(ticked(), (std::vector<std::string>{"French"}));
}

TEST_F(LanguageTest, ANameOutsideTheListIsStoredWithoutATick) {
  openPanel();
  // Differs from the listed "French" only in its first letter's case: names are matched exactly,
  // yet the text is stored as given.
  SelectedLanguage::instance->applyAlanguage("french");
  EXPECT_EQ(app().prefs().getString("Language"), "french");
  EXPECT_TRUE(ticked().empty());
}

}  // namespace
