#pragma once
// The outside addresses the game opens: the maker's site with its terms and privacy pages, the
// support address, the store package, the social pages and the home screen's preview videos.
#include <array>

namespace orchava::links {

inline constexpr const char* kSite = "https://orchava.games";
// The settings panel's terms and privacy (Offers).
inline constexpr const char* kTermsPath = "/terms-of-use-for-game";
inline constexpr const char* kPrivacyPath = "/privacy-policy";
// The feedback component's terms and privacy (SendMail).
inline constexpr const char* kMailTermsPath = "/p/terms-and-conditions.html";
inline constexpr const char* kMailPrivacyPath = "/p/privacy-policy.html";

inline constexpr const char* kSupportEmail = "support@orchava.games";
inline constexpr const char* kPackageName = "games.orchava.shops";
inline constexpr const char* kStorePage = "market://details?id=";

inline constexpr const char* kMicroBlogPage = "https://twitter.com/orchavagames";
inline constexpr const char* kSocialPage = "https://www.facebook.com/orchavagames";
inline constexpr const char* kSocialPageId = "104729318862531";
// The free-gems panel's social actions: the page in the network's own app, that app's package,
// the profile on the second network in its app and that app's package, and the shared link.
inline constexpr const char* kSocialAppPage = "fb://page/104729318862531";
inline constexpr const char* kSocialAppPackage = "com.facebook.katana";
inline constexpr const char* kMicroBlogAppProfile = "twitter://user?screen_name=orchavagames";
inline constexpr const char* kMicroBlogAppPackage = "com.twitter.android";
inline constexpr const char* kSharedStorePage = "https://play.google.com/store/apps/details?id=games.orchava.shops";

// The home screen's four preview videos (ids 2 to 5) and where a video id plays.
inline constexpr std::array<const char*, 4> kPreviewVideos = {"Orchava-Veg", "Orchava-Animal", "Orchava-Fruit",
                                                              "Orchava-Flower"};
inline constexpr const char* kVideoPage = "https://www.youtube.com/watch?v=";

}  // namespace orchava::links
