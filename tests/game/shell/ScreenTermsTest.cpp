// Every worded text of the screens comes from the term table in the player's language: the home
// screen with its panels, the shared panels (settings, store, kitchen upgrades, level end) and
// each shop's floor, farm and lessons are built in English and in another language, and a text
// that still reads as its English counterpart is untranslated, unless the table gives that
// language the same words. Texts of closed panels count, as their panels open with them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/scenes/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/ShopNumbers.h"
#include "support/TestApp.h"

namespace {

using Texts = std::map<std::string, std::set<std::string>>;  // object path -> texts

// Words, not a number, a countdown or a mark: the kit's own rule for a text with a term.
bool worded(const std::string& s) { return orchava::scenes::kit::hasWord(s); }

std::string pathOf(ov::GameObject* g) {
  std::string p;
  for (; g; g = g->parent()) p = "/" + g->name + p;
  return p;
}

// Every scene's texts, shown or waiting in a closed panel, in `language`.
Texts screens(const std::string& language) {
  ovtest::TestApp app;
  app.prefs().setInt("OrchavaConsentDialog", 1);
  EXPECT_TRUE(ov::Localization::setLanguage(language));
  Texts out;
  for (int scene : {orchava::kHomeScene, int(orchava::kVegShop), int(orchava::kAnimalShop), int(orchava::kFruitShop),
                    int(orchava::kFlowerShop), int(orchava::kGrainShop)}) {
    app.load(scene);
    app.frames(3);
    for (ov::GameObject* root : app.engine().allRoots())
      for (ov::Text* t : root->getComponentsInChildren<ov::Text>(true))
        if (worded(t->plainText())) out[pathOf(t->gameObject())].insert(t->plainText());
  }
  ov::Localization::setLanguage(ov::Localization::kFallbackLanguage);
  return out;
}

const Texts& english() {
  static const Texts e = screens(ov::Localization::kFallbackLanguage);
  return e;
}

class ScreenTerms : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenTerms, NoScreenShowsAnEnglishText) {
  const std::string language = GetParam();
  const Texts& en = english();
  ASSERT_GT(en.size(), 200u) << "the screens were built";
  const Texts shown = screens(language);
  ovtest::TestApp app;  // the shipped table
  const ov::TermTable& table = ov::Localization::table();
  ASSERT_GT(table.size(), 300u);
  std::set<std::string> untranslated;
  for (const auto& [path, texts] : shown) {
    auto e = en.find(path);
    if (e == en.end()) continue;
    for (const std::string& t : texts) {
      if (!e->second.count(t)) continue;
      bool own = false;
      std::optional<std::string> same = table.text(t, language, &own);
      if (!(same && own && *same == t)) untranslated.insert(t + "   (" + path + ")");
    }
  }
  std::string list;
  for (const std::string& u : untranslated) list += "\n  " + u;
  EXPECT_TRUE(untranslated.empty()) << untranslated.size() << " texts in English:" << list;
}

// Each term the table holds is written in all sixteen languages, none left empty.
TEST(TermTable, EveryTermHasAllSixteenLanguages) {
  ovtest::TestApp app;
  const ov::TermTable& table = ov::Localization::table();
  ASSERT_GT(table.size(), 300u);
  for (const std::string& term : table.terms())
    for (const std::string& language : ov::Localization::languages()) {
      bool own = false;
      std::optional<std::string> t = table.text(term, language, &own);
      EXPECT_TRUE(t && own && !t->empty()) << term << " in " << language;
    }
}

std::vector<std::string> otherLanguages() {
  std::vector<std::string> out;
  for (const std::string& l : ov::Localization::languages())
    if (l != ov::Localization::kFallbackLanguage) out.push_back(l);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTerms, ::testing::ValuesIn(otherLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
