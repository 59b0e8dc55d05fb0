#include "engine/app/Runner.h"

#include "engine/core/Log.h"

namespace ov {

int run(Engine& engine, const RunOptions& opt) {
  const float step = 1.0f / 60.0f;
  long frames = opt.frames < 0 ? 1 : opt.frames;
  if (!opt.headless) Debug::logWarning("no window layer yet; running headless");
  for (long i = 0; i < frames && !engine.quitRequested(); ++i) engine.step(step);
  engine.applicationQuit();
  return 0;
}

}  // namespace ov
