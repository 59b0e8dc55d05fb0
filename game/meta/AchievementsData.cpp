/*
 * Keeps the achievements in two forms that must agree: the parsed JSON document and a list of
 * records built from it. Loading takes the writable copy, or the shipped one when that is missing
 * or damaged, and turns each readable entry into a record. A change goes to the record first, then
 * into its document row, and the whole document is written out. Claims are also kept in a
 * preference, which loading uses to mark paid rewards that the file does not show.
 */
#include "game/meta/AchievementsData.h"

#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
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
  // A JSON string gives its bare text here; dump would add quotes and make the parse fail.
  std::string text = v.is_string() ? v.get<std::string>() : v.dump();
  try {
    std::size_t used = 0;
    long n = std::stol(text, &used);
    // The whole text has to be used up: for 12.5 the parse stops after two of four characters and
    // the value is refused.
    if (used != text.size()) return false;
    out = int(n);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Null is refused, so load skips a row whose info or image id is null.
bool readText(const nlohmann::ordered_json& v, std::string& out) {
  if (v.is_string()) out = v.get<std::string>();
  else if (v.is_null()) return false;
  else out = v.dump();
  return true;
}

bool parse(const std::string& text, nlohmann::ordered_json& doc) {
  // With exceptions off, bad text comes back as a discarded value. A valid document that is not an
  // object is refused too, since load walks it by key.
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

bool AchievementsData::load() {
  // Emptied first, so a failed load leaves no records from an earlier one.
  achievemtsList.clear();
  const std::string path = writablePath();
  std::string text;
  bool restored = false;
  if (!ov::Paths::readFile(path, text)) {
    if (!ov::Paths::readFile(shippedPath(), text)) {
      ov::Debug::logError("www error: the shipped achievements file cannot be read");
      return false;
    }
    restored = true;
  }
  if (!parse(text, data)) {
    if (restored) {
      ov::Debug::logError("the shipped achievements file does not parse");
      return false;
    }
    // A damaged copy is kept aside for a look, and play goes on from the shipped file.
    std::error_code ec;
    // The error code keeps a failed move from throwing; loading goes on with the shipped text
    // either way.
    std::filesystem::rename(path, path + kDamagedSuffix, ec);
    ov::Debug::logWarning(ov::cat("The achievements file does not parse: moved to ", kFileName, kDamagedSuffix,
                                  ", the shipped copy is used"));
    if (!ov::Paths::readFile(shippedPath(), text) || !parse(text, data)) {
      ov::Debug::logError("www error: the shipped achievements file cannot be read");
      return false;
    }
    restored = true;
  }
  if (restored) {
    // The shipped file as it is: a copy lost to a crash is made again at the next load, and the
    // first progress written is synced.
    std::string error;
    if (!ov::Paths::writeFileAtomic(path, text, &error, false))
      ov::Debug::logWarning(ov::cat("The achievements file cannot be written: ", error));
  }
  for (auto it = data.begin(); it != data.end(); ++it) {
    const nlohmann::ordered_json& v = it.value();
    Achievements a;
    a.orderId = it.key();
    a.filepath = path;
    int required = 0;
    // A row is info, target, progress, reward, image id and status. The reward at index 3 is not
    // read, because AssaignNewValues fills it from the tuning.
    bool ok = v.is_array() && v.size() == 6 && readText(v[0], a.info) && readInt(v[1], required) &&
              readInt(v[2], a.currentStat) && readText(v[4], a.imageid) && readInt(v[5], a.achievementStatus);
    if (!ok) {
      ov::Debug::logWarning(ov::cat("Achievement ", a.orderId, " does not read and is skipped"));
      continue;
    }
    // A listed id takes the built-in target, so a Tomato row that says 50 still gives 30; an
    // unlisted id gets 0 back and keeps the file's number.
    int builtIn = builtInRequired(a.orderId);
    a.reqStat = builtIn != 0 ? builtIn : required;
    achievemtsList.push_back(std::move(a));
  }
  // A claim paid and not yet in the file (a stop between the two, a file put back) goes in now.
  for (std::size_t i = 0; i < achievemtsList.size(); ++i)
    if (achievemtsList[i].achievementStatus == 0 && claimed(achievemtsList[i].orderId)) {
      ov::Debug::logWarning(ov::cat("Achievement ", achievemtsList[i].orderId, " was claimed; the file records it now"));
      RewardCollect(i);
    }
  return true;
}

bool AchievementsData::claimed(const std::string& id) {
  // The commas on both sides keep one id from matching inside another: Corn is not found in
  // ",PopCorn,".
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
  // The document changes before the write, so after a failed write the new values stay in memory
  // and go out with the next one that succeeds.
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
