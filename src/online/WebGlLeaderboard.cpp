/*
 * Sends scores to the online service and fetches its team and leaderboard lists. Each request
 * method builds its address from the deployment settings and starts a coroutine on the owner,
 * which waits for the HTTP exchange and then hands the result to the callback. A submission needs
 * two exchanges in a fixed order, because the POST carries a token taken from the cookie of the
 * GET before it. List replies are decoded leniently and parsed without exceptions, so a failed or
 * malformed one reaches the callback as an empty optional.
 */
#include "WebGlLeaderboard.hpp"

#include <memory>

#include "platform/engine/Log.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/storage/DeploymentSettings.hpp"

namespace dw {
namespace {

/// Starts a request through the game's HTTP client.
std::shared_ptr<HttpExchange> Start(HttpRequest request) {
  // Without a client the caller still gets an exchange, finished at once with an error, so the
  // routines need no separate path for this case.
  if (!Services::Find<HttpClient>()) {
    auto failed = std::make_shared<HttpExchange>();
    HttpResponse response;
    response.error = "no HTTP client is running";
    failed->Finish(std::move(response));
    return failed;
  }
  return Services::Get<HttpClient>().Send(std::move(request));
}

/// Invalid UTF-8 becomes U+FFFD, as a lenient decoder reads it; a leading byte-order mark is dropped.
std::string DecodeUtf8(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The lead byte gives the sequence length. 80 to BF can only continue a sequence, and C0, C1
    // and F5 to FF never occur in valid UTF-8, so all of these get 0.
    int length = lead < 0x80                    ? 1
                 : lead >= 0xC2 && lead <= 0xDF ? 2
                 : lead >= 0xE0 && lead <= 0xEF ? 3
                 : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                : 0;
    // The length is checked against the end first; the reads of the following bytes below rely on
    // it.
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= bytes.size();
    for (int k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
    if (valid && length == 3) {
      const auto second = static_cast<unsigned char>(bytes[i + 1]);
      // After E0 a second byte below A0 would be an overlong form, and after ED one from A0 up
      // would encode a surrogate (U+D800 to U+DFFF).
      valid = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second >= 0xA0);
    } else if (valid && length == 4) {
      const auto second = static_cast<unsigned char>(bytes[i + 1]);
      // After F0 a second byte below 90 is again overlong; after F4 one from 90 up would pass
      // U+10FFFF, the last code point.
      valid = !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second >= 0x90);
    }
    if (valid) {
      text.append(bytes.substr(i, static_cast<std::size_t>(length)));
      i += static_cast<std::size_t>(length);
    } else {
      text.append("\xEF\xBF\xBD");
      // Only the bad byte is skipped, so valid text right after it survives: E2 41 becomes U+FFFD
      // and "A".
      ++i;
    }
  }
  return text;
}

/// Waits, frame by frame, until the exchange's reply or failure is in. The wait is a named object: GCC 12
/// destroys a temporary awaitable that holds a capturing function twice.
WaitUntil ReplyOf(std::shared_ptr<HttpExchange> exchange) {
  // The capture shares ownership, which keeps the exchange alive for as long as the wait may ask
  // about it.
  return WaitUntil{[exchange = std::move(exchange)] { return exchange->done(); }};
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle after the first co_await.
Routine SubmitRoutine(std::string address, int points, std::string level, SubmitPlayerData player,
                      WebGlLeaderboard::SubmitCallback callback) {
  std::shared_ptr<HttpExchange> tokenFetch = Start({"GET", address + "submitScore/", {}, {}});
  WaitUntil tokenFetched = ReplyOf(tokenFetch);
  co_await tokenFetched;
  std::string token;
  if (!tokenFetch->response().replied)
    Log::Warning(": Error: ", tokenFetch->response().error);
  else
    token = WebGlLeaderboard::GetCookie(tokenFetch->response().Header("Set-Cookie"), "csrftoken");

  // A failed token fetch does not stop the submission: the POST then goes out with an empty token,
  // and its own outcome decides the code reported.
  HttpRequest post{"POST", address + "submitScore/", {{"X-CSRFToken", token}}, {}};
  post.form = {{"pseudo", player.pseudo}, {"email", player.email}, {"birth_date", player.birthDate},
               {"team", player.team},     {"level_name", level},   {"score", std::to_string(points)}};
  std::shared_ptr<HttpExchange> submission = Start(std::move(post));
  WaitUntil submitted = ReplyOf(submission);
  co_await submitted;
  const HttpResponse& reply = submission->response();
  if (!reply.replied) Log::Warning("online: the score could not be sent: ", reply.error);
  // A reply's HTTP status is passed on unchanged, error statuses included. Without a reply, one of
  // two special codes tells a device that is offline from a service that did not answer.
  const int64_t code = reply.replied   ? reply.status
                       : reply.offline ? WebGlLeaderboard::kOffline
                                       : WebGlLeaderboard::kNoReply;
  if (callback) callback(code, reply.body);
}

// Shared by all the list requests, which differ only in their address. A failure is turned into an
// empty body, so the callback gets its empty optional the same way as for an unreadable reply.
Routine ListRoutine(std::string url, WebGlLeaderboard::ListCallback callback) {
  std::shared_ptr<HttpExchange> exchange = Start({"GET", std::move(url), {}, {}});
  WaitUntil replied = ReplyOf(exchange);
  co_await replied;
  const HttpResponse& reply = exchange->response();
  // No status is examined: a failed request has an empty body, which holds no list.
  if (!reply.replied) Log::Warning("online: a list could not be fetched: ", reply.error);
  if (callback) callback(WebGlLeaderboard::ReadList(reply.replied ? reply.body : std::string()));
}

}  // namespace

std::string WebGlLeaderboard::SERVER_ADDRESS() {
  // Missing settings, a missing key and a value that is not a string all give an empty address.
  // Callers append their path directly, so the configured address has to end with "/".
  if (!Services::Find<DeploymentSettings>()) return {};
  const Json& online = Services::Get<DeploymentSettings>().Section("online");
  auto it = online.find("serverAddress");
  return it != online.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string WebGlLeaderboard::PathSegment(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string segment;
  for (const char c : text) {
    // The unsigned copy matters where char is signed: a byte from 80 up would otherwise give a
    // negative index into kHex. "é" (C3 A9) becomes "%C3%A9", and "/" becomes "%2F", so a name
    // cannot add a path level.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      segment.push_back(c);
    } else {
      segment.push_back('%');
      segment.push_back(kHex[byte >> 4]);
      segment.push_back(kHex[byte & 15]);
    }
  }
  return segment;
}

RoutineHandle WebGlLeaderboard::SubmitScore(int currentPoints, const std::string& levelName,
                                            const SubmitPlayerData& submitPlayerData, SubmitCallback callback,
                                            Behaviour& owner) {
  return owner.StartRoutine(
      SubmitRoutine(SERVER_ADDRESS(), currentPoints, levelName, submitPlayerData, std::move(callback)));
}

RoutineHandle WebGlLeaderboard::GetTeam(const std::string& levelName, ListCallback callback, Behaviour& owner) {
  return owner.StartRoutine(
      ListRoutine(SERVER_ADDRESS() + "getTeam/" + PathSegment(levelName) + "/", std::move(callback)));
}

RoutineHandle WebGlLeaderboard::GetLeaderboard(const std::string& levelName, ListCallback callback, Behaviour& owner) {
  return owner.StartRoutine(
      ListRoutine(SERVER_ADDRESS() + "getLeaderboard/" + PathSegment(levelName) + "/", std::move(callback)));
}

RoutineHandle WebGlLeaderboard::GetTeamLeaderboard(const std::string& levelName, ListCallback callback,
                                                   Behaviour& owner) {
  return owner.StartRoutine(
      ListRoutine(SERVER_ADDRESS() + "getTeamLeaderboard/" + PathSegment(levelName) + "/", std::move(callback)));
}

RoutineHandle WebGlLeaderboard::GetTeamPlayerLeaderboard(const std::string& levelName, const std::string& id,
                                                         ListCallback callback, Behaviour& owner) {
  // Each part is encoded on its own, since encoding the joined path would also escape its
  // separators. Unlike the other list addresses, this one ends without a "/".
  return owner.StartRoutine(
      ListRoutine(SERVER_ADDRESS() + "getTeamPlayerLeaderboard/" + PathSegment(levelName) + "/" + PathSegment(id),
                  std::move(callback)));
}

std::string WebGlLeaderboard::GetCookie(std::string_view cookiesHeader, std::string_view name) {
  std::size_t start = 0;
  while (!cookiesHeader.empty() && start <= cookiesHeader.size()) {
    std::size_t end = cookiesHeader.find(';', start);
    if (end == std::string_view::npos) end = cookiesHeader.size();
    const std::string_view piece = cookiesHeader.substr(start, end - start);
    const std::size_t equals = piece.find('=');
    // A piece without "=" is compared whole, because substr(0, npos) returns all of it; on a match
    // its value is empty. For "csrftoken=abc; Path=/" the first piece matches and gives "abc".
    if (piece.substr(0, equals) == name) {
      if (equals == std::string_view::npos) return {};
      // The second part ends at the next "=", as a split at "=" gives it.
      const std::string_view rest = piece.substr(equals + 1);
      return std::string(rest.substr(0, rest.find('=')));
    }
    start = end + 1;
  }
  return {};
}

std::optional<Json> WebGlLeaderboard::ReadList(std::string_view body) {
  // With exceptions off, malformed text yields a discarded value, which the next test catches
  // along with replies that are not objects.
  Json reply = Json::parse(DecodeUtf8(body), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (reply.is_discarded() || !reply.is_object()) return std::nullopt;
  auto it = reply.find("leaderboard");
  if (it == reply.end()) return std::nullopt;
  // The type of the value is not checked: {"leaderboard": null} gives a filled optional holding
  // null, so receivers must test for an array themselves.
  return std::move(*it);
}

}  // namespace dw
