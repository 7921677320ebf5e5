#pragma once
#include <cstddef>
#include <ctime>
#include <string>

namespace dw {

/// A player on a kiosk leaderboard: e-mail, pseudonym and postal code, and when the key was made. Two keys are
/// the same player when the three match exactly; the time stamp takes no part.
struct PlayerDataKey {
  std::string email;
  /// The pseudonym.
  std::string name;
  /// The postal code.
  int NPA = 0;
  /// Local date and time at which the key was made ("2019/08/15-14:30:05").
  std::string time;

  PlayerDataKey() = default;
  /// Stamps the key with the current local date and time.
  PlayerDataKey(std::string email, std::string name, int NPA);

  /// "Email : <email>| Name : <name>| NPA : <NPA>".
  [[nodiscard]] std::string ToString() const;

  /// The time stamp of a key made at `when` (local time).
  [[nodiscard]] static std::string TimeStamp(std::time_t when);

  friend bool operator==(const PlayerDataKey& a, const PlayerDataKey& b) {
    return a.email == b.email && a.name == b.name && a.NPA == b.NPA;
  }

  template <class V>
  void Fields(V& v) {
    v("email", email);
    v("name", name);
    v("NPA", NPA);
    v("time", time);
  }
};

/// Equality and hash of leaderboard keys (name, e-mail and postal code); what a board's entries are told apart by.
struct KeyEqual {
  bool operator()(const PlayerDataKey& a, const PlayerDataKey& b) const { return a == b; }
  std::size_t operator()(const PlayerDataKey& key) const;
};
using KeyEqualityComparer = KeyEqual;

}  // namespace dw
