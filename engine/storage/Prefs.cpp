#include "engine/storage/Prefs.h"

#include <chrono>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ov {

namespace fs = std::filesystem;

PrefStore::PrefStore(const std::string& path) : path_(path) { open(); }
PrefStore::~PrefStore() = default;

void PrefStore::open() {
  if (path_.empty()) return;
  auto load = [&] {
    auto db = std::make_unique<sql::Database>(path_);
    db->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    if (!db->quickCheck()) throw sql::Error("quick check failed");
    db->exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    auto st = db->prepare("SELECT key, kind, value FROM prefs");
    std::map<std::string, Value> vals;
    while (st.step()) {
      int kind = st.getInt(1);
      if (kind == 0) vals[st.getText(0)] = st.getInt(2);
      else if (kind == 1) vals[st.getText(0)] = float(st.getDouble(2));
      else vals[st.getText(0)] = st.getText(2);
    }
    values_ = std::move(vals);
    db_ = std::move(db);
  };
  try {
    fs::create_directories(fs::path(path_).parent_path());
    load();
  } catch (const std::exception& e) {
    db_.reset();
    values_.clear();
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    damagedCopy_ = path_ + ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(path_, damagedCopy_, ec);
    for (const char* side : {"-wal", "-shm"}) fs::remove(path_ + side, ec);
    Debug::logWarning(cat("preference file ", path_, " is damaged (", e.what(), "); moved to ", damagedCopy_,
                          " and started afresh"));
    try {
      load();
    } catch (const std::exception& e2) {
      Debug::logError(cat("preferences kept in memory only: ", e2.what()));
      db_.reset();
    }
  }
}

bool PrefStore::hasKey(const std::string& key) const { return values_.count(key) > 0; }

int PrefStore::getInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return def;
}

float PrefStore::getFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return def;
}

std::string PrefStore::getString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return def;
}

void PrefStore::write(const std::string& key, const Value& v) {
  values_[key] = v;
  if (!db_) return;
  try {
    auto st = db_->prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)");
    st.bind(1, key).bind(2, int(v.index()));
    if (auto* i = std::get_if<int>(&v)) st.bind(3, *i);
    else if (auto* f = std::get_if<float>(&v)) st.bind(3, double(*f));
    else st.bind(3, std::get<std::string>(v));
    st.step();
  } catch (const std::exception& e) {
    Debug::logError(cat("preference '", key, "' not saved: ", e.what()));
  }
}

void PrefStore::setInt(const std::string& key, int v) { write(key, v); }
void PrefStore::setFloat(const std::string& key, float v) { write(key, v); }
void PrefStore::setString(const std::string& key, const std::string& v) { write(key, v); }

void PrefStore::deleteKey(const std::string& key) {
  values_.erase(key);
  if (!db_) return;
  try {
    db_->prepare("DELETE FROM prefs WHERE key = ?").bind(1, key).step();
  } catch (const std::exception& e) {
    Debug::logError(cat("preference '", key, "' not deleted: ", e.what()));
  }
}

void PrefStore::deleteAll() {
  values_.clear();
  if (db_) {
    try {
      db_->exec("DELETE FROM prefs");
    } catch (const std::exception& e) {
      Debug::logError(cat("preferences not cleared: ", e.what()));
    }
  }
}

void PrefStore::save() {
  if (!db_) return;
  try {
    db_->exec("PRAGMA wal_checkpoint(PASSIVE)");
  } catch (const std::exception&) {
  }
}

bool Prefs::hasKey(const std::string& k) { return engine().prefs().hasKey(k); }
int Prefs::getInt(const std::string& k, int def) { return engine().prefs().getInt(k, def); }
float Prefs::getFloat(const std::string& k, float def) { return engine().prefs().getFloat(k, def); }
std::string Prefs::getString(const std::string& k, const std::string& def) { return engine().prefs().getString(k, def); }
void Prefs::setInt(const std::string& k, int v) { engine().prefs().setInt(k, v); }
void Prefs::setFloat(const std::string& k, float v) { engine().prefs().setFloat(k, v); }
void Prefs::setString(const std::string& k, const std::string& v) { engine().prefs().setString(k, v); }
void Prefs::deleteKey(const std::string& k) { engine().prefs().deleteKey(k); }
void Prefs::deleteAll() { engine().prefs().deleteAll(); }
void Prefs::save() { engine().prefs().save(); }

}  // namespace ov
