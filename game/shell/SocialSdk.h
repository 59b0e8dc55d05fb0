#pragma once
// Stand-in for the social-network SDK: initialisation and the application's activation, the
// login with read permissions, sharing a link and an app request. Every answer comes on the main
// thread at the next frame.
//
// The desktop has no social network: a login signs in a local stand-in account, a share is
// posted and a request reaches one stand-in friend. Tests script the next answer of each call
// instead (a failure, a cancel, an empty or odd result).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orchava {

// What a login, share or request answers.
struct SocialResult {
  std::string error;       // non-empty: the call failed
  bool cancelled = false;  // the player closed the dialog
  std::string rawResult;   // the answer as the network sent it
  std::map<std::string, std::string> values;  // a request's "request" and "to", ...
};

class SocialSdk {
 public:
  static bool isInitialized();
  static void init(std::function<void()> onInitComplete);
  static void activateApp();
  // Activations reported in this run (tests read it).
  static int activations();

  static bool isLoggedIn();
  // A successful login signs in; a failed or cancelled one leaves the player signed out.
  static void logInWithReadPermissions(const std::vector<std::string>& permissions,
                                       std::function<void(const SocialResult&)> onResult);
  static void shareLink(const std::string& address, std::function<void(const SocialResult&)> onResult);
  static void appRequest(const std::string& message, std::function<void(const SocialResult&)> onResult);

  // --- for tests ---
  struct Script {
    std::optional<SocialResult> login, share, request;  // the next answer of each; used once
  };
  static Script& script();
  // The permissions of the last login, the addresses shared and the request messages sent.
  static const std::vector<std::string>& lastPermissions();
  static const std::vector<std::string>& shared();
  static const std::vector<std::string>& requests();
  static void logOut();
};

}  // namespace orchava
