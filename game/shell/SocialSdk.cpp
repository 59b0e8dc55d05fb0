/*
 * Answers social SDK calls from in-memory state, without contacting a network. Login, share and
 * request each record their input at once, pick a scripted or fixed result, and post the callback
 * through MainThread, so it does not run inside the call itself.
 */
#include "game/shell/SocialSdk.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/net/MainThread.h"

namespace orchava {
namespace {
struct State {
  bool initialized = false;
  int activations = 0;
  bool loggedIn = false;
  SocialSdk::Script script;
  std::vector<std::string> permissions, shared, requests;
};
State& state() { return ov::MainThread::local<State>(); }

SocialResult answered(std::string raw, std::map<std::string, std::string> values = {}) {
  SocialResult r;
  r.rawResult = std::move(raw);
  r.values = std::move(values);
  return r;
}

// The scripted answer when there is one, else the desktop's own.
SocialResult take(std::optional<SocialResult>& scripted, SocialResult standIn) {
  // A scripted answer serves one call: it is moved out and the slot reset, so the next call gets
  // the fixed result unless the script is filled again.
  if (!scripted) return standIn;
  SocialResult r = std::move(*scripted);
  scripted.reset();
  return r;
}

void answer(std::function<void(const SocialResult&)> onResult, SocialResult r) {
  // The posted function owns both the callback and the result, so the caller need not keep either
  // alive. An empty callback is allowed.
  ov::MainThread::post([fn = std::move(onResult), r = std::move(r)] {
    if (fn) fn(r);
  });
}
}  // namespace

bool SocialSdk::isInitialized() { return state().initialized; }

void SocialSdk::init(std::function<void()> onInitComplete) {
  // The flag changes when the posted work runs, not when init returns. It is set before the
  // callback, which therefore already sees isInitialized() as true.
  ov::MainThread::post([fn = std::move(onInitComplete)] {
    state().initialized = true;
    if (fn) fn();
  });
}

void SocialSdk::activateApp() {
  ++state().activations;
  ov::Debug::log("social SDK: application activated");
}

int SocialSdk::activations() { return state().activations; }

bool SocialSdk::isLoggedIn() { return state().loggedIn; }

void SocialSdk::logInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(const SocialResult&)> onResult) {
  state().permissions = permissions;
  // Taken at call time, so a script changed before the callback runs affects the next login, not
  // this one.
  SocialResult r = take(state().script.login, answered(R"({"user":"stand-in"})"));
  ov::MainThread::post([fn = std::move(onResult), r = std::move(r)] {
    // Login counts only with no error, no cancellation and a non-empty raw result. Any other
    // outcome leaves the flag as it was, so a failed second login does not log the user out.
    if (r.error.empty() && !r.cancelled && !r.rawResult.empty()) state().loggedIn = true;
    if (fn) fn(r);
  });
}

void SocialSdk::shareLink(const std::string& address, std::function<void(const SocialResult&)> onResult) {
  state().shared.push_back(address);
  answer(std::move(onResult), take(state().script.share, answered(R"({"postId":"stand-in"})")));
}

void SocialSdk::appRequest(const std::string& message, std::function<void(const SocialResult&)> onResult) {
  state().requests.push_back(message);
  // The fixed answer carries the same two entries in the raw text and in the value map, so a
  // callback can read either.
  answer(std::move(onResult), take(state().script.request, answered(R"({"request":"1","to":"friend"})", {{"request", "1"}, {"to", "friend"}})));
}

SocialSdk::Script& SocialSdk::script() { return state().script; }
const std::vector<std::string>& SocialSdk::lastPermissions() { return state().permissions; }
const std::vector<std::string>& SocialSdk::shared() { return state().shared; }
const std::vector<std::string>& SocialSdk::requests() { return state().requests; }
// Takes effect at once and keeps the recorded calls. A successful login still waiting in the queue
// sets the flag again when it runs.
void SocialSdk::logOut() { state().loggedIn = false; }

}  // namespace orchava
