/*
 * Opens SQLite files as content packages, serves their sprites, sheets and animator controllers,
 * and checks package bytes against a JSON record of sizes and SHA-256 sums. Data passes through
 * two layers of cache: a row becomes a plain entry (PNG bytes or JSON), and the engine object
 * built from that entry is kept beside it. openAsync() runs the same open() on a worker and
 * publishes the result from a per-frame callback. close() empties both layers and blanks pictures
 * still held elsewhere. The manifest checks stand apart: open() does not call them, so a caller
 * who wants them runs verify() or verifyFile() itself.
 */
#include "engine/content/ContentPackage.h"


#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <future>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/net/MainThread.h"
#include "engine/render/Glyphs.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Sqlite.h"

namespace ov {
namespace {

constexpr int kMaxSide = 8192;  // larger pictures are not ours

// Reads a big-endian number, so bytes 00 00 01 00 give 256. Each byte is widened to unsigned
// before its shift; a plain int would run into the sign bit for a first byte of 0x80 or more.
std::uint32_t be32(const unsigned char* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

// Width and height from a PNG's header chunk; false when the bytes are not a plausible PNG.
bool pngSize(const std::vector<unsigned char>& png, int& w, int& h) {
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 33 bytes are the signature (8) plus a whole header chunk: length 4, type 4, data 13, checksum
  // 4. This test keeps the fixed offsets below inside the buffer.
  if (png.size() < 33 || std::memcmp(png.data(), sig, 8) != 0) return false;
  if (be32(&png[8]) != 13 || std::memcmp(&png[12], "IHDR", 4) != 0) return false;
  std::uint32_t pw = be32(&png[16]), ph = be32(&png[20]);
  // Compared while still unsigned, so a huge value such as 0xFFFFFFFF is refused here instead of
  // turning negative in the casts below.
  if (pw == 0 || ph == 0 || pw > kMaxSide || ph > kMaxSide) return false;
  w = int(pw);
  h = int(ph);
  return true;
}

// A downloaded file is untrusted input to SQLite: no triggers, views or functions from its
// schema run, and the pages are checked as they are read.
void harden(sql::Database& db) {
  // These settings belong to the connection and are not stored in the file, so they have to be
  // made again for each database opened.
  sqlite3* raw = db.raw();
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  // 64 << 20 is 67,108,864 bytes: SQLite refuses any string, blob or row longer than that.
  sqlite3_limit(raw, SQLITE_LIMIT_LENGTH, 64 << 20);
  db.exec("PRAGMA cell_size_check=ON");
  // Entries are read once each and kept decoded: a small page cache does.
  db.exec("PRAGMA cache_size=-256");
}

// A table that does not exist yields no rows, so it fails like one with missing columns. Extra
// columns are accepted, and names must match in letter case.
bool hasColumns(sql::Database& db, const std::string& table, std::initializer_list<const char*> cols) {
  auto st = db.prepare("SELECT name FROM pragma_table_info(?1)");
  st.bind(1, table);
  std::vector<std::string> have;
  while (st.step()) have.push_back(st.getText(0));
  for (const char* c : cols)
    if (std::find(have.begin(), have.end(), c) == have.end()) return false;
  return true;
}

// The cached entry of that name, else its row read with `sqlText` and made into an entry by
// `fill` (false: an unusable row). A damaged file yields nothing, with a warning.
template <class T, class Fill>
std::shared_ptr<T> readEntry(sql::Database& db, std::map<std::string, std::shared_ptr<T>>& cache, const char* kind,
                             const std::string& package, const char* sqlText, const std::string& name, Fill fill) {
  // Successes alone are cached. A missing or refused name is queried again on the next call, and
  // its warning, if any, is logged again.
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  try {
    auto st = db.prepare(sqlText);
    st.bind(1, name);
    if (!st.step()) return nullptr;
    auto e = std::make_shared<T>();
    e->name = name;
    e->package = package;
    // An exception thrown by fill, such as a JSON parse error, lands in the catch below just like
    // a database error. Either way the entry never reaches the cache.
    if (!fill(*e, st)) return nullptr;
    cache[name] = e;
    return e;
  } catch (const std::exception& ex) {
    Debug::logWarning(cat(kind, " ", name, " of package ", package, ": ", ex.what()));
    return nullptr;
  }
}

}  // namespace

// Returns a package whose tables and header have been checked, or null with the reason in *error.
// On success *error is left untouched.
std::shared_ptr<ContentPackage> ContentPackage::open(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<ContentPackage> {
    std::string msg = cat("content package ", path, ": ", why);
    if (error) *error = msg;
    return nullptr;
  };
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return fail("no such file");
  // On failure file_size returns the largest possible value, which passes the size test, so ec has
  // to be looked at as well. 512 bytes is SQLite's smallest page size.
  if (std::filesystem::file_size(path, ec) < 512 || ec) return fail("file too small to be a package");
  std::shared_ptr<ContentPackage> p(new ContentPackage());
  try {
    p->db_ = std::make_unique<sql::Database>(path, false, true);
    // Comes before the integrity check and the first query, so both already run under the
    // restrictions.
    harden(*p->db_);
    if (!p->db_->quickCheck()) return fail("damaged file (integrity check failed)");
    // Checked ahead of the header query so that some other SQLite file gets a clear message
    // instead of an SQL error.
    if (!hasColumns(*p->db_, "header", {"format", "formatVersion", "name", "version"}) ||
        !hasColumns(*p->db_, "sprites", {"name", "png", "pixelsPerUnit", "pivotX", "pivotY"}) ||
        !hasColumns(*p->db_, "sheets", {"name", "position", "sprite"}) ||
        !hasColumns(*p->db_, "controllers", {"name", "json"}))
      return fail("not a content package (tables missing)");
    auto st = p->db_->prepare("SELECT format, formatVersion, name, version FROM header");
    if (!st.step()) return fail("header missing");
    if (st.getText(0) != "ovpack") return fail("not a content package");
    if (st.getInt64(1) != kFormatVersion) return fail(cat("package format ", st.getInt64(1), " not supported"));
    p->name_ = st.getText(2);
    p->version_ = st.getText(3);
    // The values are taken first because this step moves the statement off the row. A second row
    // would leave it unclear which header counts.
    if (st.step()) return fail("more than one header row");
    if (p->name_.empty()) return fail("package without a name");
    // The captions table is optional. loadSprite() consults this flag, since preparing a query on
    // an absent table would fail and lose the sprite.
    p->hasCaptions_ = hasColumns(*p->db_, "captions", {"sprite", "term"});
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  p->path_ = path;
  return p;
}

std::shared_ptr<PackageOpenOperation> ContentPackage::openAsync(const std::string& path) {
  struct Result {
    std::shared_ptr<ContentPackage> package;
    std::string error;
  };
  auto op = std::make_shared<PackageOpenOperation>();
  op->path_ = path;
  auto localDone = MainThread::beginLocalWork();
  auto future = std::make_shared<std::future<Result>>(std::async(std::launch::async, [path, localDone] {
    Result r;
    r.package = open(path, &r.error);
    // Set after the result is filled in, and also when open() fails, because failure comes back as
    // a null package with an error text.
    localDone->store(true);
    return r;
  }));
  // The callback holds the operation weakly so that it does not keep it alive by itself. The
  // future comes from std::async, so letting go of its last reference waits for the worker to end.
  std::weak_ptr<PackageOpenOperation> weak = op;
  // Done is the worker's flag, not the future's state: the flag is what a headless run waits
  // for, and the future becomes ready only a moment after it is set. get() waits out that moment.
  MainThread::everyFrame(op, [weak, future, localDone] {
    auto o = weak.lock();
    // get() may be called once only; done_ and valid() keep later frames from reaching it again.
    if (!o || o->done_ || !future->valid() || !localDone->load()) return;
    Result r = future->get();
    o->package_ = std::move(r.package);
    o->error_ = std::move(r.error);
    if (!o->package_) Debug::logWarning(o->error_);
    // Set last, so code that sees done_ finds the package or the error already in place.
    o->done_ = true;
  });
  return op;
}

std::string ContentPackage::builtInPath(const std::string& packageName) {
  return Paths::join(Paths::join(Paths::appData(), "packages"), packageName + kExtension);
}

ContentPackage::~ContentPackage() { close(); }

bool ContentPackage::isOpen() const { return db_ && db_->isOpen(); }

// Returns the undecoded entry: PNG bytes, size, scale, pivot and caption term. A closed package
// gives null.
std::shared_ptr<const PackageSprite> ContentPackage::loadSprite(const std::string& name) {
  if (!isOpen()) return nullptr;
  return readEntry(*db_, sprites_, "sprite", name_, "SELECT png, pixelsPerUnit, pivotX, pivotY FROM sprites WHERE name = ?1",
                   name, [&](PackageSprite& s, sql::Statement& st) {
                     s.png = st.getBlob(0);
                     if (!pngSize(s.png, s.width, s.height)) {
                       Debug::logWarning(cat("sprite ", name, " of package ", name_, " is not a picture"));
                       return false;
                     }
                     double ppu = st.getDouble(1), px = st.getDouble(2), py = st.getDouble(3);
                     // Zero, negative, huge and NaN scales all fail this test and become 100; 32
                     // stays 32.
                     s.pixelsPerUnit = ppu > 0 && ppu < 1e6 ? float(ppu) : 100.f;
                     // Only infinities and NaN fall back to the centre. A finite pivot outside
                     // 0..1, such as 1.5, is kept.
                     s.pivot = {std::isfinite(px) ? float(px) : 0.5f, std::isfinite(py) ? float(py) : 0.5f};
                     if (hasCaptions_) {
                       auto c = db_->prepare("SELECT term FROM captions WHERE sprite = ?1");
                       c.bind(1, name);
                       if (c.step()) s.caption = c.getText(0);
                     }
                     return true;
                   });
}

// Members come in position order, but unusable ones are left out, so an index in the result need
// not equal the position: with positions 0, 1, 2 and the middle sprite missing, the third lands at
// index 1. A read error gives an empty sheet.
std::vector<std::shared_ptr<const PackageSprite>> ContentPackage::loadSheet(const std::string& name) {
  std::vector<std::shared_ptr<const PackageSprite>> out;
  if (!isOpen()) return out;
  std::vector<std::string> members;
  try {
    auto st = db_->prepare("SELECT sprite FROM sheets WHERE name = ?1 ORDER BY position");
    st.bind(1, name);
    while (st.step()) members.push_back(st.getText(0));
  } catch (const std::exception& e) {
    Debug::logWarning(cat("sheet ", name, " of package ", name_, ": ", e.what()));
    return out;
  }
  for (auto& m : members) {
    if (auto s = loadSprite(m)) out.push_back(std::move(s));
    else Debug::logWarning(cat("sheet ", name, " of package ", name_, " names a missing sprite ", m));
  }
  return out;
}

std::shared_ptr<const PackageController> ContentPackage::loadController(const std::string& name) {
  if (!isOpen()) return nullptr;
  return readEntry(*db_, controllers_, "controller", name_, "SELECT json FROM controllers WHERE name = ?1", name,
                   [](PackageController& c, sql::Statement& st) {
                     // Only JSON syntax is tested here; whether it describes a controller is
                     // decided in animatorController().
                     c.data = nlohmann::json::parse(st.getText(0));
                     return true;
                   });
}

// An error midway keeps the names read so far, unlike loadSheet(), which then returns nothing.
std::vector<std::string> ContentPackage::names(const char* sqlText) const {
  std::vector<std::string> out;
  if (!isOpen()) return out;
  try {
    auto st = db_->prepare(sqlText);
    while (st.step()) out.push_back(st.getText(0));
  } catch (const std::exception& e) {
    Debug::logWarning(cat("package ", name_, ": ", e.what()));
  }
  return out;
}

std::vector<std::string> ContentPackage::spriteNames() const { return names("SELECT name FROM sprites ORDER BY name"); }
std::vector<std::string> ContentPackage::sheetNames() const {
  // DISTINCT because a sheet has one row per member.
  return names("SELECT DISTINCT name FROM sheets ORDER BY name");
}
std::vector<std::string> ContentPackage::controllerNames() const {
  return names("SELECT name FROM controllers ORDER BY name");
}

// Repeated calls return the same Sprite object until close() or releaseUnused() drops it from
// decoded_.
SpriteRef ContentPackage::sprite(const std::string& name) {
  if (auto it = decoded_.find(name); it != decoded_.end()) return it->second;
  auto entry = loadSprite(name);
  if (!entry) return nullptr;
  auto s = decode(*entry, entry);
  if (!s) return nullptr;
  // decode() does not set the pivot, so it is copied here. recaption() needs no such step because
  // it replaces the pixels of the existing sprite.
  s->pivot = entry->pivot;
  decoded_[name] = s;
  if (!entry->caption.empty() && !languageChanged_.connected())
    languageChanged_ = Localization::onLanguageChanged([this] { recaption(); });
  return s;
}

// The pointer made below shares ownership with the entry while pointing at its bytes, so whoever
// keeps it keeps the whole entry alive, even after the package has cleared its cache.
SpriteRef ContentPackage::decode(const PackageSprite& entry, const std::shared_ptr<const PackageSprite>& owner) {
  // The entry's bytes stay with the package: a window's picture lets its pixels go and decodes
  // them again from there if they are read later.
  std::shared_ptr<const std::vector<unsigned char>> png(owner, &entry.png);
  if (entry.caption.empty())
    return Sprites::decodePngLater(entry.name, png, entry.width, entry.height, entry.pixelsPerUnit);
  // The caption's words are those of the language at the decoding; a language change decodes
  // the picture again.
  std::string words = Localization::localize(entry.caption);
  auto s = Sprites::decodePng(entry.name, png, entry.pixelsPerUnit,
                              [words](SDL_Surface* onto) { Glyphs::drawCaption(onto, words); });
  if (s) s->caption = words;
  return s;
}

// Swaps pixels inside the sprites already handed out, so their holders see the new language
// without asking again. A sprite that fails to decode keeps its old picture.
void ContentPackage::recaption() {
  for (auto& [name, s] : decoded_) {
    auto entry = sprites_.find(name);
    if (entry == sprites_.end() || entry->second->caption.empty()) continue;
    if (SpriteRef again = decode(*entry->second, entry->second)) s->replacePixels(again->bitmap, again->caption);
  }
}

std::size_t ContentPackage::releaseUnused() {
  // A count of 1 means that decoded_ is the sole holder. The entry stays in sprites_, so asking
  // for the name again decodes it without another database read.
  return std::erase_if(decoded_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::vector<SpriteRef> ContentPackage::spriteSheet(const std::string& name) {
  std::vector<SpriteRef> out;
  for (auto& entry : loadSheet(name))
    if (auto s = sprite(entry->name)) out.push_back(std::move(s));
  return out;
}

// Callers asking for the same name share one controller object. A controller that fails to build
// is not cached and warns on each request.
std::shared_ptr<AnimatorController> ContentPackage::animatorController(const std::string& name) {
  if (auto it = animators_.find(name); it != animators_.end()) return it->second;
  auto c = loadController(name);
  if (!c) return nullptr;
  std::string error;
  auto a = AnimatorController::fromJson(c->data, &error);
  if (!a) {
    Debug::logWarning(cat("controller ", name, " of package ", name_, ": ", error));
    return nullptr;
  }
  animators_[name] = a;
  return a;
}

void ContentPackage::addToSprites() {
  // spriteSource_ of 0 means not registered, so a second call adds nothing. The source captures
  // this, which is why close() has to remove it.
  if (spriteSource_ || !isOpen()) return;
  spriteSource_ = Sprites::addSource([this](const std::string& n) { return sprite(n); });
}

// May be called repeatedly: after the first call there is nothing left to release. The destructor
// relies on this when the package was closed by hand.
void ContentPackage::close() {
  // Goes first, so the package is no longer a sprite source while its contents are taken apart.
  if (spriteSource_) Sprites::removeSource(spriteSource_);
  spriteSource_ = 0;
  if (db_) db_->close();
  db_.reset();
  // Callers may still hold entries and sprites. They are marked and blanked before the maps are
  // cleared, because afterwards the package has no way to reach them.
  for (auto& [n, s] : sprites_) s->unloaded_ = true;
  languageChanged_.disconnect();
  for (auto& [n, s] : decoded_) s->bitmap.reset();
  sprites_.clear();
  decoded_.clear();
  controllers_.clear();
  animators_.clear();
}

// --- the record of shipped packages ---------------------------------------------------------

PackageManifest PackageManifest::load(const std::string& path, std::string* error) {
  // All or nothing: a failure returns an empty manifest with the reason in *error.
  PackageManifest m;
  std::string text;
  if (!Paths::readFile(path, text)) {
    if (error) *error = "cannot read " + path;
    return m;
  }
  try {
    auto doc = nlohmann::json::parse(text);
    // at() throws when a key is missing, so packages, file and sha256 are required, while version
    // and size have defaults. A size of 0 means not recorded.
    for (auto& [name, rec] : doc.at("packages").items()) {
      PackageRecord r;
      r.name = name;
      r.file = rec.at("file").get<std::string>();
      r.version = rec.value("version", "");
      r.sha256 = rec.at("sha256").get<std::string>();
      r.size = rec.value("size", std::uint64_t(0));
      m.packages_.push_back(std::move(r));
    }
  } catch (const std::exception& e) {
    if (error) *error = cat(path, ": ", e.what());
    // Drops the records gathered before the error: if the third of five is malformed, none remain.
    m.packages_.clear();
  }
  return m;
}

const PackageManifest& PackageManifest::shipped() {
  struct Cached {
    bool loaded = false;
    PackageManifest m;
  };
  auto& c = MainThread::local<Cached>();
  if (!c.loaded) {
    // Set before loading, so a missing or broken record file is tried and warned about once, and
    // the empty manifest is used from then on.
    c.loaded = true;
    std::string err;
    c.m = load(Paths::join(Paths::join(Paths::appData(), "packages"), kFileName), &err);
    if (!err.empty()) Debug::logWarning("package record: " + err);
  }
  return c.m;
}

// The pointer leads into this manifest's own list, so it must not outlive the manifest.
const PackageRecord* PackageManifest::find(const std::string& packageName) const {
  for (auto& r : packages_)
    if (r.name == packageName) return &r;
  return nullptr;
}

namespace {
// Whether a package of this size and sum is the recorded one; otherwise *error says why.
bool matchesRecord(const PackageManifest& m, const std::string& name, std::uint64_t size,
                   const std::function<std::string()>& sum, std::string* error) {
  const PackageRecord* r = m.find(name);
  if (!r) {
    if (error) *error = "no record of package " + name;
    return false;
  }
  // A recorded size of 0 skips this comparison and leaves the decision to the checksum.
  if (r->size && size != r->size) {
    if (error) *error = cat("package ", name, " has ", size, " bytes, expected ", r->size);
    return false;
  }
  // The sum is asked for last, so verify() does not hash bytes whose name or size already failed.
  // The comparison is exact text, including the letter case of the hex digits.
  if (sum() != r->sha256) {
    if (error) *error = cat("package ", name, " does not match its recorded checksum");
    return false;
  }
  return true;
}
}  // namespace

bool PackageManifest::verify(const std::string& packageName, const std::string& bytes, std::string* error) const {
  return matchesRecord(*this, packageName, bytes.size(), [&] { return sha256Hex(bytes); }, error);
}

bool PackageManifest::verifyFile(const std::string& packageName, const std::string& path, std::string* error) const {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (error) *error = "it cannot be read";
    return false;
  }
  Sha256 sum;
  std::uint64_t size = 0;
  char buf[64 * 1024];
  // Reads in 64 KiB pieces, so a large package is never held in memory whole. fread returns 0 at
  // the end and on an error alike; ferror tells them apart and must be asked before fclose.
  while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) {
    sum.add(buf, n);
    size += n;
  }
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    if (error) *error = "it cannot be read";
    return false;
  }
  // The file was hashed while being read, so the callback merely hands over the finished sum.
  std::string hex = sum.hex();
  return matchesRecord(*this, packageName, size, [&] { return hex; }, error);
}

}  // namespace ov
