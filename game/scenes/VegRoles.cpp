#include "game/scenes/VegRoles.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/farm/SeedsGrowing.h"
#include "game/level/veg/Gamemanager.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/shell/GameEvents.h"

namespace orchava::scenes {

VegStationHost::VegStationHost(Gamemanager* manager) : manager_(manager) {}

void VegStationHost::decreaseScore(int amount) {
  Gamemanager* m = manager_.get();
  if (!m) return;
  m->gainedCoins = amount >= m->gainedCoins ? 0 : m->gainedCoins - amount;
  for (ov::Text* t : {m->displayScoreText.get(), m->displayScoreTextInFarm.get()})
    if (t) t->text = shortestDecimal(m->gainedCoins);
}

int VegStationHost::returnPrice(const std::string& code) { return priceTable ? priceTable->returnPrice(code) : 0; }

int VegStationHost::itemStatus(const std::string& code) {
  Gamemanager* m = manager_.get();
  const DatabaseManagement* db = m ? m->db.get() : nullptr;
  if (!db) return 0;
  auto it = std::find(db->allItemsNames.begin(), db->allItemsNames.end(), code);
  auto i = std::size_t(it - db->allItemsNames.begin());
  return it != db->allItemsNames.end() && i < db->allItemsStatus.size() ? db->allItemsStatus[i] : 0;
}

void VegStationHost::playToast(const std::string& msg) {
  if (ov::alive(GameEvents::instance)) GameEvents::instance->playToast(msg);
}

}  // namespace orchava::scenes
