#pragma once
// The shop database files: shipped read-only in the application data folder, copied into the
// writable folder the first time they are opened, and opened from there ever after.
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/Sqlite.h"

namespace orchava {

// The six shipped files, by the names the connection classes choose.
const std::vector<std::string>& shopDatabaseNames();

std::string shippedShopFilePath(const std::string& dbName);   // in the application data folder
std::string writableShopFilePath(const std::string& dbName);  // the copy the game changes

// Opens the writable copy of a shop file. A copy that is missing, empty or fails SQLite's quick
// check is put back from its last good backup, else (re)made from the shipped file, and the log
// says which; a damaged copy is kept beside it as dbName + ".damaged" (then ".damaged-2", ...)
// so nothing the player had is thrown away. The file runs in WAL mode with synchronous=NORMAL.
// Throws ov::sql::Error with a message naming the file when it cannot be opened.
std::shared_ptr<ov::sql::Database> openShopFile(const std::string& dbName);

// A first start copies every shop file the home screen opens, and each copy waits for two syncs
// to the disk. This starts the copies of those of `dbNames` that are not there at all (no file,
// side file or backup: nothing of the player's) side by side on worker threads, so that their
// syncs overlap; openShopFile then waits for its own and goes on as for a copy it made itself.
void copyShippedAhead(const std::vector<std::string>& dbNames);

// Whether this install has been played: a backup exists (one is made at every level end), or a
// writable shop file holds play (a main level above 1 or a star). Only an install without play
// gets the first-run grant.
bool installHasPlay();
// The writable copy of dbName holds play (read as it is; false when it is missing or damaged).
bool shopFileShowsPlay(const std::string& dbName);

// Progress the player had started over: a shop file (or the preference store) was damaged or
// lost and no good backup of it could be used. The home screen says so once (takeStartOverNotice).
// Kept in the preferences, so a quit before the home screen does not lose the message.
void noteProgressStartedOver(const std::string& file);
// True once after progress started over since the last call, then false until it starts over
// again. The preference store started afresh counts too (it is told apart by its damaged copy).
bool takeStartOverNotice();
// The message the home screen shows.
inline constexpr const char* kStartOverMessage =
    "Some saved progress was damaged and could not be restored from a backup, so it starts over.";

// True once a run when a save was found damaged at start and mended in place, nothing of it lost
// (the preference store's indexes rebuilt); the home screen tells the player once.
bool takeRepairedNotice();
inline constexpr const char* kRepairedMessage =
    "Some saved progress was found damaged and has been repaired; nothing of it was lost.";

// The writable folder cannot be written for a passing reason (a full disk, a read-only folder,
// an I/O error): the files are used as they are and nothing is moved. Says so on standard error
// once a run; the home screen tells the player once (takeCannotSaveNotice), as it does when the
// preference store runs in memory.
void noteCannotSave(const std::string& file, const std::string& why);
bool takeCannotSaveNotice();
// A shop file is there but cannot be read (its permissions): nothing of the folder is to blame,
// and nothing of the file is moved. Logged; the home screen tells the player once a run.
void noteCannotRead(const std::string& file, const std::string& why);
bool takeCannotReadNotice();
inline constexpr const char* kCannotReadMessage =
    "A saved game file cannot be read (its permissions may have changed), so the shop it belongs to cannot be played "
    "until it can be read again; nothing of it is changed.";
inline constexpr const char* kCannotSaveMessage =
    "The game's folder cannot be written just now (the disk may be full or read-only), so progress made now will "
    "not be kept.";

// Copies an open shop file to its backup when it changed since the last one; a failure is
// logged and changes nothing.
void backupShopFile(ov::sql::Database& db);
// Backs the shop file (null: none) and the preference store up off the frame, on a worker
// thread through connections of its own, when they changed since their last backup; a failure
// is logged on the main thread. A headless run waits for it before its next frame (MainThread's
// local work), so every run sees it end on the same frame.
void backUpLater(ov::sql::Database* shopFile);
// Makes the first write of this session into an open file's log (WAL) on the same worker, through a
// connection of its own, writing nothing new: SQLite syncs a log's header and its folder when it
// starts the log afresh (at its first write after the last connection closed), and the game's
// own connection would otherwise do that in the frame of its first write (a level end, a
// purchase). The caller's connection stays open meanwhile, so the log is kept for it.
void startLogLater(const std::string& path);
// Waits until the backups begun by backUpLater are done.
void waitForBackups();

}  // namespace orchava
