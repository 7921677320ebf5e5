// A bounded load on the leaderboard service over the loopback, on SQLite and on PostgreSQL (both durable):
// 32 clients submit at once, then read the rankings at once. Prints submissions and list reads per second,
// their 99th-percentile latency, and how many submissions were lost or stored twice.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "PostgresStore.hpp"
#include "SqliteStore.hpp"
#include "support/Figures.hpp"
#include "support/ServiceFixtures.hpp"

namespace {

using namespace leaderboard;
using Clock = std::chrono::steady_clock;

// These give 32 * 40 = 1,280 submissions and 32 * 60 = 1,920 reads for each store.
constexpr int kClients = 32;
constexpr int kSubmissionsEach = 40;
constexpr int kReadsEach = 60;
constexpr int kTeams = 16;

std::string TeamName(int i) { return "Team " + std::to_string(i); }
// The address identifies one submission in the final check, so it must be unique. The "n" keeps
// client 1, item 23 (c1n23) apart from client 12, item 3 (c12n3).
std::string Email(int client, int i) {
  return "c" + std::to_string(client) + "n" + std::to_string(i) + "@bench.example";
}
// A pure function of its arguments, so the check can recompute what was sent. Score(1, 10) is 7919
// + 1047290 = 1055209, reduced to 55209.
int64_t Score(int client, int i) { return (client * 7919 + i * 104729) % 1000000; }

// Takes a copy because it sorts. For 1,280 samples the index is 1280 * 99 / 100 = 1267, which
// leaves 12 samples above it.
double Percentile99(std::vector<double> samples) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  return samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}

// Failed requests are counted in the rate and the latency as well as in `failed`.
struct Phase {
  double perSecond = 0.0;
  double p99ms = 0.0;
  int failed = 0;
};

/// Runs `each` requests on each of the clients at once; `request` returns whether the reply was the right one.
template <class Request>
Phase RunClients(int port, int each, Request request) {
  // One list per client, all created before the threads start, so each thread appends to its own
  // without a lock.
  std::vector<std::vector<double>> latencies(kClients);
  std::atomic<int> failed{0};
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c)
    clients.emplace_back([&, c] {
      // The connection is opened by the first request, so each client's first sample includes
      // connecting.
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_read_timeout(30);
      // Clients report here and then spin until `go`, so that all of them start together and
      // thread creation stays outside the timing.
      ++ready;
      while (!go) std::this_thread::yield();
      for (int i = 0; i < each; ++i) {
        const auto start = Clock::now();
        if (!request(client, c, i)) ++failed;
        latencies[c].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      }
    });
  while (ready < kClients) std::this_thread::yield();
  const auto start = Clock::now();
  go = true;
  // Joining also makes the latencies written by the threads visible here; they must not be read
  // earlier.
  for (std::thread& client : clients) client.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> all;
  for (const auto& samples : latencies) all.insert(all.end(), samples.begin(), samples.end());
  return {static_cast<double>(all.size()) / seconds, Percentile99(all), failed.load()};
}

void Measure(const std::string& name, LeaderboardStore& store, const test::TempDir& folder) {
  std::vector<TeamEntry> teams;
  for (int t = 0; t < kTeams; ++t) teams.push_back({"Handball", TeamName(t)});
  // These are the same names that the submissions below send as their team.
  store.ImportTeams(teams);
  ServiceSettings settings;
  settings.threads = kClients + 4;  // each kept-alive connection holds a worker
  // All the load comes from one address within a short time, so a positive limit could turn this
  // into a measurement of refusals.
  settings.submissionsPerMinute = 0;
  test::RunningService service(settings, store, folder.path() / "access.log");

  // Each client fetches its token once, then submits; every player is new, so each submission makes one row.
  std::vector<std::string> tokens(kClients);
  const Phase submit = RunClients(service.port(), kSubmissionsEach, [&](httplib::Client& client, int c, int i) {
    // Only client c touches tokens[c], so no lock is needed. If the fetch fails, the token stays
    // empty and the next submission tries again; the current one counts as failed.
    if (tokens[c].empty()) {
      auto reply = client.Get("/submitScore/");
      if (!reply) return false;
      const std::string cookie = reply->get_header_value("Set-Cookie");
      // 10 is the length of "csrftoken=", with which the header must begin. In "csrftoken=abc;
      // Path=/" the semicolon is at 13, so 3 characters are taken.
      tokens[c] = cookie.substr(10, cookie.find(';') - 10);
    }
    httplib::MultipartFormDataItems form{{"pseudo", "Bench " + std::to_string(c), "", ""},
                                         {"email", Email(c, i), "", ""},
                                         {"birth_date", "01.01.2000", "", ""},
                                         {"team", TeamName((c + i) % kTeams), "", ""},
                                         {"level_name", "LevelCity", "", ""},
                                         {"score", std::to_string(Score(c, i)), "", ""}};
    // The token goes out twice, as a cookie and as a header, so that the service can compare the
    // two.
    auto reply = client.Post("/submitScore/", {{"Cookie", "csrftoken=" + tokens[c]}, {"X-CSRFToken", tokens[c]}}, form);
    return reply && reply->status == 200;
  });
  const Phase read = RunClients(service.port(), kReadsEach, [](httplib::Client& client, int, int i) {
    // Odd requests read the team ranking and even ones the player ranking, half of the reads each.
    auto reply = client.Get(i % 2 ? "/getTeamLeaderboard/LevelCity/" : "/getLeaderboard/LevelCity/");
    // rfind with position 0 tests only the start of the body, so an error page sent with status
    // 200 still counts as a failure.
    return reply && reply->status == 200 && reply->body.rfind("{\"leaderboard\":[", 0) == 0;
  });

  // Every submission must be there exactly once, with its score.
  std::vector<PlayerRow> rows = store.Players("LevelCity", kClients * kSubmissionsEach * 2);
  // The binary search below needs this order, and both comparisons must stay on the email.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.email < b.email; });
  int lost = 0;
  for (int c = 0; c < kClients; ++c)
    for (int i = 0; i < kSubmissionsEach; ++i) {
      auto it = std::lower_bound(rows.begin(), rows.end(), Email(c, i),
                                 [](const PlayerRow& row, const std::string& email) { return row.email < email; });
      // lower_bound gives the first email not less than the wanted one, which may be another
      // player's or the end. A row with the wrong score counts as lost too.
      if (it == rows.end() || it->email != Email(c, i) || it->score != Score(c, i)) ++lost;
    }
  // 1,283 stored submissions would give 3. A shortfall is clamped to 0 here, since the loop above
  // counts losses.
  const int64_t doubled = std::max<int64_t>(0, store.SubmissionCount() - int64_t{kClients} * kSubmissionsEach);

  using dw::bench::PrintFigure;
  PrintFigure("leaderboard_" + name + "_submissions_per_s", submit.perSecond, "1/s");
  PrintFigure("leaderboard_" + name + "_submission_p99", submit.p99ms, "ms");
  PrintFigure("leaderboard_" + name + "_list_reads_per_s", read.perSecond, "1/s");
  PrintFigure("leaderboard_" + name + "_list_read_p99", read.p99ms, "ms");
  PrintFigure("leaderboard_" + name + "_failed_requests", submit.failed + read.failed, "count");
  PrintFigure("leaderboard_" + name + "_lost_submissions", lost, "count");
  PrintFigure("leaderboard_" + name + "_doubled_submissions", static_cast<double>(doubled), "count");
}

}  // namespace

int main() {
  std::printf("%d clients, %d submissions each, then %d list reads each, over the loopback\n", kClients,
              kSubmissionsEach, kReadsEach);
  {
    // Declared before the store, so the store is destroyed before its folder. The block ends this
    // run before the PostgreSQL one begins.
    test::TempDir folder;
    // 36, the same as the number of service threads.
    SqliteStore store(folder.path() / "board.sqlite3", kClients + 4);
    Measure("sqlite", store, folder);
  }
  std::string whyNot;
  std::unique_ptr<test::ThrowawayPostgres> server = test::ThrowawayPostgres::Start(whyNot, /*durable=*/true);
  if (!server) {
    std::printf("PostgreSQL figures skipped: %s\n", whyNot.c_str());
    // Not having PostgreSQL is an accepted reason to skip, but an installed server that does not
    // start makes the run fail.
    return test::PostgresInstalled() ? 1 : 0;
  }
  test::TempDir folder;
  // The server is declared earlier and so outlives the store that uses its database.
  PostgresStore store(server->NewDatabase(), kClients + 4);
  Measure("postgres", store, folder);
  return 0;
}
