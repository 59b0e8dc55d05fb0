/*
 * Builds the addresses behind the settings panel's links and passes them to the URL opener. The
 * feedback mail takes the most work: device details are gathered into one text, escaped as a whole
 * and put into a mailto address. Mail and rating both store OVRateUs before anything opens.
 */
#include "game/shell/SendMail.h"

#include <cstdio>

#include "engine/services/DeviceInfo.h"
#include "engine/services/UrlOpener.h"
#include "engine/storage/Prefs.h"
#include "game/shell/GameController.h"
#include "game/shell/GameEvents.h"
#include "game/shell/LinkSettings.h"
#include "game/shell/Offers.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

// Counts words from 0 and splits at each single space: in "Acme One Two", index 1 gives "One". Too
// few words give an empty string, so a one-word device model leaves the mail's Model line blank.
// After the last word find returns npos, and the oversized length makes substr run to the end.
std::string word(const std::string& s, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    std::size_t space = s.find(' ', start);
    if (space == std::string::npos) return "";
    start = space + 1;
  }
  return s.substr(start, s.find(' ', start) - start);
}

}  // namespace

void SendMail::awake() {
  // Only empty fields are filled, so values set on the component before awake are kept.
  if (PackageName.empty()) PackageName = links::kPackageName;
  if (email.empty()) email = links::kSupportEmail;
}

std::string SendMail::MyEscapeURL(const std::string& text) {
  std::string out;
  // The bytes must be unsigned: a negative char would widen to a long hex number and be cut off by
  // the small buffer. As it is, the two UTF-8 bytes C3 A9 become "%C3%A9", each piece three
  // characters plus the terminator.
  for (unsigned char c : text) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                c == '_' || c == '.' || c == '*';
    if (keep) {
      out += char(c);
    } else if (c == ' ') {
      out += "%20";  // form encoding's "+", written as the mail programs read a space
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

std::string SendMail::feedbackMailAddress(const std::string& email) {
  std::string os = ov::DeviceInfo::operatingSystem();
  // Keeps the text before the first slash; with no slash, npos keeps it whole.
  std::string version = os.substr(0, os.find('/'));
  std::string model = ov::DeviceInfo::deviceModel();
  const std::string rule = "________________________________";
  std::string subject = MyEscapeURL("Orchava(Android):/FEEDBACK/SUGGESTION");
  std::string body = MyEscapeURL("Please Enter your message here\n\n\n\nName:" + ov::DeviceInfo::productName() + "\n" +
                                 rule + "\n\nDevice details:\n\nBrand: " + word(model, 0) + "\n\nModel: " +
                                 word(model, 1) + "\n\nAndroid Version: " + version + "\n\nGame Version: " +
                                 ov::DeviceInfo::appVersion() + "\n\n" + rule + "\n\n");
  return "mailto:" + email + "?subject=" + subject + "&body=" + body;
}

void SendMail::EmailUs() {
  // GameStatus is a field of the component and not part of the service interface, hence the direct
  // lookup. Without the component the mail still opens.
  if (GameEvents* events = services::live<GameEvents>()) events->GameStatus = GameMinimizeStatus::Gmail;
  ov::Prefs::setInt("OVRateUs", 1);
  ov::UrlOpener::openURL(feedbackMailAddress(email));
}

void SendMail::GiveStar() {
  ov::Prefs::setInt("OVRateUs", 1);
  Offers* offers = services::live<Offers>();
  // The in-app review runs as a routine on the live Offers, so it needs that component as well as
  // the tuning switch. Failing either, the store page opens instead.
  if (ov::alive(offers) && services::gameTuning().tuning().in_app_review_status) {
    offers->startRoutine(offers->RequestInAppReview());
    return;
  }
  ov::UrlOpener::openURL(links::kStorePage + PackageName);
}

void SendMail::TermsOfService() { ov::UrlOpener::openURL(std::string(links::kSite) + links::kMailTermsPath); }

void SendMail::PrivacyPolicy() { ov::UrlOpener::openURL(std::string(links::kSite) + links::kMailPrivacyPath); }

void FacebookAndTwitter::Twitter() { ov::UrlOpener::openURL(links::kMicroBlogPage); }

void FacebookAndTwitter::FacebookLike() {
  ov::UrlOpener::openURL(std::string("fb://page/") + links::kSocialPageId);
  ov::UrlOpener::openURL(links::kSocialPage);
}

void FacebookAndTwitter::StartPackage(const std::string& package) { ov::AppLauncher::startPackage(package); }

}  // namespace orchava
