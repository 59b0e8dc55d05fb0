#include "game/persistence/ShopFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/MainThread.h"
#include "engine/storage/Backup.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "game/migration/DataVersion130.h"

namespace orchava {

namespace fs = std::filesystem;

const std::vector<std::string>& shopDatabaseNames() {
  static const std::vector<std::string> names = {"FarmingDB", "AnimalDB", "FruitDB",
                                                 "FlowerDB",  "GrainDB",  "NewFlowerDB"};
  return names;
}

std::string shippedShopFilePath(const std::string& dbName) { return ov::Paths::join(ov::Paths::appData(), dbName); }

std::string writableShopFilePath(const std::string& dbName) {
  return ov::Paths::join(ov::Paths::writable(), dbName);
}

namespace {

// What a look at a copy finds. Only what says the content itself is bad or gone is damage:
// SQLite's SQLITE_CORRUPT or SQLITE_NOTADB, a failed check, an empty file (it would open as an
// empty database and fail later, table by table), or something that is no regular file in its
// place. Any other failure (a full disk, a read-only folder, an I/O error) is passing: it says
// nothing of the file, which is left where it is.
enum class Found { Sound, Damaged, Passing };

struct Look {
  Found found = Found::Sound;
  std::string why;
};

Look look(const std::string& path) {
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) return {Found::Passing, ec.message()};
  if (!fs::exists(st)) return {Found::Damaged, "it is missing"};
  if (!fs::is_regular_file(st)) return {Found::Damaged, "it is not a regular file"};
  std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return {Found::Passing, ec.message()};
  if (size == 0) return {Found::Damaged, "it is empty"};
  try {
    ov::sql::Database db(path, /*create=*/false);
    std::string answer = db.check();
    if (answer == "ok") return {};
    return {Found::Damaged, answer};
  } catch (const ov::sql::Error& e) {
    return {e.isDamage() ? Found::Damaged : Found::Passing, e.what()};
  }
}

bool usable(const std::string& path) { return look(path).found == Found::Sound; }

// There, but refused to a reader (its permissions), which says nothing of the folder.
bool unreadable(const std::string& path) {
  if (ov::faults::readError(path)) return true;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == EACCES || errno == EPERM;
  ::close(fd);
  return false;
}

// SQLite's side files of a database; a leftover journal would be played back into a fresh copy.
const char* const kSideFiles[] = {"-journal", "-wal", "-shm"};

// Moves the damaged file and its side files aside under one free name.
void keepDamaged(const std::string& path) {
  std::string target = path + ".damaged";
  for (int n = 2; ov::Paths::exists(target) || ov::Paths::exists(target + "-journal"); ++n)
    target = path + ".damaged-" + std::to_string(n);
  std::error_code ec;
  if (int refused = ov::faults::renameError(path)) ec = std::make_error_code(std::errc(refused));
  else if (ov::Paths::exists(path)) fs::rename(path, target, ec);
  if (ec) throw ov::sql::Error("cannot move the damaged " + path + " aside: " + ec.message());
  for (const char* side : kSideFiles) {
    if (!ov::Paths::exists(path + side)) continue;
    fs::rename(path + side, target + side, ec);
    if (ec) throw ov::sql::Error("cannot move " + path + side + " aside: " + ec.message());
  }
  ov::Debug::logWarning("The database " + path + " was missing or damaged; what was left of it is kept as " +
                        target + " and a fresh copy is made");
}

bool anyLeft(const std::string& path) {
  if (ov::Paths::exists(path)) return true;
  for (const char* side : kSideFiles)
    if (ov::Paths::exists(path + side)) return true;
  return false;
}

// The copy is put in place already in WAL mode (the two format bytes of its header), so the
// first open does not switch it with a synced journal commit of its own.
void markWal(std::string& bytes) {
  static const char kMagic[] = "SQLite format 3";
  if (bytes.size() >= 100 && bytes.compare(0, sizeof kMagic, std::string(kMagic, sizeof kMagic)) == 0 &&
      bytes[18] == 1 && bytes[19] == 1)
    bytes[18] = bytes[19] = 2;
}

void copyShippedFile(const std::string& source, const std::string& dest) {
  std::string bytes;
  if (!ov::Paths::readFile(source, bytes) || bytes.empty())
    throw ov::sql::Error("the shipped database " + source + " cannot be read");
  markWal(bytes);
  std::string error;
  if (!ov::Paths::writeFileAtomic(dest, bytes, &error))
    throw ov::sql::Error("cannot copy " + source + " to " + dest + ": " + error, SQLITE_IOERR);
}

// The copies copyShippedAhead began in this engine, by file name: each gives the error that
// stopped it (empty when the copy is in place).
struct CopiesAhead {
  std::map<std::string, std::future<std::string>> byName;
};

// Puts the shipped file in place at dest, or takes the copy made ahead of it.
void copyShipped(const std::string& dbName, const std::string& dest) {
  auto& ahead = ov::MainThread::local<CopiesAhead>().byName;
  if (auto it = ahead.find(dbName); it != ahead.end()) {
    std::string error = it->second.get();
    ahead.erase(it);
    if (!error.empty()) throw ov::sql::Error(error);
    return;
  }
  copyShippedFile(shippedShopFilePath(dbName), dest);
}

bool madeAhead(const std::string& dbName) { return ov::MainThread::local<CopiesAhead>().byName.count(dbName) > 0; }

}  // namespace

void copyShippedAhead(const std::vector<std::string>& dbNames) {
  auto& ahead = ov::MainThread::local<CopiesAhead>().byName;
  for (const std::string& name : dbNames) {
    std::string source = shippedShopFilePath(name), dest = writableShopFilePath(name);
    if (ahead.count(name) || anyLeft(dest) || ov::Paths::exists(ov::backup::pathFor(dest)) || !ov::Paths::exists(source))
      continue;
    ahead[name] = std::async(std::launch::async, [source, dest] {
      try {
        copyShippedFile(source, dest);
        return std::string();
      } catch (const std::exception& e) {
        return std::string(e.what());
      }
    });
  }
}

namespace {

// The file opened as it is, for a passing reason the game cannot change: nothing is moved. A
// file that cannot be opened for writing is read as it is.
std::shared_ptr<ov::sql::Database> openAsItIs(const std::string& dest, const std::string& why) {
  noteCannotSave(dest, why);
  try {
    auto db = std::make_shared<ov::sql::Database>(dest, /*create=*/false);
    db->prepare("SELECT COUNT(*) FROM sqlite_master").step();
    db->exec("PRAGMA synchronous=NORMAL;");
    return db;
  } catch (const ov::sql::Error&) {
  }
  try {
    return std::make_shared<ov::sql::Database>(ov::sql::Database::readAsItIs(dest));
  } catch (const ov::sql::Error& e) {
    throw ov::sql::Error("the database " + dest + " cannot be opened for now: " + e.what(), e.code);
  }
}

}  // namespace

std::shared_ptr<ov::sql::Database> openShopFile(const std::string& dbName) {
  std::string dest = writableShopFilePath(dbName);
  // A copy made ahead is taken as this open's own, from the start (its check included).
  const bool ahead = madeAhead(dbName);
  Look found = ahead ? Look{Found::Damaged, "it is made ahead"} : look(dest);
  if (found.found == Found::Passing) {
    if (unreadable(dest)) {
      noteCannotRead(dest, found.why);
      throw ov::sql::Error("the database " + dest + " cannot be read: " + found.why, SQLITE_CANTOPEN);
    }
    return openAsItIs(dest, found.why);
  }
  if (found.found == Found::Damaged) {
    bool damaged = !ahead && anyLeft(dest);
    if (damaged) {
      try {
        keepDamaged(dest);
      } catch (const ov::sql::Error& e) {
        // Left where it is: nothing of it is lost, and nothing is put over it.
        noteCannotSave(dest, e.what());
        throw;
      }
    }
    // Whatever is put in place now has not been brought to the current data version by this
    // install as far as the preferences know; its rewrite runs again at the next entry.
    DataVersion130::fileReplaced(dbName);
    bool hadBackup = ov::Paths::exists(ov::backup::pathFor(dest));
    bool restored = false;
    if (ov::backup::good(dest)) {
      try {
        ov::backup::restore(dest);
        restored = usable(dest);
      } catch (const ov::sql::Error& e) {
        // The good backup stays for the next start: the shipped copy in its place would hide it.
        noteCannotSave(dest, e.what());
        throw ov::sql::Error("the backup of " + dest + " cannot be put in place for now: " + e.what(), e.code);
      }
    }
    if (restored) {
      ov::Debug::logWarning("The database " + dest + " was restored from its backup " + ov::backup::pathFor(dest));
    } else {
      try {
        copyShipped(dbName, dest);
      } catch (const ov::sql::Error& e) {
        // The folder cannot take the copy; a shipped file that cannot be read is no such case.
        if (e.code == SQLITE_IOERR) noteCannotSave(dest, e.what());
        throw;
      }
      if (damaged || hadBackup) {
        ov::Debug::logError("The database " + dest + " could not be saved and has no good backup: the progress in " +
                            "it starts over from the shipped copy");
        noteProgressStartedOver(dest);
      } else
        ov::Debug::log("The database " + dest + " is made from the shipped copy");
    }
    if (!usable(dest)) {
      // Our own copy of a bad shipment: nothing of the player's is in it.
      std::error_code ec;
      fs::remove(dest, ec);
      throw ov::sql::Error("the shipped database " + shippedShopFilePath(dbName) + " is damaged");
    }
  }
  auto db = std::make_shared<ov::sql::Database>(dest, /*create=*/false);
  // A commit is one write to the log, synced at checkpoints: atomic, and cheap enough for a
  // level end; the preference store runs the same way.
  db->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
  return db;
}

namespace {

// The first whole number a query gives (def when none or when it fails).
int firstInt(ov::sql::Database& db, const std::string& sql, int def) {
  try {
    auto st = db.prepare(sql);
    return st.step() ? st.getInt(0) : def;
  } catch (const ov::sql::Error&) {
    return def;
  }
}

}  // namespace

bool shopFileShowsPlay(const std::string& dbName) {
  std::string path = writableShopFilePath(dbName);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) == 0 || ec) return false;
  try {
    // Read as it is (the folder may be read-only); a damaged file shows nothing.
    ov::sql::Database db = ov::sql::Database::readAsItIs(path);
    if (firstInt(db, "SELECT COUNT(*) FROM LevelTable WHERE Stars > 0", 0) > 0) return true;
    if (firstInt(db, "SELECT MAX(Levels) FROM MainTable", 1) > 1) return true;
    if (firstInt(db, "SELECT MAX(MainLevel) FROM CurrentTable", 1) > 1) return true;
  } catch (const ov::sql::Error&) {
  }
  return false;
}

namespace {
constexpr const char* kStartOverKey = "ProgressStartedOver";        // 1 until the home screen has said so
constexpr const char* kPrefsStartOverToldKey = "PrefsStartOverTold";  // the damaged copy last told of
}  // namespace

void noteProgressStartedOver(const std::string& file) {
  ov::Debug::log("The home screen will say that the progress in " + file + " starts over");
  ov::Prefs::setInt(kStartOverKey, 1);
}

bool takeStartOverNotice() {
  bool tell = ov::Prefs::getInt(kStartOverKey, 0) == 1;
  // The store itself started afresh: it has a damaged copy and no good backup was put in its
  // place. Each damaged copy is told of once.
  const ov::PrefStore& prefs = ov::engine().prefs();
  const std::string& damaged = prefs.damagedCopy();
  if (!damaged.empty() && !ov::backup::good(prefs.path()) && ov::Prefs::getString(kPrefsStartOverToldKey) != damaged) {
    ov::Prefs::setString(kPrefsStartOverToldKey, damaged);
    tell = true;
  }
  if (tell) ov::Prefs::deleteKey(kStartOverKey);
  return tell;
}

namespace {
struct RepairTold {
  bool told = false;
};
}  // namespace

bool takeRepairedNotice() {
  auto& r = ov::MainThread::local<RepairTold>();
  if (r.told || !ov::engine().prefs().repairedAtOpen()) return false;
  r.told = true;
  return true;
}

namespace {
// The folder could not be written in this run; told once on the home screen.
struct CannotSave {
  bool noted = false, told = false;
  bool unreadable = false, unreadableTold = false;
};
}  // namespace

void noteCannotSave(const std::string& file, const std::string& why) {
  auto& c = ov::MainThread::local<CannotSave>();
  ov::Debug::log("The database " + file + " cannot be written for now (" + why + "); nothing of it is moved");
  if (c.noted) return;
  c.noted = true;
  ov::Debug::logError(std::string(kCannotSaveMessage) + " (" + file + ": " + why + ")");
}

void noteCannotRead(const std::string& file, const std::string& why) {
  auto& c = ov::MainThread::local<CannotSave>();
  ov::Debug::logError(ov::cat("The database ", file, " cannot be read (", why, "); nothing of it is moved"));
  c.unreadable = true;
}

bool takeCannotReadNotice() {
  auto& c = ov::MainThread::local<CannotSave>();
  if (c.unreadableTold || !c.unreadable) return false;
  c.unreadableTold = true;
  return true;
}

bool takeCannotSaveNotice() {
  auto& c = ov::MainThread::local<CannotSave>();
  if (c.told || !(c.noted || ov::engine().prefs().inMemory())) return false;
  c.told = true;
  return true;
}

bool installHasPlay() {
  std::error_code ec;
  if (fs::is_directory(ov::Paths::join(ov::Paths::writable(), "backups"), ec) &&
      !fs::is_empty(ov::Paths::join(ov::Paths::writable(), "backups"), ec))
    return true;
  for (const std::string& name : shopDatabaseNames())
    if (shopFileShowsPlay(name)) return true;
  return false;
}

void backupShopFile(ov::sql::Database& db) {
  try {
    ov::backup::saveIfChanged(db);
  } catch (const ov::sql::Error& e) {
    ov::Debug::logError("The database " + db.path + " could not be backed up: " + e.what());
  }
}

namespace {

// One worker thread takes the backups backUpLater asks for, in order. It lives as long as the
// engine; its end waits for the copies under way.
// A write that changes nothing (the user version set to itself) into a file in WAL mode.
void startLog(const std::string& path) {
  ov::sql::Database db(path, /*create=*/false);
  auto first = [&db](const char* sql) {
    auto st = db.prepare(sql);
    return st.step() ? st.getText(0) : std::string();
  };
  if (first("PRAGMA journal_mode") != "wal") return;
  db.exec("PRAGMA synchronous=NORMAL; BEGIN IMMEDIATE");
  db.exec("PRAGMA user_version=" + std::to_string(std::atoll(first("PRAGMA user_version").c_str())) + "; COMMIT");
}

class BackupWorker {
 public:
  struct Job {
    std::string path, key;
    std::shared_ptr<std::atomic<bool>> done;
    bool startLog = false;  // a log to start, not a backup
  };

  ~BackupWorker() {
    {
      std::lock_guard<std::mutex> lock(m_);
      stop_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void add(Job job) {
    std::lock_guard<std::mutex> lock(m_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    cv_.notify_all();
  }

  void waitIdle() {
    std::unique_lock<std::mutex> lock(m_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
      cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
      lock.unlock();
      std::string error;
      try {
        if (job.startLog) startLog(job.path);
        else ov::backup::saveFrom(job.path);
      } catch (const std::exception& e) {
        error = e.what();
      }
      if (!error.empty() && job.startLog) {
        // Nothing is lost: the game's own first write starts the log instead.
        std::weak_ptr<bool> alive = alive_;
        ov::MainThread::post([alive, job, error] {
          if (!alive.expired()) ov::Debug::log("The log of " + job.path + " was not started ahead: " + error);
        });
      } else if (!error.empty()) {
        // Logged on the main thread, and only while this engine lives.
        std::weak_ptr<bool> alive = alive_;
        ov::MainThread::post([alive, job, error] {
          if (alive.expired()) return;
          ov::backup::retry(job.key);
          ov::Debug::logError("The file " + job.path + " could not be backed up: " + error);
        });
      }
      job.done->store(true);
      lock.lock();
      busy_ = false;
      idle_.notify_all();
    }
  }

  std::mutex m_;
  std::condition_variable cv_, idle_;
  std::deque<Job> jobs_;
  bool stop_ = false, busy_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::thread thread_;
};

}  // namespace

void backUpLater(ov::sql::Database* shopFile) {
  auto& worker = ov::MainThread::local<BackupWorker>();
  if (shopFile && shopFile->isOpen())
    if (std::string key = ov::backup::claimIfChanged(*shopFile); !key.empty())
      worker.add({shopFile->path, key, ov::MainThread::beginLocalWork()});
  ov::PrefStore& prefs = ov::engine().prefs();
  if (std::string key = prefs.claimBackup(); !key.empty())
    worker.add({prefs.path(), key, ov::MainThread::beginLocalWork()});
}

void startLogLater(const std::string& path) {
  ov::MainThread::local<BackupWorker>().add({path, "", ov::MainThread::beginLocalWork(), /*startLog=*/true});
}

void waitForBackups() { ov::MainThread::local<BackupWorker>().waitIdle(); }

}  // namespace orchava
