/*
 * Pays one gem for each of four social actions, with a Prefs key per action marking it as paid. A
 * tap checks the mark, starts a sign-in if the action needs one, performs the action and ends in
 * reward, which grants the gem, sets the mark and switches the button off. Signing in pays nothing
 * and does not resume the action. Answers from the social SDK arrive in callbacks that hold a Ref
 * and check that the component still exists.
 */
#include "game/home/FacebookFreeGems.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/net/Connectivity.h"
#include "engine/services/UrlOpener.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "game/home/UiGamaManager.h"
#include "game/persistence/Wallet.h"
#include "game/shell/LinkSettings.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"
#include "game/shell/SocialSdk.h"
#include "game/shell/Toasts.h"

namespace orchava {

namespace {

// These strings are the stored keys. Renaming one would lose sight of marks already saved, and the
// action could pay again.
constexpr const char* kLike = "FBConnect";
constexpr const char* kInvite = "FBInvite";
constexpr const char* kShare = "FBShare";
constexpr const char* kFollow = "FBFollow";

bool taken(const char* key) { return ov::Prefs::getInt(key) == 1; }

}  // namespace

// Only rows already paid are changed; the others keep the look the scene gave them.
void FacebookFreeGems::initialize() {
  const std::pair<const char*, ov::GameObject*> rows[] = {
      {kLike, LikeButton.get()}, {kInvite, inviteButton.get()}, {kShare, shareButton.get()}, {kFollow, followUsButton.get()}};
  for (const auto& [key, button] : rows)
    if (taken(key)) InactiveButton(button);
}

// The children are found by position: child 2 is hidden and child 3 is shown, so their order in
// the button matters. A button with only three children loses child 2 and shows nothing in its
// place.
void FacebookFreeGems::InactiveButton(ov::GameObject* button) {
  if (!button) return;
  if (auto* b = button->getComponent<ov::Button>()) b->interactable = false;
  if (ov::GameObject* open = button->childCount() > 2 ? button->child(2) : nullptr) open->setActive(false);
  if (ov::GameObject* done = button->childCount() > 3 ? button->child(3) : nullptr) done->setActive(true);
}

// --- logging in -------------------------------------------------------------------------------------

void FacebookFreeGems::FBConnect() { startRoutine(connectAndLogIn()); }

ov::Routine FacebookFreeGems::connectAndLogIn() {
  // The probe answers later; the routine is suspended until then, so the game keeps running and
  // online() is read only after the wait.
  std::shared_ptr<ov::ConnectivityProbe> probe = ov::ConnectivityProbe::start();
  co_await ov::wait(probe);
  if (!probe->online()) {
    ov::Debug::log("Connection Failed");
    // The tap is answered: without a connection there is no login, so no reward either.
    if (NativeToast* toast = NativeToast::ensure())
      toast->show(ov::Localization::localize("Please check your internet connection and try again.. !"));
    co_return;
  }
  // Only the public profile: nothing the rewards use needs the address or the friend list.
  ov::Ref<FacebookFreeGems> self(this);
  // The answer may come after this routine has ended, so the callback works through its own Ref.
  SocialSdk::logInWithReadPermissions({"public_profile"}, [self](const SocialResult& r) {
    if (FacebookFreeGems* f = self.get()) f->HandleResult(r);
  });
}

void FacebookFreeGems::HandleResult(const SocialResult& result) {
  // The order matters: an error, a cancel and an empty answer are each ruled out before the login
  // state is asked. An answer that leaves no session shows no toast.
  if (!result.error.empty()) ov::Debug::log(result.error);
  else if (result.cancelled) ov::Debug::log(result.rawResult);
  else if (result.rawResult.empty()) ov::Debug::log("Empty Response");
  // Signed in, the reward waits for the action itself: the player is told to tap again.
  else if (SocialSdk::isLoggedIn())
    if (NativeToast* toast = NativeToast::ensure()) toast->show(ov::Localization::localize(kLoggedInToast));
}

// --- the four actions -------------------------------------------------------------------------------

void FacebookFreeGems::FBLike() {
  if (taken(kLike)) return;
  // FBConnect only starts a routine and returns at once, so the player is not signed in yet and
  // the method has to leave.
  if (!SocialSdk::isLoggedIn()) {
    FBConnect();
    return;
  }
  // The like itself cannot be seen from here: opening the page is the action.
  ov::UrlOpener::openURL(checkPackageAppIsPresent(links::kSocialAppPackage) ? links::kSocialAppPage : links::kSocialPage);
  reward(LikeButton.get(), kLike);
}

void FacebookFreeGems::Share() {
  if (taken(kShare)) return;
  if (!SocialSdk::isLoggedIn()) {
    ov::Debug::log("not logged, logging");
    FBConnect();
    return;
  }
  ov::Ref<FacebookFreeGems> self(this);
  SocialSdk::shareLink(links::kSharedStorePage, [self](const SocialResult& r) {
    if (FacebookFreeGems* f = self.get()) f->ShareResult(r);
  });
}

// Only an answer with no error, no cancel and a non-empty raw result earns the gem; the other
// outcomes are just logged and leave the button usable.
void FacebookFreeGems::ShareResult(const SocialResult& result) {
  if (!result.error.empty()) {
    ov::Debug::log(result.error);
  } else if (result.cancelled) {
    ov::Debug::log(result.rawResult);
  } else if (result.rawResult.empty()) {
    ov::Debug::log("Empty Response");
  } else {
    reward(shareButton.get(), kShare);
  }
}

void FacebookFreeGems::inviteFriends() {
  if (taken(kInvite)) return;
  if (!SocialSdk::isLoggedIn()) {
    ov::Debug::log("not logged, logging");
    FBConnect();
    return;
  }
  ov::Ref<FacebookFreeGems> self(this);
  SocialSdk::appRequest(kInviteMessage, [self](const SocialResult& r) {
    if (FacebookFreeGems* f = self.get()) f->inviteResult(r);
  });
}

void FacebookFreeGems::inviteResult(const SocialResult& result) {
  // The mere presence of the key counts as a cancel, whatever its value.
  if (result.values.contains("cancelled")) {
    ov::Debug::log("Request cancelled");
    return;
  }
  auto request = result.values.find("request");
  if (request == result.values.end()) return;
  auto to = result.values.find("to");
  // A missing recipient list is treated like an empty one, which later withholds the reward.
  const std::string recipients = to == result.values.end() ? "" : to->second;
  std::stringstream parts(request->second);
  std::string first;
  // Tests only that the request text is not empty: "12,34" yields "12" and passes, while an empty
  // string makes getline fail. With recipients "56" the first case pays and the second does not.
  const bool anyPart = static_cast<bool>(std::getline(parts, first, ','));
  if (anyPart && !recipients.empty()) reward(inviteButton.get(), kInvite);
}

// Unlike the other three actions, this one needs no sign-in.
void FacebookFreeGems::Twitter() {
  if (taken(kFollow)) return;
  ov::UrlOpener::openURL(checkPackageAppIsPresent(links::kMicroBlogAppPackage) ? links::kMicroBlogAppProfile
                                                                                 : links::kMicroBlogPage);
  reward(followUsButton.get(), kFollow);
}

bool FacebookFreeGems::checkPackageAppIsPresent(const std::string& package) { return ov::AppLauncher::isInstalled(package); }

// --- the grant --------------------------------------------------------------------------------------

void FacebookFreeGems::reward(ov::GameObject* button, const char* key) {
  // A late answer for an action already taken pays nothing.
  if (taken(key)) return;
  // The action's mark is kept with its gem: a stop never loses the gem nor pays it twice.
  if (!buyGems(1, [key] { ov::Prefs::setInt(key, 1); })) return;
  // Reached only after the gem was paid. A failed grant leaves the button active, so the action
  // can be tried again.
  InactiveButton(button);
}

// Passes the caller's record step to the grant, so the mark is made as part of the payment. False
// means that nothing was paid and the toast has told the player.
bool FacebookFreeGems::buyGems(int no_Of_Gems, const std::function<void()>& record) {
  const int scene = shell::activeSceneNumber();
  // The home controller is used only in scene 0; in other scenes a Wallet made on the spot pays.
  UiGamaManager* m = scene == 0 ? home.get() : nullptr;
  Granted paid = m ? m->grant({.gems = no_Of_Gems}, record) : Wallet(nullptr).grant({.gems = no_Of_Gems}, record);
  if (paid != Granted::Yes) {
    services::events().ShowToast(Wallet::kRewardNotSaved);
    return false;
  }
  // The mark was set in Prefs during the grant; this writes it out before the display is
  // refreshed.
  ov::Prefs::save();
  displaycoinsAndGems(scene);
  return true;
}

void FacebookFreeGems::displaycoinsAndGems(int currentScen) {
  // Scenes 1 to 5 may have a level-end screen with its own totals. In scene 3 both displays are
  // refreshed, in scene 0 only the shared panels.
  if (currentScen >= 1 && currentScen <= 5)
    if (shell::LevelEndTotals* end = shell::levelEndScreenOf(currentScen)) end->displayTotaCoinsAndGems();
  services::sharedPanels().UpdateCoinsDiamonds();
}

}  // namespace orchava
