/*
 * Wraps a SQLite statement from compilation through binding, stepping and reading to reuse. The
 * object owns the handle, and moving hands it over. Next stores each step's result code in
 * lastCode_; Run drains the rows, then calls Reset. Parameters count from 1, columns from 0.
 */
#include "Statement.hpp"

#include <sqlite3.h>

namespace dw {

Statement::Statement(sqlite3* db, const char* sql) {
  lastCode_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  if (lastCode_ != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept : stmt_(other.stmt_), lastCode_(other.lastCode_) {
  other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
  // Without this check, self-assignment would finalize the handle it is about to keep.
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = other.stmt_;
    lastCode_ = other.lastCode_;
    other.stmt_ = nullptr;
  }
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may die before the step.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

Statement& Statement::Bind(int index, int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  sqlite3_bind_double(stmt_, index, value);
  return *this;
}

Statement::Step Statement::Next() {
  if (!stmt_) return Step::Error;
  lastCode_ = sqlite3_step(stmt_);
  if (lastCode_ == SQLITE_ROW) return Step::Row;
  if (lastCode_ == SQLITE_DONE) return Step::Done;
  return Step::Error;
}

bool Statement::Run() {
  Step s;
  while ((s = Next()) == Step::Row) {
  }
  // Reset leaves lastCode_ alone, so a failed step's code can still be read afterwards.
  Reset();
  return s == Step::Done;
}

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // A NULL column reads as an empty string; the byte count keeps embedded zero bytes.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

int64_t Statement::Integer(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::Real(int column) const { return sqlite3_column_double(stmt_, column); }
int Statement::Type(int column) const { return sqlite3_column_type(stmt_, column); }

void Statement::Reset() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps bound values, so they are cleared separately to stop them reaching the
  // next run.
  sqlite3_clear_bindings(stmt_);
}

}  // namespace dw
