#pragma once
// The roles the shop-floor stations reach through their scene's context (see ShopContext.h):
// the level's score and hints, the shop's price table, the achievements and the shared toast.
#include <string>

#include "game/level/ShopContext.h"

namespace orchava {

// The roles of the scene a station is in.
inline StationHost& stationHost(const ov::Component* c) { return use(ShopContext::seamsOf(c).stations); }
inline StationHints& stationHints(const ov::Component* c) { return use(ShopContext::seamsOf(c).stationHints); }
inline Achievements& achievements(const ov::Component* c) { return use(ShopContext::seamsOf(c).achievements); }
inline MoveStyle& moveStyle(const ov::Component* c) { return use(ShopContext::seamsOf(c).moves); }

// Shorthands.
inline void resetIdleTapHint(const ov::Component* c) { stationHints(c).resetIdleTapHint(); }
inline void playToast(const ov::Component* c, const std::string& msg) { stationHost(c).playToast(msg); }
inline int returnPrice(const ov::Component* c, const std::string& code) { return stationHost(c).returnPrice(code); }
inline int itemStatus(const ov::Component* c, const std::string& code) { return stationHost(c).itemStatus(code); }

}  // namespace orchava
