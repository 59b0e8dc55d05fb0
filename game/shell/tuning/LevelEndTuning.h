#pragma once
// The tuning values a level's end reads: the run's asset, or its built-in values while no game
// controller exists.
#include "engine/core/Object.h"
#include "game/shell/GameController.h"
#include "game/shell/tuning/DataHolder.h"

namespace orchava {

inline const DataHolder& levelEndTuning() {
  static const DataHolder kBuiltIn;
  GameController* gc = ov::alive(GameController::instance) ? GameController::instance : nullptr;
  return gc && gc->dataHolder ? *gc->dataHolder : kBuiltIn;
}

}  // namespace orchava
