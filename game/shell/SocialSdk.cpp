#include "game/shell/SocialSdk.h"

#include "engine/core/Log.h"
#include "engine/net/MainThread.h"

namespace orchava {
namespace {
struct State {
  bool initialized = false;
  int activations = 0;
};
State& state() { return ov::MainThread::local<State>(); }
}  // namespace

bool SocialSdk::isInitialized() { return state().initialized; }

void SocialSdk::init(std::function<void()> onInitComplete) {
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

}  // namespace orchava
