// The desktop HTTP client: where plain HTTP may go, and when a refused request completes.
#include <gtest/gtest.h>

#include "platform/net/CurlHttpClient.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

TEST(CurlHttpClientTest, PlainHttpGoesOnlyToThisMachine) {
  struct Case {
    const char* url;
    bool loopback;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8080/", true},
      {"http://127.1.2.3/x", true},
      {"http://localhost:8080/", true},
      {"http://[::1]:8080/", true},
      {"http://192.168.1.10/", false},
      {"http://scores.example/", false},
      {"http://127.0.0.1.evil.example/", false},
      {"http://localhost.evil.example/", false},
      {"not a url", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsLoopbackUrl(c.url), c.loopback) << c.url;
}

TEST(CurlHttpClientTest, ARefusedRequestCompletesAtTheNextPollWithTheReasonAndSendsNothing) {
  CurlHttpClient client({});
  LogCapture log;
  std::shared_ptr<HttpExchange> plain = client.Send({"GET", "http://192.0.2.1/getTeam/LevelCity/", {}, {}});
  std::shared_ptr<HttpExchange> malformed = client.Send({"GET", "submitScore/", {}, {}});
  // The host here is the loopback, so it is the scheme alone that gets this one refused.
  std::shared_ptr<HttpExchange> ftp = client.Send({"GET", "ftp://127.0.0.1/x", {}, {}});
  EXPECT_FALSE(plain->done()) << "an exchange never completes inside Send";
  EXPECT_EQ(client.openTransfers(), 0u) << "nothing was started";
  // One Poll has to finish all three refusals, since no transfer was opened that could complete
  // them later.
  client.Poll();
  for (const auto& exchange : {plain, malformed, ftp}) {
    ASSERT_TRUE(exchange->done());
    EXPECT_FALSE(exchange->response().replied);
    EXPECT_FALSE(exchange->response().error.empty());
  }
  EXPECT_NE(plain->response().error.find("only HTTPS"), std::string::npos) << plain->response().error;
  EXPECT_TRUE(log.Contains("192.0.2.1"));
}

TEST(CurlHttpClientTest, HeadersAreFoundWhateverTheirCase) {
  HttpResponse response;
  response.headers = {{"Content-Type", "text/plain"}, {"set-cookie", "csrftoken=a; Path=/"}, {"Set-Cookie", "b=2"}};
  // Both cookie headers match once case is ignored, so the earlier entry in the list decides.
  EXPECT_EQ(response.Header("Set-Cookie"), "csrftoken=a; Path=/") << "the first of that name";
  EXPECT_EQ(response.Header("CONTENT-TYPE"), "text/plain");
  // An absent header reads as an empty string, so a caller cannot tell it from one sent empty.
  EXPECT_EQ(response.Header("X-CSRFToken"), "");
}

}  // namespace
}  // namespace dw::test
