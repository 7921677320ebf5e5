// The desktop mail client against a real mail server on the loopback: what arrives, and how every failure ends.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "platform/net/CurlSmtpClient.hpp"
#include "support/LoopbackSmtpServer.hpp"

namespace dw::test {
namespace {

constexpr const char* kUser = "kiosk@stand.test";
constexpr const char* kPassword = "c0rrect-h0rse";

// Polls the client the way the frame loop does until the send completes (or a generous minute has passed).
std::optional<MailOutcome> SendAndWait(CurlSmtpClient& client, SmtpAccount account, MailMessage message) {
  std::optional<MailOutcome> outcome;
  // The callback writes into this function's local, and it is the Poll calls below that bring the
  // completion.
  client.Send(std::move(account), std::move(message), [&outcome](const MailOutcome& o) { outcome = o; });
  EXPECT_FALSE(outcome) << "a send never completes inside Send";
  // A steady clock keeps the limit at one minute even if the system time is changed during the
  // test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!outcome && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    if (!outcome) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Still empty when the minute ran out, which is why callers assert the optional before they read
  // it.
  return outcome;
}

// The server's own certificate goes in as the CA file, so verification succeeds against a
// certificate that no system store knows. Clearing that field is how a later case makes
// verification fail.
SmtpAccount AccountOf(const LoopbackSmtpServer& server, SmtpSecurity security = SmtpSecurity::StartTls) {
  return {"127.0.0.1", server.port(), security, kUser, kPassword, server.certificate()};
}

// The sender equals the login, and the attachment path is left empty, so a test that wants a file
// sets it itself.
MailMessage Message(const std::string& to = "staff@office.test") {
  return {kUser, to, "Export", "InkBolt_Leaderboard.csv", {}, "text/csv; charset=utf-8"};
}

// A loopback port nothing listens on (taken from the system, then let go).
int ClosedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port stays zero from the initialiser, which asks the system to pick a free one at bind.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  // Reads back the port the system chose; it has to happen before the close, while the socket is
  // still bound.
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  close(fd);
  // The port is stored in network byte order. Without the conversion, 8080 (0x1F90) would read as
  // 36895 (0x901F) on a little-endian machine.
  return ntohs(address.sin_port);
}

TEST(CurlSmtpClientTest, TheMailArrivesEncryptedWithItsHeadersAndTheAttachmentByteForByte) {
  // Quotes, separators, a line break inside a field, letters beyond ASCII and the closing empty line.
  const std::string csv =
      "Pseudo;Email;NPA;LevelName;Score;Time\r\n\"a;b\"\"c\";a@b.ch;1000;LevelCity;42;2027/01/03-02:24:06\r\n"
      "Zoë;z@b.ch;1200;LevelCity;7;2027/01/03-02:25:00\r\n\r\n";
  struct Case {
    const char* tls;
    SmtpSecurity security;
  };
  // The same mail goes once over a connection upgraded by STARTTLS and once over one encrypted
  // from the start. Each round has its own server, so the counts of one login and one mail below
  // hold for both.
  for (const Case& c : {Case{"starttls", SmtpSecurity::StartTls}, Case{"implicit", SmtpSecurity::ImplicitTls}}) {
    SCOPED_TRACE(c.tls);
    LoopbackSmtpServer server({c.tls, kUser, kPassword, {}, false});
    ASSERT_TRUE(server.ok()) << server.problem();
    const std::filesystem::path file = server.folder() / "InkBolt_Leaderboard_Stand-alone_03-01-2027-02-24-06.csv";
    // Binary mode keeps the \r\n pairs as they are. The temporary stream is closed at the end of
    // this statement, so the file is complete before the client reads it.
    std::ofstream(file, std::ios::binary) << csv;
    CurlSmtpClient client({});
    MailMessage message = Message();
    // The dash and the ë lie outside ASCII, so the subject has to be encoded for the header and
    // still read the same once the server has parsed it.
    message.subject = "Scores du stand – Zoë";
    message.body = file.filename().string();
    message.attachment = file;

    const std::optional<MailOutcome> outcome = SendAndWait(client, AccountOf(server, c.security), message);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->sent) << outcome->error;
    // Completion also takes the send off the client's books; it does not linger until the client
    // is destroyed.
    EXPECT_EQ(client.sendsUnderWay(), 0u);

    const std::vector<nlohmann::json> logins = server.Logins();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["login"], kUser);
    EXPECT_TRUE(logins[0]["right"].get<bool>());
    EXPECT_TRUE(logins[0]["encrypted"].get<bool>()) << "the login travels inside TLS";

    const std::vector<nlohmann::json> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    const nlohmann::json& mail = mails[0];
    EXPECT_TRUE(mail["encrypted"].get<bool>());
    EXPECT_EQ(mail["mailFrom"], kUser);
    EXPECT_EQ(mail["rcptTos"], nlohmann::json::array({"staff@office.test"}));
    EXPECT_EQ(mail["headers"]["From"], kUser);
    EXPECT_EQ(mail["headers"]["To"], "staff@office.test");
    EXPECT_EQ(mail["headers"]["Subject"], "Scores du stand – Zoë");
    EXPECT_TRUE(mail["headers"].contains("Date"));
    EXPECT_TRUE(mail["headers"].contains("Message-ID"));
    // A mail with an attachment is a multipart container, and the order of its parts is fixed:
    // readable text first, then the file.
    EXPECT_NE(mail["headers"]["Content-Type"].get<std::string>().find("multipart/mixed"), std::string::npos);
    ASSERT_EQ(mail["parts"].size(), 2u);
    const nlohmann::json& body = mail["parts"][0];
    EXPECT_EQ(body["type"], "text/plain");
    EXPECT_EQ(body["text"], file.filename().string());
    const nlohmann::json& attached = mail["parts"][1];
    EXPECT_EQ(attached["type"], "text/csv");
    EXPECT_EQ(attached["charset"], "utf-8");
    // Base64 carries the file as bytes, so neither the closing empty line nor the ë can be altered
    // on the way; the comparison with csv below depends on that.
    EXPECT_EQ(attached["encoding"], "base64");
    EXPECT_EQ(attached["disposition"], "attachment");
    EXPECT_EQ(attached["filename"], file.filename().string());
    EXPECT_EQ(LoopbackSmtpServer::ReadFile(attached["file"].get<std::string>()), csv);
    // Searches the whole mail as received, headers included, not just the parsed fields.
    EXPECT_EQ(server.RawMail(0).find(kPassword), std::string::npos);
  }
}

TEST(CurlSmtpClientTest, EveryFailureCompletesWithAClearReasonAndNothingIsDelivered) {
  struct Case {
    const char* what;
    LoopbackSmtpServer::Setup server;
    // Spoils one thing in an otherwise working setup, so the reason reported can only come from
    // that. It may be null when the server's own setup is the fault, as in the case without TLS.
    std::function<void(SmtpAccount&, MailMessage&, CurlSmtpClient::Options&)> change;
    const char* reason;
    // Tells how far the conversation got: true only where the failure comes at the login or after
    // it.
    bool loginReachesServer;
  };
  // The first two cases fail after encryption is up, so the server sees a login. The other five
  // end earlier: no connection, no answer, no TLS, no verified certificate or no readable
  // attachment. The silent server's case shortens the timeout to 1500 ms, well inside the minute
  // that SendAndWait allows.
  const Case cases[] = {
      {"a wrong password",
       {"starttls", kUser, kPassword, {}, false},
       [](SmtpAccount& a, MailMessage&, CurlSmtpClient::Options&) { a.password = "wrong-horse"; },
       "refused the login of kiosk@stand.test",
       true},
      {"a refused recipient",
       {"starttls", kUser, kPassword, {"gone@office.test"}, false},
       [](SmtpAccount&, MailMessage& m, CurlSmtpClient::Options&) { m.to = "gone@office.test"; },
       "refused the recipient gone@office.test",
       true},
      {"a dead server",
       {"starttls", kUser, kPassword, {}, false},
       [](SmtpAccount& a, MailMessage&, CurlSmtpClient::Options&) { a.port = ClosedPort(); },
       "could not be reached",
       false},
      {"a server that never answers",
       {"starttls", kUser, kPassword, {}, true},
       [](SmtpAccount&, MailMessage&, CurlSmtpClient::Options& o) { o.timeout = std::chrono::milliseconds(1500); },
       "did not answer in time",
       false},
      {"a server without TLS", {"none", kUser, kPassword, {}, false}, nullptr, "offers no encrypted connection", false},
      {"a certificate nobody vouches for",
       {"starttls", kUser, kPassword, {}, false},
       [](SmtpAccount& a, MailMessage&, CurlSmtpClient::Options&) { a.caFile.clear(); },
       "certificate could not be verified",
       false},
      {"an attachment that cannot be read",
       {"starttls", kUser, kPassword, {}, false},
       [](SmtpAccount&, MailMessage& m, CurlSmtpClient::Options&) { m.attachment = "/nonexistent/export.csv"; },
       "could not be read",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new server for each case keeps its lists of logins and mails free of what earlier cases
    // left behind.
    LoopbackSmtpServer server(c.server);
    ASSERT_TRUE(server.ok()) << server.problem();
    SmtpAccount account = AccountOf(server);
    MailMessage message = Message();
    CurlSmtpClient::Options options;
    // Has to run before the client is built, because the options are handed over in its
    // constructor.
    if (c.change) c.change(account, message, options);
    CurlSmtpClient client(options);
    const std::optional<MailOutcome> outcome = SendAndWait(client, account, message);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->sent);
    EXPECT_NE(outcome->error.find(c.reason), std::string::npos) << outcome->error;
    EXPECT_EQ(outcome->error.find(kPassword), std::string::npos) << "the password is never in a message";
    EXPECT_TRUE(server.Mails().empty());
    // Compares emptiness with the negated flag: a login must be there when one is expected and
    // must be absent otherwise.
    EXPECT_EQ(server.Logins().empty(), !c.loginReachesServer) << "no credentials reach a server before TLS";
  }
}

TEST(CurlSmtpClientTest, ASendThatCannotStartCompletesAtTheNextPollWithTheReason) {
  LoopbackSmtpServer server({"starttls", kUser, kPassword, {}, false});
  ASSERT_TRUE(server.ok()) << server.problem();
  struct Case {
    const char* what;
    std::function<void(SmtpAccount&, MailMessage&)> change;
    const char* reason;
  };
  // Each entry spoils one field that would end up in the URL or in an SMTP command. A slash ends
  // the host part of a URL, and a line break ends an SMTP command, so the text after it would be
  // taken as a command of its own. Such values are turned down before a connection is made.
  const Case cases[] = {
      {"no server", [](SmtpAccount& a, MailMessage&) { a.host.clear(); }, "no mail server is set"},
      {"a host that would change the URL", [](SmtpAccount& a, MailMessage&) { a.host = "127.0.0.1/x?y@evil.test"; },
       "is not a host name"},
      {"no port", [](SmtpAccount& a, MailMessage&) { a.port = 0; }, "is not a port"},
      {"a recipient smuggling a command",
       [](SmtpAccount&, MailMessage& m) { m.to = "staff@office.test>\r\nRCPT TO:<thief@evil.test"; },
       "is not one e-mail address"},
      {"two recipients", [](SmtpAccount&, MailMessage& m) { m.to = "a@office.test, b@office.test"; },
       "is not one e-mail address"},
      {"no sender", [](SmtpAccount&, MailMessage& m) { m.from.clear(); }, "the sender"},
  };
  // One client serves all the cases, so a refused send must leave it able to take the next one.
  CurlSmtpClient client({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmtpAccount account = AccountOf(server);
    MailMessage message = Message();
    c.change(account, message);
    // Declared inside the loop so that each case starts empty and cannot pass on the outcome of
    // the one before.
    std::optional<MailOutcome> outcome;
    client.Send(account, message, [&outcome](const MailOutcome& o) { outcome = o; });
    EXPECT_FALSE(outcome);
    client.Poll();
    ASSERT_TRUE(outcome);
    // A send that never started is marked as cancelled in addition to carrying its reason.
    EXPECT_TRUE(outcome->cancelled);
    EXPECT_NE(outcome->error.find(c.reason), std::string::npos) << outcome->error;
  }
  // A working server was listening throughout, so empty lists mean that none of the sends got as
  // far as a login.
  EXPECT_TRUE(server.Logins().empty());
  EXPECT_TRUE(server.Mails().empty());
}

TEST(CurlSmtpClientTest, ClosingTheClientEndsASendUnderWayWithoutItsCompletion) {
  // The last field makes this the server that accepts but never answers, so the send is still
  // waiting when the client goes.
  LoopbackSmtpServer server({"starttls", kUser, kPassword, {}, true});
  ASSERT_TRUE(server.ok()) << server.problem();
  // Lives outside the block because the callback refers to it and the client's destructor runs at
  // the closing brace.
  bool completed = false;
  {
    // Waited out, this send would take ten minutes: the test would hang.
    CurlSmtpClient client({std::chrono::milliseconds(10000), std::chrono::minutes(10)});
    client.Send(AccountOf(server), Message(), [&completed](const MailOutcome&) { completed = true; });
    // Gives the send real time to get going, so that the client is closed in the middle of it; no
    // Poll runs here, so no completion can be delivered.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(client.sendsUnderWay(), 1u);
  }
  // Reaching this line at all shows that the destructor did not wait for the ten-minute timeout;
  // the flag shows that it did not report the abandoned send either.
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace dw::test
