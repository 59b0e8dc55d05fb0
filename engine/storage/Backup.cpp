#include "engine/storage/Backup.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/MainThread.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Sqlite.h"

namespace ov::backup {

namespace fs = std::filesystem;

std::string pathFor(const std::string& file) {
  fs::path p(file);
  return (p.parent_path() / "backups" / p.filename()).string();
}

bool good(const std::string& file) {
  std::string b = pathFor(file);
  std::error_code ec;
  if (!fs::is_regular_file(b, ec) || fs::file_size(b, ec) == 0 || ec) return false;
  try {
    sql::Database db(b, /*create=*/false);
    return db.quickCheck();
  } catch (const sql::Error&) {
    return false;
  }
}

namespace {

// Keyed by file and connection: a connection opened again starts with no record and is copied
// once more. Main thread only.
std::map<std::string, std::int64_t>& lastChanges() {
  static std::map<std::string, std::int64_t> m;
  return m;
}

std::string changeKey(sql::Database& db) {
  return db.path + "#" + std::to_string(reinterpret_cast<std::uintptr_t>(db.raw()));
}

// True when db changed since its last backup (or has none); records the change count as backed up.
bool changedSinceBackup(sql::Database& db) {
  std::int64_t changes = sqlite3_total_changes64(db.raw());
  std::string key = changeKey(db);
  auto it = lastChanges().find(key);
  if (it != lastChanges().end() && it->second == changes && Paths::exists(pathFor(db.path))) return false;
  lastChanges()[key] = changes;
  return true;
}

void copyIfSound(sql::Database& db) {
  std::string answer = db.check(/*whole=*/true);
  if (answer != "ok")
    throw sql::Error("it fails SQLite's integrity check (" + answer + "), so its last backup is kept", SQLITE_CORRUPT);
  db.backupTo(pathFor(db.path));
}

// One worker thread takes the backups saveLater asks for, in order, each through a connection
// of its own. It lives as long as the engine; its end waits for the copies under way.
class Worker {
 public:
  struct Job {
    std::string path, key;
    std::shared_ptr<std::atomic<bool>> done;
  };

  ~Worker() {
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
        sql::Database db(job.path, /*create=*/false);
        copyIfSound(db);
      } catch (const std::exception& e) {
        error = e.what();
      }
      if (!error.empty()) {
        std::weak_ptr<bool> alive = alive_;
        MainThread::post([alive, job, error] {
          if (alive.expired()) return;
          lastChanges().erase(job.key);  // tried again at the next backup
          Debug::logError("The file " + job.path + " could not be backed up: " + error);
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

void waitForLater() { MainThread::local<Worker>().waitIdle(); }

void saveIfChanged(sql::Database& db) {
  waitForLater();
  std::string key = changeKey(db);
  if (!changedSinceBackup(db)) return;
  try {
    copyIfSound(db);
  } catch (...) {
    lastChanges().erase(key);
    throw;
  }
}

void saveLater(sql::Database& db) {
  if (!changedSinceBackup(db)) return;
  MainThread::local<Worker>().add({db.path, changeKey(db), MainThread::beginLocalWork()});
}

void restore(const std::string& file) {
  std::string bytes;
  if (!Paths::readFile(pathFor(file), bytes) || bytes.empty())
    throw sql::Error("the backup " + pathFor(file) + " cannot be read", SQLITE_CANTOPEN);
  std::error_code ec;
  for (const char* side : {"-journal", "-wal", "-shm"}) fs::remove(file + side, ec);
  std::string error;
  if (!Paths::writeFileAtomic(file, bytes, &error))
    throw sql::Error("cannot put the backup of " + file + " in place: " + error, SQLITE_CANTOPEN);
}

}  // namespace ov::backup
