// The admin panel's mail: the sender over the platform's mail client, the admin view's send refusing, before
// anything is written or sent, what cannot work, and the form staff try mail settings with.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "admin/AdminView.hpp"
#include "admin/Example.hpp"
#include "admin/SimpleEmailSender.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/net/CurlSmtpClient.hpp"
#include "platform/storage/DeploymentSettings.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/SaveStore.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiWorld.hpp"
#include "support/LogCapture.hpp"
#include "support/LoopbackSmtpServer.hpp"

namespace dw::test {
namespace {

// The server and the mail settings are given the same pair. The password is also searched for in
// the raw save file at the end, so it must be a text that would not turn up there by chance.
constexpr const char* kUser = "kiosk@stand.test";
constexpr const char* kPassword = "c0rrect-h0rse";

TEST(SimpleEmailSender, AnAttachmentThatDoesNotExistIsLeftOutAndTheMailGoesWithoutIt) {
  LoopbackSmtpServer server({"starttls", kUser, kPassword, {}, false});
  ASSERT_TRUE(server.ok()) << server.problem();
  // Send is never handed this client, yet the completion must name it: while a client exists, the
  // sender finds it by itself.
  CurlSmtpClient client({});
  // The port and certificate come from the running server, so it has to be up before these are
  // filled in. The settings are static and stay set after the test.
  SimpleEmailSender::emailSettings = {"127.0.0.1", server.port(),          kUser,
                                      kPassword,   SmtpSecurity::StartTls, server.certificate()};
  LogCapture log;
  std::optional<AsyncCompletedResult> result;
  SmtpClient* from = nullptr;
  SimpleEmailSender::Send("staff@office.test", "Scores", "no file today", "/nonexistent/export.csv",
                          [&](SmtpClient* sender, const AsyncCompletedResult& r) {
                            from = sender;
                            result = r;
                          });
  // Nothing else here drives the client, so the loop polls it until the completion has run. The
  // limit turns a mail that never completes into a failed assertion instead of a hang, and the
  // short sleep keeps the loop from spinning.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!result && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->failed()) << result->error;
  EXPECT_EQ(from, &client);
  EXPECT_TRUE(log.Contains("SimpleEmail: Sending Email."));
  // A missing attachment is only logged; the result above still counts as a success.
  EXPECT_TRUE(log.Contains("/nonexistent/export.csv does not exist"));
  const std::vector<nlohmann::json> mails = server.Mails();
  ASSERT_EQ(mails.size(), 1u);
  ASSERT_EQ(mails[0]["parts"].size(), 1u) << "the text alone";
  EXPECT_EQ(mails[0]["parts"][0]["text"], "no file today");
}

TEST(SimpleEmailSender, WithoutAMailClientTheCompletionSaysSoAtOnce) {
  // The test only means something without a client, so it stops here if an earlier test left one
  // registered.
  ASSERT_EQ(Services::Find<SmtpClient>(), nullptr);
  std::optional<AsyncCompletedResult> result;
  // An optional around the pointer tells a completion called with a null sender from one that was
  // never called.
  std::optional<SmtpClient*> from;
  SimpleEmailSender::Send("staff@office.test", "Scores", "body", "",
                          [&](SmtpClient* sender, const AsyncCompletedResult& r) {
                            from = sender;
                            result = r;
                          });
  // Nothing is polled in this test, so the completion must have run inside Send itself.
  ASSERT_TRUE(result) << "no client: nothing to wait for";
  EXPECT_TRUE(result->cancelled);
  EXPECT_NE(result->error.find("no mail client"), std::string::npos);
  ASSERT_TRUE(from);
  EXPECT_EQ(*from, nullptr);
}

// Runs the admin view's send once for each unusable setting or recipient. Every case expects the
// same outcome, with nothing exported and the view ready for another try; only the logged reason
// differs.
TEST(AdminViewMail, SettingsOrARecipientThatCannotWorkEndTheSendAtOnceWithTheReasonAndNothingIsSent) {
  struct Case {
    const char* what;
    Json admin;
    const char* to;
    const char* reason;
  };
  // Every case starts from these working settings and spoils one thing, so the logged reason can
  // only come from that.
  const Json good = {{"emailSender", kUser}, {"smtpHost", "127.0.0.1"}, {"smtpPort", "2525"}};
  // Works on a copy, so the cases do not affect each other. A key that is absent from the base,
  // such as smtpSecurity, is added.
  auto with = [&](const char* key, const char* value) {
    Json admin = good;
    admin[key] = value;
    return admin;
  };
  // Blanks alone count as nothing typed, for the recipient and for the sender. "25x" must be
  // refused as a whole, not read as 25, and 70000 is above 65535, the highest TCP port, which
  // gives the same message as text that is no number.
  const Case cases[] = {
      {"no recipient", good, "  ", "no recipient is typed"},
      {"a recipient with words around it", good, "staff: s@office.test", "is not an e-mail address"},
      {"a port that is not a number", with("smtpPort", "25x"), "s@office.test", "'25x' is not a whole number"},
      {"a port out of range", with("smtpPort", "70000"), "s@office.test", "'70000' is not a whole number"},
      {"no server", with("smtpHost", ""), "s@office.test", "no mail server is set"},
      {"a plain connection asked for", with("smtpSecurity", "none"), "s@office.test", "mail never goes unencrypted"},
      {"no sender", with("emailSender", " "), "s@office.test", "no sender is set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder, settings and scene are made anew for each case, so no state carries over from
    // the one before.
    TempFolder folder;
    std::ofstream(folder.path() / "defaults.json") << Json{{"admin", c.admin}}.dump();
    DeploymentSettings settings(folder.path() / "defaults.json", {});
    UiWorld w;
    GameObject& panel = w.Element("Admin", {0, 0}, {600, 340});
    GameObject& field = w.Element("Recipient", {0, 0}, {300, 60}, &panel);
    field.AddComponent<ui::Image>();
    auto& input = field.AddComponent<ui::InputField>();
    input.textComponent = Ref<ui::Text>(w.Element("Text", {0, 0}, {280, 50}, &field).AddComponent<ui::Text>());
    GameObject& sendObject = w.Element("Send", {0, -100}, {200, 60}, &panel);
    sendObject.AddComponent<ui::Image>();
    auto& send = sendObject.AddComponent<ui::Button>();
    auto& view = panel.AddComponent<AdminView>();
    view.EmailRecever = Ref<ui::InputField>(input);
    view.sendButton = Ref<ui::Button>(send);
    input.SetTextQuietly(c.to);
    LogCapture log;
    // No mail client is created in this test, so the refusal has to come from the view's own
    // checks, with the case's reason and not the sender's message about a missing client.
    view.OnSendButtonPress();
    // After a refusal the view must be as it was before the press, so that staff can correct the
    // entry and press the button again.
    EXPECT_FALSE(view.sending());
    EXPECT_TRUE(send.interactable);
    EXPECT_TRUE(view.CSVLocation.empty()) << "no export was written";
    // One press logs one refusal. The assertion also stops an empty log here, before
    // lines().back() could be called on it.
    ASSERT_EQ(log.Count("Email not sent: "), 1);
    EXPECT_TRUE(log.Contains(c.reason)) << log.lines().back();
  }
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

/// The mail test form on its own, over a save store whose preferences it remembers its fields in.
struct MailTestForm {
  explicit MailTestForm(UiWorld& w) {
    GameObject& panel = w.Element("MailTest", {0, 0}, {900, 600});
    form = &panel.AddComponent<Example>();
    // Pairs the address of each field reference in the form with a name, so one loop can build the
    // inputs and bind them. A new input on the form needs a row here, or its reference stays unset
    // in these tests.
    const std::pair<Ref<ui::InputField>*, const char*> fields[] = {{&form->SMTPClient, "SMTPClient"},
                                                                   {&form->SMTPPort, "SMTPPort"},
                                                                   {&form->UserName, "UserName"},
                                                                   {&form->UserPass, "UserPass"},
                                                                   {&form->To, "To"},
                                                                   {&form->Subject, "Subject"},
                                                                   {&form->Body, "Body"},
                                                                   {&form->AttachFile, "AttachFile"}};
    float y = 250;
    for (const auto& [field, name] : fields) {
      // y drops before it is used: the first field sits at 190 and the eighth at -230. With 60
      // between centres and a height of 50, the fields do not overlap each other.
      GameObject& object = w.Element(name, {0, y -= 60}, {600, 50}, &panel);
      object.AddComponent<ui::Image>();
      auto& input = object.AddComponent<ui::InputField>();
      input.textComponent = Ref<ui::Text>(w.Element("Text", {0, 0}, {580, 40}, &object).AddComponent<ui::Text>());
      *field = Ref<ui::InputField>(input);
    }
    form->resultText = Ref<ui::Text>(w.Element("Result", {0, -260}, {800, 40}, &panel).AddComponent<ui::Text>());
  }
  // Belongs to the scene, so it is valid only while the UiWorld passed to the constructor lives.
  Example* form = nullptr;
};

TEST(ExampleForm, ItRemembersWhatWasTypedButThePasswordAndSendsWithIt) {
  LoopbackSmtpServer server({"starttls", kUser, kPassword, {}, false});
  ASSERT_TRUE(server.ok()) << server.problem();
  TempFolder folder;
  // The form has no field for a certificate, so the one that vouches for the test server comes
  // from the settings.
  std::ofstream(folder.path() / "defaults.json") << Json{{"admin", {{"smtpCaFile", server.certificate()}}}}.dump();
  DeploymentSettings settings(folder.path() / "defaults.json", {});
  // The text has a letter outside ASCII and CR LF line ends, so the byte comparison at the end
  // would catch a change of encoding or of line breaks on the way.
  const std::filesystem::path attachment = folder.Write("scores.csv", "Pseudo;Email\r\nZoë;z@b.ch\r\n\r\n");
  // Held by pointer so that both can be closed in the middle of the test, before the same file is
  // opened again.
  auto store = std::make_unique<SaveStore>(folder.path() / "save.sqlite3");
  auto preferences = std::make_unique<Preferences>(*store);
  preferences->SetString("SMTPClient", "mail.example");
  preferences->SetString("To", "staff@office.test");
  CurlSmtpClient client({});
  {
    // The scene lives in its own block, so the form is gone before the preferences and the store
    // under it are closed.
    UiWorld w;
    MailTestForm test(w);
    Example& form = *test.form;
    w.Step();
    EXPECT_EQ(form.SMTPClient->text(), "mail.example") << "filled from the preferences";
    EXPECT_EQ(form.To->text(), "staff@office.test");
    EXPECT_EQ(form.UserPass->text(), "");

    // The spaces around the host are deliberate: the send must work in spite of them, while the
    // remembered value keeps them.
    form.SMTPClient->SetTextQuietly(" 127.0.0.1 ");
    form.SMTPPort->SetTextQuietly("25x");
    form.UserName->SetTextQuietly(kUser);
    form.UserPass->SetTextQuietly(kPassword);
    form.Subject->SetTextQuietly("Try");
    form.Body->SetTextQuietly("a test of the settings");
    form.AttachFile->SetTextQuietly(attachment.string());
    // The first try fails on the port alone. The other fields keep their values, so the second try
    // below changes nothing but the port.
    form.sendEmail();
    EXPECT_FALSE(form.sending()) << "a port that is not a number sends nothing";
    EXPECT_NE(form.resultText->text.find("the port '25x' is not a whole number"), std::string::npos)
        << form.resultText->text;

    form.SMTPPort->SetTextQuietly(std::to_string(server.port()));
    form.sendEmail();
    // Without this check a send refused at once would skip the wait loop and only show up later as
    // a wrong result text.
    ASSERT_TRUE(form.sending());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (form.sending() && std::chrono::steady_clock::now() < deadline) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(form.resultText->text, "Email successfully sent.");
    const std::vector<nlohmann::json> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["headers"]["Subject"], "Try");
    // The body comes first and the attachment second. The server has stored the attachment as a
    // file, which is compared with the original byte for byte.
    ASSERT_EQ(mails[0]["parts"].size(), 2u);
    EXPECT_EQ(LoopbackSmtpServer::ReadFile(mails[0]["parts"][1]["file"].get<std::string>()),
              TempFolder::Read(attachment));
  }  // the form goes with its scene, as when the game closes

  // The preferences were built on the store, so they go first. Opening the file again then proves
  // that the values reached the disk and were not just held in memory.
  preferences.reset();
  store.reset();
  SaveStore reopened(folder.path() / "save.sqlite3");
  Preferences remembered(reopened);
  // The host is stored with its spaces, and the port is the corrected one, not the refused "25x".
  EXPECT_EQ(remembered.GetString("SMTPClient"), " 127.0.0.1 ") << "kept as typed";
  EXPECT_EQ(remembered.GetString("SMTPPort"), std::to_string(server.port()));
  EXPECT_EQ(remembered.GetString("UserName"), kUser);
  EXPECT_EQ(remembered.GetString("Subject"), "Try");
  EXPECT_EQ(remembered.GetString("AttachFile"), attachment.string());
  EXPECT_FALSE(remembered.Has("UserPass"));
  // Has only rules out one key. Searching the raw bytes of the database file also covers the
  // password being stored under another key or inside another value.
  EXPECT_EQ(TempFolder::Read(folder.path() / "save.sqlite3").find(kPassword), std::string::npos)
      << "the password is nowhere in the save file";
}

}  // namespace
}  // namespace dw::test
