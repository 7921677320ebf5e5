/*
 * Cuts chunk-list text into segment names, builds such text from names, and writes recordings to
 * disk. WriteRecording checks the configured folder and both names first, then formats the list
 * and replaces the file. The folder is one static shared by setter, getter and writer, so it has
 * to be set before a recording can be saved.
 */
#include "ChunkListFile.hpp"

#include <fstream>
#include <system_error>

#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"

namespace dw {
namespace {

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

// A plain file name: no folder part, nothing that climbs out ("..") or names a device.
bool IsPlainName(std::string_view name) {
  return IsValidResourceName(name) && name.find('/') == std::string_view::npos;
}

// A relative folder of plain names, with or without a trailing slash; empty for the recordings folder itself.
bool IsRelativeFolder(std::string_view folder) {
  if (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  return folder.empty() || IsValidResourceName(folder);
}

}  // namespace

std::vector<std::string> ChunkListFile::Split(std::string_view text) {
  std::vector<std::string> entries;
  if (text.empty()) return entries;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    entries.emplace_back(text.substr(start, i - start));
    // Steps over the LF of a CR LF pair, which would otherwise be cut again as an extra empty
    // entry.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // What follows the last break is an entry even when empty: "A\nB\n\n" gives "A", "B", "" and "".
  entries.emplace_back(text.substr(start));
  return entries;
}

std::string ChunkListFile::Format(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    text += name;
    text += '\n';
  }
  // The empty last line: a replay stops there and moves on to the closing segments.
  text += '\n';
  return text;
}

void ChunkListFile::SetRecordingsFolder(std::filesystem::path folder) { Folder() = std::move(folder); }

const std::filesystem::path& ChunkListFile::RecordingsFolder() { return Folder(); }

bool ChunkListFile::WriteRecording(std::string_view folder, std::string_view fileName,
                                   const std::vector<std::string>& names) {
  if (Folder().empty()) {
    Log::Warning("chunk recording: no recordings folder is set, the recording of '", fileName, "' is not saved");
    return false;
  }
  if (!IsRelativeFolder(folder) || !IsPlainName(fileName)) {
    Log::Error("chunk recording: '", folder, "' and '", fileName,
               "' must be a relative folder and a plain file name; nothing is saved");
    return false;
  }
  const std::filesystem::path directory = Folder() / std::filesystem::path(std::string(folder));
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  const std::filesystem::path file = directory / (std::string(fileName) + ".txt");
  // Binary mode keeps each line feed as the single byte Format wrote; text mode would turn it into
  // CR LF on some platforms.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const std::string text = Format(names);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  // Closing flushes the buffer first, so this one test covers opening, writing and flushing. A
  // folder that could not be created also ends here, because the file in it cannot be opened.
  if (!out) {
    Log::Error("chunk recording: ", file.string(), " cannot be written");
    return false;
  }
  Log::Info("chunk recording: ", names.size(), " segments saved to ", file.string());
  return true;
}

}  // namespace dw
