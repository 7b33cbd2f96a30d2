/*
 * Keeps the preferences in an SQLite database inside a locked folder. Opening takes the lock,
 * checks the file and reads every row into the caller's map; a damaged file is renamed and the
 * load runs once more on a new one. Later writes take the changed keys and look up their values in
 * that map, inside one transaction. While opening, failures become FatalError; afterwards, writing
 * and checkpointing report them as false.
 */
#include "platform/preference_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/log.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// `value` has no declared type, so each row keeps the one it was written with. Exclusive locking
// spares the shared-memory file, which a full disk would have no room for.
constexpr char kSetUp[] = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value);)";

// Owns one prepared statement. A failure to prepare is kept and comes back from Step or Run, so
// callers check in one place.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql)
      : prepared_(sqlite3_prepare_v2(db, sql, -1, &handle_, nullptr)) {}
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle_); }

  int Step() { return prepared_ == SQLITE_OK ? sqlite3_step(handle_) : prepared_; }

  // Resetting first lets one statement serve many keys. Parameters count from 1, and the arguments
  // are bound from left to right.
  bool Run(const auto&... arguments) {
    if (prepared_ != SQLITE_OK) return false;
    sqlite3_reset(handle_);
    int position = 0;
    (Bind(++position, arguments), ...);
    return Step() == SQLITE_DONE;
  }

  std::string Text(int column) {
    // SQLite gives a null pointer for an empty value, which must not reach the string constructor.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(handle_, column)) : "";
  }

  PreferenceValue Value(int column) {
    switch (sqlite3_column_type(handle_, column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(handle_, column);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(handle_, column));
      case SQLITE_NULL:  // how SQLite stores a NaN
        return NAN;
      default:
        return Text(column);
    }
  }

 private:
  void Bind(int position, int value) { sqlite3_bind_int(handle_, position, value); }
  void Bind(int position, float value) { sqlite3_bind_double(handle_, position, value); }
  void Bind(int position, const std::string& value) {
    // SQLITE_STATIC makes no copy, so the string must live until the step is done. Run steps
    // before it returns, while its arguments still exist.
    sqlite3_bind_text64(handle_, position, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  sqlite3_stmt* handle_ = nullptr;
  int prepared_;
};

FatalError CannotSave(const std::string& folder, std::string_view reason) {
  return FatalError(fmt::format(
      "Quorvindel cannot save in the folder {}: {}. Make sure that it can be written and that the "
      "disk is not full, or choose another folder with --data-dir.",
      folder, reason));
}

// Trouble with the disk is not damage: the file may be sound, and must stay where it is.
bool MeansDamage(int result) {
  // SQLITE_ERROR counts too: a sound database whose preferences table lacks the expected columns
  // fails with it when the SELECT is prepared.
  return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
}

}  // namespace

PreferenceFile::FolderLock::FolderLock(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw CannotSave(folder, error.message());
  if (access(folder.c_str(), W_OK) != 0) throw CannotSave(folder, std::strerror(errno));

  // The lock is on the folder, not on the database, so it still holds while SetAside renames the
  // file. O_CLOEXEC keeps programs started by the game from inheriting it.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) throw CannotSave(folder, std::strerror(errno));
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // A constructor that throws never reaches its destructor, so the descriptor is closed by hand.
    close(descriptor_);
    throw FatalError(fmt::format(
        "Quorvindel is already running with the saves in {}. Close that copy first.", folder));
  }
}

PreferenceFile::FolderLock::~FolderLock() { close(descriptor_); }

// The lock is a member declared before the database: it is taken before the file is opened and let
// go after it is closed.
PreferenceFile::PreferenceFile(const std::string& folder, PreferenceMap& values)
    : folder_(folder),
      path_(folder + "/preferences.db"),
      lock_(folder),
      db_(nullptr, sqlite3_close) {
  int result = Load(values);
  if (MeansDamage(result)) {
    SetAside();
    // The failed load may have read some rows before it met the damage. They must not mix with the
    // new file's.
    values.clear();
    result = Load(values);
  }
  if (result != SQLITE_OK) throw CannotSave(folder, sqlite3_errstr(result));
}

int PreferenceFile::Load(PreferenceMap& values) {
  sqlite3* db = nullptr;
  int result = sqlite3_open(path_.c_str(), &db);
  // SQLite usually hands out a connection even when opening fails, so it is owned before the
  // result is looked at.
  db_.reset(db);
  if (result != SQLITE_OK) return result;
  // SQLite may fall back to opening a file read-only. Reported here, that stops the start instead
  // of failing at the first write.
  if (sqlite3_db_readonly(db, "main")) return SQLITE_READONLY;

  // Until the file has proved sound, closing it must not write its log into it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if ((result = Execute(kSetUp)) != SQLITE_OK) return result;

  Statement check(db, "PRAGMA integrity_check(1)");
  if ((result = check.Step()) != SQLITE_ROW) return result;
  // The check stops at its first finding, and a sound file answers with the single row "ok".
  if (check.Text(0) != "ok") return SQLITE_CORRUPT;

  Statement rows(db, "SELECT key, value FROM preferences");
  while ((result = rows.Step()) == SQLITE_ROW) values.emplace(rows.Text(0), rows.Value(1));
  if (result != SQLITE_DONE) return result;
  return sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PreferenceFile::SetAside() {
  // The connection must be closed before its files are renamed. Load's statements are already
  // finalized by then, or the close would be refused.
  db_.reset();
  std::error_code error;
  int number = 0;
  do {
    // The first free number wins: with preferences.db.damaged-1 taken, the file becomes
    // preferences.db.damaged-2.
    setAsideFile_ = fmt::format("{}.damaged-{}", path_, ++number);
  } while (fs::exists(setAsideFile_, error));

  fs::rename(path_, setAsideFile_, error);
  if (error) throw CannotSave(folder_, error.message());
  // The log takes the same new name, so the pair can still be opened together and the new database
  // does not meet the old log.
  fs::rename(path_ + "-wal", setAsideFile_ + "-wal", error);  // there may be none
}

bool PreferenceFile::Write(const PreferenceMap& values, const PreferenceKeys& changed) {
  Statement put(db_.get(), "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
  Statement remove(db_.get(), "DELETE FROM preferences WHERE key = ?");
  const auto write = [&](const std::string& key) {
    const auto entry = values.find(key);
    // A key set and deleted again between two writes has no row; deleting it still succeeds.
    if (entry == values.end()) return remove.Run(key);
    return std::visit([&](const auto& value) { return put.Run(key, value); }, entry->second);
  };

  // Stops at the first key that fails, and the rollback then undoes those before it. If BEGIN
  // itself failed, the rollback has nothing to undo and its error is ignored.
  if (Execute("BEGIN IMMEDIATE") == SQLITE_OK && std::ranges::all_of(changed, write) &&
      Execute("COMMIT") == SQLITE_OK) {
    return true;
  }
  Execute("ROLLBACK");
  return false;
}

bool PreferenceFile::Checkpoint() {
  return sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                   nullptr) == SQLITE_OK;
}

int PreferenceFile::Execute(const char* sql) {
  return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
}

}  // namespace qv
