/*
 * Checks term lookup, language switching and the label texts that follow it. Localization is
 * reached through static calls, so its table and current language are shared, and the fixture sets
 * the table again before each test. Lookups go from a term to the current language's cell, then to
 * the English one. The chosen language also goes through the app's prefs, which lets a second app
 * on the same data directory pick it up. The last test leaves the shared table alone and examines
 * TermTable objects directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "support/TestApp.h"

using namespace ov;

namespace {

// Each row sets up a different gap: an empty German cell, a term with English only, and "Level"
// with no English to fall back on. Filling any of these gaps would leave a fallback untested.
const char* kTable = R"({"terms": {
  "Table is Full": {"English": "Table is Full", "French": "La table est pleine", "German": ""},
  "Go to Farm": {"English": "Go to Farm"},
  "Time Out!": {"English": "Time Out!", "Arabic": "انتهى الوقت 15"},
  "Level": {"French": "Niveau"}
}})";

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // The app member is constructed before SetUp runs, so the table is set with an app already in
    // place.
    Localization::setTable(TermTable::parse(kTable, &error));
    ASSERT_TRUE(error.empty()) << error;
  }
  ovtest::TestApp app{[](Engine&) {}};
};

TEST_F(LocalizationTest, LooksUpTheCurrentLanguageWithTheEnglishFallback) {
  EXPECT_EQ(Localization::currentLanguage(), "English");
  EXPECT_EQ(Localization::getTranslation("Table is Full"), "Table is Full");
  ASSERT_TRUE(Localization::setLanguage("French"));
  struct Case {
    const char* term;
    const char* translation;  // getTranslation
    const char* shown;        // localize: what a bound label shows
  };
  // The two lookups differ only for a term without a row: getTranslation gives "" while localize
  // gives back the term itself.
  for (Case c : std::initializer_list<Case>{
           {"Table is Full", "La table est pleine", "La table est pleine"},
           {"Go to Farm", "Go to Farm", "Go to Farm"},          // no French: the English text
           {"Level", "Niveau", "Niveau"},
           {"Basket is Empty..!!", "", "Basket is Empty..!!"},  // unknown term: shown as written
           {"", "", ""}}) {
    // Adds the term to any failure message, since all rows share the same two checks.
    SCOPED_TRACE(c.term);
    EXPECT_EQ(Localization::getTranslation(c.term), c.translation);
    EXPECT_EQ(Localization::localize(c.term), c.shown);
  }
  ASSERT_TRUE(Localization::setLanguage("German"));
  EXPECT_EQ(Localization::getTranslation("Table is Full"), "Table is Full") << "an empty cell falls back too";
  ASSERT_TRUE(Localization::setLanguage("Korean"));
  EXPECT_EQ(Localization::getTranslation("Level"), "") << "a term with neither the language nor English";
}

TEST_F(LocalizationTest, OnlyTheSixteenNamesSwitchAndTheChoiceIsKept) {
  EXPECT_EQ(Localization::languages().size(), 16u);
  EXPECT_EQ(Localization::languages().front(), "English");
  EXPECT_EQ(Localization::languages().back(), "French");
  // Names must match exactly, including case; a refused name leaves the current language as it
  // was.
  EXPECT_FALSE(Localization::setLanguage("french"));
  EXPECT_FALSE(Localization::setLanguage("Klingon"));
  EXPECT_EQ(Localization::currentLanguage(), "English");
  EXPECT_TRUE(Localization::setLanguage("Italian"));
  EXPECT_EQ(app.prefs().getString(Localization::kLanguageKey), "Italian");

  std::string dir = app.dataDir();
  ovtest::TestApp again([](Engine&) {}, dir);
  EXPECT_EQ(Localization::currentLanguage(), "Italian") << "a new run starts in the stored language";
  // Writing the pref directly bypasses the check in setLanguage, so the third app has to deal with
  // a bad stored name at its start.
  again.prefs().setString(Localization::kLanguageKey, "Elvish");
  ovtest::TestApp third([](Engine&) {}, dir);
  EXPECT_EQ(Localization::currentLanguage(), "English") << "a stored name that is no language falls back";
}

TEST_F(LocalizationTest, BoundTextsFollowTheLanguage) {
  Localization::install();
  auto* go = GameObject::create("Toast");
  auto* text = go->addComponent<Text>();
  text->setTerm("Table is Full");
  EXPECT_EQ(text->text, "Table is Full");
  auto* plain = GameObject::create("Label")->addComponent<Text>();
  plain->text = "Coins";
  auto* unknown = GameObject::create("Hint")->addComponent<Text>();
  unknown->setTerm("Basket is Empty..!!");
  go->setActive(false);  // hidden texts change too, so they are right when shown

  int heard = 0;
  {
    // The connection lasts as long as c. The first switch to French counts 1, the repeat adds
    // nothing, and the switch to English comes after the block has ended, so heard stays 1.
    auto c = Localization::onLanguageChanged([&] { ++heard; });
    Localization::setLanguage("French");
    EXPECT_EQ(text->text, "La table est pleine");
    EXPECT_EQ(plain->text, "Coins") << "a text without a term is left alone";
    EXPECT_EQ(unknown->text, "Basket is Empty..!!");
    Localization::setLanguage("French");  // no change, no call
  }
  Localization::setLanguage("English");
  EXPECT_EQ(heard, 1) << "a dropped connection hears nothing";
  EXPECT_EQ(text->text, "Table is Full");
}

// The renderer shapes right-to-left scripts itself, so a translation is handed over as written.
TEST_F(LocalizationTest, RightToLeftTextsKeepTheirWrittenOrder) {
  ASSERT_TRUE(Localization::setLanguage("Arabic"));
  EXPECT_TRUE(Localization::isRightToLeft("Arabic"));
  EXPECT_EQ(Localization::getTranslation("Time Out!"), "انتهى الوقت 15");
  EXPECT_EQ(Localization::getTranslation("Go to Farm"), "Go to Farm") << "an English fallback";
}

TEST_F(LocalizationTest, TheShippedTableKnowsTheGamesMessages) {
  std::string error;
  auto table = TermTable::load(ORCHAVA_DEFAULT_DATA_DIR "/i18n/terms.json", &error);
  ASSERT_TRUE(error.empty()) << error;
  for (auto& lang : Localization::languages()) EXPECT_TRUE(table->has(lang)) << lang;
  // A missing term becomes "" through value_or, so it fails the comparison instead of reading an
  // empty optional.
  for (const char* t : {"Please check your internet connection and try again.. !", "Table is Full", "Go to Farm",
                        "Device memory is full, please freeup some space & try again!", "Vegetable Shop"})
    EXPECT_EQ(table->text(t, "English").value_or(""), t);
  for (auto& t : table->terms()) EXPECT_EQ(table->text(t, "English").value_or(""), t) << "English texts are their own terms";

  // Reuses error, which was asserted empty above, so the text found below comes from this parse.
  // Cut-off JSON still yields a table that can be dereferenced, with no terms.
  auto broken = TermTable::parse("{\"terms\": [", &error);
  EXPECT_EQ(broken->size(), 0u);
  EXPECT_FALSE(error.empty());
}

}  // namespace
