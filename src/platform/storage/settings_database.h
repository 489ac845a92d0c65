#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace fb {

/// The file behind the saved settings: one table of keys and values.
class SettingsDatabase {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// The file's content is at fault, not the disk or its rights.
  struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  /// Both throw Damaged, or std::runtime_error for any other failure.
  explicit SettingsDatabase(const std::filesystem::path& file);
  Values ReadAll();

  /// A failure of these is an error line.
  void Write(std::string_view key, const Value& value);
  void Begin() { Attempt("BEGIN"); }
  void Commit() { Attempt("COMMIT"); }

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  Statement Prepare(const char* sql);
  void CheckIntegrity();
  void Require(int result) const;
  void Attempt(const char* sql);
  void ReportFailure() const;

  std::unique_ptr<sqlite3, Closer> connection_;
  Statement write_;
};

}  // namespace fb
