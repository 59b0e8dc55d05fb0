#pragma once
// The persistent game controller. For now it holds the tuning assets, each one object for the
// whole run shared by reference; start-up behaviour is added beside them.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/shell/AchievementsData.h"
#include "game/shell/BoosterStock.h"
#include "game/shell/AchievementsRole.h"
#include "game/shell/Services.h"
#include "game/shell/tuning/DataHolder.h"
#include "game/shell/tuning/InAppHolder.h"
#include "game/shell/tuning/ShopData.h"

namespace orchava {

// Also keeps the booster stock of the run.
class GameController : public ov::Component,
                       public BoosterStock,
                       public services::GameTuningService,
                       public Achievements {
 public:
  // The live controller; null when there is none.
  static GameController* instance;

  // Built-in values until the remote configuration replaces fields. The home scene may assign
  // assets shared with other objects (FingerTouch holds the same DataHolder).
  std::shared_ptr<DataHolder> dataHolder = std::make_shared<DataHolder>();
  std::shared_ptr<ShopData> vegShopData = std::make_shared<ShopData>();
  // Each shop's levels by shop number, once remote values reached them (`levelsFor`).
  std::map<int, ShopLevels> shopLevels;
  std::shared_ptr<InAppHolder> inappData = std::make_shared<InAppHolder>();
  // The achievements and their file, loaded at the end of the first frame.
  std::shared_ptr<AchievementsData> achievementsData = std::make_shared<AchievementsData>();

  // Loads the achievements file once the first frame has ended.
  void InitializeAchievements();
  // One item with this code reached a customer.
  void CheckAchievement(const std::string& id);
  void checkAchievement(const std::string& code) override { CheckAchievement(code); }

  // A scene switch no code writes: on, the Veg basket-to-machine flight is a straight move.
  bool isUsingStraightMove = false;

  // Scratch document of the remote-value handlers: the value the last one parsed.
  std::shared_ptr<nlohmann::ordered_json> data;

  ~GameController() override;
  // Keeps the first controller (a copy removes its object), then the application-wide settings.
  void awake() override;
  void onDestroy() override;

  // Adds the remote-value handlers to the success event, in their fixed order
  // (RemoteHandlers.cpp). Called once, by GameEvents before the first frame.
  void AssignRemoteConfigDelegates();

  // A preference, saved at once; and a text preference.
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  std::string GetString(const std::string& key) const;

  // The assets through the accessor; an asset taken away answers with the built-in values.
  const DataHolder& tuning() const override;
  const ShopLevels& levelTuning(int shop) const override;
  // A shop's levels to write remote values into, starting from its built-in ones.
  ShopLevels& levelsFor(int shop);
};

}  // namespace orchava
