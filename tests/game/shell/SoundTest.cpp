// The sound setting "SC", the global audio pause and the shop scenes' sound player.
#include <set>

#include "ShellTestSupport.h"

#include "engine/audio/Audio.h"
#include "game/scenes/ShopRegistry.h"
#include "game/shell/Sounds.h"

namespace {

using namespace shelltest;
using orchava::GameSoundController;
using orchava::UISoundController;

// Scene 0 is the home screen's persistent objects and sound component, scenes 1 to 5 a shop's
// sound player with a farm plot and a coin pile that carry their own sources.
class SoundTest : public ShellTest {
 protected:
  // The callback is set in the constructor so that it is in place before a test's first enter().
  // For scene 0 it returns early, so only shops get the player, the plot and the pile.
  SoundTest() {
    buildShopExtras = [](int shop) {
      if (!orchava::isShopScene(shop)) return;
      orchava::scenes::buildGameSounds(ov::GameObject::create("Sounds"), *orchava::scenes::shopRow(shop).sounds);
      ov::GameObject::create("Plot")->addComponent<ov::AudioSource>();
      ov::GameObject::create("Pile")->addComponent<ov::AudioSource>();
    };
  }
  // Reads the static instance on each call, so after a scene change it gives the new shop's
  // player, while a pointer saved earlier still names the old one.
  static GameSoundController* player() { return GameSoundController::instance; }
  ov::AudioSource* source(const std::string& name) { return app().component<ov::AudioSource>(name); }
  // Returns the log by value: each call is a copy as of that moment, so tests call it again after
  // every action instead of keeping one.
  static std::vector<ov::PlayedSound> played() { return ov::Audio::played(); }
};

TEST_F(SoundTest, FirstStartCreatesTheSettingOn) {
  // The key must be absent here, or the 1 read below could be an old value and not one that the
  // first start wrote.
  ASSERT_FALSE(app().prefs().hasKey("SC"));
  enter(0);
  // The fallback of -1 tells a missing key apart from a stored 0 or 1.
  EXPECT_EQ(app().prefs().getInt("SC", -1), 1);
  EXPECT_FALSE(ov::AudioListener::isPaused());
  // Drops whatever entering the scene logged, so that the single entry expected below can only be
  // the click.
  ov::Audio::clearPlayed();
  UISoundController::instance->buttonClick();
  ASSERT_EQ(played().size(), 1u);
  EXPECT_EQ(played()[0].clip, "buttonClickSound");
  EXPECT_EQ(played()[0].source, "UISoundController");
}

TEST_F(SoundTest, HomeSoundButtonTogglesTheSettingAndThePause) {
  enter(0);
  UISoundController* ui = UISoundController::instance;
  ui->soundButtonClick();
  EXPECT_EQ(app().prefs().getInt("SC", -1), 0);
  EXPECT_TRUE(ov::AudioListener::isPaused());
  ov::Audio::clearPlayed();
  ui->buttonClick();
  EXPECT_TRUE(played().empty());
  ui->soundButtonClick();
  EXPECT_EQ(app().prefs().getInt("SC", -1), 1);
  // The setting is back at 1 here, which the next step relies on: the panels' switch toggles too,
  // and has to land on 0.
  EXPECT_FALSE(ov::AudioListener::isPaused());
  // The shared panels' switch writes the same setting.
  offers()->soundButtonClick();
  EXPECT_EQ(offers()->getSoundStatus(), 0);
  EXPECT_TRUE(ov::AudioListener::isPaused());
}

TEST_F(SoundTest, SoundOffSilencesTheShopAndThePauseLastsAcrossScenes) {
  // Stored before the first enter(), so the home scene finds an existing 0 and has to derive the
  // pause from it instead of creating the default 1.
  app().prefs().setInt("SC", 0);
  enter(0);
  EXPECT_TRUE(ov::AudioListener::isPaused());
  ov::Audio::clearPlayed();
  enter(1);
  EXPECT_TRUE(ov::AudioListener::isPaused());
  ASSERT_TRUE(ov::alive(player()));
  EXPECT_EQ(player()->status, 0);
  // Even with the pause lifted (a resume), the player's own gate keeps every effect silent.
  player()->unpassSounds();
  // Proves that the pause is really off; otherwise the empty log below could be the pause's doing
  // and would say nothing about the player's gate.
  EXPECT_FALSE(ov::AudioListener::isPaused());
  GameSoundController* g = player();
  ov::AudioSource* plot = source("Plot");
  g->playBGM();
  g->buttonClick();
  g->playTapSound();
  g->playStarSound(0);
  g->playFMachineSound(0);
  g->playMixerSound(1);
  // The farm call takes the plot's game object, while the coin and customer calls take the audio
  // source itself.
  g->playFarmSound(plot->gameObject(), 2);
  g->playCoinsDropSound(plot);
  g->playCustomerSound(plot, "FM3");
  g->playGameWinSound();
  g->playDustbinSound();
  // The log was last cleared before enter(1), so this covers the player's creation, which plays a
  // jingle when sound is on, as well as the eleven calls above.
  EXPECT_TRUE(played().empty());

  // The level pause goes through the same switch and lasts across a scene change.
  g->passSounds();
  // From here on player() is used in place of g, which belongs to scene 1. The pause is held by
  // the listener and not by the player, so it outlasts the change.
  enter(2);
  EXPECT_TRUE(ov::AudioListener::isPaused());
  // The level's resume lifts the pause although "SC" is still 0; silence then rests on the
  // player's own status.
  player()->unPauseGameSounds();
  EXPECT_FALSE(ov::AudioListener::isPaused());
  player()->pauseGameSounds();
  EXPECT_TRUE(ov::AudioListener::isPaused());
}

TEST_F(SoundTest, EachOperationPlaysItsClipOnItsSource) {
  enter(0);
  enter(1);
  ASSERT_TRUE(ov::alive(player()));
  // The level-target jingle at the player's creation.
  ASSERT_FALSE(played().empty());
  // The log has not been cleared since the test began, so only its last entry is compared.
  EXPECT_EQ(played().back().clip, "targetClip");
  EXPECT_EQ(played().back().source, "TargetSound");

  GameSoundController* g = player();
  ov::AudioSource* plot = source("Plot");
  ov::AudioSource* pile = source("Pile");
  // One row per call. When clip is nullptr the loop checks only for silence and reads neither
  // source nor oneShot.
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* clip;    // nullptr: nothing plays
    const char* source;
    bool oneShot;
  };
  // For the cooking machines, state 0 plays the running clip and state 1 "readyBell". Accept and
  // tap share clip and source, so only oneShot tells them apart. Star indexes run from 0 to 2, so
  // 3 plays nothing.
  const Case cases[] = {
      {"fries running", [g] { g->playFMachineSound(0); }, "friesClip", "FriesSound", false},
      {"fries ready", [g] { g->playFMachineSound(1); }, "readyBell", "FriesSound", false},
      {"mixer", [g] { g->playMixerSound(0); }, "runningMixerClip", "MixerSound", false},
      {"corn peeler", [g] { g->playcPMachineSound(0); }, "runningCornPeelerClip", "CornPeelerSound", false},
      {"popcorn ready", [g] { g->playPMachineSound(1); }, "readyBell", "PopcornSound", false},
      {"music", [g] { g->playBGM(); }, "bgmClipVeg", "Music", false},
      {"button", [g] { g->buttonClick(); }, "buttonClickSound", "ButtonSound", false},
      {"accept restarts", [g] { g->playAccpetSound(); }, "foodAcceptSound", "ButtonSound", false},
      {"tap plays over", [g] { g->playTapSound(); }, "foodAcceptSound", "ButtonSound", true},
      {"star plays over", [g] { g->playStarSound(2); }, "stars2", "ButtonSound", true},
      {"star out of range", [g] { g->playStarSound(3); }, nullptr, "", false},
      {"basket", [g] { g->playBasketClickSound(); }, "basketClickClip", "ButtonSound", false},
      {"dustbin", [g] { g->playDustbinSound(); }, "dustbinClip", "DustbinSound", false},
      {"win", [g] { g->playGameWinSound(); }, "gameWinClip", "GameWinSound", false},
      {"loss", [g] { g->playGameLostSound(); }, "gameFailClip", "GameFailSound", false},
      {"plot seeded", [g, plot] { g->playFarmSound(plot->gameObject(), 1); }, "seedsPlacingClip", "Plot", false},
      {"plot harvested", [g, plot] { g->playFarmSound(plot->gameObject(), 2); }, "cropCuttingClip", "Plot", false},
      {"coins collected", [g, pile] { g->playCoinsCollectSound(pile); }, "coinsColectClip", "Pile", false},
      {"coins dropped", [g, pile] { g->playCoinsDropSound(pile); }, "coinsDropClip", "Pile", false},
      {"cow", [g, pile] { g->playAnimalSound(pile, "Cow"); }, "cowSound", "Pile", false},
      {"pan frying", [g, pile] { g->playPanFrySound(pile, 0); }, "panFryClip", "Pile", false},
      {"bread ready", [g, pile] { g->playBreadMakingSound(pile, 1); }, "readyBell", "Pile", false},
      {"sauce", [g, pile] { g->playSauce(pile); }, "sauceClip", "Pile", false},
      // The Veg scene has no sewing or milkshake source.
      {"harvest one-shot without its source", [g] { g->playFlowerCutSound(); }, nullptr, "", false},
      {"milkshake without its source", [g] { g->playMilkShakeSound(0); }, nullptr, "", false},
  };
  // The rows run in order on one player, and a plain play leaves its clip on the source, so the
  // checks after the loop depend on which rows ran.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ov::Audio::clearPlayed();
    c.call();
    // Leaves before the comparisons below, which would index an empty log and compare a string
    // with a null pointer.
    if (!c.clip) {
      EXPECT_TRUE(played().empty());
      continue;
    }
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].clip, c.clip);
    EXPECT_EQ(played()[0].source, c.source);
    EXPECT_EQ(played()[0].oneShot, c.oneShot);
  }
  // A plain play sets the source's clip; a one-shot leaves it.
  g->playAccpetSound();
  // Plays on the same source as the accept sound just before it. As a one-shot it must leave that
  // source's clip at "foodAcceptSound".
  g->playStarSound(0);
  EXPECT_EQ(g->buttonSoundSource->clip->name(), "foodAcceptSound");
  EXPECT_FLOAT_EQ(g->bgmSource->volume, 0.6f);
  // Still the clip that the corn peeler row set, since no later row plays on that source.
  EXPECT_EQ(g->cPAus->clip->name(), "runningCornPeelerClip");
}

TEST_F(SoundTest, StateAndIdPicks) {
  enter(0);
  enter(2);
  GameSoundController* g = player();
  ov::AudioSource* pile = source("Pile");
  // Another state replays the source's own clip.
  g->playSewingSound(0);
  ov::Audio::clearPlayed();
  // State 7 has no clip of its own. The call with state 0 put "sewingClip" on the source, so that
  // is what plays again.
  g->playSewingSound(7);
  ASSERT_EQ(played().size(), 1u);
  EXPECT_EQ(played()[0].clip, "sewingClip");

  std::set<std::string> femaleHappy, maleHappy;
  // The clip is drawn from two per voice. If both are equally likely, the chance that 40 draws
  // miss one of them is 2 × 0.5^40, about 2 in a million million.
  for (int i = 0; i < 40; ++i) {
    ov::Audio::clearPlayed();
    g->playCustomerSound(pile, "FM3");
    femaleHappy.insert(played().at(0).clip);
    g->playCustomerSound(pile, "M3");
    // The female entry is still in the log, so the male one is at index 1. A missing entry makes
    // at() throw instead of reading past the end.
    maleHappy.insert(played().at(1).clip);
  }
  EXPECT_EQ(femaleHappy, (std::set<std::string>{"femaleHappyClip1", "femaleHappyClip2"}));
  EXPECT_EQ(maleHappy, (std::set<std::string>{"maleHappyClip1", "maleHappyClip2"}));
  // An unknown id or animal replays what the source holds.
  const std::string held = pile->clip->name();
  ov::Audio::clearPlayed();
  g->playCustomerSound(pile, "X1");
  g->playAnimalSound(pile, "Goat");
  ASSERT_EQ(played().size(), 2u);
  EXPECT_EQ(played()[0].clip, held);
  EXPECT_EQ(played()[1].clip, held);
}

TEST_F(SoundTest, GameWinWithoutItsSourceUsesTheGameOverPanelsAndKeepsIt) {
  enter(0);
  ov::GameObject* panel = ov::GameObject::create("GameOverPanel", offers()->gameObject());
  auto* panelSource = panel->addComponent<ov::AudioSource>();
  // Set before the shop is entered; the shared panels live on across the scene change, so the
  // player can reach this panel from scene 3.
  offers()->gameOverPanel = panel;
  enter(3);
  GameSoundController* g = player();
  // Clearing both sources forces the fallback to the panel's source, for the win and for the loss
  // separately.
  g->gameWinAus = nullptr;
  g->gameFailAus = nullptr;
  ov::Audio::clearPlayed();
  g->playGameWinSound();
  g->playGameLostSound();
  ASSERT_EQ(played().size(), 2u);
  EXPECT_EQ(played()[0].source, "GameOverPanel");
  EXPECT_EQ(played()[0].clip, "gameWinClip");
  EXPECT_EQ(played()[1].clip, "gameFailClip");
  // The player stores the source it fell back on, so both fields now point at the panel's source.
  EXPECT_EQ(g->gameWinAus.get(), panelSource);
  EXPECT_EQ(g->gameFailAus.get(), panelSource);
}

}  // namespace
