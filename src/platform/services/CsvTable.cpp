/*
 * Reads CSV text in one pass, tracking whether it is inside quotes, just past a closing quote or
 * in plain text. Cells gather into a row, and rows with content go into the table with their
 * starting line. After a failure the table may still hold the rows read before the error.
 */
#include "CsvTable.hpp"

namespace dw {

bool CsvTable::Parse(std::string_view text, CsvTable& table, std::string& error) {
  table = CsvTable();
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> row;
  std::string cell;
  int line = 1, rowLine = 1;
  bool quoted = false, afterQuote = false, rowHasContent = false;
  auto endCell = [&] {
    row.push_back(std::move(cell));
    cell.clear();
    afterQuote = false;
  };
  auto endRow = [&] {
    endCell();
    if (rowHasContent) {
      table.rows.push_back(std::move(row));
      table.lines.push_back(rowLine);
    }
    row.clear();
    rowHasContent = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          cell += '"';
          ++i;
        } else {
          quoted = false;
          afterQuote = true;
        }
      } else {
        if (c == '\n') ++line;
        cell += c;
      }
      continue;
    }
    if (c == ',') {
      endCell();
      rowHasContent = true;
    } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      if (c == '\r') ++i;
      endRow();
      rowLine = ++line;
    } else if (afterQuote) {
      error = "line " + std::to_string(line) + ": text after a closing quote";
      return false;
    } else if (c == '"' && cell.empty()) {
      // Only a quote at the start of a cell opens quoting; in 5" it is an ordinary character.
      quoted = true;
      rowHasContent = true;
    } else {
      cell += c;
      rowHasContent = true;
    }
  }
  if (quoted) {
    error = "line " + std::to_string(rowLine) + ": a quote is never closed";
    return false;
  }
  if (rowHasContent || !cell.empty()) endRow();
  return true;
}

}  // namespace dw
