#pragma once
// The free-gems panel of the social actions: liking the game's page, inviting friends and
// sharing the store page on the social network, and following the game on a second network,
// each worth 1 gem once per game. A taken reward is kept in its preference and its button shows
// as done from then on. Like, invite and share ask the player to log in first.
//
// Each button has at least four children: the third (index 2) shows while the reward is open,
// the fourth (index 3) is the done mark.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace orchava {

struct SocialResult;
class UiGamaManager;

class FacebookFreeGems : public ov::Component {
 public:
  ov::Ref<ov::GameObject> LikeButton, inviteButton, shareButton, followUsButton;
  // The home screen's controller: its wallet credits the gems (absent: the master total).
  ov::Ref<UiGamaManager> home;

  static constexpr const char* kInviteMessage = "Come play this great game!";
  // Shown once a login went through: the action itself earns the gem.
  static constexpr const char* kLoggedInToast = "Signed in: tap again for your gem";

  void onEnable() override { initialize(); }
  void initialize();
  void InactiveButton(ov::GameObject* button);

  void FBConnect();
  void HandleResult(const SocialResult& result);
  void FBLike();
  void inviteFriends();
  void Share();
  void Twitter();
  void inviteResult(const SocialResult& result);
  void ShareResult(const SocialResult& result);
  static bool checkPackageAppIsPresent(const std::string& package);
  // False when not saved (the player is told).
  bool buyGems(int no_Of_Gems, const std::function<void()>& record = {});
  void displaycoinsAndGems(int currentScen);

 private:
  ov::Routine connectAndLogIn();
  // Marks the action taken and pays its gem: once, whatever answers arrive later.
  void reward(ov::GameObject* button, const char* key);
};

}  // namespace orchava
