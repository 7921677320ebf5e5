#pragma once
#include <memory>
#include <string>

#include "AccessLog.hpp"
#include "CsrfTokens.hpp"
#include "LeaderboardStore.hpp"
#include "RateLimiter.hpp"
#include "ServiceSettings.hpp"
#include "SubmissionRules.hpp"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace leaderboard {

/// The service's HTTP(S) front: the token fetch and the score submission on "/submitScore/", and the four
/// ranking lists ("/getTeam/L/", "/getLeaderboard/L/", "/getTeamLeaderboard/L/",
/// "/getTeamPlayerLeaderboard/L/T"). A submission answers 200 with "player rank,best score,team id,team rank";
/// 4xx with "1" for a refused request (no valid token, a field out of bounds, too many submissions) or "2"
/// for an unknown team; 500 when the store fails. Lists answer {"leaderboard": [...]} best first.
class LeaderboardServer {
 public:
  /// The settings, store and log must outlive the server.
  LeaderboardServer(const ServiceSettings& settings, LeaderboardStore& store, AccessLog& log);
  ~LeaderboardServer();
  LeaderboardServer(const LeaderboardServer&) = delete;

  /// Loads the certificate and binds the listening socket; false with a message when either fails.
  bool Bind(std::string& error);
  /// The bound port (the chosen one when the settings ask for port 0).
  [[nodiscard]] int port() const { return port_; }
  /// Serves until Stop; call after Bind.
  void Run();
  /// Ends Run from any thread (once Run has started serving: see running()).
  void Stop();
  [[nodiscard]] bool running() const;

 private:
  void Route();
  void FetchToken(const httplib::Request& request, httplib::Response& response);
  void Submit(const httplib::Request& request, httplib::Response& response);
  [[nodiscard]] std::string ClientAddress(const httplib::Request& request) const;
  /// False, with a 404 reply, when the level is not one of the settings' levels.
  bool CheckLevel(const std::string& level, httplib::Response& response);

  const ServiceSettings& settings_;
  LeaderboardStore& store_;
  AccessLog& log_;
  SubmissionRules rules_;
  CsrfTokens tokens_;
  RateLimiter limiter_;
  std::unique_ptr<httplib::Server> http_;
  int port_ = -1;
};

}  // namespace leaderboard
