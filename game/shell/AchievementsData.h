#pragma once
// The achievements and their file "achievements.JSON" in the writable folder: one member per
// achievement, keyed by the Veg item code it counts, holding [description term, required count,
// current count, reward gems, icon, status]. The whole file is rewritten after every change.
//
// A file that reads whole at a load is kept as its backup (backups/achievements.JSON) when it
// holds progress. A file that does not parse is moved aside ("achievements.JSON.damaged") and
// the backup takes its place, else the shipped copy; a missing file comes back from the backup
// too; a member that does not read is taken from the backup, else from the shipped file, else
// skipped. Progress lost so (no backup to bring it back) is told on the home screen. A file
// deleted while running is written again at the next change; a failed write keeps the change in
// memory for the next one.
//
// A claim is kept first in the preference store, in the same commit as its gems ("claimed ids",
// kClaimedKey), and the file follows; a load marks every claimed id collected, so a stop
// between the two, or a file that lost the claim, never pays a row again.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace orchava {

struct AchievementsData {
  // One achievement (the record the panel's rows show).
  struct Achievements {
    std::string orderId;
    std::string imageid;
    std::string info;
    int reqStat = 0;
    int currentStat = 0;  // keeps counting after the requirement is met
    int achievementStatus = 0;  // 1 once its reward is collected
    std::string filepath;
    bool collectable() const { return achievementStatus == 0 && currentStat >= reqStat; }
  };

  static constexpr const char* kFileName = "achievements.JSON";
  static constexpr const char* kDamagedSuffix = ".damaged";
  static constexpr const char* kClaimedKey = "AchievementsClaimed";

  std::vector<Achievements> achievemtsList;
  nlohmann::ordered_json data;

  static std::string writablePath();
  static std::string shippedPath();
  // The built-in required count of an id; 0 when the table has none.
  static int builtInRequired(const std::string& id);

  // Reads the file (copying the shipped one first when there is none); true when a list loaded.
  bool load();
  // One item with this code was served.
  void CheckAchievement(const std::string& id);
  void IncreaseStat(std::size_t index);
  void RewardCollect(std::size_t index);
  // Adds the row's id to the claimed ids (inside the grant that pays it).
  void recordClaim(std::size_t index) const;
  static bool claimed(const std::string& id);
  // Writes the record into the document and the document to the file; false when the write
  // failed (the change stays in memory).
  bool UpdateJson(std::size_t index);
  void AssaignNewValues(const Achievements& a);
  int collectableCount() const;
};

}  // namespace orchava
