#pragma once
// The home screen's notices as a returning player meets them: past the terms page, a home load
// plays its opening intro, after which the notices show in the toast, one after another.
#include <string>

#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"
#include "game/ShopNumbers.h"
#include "game/shell/Toasts.h"
#include "support/TestApp.h"

namespace ovtest {

// The intro's sky block is shown until the intro ends and hides.
inline bool homeIntroShown(TestApp& app) { return ov::shown(app.find("SkyLogo")); }

// Runs until the intro has ended, then a frame more (at most 20 s of frames).
inline void throughHomeIntro(TestApp& app) {
  app.frames(2);
  app.runUntil([&app] { return !homeIntroShown(app); }, 60 * 20);
  app.frames(1);
}

// The home screen loaded past the terms page and its intro: the toast it shows (empty: none).
inline std::string toastOnHome(TestApp& app) {
  app.prefs().setInt("OrchavaConsentDialog", 1);
  app.load(orchava::kHomeScene);
  throughHomeIntro(app);
  return orchava::NativeToast::instance ? orchava::NativeToast::instance->shownText() : "";
}

}  // namespace ovtest
