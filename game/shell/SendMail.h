#pragma once
// The settings panel's ways out of the game: the feedback mail with the device's details, the
// rating (the store's review or its page), the terms and privacy pages, the maker's social pages
// and other installed applications. Everything opens through the platform's URL opener, each
// address as one argument; the mail's parts are escaped first.
#include <string>

#include "engine/core/Object.h"

namespace orchava {

class SendMail : public ov::Component {
 public:
  std::string PackageName;  // the store package id
  std::string email;        // the support address

  void awake() override;

  void EmailUs();
  void GiveStar();
  void TermsOfService();
  void PrivacyPolicy();
  // URL form encoding of the UTF-8 text with each "+" then written "%20", so a space arrives
  // as "%20" and a typed "+" as "%2B".
  static std::string MyEscapeURL(const std::string& text);
  // The feedback mail's address with its escaped subject and body.
  static std::string feedbackMailAddress(const std::string& email);
};

class FacebookAndTwitter : public ov::Component {
 public:
  void Twitter();
  void FacebookLike();
  void StartPackage(const std::string& package);
};

}  // namespace orchava
