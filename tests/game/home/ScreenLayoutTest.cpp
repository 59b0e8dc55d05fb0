// Every screen a player meets reads at a glance: on each screen of the list below, at each window
// size and in each language, every text the screen draws fits its box as the dump gives them
// (its drawn size inside its rect) and no two controls a tap reaches overlap. The screen is laid
// out in design pixels and scaled whole into the window (bars keep its shape), so a window size
// changes what one window pixel is, which is the check's tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "HomeTestSupport.h"
#include "engine/app/Dump.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/UI.h"
#include "game/home/HomePrompts.h"
#include "game/home/ShopUnlocking.h"
#include "game/migration/DataVersion130.h"
#include "game/persistence/Wallet.h"
#include "game/shell/SelectedLanguage.h"
#include "game/shell/tuning/DataHolder.h"

namespace {

using hometest::HomeTest;
using namespace orchava;
using ov::Rect;
using ov::Vec2;

struct WindowSize {
  int w, h;
  // Design pixels a window pixel covers.
  float designPerPixel() const {
    return 1.0f / std::min(float(w) / float(ov::Screen::width), float(h) / float(ov::Screen::height));
  }
};
const WindowSize kSizes[] = {{1280, 720}, {1920, 1080}};

std::string pathOf(const ov::GameObject* go) {
  std::string p = go->name;
  for (const ov::GameObject* g = go->parent(); g; g = g->parent()) p = g->name + "/" + p;
  return p;
}

bool isAncestor(const ov::GameObject* a, const ov::GameObject* b) {
  for (const ov::GameObject* g = b->parent(); g; g = g->parent())
    if (g == a) return true;
  return false;
}

const Rect kScreen{0, 0, float(ov::Screen::width), float(ov::Screen::height)};

bool overlaps(const Rect& a, const Rect& b, float by) {
  float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
  float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
  return w > by && h > by;
}

// The control a tap at this point reaches: the selectable nearest above the widget hit.
const ov::Selectable* reached(Vec2 at) {
  for (ov::GameObject* g = ov::ui::raycast(at); g; g = g->parent())
    if (auto* s = g->getComponent<ov::Selectable>(); s && s->enabled()) return s;
  return nullptr;
}

// What the screen shows now that breaks the layout, one line each.
std::vector<std::string> layoutFaults(const WindowSize& size) {
  std::vector<std::string> faults;
  const float slack = size.designPerPixel();
  ov::Canvas::updateAllTransforms();
  struct Control {
    const ov::Selectable* s;
    Rect r;
  };
  std::vector<Control> controls;
  struct Drawn {
    const ov::Text* t;
    Rect r;
    const ov::Canvas* canvas;
  };
  std::vector<Drawn> texts;
  for (ov::Canvas* canvas : ov::Canvas::sortedForDrawing()) {
    if (!canvas->isShown()) continue;
    std::vector<ov::ui::UiItem> items;
    ov::ui::collect(canvas, items);
    for (const ov::ui::UiItem& it : items) {
      auto* t = dynamic_cast<ov::Text*>(it.graphic);
      if (!t || it.hidden || it.group.alpha <= 0.01f || t->color.a <= 0.01f || t->plainText().empty()) continue;
      nlohmann::json d = ov::Dump::object(t->gameObject());
      if (!d.contains("drawn") || !d.contains("rect")) continue;
      Rect box{d["rect"][0], d["rect"][1], d["rect"][2], d["rect"][3]};
      if (it.clipped && !overlaps(box, it.clip, 0)) continue;  // scrolled out of its view
      if (!overlaps(box, kScreen, 0)) continue;                 // off the screen (an intro still to come)
      float w = d["drawn"]["size"][0], h = d["drawn"]["size"][1];
      texts.push_back({t, t->drawn().rect, canvas});
      if (w > box.w + slack || h > box.h + slack) {
        std::ostringstream o;
        o << "text " << pathOf(t->gameObject()) << " \"" << t->plainText() << "\" is drawn " << w << "x" << h
          << " at " << int(d["drawn"]["fontPixels"]) << " px in a box of " << box.w << "x" << box.h;
        faults.push_back(o.str());
      }
    }
  }
  // The coin and gem totals a player pays from stay in sight: nothing opaque is drawn over them.
  std::vector<std::pair<const ov::Text*, Rect>> wallet;
  for (ov::Canvas* canvas : ov::Canvas::sortedForDrawing()) {
    if (!canvas->isShown()) continue;
    std::vector<ov::ui::UiItem> items;
    ov::ui::collect(canvas, items);
    for (const ov::ui::UiItem& it : items) {
      if (!it.graphic || it.hidden || it.group.alpha <= 0.01f) continue;
      if (auto* t = dynamic_cast<ov::Text*>(it.graphic);
          t && (t->gameObject()->name == "TotalCoinsText" || t->gameObject()->name == "TotalGemsText"))
        wallet.push_back({t, t->drawn().rect});
      auto* img = dynamic_cast<ov::Image*>(it.graphic);
      if (!img || !img->sprite || img->color.a * it.group.alpha < 0.9f) continue;
      Rect r = it.clipped ? img->screenRect().intersect(it.clip) : img->screenRect();
      for (const auto& [t, at] : wallet)
        if (overlaps(r, at, slack)) faults.push_back(pathOf(img->gameObject()) + " covers the wallet's " + pathOf(t->gameObject()));
    }
  }
  // Two texts of one panel (the same child of a canvas) never run into each other.
  auto panelOf = [](const ov::Text* t, const ov::Canvas* c) {
    const ov::GameObject* g = t->gameObject();
    while (g->parent() && g->parent() != c->gameObject()) g = g->parent();
    return g;
  };
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (texts[i].canvas == texts[j].canvas && panelOf(texts[i].t, texts[i].canvas) == panelOf(texts[j].t, texts[j].canvas) &&
          overlaps(texts[i].r, texts[j].r, slack))
        faults.push_back("texts " + pathOf(texts[i].t->gameObject()) + " \"" + texts[i].t->plainText() + "\" and " +
                         pathOf(texts[j].t->gameObject()) + " \"" + texts[j].t->plainText() + "\" run into each other");
  // Each control's part of the screen a tap reaches, sampled on a grid over its rect.
  std::vector<const ov::Selectable*> seen;
  for (ov::Canvas* canvas : ov::Canvas::sortedForDrawing()) {
    if (!canvas->isShown()) continue;
    std::vector<ov::ui::UiItem> items;
    ov::ui::collect(canvas, items);
    for (const ov::ui::UiItem& it : items) {
      if (!it.graphic) continue;
      const ov::Selectable* s = nullptr;
      for (ov::GameObject* g = it.graphic->gameObject(); g && !s; g = g->parent())
        if (auto* c = g->getComponent<ov::Selectable>(); c && c->enabled()) s = c;
      if (!s || s->gameObject() != it.graphic->gameObject() || !s->isInteractable()) continue;
      if (std::find(seen.begin(), seen.end(), s) != seen.end()) continue;
      seen.push_back(s);
      Rect r = it.graphic->screenRect();
      if (it.clipped) r = r.intersect(it.clip);
      r = r.intersect(kScreen);
      if (r.w <= 0 || r.h <= 0) continue;
      bool reachable = false;
      for (int i = 0; i < 5 && !reachable; ++i)
        for (int j = 0; j < 5 && !reachable; ++j)
          reachable = reached({r.x + r.w * (0.1f + 0.2f * float(i)), r.y + r.h * (0.1f + 0.2f * float(j))}) == s;
      if (reachable) controls.push_back({s, r});
    }
  }
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const ov::GameObject* a = controls[i].s->gameObject();
      const ov::GameObject* b = controls[j].s->gameObject();
      if (isAncestor(a, b) || isAncestor(b, a)) continue;
      if (overlaps(controls[i].r, controls[j].r, slack))
        faults.push_back("controls " + pathOf(a) + " and " + pathOf(b) + " overlap");
    }
  return faults;
}

// Shown, on a canvas that is drawn.
bool visible(const ov::GameObject* go) {
  if (!ov::shown(go)) return false;
  for (const ov::GameObject* g = go; g; g = g->parent())
    if (auto* c = g->getComponent<ov::Canvas>()) return c->isShown();
  return true;
}

// One screen: how a player opens it from the home screen, and what the Veg file holds before
// the start (a level's time or target set so its end comes soon).
struct ScreenCase {
  std::string name;
  std::function<void(ovtest::TestApp&)> open;
  const char* shows = nullptr;  // an object the screen shows once open
  const char* vegFileChange = nullptr;
};

std::vector<ScreenCase> homeScreens() {
  auto taps = [](std::initializer_list<const char*> paths) {
    std::vector<const char*> v(paths);
    return [v](ovtest::TestApp& app) {
      for (const char* p : v) {
        ASSERT_TRUE(app.tap(p)) << p;
        app.frames(40);
      }
    };
  };
  // A Veg level played from its target panel, once its start has settled, then these taps.
  auto playVeg = [](std::initializer_list<const char*> paths) {
    std::vector<const char*> v(paths);
    return [v](ovtest::TestApp& app) {
      for (const char* p : {"VegShopButton", "Level5", "PlayButton"}) {
        ASSERT_TRUE(app.tap(p)) << p;
        app.frames(40);
      }
      ASSERT_TRUE(app.runUntil([&] { return app.engine().activeSceneIndex() == int(kVegShop); }, 1200));
      app.frames(600);
      for (const char* p : v) {
        ASSERT_TRUE(app.tap(p)) << p;
        app.frames(60);
      }
    };
  };
  // A level of a later shop bought on the home screen with a wallet of its price: its first
  // level plays at once. Then each step: at least so many frames after the tap that bought the
  // shop, a tap once its object shows (none: only the wait).
  using Step = std::pair<int, const char*>;
  auto buyLater = [](ovtest::TestApp& app, int shop, const char* name) {
    const ShopUnlockRow* row = shopUnlockRow(shop);
    ASSERT_TRUE(row);
    const DataHolder& prices = *GameController::instance->dataHolder;
    Wallet::setTotal(Currency::Coins, prices.*row->coins);
    Wallet::setTotal(Currency::Gems, prices.*row->gems);
    app.frames(2);
    const std::string button = std::string(name) + "ShopButton";
    ASSERT_TRUE(app.tap(button)) << button;
    app.frames(20);
    const std::string unlock = std::string("HomePanels/") + row->panel + "/Card/Inner/UnlockButton";
    ASSERT_TRUE(app.tap(unlock)) << unlock;
  };
  auto playLater = [buyLater](int shop, const char* name, std::initializer_list<Step> steps) {
    std::vector<Step> v(steps);
    return [buyLater, shop, name, v](ovtest::TestApp& app) {
      buyLater(app, shop, name);
      if (::testing::Test::HasFatalFailure()) return;
      int at = 0;
      for (const auto& [frame, path] : v) {
        if (frame > at) app.frames(frame - at);
        at = std::max(at, frame);
        if (!path) continue;
        int waited = 0;
        ASSERT_TRUE(app.runUntil([&] { return ++waited, ov::shown(app.find(path)); }, 900)) << path << " never shows";
        at += waited;
        ASSERT_TRUE(app.tap(path)) << path;
      }
      ASSERT_EQ(app.engine().activeSceneIndex(), shop);
      app.frames(60);
    };
  };
  // The level's target strip as it stands at the level's start.
  auto laterTarget = [buyLater](int shop, const char* name) {
    return [buyLater, shop, name](ovtest::TestApp& app) {
      buyLater(app, shop, name);
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_TRUE(app.runUntil([&] { return app.engine().activeSceneIndex() == shop && ov::shown(app.find("TargetPopUp")); },
                               1200));
      app.frames(40);
    };
  };
  // The level's end: its clock run out, then these taps, each given time to settle.
  auto vegEnd = [playVeg](std::initializer_list<const char*> paths) {
    std::vector<const char*> v(paths);
    return [playVeg, v](ovtest::TestApp& app) {
      playVeg({})(app);
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_TRUE(app.runUntil([] { return ov::shown(ov::GameObject::findByName("LevelContinuePanel")) ||
                                           ov::shown(ov::GameObject::findByName("GameOverPanel")); },
                               60 * 200));
      app.frames(300);
      for (const char* p : v) {
        ASSERT_TRUE(app.tap(p)) << p;
        app.frames(300);
      }
    };
  };
  // Veg level 5 won by its clock alone: a target of nothing.
  static const char* const kWonLevel = "UPDATE LevelTable SET TargetCoins=0 WHERE LevelNo=5";
  // Each later shop's level 1 at its start (the target strip), once its opening has settled, and
  // on its farm, where the level's lesson first sends the player (its taps as in the level's
  // replay).
  std::vector<ScreenCase> later;
  for (auto [shop, name, lower] : {std::tuple{kAnimalShop, "Animal", "animal"}, {kFruitShop, "Fruit", "fruit"},
                                   {kFlowerShop, "Flower", "flower"}, {kGrainShop, "Grain", "grain"}}) {
    later.push_back({std::string(lower) + " target", laterTarget(shop, name), "TargetPopUp"});
    later.push_back({std::string(lower) + " floor", playLater(shop, name, {{900, nullptr}}), "PauseButton"});
  }
  later.push_back({"animal farm", playLater(kAnimalShop, "Animal", {{900, "JumpToFarmButton"}}), "FarmCanvas"});
  later.push_back({"fruit farm", playLater(kFruitShop, "Fruit", {{900, "JumpToFarmButton"}}), "FarmCanvas"});
  later.push_back({"flower farm", playLater(kFlowerShop, "Flower",
                                            {{380, "ShopFloor/ShopFloorCanvas/Kitchen/ABqSlot1/ABq"},
                                             {990, "RFlowerBasket"},
                                             {1020, "ShopFloor/ShopFloorCanvas/TablePlaces/TablePlace1/RFlower"},
                                             {1080, "RFlowerBasket"},
                                             {1110, "ShopFloor/ShopFloorCanvas/TablePlaces/TablePlace1/RFlower"},
                                             {1240, "JumpToFarmButton"}}),
                   "FarmCanvas"});
  later.push_back({"grain farm", playLater(kGrainShop, "Grain",
                                           {{460, "WSeedsBasket"},
                                            {490, "GrainShopFloor/ShopFloorCanvas/TablePlaces/TablePlace1/WSeeds"},
                                            {580, "WSeedsBasket"},
                                            {970, "GrainShopFloor/ShopFloorCanvas/TablePlaces/TablePlace1/WSeeds"},
                                            {1040, "JumpToFarmButton"}}),
                   "FarmCanvas"});
  std::vector<ScreenCase> all = {
      {"home", taps({})},
      {"achievements", taps({"AchievementButton"})},
      {"store", taps({"StoreCartButton"})},
      {"store more", taps({"StoreCartButton", "MoreButton"})},
      {"store boosters", taps({"StoreCartButton", "BoosterTab"})},
      {"daily reward", taps({"DailyRewardButton"})},
      {"spin wheel", taps({"SpinnerButton"})},
      {"social", taps({"FreeGemsButton"})},
      {"gems shop", taps({"VideoAdDiamondButton"})},
      {"free coins", taps({"FreeCoinsButton"})},
      {"settings icons", taps({"SettingButton"})},
      {"settings", taps({"SettingButton", "SettingsPanelButton"})},
      {"kitchen upgrades", taps({"SettingButton", "KitchenUpgradeButton"})},
      {"shop upgrades", taps({"SettingButton", "ShopUpgradeButton"})},
      {"level grid", taps({"VegShopButton"})},
      {"level target", taps({"VegShopButton", "Level2"})},
      {"booster choice", taps({"VegShopButton", "Level6"})},
      {"veg floor", playVeg({}), "ShopFloorCanvas"},
      {"veg farm", playVeg({"JumpToFarmButton"}), "FarmCanvas"},
      {"veg pause", playVeg({"PauseButton"}), "PausePanel"},
      {"veg continue", vegEnd({}), "LevelContinuePanel"},
      {"veg lost", vegEnd({"GameOverCanvas/LevelContinuePanel/Card/Inner/CloseButton"}), "GameOverCanvas/GameOverPanel/Card/Inner/RetryButton"},
      {"veg won", vegEnd({}), "NextButton", kWonLevel},
  };
  all.insert(all.end(), later.begin(), later.end());
  return all;
}

// Every language of the term table, in its order.
const std::vector<std::string> kLanguages = {"English", "Indonesian", "Italian", "Portuguese", "Japanese", "Chinese",
                                             "Korean",  "German",     "Lithuanian", "Spanish", "Irish",  "Russian",
                                             "Arabic",  "Hindi",      "Dutch",      "French"};

class ScreenLayoutTest : public HomeTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScreenLayoutTest, EveryScreenKeepsItsTextsInTheirBoxesAndItsControlsApart) {
  const std::string lang = GetParam();
  for (const ScreenCase& screen : homeScreens()) {
    SCOPED_TRACE(screen.name);
    // Each screen from a start of its own: what one opened stays with the persistent objects.
    end();
    app = std::make_unique<ovtest::TestApp>();
    ov::installLayers(app->engine());
    setVegLevels(6, 6);
    setPref("isBoostersHelpShown", 0);
    setPref(orchava::HomePrompts::kLanguageOfferedKey, 1);  // a player who has chosen a language
    if (screen.vegFileChange) {
      // The file as the game leaves it after its data rewrite at the first entry (which would
      // put the level's figures back), then the change.
      vegFile().exec("ALTER TABLE LevelTable ADD JuiceType");
      vegFile().exec("UPDATE LevelTable SET JuiceType='TJuice'");
      setPref(DataVersion130::priceAndCostFlag("VegShop", DataVersion130::kVersion), 1);
      setPref(DataVersion130::levelAndOrderFlag("VegShop", DataVersion130::kVersion), 1);
      vegFile().exec(screen.vegFileChange);
    }
    app->prefs().setString(SelectedLanguage::kLanguageKey, lang);
    app->prefs().setString(ov::Localization::kLanguageKey, lang);
    ASSERT_TRUE(enterHome());
    // The opening intro has gone.
    ASSERT_TRUE(app->runUntil([&] { return !ov::shown(app->find("HomeCanvas/Intro")); }, 1200));
    app->frames(30);
    ASSERT_EQ(ov::Localization::currentLanguage(), lang);
    screen.open(*app);
    if (HasFatalFailure()) return;
    if (screen.shows) ASSERT_TRUE(visible(app->find(screen.shows))) << screen.shows << " is not shown";
    for (const WindowSize& size : kSizes) {
      SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
      std::vector<std::string> faults = layoutFaults(size);
      std::string all;
      for (const std::string& f : faults) all += "\n  " + f;
      EXPECT_TRUE(faults.empty()) << faults.size() << " faults on " << screen.name << " in " << lang << all;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayoutTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return info.param; });

}  // namespace
