#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace dw {

/// One prepared SQLite statement, reused: bind values by position (never by building SQL text), step, read
/// columns, reset.
class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, const char* sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;

  [[nodiscard]] bool valid() const { return stmt_ != nullptr; }
  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, int64_t value);
  Statement& Bind(int index, double value);

  enum class Step { Row, Done, Error };
  /// Runs to the next row; Error carries the SQLite result code in lastCode().
  Step Next();
  /// Runs to the end; true when it finished without error. Resets the statement.
  bool Run();
  [[nodiscard]] int lastCode() const { return lastCode_; }

  [[nodiscard]] std::string Text(int column) const;
  [[nodiscard]] int64_t Integer(int column) const;
  [[nodiscard]] double Real(int column) const;
  /// The column's storage class (SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT...).
  [[nodiscard]] int Type(int column) const;

  /// Ready for new bindings and a new run.
  void Reset();

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int lastCode_ = 0;
};

}  // namespace dw
