#include "game/shell/GameController.h"

namespace orchava {

GameController* GameController::instance = nullptr;

void GameController::awake() {
  if (!ov::alive(instance)) instance = this;
}

void GameController::onDestroy() {
  if (instance == this) instance = nullptr;
}

// An engine torn down at exit frees its objects without destroy calls.
GameController::~GameController() {
  if (instance == this) instance = nullptr;
}

}  // namespace orchava
