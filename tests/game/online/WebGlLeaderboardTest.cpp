// The game's client against the real service on the loopback over TLS, with a certificate the test makes;
// and against servers that are down, that never answer, or that fail the token fetch.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "online/TeamNameText.hpp"
#include "online/WebGlLeaderboard.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "platform/storage/DeploymentSettings.hpp"
#include "support/LogCapture.hpp"
#include "support/ServiceFixtures.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

using leaderboard::test::TempDir;

/// The screen a request belongs to.
class Screen final : public Behaviour {
 public:
  DASHWELL_COMPONENT(Screen)
};

/// What a submission's callback got, and on which thread.
struct SubmitResult {
  // Needed beside the code because a failed request also ends in a callback, with code 0. The
  // initial -1 therefore cannot be mistaken for that outcome.
  bool called = false;
  int64_t code = -1;
  std::string body;
  std::thread::id thread;
};
struct ListResult {
  // A failed request delivers an empty list, so only this flag tells it from a callback that has
  // not run yet.
  bool called = false;
  std::optional<Json> list;
};

/// A listening socket on the loopback that never accepts: requests to it wait until they time out.
class SilentServer {
 public:
  // The zeroed address has port 0, which lets the kernel choose a free port, and getsockname reads
  // that choice back. Since the socket listens, the kernel completes incoming connections by
  // itself: a client connects and sends, but gets no reply unless a test accepts on socket().
  SilentServer() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(socket_, 16);
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { ::close(socket_); }
  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] int socket() const { return socket_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

/// A port on the loopback that nothing listens on.
int ClosedPort() {
  // The port number is copied into the return value before the destructor closes the socket.
  SilentServer bound;  // bound, then closed again
  return bound.port();
}

// Bundles a world, the HTTP module and a screen that owns the requests. Replies are delivered only
// while frames run, so a test starts a request and then steps the world, through StepUntil or
// directly. Members are destroyed in reverse order of declaration, so the HTTP client goes before
// the world.
class OnlineClient {
 public:
  /// The game's client of `address`, trusting `caFile` (empty: the system's authorities only).
  OnlineClient(const TempDir& folder, const std::string& address, const std::string& caFile,
               std::size_t maxReplyBytes = 4u << 20) {
    // The nested braces build objects, not arrays, as each inner list is a string key with its
    // value: {"online": {"serverAddress": address}}.
    Json online{{"online", {{"serverAddress", address}}}};
    settings_ = std::make_unique<DeploymentSettings>(folder.Write("settings.json", online.dump()), "");
    CurlHttpClient::Options options;
    options.caFile = caFile;
    // Longer than the 15 s StepUntil waits, so a request that hangs shows up as a failed wait and
    // not as a timed-out reply.
    options.timeout = std::chrono::milliseconds(20000);
    options.maxReplyBytes = maxReplyBytes;
    http = std::make_unique<CurlHttpClient>(options);
    world.engine().AddModule(*http);
    screen = &world.scene().CreateObject("RegisterScreen").AddComponent<Screen>();
  }
  // The engine is given a reference to the client, so the module is taken out here, before the
  // members are destroyed.
  ~OnlineClient() { world.engine().RemoveModule(*http); }

  /// Runs frames until `done` holds (at most 15 s of real time); false if it never did.
  bool StepUntil(const std::function<bool()>& done) {
    // The limit is in real time, because the network does not follow the world's simulated frames.
    // The short sleep in each round gives the transfers time to progress.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done() && std::chrono::steady_clock::now() < end) {
      world.Step();
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more so that a condition met by the very last frame still counts.
    return done();
  }
  // Turns the asynchronous submission into a blocking call. The callback writes into the local
  // result by reference, and the flag is checked before any frame runs, which proves that the
  // callback was not called from within SubmitScore itself.
  SubmitResult Submit(int points, const std::string& level, const SubmitPlayerData& player) {
    SubmitResult result;
    WebGlLeaderboard::SubmitScore(
        points, level, player,
        [&](int64_t code, std::string body) {
          result = {true, code, std::move(body), std::this_thread::get_id()};
        },
        *screen);
    EXPECT_FALSE(result.called) << "a callback runs in a later frame, never inside the call";
    EXPECT_TRUE(StepUntil([&] { return result.called; })) << "the submission never ended";
    return result;
  }
  // The callback keeps a reference, so the ListResult must still exist when the reply arrives.
  // Tests start several requests with one ListResult each and then wait for all the flags
  // together.
  WebGlLeaderboard::ListCallback Into(ListResult& result) {
    return [&result](std::optional<Json> list) { result = {true, std::move(list)}; };
  }

  TestWorld world;
  std::unique_ptr<DeploymentSettings> settings_;
  std::unique_ptr<CurlHttpClient> http;
  Screen* screen = nullptr;
  // Counts only the frames run by StepUntil; stepping the world directly leaves it unchanged.
  int frames = 0;
};

const SubmitPlayerData kAnn{"Ann", "ann@x.ch", "01.02.2003", "Lions"};

// Empty items are kept: "a,,b" gives three fields, and an empty text gives one empty field.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(text.substr(start, comma - start));
  // The rest after the last comma, or the whole text if there is none.
  fields.push_back(text.substr(start));
  return fields;
}

/// The real service over TLS on a free loopback port, with a certificate for localhost made for the test.
class LeaderboardOverTls : public ::testing::Test {
 protected:
  // The certificate comes first because the service settings name its files, and the teams are in
  // the store before the service starts. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    certificate = leaderboard::test::TestCertificate::Make(folder);
    ASSERT_FALSE(certificate.certificate.empty());
    std::string whyNot;
    store = leaderboard::test::MakeStore(leaderboard::test::Backend::Sqlite, folder, whyNot);
    store->ImportTeams({{"Basketball", "Lions"}, {"Handball", "Sion\\Valais"}});
    // The store assigns the ids, so they are read back. Every name but "Lions" goes to sion, which
    // holds only while exactly two teams are imported.
    for (const leaderboard::Team& team : store->Teams()) (team.name == "Lions" ? lions : sion) = team.id;
    leaderboard::ServiceSettings settings;
    settings.certificateFile = certificate.certificate.string();
    settings.keyFile = certificate.key.string();
    service = std::make_unique<leaderboard::test::RunningService>(settings, *store, folder.path() / "access.log");
    ASSERT_TRUE(service->ok());
    // The host must be the name the certificate was made for; an IP address would not match it.
    address = "https://localhost:" + std::to_string(service->port()) + "/";
  }

  // The order of declaration matters: the service uses the store by reference and so must be
  // destroyed before it, and the folder with their files goes last.
  TempDir folder;
  leaderboard::test::TestCertificate certificate;
  std::unique_ptr<leaderboard::LeaderboardStore> store;
  std::unique_ptr<leaderboard::test::RunningService> service;
  std::string address;
  int64_t lions = 0;
  int64_t sion = 0;
};

// The reply is four items separated by commas, with the best score second and the team id third.
// Scores of 120, 80 and 300 give bests of 120, 120 and 300.
TEST_F(LeaderboardOverTls, ASubmissionFetchesItsTokenAndTheReplyCarriesTheTeamAndTheBestScore) {
  OnlineClient client(folder, address, certificate.certificate.string());
  const SubmitResult first = client.Submit(120, "LevelCity", kAnn);
  EXPECT_EQ(first.code, 200);
  EXPECT_EQ(first.thread, std::this_thread::get_id()) << "callbacks run on the main thread";
  const std::vector<std::string> fields = Split(first.body);
  ASSERT_EQ(fields.size(), 4u) << first.body;
  EXPECT_EQ(fields[2], std::to_string(lions)) << "the third item is the player's team";
  EXPECT_EQ(fields[1], "120");

  EXPECT_EQ(Split(client.Submit(80, "LevelCity", kAnn).body)[1], "120") << "a worse score keeps the best";
  EXPECT_EQ(Split(client.Submit(300, "LevelCity", kAnn).body)[1], "300");
  // The worse score is counted as a submission as well, though it does not change the best.
  EXPECT_EQ(store->SubmissionCount(), 3);
  EXPECT_EQ(store->Players("LevelCity", 10).at(0).score, 300);
}

// "Sion" is not an imported name, the nearest being "Sion\Valais", so the body is "2". An unknown
// level and a negative score both give "1". None of the three refusals may leave a submission in
// the store.
TEST_F(LeaderboardOverTls, AnUnknownTeamIsATeamErrorAndAFieldOutOfBoundsAClientError) {
  OnlineClient client(folder, address, certificate.certificate.string());
  const SubmitResult team = client.Submit(10, "LevelCity", {"Ann", "ann@x.ch", "01.02.2003", "Sion"});
  EXPECT_EQ(team.code, 400);
  EXPECT_EQ(team.body, "2");
  const SubmitResult level = client.Submit(10, "LevelMoon", kAnn);
  EXPECT_EQ(level.code, 400);
  EXPECT_EQ(level.body, "1");
  const SubmitResult score = client.Submit(-3, "LevelCity", kAnn);
  EXPECT_EQ(score.code, 400);
  EXPECT_EQ(score.body, "1");
  EXPECT_EQ(store->SubmissionCount(), 0);
}

// The store is filled directly, so only the reading side is under test. Team scores are sums:
// Lions have 120 + 300 = 420 and come second to the 500 of the other team, although they have two
// players. The member list is asked for by team id and holds only Bob and Ann.
TEST_F(LeaderboardOverTls, TheFourListsArriveBestFirst) {
  store->Submit({"Ann", "ann@x.ch", "-", "Lions", "LevelIndoorSports", 120});
  store->Submit({"Bob", "bob@x.ch", "-", "Lions", "LevelIndoorSports", 300});
  store->Submit({"Cy", "cy@x.ch", "-", "Sion\\Valais", "LevelIndoorSports", 500});
  OnlineClient client(folder, address, certificate.certificate.string());
  ListResult teams, players, ranking, members;
  WebGlLeaderboard::GetTeam("LevelIndoorSports", client.Into(teams), *client.screen);
  WebGlLeaderboard::GetLeaderboard("LevelIndoorSports", client.Into(players), *client.screen);
  WebGlLeaderboard::GetTeamLeaderboard("LevelIndoorSports", client.Into(ranking), *client.screen);
  WebGlLeaderboard::GetTeamPlayerLeaderboard("LevelIndoorSports", std::to_string(lions), client.Into(members),
                                             *client.screen);
  // All four requests are under way at once and may end in any order, so the wait is for all the
  // flags.
  ASSERT_TRUE(client.StepUntil([&] { return teams.called && players.called && ranking.called && members.called; }));
  ASSERT_TRUE(teams.list && players.list && ranking.list && members.list);

  std::vector<std::string> shown;
  // The name holds one backslash followed by "V", which is no known escape, so unescaping leaves
  // it as it is.
  for (const Json& team : *teams.list)
    shown.push_back(team["sport"].get<std::string>() + ":" + UnescapeTeamName(team["name"].get<std::string>()));
  EXPECT_EQ(shown, (std::vector<std::string>{"Basketball:Lions", "Handball:Sion\\Valais"}));
  ASSERT_EQ(players.list->size(), 3u);
  EXPECT_EQ((*players.list)[0]["pseudo"], "Cy");
  EXPECT_EQ((*players.list)[1]["email"], "bob@x.ch");
  EXPECT_EQ((*players.list)[2]["score"].get<float>(), 120.0f);
  ASSERT_EQ(ranking.list->size(), 2u);
  EXPECT_EQ((*ranking.list)[0]["name"], "Sion\\Valais");
  EXPECT_EQ((*ranking.list)[1]["score"], 420);
  ASSERT_EQ(members.list->size(), 2u);
  EXPECT_EQ((*members.list)[0]["name"], "Bob");
  EXPECT_EQ((*members.list)[1]["name"], "Ann");
}

// With no CA file, only the system's authorities count, and the test's own certificate is not
// among them. The TLS handshake fails, so the submission ends with code 0 and the list request
// with no list.
TEST_F(LeaderboardOverTls, ACertificateTheClientDoesNotTrustIsRefusedAndNothingIsSent) {
  OnlineClient client(folder, address, /*caFile=*/"");
  // Must exist before the submission, as the error is logged while Submit runs.
  LogCapture log;
  const SubmitResult result = client.Submit(120, "LevelCity", kAnn);
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.body, "");
  EXPECT_TRUE(log.Contains(": Error: ")) << "the failed token fetch is logged";
  ListResult players;
  WebGlLeaderboard::GetLeaderboard("LevelCity", client.Into(players), *client.screen);
  ASSERT_TRUE(client.StepUntil([&] { return players.called; }));
  EXPECT_FALSE(players.list);
  EXPECT_EQ(store->SubmissionCount(), 0);
}

TEST(LeaderboardClientTest, AServerThatIsDownGivesTheCallbacksNothingAndTheFramesGoOn) {
  TempDir folder;
  OnlineClient client(folder, "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", "");
  LogCapture log;
  ListResult teams;
  // Started before the submission, so both requests fail during the same run of frames. The later
  // wait returns at once if this one has already ended.
  WebGlLeaderboard::GetTeam("LevelCity", client.Into(teams), *client.screen);
  const SubmitResult result = client.Submit(120, "LevelCity", kAnn);
  EXPECT_EQ(result.code, 0);
  EXPECT_TRUE(result.body.empty());
  ASSERT_TRUE(client.StepUntil([&] { return teams.called; }));
  EXPECT_FALSE(teams.list);
  EXPECT_GT(client.frames, 1);
}

TEST(LeaderboardClientTest, AHostThatCannotBeResolvedIsToldApartFromAServiceThatIsDown) {
  TempDir folder;
  // ".invalid" never resolves: the device has no way to the service, as without internet.
  OnlineClient client(folder, "https://dashwell-offline.invalid/", "");
  const SubmitResult offline = client.Submit(120, "LevelCity", kAnn);
  // A failed name lookup has a code of its own, while a refused connection gives kNoReply, which
  // the test above expects to be 0.
  EXPECT_EQ(offline.code, WebGlLeaderboard::kOffline);
  EXPECT_TRUE(offline.body.empty());
  OnlineClient down(folder, "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", "");
  EXPECT_EQ(down.Submit(120, "LevelCity", kAnn).code, WebGlLeaderboard::kNoReply);
}

// Both requests hang on the silent server when their owner is destroyed. Closing the transfers is
// not enough: the routines waiting on them must end as well, and neither callback may run
// afterwards.
TEST(LeaderboardClientTest, DestroyingTheOwnerAbandonsItsRequestsAndTheirCallbacksNeverRun) {
  TempDir folder;
  SilentServer silent;
  OnlineClient client(folder, "http://127.0.0.1:" + std::to_string(silent.port()) + "/", "");
  bool called = false;
  WebGlLeaderboard::GetLeaderboard(
      "LevelCity", [&](std::optional<Json>) { called = true; }, *client.screen);
  WebGlLeaderboard::SubmitScore(
      1, "LevelCity", kAnn, [&](int64_t, std::string) { called = true; }, *client.screen);
  // The requests wait on a server that never answers, and every frame still ends at once.
  for (int i = 0; i < 30; ++i) {
    const auto start = std::chrono::steady_clock::now();
    client.world.Step();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << "frame " << i;
  }
  // One transfer is the list request; the other is the submission's token fetch, as the form is
  // posted only after that has ended.
  EXPECT_EQ(client.http->openTransfers(), 2u);
  Destroy(client.screen->gameObject());
  // Gives the engine frames in which to carry out the destruction and close the transfers.
  client.world.Step(2);
  EXPECT_EQ(client.http->openTransfers(), 0u) << "the abandoned transfers are closed";
  EXPECT_EQ(client.world.engine().routines().RunningCount(), 0u);
  // Further frames would bring out a callback that was merely delayed.
  client.world.Step(30);
  EXPECT_FALSE(called);
}

TEST(LeaderboardClientTest, AFailedTokenFetchStillPostsTheFormWithAnEmptyTokenHeader) {
  // A loopback server that keeps the raw requests (an HTTP library would drop a header with an empty value),
  // whose token reply is too large for the client: the token fetch fails at the network level.
  SilentServer listener;
  std::vector<std::string> requests;
  // Serves exactly two connections, the token fetch and then the form. The replies say
  // "Connection: close", so the client has to connect anew for the second request.
  std::thread serving([&] {
    for (int connection = 0; connection < 2; ++connection) {
      const int peer = ::accept(listener.socket(), nullptr, nullptr);
      std::string request;
      char buffer[4096];
      for (;;) {
        // A request may arrive in several pieces, so reading goes on until the blank line and the
        // announced body are both there. The 4 is the length of the blank line's "\r\n\r\n" and
        // the 16 that of "Content-Length: "; without that header, as in the GET, the body counts
        // as empty.
        const std::size_t headerEnd = request.find("\r\n\r\n");
        if (headerEnd != std::string::npos) {
          const std::size_t length = request.find("Content-Length: ");
          const std::size_t body = length == std::string::npos ? 0 : std::stoul(request.substr(length + 16));
          if (request.size() >= headerEnd + 4 + body) break;
        }
        const ssize_t got = ::recv(peer, buffer, sizeof buffer, 0);
        // Zero means that the peer has closed the connection, a negative value that reading
        // failed; either ends the request with what has arrived.
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
      }
      const bool token = request.rfind("GET", 0) == 0;
      // 64 KiB is far above the client's limit of 1024 bytes, so the client may hang up in the
      // middle of the reply. MSG_NOSIGNAL turns the resulting SIGPIPE, which would end the test
      // process, into an ordinary error.
      const std::string body = token ? std::string(64 * 1024, 'x') : "1";
      const std::string reply = std::string(token ? "HTTP/1.1 200 OK" : "HTTP/1.1 403 Forbidden") +
                                "\r\nSet-Cookie: csrftoken=never-read\r\nConnection: close\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
      ::send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(peer);
      requests.push_back(request);
    }
  });

  TempDir folder;
  OnlineClient client(folder, "http://127.0.0.1:" + std::to_string(listener.port()) + "/", "", /*maxReplyBytes=*/1024);
  LogCapture log;
  const SubmitResult result = client.Submit(4321, "LevelLake", kAnn);
  // The serving thread fills the vector without a lock, so it may be read only after the join.
  serving.join();

  EXPECT_EQ(result.code, 403);
  EXPECT_EQ(result.body, "1");
  EXPECT_TRUE(log.Contains(": Error: "));
  ASSERT_EQ(requests.size(), 2u);
  const std::string& post = requests[1];
  EXPECT_EQ(post.rfind("POST /submitScore/ ", 0), 0u) << post;
  const std::size_t header = post.find("\r\nX-CSRFToken:");
  ASSERT_NE(header, std::string::npos) << "the token header goes, empty:\n" << post;
  // 14 is the length of "\r\nX-CSRFToken:". The value runs from there to the line's end and may
  // consist of nothing but spaces. The cookie in the oversized reply must not turn up here.
  const std::size_t valueStart = header + 14;
  EXPECT_EQ(post.substr(valueStart, post.find("\r\n", valueStart) - valueStart).find_first_not_of(' '),
            std::string::npos)
      << post;
  // Six text sections in the order of the form.
  std::size_t at = 0;
  // Each search starts where the previous section was found, which checks the order as well as the
  // presence. The blank line right after each name means that no further part header follows it. A
  // missing section leaves the position alone, so the remaining ones are still checked.
  for (const char* section : {"name=\"pseudo\"\r\n\r\nAnn\r\n", "name=\"email\"\r\n\r\nann@x.ch\r\n",
                              "name=\"birth_date\"\r\n\r\n01.02.2003\r\n", "name=\"team\"\r\n\r\nLions\r\n",
                              "name=\"level_name\"\r\n\r\nLevelLake\r\n", "name=\"score\"\r\n\r\n4321\r\n"}) {
    const std::size_t found = post.find(section, at);
    EXPECT_NE(found, std::string::npos) << section << " after byte " << at << " of\n" << post;
    if (found != std::string::npos) at = found;
  }
}

}  // namespace
}  // namespace dw::test
