/*
 * Keeps preferences as rows of one SQLite table. The constructor takes the lock before it touches
 * the database, then opens and verifies the file; only `Damaged` makes it move the file aside and
 * start again, while other failures reach the caller. After that, `ReadAll` fetches every row it
 * can represent and `Commit` applies a batch of changes completely or not at all. SQLite's result
 * codes pass through `Check`, which decides between the two kinds of failure.
 */
#include "platform/SaveFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "platform/Owned.h"

namespace ovlet {
namespace {

namespace fs = std::filesystem;

/// The file is not a save, or not a whole one: unlike every other failure, trying again cannot help.
struct Damaged : std::runtime_error {
  using runtime_error::runtime_error;
};

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

std::string TextOf(const Statement& row, int column) {
  // The text is fetched before its length, because fetching may convert the value. SQL NULL gives
  // a null pointer, and so an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void Bind(const Statement& statement, int index, int value) { sqlite3_bind_int(statement.get(), index, value); }
void Bind(const Statement& statement, int index, float value) { sqlite3_bind_double(statement.get(), index, value); }
void Bind(const Statement& statement, int index, std::string_view text) {
  // An empty view may hold a null pointer, which SQLite would store as NULL and `ReadAll` would
  // then skip. SQLITE_STATIC makes no copy, so the text must outlive the step that follows.
  sqlite3_bind_text(statement.get(), index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                    SQLITE_STATIC);
}

/// Renames the file, and its journal with it, to a name that nothing has yet.
fs::path MoveAside(const fs::path& file) {
  fs::path aside = file.string() + ".damaged";
  for (int n = 2; fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", file.string(), n);
  // The file goes last. If it went first and a later rename failed, its old journal would be left
  // beside the fresh database.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside.string() + suffix);
  }
  return aside;
}

}  // namespace

/// Keeps a second copy of the game out: each holds the save in memory, and would undo the other's progress.
class SaveFile::Lock {
 public:
  explicit Lock(const fs::path& file) {
    const fs::path folder = fs::absolute(file).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    // The lock has a file of its own, since the save may be renamed while it is held. O_CLOEXEC
    // keeps a program started by the game from holding the lock on.
    descriptor_ = error ? -1 : open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
      throw std::runtime_error(fmt::format("cannot write to the save folder {}: {}", folder.string(),
                                           error ? error.message() : std::strerror(errno)));
    }
    // Only a lock held elsewhere stops the game; on a file system that cannot lock, it goes on
    // without. The descriptor is closed by hand because a constructor that throws runs no
    // destructor.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      close(descriptor_);
      throw std::runtime_error(fmt::format("the game is already running: its save {} is in use", file.string()));
    }
  }
  // Closing releases the lock, as does the end of the process, so a leftover lock file blocks
  // nobody.
  ~Lock() { close(descriptor_); }

 private:
  int descriptor_;
};

class SaveFile::Database {
 public:
  explicit Database(const fs::path& file) : file_(file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite hands out a handle even when opening fails, so it is owned before the result is
    // checked.
    db_.reset(opened);
    Check(result);
    // SQLite quietly falls back to reading alone when it may not write. That is a matter of
    // permissions, not damage, so the file stays where it is.
    if (sqlite3_db_readonly(db_.get(), "main")) Check(SQLITE_READONLY);

    // Until the file has proved sound, nothing may change it, not even closing it.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Verify();
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    // `value` has no declared type, so SQLite converts nothing: 2.0 stays a float, and `ReadAll`
    // can tell the types apart. The table must exist before the statements below are prepared.
    Execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); COMMIT");
    upsert_ = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
  }

  StringMap<PreferenceValue> ReadAll() {
    StringMap<PreferenceValue> values;
    const Statement row = Prepare("SELECT key, value FROM prefs");
    while (Step(row)) {
      switch (sqlite3_column_type(row.get(), 1)) {
        case SQLITE_INTEGER:
          // Integers are 64 bits wide in SQLite: 3000000000 is read as 2147483647.
          values[TextOf(row, 0)] =
              static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row.get(), 1), INT_MIN, INT_MAX));
          break;
        case SQLITE_FLOAT: values[TextOf(row, 0)] = static_cast<float>(sqlite3_column_double(row.get(), 1)); break;
        case SQLITE_TEXT: values[TextOf(row, 0)] = TextOf(row, 1); break;
      }
    }
    return values;
  }

  void Commit(std::span<const Change> changes) {
    // The usual case, and a transaction in itself.
    if (changes.size() == 1) return Write(changes.front());

    Execute("BEGIN IMMEDIATE");
    try {
      for (const Change& change : changes) Write(change);
      Execute("COMMIT");
    } catch (...) {
      // Not through `Execute`: SQLite may have rolled back already, and that error must not
      // replace the first one.
      sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  void Verify() {
    // SQLite would take it for empty, and write over it.
    if (fs::file_size(file_) == 1) throw Damaged("it is a single byte");
    // A header that names an unknown format gives a plain error, or makes the file read-only for good.
    const int schema = sqlite3_exec(db_.get(), "SELECT 1 FROM sqlite_master", nullptr, nullptr, nullptr);
    // Tested before `Check`, which would take a plain SQLITE_ERROR for an ordinary failure.
    if (schema == SQLITE_ERROR || sqlite3_db_readonly(db_.get(), "main")) throw Damaged("its header makes no sense");
    Check(schema);

    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || TextOf(check, 0) != "ok") throw Damaged("its pages do not fit together");

    // Each column's name is followed by its place in the primary key, 0 for none. A file without
    // the table gives an empty shape and passes as new.
    const Statement columns = Prepare("SELECT group_concat(name || pk) FROM pragma_table_info('prefs')");
    Step(columns);
    const std::string shape = TextOf(columns, 0);
    if (!shape.empty() && shape != "key1,value0") throw Damaged("it is another program's database");
  }

  void Write(const Change& change) {
    const Statement& statement = change.value ? upsert_ : delete_;
    Bind(statement, 1, change.key);
    if (change.value) std::visit([&](const auto& value) { Bind(statement, 2, value); }, *change.value);
    // The result is not lost: the reset returns the same error, and leaves the statement ready for
    // the next change even after a failure.
    sqlite3_step(statement.get());
    Check(sqlite3_reset(statement.get()));
  }

  void Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const std::string message = fmt::format("cannot use the save {}: {}", file_.string(), sqlite3_errstr(result));
    // These two alone cost the file its place when they occur during opening; a full disk or a
    // busy file does not.
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) throw Damaged(message);
    throw std::runtime_error(message);
  }

  void Execute(const char* sql) { Check(sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(db_.get(), sql, -1, &prepared, nullptr));
    return Statement(prepared);
  }

  bool Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
  }

  fs::path file_;
  // Declared before the statements, which are thus finalized first; SQLite will not close a
  // database that still has some.
  Owned<sqlite3, sqlite3_close> db_;
  Statement upsert_;
  Statement delete_;
};

SaveFile::SaveFile(const fs::path& file) : lock_(std::make_unique<Lock>(file)) {
  try {
    database_ = std::make_unique<Database>(file);
  } catch (const Damaged&) {
    // The failed `Database` is already destroyed here, so the file is closed before it is renamed.
    setAside_ = MoveAside(file);
    database_ = std::make_unique<Database>(file);
  }
}

// Defined here, where `Lock` and `Database` are complete types. The database closes before the
// lock is released.
SaveFile::~SaveFile() = default;

StringMap<PreferenceValue> SaveFile::ReadAll() { return database_->ReadAll(); }

void SaveFile::Commit(std::span<const Change> changes) { database_->Commit(changes); }

}  // namespace ovlet
