// The service over HTTP on the loopback, on SQLite and PostgreSQL: tokens, limits, replies and lists.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "CsrfTokens.hpp"
#include "support/ServiceFixtures.hpp"

namespace leaderboard::test {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Each value here is within the limits, so a test that changes one field knows what a refusal is
// about. The score stays last because the missing-field case removes it with pop_back().
Fields ValidForm() {
  return {{"pseudo", "Ann"}, {"email", "ann@x.ch"},       {"birth_date", "01.02.2003"},
          {"team", "Lions"}, {"level_name", "LevelCity"}, {"score", "120"}};
}

// The form is taken by value, so the caller's copy stays as it was and calls can be nested to
// change several fields. A name the form does not have changes nothing.
Fields With(Fields form, const std::string& name, const std::string& value) {
  for (auto& [key, text] : form)
    if (key == name) text = value;
  return form;
}

class ServerTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    // The macro returns from SetUp when it skips or fails, so the lines below it can use the store
    // without a null check.
    LEADERBOARD_OPEN_STORE(store, GetParam(), folder);
    // The C++ literal holds one backslash, and the whole of "Sion\Valais" is the team's name.
    // "Sion" alone is an unknown team, which a test below relies on.
    store->ImportTeams({{"Basketball", "Lions"}, {"Handball", "Sion\\Valais"}});
    // Zero means no limit. All requests of a test come from the same loopback address, so a limit
    // would refuse some of them for the wrong reason.
    settings.submissionsPerMinute = 0;
  }
  // Kept out of SetUp so that a test can change the settings first. RunningService copies them, so
  // a change made after this call has no effect.
  void Start() { service = std::make_unique<RunningService>(settings, *store, folder.path() / "access.log"); }
  httplib::Client Client() const { return httplib::Client("127.0.0.1", service->port()); }

  /// The token of a fresh GET, read from the first piece of its Set-Cookie as the game reads it.
  std::string FetchToken() {
    auto reply = Client().Get("/submitScore/");
    EXPECT_TRUE(reply && reply->status == 200);
    if (!reply) return {};
    const std::string cookie = reply->get_header_value("Set-Cookie");
    EXPECT_EQ(cookie.rfind("csrftoken=", 0), 0u) << cookie;
    // "csrftoken=" is 10 characters long. In "csrftoken=abc; Path=/" the semicolon is at 13, so 13
    // - 10 = 3 characters are taken, "abc". Without a semicolon the count is huge and the rest of
    // the string is taken.
    return cookie.substr(10, cookie.find(';') - 10);
  }
  /// Posts a form with the token in the cookie and in the header; status and body, or -1.
  std::pair<int, std::string> Post(const Fields& form, const std::string& cookieToken, const std::string& headerToken,
                                   httplib::Headers headers = {}) {
    // Headers is a multimap taken by value: an X-Forwarded-For given by the test stays beside
    // these two, and the test can reuse its own headers for the next post.
    headers.emplace("Cookie", "csrftoken=" + cookieToken);
    headers.emplace("X-CSRFToken", headerToken);
    httplib::MultipartFormDataItems items;
    // An empty file name and content type make each item a plain form field. Items go out in the
    // form's order and repeated names are kept, which the field-given-twice case needs.
    for (const auto& [name, value] : form) items.push_back({name, value, "", ""});
    auto reply = Client().Post("/submitScore/", headers, items);
    return reply ? std::make_pair(reply->status, reply->body) : std::make_pair(-1, std::string());
  }
  // A fresh token goes into both places, so a refusal of this post comes from the form and not
  // from the token check.
  std::pair<int, std::string> Submit(const Fields& form) {
    const std::string token = FetchToken();
    return Post(form, token, token);
  }
  nlohmann::json GetJson(const std::string& path, int expectedStatus = 200) {
    auto reply = Client().Get(path);
    EXPECT_TRUE(reply);
    if (!reply) return {};
    EXPECT_EQ(reply->status, expectedStatus) << path;
    EXPECT_EQ(reply->get_header_value("Content-Type"), "application/json; charset=utf-8") << path;
    // With exceptions turned off, a body that is not JSON gives a discarded value instead of
    // throwing, and the test's own expectations then fail.
    return nlohmann::json::parse(reply->body, nullptr, false);
  }
  // The store hands out the ids, so tests look them up by name instead of assuming numbers. -1
  // means that no team has the name.
  int64_t TeamId(const std::string& name) {
    for (const Team& team : store->Teams())
      if (team.name == name) return team.id;
    return -1;
  }

  // Members are destroyed in reverse order: the service stops first, then the store it refers to
  // closes, and the folder with the database file and the log goes last. Keep this order.
  TempDir folder;
  std::unique_ptr<LeaderboardStore> store;
  ServiceSettings settings;
  std::unique_ptr<RunningService> service;
};

TEST_P(ServerTest, ASubmissionNeedsTheSignedTokenInItsCookieAndItsHeader) {
  Start();
  const std::string token = FetchToken();
  const std::string other = FetchToken();
  // Cookie and header will carry the same value here, so comparing the two cannot refuse it; only
  // the signature made with another key can.
  const std::string foreign = CsrfTokens("another service's key").Issue();
  EXPECT_NE(token, other);
  EXPECT_EQ(Post(ValidForm(), token, ""), std::make_pair(403, std::string("1")));
  EXPECT_EQ(Post(ValidForm(), "", ""), std::make_pair(403, std::string("1")));
  EXPECT_EQ(Post(ValidForm(), token, other), std::make_pair(403, std::string("1")));
  EXPECT_EQ(Post(ValidForm(), foreign, foreign), std::make_pair(403, std::string("1"))) << "a token it did not sign";
  EXPECT_TRUE(store->Players("LevelCity", 10).empty()) << "a refused submission stores nothing";

  // The second value is the best score and the third the team's id. With a single player on the
  // level, both ranks are 1.
  const std::string expected = "1,120," + std::to_string(TeamId("Lions")) + ",1";
  EXPECT_EQ(Post(ValidForm(), token, token), std::make_pair(200, expected));
  EXPECT_EQ(Post(With(ValidForm(), "score", "80"), other, other).second,
            "1,120," + std::to_string(TeamId("Lions")) + ",1")
      << "a worse score keeps the best, and a token serves more than once";
}

TEST_P(ServerTest, FieldsOutsideTheLimitsAreClientErrorsAndAnUnknownTeamATeamError) {
  // The maximum is lowered before Start so that 1000 and 1001 can test both sides of the bound.
  settings.maxScore = 1000;
  Start();
  struct Case {
    const char* what;
    Fields form;
  };
  Fields missing = ValidForm();
  missing.pop_back();
  // The added score would be valid by itself, so the repetition is the only thing wrong with this
  // form.
  Fields twice = ValidForm();
  twice.push_back({"score", "7"});
  // Each case breaks one rule only, so a 400 has one possible cause. "A\xC3" opens a two-byte
  // UTF-8 sequence and ends before its second byte; the overflowing score has 20 digits, where a
  // signed 64-bit integer holds at most 19.
  const Case cases[] = {
      {"a missing field", missing},
      {"a field given twice", twice},
      {"an empty pseudonym", With(ValidForm(), "pseudo", "")},
      {"a pseudonym past its length", With(ValidForm(), "pseudo", std::string(33, 'a'))},
      {"a control character", With(ValidForm(), "pseudo", "A\x01")},
      {"invalid UTF-8", With(ValidForm(), "pseudo", "A\xC3")},
      {"an address without @", With(ValidForm(), "email", "ann.x.ch")},
      {"an address with two @", With(ValidForm(), "email", "a@b@c")},
      {"an unknown level", With(ValidForm(), "level_name", "LevelMoon")},
      {"a negative score", With(ValidForm(), "score", "-5")},
      {"a score past the maximum", With(ValidForm(), "score", "1001")},
      {"a score that is not a whole number", With(ValidForm(), "score", "1e3")},
      {"a score that overflows", With(ValidForm(), "score", "99999999999999999999")},
  };
  for (const Case& c : cases) EXPECT_EQ(Submit(c.form), std::make_pair(400, std::string("1"))) << c.what;
  // The body tells the two client errors apart: "1" for a bad field, "2" for a team that is not
  // known. The name must match in full, as "Sion" is only the start of an imported one.
  EXPECT_EQ(Submit(With(ValidForm(), "team", "Sion")), std::make_pair(400, std::string("2")));
  EXPECT_EQ(Submit(With(ValidForm(), "pseudo", "Zoë")).first, 200) << "letters beyond ASCII are text";
  EXPECT_EQ(Submit(With(ValidForm(), "score", "1000")).first, 200);

  const std::string token = FetchToken();
  // The pseudonym alone is as long as the largest body allowed, so the other fields and the
  // multipart framing push the request over the limit.
  const std::string huge(settings.maxBodyBytes, 'x');
  EXPECT_EQ(Post(With(ValidForm(), "pseudo", huge), token, token), std::make_pair(413, std::string("1")));
}

TEST_P(ServerTest, SubmissionsPerAddressAreLimitedAfterTheBurst) {
  settings.submissionsPerMinute = 1;
  settings.submissionBurst = 3;
  // The caller's address now comes from X-Forwarded-For. Otherwise both senders would share the
  // loopback's allowance and the last post would be refused.
  settings.behindProxy = true;
  Start();
  const std::string token = FetchToken();
  const httplib::Headers fromA{{"X-Forwarded-For", "198.51.100.1, 203.0.113.7"}};
  const httplib::Headers fromB{{"X-Forwarded-For", "203.0.113.8"}};
  // The burst of 3 is used up here. At one per minute the next post would have to wait about a
  // minute, so the test must run faster than that.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Post(ValidForm(), token, token, fromA).first, 200) << i;
  EXPECT_EQ(Post(ValidForm(), token, token, fromA), std::make_pair(429, std::string("1")));
  EXPECT_EQ(Post(ValidForm(), token, token, fromB).first, 200) << "another address has its own allowance";
}

TEST_P(ServerTest, TheFourListsAnswerBestFirstWithTheirMembers) {
  Start();
  Submit(ValidForm());
  Submit(With(With(With(ValidForm(), "email", "bob@x.ch"), "pseudo", "Bob"), "score", "300"));
  // Only the e-mail, team and score differ from the first form; the pseudonym is "Ann" again. The
  // three rows expected below show that players are told apart by e-mail.
  Submit(With(With(With(ValidForm(), "email", "cy@x.ch"), "team", "Sion\\Valais"), "score", "50"));

  const nlohmann::json teams = GetJson("/getTeam/LevelCity/");
  ASSERT_EQ(teams["leaderboard"].size(), 2u);
  EXPECT_EQ(teams["leaderboard"][0]["sport"], "Basketball");
  EXPECT_EQ(teams["leaderboard"][1]["name"], "Sion\\Valais");

  const nlohmann::json players = GetJson("/getLeaderboard/LevelCity/")["leaderboard"];
  ASSERT_EQ(players.size(), 3u);
  // The whole object is compared, so a member added to the reply fails here as well as a missing
  // one.
  EXPECT_EQ(players[0], (nlohmann::json{{"pseudo", "Bob"}, {"score", 300}, {"email", "bob@x.ch"}}));
  EXPECT_EQ(players[1]["pseudo"], "Ann");
  EXPECT_EQ(players[2]["score"], 50);

  const nlohmann::json ranking = GetJson("/getTeamLeaderboard/LevelCity/")["leaderboard"];
  ASSERT_EQ(ranking.size(), 2u);
  EXPECT_EQ(ranking[0]["name"], "Lions");
  // Bob's 300 and Ann's 120 add up to 420.
  EXPECT_EQ(ranking[0]["score"], 420);
  EXPECT_EQ(ranking[1]["score"], 50);

  const std::string lions = std::to_string(TeamId("Lions"));
  const nlohmann::json members = GetJson("/getTeamPlayerLeaderboard/LevelCity/" + lions)["leaderboard"];
  ASSERT_EQ(members.size(), 2u);
  // This list gives the player's pseudonym as "name", where the level's list calls it "pseudo".
  EXPECT_EQ(members[0], (nlohmann::json{{"name", "Bob"}, {"score", 300}, {"email", "bob@x.ch"}}));

  // A known level without scores is an empty list with status 200, while an unknown level or a
  // team id that is not a number is a 404 without a list.
  EXPECT_TRUE(GetJson("/getLeaderboard/LevelLake/")["leaderboard"].empty());
  EXPECT_FALSE(GetJson("/getLeaderboard/LevelMoon/", 404).contains("leaderboard"));
  EXPECT_FALSE(GetJson("/getTeamPlayerLeaderboard/LevelCity/x1", 404).contains("leaderboard"));
  service.reset();  // its worker threads end, and with them the last log lines
  const std::string log = [&] {
    std::ifstream in(folder.path() / "access.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  EXPECT_NE(log.find(R"("path":"/getLeaderboard/LevelMoon/","refused":"unknown level")"), std::string::npos) << log;
  EXPECT_EQ(log.find("bob@x.ch"), std::string::npos) << "the access log names no e-mail address";
}

// Each TEST_P above runs once per backend, with the backend's name at the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ServerTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& backend) { return std::string(BackendName(backend.param)); });

TEST(ServerFailureTest, AStoreThatFailsAnswers500AndTheServiceGoesOn) {
  TempDir folder;
  std::string whyNot;
  // For SQLite MakeStore does not return null, so the result is used without a check.
  std::unique_ptr<LeaderboardStore> store = MakeStore(Backend::Sqlite, folder, whyNot);
  store->ImportTeams({{"Basketball", "Lions"}});
  ServiceSettings settings;
  RunningService service(settings, *store, folder.path() / "access.log");
  // The history table goes missing under the service's feet: the submission's transaction fails whole.
  sqlite3* db = nullptr;
  // A second connection to the file that MakeStore opened, which is why this test is tied to
  // SQLite.
  ASSERT_EQ(sqlite3_open((folder.path() / "board.sqlite3").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DROP TABLE submissions", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  httplib::Client client("127.0.0.1", service.port());
  auto token = client.Get("/submitScore/");
  ASSERT_TRUE(token);
  const std::string cookie = token->get_header_value("Set-Cookie");
  const std::string value = cookie.substr(10, cookie.find(';') - 10);
  httplib::MultipartFormDataItems items;
  for (const auto& [name, text] : ValidForm()) items.push_back({name, text, "", ""});
  auto reply = client.Post("/submitScore/", {{"Cookie", "csrftoken=" + value}, {"X-CSRFToken", value}}, items);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 500);
  EXPECT_TRUE(store->Players("LevelCity", 10).empty()) << "the failed transaction left no player row";
  // The same service is asked again after the 500, to show that one failed request does not end
  // it.
  auto list = client.Get("/getLeaderboard/LevelCity/");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->status, 200);
}

}  // namespace
}  // namespace leaderboard::test
