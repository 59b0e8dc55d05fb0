/*
 * Checks sound sources, clips and the global listener on a backend that makes no sound. The
 * fixture loads a scene holding one source, and its run() moves playback on by stepping frames of
 * a fixed length, so positions can be compared almost exactly. Two records tell the tests what
 * happened: the number of voices now sounding and the list of sounds started. Pause and volume
 * belong to the listener and not to a source or scene, which the later tests rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

using namespace ov;

namespace {

// 1/64 is exact in binary, so adding up many steps brings in no rounding error; 1/60 would.
constexpr float kDt = 1.0f / 64;

struct Box : Component {};

// Two scenes with one source each; the listener is global.
void twoScenes(Engine& e) {
  for (int i : {1, 2})
    e.registerScene(i, "S" + std::to_string(i), [](Scene&) {
      auto* g = GameObject::create("Speaker");
      g->addComponent<AudioSource>();
    });
}

// The app member is built first and registers the scenes; SetUp then loads scene 1 and finds its
// source. The pointer is good only while that scene is loaded.
class AudioTest : public ::testing::Test {
 protected:
  ovtest::TestApp app{twoScenes};
  AudioSource* src = nullptr;
  void SetUp() override {
    app.load(1);
    src = app.component<AudioSource>("Speaker");
    ASSERT_NE(src, nullptr);
  }
  // Rounds to the nearest whole frame: 0.25 s is 16 frames, and 0.6 s is 38.4, so 38 frames or
  // 0.594 s.
  void run(float seconds) { app.frames(int(seconds / kDt + 0.5f), kDt); }
  // A star after the name marks a one-shot, so the tests can tell it from a clip started with
  // play().
  std::vector<std::string> playedNames() const {
    std::vector<std::string> out;
    for (auto& p : Audio::played()) out.push_back(p.clip + (p.oneShot ? "*" : ""));
    return out;
  }
};

}  // namespace

TEST_F(AudioTest, TestsRunOnTheSilentBackend) { EXPECT_EQ(Audio::backendName(), "silent"); }

TEST_F(AudioTest, ClipsLoadFromTheDataFolderOnceAndAMissingOneIsHarmless) {
  auto bell = AudioClip::load("readyBell");
  ASSERT_NE(bell, nullptr);
  EXPECT_EQ(bell->name(), "readyBell");
  EXPECT_NEAR(bell->length(), 1.4f, 1e-3f);
  EXPECT_EQ(AudioClip::load("readyBell"), bell);  // cached

  int warnings = Debug::warningCount;
  EXPECT_EQ(AudioClip::load("noSuchClip"), nullptr);
  EXPECT_EQ(AudioClip::load("noSuchClip"), nullptr);
  EXPECT_EQ(Debug::warningCount, warnings + 1);  // one warning, not one per call

  // Playing with no clip starts no voice and adds nothing to the record.
  src->clip = nullptr;
  src->play();
  src->playOneShot(nullptr);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(Audio::played().empty());
}

TEST_F(AudioTest, UnreadableBytesAreNotAClip) {
  // These bytes carry the RIFF and WAVE marks but no format or data block, so the marks alone must
  // not be enough.
  EXPECT_EQ(AudioClip::fromWav("junk", "RIFF0000WAVEjunk"), nullptr);
  EXPECT_EQ(AudioClip::fromWav("empty", ""), nullptr);
}

TEST_F(AudioTest, PlayLastsAsLongAsTheClipAndRestartsFromTheStart) {
  src->clip = AudioClip::load("coinsColectClip");  // 0.5 s
  ASSERT_NE(src->clip, nullptr);
  src->play();
  EXPECT_TRUE(src->isPlaying());
  run(0.25f);
  EXPECT_NEAR(src->time(), 0.25f, 1e-4f);
  src->play();  // from the start again, cutting off the first
  // Playing again replaces the source's own voice, where a one-shot would add another.
  EXPECT_EQ(Audio::voiceCount(), 1);
  EXPECT_EQ(src->time(), 0);
  // This is 31 frames, 0.484 s, so the 0.5 s clip is one frame from its end; the next step
  // finishes it.
  run(0.5f - kDt);
  EXPECT_TRUE(src->isPlaying());
  run(kDt);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(playedNames(), (std::vector<std::string>{"coinsColectClip", "coinsColectClip"}));
}

TEST_F(AudioTest, OneShotsOverlapAndLeaveTheClip) {
  auto bgm = AudioClip::load("bgmClipVeg");
  auto tap = AudioClip::load("foodAcceptSound");
  src->clip = bgm;
  src->loop = true;
  src->volume = 0.6f;
  src->play();
  src->playOneShot(tap);
  src->playOneShot(tap, 0.5f);
  // One voice for the looping clip and one for each tap.
  EXPECT_EQ(Audio::voiceCount(), 3);
  EXPECT_EQ(src->clip, bgm);
  run(1);
  EXPECT_EQ(Audio::voiceCount(), 1);  // the taps are over, the loop goes on
  run(20);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 21 - 16, 1e-3f);  // an 8 s loop, 21 s in
  ASSERT_EQ(Audio::played().size(), 3u);
  EXPECT_FLOAT_EQ(Audio::played()[0].volume, 0.6f);
  // A one-shot's own scale is multiplied by the source's volume: 0.5 x 0.6 = 0.3.
  EXPECT_FLOAT_EQ(Audio::played()[2].volume, 0.3f);
  EXPECT_EQ(Audio::played()[1].source, "Speaker");
  src->stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(Audio::voiceCount(), 0);
}

TEST_F(AudioTest, DisabledSourcePlaysNothingAndDisablingStopsIt) {
  src->clip = AudioClip::load("runningMixerClip");
  src->loop = true;
  src->setEnabled(false);
  // While the source is disabled both kinds of play are ignored, not kept for later.
  src->play();
  src->playOneShot(src->clip);
  EXPECT_FALSE(src->isPlaying());
  src->setEnabled(true);  // as the sound players do: enable, then play
  src->play();
  EXPECT_TRUE(src->isPlaying());
  src->setEnabled(false);
  EXPECT_FALSE(src->isPlaying());
  src->setEnabled(true);
  src->play();
  src->gameObject()->setActive(false);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
  auto* g = GameObject::create("Music");
  // The object is inactive while the source is added and set up, so the clip and the flag are in
  // place before the source is first enabled.
  g->setActive(false);
  auto* s = g->addComponent<AudioSource>();
  s->clip = AudioClip::load("bgmClipGrain");
  s->playOnAwake = true;
  EXPECT_FALSE(s->isPlaying());
  g->setActive(true);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, SoundRunsOnRealTimeNotGameTime) {
  src->clip = AudioClip::load("coinsColectClip");
  src->play();
  Time::timeScale = 0;
  // 38 frames of 1/64 s are 0.594 s, longer than the 0.5 s clip, so it ends although game time
  // stands still.
  run(0.6f);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, ListenerPauseHoldsEverythingAndResumesWhereItWas) {
  src->clip = AudioClip::load("readyBell");  // 1.4 s
  src->play();
  run(0.5f);
  AudioListener::setPause(true);
  EXPECT_TRUE(AudioListener::isPaused());
  // The wait is longer than the whole clip, so a pause that merely muted it would let it run out.
  run(3);
  EXPECT_TRUE(src->isPlaying());  // held, not over
  EXPECT_NEAR(src->time(), 0.5f, 1e-4f);
  src->playOneShot(AudioClip::load("foodAcceptSound"));  // dropped while paused
  EXPECT_EQ(Audio::voiceCount(), 1);
  AudioListener::setPause(false);
  run(0.5f);
  EXPECT_NEAR(src->time(), 1.0f, 1e-4f);
  run(0.5f);
  EXPECT_FALSE(src->isPlaying());
  // The one-shot dropped during the pause doesn't show up in the record either.
  EXPECT_EQ(playedNames(), std::vector<std::string>{"readyBell"});
}

TEST_F(AudioTest, PauseLastsAcrossASceneChange) {
  src->clip = AudioClip::load("bgmClipVeg");
  src->play();
  AudioListener::setPause(true);
  // A Ref turns false once its object is destroyed, where the plain src pointer would dangle after
  // the scene change.
  Ref<AudioSource> old(src);
  app.load(2);
  app.frames(1, kDt);
  EXPECT_EQ(Audio::voiceCount(), 0);  // the old scene's source went with its scene
  EXPECT_TRUE(AudioListener::isPaused());
  auto* next = app.component<AudioSource>("Speaker");
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(old);
  next->clip = AudioClip::load("bgmClipAnimal");
  // The new source is started under the pause set in the old scene, so it counts as started but
  // stays at 0 until the pause is lifted.
  next->play();  // starts held
  run(1);
  EXPECT_EQ(next->time(), 0);
  AudioListener::setPause(false);
  run(1);
  EXPECT_NEAR(next->time(), 1, 1e-4f);
}

TEST_F(AudioTest, ANewEngineStartsUnpausedAtFullVolume) {
  AudioListener::setPause(true);
  AudioListener::setVolume(3);  // clamped
  EXPECT_EQ(AudioListener::volume(), 1);
  // Volume and pause are both moved off their starting values, so the new engine has something to
  // reset.
  AudioListener::setVolume(0.25f);
  {
    ovtest::TestApp fresh{twoScenes};
    EXPECT_FALSE(AudioListener::isPaused());
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_TRUE(Audio::played().empty());
  }
}

TEST_F(AudioTest, MutedSourcePlaysSilently) {
  src->clip = AudioClip::load("dustbinClip");
  src->mute = true;
  src->play();
  EXPECT_TRUE(src->isPlaying());
  // A muted sound is still started and recorded, with volume 0, and it runs its normal length.
  ASSERT_EQ(Audio::played().size(), 1u);
  EXPECT_EQ(Audio::played()[0].volume, 0);
}

TEST_F(AudioTest, DestroyedSourceStops) {
  src->clip = AudioClip::load("runningPopClip");
  // A looping sound doesn't end by itself, so the voice can go only because its source was
  // destroyed.
  src->loop = true;
  src->play();
  destroy(src->gameObject());
  app.frames(1, kDt);
  EXPECT_EQ(Audio::voiceCount(), 0);
}
