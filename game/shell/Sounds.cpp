/*
 * Plays the home screen's button clicks and the shop scenes' sound effects, and switches the whole
 * game's audio on or off from the preference "SC". Both controllers register themselves in a
 * static instance during awake and keep a copy of the setting in status, which gates their
 * effects. The global audio pause is separate from that copy, so either can silence a sound. In
 * the shop controller the public methods pick a source and a clip, then go through play, replay,
 * oneShot or playState, which check status and the source.
 */
#include "game/shell/Sounds.h"

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/shell/Offers.h"
#include "game/shell/Persistent.h"
#include "game/shell/Services.h"

namespace orchava {

namespace sound {

int storedSetting() { return ov::Prefs::getInt("SC"); }

void storeSetting(int value) {
  ov::Prefs::setInt("SC", value);
  ov::Prefs::save();
}

void setGlobalPause(bool paused) { ov::AudioListener::setPause(paused); }

// The shop's controller is asked first, so when both are alive the click sounds once, from the
// shop. With neither alive nothing happens.
void buttonClick() {
  if (ov::alive(GameSoundController::instance)) GameSoundController::instance->buttonClick();
  else if (ov::alive(UISoundController::instance)) UISoundController::instance->buttonClick();
}

}  // namespace sound

// ------------------------------------------------------------------ UISoundController

UISoundController* UISoundController::instance = nullptr;

UISoundController::~UISoundController() { forget(this, instance); }

void UISoundController::awake() {
  instance = this;
  // An absent "SC" reads as 0, which would mean sound off, so a first run stores 1 here, before
  // start reads the setting back.
  if (!ov::Prefs::hasKey("SC")) sound::storeSetting(1);
}

void UISoundController::onDestroy() { forget(this, instance); }

void UISoundController::start() { checkSoundStatus(); }

// Copies the stored setting into status and sets the global pause to match. Just 0 pauses; a
// stored 2 would leave audio running while buttonClick, which wants exactly 1, stays silent.
void UISoundController::checkSoundStatus() {
  status = sound::storedSetting();
  sound::setGlobalPause(status == 0);
}

void UISoundController::buttonClick() {
  if (status != 1) return;
  if (ov::AudioSource* s = buttonSoundSource.get()) {
    s->clip = buttonClickSound;
    s->play();
  }
}

void UISoundController::soundButtonClick() {
  // Any non-zero status becomes 0, and 0 becomes 1. The new value goes to the pause at once and to
  // the preference, where later readers of "SC" find it.
  status = status != 0 ? 0 : 1;
  sound::setGlobalPause(status == 0);
  sound::storeSetting(status);
}

// These two move the global pause alone. status and "SC" keep their values, so the next
// checkSoundStatus puts the stored choice back.
void UISoundController::turnOnSound() { sound::setGlobalPause(false); }
void UISoundController::turnOffSound() { sound::setGlobalPause(true); }
int UISoundController::getSoundStatus() const { return sound::storedSetting(); }

// ------------------------------------------------------------------ GameSoundController

GameSoundController* GameSoundController::instance = nullptr;

GameSoundController::~GameSoundController() { forget(this, instance); }

void GameSoundController::awake() {
  instance = this;
  // Must come before the jingle: status starts at 0, and play would drop the sound. It is read
  // once here, so a later change of "SC" does not reach this field.
  status = sound::storedSetting();
  playTargetSound();
}

void GameSoundController::onDestroy() { forget(this, instance); }

// A missing source is a normal case, so callers pass theirs unchecked. The clip stays on the
// source afterwards, and a later replay of that source uses it.
void GameSoundController::play(ov::AudioSource* source, const ov::AudioClipPtr& clip) {
  if (status != 1 || !ov::alive(source)) return;
  source->clip = clip;
  source->setEnabled(true);
  source->play();
}

void GameSoundController::replay(ov::AudioSource* source) {
  if (status != 1 || !ov::alive(source)) return;
  source->setEnabled(true);
  source->play();
}

// Leaves the source's clip and enabled state alone, unlike play, so a source shared with another
// sound keeps the clip that replay will need.
void GameSoundController::oneShot(ov::AudioSource* source, const ov::AudioClipPtr& clip) {
  if (status != 1 || !ov::alive(source)) return;
  source->playOneShot(clip);
}

// Because play stores its clip, the replay branch repeats whatever was set last: states 0 then 2
// repeat the running clip, while 1 then 2 repeat the bell.
void GameSoundController::playState(ov::AudioSource* source, const ov::AudioClipPtr& running, int state) {
  if (state == 0) play(source, running);
  else if (state == 1) play(source, readyBell);
  else replay(source);
}

void GameSoundController::playTargetSound() { play(targetSource.get(), targetClip); }
void GameSoundController::buttonClick() { play(buttonSoundSource.get(), buttonClickSound); }

void GameSoundController::playBGM() {
  if (status != 1) return;
  // Set after the status check, so with sound off the volume is not touched either.
  if (ov::AudioSource* s = bgmSource.get()) s->volume = 0.6f;
  play(bgmSource.get(), bgmClip);
}

void GameSoundController::playMixerSound(int state) { playState(mixerAus.get(), runningMixerClip, state); }
void GameSoundController::playcPMachineSound(int state) { playState(cPAus.get(), runningCornPeelerClip, state); }
void GameSoundController::playFMachineSound(int state) { playState(friesAus.get(), friesClip, state); }
void GameSoundController::playPMachineSound(int state) { playState(popAus.get(), runningPopClip, state); }

void GameSoundController::playFarmSound(ov::GameObject* farmPlot, int state) {
  // A destroyed plot, or one without a source, gives null here, which play and replay ignore.
  ov::AudioSource* s = ov::alive(farmPlot) ? farmPlot->getComponent<ov::AudioSource>() : nullptr;
  switch (state) {
    case 0: play(s, farmSelectClip); break;
    case 1: play(s, seedsPlacingClip); break;
    case 2: play(s, cropCuttingClip); break;
    default: replay(s); break;
  }
}

void GameSoundController::playCoinsCollectSound(ov::AudioSource* source) { play(source, coinsColectClip); }
void GameSoundController::playCoinsDropSound(ov::AudioSource* source) { play(source, coinsDropClip); }
void GameSoundController::playBallonBlast(ov::AudioSource* source) { play(source, balloonBlast); }
void GameSoundController::playRocket(ov::AudioSource* source) { play(source, rocketClip); }
void GameSoundController::playBasketClickSound() { play(buttonSoundSource.get(), basketClickClip); }
// Borrows the sewing source; going through oneShot keeps the sewing clip in place for
// playSewingSound's replay state.
void GameSoundController::playFlowerCutSound() { oneShot(sewingAus.get(), flowerCutClip); }
void GameSoundController::playDustbinSound() { play(dustbinAus.get(), dustbinClip); }

ov::AudioSource* GameSoundController::gameOverSource(ov::Ref<ov::AudioSource>& slot) {
  // With no live Offers or no panel the slot stays empty, null is returned and play does nothing;
  // the next call looks again.
  if (!slot)
    if (Offers* offers = services::live<Offers>())
      if (ov::GameObject* panel = offers->gameOverPanel.get()) slot = panel->getComponent<ov::AudioSource>();
  return slot.get();
}

void GameSoundController::playGameWinSound() {
  // Checked here as well as in play, so that with sound off the panel is not searched.
  if (status != 1) return;
  play(gameOverSource(gameWinAus), gameWinClip);
}

void GameSoundController::playGameLostSound() {
  if (status != 1) return;
  play(gameOverSource(gameFailAus), gameFailClip);
}

void GameSoundController::playCustomerSound(ov::AudioSource* source, const std::string& id) {
  const std::vector<ov::AudioClipPtr>* set = nullptr;
  if (id == "M1") set = &maleIndicateClip;
  else if (id == "M2") set = &maleAngryClip;
  else if (id == "M3") set = &maleHappyClip;
  else if (id == "FM1") set = &femaleIndicateClip;
  else if (id == "FM2") set = &femaleAngryClip;
  else if (id == "FM3") set = &femaleHappyClip;
  // An unknown id replays the source's own clip, while a known id with an empty set stays silent.
  if (!set) {
    replay(source);
    return;
  }
  if (set->empty()) return;
  // Relies on the upper bound being excluded: a set of three clips needs an index from 0 to 2. The
  // pick is made before play checks the setting, so it happens with sound off too.
  play(source, (*set)[std::size_t(ov::Random::range(0, int(set->size())))]);
}

void GameSoundController::playTablePlacingSouds() { play(tablePlacingAus.get(), tablePlacing); }
void GameSoundController::playFishCuttingSound() { play(fishcutterAus.get(), choppingFish); }
void GameSoundController::playMilkShakeSound(int state) { playState(milkShakeAus.get(), milkShakeRoate, state); }
void GameSoundController::playIceMachineSound(int state) { playState(iceMachineAus.get(), iceMahineRotate, state); }
void GameSoundController::playSewingSound(int state) { playState(sewingAus.get(), sewingClip, state); }
void GameSoundController::playPanFrySound(ov::AudioSource* source, int state) { playState(source, panFryClip, state); }

// The ids match by exact spelling and case; "cow" would fall through to replay.
void GameSoundController::playAnimalSound(ov::AudioSource* source, const std::string& id) {
  if (id == "Cow") play(source, cowSound);
  else if (id == "Hen") play(source, henSound);
  else if (id == "Sheep") play(source, sheepSound);
  else replay(source);
}

void GameSoundController::playAccpetSound() { play(buttonSoundSource.get(), foodAcceptSound); }
// The same clip as playAccpetSound, but as a one-shot, so the button source keeps its current
// clip.
void GameSoundController::playTapSound() { oneShot(buttonSoundSource.get(), foodAcceptSound); }
void GameSoundController::playBBqSound(ov::AudioSource* source, int state) { playState(source, friesClip, state); }
void GameSoundController::playBreadMakingSound(ov::AudioSource* source, int state) {
  playState(source, breadMakerMachine, state);
}
void GameSoundController::coffeePourSound(ov::AudioSource* source, int state) {
  playState(source, coffeeMachineClip, state);
}
void GameSoundController::popcornPrepareSound(ov::AudioSource* source, int state) {
  playState(source, popCornMachineClip, state);
}
void GameSoundController::sunflowerOilSound(ov::AudioSource* source, int state) {
  playState(source, sunflowerMachineClip, state);
}
void GameSoundController::playSauce(ov::AudioSource* source) { play(source, sauceClip); }

void GameSoundController::playStarSound(int index) {
  // With three star clips, 0 to 2 play, while -1 and 3 are ignored.
  if (index < 0 || std::size_t(index) >= stars.size()) return;
  oneShot(buttonSoundSource.get(), stars[std::size_t(index)]);
}

// The pause is one flag and not a count: two pauses are ended by a single unpause. Lifting it
// leaves status alone, so with the setting off the effects here stay silent.
void GameSoundController::passSounds() { sound::setGlobalPause(true); }
void GameSoundController::pauseGameSounds() { sound::setGlobalPause(true); }
void GameSoundController::unpassSounds() { sound::setGlobalPause(false); }
void GameSoundController::unPauseGameSounds() { sound::setGlobalPause(false); }

}  // namespace orchava
