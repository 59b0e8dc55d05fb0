#pragma once
// Stand-in for the social-network SDK: the game only initialises it and reports that the
// application became active. Initialisation completes at the next frame.
#include <functional>

namespace orchava {

class SocialSdk {
 public:
  static bool isInitialized();
  static void init(std::function<void()> onInitComplete);
  static void activateApp();
  // Activations reported in this run (tests read it).
  static int activations();
};

}  // namespace orchava
