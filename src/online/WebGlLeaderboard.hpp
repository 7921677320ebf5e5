#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "SubmitPlayerData.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// The game's only client of the online leaderboard service: a submission with the player's registration data
/// and four lists (the teams to choose from, the player ranking, the team ranking, one team's players). Each
/// call runs as a routine on `owner` and ends by calling its callback on the main thread; when the owner is
/// destroyed first, the request is abandoned and the callback never runs. Requests go through the HttpClient
/// service to the settings' online.serverAddress.
class WebGlLeaderboard {
 public:
  /// (response code, reply text); the text is empty and the code kNoReply when the service could not be
  /// reached, kOffline when the device has no way to it (no network).
  using SubmitCallback = std::function<void(int64_t, std::string)>;
  /// The reply's "leaderboard" member, or nothing.
  using ListCallback = std::function<void(std::optional<Json>)>;
  static constexpr int64_t kNoReply = 0;
  static constexpr int64_t kOffline = -1;

  /// Fetches a CSRF token, then posts the score with the registration data; the reply, whatever its
  /// status, reaches the callback.
  static RoutineHandle SubmitScore(int currentPoints, const std::string& levelName,
                                   const SubmitPlayerData& submitPlayerData, SubmitCallback callback, Behaviour& owner);
  static RoutineHandle GetTeam(const std::string& levelName, ListCallback callback, Behaviour& owner);
  static RoutineHandle GetLeaderboard(const std::string& levelName, ListCallback callback, Behaviour& owner);
  static RoutineHandle GetTeamLeaderboard(const std::string& levelName, ListCallback callback, Behaviour& owner);
  static RoutineHandle GetTeamPlayerLeaderboard(const std::string& levelName, const std::string& id,
                                                ListCallback callback, Behaviour& owner);

  /// The value of cookie `name` in a "Set-Cookie" header: the header split at ";", each piece split at "=",
  /// the first piece whose first part is exactly `name` gives its second part. Empty when none matches.
  [[nodiscard]] static std::string GetCookie(std::string_view cookiesHeader, std::string_view name);
  /// The "leaderboard" member of a list reply's top-level object; nothing for an empty body, text that is
  /// not JSON, another kind of value or an object without that member.
  [[nodiscard]] static std::optional<Json> ReadList(std::string_view body);
  /// The service's base address, an HTTPS origin followed by "/" (the settings' online.serverAddress).
  [[nodiscard]] static std::string SERVER_ADDRESS();
  /// A level name or team identifier as one percent-encoded path segment.
  [[nodiscard]] static std::string PathSegment(std::string_view text);
};

}  // namespace dw
