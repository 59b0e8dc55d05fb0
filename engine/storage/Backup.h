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
// it was stays).
void saveIfChanged(sql::Database& db);
// For a copy taken elsewhere (a worker thread, saveFrom): when db changed since its last backup,
// records it as backed up and answers the record's key (to give back to retry when the copy
// fails); empty when nothing changed. Main thread.
std::string claimIfChanged(sql::Database& db);
void retry(const std::string& key);
// Backs the file at path up as saveIfChanged does, through a connection of its own; any thread.
// Copies of this process never overlap.
void saveFrom(const std::string& path);
// Puts the good backup of file in its place (its old side files removed first, so nothing of
// them is played into the copy). Throws ov::sql::Error when it cannot.
void restore(const std::string& file);

}  // namespace ov::backup
