#include "game/shell/AchievementsData.h"

#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/Backup.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/ShopFiles.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

struct BuiltIn {
  std::string_view id;
  int required;
};
constexpr BuiltIn kRequired[] = {{"Tomato", 30},  {"Corn", 80},    {"CaJuice", 30},  {"TJuice", 60},
                                 {"CBowl", 60},   {"Cucumber", 120}, {"Potato", 80}, {"PopCorn", 110},
                                 {"CuJuice", 25}, {"FFries", 100}, {"Carrot", 120},  {"Brinjal", 50}};

// An element read as text and parsed as a decimal integer, as numbers and numeric texts both are.
bool readInt(const nlohmann::ordered_json& v, int& out) {
  std::string text = v.is_string() ? v.get<std::string>() : v.dump();
  try {
    std::size_t used = 0;
    long n = std::stol(text, &used);
    if (used != text.size()) return false;
    out = int(n);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool readText(const nlohmann::ordered_json& v, std::string& out) {
  if (v.is_string()) out = v.get<std::string>();
  else if (v.is_null()) return false;
  else out = v.dump();
  return true;
}

bool parse(const std::string& text, nlohmann::ordered_json& doc) {
  doc = nlohmann::ordered_json::parse(text, nullptr, false);
  return !doc.is_discarded() && doc.is_object();
}

int rewardGems() { return services::gameTuning().tuning().achievement_reward_gems_count; }

// The claimed ids, each followed by a comma (ids are item codes, which hold none).
std::string claimedIds() { return ov::Prefs::getString(AchievementsData::kClaimedKey); }

}  // namespace

std::string AchievementsData::writablePath() { return ov::Paths::join(ov::Paths::writable(), kFileName); }
std::string AchievementsData::shippedPath() { return ov::Paths::join(ov::Paths::appData(), kFileName); }

int AchievementsData::builtInRequired(const std::string& id) {
  for (const BuiltIn& b : kRequired)
    if (b.id == id) return b.required;
  return 0;
}

namespace {

// One member as a record; false when it does not read.
bool readMember(const std::string& id, const nlohmann::ordered_json& v, AchievementsData::Achievements& a) {
  a.orderId = id;
  int required = 0;
  bool ok = v.is_array() && v.size() == 6 && readText(v[0], a.info) && readInt(v[1], required) &&
            readInt(v[2], a.currentStat) && readText(v[4], a.imageid) && readInt(v[5], a.achievementStatus);
  if (!ok) return false;
  int builtIn = AchievementsData::builtInRequired(id);
  a.reqStat = builtIn != 0 ? builtIn : required;
  return true;
}

bool memberReads(const nlohmann::ordered_json& doc, const std::string& id) {
  AchievementsData::Achievements a;
  return doc.is_object() && doc.contains(id) && readMember(id, doc[id], a);
}

// What a crash leaves of a first copy written without syncs: nothing of the player's was in it.
bool blank(const std::string& text) {
  return text.find_first_not_of(std::string(" \t\r\n\0", 5)) == std::string::npos;
}

}  // namespace

bool AchievementsData::load() {
  achievemtsList.clear();
  const std::string path = writablePath();
  const std::string backupPath = ov::backup::pathFor(path);
  std::string shipped, backupText, text;
  nlohmann::ordered_json shippedDoc, backupDoc;
  const bool haveShipped = ov::Paths::readFile(shippedPath(), shipped) && parse(shipped, shippedDoc);
  const bool backupThere = ov::Paths::exists(backupPath);
  const bool haveBackup = backupThere && ov::Paths::readFile(backupPath, backupText) && parse(backupText, backupDoc);
  // The text to write in place of the file's, when it is not the file's own.
  bool replaced = false, lost = false, rowsTaken = false;
  const bool there = ov::Paths::readFile(path, text);
  if (!there || !parse(text, data)) {
    if (there) {
      // A damaged copy is kept aside for a look.
      std::error_code ec;
      std::filesystem::rename(path, path + kDamagedSuffix, ec);
      ov::Debug::logWarning(ov::cat("The achievements file does not parse: moved to ", kFileName, kDamagedSuffix));
    }
    if (haveBackup) {
      ov::Debug::logWarning(ov::cat("The achievements file is restored from its backup ", backupPath));
      text = backupText;
      data = backupDoc;
    } else if (haveShipped) {
      // Progress is lost where there was a damaged file or a backup that no longer reads.
      lost = (there && !blank(text)) || backupThere;
      text = shipped;
      data = shippedDoc;
    } else {
      ov::Debug::logError("www error: the shipped achievements file cannot be read");
      return false;
    }
    replaced = true;
  }
  for (auto it = data.begin(); it != data.end(); ++it) {
    Achievements a;
    a.filepath = path;
    if (readMember(it.key(), it.value(), a)) {
      achievemtsList.push_back(std::move(a));
      continue;
    }
    // A member that does not read comes back from the backup, else from the shipped file (its
    // progress lost); one neither has stays out.
    const nlohmann::ordered_json* from = memberReads(backupDoc, it.key()) ? &backupDoc
                                         : memberReads(shippedDoc, it.key()) ? &shippedDoc
                                                                              : nullptr;
    if (from != &backupDoc) lost = true;
    if (!from) {
      ov::Debug::logWarning(ov::cat("Achievement ", it.key(), " does not read and is skipped"));
      continue;
    }
    ov::Debug::logWarning(ov::cat("Achievement ", it.key(), " does not read; it is taken from the ",
                                  from == &backupDoc ? "backup" : "shipped file"));
    it.value() = (*from)[it.key()];
    readMember(it.key(), it.value(), a);
    achievemtsList.push_back(std::move(a));
    rowsTaken = true;
  }
  if (rowsTaken) {
    text = data.dump(2);
    replaced = true;
  }
  if (replaced) {
    std::string error;
    // The shipped file as it is: a copy lost to a crash is made again at the next load, and the
    // first progress written is synced.
    if (!ov::Paths::writeFileAtomic(path, text, &error, text != shipped))
      ov::Debug::logWarning(ov::cat("The achievements file cannot be written: ", error));
  } else if (text != shipped && text != backupText) {
    // A file that reads whole is the backup for the next damage.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(backupPath).parent_path(), ec);
    std::string error;
    if (!ov::Paths::writeFileAtomic(backupPath, text, &error))
      ov::Debug::logWarning(ov::cat("The achievements file could not be backed up: ", error));
  }
  if (lost) noteProgressStartedOver(path);
  // A claim paid and not yet in the file (a stop between the two, a file put back) goes in now.
  for (std::size_t i = 0; i < achievemtsList.size(); ++i)
    if (achievemtsList[i].achievementStatus == 0 && claimed(achievemtsList[i].orderId)) {
      ov::Debug::logWarning(ov::cat("Achievement ", achievemtsList[i].orderId, " was claimed; the file records it now"));
      RewardCollect(i);
    }
  return true;
}

bool AchievementsData::claimed(const std::string& id) {
  return ("," + claimedIds()).find("," + id + ",") != std::string::npos;
}

void AchievementsData::recordClaim(std::size_t index) const {
  const std::string& id = achievemtsList[index].orderId;
  if (!claimed(id)) ov::Prefs::setString(kClaimedKey, claimedIds() + id + ",");
}

void AchievementsData::CheckAchievement(const std::string& id) {
  for (std::size_t i = 0; i < achievemtsList.size(); ++i)
    if (achievemtsList[i].orderId == id) IncreaseStat(i);
}

void AchievementsData::IncreaseStat(std::size_t index) {
  ++achievemtsList[index].currentStat;
  UpdateJson(index);
}

void AchievementsData::RewardCollect(std::size_t index) {
  achievemtsList[index].achievementStatus = 1;
  UpdateJson(index);
}

void AchievementsData::AssaignNewValues(const Achievements& a) {
  data[a.orderId] = nlohmann::ordered_json::array(
      {a.info, a.reqStat, a.currentStat, rewardGems(), a.imageid, a.achievementStatus});
}

bool AchievementsData::UpdateJson(std::size_t index) {
  Achievements& a = achievemtsList[index];
  a.filepath = writablePath();
  AssaignNewValues(a);
  std::string text = data.dump(2);
  std::string error;
  if (!ov::Paths::writeFileAtomic(a.filepath, text, &error)) {
    ov::Debug::logWarning(ov::cat("The achievements file cannot be written (", error, "): kept until the next change"));
    return false;
  }
  nlohmann::ordered_json fresh;
  if (parse(text, fresh)) data = std::move(fresh);
  return true;
}

int AchievementsData::collectableCount() const {
  int n = 0;
  for (const Achievements& a : achievemtsList)
    if (a.collectable()) ++n;
  return n;
}

}  // namespace orchava
