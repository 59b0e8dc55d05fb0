// The offer switches: the remote value fills Offers, and one second after the success event
// Offers copies them into their preferences.
#include <gtest/gtest.h>

#include "ShellServicesSupport.h"
#include "game/shell/Offers.h"

namespace {

using namespace shelltest;

class OfferSwitchesTest : public ServicesTest {};

TEST_F(OfferSwitchesTest, SwitchesReachTheirPreferencesOneSecondAfterTheSuccessEvent) {
  startWithoutFetch();
  auto names = success().handlerNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "Offers.setFlags");
  RemoteValues values = shippedValues();
  values["offers_remote_config"] =
      R"({"FreeVideoStatus": 1, "DoubleCoinsStatus": 1, "DailyReward": 0, "Notifications": 1, "AdvancedNotifications": 0, "Achievements": 1})";
  activate(values);
  success().raise();
  success().raise();  // a second raise while the copy is pending adds no second copy
  app().runFor(0.5);
  EXPECT_FALSE(app().prefs().hasKey("FreeVideoFlag")) << "the copy waits one second";
  app().runFor(0.6);
  auto* offers = orchava::Offers::instance;
  ASSERT_NE(offers, nullptr);
  EXPECT_TRUE(offers->isJsonDownloaded);
  EXPECT_FALSE(offers->isSettingJsonFlags);
  EXPECT_EQ(offers->achievementStatus, 1);
  EXPECT_EQ(app().prefs().getInt("FreeVideoFlag", -1), 1);
  EXPECT_EQ(app().prefs().getInt("DoubleCoins", -1), 1);
  EXPECT_EQ(app().prefs().getInt("DailyReward", -1), 0);
  EXPECT_EQ(app().prefs().getInt("FreeGems", -1), 0);
}

TEST_F(OfferSwitchesTest, WithoutTheOffersValueNothingIsCopied) {
  startWithoutFetch();
  RemoteValues values = shippedValues();
  values.erase("offers_remote_config");
  activate(values);
  success().raise();
  app().runFor(1.2);
  EXPECT_FALSE(orchava::Offers::instance->isJsonDownloaded);
  EXPECT_FALSE(app().prefs().hasKey("FreeVideoFlag"));
}

}  // namespace
