#include "engine/services/Messaging.h"

#include "engine/net/MainThread.h"

namespace ov {
namespace {
struct State {
  Signal<const std::string&, const std::string&> token;
  Signal<const std::string&, const PushMessage&> message;
};
State& state() { return MainThread::local<State>(); }
}  // namespace

Connection Messaging::onTokenReceived(std::function<void(const std::string&, const std::string&)> fn) {
  return state().token.connect(std::move(fn));
}

Connection Messaging::onMessageReceived(std::function<void(const std::string&, const PushMessage&)> fn) {
  return state().message.connect(std::move(fn));
}

void Messaging::deliverToken(const std::string& token) {
  MainThread::post([token] { state().token.emit(kSender, token); });
}

void Messaging::deliverMessage(const PushMessage& message) {
  MainThread::post([message] { state().message.emit(kSender, message); });
}

}  // namespace ov
