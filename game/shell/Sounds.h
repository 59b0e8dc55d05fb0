#pragma once
// The game's two sound players and the one switch that silences everything.
//
// The sound setting is the preference "SC" (1 on, 0 off). Sound off does not lower a volume: it
// switches on the engine's global audio pause (AudioListener), which holds every source where
// it is and lasts across scene changes. Level pauses use the same switch.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "game/shell/Services.h"

namespace orchava {

namespace sound {
// The preference "SC" (0 when absent).
int storedSetting();
// Writes "SC" and saves the preference store.
void storeSetting(int value);
void setGlobalPause(bool paused);
// The button click of the scene's player: the shop's GameSoundController, else the home
// screen's UISoundController (the shared panels' buttons live in every scene).
void buttonClick();
}  // namespace sound

// The home screen's sound component: creates the setting, applies it when the home screen
// starts, toggles it from the sound button and clicks the home screen's buttons.
class UISoundController : public ov::Component {
 public:
  // The home screen's controller while the home screen is loaded.
  static UISoundController* instance;
  ~UISoundController() override;

  int status = 1;
  ov::Ref<ov::AudioSource> buttonSoundSource;
  ov::AudioClipPtr buttonClickSound;

  void awake() override;  // "SC" = 1 (saved) when absent
  void start() override;  // checkSoundStatus
  void onDestroy() override;

  void checkSoundStatus();
  void buttonClick();
  void soundButtonClick();
  void turnOnSound();
  void turnOffSound();
  int getSoundStatus() const;
  void playLoadingSound() {}
};

// A shop scene's sound-effect player (one per shop scene, not persistent). Every play operation
// does nothing unless `status`, the sound setting read at creation, is 1; the pause operations
// work whatever the setting says.
class GameSoundController : public ov::Component, public services::ShopSoundService {
 public:
  static GameSoundController* instance;
  ~GameSoundController() override;

  int status = 0;

  // --- sources (left unassigned where a scene has no such station) ---
  ov::Ref<ov::AudioSource> buttonSoundSource, bgmSource, targetSource, dustbinAus, mixerAus, friesAus, cPAus,
      popAus, gameWinAus, gameFailAus, tablePlacingAus, fishcutterAus, milkShakeAus, iceMachineAus, sewingAus;

  // --- clips ---
  ov::AudioClipPtr bgmClip, targetClip, dustbinClip, runningMixerClip, runningCornPeelerClip, friesClip,
      runningPopClip, farmSelectClip, seedsPlacingClip, cropCuttingClip, balloonBlast, readyBell, buttonClickSound,
      coinsColectClip, coinsDropClip, basketClickClip, gameWinClip, gameFailClip, tablePlacing, choppingFish,
      milkShakeRoate, iceMahineRotate, sewingClip, panFryClip, rocketClip, foodAcceptSound, cowSound, henSound,
      sheepSound, flowerCutClip, breadMakerMachine, popCornMachineClip, coffeeMachineClip, sunflowerMachineClip,
      sauceClip, alertBell;
  // Clip sets, one picked at random per call; `stars` is indexed by the caller.
  std::vector<ov::AudioClipPtr> femaleIndicateClip, maleIndicateClip, maleAngryClip, femaleAngryClip,
      maleHappyClip, femaleHappyClip, stars;

  // Registers the instance, reads the setting and plays the level-target jingle.
  void awake() override;
  void onDestroy() override;

  void playTargetSound();
  void buttonClick();
  void playBGM();
  void playMixerSound(int state) override;
  void playcPMachineSound(int state) override;
  void playFMachineSound(int state) override;
  void playPMachineSound(int state) override;
  void playFarmSound(ov::GameObject* farmPlot, int state) override;
  void playCoinsCollectSound(ov::AudioSource* source) override;
  void playCoinsDropSound(ov::AudioSource* source) override;
  void playBallonBlast(ov::AudioSource* source);
  void playRocket(ov::AudioSource* source) override;
  void playBasketClickSound() override;
  void playFlowerCutSound();
  void playDustbinSound() override;
  void playGameWinSound() override;
  void playGameLostSound() override;
  void playCustomerSound(ov::AudioSource* source, const std::string& id) override;
  void playTablePlacingSouds() override;
  void playFishCuttingSound() override;
  void playMilkShakeSound(int state) override;
  void playIceMachineSound(int state) override;
  void playSewingSound(int state) override;
  void playPanFrySound(ov::AudioSource* source, int state) override;
  void playAnimalSound(ov::AudioSource* source, const std::string& id) override;
  void playAccpetSound() override;
  void playTapSound() override;
  void playBBqSound(ov::AudioSource* source, int state) override;
  void playBreadMakingSound(ov::AudioSource* source, int state) override;
  void coffeePourSound(ov::AudioSource* source, int state) override;
  void popcornPrepareSound(ov::AudioSource* source, int state) override;
  void sunflowerOilSound(ov::AudioSource* source, int state) override;
  void playSauce(ov::AudioSource* source) override;
  void playStarSound(int index) override;

  // --- pause operations (ignore the setting) ---
  void passSounds();
  void pauseGameSounds();
  void unpassSounds() override;
  void unPauseGameSounds();
  void playLoadingSound() {}

 private:
  // The shared rules: a plain play (clip set, source enabled, played from the start), and a
  // machine's state pick (0 its running clip, 1 the ready bell, else the source's own clip).
  void play(ov::AudioSource* source, const ov::AudioClipPtr& clip);
  void playState(ov::AudioSource* source, const ov::AudioClipPtr& running, int state);
  void oneShot(ov::AudioSource* source, const ov::AudioClipPtr& clip);
  void replay(ov::AudioSource* source);
  // The game-over panel's own source when the scene gave none; kept from then on.
  ov::AudioSource* gameOverSource(ov::Ref<ov::AudioSource>& slot);
};

}  // namespace orchava
