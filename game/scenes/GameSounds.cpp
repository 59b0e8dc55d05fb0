// A shop scene's sound player: one audio source per kind of sound the shop has, and the clips
// by the names the player uses.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/ShopRegistry.h"
#include "game/shell/Sounds.h"

namespace orchava::scenes {

using namespace ov;

namespace {

// Builds the object tree and fills the controller's fields in one pass. buildGameSounds hangs a
// controller object under the given root, then uses source to give each kind of sound its own
// child object, so looping is set per sound. The flags in ShopSounds decide which station sources
// exist, while the clips are loaded whatever the flags say. Sources and clips stay in separate
// fields: no clip is attached to a source here.
Ref<AudioSource> source(GameObject* parent, const std::string& name, bool loop = false) {
  auto* s = GameObject::create(name, parent)->addComponent<AudioSource>();
  s->loop = loop;
  return s;
}

// Numbering starts at 1 and has no separator: clipSet("maleAngryClip", 2) loads maleAngryClip1,
// then maleAngryClip2, at indexes 0 and 1. A count of zero or less gives an empty vector.
std::vector<AudioClipPtr> clipSet(const std::string& base, int count) {
  std::vector<AudioClipPtr> out;
  for (int i = 1; i <= count; ++i) out.push_back(AudioClip::load(base + std::to_string(i)));
  return out;
}

}  // namespace

GameSoundController* buildGameSounds(GameObject* root, const ShopSounds& kind) {
  // Pairs with endBatch just before the return; an early return added between them would leave the
  // batch open.
  engine().beginBatch();
  GameObject* go = GameObject::create("GameSoundController", root);
  auto* g = go->addComponent<GameSoundController>();

  g->buttonSoundSource = source(go, "ButtonSound");
  g->bgmSource = source(go, "Music", true);
  g->targetSource = source(go, "TargetSound");
  g->dustbinAus = source(go, "DustbinSound");
  g->gameWinAus = source(go, "GameWinSound");
  g->gameFailAus = source(go, "GameFailSound");
  // Without this flag the four fields are not assigned here, so code that plays through them must
  // allow for a shop that has none. The same holds for the two groups below.
  if (kind.vegMachines) {
    g->mixerAus = source(go, "MixerSound", true);
    g->friesAus = source(go, "FriesSound", true);
    g->cPAus = source(go, "CornPeelerSound", true);
    g->popAus = source(go, "PopcornSound", true);
  }
  if (kind.animalStations) {
    g->tablePlacingAus = source(go, "TablePlacingSound");
    g->fishcutterAus = source(go, "FishCutterSound");
    g->milkShakeAus = source(go, "MilkShakeSound", true);
    g->iceMachineAus = source(go, "IceMachineSound", true);
  }
  // sewingLoops matters only when sewing is set; it chooses between a repeating source and a
  // one-shot one.
  if (kind.sewing) g->sewingAus = source(go, "SewingSound", kind.sewingLoops);

  // The string is the key handed to load, independent of the field's name, so renaming a field
  // must leave its string alone.
  auto clip = [](const char* name) { return AudioClip::load(name); };
  // The one clip whose name comes from the shop's settings; the others are fixed.
  g->bgmClip = clip(kind.music);
  g->targetClip = clip("targetClip");
  g->dustbinClip = clip("dustbinClip");
  g->runningMixerClip = clip("runningMixerClip");
  g->runningCornPeelerClip = clip("runningCornPeelerClip");
  g->friesClip = clip("friesClip");
  g->runningPopClip = clip("runningPopClip");
  g->farmSelectClip = clip("farmSelectClip");
  g->seedsPlacingClip = clip("seedsPlacingClip");
  g->cropCuttingClip = clip("cropCuttingClip");
  g->balloonBlast = clip("balloonBlast");
  g->readyBell = clip("readyBell");
  g->buttonClickSound = clip("buttonClickSound");
  g->coinsColectClip = clip("coinsColectClip");
  g->coinsDropClip = clip("coinsDropClip");
  g->basketClickClip = clip("basketClickClip");
  g->gameWinClip = clip("gameWinClip");
  g->gameFailClip = clip("gameFailClip");
  g->tablePlacing = clip("tablePlacing");
  g->choppingFish = clip("choppingFish");
  g->milkShakeRoate = clip("milkShakeRoate");
  g->iceMahineRotate = clip("iceMahineRotate");
  g->sewingClip = clip("sewingClip");
  g->panFryClip = clip("panFryClip");
  g->rocketClip = clip("rocketClip");
  g->foodAcceptSound = clip("foodAcceptSound");
  g->cowSound = clip("cowSound");
  g->henSound = clip("henSound");
  g->sheepSound = clip("sheepSound");
  g->flowerCutClip = clip("flowerCutClip");
  g->breadMakerMachine = clip("breadMakerMachine");
  g->popCornMachineClip = clip("popCornMachineClip");
  g->coffeeMachineClip = clip("coffeeMachineClip");
  g->sunflowerMachineClip = clip("sunflowerMachineClip");
  g->sauceClip = clip("sauceClip");
  g->alertBell = clip("alertBell");
  g->maleIndicateClip = clipSet("maleIndicateClip", 2);
  g->maleAngryClip = clipSet("maleAngryClip", 2);
  g->maleHappyClip = clipSet("maleHappyClip", 2);
  g->femaleIndicateClip = clipSet("femaleIndicateClip", 2);
  g->femaleAngryClip = clipSet("femaleAngryClip", 2);
  g->femaleHappyClip = clipSet("femaleHappyClip", 2);
  // Listed by hand because these names count from 0: clipSet("stars", 3) would ask for stars1 to
  // stars3 and miss stars0.
  g->stars = {clip("stars0"), clip("stars1"), clip("stars2")};
  engine().endBatch();
  return g;
}

}  // namespace orchava::scenes
