/*
 * Holds one subscriber list for tokens and one for messages, and posts each delivery to the main
 * thread, so subscribers run later and not inside the delivering call.
 */
#include "engine/services/Messaging.h"

#include "engine/net/MainThread.h"

namespace ov {
namespace {
struct State {
  std::shared_ptr<Signal<const std::string&, const std::string&>> token =
      std::make_shared<Signal<const std::string&, const std::string&>>();
  std::shared_ptr<Signal<const std::string&, const PushMessage&>> message =
      std::make_shared<Signal<const std::string&, const PushMessage&>>();
};
State& state() { return MainThread::local<State>(); }
}  // namespace

Connection Messaging::onTokenReceived(std::function<void(const std::string&, const std::string&)> fn) {
  return connect(state().token, std::move(fn));
}

Connection Messaging::onMessageReceived(std::function<void(const std::string&, const PushMessage&)> fn) {
  return connect(state().message, std::move(fn));
}

void Messaging::deliverToken(const std::string& token) {
  // The token is copied because the caller's string may be gone when this runs; the list is looked
  // up then too, so a subscription made in between still counts.
  MainThread::post([token] { state().token->invoke(kSender, token); });
}

void Messaging::deliverMessage(const PushMessage& message) {
  MainThread::post([message] { state().message->invoke(kSender, message); });
}

}  // namespace ov
