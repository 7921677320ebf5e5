#pragma once
#include <map>
#include <optional>
#include <string>

#include "LeaderboardStore.hpp"
#include "ServiceSettings.hpp"

namespace leaderboard {

/// The checks a submission's form passes before it reaches the store: every field present, valid UTF-8 text
/// without control characters within its length, an e-mail address with one "@", a known level, and a score
/// of decimal digits within range.
class SubmissionRules {
 public:
  explicit SubmissionRules(const ServiceSettings& settings) : settings_(settings) {}

  /// The submission, or nothing with `problem` saying which field failed and why (for the log, not the player).
  [[nodiscard]] std::optional<Submission> Check(const std::map<std::string, std::string>& fields,
                                                std::string& problem) const;
  [[nodiscard]] bool IsLevel(const std::string& name) const;

 private:
  const ServiceSettings& settings_;
};

/// Whether the text is valid UTF-8 of at most `maxCharacters` characters, none of them a control character.
[[nodiscard]] bool IsCleanText(const std::string& text, std::size_t maxCharacters);

}  // namespace leaderboard
