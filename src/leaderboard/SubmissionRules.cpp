/*
 * Turns a submitted form's fields into a Submission or one problem text. Check copies the fields
 * out in turn, each passing IsCleanText on the way, then tests the e-mail address, the level and
 * the score; the first failure ends it. The settings are held by reference, so they must outlive
 * the rules object.
 */
#include "SubmissionRules.hpp"

#include <algorithm>
#include <charconv>

namespace leaderboard {
namespace {

/// Length of the UTF-8 sequence that starts with `lead`, 0 when it cannot start one.
int SequenceLength(unsigned char lead) {
  // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms, and from
  // 0xF5 on the value would pass U+10FFFF; all of these give 0.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

bool IsCleanText(const std::string& text, std::size_t maxCharacters) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return false;
    // The mask keeps the lead's payload bits. For C3 A9 the length is 2 and the mask 0x1F, leaving
    // 3; the second byte adds 0x29, so the code is 3 * 64 + 0x29 = 0xE9.
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not text.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return false;
    i += static_cast<std::size_t>(length);
    // The limit counts code points, so ten two-byte letters use ten of it, not twenty.
    if (++characters > maxCharacters) return false;
  }
  return true;
}

bool SubmissionRules::IsLevel(const std::string& name) const {
  return std::find(settings_.levels.begin(), settings_.levels.end(), name) != settings_.levels.end();
}

std::optional<Submission> SubmissionRules::Check(const std::map<std::string, std::string>& fields,
                                                 std::string& problem) const {
  auto field = [&](const char* name, std::size_t maxLength, std::string& out) {
    // `problem` must come in empty: once it holds text, the remaining fields are skipped, which
    // keeps the first message.
    if (!problem.empty()) return;
    auto it = fields.find(name);
    if (it == fields.end())
      problem = std::string("missing field ") + name;
    else if (it->second.empty())
      problem = std::string("empty field ") + name;
    else if (!IsCleanText(it->second, maxLength))
      problem = std::string("field ") + name + " is not text of at most " + std::to_string(maxLength) + " characters";
    else
      out = it->second;
  };
  Submission s;
  std::string score;
  field("pseudo", settings_.maxPseudoLength, s.pseudo);
  field("email", settings_.maxEmailLength, s.email);
  field("birth_date", settings_.maxBirthDateLength, s.birthDate);
  field("team", settings_.maxTeamLength, s.team);
  field("level_name", 64, s.level);
  field("score", 20, score);
  if (!problem.empty()) return std::nullopt;

  const std::size_t at = s.email.find('@');
  if (at == 0 || at == std::string::npos || at + 1 == s.email.size() ||
      s.email.find('@', at + 1) != std::string::npos || s.email.find(' ') != std::string::npos) {
    problem = "field email is not an e-mail address";
    return std::nullopt;
  }
  if (!IsLevel(s.level)) {
    problem = "unknown level " + s.level;
    return std::nullopt;
  }
  // from_chars takes a minus sign for signed types, hence the separate digit test; its error code
  // catches overflow, as 99999999999999999999 fits the 20 characters but no 64-bit type. Leading
  // zeros pass: 007 is 7.
  const bool digits = std::all_of(score.begin(), score.end(), [](char c) { return c >= '0' && c <= '9'; });
  const auto [end, ec] = std::from_chars(score.data(), score.data() + score.size(), s.score);
  if (!digits || ec != std::errc() || end != score.data() + score.size() || s.score > settings_.maxScore) {
    problem = "score " + score + " is not a whole number from 0 to " + std::to_string(settings_.maxScore);
    return std::nullopt;
  }
  return s;
}

}  // namespace leaderboard
