#pragma once
// Stand-in for the push-messaging service: a registration token and messages received while
// the game runs. The stand-in's own sender (deliverToken/deliverMessage, for tests and tools)
// hands them over on the main thread at the next frame.
#include <map>
#include <string>

#include "engine/services/Connection.h"

namespace ov {

struct PushMessage {
  std::string from;
  std::map<std::string, std::string> data;
};

class Messaging {
 public:
  // Subscribers hear (sender, token) and (sender, message); the sender is the service's name.
  [[nodiscard]] static Connection onTokenReceived(std::function<void(const std::string&, const std::string&)> fn);
  [[nodiscard]] static Connection onMessageReceived(std::function<void(const std::string&, const PushMessage&)> fn);
  static void deliverToken(const std::string& token);
  static void deliverMessage(const PushMessage& message);
  static constexpr const char* kSender = "Messaging";
};

}  // namespace ov
