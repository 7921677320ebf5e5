/*
 * Answers the game's HTTP requests from the store. Bind creates the server, sets its limits,
 * installs the handlers through Route and opens the socket; Run then serves on it until Stop. Each
 * request passes the pre-routing handler, which resets the per-thread start time and refusal, then
 * a route handler, then the error handler if its status is an error, and last the logger, which
 * turns those two values into a log record. Submissions go through the limiter, the token check
 * and the field rules before they reach the store.
 */
#include "LeaderboardServer.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <charconv>
#include <chrono>
#include <cmath>

namespace leaderboard {
namespace {

// The library listens with a backlog of 5: a burst of players connecting at once (the end of a race) would
// have their connection attempts dropped and retried a second later. The listening socket is widened after
// the bind; listen() again on a listening socket only changes its backlog.
constexpr int kListenBacklog = 512;

// Deriving from the server gives access to its listening socket, a protected member. The base is a
// template parameter so that the plain and the TLS server share this code, and `this->` is needed
// because the member's name depends on it.
template <class Base>
class WideBacklog : public Base {
 public:
  using Base::Base;
  void WidenBacklog() { ::listen(this->svr_sock_, kListenBacklog); }
};

using Json = nlohmann::json;

// A request is served by one thread from routing to its log line, so its start and its refusal reason are
// kept per thread between the two.
thread_local std::chrono::steady_clock::time_point requestStart;
thread_local std::string refusal;

// `body` is the short code the client receives; `why` goes to the log alone, by way of `refusal`,
// which the logger reads on the same thread.
void Refuse(httplib::Response& response, int status, const char* body, std::string why) {
  response.status = status;
  response.set_content(body, "text/plain; charset=utf-8");
  refusal = std::move(why);
}

void ReplyJson(httplib::Response& response, const Json& value) {
  response.set_content(value.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json; charset=utf-8");
}

// The member holding the player's name differs between the two lists that use this: "pseudo" for a
// level's ranking, "name" for one team's players.
Json PlayerList(const std::vector<PlayerRow>& rows, const char* nameMember) {
  Json list = Json::array();
  for (const PlayerRow& row : rows)
    list.push_back({{nameMember, row.pseudo}, {"score", row.score}, {"email", row.email}});
  return Json{{"leaderboard", std::move(list)}};
}

}  // namespace

LeaderboardServer::LeaderboardServer(const ServiceSettings& settings, LeaderboardStore& store, AccessLog& log)
    : settings_(settings),
      store_(store),
      log_(log),
      rules_(settings),
      tokens_(settings.csrfSecret),
      limiter_(settings.submissionsPerMinute, settings.submissionBurst) {}

LeaderboardServer::~LeaderboardServer() { Stop(); }

// The order matters: limits and routes are in place before the socket is bound, and the backlog is
// widened after, since it needs a bound socket. A certificate failure drops the server again, so a
// later Run does nothing.
bool LeaderboardServer::Bind(std::string& error) {
  if (settings_.tls()) {
    http_ =
        std::make_unique<WideBacklog<httplib::SSLServer>>(settings_.certificateFile.c_str(), settings_.keyFile.c_str());
    if (!http_->is_valid()) {
      error = "cannot load the certificate " + settings_.certificateFile + " with its key " + settings_.keyFile;
      http_.reset();
      return false;
    }
  } else {
    http_ = std::make_unique<WideBacklog<httplib::Server>>();
  }
  const int threads = settings_.threads;
  // The count is copied into the lambda because the library calls it later, when serving starts;
  // the library then owns the pool it returns.
  http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  http_->set_payload_max_length(settings_.maxBodyBytes);
  // Each open connection holds a worker while it is kept alive: idle ones are let go soon, so a few clients
  // that open connections and say nothing cannot hold every worker for long.
  http_->set_keep_alive_max_count(1000);
  http_->set_keep_alive_timeout(2);
  http_->set_read_timeout(5);
  http_->set_write_timeout(5);
  http_->set_tcp_nodelay(true);
  Route();
  if (settings_.port == 0) {
    port_ = http_->bind_to_any_port(settings_.address);
  } else if (http_->bind_to_port(settings_.address, settings_.port)) {
    port_ = settings_.port;
  }
  // port_ starts at -1 and bind_to_any_port also gives -1 on failure, so a negative value means
  // that neither way of binding worked.
  if (port_ < 0) {
    error = "cannot listen on " + settings_.address + " port " + std::to_string(settings_.port);
    return false;
  }
  // http_ is a pointer to the base class, so the cast must name the very type created above; both
  // places choose it by the same settings_.tls().
  if (settings_.tls())
    static_cast<WideBacklog<httplib::SSLServer>&>(*http_).WidenBacklog();
  else
    static_cast<WideBacklog<httplib::Server>&>(*http_).WidenBacklog();
  return true;
}

void LeaderboardServer::Run() {
  if (http_) http_->listen_after_bind();
}

bool LeaderboardServer::running() const { return http_ && http_->is_running(); }

void LeaderboardServer::Stop() {
  if (http_) http_->stop();
}

// The address serves both the log and the submission limiter. Behind a proxy it is the last entry
// of X-Forwarded-For, the one added by the nearest proxy: "x, y" gives "y". A missing header or a
// blank last entry falls back to the address of the connection.
std::string LeaderboardServer::ClientAddress(const httplib::Request& request) const {
  if (settings_.behindProxy && request.has_header("X-Forwarded-For")) {
    const std::string chain = request.get_header_value("X-Forwarded-For");
    std::string last = chain.substr(chain.rfind(',') == std::string::npos ? 0 : chain.rfind(',') + 1);
    const std::size_t first = last.find_first_not_of(' ');
    if (first != std::string::npos) return last.substr(first, last.find_last_not_of(' ') - first + 1);
  }
  return request.remote_addr;
}

bool LeaderboardServer::CheckLevel(const std::string& level, httplib::Response& response) {
  if (rules_.IsLevel(level)) return true;
  response.status = 404;
  ReplyJson(response, Json{{"error", "unknown level"}});
  // ReplyJson does not record a reason, so it is set here for the log line.
  refusal = "unknown level";
  return false;
}

void LeaderboardServer::Route() {
  http_->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    requestStart = std::chrono::steady_clock::now();
    // Worker threads serve many requests, so without this a reason left by an earlier request
    // would show up in the next one's log line.
    refusal.clear();
    // Unhandled lets the request go on to its route.
    return httplib::Server::HandlerResponse::Unhandled;
  });
  http_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - requestStart).count();
    // The duration is rounded to three decimals: 1.23456 ms is logged as 1.235.
    Json record{
        {"remote", ClientAddress(request)}, {"method", request.method},      {"path", request.path},
        {"status", response.status},        {"bytes", response.body.size()}, {"ms", std::round(ms * 1000.0) / 1000.0}};
    if (!refusal.empty()) record["refused"] = refusal;
    log_.Write(std::move(record));
  });
  // An exception leaving a route handler, such as a database failure, ends here. Its message goes
  // to the log as a "failure" event, while the client gets a 500 with an empty body. Something
  // thrown that is not a std::exception keeps the text "unknown failure".
  http_->set_exception_handler([this](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
    std::string what = "unknown failure";
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    log_.Event("failure", {{"what", what}});
    response.status = 500;
    response.set_content("", "text/plain; charset=utf-8");
    refusal = "server failure";
  });
  http_->set_error_handler(
      httplib::Server::HandlerWithResponse([](const httplib::Request& request, httplib::Response& response) {
        // A body already present is a reply chosen by a handler, such as "2" for an unknown team,
        // and must be kept. Of the empty ones, those with a status of 500 or more stay empty.
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        // A submission refused by the server itself (too large, not a form) reads as a client error.
        if (request.path == "/submitScore/" && response.status < 500)
          response.set_content("1", "text/plain; charset=utf-8");
        else if (response.status < 500)
          ReplyJson(response, Json{{"error", response.status == 404 ? "not found" : "refused"}});
        return httplib::Server::HandlerResponse::Handled;
      }));

  http_->Get("/submitScore/", [this](const auto& request, auto& response) { FetchToken(request, response); });
  http_->Post("/submitScore/", [this](const auto& request, auto& response) { Submit(request, response); });
  http_->Get(R"(/getTeam/([^/]+)/)", [this](const httplib::Request& request, httplib::Response& response) {
    if (!CheckLevel(request.matches[1], response)) return;
    Json list = Json::array();
    // The teams are the same for every level: the level in the path is checked but does not filter
    // the list.
    for (const Team& team : store_.Teams())
      list.push_back({{"id", team.id}, {"sport", team.sport}, {"name", team.name}});
    ReplyJson(response, Json{{"leaderboard", std::move(list)}});
  });
  http_->Get(R"(/getLeaderboard/([^/]+)/)", [this](const httplib::Request& request, httplib::Response& response) {
    if (!CheckLevel(request.matches[1], response)) return;
    ReplyJson(response, PlayerList(store_.Players(request.matches[1], settings_.listRows), "pseudo"));
  });
  http_->Get(R"(/getTeamLeaderboard/([^/]+)/)", [this](const httplib::Request& request, httplib::Response& response) {
    if (!CheckLevel(request.matches[1], response)) return;
    Json list = Json::array();
    for (const TeamRow& row : store_.TeamRanking(request.matches[1], settings_.listRows))
      list.push_back({{"id", row.id}, {"name", row.name}, {"score", row.score}});
    ReplyJson(response, Json{{"leaderboard", std::move(list)}});
  });
  // The pattern allows at most 18 digits, so the largest identifier, 999999999999999999, fits in
  // an int64_t and the conversion below can neither overflow nor meet a character that is not a
  // digit.
  http_->Get(R"(/getTeamPlayerLeaderboard/([^/]+)/([0-9]{1,18}))", [this](const httplib::Request& request,
                                                                          httplib::Response& response) {
    if (!CheckLevel(request.matches[1], response)) return;
    const std::string id = request.matches[2];
    int64_t teamId = 0;
    std::from_chars(id.data(), id.data() + id.size(), teamId);
    ReplyJson(response, PlayerList(store_.TeamPlayers(request.matches[1], teamId, settings_.listRows), "name"));
  });
}

void LeaderboardServer::FetchToken(const httplib::Request&, httplib::Response& response) {
  // The token is the first piece of the cookie, as the game's client reads it. Not HttpOnly: the browser
  // edition reads it from the page's cookies.
  std::string cookie = "csrftoken=" + tokens_.Issue() + "; Path=/; Max-Age=31449600; SameSite=Lax";
  if (settings_.tls()) cookie += "; Secure";
  response.set_header("Set-Cookie", cookie);
  // A cached reply would hand out an old token again instead of a newly issued one.
  response.set_header("Cache-Control", "no-store");
  response.set_content("", "text/plain; charset=utf-8");
}

// The checks run from the cheapest to the one that needs the database. The limiter comes first, so
// attempts that fail a later check have gone through it as well.
void LeaderboardServer::Submit(const httplib::Request& request, httplib::Response& response) {
  if (!limiter_.Allow(ClientAddress(request))) return Refuse(response, 429, "1", "too many submissions");
  const std::string cookie = RequestCookie(request.get_header_value("Cookie"), "csrftoken");
  if (!tokens_.Accepts(cookie, request.get_header_value("X-CSRFToken")))
    return Refuse(response, 403, "1", "missing or wrong CSRF token");
  if (!request.is_multipart_form_data()) return Refuse(response, 400, "1", "not a multipart form");

  std::map<std::string, std::string> fields;
  // The form may hold several parts with one name; emplace fails on the second, and the submission
  // is refused rather than one value being picked.
  for (const auto& [name, part] : request.files)
    if (!fields.emplace(name, part.content).second) return Refuse(response, 400, "1", "field " + name + " given twice");
  std::string problem;
  std::optional<Submission> submission = rules_.Check(fields, problem);
  if (!submission) return Refuse(response, 400, "1", problem);

  std::optional<Standing> standing = store_.Submit(*submission);
  // An empty standing means the store kept nothing. The code "2" lets the client tell an unknown
  // team from the other refusals.
  if (!standing) return Refuse(response, 400, "2", "unknown team");
  // Four numbers in a fixed order: player rank 3, best score 1200, team 7 and team rank 2 give
  // "3,1200,7,2".
  response.set_content(std::to_string(standing->playerRank) + "," + std::to_string(standing->bestScore) + "," +
                           std::to_string(standing->teamId) + "," + std::to_string(standing->teamRank),
                       "text/plain; charset=utf-8");
}

}  // namespace leaderboard
