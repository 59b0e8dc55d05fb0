/*
 * Gives stations one process-wide set of hooks, built from defaults() on first use. The free
 * functions test a hook before calling it, so an empty one does nothing or gives 0. The default
 * hooks capture nothing and look up the live service on each call, so they can be installed before
 * that service exists.
 */
#include "game/stations/StationLinks.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/level/veg/Gamemanager.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/shell/GameEvents.h"

namespace orchava {

StationLinks StationLinks::defaults() {
  StationLinks l;
  l.playToast = [](const std::string& msg) {
    if (ov::alive(GameEvents::instance)) GameEvents::instance->playToast(msg);
  };
  // The score and its two texts; the level manager's own decreaseScore replaces this.
  l.decreaseScore = [](int amount) {
    Gamemanager* m = Gamemanager::instance;
    if (!ov::alive(m)) return;
    // Clamps at 0: from 30 coins, losing 10 leaves 20 and losing 50 leaves 0.
    m->gainedCoins = amount >= m->gainedCoins ? 0 : m->gainedCoins - amount;
    for (ov::Text* t : {m->displayScoreText.get(), m->displayScoreTextInFarm.get()})
      if (t) t->text = shortestDecimal(m->gainedCoins);
  };
  l.itemStatus = [](const std::string& code) {
    Gamemanager* m = Gamemanager::instance;
    const DatabaseManagement* db = ov::alive(m) ? m->db.get() : nullptr;
    if (!db) return 0;
    auto it = std::find(db->allItemsNames.begin(), db->allItemsNames.end(), code);
    auto i = std::size_t(it - db->allItemsNames.begin());
    // An unknown code gives 0, and so does a name beyond the end of a shorter status list.
    return it != db->allItemsNames.end() && i < db->allItemsStatus.size() ? db->allItemsStatus[i] : 0;
  };
  return l;
}

StationLinks& stationLinks() {
  static StationLinks links = StationLinks::defaults();
  return links;
}

void resetIdleTapHint() {
  if (auto& f = stationLinks().resetIdleTapHint) f();
}

void playToast(const std::string& msg) {
  if (auto& f = stationLinks().playToast) f(msg);
}

int returnPrice(const std::string& code) {
  auto& f = stationLinks().returnPrice;
  return f ? f(code) : 0;
}

int itemStatus(const std::string& code) {
  auto& f = stationLinks().itemStatus;
  return f ? f(code) : 0;
}

}  // namespace orchava
