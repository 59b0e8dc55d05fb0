/*
 * Builds a package in a temporary SQLite file and moves it to its final path once complete. The
 * constructor creates the tables, opens one transaction and writes the header; the add calls
 * insert into that transaction, and finish() commits and renames. Entries must be added before
 * finish(), which gives up db_. A writer destroyed unfinished deletes its temporary file.
 */
#include "engine/content/PackageWriter.h"

#include <filesystem>

#include "engine/content/ContentPackage.h"
#include "engine/storage/Sqlite.h"

namespace ov {
namespace fs = std::filesystem;

PackageWriter::PackageWriter(const std::string& path, const std::string& packageName, const std::string& version)
    : path_(path), temp_(path + ".part") {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  fs::remove(temp_, ec);
  db_ = std::make_unique<sql::Database>(temp_, true, false);
  // The page size must be set before the first table is written, and the journal mode before
  // BEGIN, as SQLite will not change it inside a transaction.
  db_->exec(
      "PRAGMA page_size=4096; PRAGMA journal_mode=DELETE;"
      "CREATE TABLE header(format TEXT NOT NULL, formatVersion INTEGER NOT NULL, name TEXT NOT NULL,"
      " version TEXT NOT NULL);"
      "CREATE TABLE sprites(name TEXT PRIMARY KEY, png BLOB NOT NULL, pixelsPerUnit REAL NOT NULL,"
      " pivotX REAL NOT NULL, pivotY REAL NOT NULL);"
      "CREATE TABLE sheets(name TEXT NOT NULL, position INTEGER NOT NULL, sprite TEXT NOT NULL,"
      " PRIMARY KEY(name, position));"
      "CREATE TABLE controllers(name TEXT PRIMARY KEY, json TEXT NOT NULL);"
      "CREATE TABLE captions(sprite TEXT PRIMARY KEY, term TEXT NOT NULL);"
      "BEGIN;");
  auto st = db_->prepare("INSERT INTO header VALUES('ovpack', ?1, ?2, ?3)");
  st.bind(1, ContentPackage::kFormatVersion).bind(2, packageName).bind(3, version);
  st.step();
}

PackageWriter::~PackageWriter() {
  if (finished_) return;
  db_.reset();
  std::error_code ec;
  fs::remove(temp_, ec);
}

void PackageWriter::addSprite(const std::string& name, const std::vector<unsigned char>& png, float pixelsPerUnit,
                              Vec2 pivot, const std::string& caption) {
  auto st = db_->prepare("INSERT INTO sprites VALUES(?1, ?2, ?3, ?4, ?5)");
  st.bind(1, name).bindBlob(2, png).bind(3, double(pixelsPerUnit)).bind(4, double(pivot.x)).bind(5, double(pivot.y));
  st.step();
  if (caption.empty()) return;
  auto c = db_->prepare("INSERT INTO captions VALUES(?1, ?2)");
  c.bind(1, name).bind(2, caption);
  c.step();
}

// Positions count from 0, so {"a", "b"} gives rows 0 and 1; an empty list stores nothing, not even
// the name.
void PackageWriter::addSheet(const std::string& name, const std::vector<std::string>& sprites) {
  auto st = db_->prepare("INSERT INTO sheets VALUES(?1, ?2, ?3)");
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    st.reset();
    st.bind(1, name).bind(2, std::int64_t(i)).bind(3, sprites[i]);
    st.step();
  }
}

void PackageWriter::addController(const std::string& name, const nlohmann::json& controller) {
  auto st = db_->prepare("INSERT INTO controllers VALUES(?1, ?2)");
  st.bind(1, name).bind(2, controller.dump());
  st.step();
}

// VACUUM cannot run inside a transaction, so COMMIT comes first. finished_ is set last, so when a
// step throws, the destructor still removes the temporary file.
void PackageWriter::finish() {
  db_->exec("COMMIT; VACUUM;");
  db_->close();
  db_.reset();
  fs::rename(temp_, path_);
  finished_ = true;
}

}  // namespace ov
