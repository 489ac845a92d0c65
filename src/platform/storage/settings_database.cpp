/*
 * Wraps one SQLite connection and its prepared insert. Opening sets up the table and checks the
 * pages before anything is read. Until then and while reading, failures throw, sorted into damage
 * and everything else; later writes and transactions only log theirs, so the game goes on.
 */
#include "platform/storage/settings_database.h"

#include <sqlite3.h>

#include "platform/device/log.h"

namespace fb {
namespace {

// Every commit syncs the log before it counts as done, as every save file is synced, so that after a power
// cut the checkpoint, the gold and the gems agree with the experience and the items.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// How long SQLite retries while another connection holds the lock. After that the call fails as
// busy, which Require does not count as damage.
constexpr int kLongestWaitForLockMs = 200;

std::string TextOf(sqlite3_stmt* row, int column) {
  // The text is fetched before its length, because fetching may convert the value. Taking the
  // length from SQLite keeps zero bytes inside the text.
  const unsigned char* text = sqlite3_column_text(row, column);
  return {text, text + sqlite3_column_bytes(row, column)};
}

// The value column has no declared type, so a number returns as it was bound: 3.0f comes back as a
// float, not as an int.
SettingsDatabase::Value ValueOf(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_INTEGER) return sqlite3_column_int(row, column);
  if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, column));
  return TextOf(row, column);
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC means that SQLite makes no copy, so the text must stay alive until the statement
  // has run.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

// SQLite refuses to close a connection with open statements. write_ is declared after connection_
// and is therefore finalized first.
void SettingsDatabase::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void SettingsDatabase::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SettingsDatabase::SettingsDatabase(const std::filesystem::path& file) {
  // The store is never empty once set up, so an empty file lost what it held.
  std::error_code missing;
  // A missing file sets the error and passes, and sqlite3_open then creates it.
  if (std::filesystem::file_size(file, missing) == 0 && !missing) throw Damaged("it is empty");
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(file.c_str(), &connection);
  // Owned before the check, since a failed open usually still hands out a connection that holds
  // the message and must be closed.
  connection_.reset(connection);
  Require(opened);
  sqlite3_busy_timeout(connection, kLongestWaitForLockMs);
  Require(sqlite3_exec(connection, kSetUp, nullptr, nullptr, nullptr));
  CheckIntegrity();
  write_ = Prepare("INSERT OR REPLACE INTO settings VALUES (?, ?)");
}

SettingsDatabase::Values SettingsDatabase::ReadAll() {
  const Statement rows = Prepare("SELECT key, value FROM settings");
  Values values;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
    values.emplace(TextOf(rows.get(), 0), ValueOf(rows.get(), 1));
  // The loop also ends on an error, so this keeps a half-read table from passing as whole.
  Require(result);
  return values;
}

void SettingsDatabase::Write(std::string_view key, const Value& value) {
  Bind(write_.get(), 1, key);
  std::visit([this](const auto& held) { Bind(write_.get(), 2, held); }, value);
  if (sqlite3_step(write_.get()) != SQLITE_DONE) ReportFailure();
  // Needed after failure too: a statement cannot be bound again until it is reset.
  sqlite3_reset(write_.get());
}

SettingsDatabase::Statement SettingsDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Require(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

void SettingsDatabase::CheckIntegrity() {
  const Statement check = Prepare("PRAGMA quick_check(1)");
  // A sound file yields a single row, "ok"; otherwise the row describes the first problem.
  Require(sqlite3_step(check.get()));
  if (TextOf(check.get(), 0) != "ok") throw Damaged("its pages do not fit together");
}

void SettingsDatabase::Require(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  const char* reason = sqlite3_errmsg(connection_.get());
  // The SQL is fixed, so an error in it points to the file, such as a settings table with other
  // columns. Busy, full or read-only ends up below.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(reason);
  throw std::runtime_error(reason);
}

// Does not throw, as Commit runs in the destructor of Settings::Batch.
void SettingsDatabase::Attempt(const char* sql) {
  if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) ReportFailure();
}

void SettingsDatabase::ReportFailure() const {
  Log::Error("cannot save the settings: {}", sqlite3_errmsg(connection_.get()));
}

}  // namespace fb
