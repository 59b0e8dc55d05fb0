// The free-gems panel of the social actions: a login first for like, invite and share, one gem
// per action once, through the home screen's wallet, what each failed answer leaves, and the
// done buttons after a restart.
#include <filesystem>
#include <map>
#include <string>

#include "HomeTestSupport.h"
#include "engine/core/Log.h"
#include "engine/net/Connectivity.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Widgets.h"
#include "game/shell/Toasts.h"
#include "game/home/FacebookFreeGems.h"
#include "game/shell/LinkSettings.h"
#include "game/shell/SocialSdk.h"

namespace {

using hometest::HomeTest;
using namespace orchava;
using ov::shown;

// One test's surroundings: a forced network state, a directory of its own for the app's files, and
// helpers that drive the panel through its buttons. The network state and the list of installed
// apps are static, so whatever a test sets there outlives the fixture object unless the destructor
// puts it back.
class SocialRewardsTest : public HomeTest {
 protected:
  SocialRewardsTest() { ov::Network::reachabilityOverride = ov::Reachability::ViaLocalAreaNetwork; }
  ~SocialRewardsTest() override {
    ov::Network::reachabilityOverride.reset();
    ov::AppLauncher::setInstalledForTest({});
    // The app ends before its directory is deleted. The error_code form of remove_all reports a
    // failed delete instead of throwing, which a destructor must not do.
    end();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // Builds a new app on the same directory, so it starts from what the previous one saved there.
  // Panel pointers taken before the call belong to the old app; call open() again for new ones.
  void restart() {
    end();
    app = std::make_unique<ovtest::TestApp>(nullptr, dir);
    ov::installLayers(app->engine());
  }
  // The home screen with the panel open.
  FacebookFreeGems* open() {
    enterHome();
    tap("FreeGemsButton");
    ov::GameObject* panel = app->find("FacebookFreeGemsPanel");
    EXPECT_TRUE(shown(panel));
    return panel->getComponent<FacebookFreeGems>();
  }
  // Logs in through the Like button, whose first tap while logged out only asks for the login.
  // Like is still untaken afterwards, and the next tap on it is the one that pays.
  void logIn() {
    if (SocialSdk::isLoggedIn()) return;
    tap("LikeButton");
    app->frames(3);
    ASSERT_TRUE(SocialSdk::isLoggedIn());
  }
  int gems() { return pref("TotalGems"); }
  // The gem total as the database's MainTable holds it, read apart from the TotalGems preference
  // that gems() returns, so a payment that reached only one of the two shows up.
  int gemsCopy() {
    auto st = vegFile().prepare("SELECT Gems FROM MainTable");
    EXPECT_TRUE(st.step());
    return st.getInt(0);
  }
  // A done button refuses taps and shows its child 3 in place of child 2. The children are taken
  // by index, so reordering them in the panel changes what this checks.
  static bool done(const ov::Ref<ov::GameObject>& button) {
    return !button->getComponent<ov::Button>()->interactable && button->child(3)->activeSelf() &&
           !button->child(2)->activeSelf();
  }

  std::string dir = ovtest::makeTempDir();
};

TEST_F(SocialRewardsTest, LikeAsksForALoginFirstThenPaysOneGemOnce) {
  FacebookFreeGems* f = open();
  const int before = gems();
  tap("LikeButton");
  app->frames(3);
  EXPECT_EQ(SocialSdk::lastPermissions(), std::vector<std::string>{"public_profile"}) << "no more than the rewards need";
  EXPECT_TRUE(SocialSdk::isLoggedIn());
  EXPECT_EQ(gems(), before) << "the login alone pays nothing";
  EXPECT_FALSE(done(f->LikeButton));
  ASSERT_TRUE(NativeToast::instance);
  EXPECT_EQ(NativeToast::instance->shownText(), FacebookFreeGems::kLoggedInToast) << "the tap is answered";

  tap("LikeButton");
  EXPECT_EQ(ov::UrlOpener::opened().back(), links::kSocialPage) << "without the network's app, its web page";
  EXPECT_EQ(gems(), before + 1);
  EXPECT_EQ(gemsCopy(), before + 1) << "through the home screen's wallet";
  EXPECT_EQ(pref("FBConnect"), 1);
  EXPECT_TRUE(done(f->LikeButton));
  // Called directly because the button is no longer interactable: the action itself must refuse a
  // second payment, not just its button.
  f->FBLike();
  EXPECT_EQ(gems(), before + 1) << "a taken action pays nothing more";
}

TEST_F(SocialRewardsTest, OfflineTheLoginIsNotAsked) {
  // The panel is opened first: offline from the start, the home screen's own connection checks
  // (the gems shop's) answer at a moment that depends on the machine's speed.
  open();
  ov::Network::reachabilityOverride = ov::Reachability::NotReachable;
  ov::ConnectivityProbe::settings().probeAddress = "http://127.0.0.1:1/";
  ov::ConnectivityProbe::settings().timeoutSeconds = 1;
  tap("LikeButton");
  // Two seconds outlast the probe's one-second timeout, so the failed check has been answered
  // before the expectations run.
  app->runFor(2);
  EXPECT_FALSE(SocialSdk::isLoggedIn());
  EXPECT_TRUE(SocialSdk::lastPermissions().empty());
  EXPECT_EQ(pref("FBConnect"), 0);
  ASSERT_TRUE(NativeToast::instance);
  EXPECT_EQ(NativeToast::instance->shownText(), "Please check your internet connection and try again.. !")
      << "the player is told why nothing came";
  // The destructor does not restore the probe's settings, so they go back to their defaults here
  // for the tests that follow.
  ov::ConnectivityProbe::settings() = ov::ConnectivitySettings{};
}

TEST_F(SocialRewardsTest, AShareOrInvitePaysOnlyForAnAnswerThatSaysItWasDone) {
  // An answer: its error, whether it was cancelled, its raw text and its values.
  auto answer = [](std::string error, bool cancelled, std::string raw, std::map<std::string, std::string> values) {
    SocialResult r;
    r.error = std::move(error);
    r.cancelled = cancelled;
    r.rawResult = std::move(raw);
    r.values = std::move(values);
    return r;
  };
  // A share pays with no error, no cancel and a non-empty raw text. An invite needs both "request"
  // and "to": "5" alone pays nothing, while "5" with "a,b" pays one gem, not one per friend. A
  // cancelled invite is told by its "cancelled" value, with the flag itself false.
  struct Case {
    const char* what;
    const char* button;
    const char* key;
    SocialResult answer;
    bool paid;
  } cases[] = {
      {"a failed share", "ShareButton", "FBShare", answer("network down", false, "", {}), false},
      {"a cancelled share", "ShareButton", "FBShare", answer("", true, "{}", {}), false},
      {"an empty share answer", "ShareButton", "FBShare", answer("", false, "", {}), false},
      {"a share posted", "ShareButton", "FBShare", answer("", false, R"({"postId":"7"})", {}), true},
      {"a cancelled invite", "InviteButton", "FBInvite", answer("", false, "", {{"cancelled", "true"}}), false},
      {"an invite to nobody", "InviteButton", "FBInvite", answer("", false, "", {{"request", "5"}}), false},
      {"an invite with no request", "InviteButton", "FBInvite", answer("", false, "", {{"to", "a,b"}}), false},
      {"an invite sent", "InviteButton", "FBInvite", answer("", false, "", {{"request", "5"}, {"to", "a,b"}}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Several rows share a key, so each starts with its action untaken, before the panel opens.
    setPref(c.key, 0);
    open();
    logIn();
    const int before = gems();
    // The scripted answer has to be in place before the tap that asks for it.
    if (std::string(c.button) == "ShareButton") SocialSdk::script().share = c.answer;
    else SocialSdk::script().request = c.answer;
    tap(c.button);
    app->frames(2);
    EXPECT_EQ(gems(), before + (c.paid ? 1 : 0));
    EXPECT_EQ(pref(c.key), c.paid ? 1 : 0);
    EXPECT_EQ(app->find(c.button)->getComponent<ov::Button>()->interactable, !c.paid);
  }
  EXPECT_EQ(SocialSdk::shared().back(), links::kSharedStorePage);
  EXPECT_EQ(SocialSdk::requests().back(), FacebookFreeGems::kInviteMessage);
}

TEST_F(SocialRewardsTest, FollowNeedsNoLoginAndOpensTheAppWhenItIsThere) {
  for (bool installed : {false, true}) {
    SCOPED_TRACE(installed);
    // The first pass takes the follow; without this reset the second would find it taken and earn
    // no gem.
    setPref("FBFollow", 0);
    // The pass without the app lists a different package instead, so finding some other app must
    // still lead to the web page.
    ov::AppLauncher::setInstalledForTest(installed ? std::vector<std::string>{links::kMicroBlogAppPackage}
                                                   : std::vector<std::string>{"com.twitter.android.lite"});
    open();
    const int before = gems();
    tap("FollowUsButton");
    EXPECT_FALSE(SocialSdk::isLoggedIn());
    EXPECT_EQ(ov::UrlOpener::opened().back(), installed ? links::kMicroBlogAppProfile : links::kMicroBlogPage);
    EXPECT_EQ(gems(), before + 1);
  }
}

TEST_F(SocialRewardsTest, TakenActionsStayDoneAfterARestart) {
  // Only restart() puts an app on this fixture's directory, so the first run needs it too;
  // otherwise the second would not find what the first saved.
  restart();
  FacebookFreeGems* f = open();
  tap("FollowUsButton");
  logIn();
  tap("LikeButton");
  restart();
  f = open();
  EXPECT_TRUE(done(f->followUsButton));
  EXPECT_TRUE(done(f->LikeButton));
  // Share and invite were never tapped, so they must stay open: each action is remembered by
  // itself.
  EXPECT_FALSE(done(f->shareButton));
  EXPECT_FALSE(done(f->inviteButton));
}

}  // namespace
