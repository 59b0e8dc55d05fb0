// A separate program for the grant kill test: over the folder given it starts the game at the
// home screen, as a player's start does, then readies one reward and, unless told to stop there
// ("MODE ready"), collects it the way its button does (the rewards of tests/support/Rewards.h).
// "open" is a start and nothing more. The line
// "collecting" on standard error marks where the reward's own writes begin.
#include <cstdio>
#include <string>

#include "engine/app/Layers.h"
#include "engine/storage/Prefs.h"
#include "game/ShopNumbers.h"
#include "game/persistence/ConnectDB.h"
#include "support/Rewards.h"
#include "support/TestApp.h"

using namespace orchava;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FOLDER MODE [ready]\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[2];
  const bool onlyReady = argc > 3 && std::string(argv[3]) == "ready";
  ovtest::TestApp app(nullptr, argv[1]);
  ov::installLayers(app.engine());
  ov::Prefs::setInt("OrchavaConsentDialog", 1);
  app.load(kHomeScene);
  // The start's own writes (the remote values' handlers, then a second later the offers' flags)
  // land a frame earlier or later from run to run; they are all made before the reward's begin,
  // so the commits counted from "collecting" are the reward's alone in every run.
  app.frames(120);
  if (mode != "open" && !ovtest::readyReward(mode, app)) return 1;
  if (!onlyReady && mode != "open") {
    std::fprintf(stderr, "collecting\n");
    std::fflush(stderr);
    ovtest::collectReward(mode, app);
  }
  app.frames(1);
  ConnectDBBase::closeAllConnections();
  return 0;
}
