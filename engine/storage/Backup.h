#pragma once
// Backups of the SQLite files the player's progress is in: one whole copy per file in a
// "backups" folder beside it, made with SQLite's online backup (Database::backupTo), so a
// damaged or lost file can be put back as it was at the last backup.
#include <string>

namespace ov::sql {
class Database;
}

namespace ov::backup {

// Where the backup of a file is kept: <its folder>/backups/<its name>.
std::string pathFor(const std::string& file);
// The backup of file exists and passes SQLite's quick check.
bool good(const std::string& file);
// Backs db up to pathFor(db.path) unless nothing in it changed since its last backup in this
// run. A file that fails SQLite's integrity check is not copied, so damage that the quick check
// misses never replaces the last good backup. Throws ov::sql::Error on failure (the backup as
// it was stays). Waits for the backups saveLater began first.
void saveIfChanged(sql::Database& db);
// The same, off the calling frame: the copy is taken on a worker thread through a connection of
// its own, and a failure is logged on the main thread. A headless run waits for it before its
// next frame (MainThread's local work), so every run sees it end on the same frame.
void saveLater(sql::Database& db);
// Waits until the backups begun by saveLater are done.
void waitForLater();
// Puts the good backup of file in its place (its old side files removed first, so nothing of
// them is played into the copy). Throws ov::sql::Error when it cannot.
void restore(const std::string& file);

}  // namespace ov::backup
