// The program end to end, from outside: a fresh writable folder, the home screen with its five
// shops, the Veg shop entered and level 1 won by replayed taps (veg-level-1.jsonl), the level-end
// screen, and the way back home with the wallet, the stars and the main level kept.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;
namespace fs = std::filesystem;

const Replay kReplay{replayFile("veg-level-1.jsonl"), "--seed 7"};

class VegLevelOne : public e2e::FreshFolders {};

// The five shops of the map are on screen once the opening intro has gone (about 8.4 s) and the
// first start's language panel it opens is closed, each card's roof in its colour.
TEST_F(VegLevelOne, TheHomeScreenShowsTheFiveShops) {
  std::string dir = freshDir();
  setPref(dir, "OrchavaConsentDialog", 1);  // past the terms screen, still a first launch
  std::string png = dir + "/home.png", dump = dir + "/home.json", replay = dir + "/close-language.jsonl";
  std::ofstream(replay) << "{\"frame\": 530, \"tap\": \"LanguageCanvas/LanguagePanel/Card/Inner/CloseButton\"}\n";
  ASSERT_EQ(runProgram("--frames 560 --data-dir " + dir + " --replay " + replay + " --screenshot " + png +
                       " --dump " + dump),
            0);
  json d = readJson(dump);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["sceneIndex"], 0);
  struct Shop {
    const char* button;
    int r, g, b;  // its roof
  };
  const Shop shops[] = {{"VegShopButton", 214, 72, 52},
                        {"FlowerShopButton", 220, 90, 150},
                        {"GrainShopButton", 200, 150, 40},
                        {"FruitShopButton", 230, 110, 40},
                        {"AnimalShopButton", 130, 90, 60}};
  SDL_Surface* shot = IMG_Load(png.c_str());
  ASSERT_NE(shot, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(shot);
  ASSERT_NE(rgba, nullptr);
  for (const Shop& s : shops) {
    SCOPED_TRACE(s.button);
    const json* o = at(d, std::string("HomeCanvas/Map/MapContent/") + s.button);
    ASSERT_NE(o, nullptr);
    const json& rect = (*o)["rect"];  // x, y from the bottom left, w, h
    double x = rect[0], y = rect[1], w = rect[2], h = rect[3];
    EXPECT_GE(x, 0);
    EXPECT_LE(x + w, 1920);
    EXPECT_GE(y, 0);
    EXPECT_LE(y + h, 1080);
    // The roof is a band at the card's top.
    int px = int(x + w / 2), py = 1080 - int(y + h - 20);
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + py * rgba->pitch + px * 4;
    EXPECT_NEAR(p[0], s.r, 12);
    EXPECT_NEAR(p[1], s.g, 12);
    EXPECT_NEAR(p[2], s.b, 12);
  }
  SDL_FreeSurface(rgba);
  // A fresh install points the player at the Veg shop: its highlight and the help character
  // stand in for its play mark on the first launch.
  EXPECT_EQ(at(d, "HomeCanvas/Map/MapContent/VegShopButton/VegetableShopPlayButton"), nullptr);
  EXPECT_NE(at(d, "HomeCanvas/Map/MapContent/VegetableShop"), nullptr);
  EXPECT_NE(at(d, "HomeCanvas/Map/MapContent/HomeHelpCharacter"), nullptr);
  EXPECT_EQ(plainText(d, kWalletText), "500");
}

TEST_F(VegLevelOne, LevelOneIsWonByReplayedTapsAndTheGameReturnsHome) {
  // The level-end screen, shortly before the replay's tap on Home, with the per-frame report.
  std::string won = freshDir();
  json d = kReplay.runTo(won, 9850, " --frame-times " + won + "/frames.txt");
  ASSERT_FALSE(d.is_discarded());
  int earned = expectLevelWon(d, "Veg", 1, 25);
  EXPECT_NE(at(d, kLevelEndPanel + "MoreButtons/NextButton"), nullptr);
  // One line a frame, in order, and the level's end noted on one of them.
  std::ifstream times(won + "/frames.txt");
  int lines = 0, ends = 0;
  long last = 0;
  for (std::string line; std::getline(times, line);) {
    if (line.starts_with("#")) continue;
    long frame = 0, step = -1, whole = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "%ld %ld %ld", &frame, &step, &whole), 3) << line;
    EXPECT_EQ(frame, last + 1);
    EXPECT_TRUE(step >= 0 && whole >= step) << line;
    last = frame;
    ++lines;
    if (line.ends_with(" level-end")) ++ends;
  }
  EXPECT_EQ(lines, 9850);
  EXPECT_EQ(ends, 1);

  // The whole replay: back home through the loader scene.
  std::string home = freshDir();
  d = kReplay.runTo(home, 10500);
  ASSERT_FALSE(d.is_discarded());
  // A level won at its target keeps two stars or three.
  expectBackHome(d, home,
                 {.shopFile = "FarmingDB",
                  .level = 1,
                  .mainLevel = 2,
                  .leastStars = 2,
                  .coins = 500 + earned,
                  .mainLevelQuery = "SELECT Levels FROM MainTable"});
  EXPECT_NE(at(d, "HomeCanvas/Map/MapContent/VegShopButton"), nullptr);
  const std::string farming = home + "/FarmingDB";
  int gems = intAt(farming, "SELECT Gems FROM MainTable");
  EXPECT_EQ(intAt(farming, "SELECT Coins FROM MainTable"), 500 + earned) << "the file keeps its copy of the wallet";
  EXPECT_GT(gems, 20) << "the first clear grants gems";
  EXPECT_EQ(plainText(d, "CommonCanvas/CoinsAndDaimondsPanel/Gems/TotalGemsText"), std::to_string(gems));

  // The replay went into the shop before the first intro ended: the intro back home ends with the
  // language panel the first start owed.
  d = kReplay.runTo(freshDir(), 10600);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["sceneIndex"], 0);
  EXPECT_NE(at(d, "LanguageCanvas/LanguagePanel/Card/Inner/CloseButton"), nullptr) << "the language panel shows";
}

// The tutorial leads the replay: at each moment its pointer or panel shows the replay's next
// tap, and the level's clock stands while the tutorial holds it and runs once it lets go.
TEST_F(VegLevelOne, TheTutorialPointsAtEachNextTapAndHoldsTheLevelUntilTheFarmTrip) {
  const std::string shopTime = "ShopCanvas/TimePanel/LevelTimeText";
  const std::string help = "ShopFloor/VegHelpCanvas/", farmHelp = "GameManagers/VegFarmHelpCanvas/";
  struct Moment {
    int frame;
    bool held;              // the clock shows the same time a second earlier
    const char* pointer;    // the hand shown, or a panel's part
    const char* nextTap;    // what the replay taps next, under the pointer; null: a farm field
  };
  const Moment moments[] = {
      {390, true, "helpIcon/Hand", "ShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/Baskets/TomatoBasket"},
      {420, true, "helpIcon/Hand", "ShopFloor/ShopFloorCanvas/TablePlaces/TablePlace1/Plate"},
      {1150, true, "EnterToFarmHelpPanel", "ShopCanvas/JumpToFarmButton"},
      {1250, true, "vegShopFarmSeedingHelpWithAnim/Card/Inner/OkButton", nullptr},
      {1330, true, "farmHelpIcon/Hand", nullptr},
      {1590, true, "farmHelpIcon/Hand", nullptr},
      {1720, true, "EnterToShopHelpPanel", "FarmCanvas/JumpToShopButton"},
      {1900, false, nullptr, nullptr},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.frame);
    std::string dir = freshDir();
    json before = kReplay.runTo(freshDir(), m.frame - 60);
    json d = kReplay.runTo(dir, m.frame);
    ASSERT_FALSE(d.is_discarded() || before.is_discarded());
    int was = numberAt(before, shopTime), now = numberAt(d, shopTime);
    if (m.held) EXPECT_EQ(now, was) << "the level is held";
    else EXPECT_LT(now, was) << "the level runs";
    if (!m.pointer) {
      EXPECT_EQ(at(d, help + "helpIcon"), nullptr);
      EXPECT_EQ(at(d, farmHelp + "farmHelpIcon"), nullptr);
      continue;
    }
    bool onFarm = at(d, farmHelp + m.pointer) != nullptr;
    const json* shown = at(d, (onFarm ? farmHelp : help) + m.pointer);
    ASSERT_NE(shown, nullptr) << m.pointer << " shows";
    if (std::string(m.pointer) == "farmHelpIcon/Hand") {
      // The farm pointer's hand is on the first field, both in the farm camera's world units.
      const json* field = at(d, "Farm/Fields/Field1");
      ASSERT_NE(field, nullptr);
      EXPECT_NEAR(double((*shown)["position"][0]), double((*field)["position"][0]), 0.6);
      EXPECT_NEAR(double((*shown)["position"][1]), double((*field)["position"][1]), 0.6);
      continue;
    }
    if (!m.nextTap) continue;
    const json* target = at(d, m.nextTap);
    ASSERT_NE(target, nullptr) << m.nextTap << " shows";
    expectPointsAt(*shown, *target, m.pointer, m.nextTap);
  }
  // The seed popup's hint hand at the peak of its seeds' pop (eight frames after the field's tap):
  // a hand's size, whole on screen, over the seed it points at.
  json pop = kReplay.runTo(freshDir(), 1348);
  ASSERT_FALSE(pop.is_discarded());
  const std::string seed = "FarmCanvas/SeedingPopUp/SeedsPopup1/TomatoSeed";
  const json* hint = at(pop, seed + "/Hint");
  ASSERT_NE(hint, nullptr);
  ASSERT_NE(at(pop, seed), nullptr);
  const json& r = (*hint)["rect"];
  EXPECT_LE(double(r[3]), 150) << "a hand's size";
  EXPECT_TRUE(double(r[0]) >= 0 && double(r[1]) >= 0 && double(r[0]) + double(r[2]) <= 1920 &&
              double(r[1]) + double(r[3]) <= 1080)
      << "whole on screen";
  EXPECT_NEAR(centre(*hint).first, centre(*at(pop, seed)).first, 5) << "over its seed";

  // The trip to the farm and back is taught once: its key is kept.
  std::string dir = freshDir();
  ASSERT_FALSE(kReplay.runTo(dir, 1800).is_discarded());
  EXPECT_EQ(prefAt(dir, "EnterToShopAndEnterToFarmHelpCompletedInVegShop"), 1);
  EXPECT_EQ(prefAt(dir, "isLevel1HelpShowingCompleted"), 1);
  EXPECT_EQ(prefAt(dir, "vegShopFarmSeedingHelpCompleted"), 1);
}

// The way to the farm and back is prompted once at a time: from the tomatoes' running out through
// the hold's enter-farm help at most one go-to-farm prompt shows, over no order bubble or station;
// on the farm the go-to-shop strip gives way to the enter-shop help; once each trip is made its
// prompts are gone.
TEST_F(VegLevelOne, TheFarmTripIsPromptedOnceAtATimeAndEachPromptGoesWithItsTrip) {
  const struct {
    int frame;
    bool farmPrompt;  // a go-to-farm prompt shows
    bool shopPrompt;  // a go-to-shop prompt shows
  } rows[] = {{790, true, false},
              // The Farm button is still hidden by the tutorial: the strip that points at it waits.
              {880, false, false},
              {950, true, false}, {1000, true, false}, {1100, true, false},
              {1150, true, false}, {1200, true, false},
              {1400, false, false}, {1750, false, true}, {1900, false, false}, {2400, false, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.frame);
    json d = kReplay.runTo(freshDir(), row.frame);
    ASSERT_FALSE(d.is_discarded());
    expectOneGoToFarmPromptInItsPlace(d);
    bool onFarm = fieldAt<bool>(d, "GameManagers/FarmCanvas", "active", false) && at(d, "FarmCanvas/JumpToShopButton");
    auto farm = goToFarmPrompts(d);
    EXPECT_EQ(!farm.empty() && !onFarm, row.farmPrompt);
    if (at(d, "ShopCanvas/JumpToFarmHelpIndicator")) {
      EXPECT_NE(at(d, "ShopCanvas/JumpToFarmButton"), nullptr) << "the strip points at a Farm button that shows";
    }
    auto shop = shownWhere(d, [](const std::string& p) {
      return p == "FarmCanvas/FarmToShopHelpIndicaror" || p.ends_with("/EnterToShopHelpPanel");
    });
    EXPECT_LE(shop.size(), 1u) << "go-to-shop prompts";
    EXPECT_EQ(!shop.empty(), row.shopPrompt);
  }
}

}  // namespace

// Level 2 over the folder level 1 leaves: the juice lesson opens its how-to panel and holds the
// level from its first customer, points at the mixer and then at the full glass, which a seated
// lesson customer wants, lets the level go once that customer's coins are collected, and the
// level is won.
TEST_F(VegLevelOne, LevelTwoFromLevelOnesFolderTeachesTheJuiceChain) {
  std::string levelOne = freshDir();
  ASSERT_EQ(runProgram(kReplay.args(levelOne, 10500)), 0);
  const Replay levelTwo{replayFile("veg-level-2.jsonl"), "--seed 7"};
  auto fromLevelOne = [&] {
    std::string dir = freshDir();
    fs::copy(levelOne, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return dir;
  };
  const std::string shopTime = "ShopCanvas/TimePanel/LevelTimeText";
  const std::string help = "ShopFloor/VegHelpCanvas/";
  const std::string kitchen = "ShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/JuiceMixerStation/";
  struct Moment {
    int frame;
    bool held;
    const char* nextTap;  // under the pointer's hand or the panel's button; null: no pointer
    bool panel;           // the how-to panel shows, its OK the next tap
  };
  const Moment moments[] = {
      {430, true, "makingJuiceHelp/Card/Inner/CloseButton", true},
      {450, true, "JuiceMixer/JMachine", false},
      {790, true, "JuiceGlass1", false},
      {1100, false, nullptr, false},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.frame);
    std::string dir = fromLevelOne();
    json before = levelTwo.runTo(fromLevelOne(), m.frame - 60);
    json d = levelTwo.runTo(dir, m.frame);
    ASSERT_FALSE(d.is_discarded() || before.is_discarded());
    int was = numberAt(before, shopTime), now = numberAt(d, shopTime);
    if (m.held) EXPECT_EQ(now, was) << "the level is held";
    else EXPECT_LT(now, was) << "the level runs";
    EXPECT_EQ(at(d, help + "makingJuiceHelp") != nullptr, m.panel);
    const json* hand = at(d, help + "helpIcon/Hand");
    if (!m.nextTap) {
      EXPECT_EQ(hand, nullptr);
      EXPECT_EQ(prefAt(dir, "isLevel2HelpShowingCompleted"), 1);
      continue;
    }
    if (m.panel) {
      EXPECT_NE(at(d, help + m.nextTap), nullptr) << m.nextTap;
      continue;
    }
    const json* target = at(d, kitchen + m.nextTap);
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(target, nullptr);
    auto [hx, hy] = centre(*hand);
    auto [tx, ty] = centre(*target);
    EXPECT_LT(std::hypot(hx - tx, hy - ty), 70) << "the hand is on " << m.nextTap;
    if (std::string(m.nextTap) == "JuiceGlass1") {
      EXPECT_TRUE(anyWish(d, "TJuice")) << "a seated customer wants the juice the lesson made";
    }
  }
  json d = levelTwo.runTo(fromLevelOne(), 9950);
  ASSERT_FALSE(d.is_discarded());
  expectLevelWon(d, "Veg", 2, 40);
}

// --- the screens read at a glance ----------------------------------------------------------------

// A panel of the heads-up layer: a visible top-level widget of a canvas, where it is drawn.
struct HudPanel {
  std::string path;
  double x, y, w, h;
  int order;   // draw order over all the checked canvases
  bool modal;  // a card on a full-screen veil: a modal overlay
};

double overlap(const HudPanel& a, const HudPanel& b) {
  double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

bool drawsSomething(const json& o) {
  for (const json& c : o["components"])
    if (c == "Image" || c == "Text" || c == "Button") return true;
  for (const json& c : o["children"])
    if (drawsSomething(c)) return true;
  return false;
}

double groupAlpha(const json& o, double inherited) { return inherited * o.value("alpha", 1.0); }

// The panels of these canvases, in draw order (canvases by their sorting order, then the tree).
// A full-screen widget drawn before any panel is a background; after one it is a modal veil, and
// the cards on it are the modal overlay.
std::vector<HudPanel> hudPanels(const json& dump, const std::vector<std::string>& canvases) {
  std::vector<std::pair<int, const json*>> found;
  std::function<void(const json&)> find = [&](const json& o) {
    for (const std::string& name : canvases)
      if (o.value("name", "") == name && o.contains("sortingOrder")) found.push_back({o["sortingOrder"], &o});
    for (const json& c : o["children"]) find(c);
  };
  for (const json& r : dump["roots"]) find(r);
  std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<HudPanel> out;
  auto add = [&](const json& o, const std::string& path, double alpha, bool modal) {
    if (!o.contains("rect") || !drawsSomething(o) || groupAlpha(o, alpha) <= 0.01) return false;
    const json& r = o["rect"];
    HudPanel p{path + "/" + o["name"].get<std::string>(), r[0], r[1], r[2], r[3], int(out.size()), modal};
    if (p.w < 20 || p.h < 20) return false;  // anchors and effect roots
    if (p.w >= 1920 && p.h >= 1080) return true;
    out.push_back(p);
    return false;
  };
  for (auto& [sorting, canvas] : found) {
    const std::string name = (*canvas)["name"];
    double alpha = groupAlpha(*canvas, 1);
    for (const json& c : (*canvas)["children"])
      if (bool before = !out.empty(); add(c, name, alpha, false) && before)
        for (const json& card : c["children"]) add(card, name + "/" + c["name"].get<std::string>(), groupAlpha(c, alpha), true);
  }
  return out;
}

// Every visible text with letters, with its drawn pixel size.
void visibleTexts(const json& o, double alpha, std::vector<std::pair<std::string, double>>& out) {
  alpha = groupAlpha(o, alpha);
  if (alpha <= 0.01) return;
  if (o.contains("fontPixels") && !o.value("plainText", std::string()).empty())
    out.push_back({o["name"].get<std::string>() + " \"" + o["plainText"].get<std::string>() + "\"", o["fontPixels"]});
  for (const json& c : o["children"]) visibleTexts(c, alpha, out);
}

// The screens a player sees most, from fresh data folders with the replay: no two visible panels
// of the heads-up layer overlap unless one is a modal overlay above the other, and every text is
// at least 14 pixels high on a 1280x720 window.
TEST_F(VegLevelOne, TheMainScreensKeepTheirPanelsApartAndTheirTextsReadable) {
  auto replayBefore = [&](int frame, const std::string& extra, const std::string& file) {
    std::ifstream in(kReplay.file);
    std::ofstream out(file);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("//", 0) == 0 || line.empty()) continue;
      json e = json::parse(line, nullptr, false);
      if (!e.is_discarded() && e.value("frame", 0) < frame) out << line << "\n";
    }
    out << extra;
  };
  struct Screen {
    const char* name;
    int frames;
    std::string extra;  // replay lines after the recorded ones below `frames`
    const char* view;   // the view's own canvas
    const char* shown;  // a panel that shows the screen is the one meant
  };
  // The home screen is looked at once its opening intro has gone, with no taps.
  const Screen screens[] = {{"home", 540, "", "HomeCanvas", "HomeCanvas/TitlePanel"},
                            // the farm button is back once the tutorial has been to the farm
                            {"floor", 1950, "", "ShopCanvas", "ShopCanvas/JumpToFarmButton"},
                            // the shop button shows after the first harvest
                            {"farm", 1750, "", "FarmCanvas", "FarmCanvas/JumpToShopButton"},
                            // a locked field's unlock popup brings the coin-and-gem bar to the farm
                            {"farm unlock", 1758, "{\"frame\": 1742, \"tap\": \"Field4\"}\n", "FarmCanvas",
                             "FarmCanvas/UnlockLandPopUp/Card"},
                            {"levelend", 9850, "", "ShopCanvas", "GameOverCanvas/GameOverPanel/Card"}};
  // The toast canvas is left out: a toast is a passing notice over whatever is there.
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    std::string dir = freshDir(), replay = dir + "/replay.jsonl";
    replayBefore(std::string(s.view) == "HomeCanvas" ? 0 : s.frames, s.extra, replay);
    json d = Replay{replay, "--seed 7"}.runTo(dir, s.frames);
    ASSERT_FALSE(d.is_discarded());
    std::vector<HudPanel> panels =
        hudPanels(d, {s.view, "HomePanels", "TargetCanvas", "GameOverCanvas", "CommonCanvas", "LanguageCanvas"});
    bool meant = false;
    for (const HudPanel& p : panels) meant |= p.path == s.shown;
    EXPECT_TRUE(meant) << s.shown << " is on screen";
    for (std::size_t i = 0; i < panels.size(); ++i)
      for (std::size_t j = i + 1; j < panels.size(); ++j) {
        const HudPanel &a = panels[i], &b = panels[j];
        // A modal overlay (a popup's card on its veil) may cover what is below it; nothing else may.
        EXPECT_TRUE(b.modal || overlap(a, b) < 1) << b.path << " is drawn over " << a.path;
      }
    std::vector<std::pair<std::string, double>> texts;
    for (const json& r : d["roots"]) visibleTexts(r, 1, texts);
    EXPECT_FALSE(texts.empty());
    for (auto& [what, px] : texts) EXPECT_GE(px * 720 / 1080, 14) << what;
  }
}
