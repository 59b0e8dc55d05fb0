#include "game/shell/GameController.h"

#include "engine/app/Runner.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/shell/NullServices.h"
#include "game/shell/Persistent.h"

namespace orchava {

GameController* GameController::instance = nullptr;

void GameController::awake() {
  if (!keepFirst(this, instance)) return;
  // One pointer only is the engine's own rule, so there is no multitouch to switch off; the
  // window keeps the screen awake while the game runs.
  ov::Display::targetFrameRate = 60;
  ov::Debug::enabled = false;
  InitializeBoosters();
  InitializeAchievements();
}

namespace {
ov::Routine loadAchievements(std::shared_ptr<AchievementsData> data) {
  co_await ov::endOfFrame();
  data->load();
}
}  // namespace

void GameController::InitializeAchievements() { startRoutine(loadAchievements(achievementsData)); }

void GameController::CheckAchievement(const std::string& id) {
  if (achievementsData) achievementsData->CheckAchievement(id);
}

void GameController::SetInt(const std::string& key, int value) {
  ov::Prefs::setInt(key, value);
  ov::Prefs::save();
}

void GameController::SetString(const std::string& key, const std::string& value) {
  ov::Prefs::setString(key, value);
  ov::Prefs::save();
}

std::string GameController::GetString(const std::string& key) const { return ov::Prefs::getString(key); }

namespace {
const services::NoGameController& builtIn() { return services::NoGameController::one(); }
}  // namespace

const DataHolder& GameController::tuning() const { return dataHolder ? *dataHolder : builtIn().tuning(); }
const ShopLevels& GameController::levelTuning(int shop) const {
  auto it = shopLevels.find(shop);
  return it != shopLevels.end() ? it->second : builtIn().levelTuning(shop);
}
ShopLevels& GameController::levelsFor(int shop) { return shopLevels.try_emplace(shop, builtIn().levelTuning(shop)).first->second; }

void GameController::onDestroy() {
  if (instance == this) instance = nullptr;
}

// An engine torn down at exit frees its objects without destroy calls.
GameController::~GameController() {
  if (instance == this) instance = nullptr;
}

}  // namespace orchava
