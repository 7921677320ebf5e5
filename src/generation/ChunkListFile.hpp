#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

/// The chunk-list text format: one segment name per line, the first line the first segment; an empty line
/// ends the sequence. Lines end at CR LF, a lone CR or a lone LF. Endless runs can be recorded in it, into a
/// recordings folder that only a development set-up configures.
class ChunkListFile {
 public:
  /// The entries of a chunk-list text. Any bytes are accepted: the text is cut at each line break (CR LF
  /// counting as one) and every line, empty ones included, is an entry. An empty text has no entries.
  static std::vector<std::string> Split(std::string_view text);
  /// A recording's text: each name on a line of its own, then an empty last line.
  static std::string Format(const std::vector<std::string>& names);

  /// Where recordings may be written; empty (the default) switches recording to disk off.
  static void SetRecordingsFolder(std::filesystem::path folder);
  [[nodiscard]] static const std::filesystem::path& RecordingsFolder();

  /// Writes `names` as "<recordings folder>/<folder><fileName>.txt", replacing an older file. `folder` is a
  /// relative path of plain names ("ChunkListMultiplayer/") and `fileName` a plain name, or nothing is written.
  /// False, with a log line, when recording is off, a name is refused or the file cannot be written.
  static bool WriteRecording(std::string_view folder, std::string_view fileName, const std::vector<std::string>& names);
};

}  // namespace dw
