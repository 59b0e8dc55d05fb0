#pragma once
// On the home screen: tells the player, once, that saved progress was damaged beyond its backups
// and starts over (game/persistence/ShopFiles.h). The log alone would leave the player wondering
// where the stars and levels went.
#include "engine/core/Object.h"

namespace orchava {

class StartOverNotice : public ov::Component {
 public:
  // Runs after every awake of the scene, so the shop files the home screen opens have been
  // checked by then.
  void start() override;
};

}  // namespace orchava
