// The texts a player meets only while playing (toasts, pointer texts, hurry-up, level end, farm
// popups, station messages, reward popups, the captions of the stations' pictures) are in the
// player's language and fit their boxes: each shop's level 1 is played by its recorded taps in a
// language other than English, and the home's rewards are collected, while every worded text
// shown on screen is looked at each frame.
// A text fails when it reads as an English text the table gives that language other words for,
// when the table does not hold it at all, or when it is drawn larger than its box.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/scenes/UiKit.h"
#include "engine/app/Layers.h"
#include "engine/app/Replay.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/ShopNumbers.h"
#include "game/shell/SelectedLanguage.h"
#include "game/shell/tuning/DataHolder.h"
#include "support/Rewards.h"
#include "support/TestApp.h"

namespace {

using orchava::DataHolder;

std::string pathOf(const ov::GameObject* go) {
  std::string p = go->name;
  for (const ov::GameObject* g = go->parent(); g; g = g->parent()) p = g->name + "/" + p;
  return p;
}

// Two Latin letters in a row: words, not a number, a countdown or a mark.
bool overlaps(const ov::Rect& a, const ov::Rect& b) {
  ov::Rect i = a.intersect(b);
  return i.w > 0 && i.h > 0;
}

// Words, not a number, a countdown or a mark: the kit's own rule for a text with a term.
bool worded(const std::string& s) { return orchava::scenes::kit::hasWord(s); }

std::string trimmed(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// What the table says a text of one language may be: its texts as written, and those with a
// number or a name in place ("{0}") as patterns.
class LanguageTexts {
 public:
  explicit LanguageTexts(const std::string& language) {
    const ov::TermTable& table = ov::Localization::table();
    for (const std::string& term : table.terms()) {
      bool own = false;
      std::optional<std::string> t = table.text(term, language, &own);
      std::optional<std::string> en = table.text(term, ov::Localization::kFallbackLanguage);
      if (!t || !own) continue;
      std::string shown = ov::RichText::strip(*t);
      add(shown, ownTexts_, ownPatterns_);
      // An English text is a fault only where this language has other words for it.
      for (const std::string& e : {term, en.value_or(term)})
        if (std::string plain = ov::RichText::strip(e); plain != shown) add(plain, englishTexts_, englishPatterns_);
    }
    for (const std::string& t : ownTexts_) englishTexts_.erase(t);
  }

  // Empty when the text is this language's; otherwise why not.
  std::string fault(const std::string& text) const {
    if (matches(text, englishTexts_, englishPatterns_)) return "in English";
    if (matches(text, ownTexts_, ownPatterns_)) return "";
    // A term beside a number ("Level 3", "5 Sec"): each worded piece between the numbers and
    // lines is a text of its own.
    static const std::regex pieces(R"([0-9]+|\n)");
    bool split = false;
    for (std::sregex_token_iterator i(text.begin(), text.end(), pieces, -1), end; i != end; ++i) {
      std::string piece = trimmed(*i);
      if (piece == text) break;
      split = true;
      if (!worded(piece)) continue;
      if (matches(piece, englishTexts_, englishPatterns_)) return "in English (\"" + piece + "\")";
      if (!matches(piece, ownTexts_, ownPatterns_)) return "not in the term table (\"" + piece + "\")";
    }
    return split ? "" : "not in the term table";
  }

 private:
  static void add(const std::string& text, std::set<std::string>& texts, std::vector<std::regex>& patterns) {
    if (text.find('{') == std::string::npos) {
      texts.insert(text);
      return;
    }
    static const std::regex slot(R"(\{[0-9]+\})");
    std::string re;
    std::size_t at = 0;
    for (std::sregex_iterator i(text.begin(), text.end(), slot), end; i != end; ++i) {
      re += escaped(text.substr(at, std::size_t(i->position()) - at)) + "(.+)";
      at = std::size_t(i->position() + i->length());
    }
    re += escaped(text.substr(at));
    patterns.emplace_back(re);
  }
  static std::string escaped(const std::string& s) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(s, special, R"(\$&)");
  }
  static bool matches(const std::string& text, const std::set<std::string>& texts, const std::vector<std::regex>& patterns) {
    if (texts.count(text)) return true;
    for (const std::regex& p : patterns)
      if (std::regex_match(text, p)) return true;
    return false;
  }
  std::set<std::string> ownTexts_, englishTexts_;
  std::vector<std::regex> ownPatterns_, englishPatterns_;
};

// Looks at the screen once a frame and keeps one line per fault.
class ScreenWatch {
 public:
  explicit ScreenWatch(const std::string& language) : texts_(language) {}

  void look(long frame) {
    ov::Canvas::updateAllTransforms();
    const ov::Rect screen{0, 0, float(ov::Screen::width), float(ov::Screen::height)};
    for (ov::Canvas* canvas : ov::Canvas::sortedForDrawing()) {
      if (!canvas->isShown()) continue;
      items_.clear();
      ov::ui::collect(canvas, items_);
      for (const ov::ui::UiItem& it : items_) {
        if (it.hidden || it.group.alpha <= 0.01f) continue;
        // A picture's caption (a station's name under it) is drawn in the language too.
        if (auto* img = dynamic_cast<ov::Image*>(it.graphic);
            img && img->sprite && !img->sprite->caption.empty() && img->color.a > 0.01f) {
          const std::string& caption = img->sprite->caption;
          if (checked_.insert(caption).second)
            if (std::string why = texts_.fault(caption); !why.empty())
              faults_.insert("caption \"" + caption + "\" of " + img->sprite->name + " " + why + " (" +
                             pathOf(img->gameObject()) + ", frame " + std::to_string(frame) + ")");
        }
        auto* t = dynamic_cast<ov::Text*>(it.graphic);
        if (!t || t->color.a <= 0.01f) continue;
        std::string shown = t->plainText();
        if (!worded(shown)) continue;
        auto* rt = t->gameObject()->getComponent<ov::RectTransform>();
        if (!rt) continue;
        ov::Rect box = rt->screenRect();
        if (it.clipped && !overlaps(box, it.clip)) continue;  // scrolled out of its view
        if (!overlaps(box, screen)) continue;                  // still to come in from the side
        ++looked_;
        std::string where = pathOf(t->gameObject());
        if (checked_.insert(shown).second)
          if (std::string why = texts_.fault(shown); !why.empty())
            faults_.insert("\"" + shown + "\" " + why + " (" + where + ", frame " + std::to_string(frame) + ")");
        // A popup grows into its place: judged at its full size, as it stays.
        if (ov::Text::Drawn d = t->drawn(); d.px > 0 && (d.w > box.w + 1 || d.h > box.h + 1) && steady(t, box)) {
          std::ostringstream o;
          o << "\"" << shown << "\" is drawn " << d.w << "x" << d.h << " in a box of " << box.w << "x" << box.h << " ("
            << where << ", frame " << frame << ")";
          if (oversized_.insert(where + "\n" + shown).second) faults_.insert(o.str());
        }
      }
    }
    lastBoxes_.swap(boxes_);
    boxes_.clear();
  }

  std::size_t looked() const { return looked_; }
  std::string report() const {
    std::string all;
    for (const std::string& f : faults_) all += "\n  " + f;
    return all;
  }
  bool clean() const { return faults_.empty(); }

 private:
  // The box is the one it had a frame ago.
  bool steady(const ov::Text* t, const ov::Rect& box) {
    boxes_[t] = box;
    auto last = lastBoxes_.find(t);
    return last != lastBoxes_.end() && last->second == box;
  }
  LanguageTexts texts_;
  std::vector<ov::ui::UiItem> items_;
  std::set<std::string> checked_, oversized_, faults_;
  std::map<const ov::Text*, ov::Rect> boxes_, lastBoxes_;
  std::size_t looked_ = 0;
};

void chooseLanguage(ovtest::TestApp& app, const std::string& language) {
  app.prefs().setString(orchava::SelectedLanguage::kLanguageKey, language);
  app.prefs().setString(ov::Localization::kLanguageKey, language);
}

// One shop's level 1 as its end-to-end replay plays it: from a fresh folder (the Veg shop), or
// bought on the map from a first start's folder whose wallet holds the shop's price.
struct PlayedLevel {
  const char* replay;
  int coins, gems;  // the shop's price; 0 for the Veg shop
  const char* language;
};

std::ostream& operator<<(std::ostream& o, const PlayedLevel& p) { return o << p.replay << " in " << p.language; }

const DataHolder kPrices;
const PlayedLevel kPlayed[] = {
    {"veg-level-1", 0, 0, "French"},
    {"veg-level-1", 0, 0, "Lithuanian"},
    {"veg-level-1", 0, 0, "Russian"},
    {"animal-level-1", kPrices.AnimalShopUnlockCoins, kPrices.AnimalShopUnlockGems, "Irish"},
    {"animal-level-1", kPrices.AnimalShopUnlockCoins, kPrices.AnimalShopUnlockGems, "Lithuanian"},
    {"animal-level-1", kPrices.AnimalShopUnlockCoins, kPrices.AnimalShopUnlockGems, "German"},
    {"fruit-level-1", kPrices.FruitShopUnlockCoins, kPrices.FruitShopUnlockGems, "French"},
    {"fruit-level-1", kPrices.FruitShopUnlockCoins, kPrices.FruitShopUnlockGems, "German"},
    {"fruit-level-1", kPrices.FruitShopUnlockCoins, kPrices.FruitShopUnlockGems, "Irish"},
    {"flower-level-1", kPrices.FlowerShopUnlockCoins, kPrices.FlowerShopUnlockGems, "French"},
    {"flower-level-1", kPrices.FlowerShopUnlockCoins, kPrices.FlowerShopUnlockGems, "Italian"},
    {"flower-level-1", kPrices.FlowerShopUnlockCoins, kPrices.FlowerShopUnlockGems, "Lithuanian"},
    {"grain-level-1", kPrices.GrainShopUnlockCoins, kPrices.GrainShopUnlockGems, "Spanish"},
    {"grain-level-1", kPrices.GrainShopUnlockCoins, kPrices.GrainShopUnlockGems, "Indonesian"},
    {"grain-level-1", kPrices.GrainShopUnlockCoins, kPrices.GrainShopUnlockGems, "Russian"},
};

class PlayedTerms : public ::testing::TestWithParam<PlayedLevel> {};

TEST_P(PlayedTerms, EveryTextMetInLevelOneIsInThePlayersLanguageAndFitsItsBox) {
  const PlayedLevel& p = GetParam();
  std::string dir = ovtest::makeTempDir("orchava-played");
  if (p.coins > 0) {
    // A first start, then the wallet that buys the shop.
    ovtest::TestApp first(nullptr, dir);
    ov::installLayers(first.engine());
    first.load(orchava::kHomeScene);
    first.frames(5);
    first.prefs().setInt("TotalCoins", p.coins);
    first.prefs().setInt("TotalGems", p.gems);
  }
  {
    ovtest::TestApp app(nullptr, dir);
    ov::installLayers(app.engine());
    chooseLanguage(app, p.language);
    // The seed the replays were recorded on.
    ov::Random::seed(7);
    ov::Replay replay;
    std::string error;
    ASSERT_TRUE(replay.load(std::string(ORCHAVA_SOURCE_DIR) + "/tests/e2e/" + p.replay + ".jsonl", &error)) << error;
    app.load(orchava::kHomeScene);
    ScreenWatch watch(p.language);
    // Played until the level-end screen has shown its win for two seconds.
    long wonAt = 0;
    for (long f = 1; f <= replay.lastFrame() && (!wonAt || f < wonAt + 120); ++f) {
      replay.before(f, app.engine());
      app.frames(1);
      // The wall clock moves with the frames, as in a headless run, so the farms' timers come due.
      app.clock().advance(1.0 / 60.0);
      replay.after(f, app.engine());
      watch.look(f);
      if (!wonAt && ov::shown(app.find("GameOverCanvas/GameOverPanel/Card/Inner/LevelSuccess"))) wonAt = f;
    }
    EXPECT_EQ(ov::Localization::currentLanguage(), p.language);
    EXPECT_GT(wonAt, 0) << "the level was played to its win";
    EXPECT_GT(watch.looked(), 1000u);
    EXPECT_TRUE(watch.clean()) << watch.report();
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayedTerms, ::testing::ValuesIn(kPlayed),
                         [](const ::testing::TestParamInfo<PlayedLevel>& i) {
                           std::string name = std::string(i.param.replay) + "_" + i.param.language;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// The home's rewards, each collected as its button or video does, with the popups that follow.
class RewardTerms : public ::testing::TestWithParam<std::string> {};

TEST_P(RewardTerms, EveryRewardPopupIsInThePlayersLanguageAndFitsItsBox) {
  const std::string language = GetParam();
  ovtest::TestApp app;
  ov::installLayers(app.engine());
  chooseLanguage(app, language);
  app.prefs().setInt("OrchavaConsentDialog", 1);
  app.load(orchava::kHomeScene);
  ScreenWatch watch(language);
  long frame = 0;
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      app.frames(1);
      app.clock().advance(1.0 / 60.0);
      watch.look(++frame);
    }
  };
  ASSERT_TRUE(app.runUntil([&] { return !ov::shown(app.find("HomeCanvas/Intro")); }, 1200));
  run(30);
  // A first start offers the languages: the one chosen stays.
  if (ov::shown(app.find("LanguageCanvas/LanguagePanel"))) {
    ASSERT_TRUE(app.tap("LanguageCanvas/LanguagePanel/Card/Inner/CloseButton"));
    run(40);
  }
  // Each reward with the taps that open its panel first, as a player opens it.
  const struct {
    const char* reward;
    std::vector<const char*> opening;
  } rewards[] = {
      {"daily", {"DailyRewardButton"}},
      {"gift", {"DailyRewardButton"}},
      {"challenge", {}},
      {"spin", {"SpinnerButton"}},
      {"achievement", {"AchievementButton"}},
      {"video", {"VideoAdDiamondButton"}},
      {"coinsVideo", {"FreeCoinsButton"}},
      {"boosterVideo", {"StoreCartButton", "BoosterTab"}},
      {"pack", {"StoreCartButton"}},
  };
  for (const auto& r : rewards) {
    SCOPED_TRACE(r.reward);
    ASSERT_TRUE(ovtest::readyReward(r.reward, app));
    for (const char* tap : r.opening) {
      ASSERT_TRUE(app.tap(tap));
      run(40);
    }
    ovtest::collectReward(r.reward, app);
    run(240);
    // Whatever the reward left open goes, as the back key closes it (on the bare home screen
    // the key asks whether to leave, and the next one stays).
    for (int i = 0; i < 3; ++i) {
      app.key(ov::KeyCode::Escape);
      run(40);
    }
  }
  EXPECT_EQ(ov::Localization::currentLanguage(), language);
  EXPECT_GT(watch.looked(), 1000u);
  EXPECT_TRUE(watch.clean()) << watch.report();
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardTerms, ::testing::Values("French", "Lithuanian", "Irish", "German", "Russian"),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
