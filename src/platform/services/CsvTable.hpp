#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace dw {

/// Rows of cells read from CSV text: cells separated by commas, optionally in double quotes (a quote inside
/// is doubled, and commas and line breaks inside quotes belong to the cell); lines end with LF or CRLF; a
/// UTF-8 byte-order mark at the start is ignored; blank lines are skipped.
struct CsvTable {
  std::vector<std::vector<std::string>> rows;
  /// The line each row starts on (from 1), for log lines.
  std::vector<int> lines;

  /// Parses `text`; false, with the line in `error`, when a quote is never closed or text follows one.
  static bool Parse(std::string_view text, CsvTable& table, std::string& error);
};

}  // namespace dw
