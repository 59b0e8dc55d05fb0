// The names under the later shops' stations and beside their farm rows: each is a term the
// shipped table translates into every interface language, and it follows a language change;
// and the hint strips by the view buttons say where the buttons lead.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/level/ViewSwitch.h"
#include "support/TestApp.h"

namespace {

using namespace orchava;

// Every caption text of the loaded scene, by its term.
std::map<std::string, ov::Text*> captions(ovtest::TestApp& app) {
  std::map<std::string, ov::Text*> out;
  std::function<void(ov::GameObject*)> walk = [&](ov::GameObject* go) {
    auto named = [](const ov::GameObject* g) {
      const std::string& n = g->name;
      return n.size() >= 7 && n.compare(n.size() - 7, 7, "Caption") == 0;
    };
    if (auto* t = go->getComponent<ov::Text>(); t && (named(go) || (go->parent() && named(go->parent())))) out[t->term] = t;
    for (const auto& c : go->children()) walk(c.get());
  };
  for (const auto& r : app.engine().activeScene()->roots()) walk(r.get());
  return out;
}

TEST(Captions, EveryStationAndFarmRowIsNamedInEachLanguage) {
  std::string error;
  auto table = ov::TermTable::load(ORCHAVA_DEFAULT_DATA_DIR "/i18n/terms.json", &error);
  ASSERT_TRUE(error.empty()) << error;
  struct Case {
    int scene;
    std::set<std::string> terms;
  };
  const Case cases[] = {
      {kAnimalShop, {"Milkshake", "Sewing Machine", "Fish Cutter", "Cows", "Sheep", "Hens", "Fish Pond"}},
      {kFruitShop, {"Cutting Board", "Water Bottles", "Juice Machine", "Barbecue", "Cake Oven", "Apples", "Mangoes",
                     "Grapes", "Bananas", "Berries"}},
      {kFlowerShop,
       {"Paper Bouquet", "Basket Bouquet", "Flower Vase", "Greeting Card", "Roses", "Yellow Flowers", "Purple Flowers",
        "White Flowers"}},
      {kGrainShop, {"Oil Press", "Coffee Maker", "Bread Maker", "Wheat", "Sunflowers", "Corn", "Coffee"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    ovtest::TestApp app;
    ASSERT_TRUE(ov::Localization::setLanguage("English"));
    app.load(c.scene);
    app.frames(2);
    std::map<std::string, ov::Text*> found = captions(app);
    std::set<std::string> terms;
    for (const auto& [term, text] : found) terms.insert(term);
    EXPECT_EQ(terms, c.terms);
    for (const std::string& term : c.terms)
      for (const std::string& lang : ov::Localization::languages()) {
        bool own = false;
        EXPECT_TRUE(table->text(term, lang, &own).has_value() && own) << term << " in " << lang;
      }
    // The view buttons' hint strips say where their buttons lead.
    auto* view = app.component<ViewSwitch>("GameManager");
    ASSERT_TRUE(view);
    auto stripText = [](const ov::Ref<ov::GameObject>& strip) {
      ov::GameObject* t = strip ? strip->find("Text") : nullptr;
      return t ? t->getComponent<ov::Text>()->text : std::string("<none>");
    };
    EXPECT_EQ(stripText(view->JumpToFarmHelpIndicator), "Go to Farm");
    EXPECT_EQ(stripText(view->FarmToShopHelpIndicaror), "Go to Shop & Serve");
    ASSERT_TRUE(ov::Localization::setLanguage("German"));
    for (const auto& [term, text] : found) EXPECT_EQ(text->text, table->text(term, "German").value_or("")) << term;
    ASSERT_TRUE(ov::Localization::setLanguage("English"));
  }
}

// A caption under a station names something on the floor: the station's stand, or, while the
// stand is off the floor because the station is still locked, the stand's locked look. The look
// gives way to the stand when the station opens and comes back if it is taken off again.
TEST(Captions, ACaptionNeverNamesAnEmptyPlace) {
  struct Place {
    std::string name;
    ov::GameObject *caption, *stand, *locked;
  };
  auto places = [](ovtest::TestApp& app) {
    std::vector<Place> out;
    std::function<void(ov::GameObject*)> walk = [&](ov::GameObject* go) {
      const std::string& n = go->name;
      if (n.size() > 7 && n.ends_with("Caption") && go->parent()) {
        std::string station = n.substr(0, n.size() - 7);
        ov::GameObject* stand = nullptr;
        ov::GameObject* locked = nullptr;
        for (const auto& c : go->parent()->children()) {
          if (c->name == station) stand = c.get();
          if (c->name == station + "Locked") locked = c.get();
        }
        if (stand) out.push_back({station, go, stand, locked});
      }
      for (const auto& c : go->children()) walk(c.get());
    };
    for (const auto& r : app.engine().activeScene()->roots()) walk(r.get());
    return out;
  };
  for (int scene : {kAnimalShop, kFruitShop, kGrainShop}) {
    SCOPED_TRACE(scene);
    ovtest::TestApp app;
    app.load(scene);
    app.frames(2);
    std::vector<Place> found = places(app);
    ASSERT_FALSE(found.empty());
    for (const Place& p : found) {
      SCOPED_TRACE(p.name);
      bool standShown = p.stand->activeInHierarchy();
      bool lockedShown = p.locked && p.locked->activeInHierarchy();
      EXPECT_EQ(p.caption->activeInHierarchy(), standShown || lockedShown) << "the caption names what is there";
      EXPECT_FALSE(standShown && lockedShown) << "the stand and its locked look in one place";
    }
  }
  // The Fruit cutting board is locked at the first level: its locked look shows until it opens.
  ovtest::TestApp app;
  app.load(kFruitShop);
  app.frames(2);
  std::vector<Place> found = places(app);
  auto board = std::find_if(found.begin(), found.end(), [](const Place& p) { return p.name == "CuttingBoardStation"; });
  ASSERT_NE(board, found.end());
  ASSERT_NE(board->locked, nullptr);
  ASSERT_FALSE(board->stand->activeSelf());
  const struct {
    bool open;
  } steps[] = {{true}, {false}, {true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.open);
    board->stand->setActive(step.open);
    app.frames(1);
    EXPECT_EQ(board->locked->activeSelf(), !step.open);
    EXPECT_TRUE(board->caption->activeSelf());
  }
}

}  // namespace
