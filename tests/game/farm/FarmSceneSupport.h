#pragma once
// The farm of the scene a test app shows, reached through that scene's context as the farm's
// own parts reach it.
#include "engine/core/Engine.h"
#include "game/farm/PlotFarmSide.h"
#include "game/level/ShopContext.h"
#include "support/TestApp.h"

namespace farmtest {

// The context of the scene shown now; null when it has none.
inline orchava::ShopContext* shownContext(ovtest::TestApp& app) {
  ov::Scene* scene = app.engine().activeScene();
  if (!scene) return nullptr;
  for (const auto& root : scene->roots())
    if (auto* ctx = root->getComponent<orchava::ShopContext>()) return ctx;
  return nullptr;
}

// The later farm's side of the scene shown now; null when it has none.
inline orchava::PlotFarmSide* shownFarmSide(ovtest::TestApp& app) {
  orchava::ShopContext* ctx = shownContext(app);
  return ctx ? orchava::PlotFarmSide::of(ctx) : nullptr;
}

}  // namespace farmtest
