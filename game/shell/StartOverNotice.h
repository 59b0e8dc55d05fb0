#pragma once
// On the home screen: tells the player, once, that saved progress was damaged beyond its backups
// and starts over, was mended, cannot be read or cannot be written (game/persistence/ShopFiles.h). The log alone would leave the player wondering
// where the stars and levels went.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace orchava {

class StartOverNotice : public ov::Component {
 public:
  // Runs after every awake of the scene, so the shop files the home screen opens have been
  // checked by then.
  void start() override;

  // The home screen's opening intro: it covers the home screen until it hides.
  ov::Ref<ov::GameObject> intro;

 private:
  // Waits for a first start's terms page to be accepted and the intro to end, then says each
  // notice in turn, each for its reading time.
  ov::Routine tell();
};

}  // namespace orchava
