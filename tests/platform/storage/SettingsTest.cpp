/*
 * Checks how deployment settings are merged from a defaults file and the user's file, how the
 * admin password is hashed and stored, and where saves and settings are placed. The settings tests
 * write both files to a temporary folder and then construct DeploymentSettings, which reads them
 * and logs its warnings in the constructor; the files, their permissions and the log capture must
 * therefore be ready before it. ScopedEnv guards the variables that would otherwise let the
 * developer's own environment decide a result.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/assets/DataTestSupport.hpp"
#include "platform/storage/AdminPassword.hpp"
#include "platform/storage/DeploymentSettings.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

// The port is a string, as it is in the JSON. The secrets have no field here because they are read
// through their own accessors.
struct AdminSection {
  std::string emailSender;
  std::string smtpHost;
  std::string smtpPort;
  template <class V>
  void Fields(V& v) {
    v("emailSender", emailSender);
    v("smtpHost", smtpHost);
    v("smtpPort", smtpPort);
  }
};

// Sets an environment variable for the scope of a test and puts the old value back.
class ScopedEnv {
 public:
  // A null value removes the variable for the scope, which differs from setting it to an empty
  // string.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before the variable changes, since setenv and unsetenv may
    // invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    // An empty optional means the variable did not exist, so it is removed again rather than left
    // behind with an empty value.
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name has to outlive the guard.
  const char* name_;
  std::optional<std::string> old_;
};

const std::string kDefaults = R"({"online": {"serverAddress": "https://scores.example/"},
  "admin": {"emailSender": "kiosk@example", "smtpHost": "smtp.example", "smtpPort": "587"}})";

TEST(DeploymentSettings, TheUsersFileOverridesTheDefaultsMemberByMember) {
  TempFolder folder;
  const auto defaults = folder.Write("data/settings.json", kDefaults);
  // Overlaps the defaults in admin.smtpHost alone. The merged section therefore takes mail.local
  // from here and keeps the sender and port 587 from the defaults; replacing whole sections would
  // lose those two.
  const auto user = folder.Write("config/settings.json",
                                 R"({"admin": {"smtpHost": "mail.local", "passwordHash": "$argon2id$x",
                                     "smtpPassword": "hunter2"}, "extra": {"on": true}})");
  // The variable takes precedence over the file, so one set on the developer's machine would hide
  // the file's password from the checks below.
  ScopedEnv noEnv(DeploymentSettings::kSmtpPasswordVariable, nullptr);
  LogCapture log;
  DeploymentSettings settings(defaults, user);
  const AdminSection admin = settings.Read<AdminSection>("admin");
  EXPECT_EQ(admin.emailSender, "kiosk@example");
  EXPECT_EQ(admin.smtpHost, "mail.local");
  EXPECT_EQ(admin.smtpPort, "587");
  EXPECT_EQ(settings.Section("online")["serverAddress"], "https://scores.example/");
  EXPECT_EQ(settings.Section("extra")["on"], true);
  // A section found in neither file reads as empty, so callers need no check for its existence.
  EXPECT_TRUE(settings.Section("nothing").empty());
  // Secrets stay out of the sections, where a dump or a log line could show them.
  EXPECT_FALSE(settings.Section("admin").contains("passwordHash"));
  EXPECT_FALSE(settings.Section("admin").contains("smtpPassword"));
  EXPECT_EQ(settings.adminPasswordHash(), "$argon2id$x");
  EXPECT_EQ(settings.smtpPassword(), "hunter2");
  {
    // Set after the settings were constructed, which shows that the variable is looked up at each
    // call. When this inner guard ends, the variable is unset again, as the outer one left it.
    ScopedEnv env(DeploymentSettings::kSmtpPasswordVariable, "from-env");
    EXPECT_EQ(settings.smtpPassword(), "from-env");
  }
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

TEST(DeploymentSettings, SecretsInTheShippedDefaultsAndAMalformedUserFileAreIgnored) {
  TempFolder folder;
  const auto defaults = folder.Write("settings.json", R"({"admin": {"smtpHost": "smtp.example",
                                                          "passwordHash": "$argon2id$shipped", "smtpPassword": "p"}})");
  // Cut off right after the key, so there is no host to take from this file and the default one
  // must stand.
  const auto user = folder.Write("user.json", R"({"admin": {"smtpHost": )");
  ScopedEnv noEnv(DeploymentSettings::kSmtpPasswordVariable, nullptr);
  LogCapture log;
  DeploymentSettings settings(defaults, user);
  // The defaults do hold a hash, but secrets count only when they come from the user's file or,
  // for the SMTP password, the environment.
  EXPECT_TRUE(settings.adminPasswordHash().empty());
  EXPECT_TRUE(settings.smtpPassword().empty());
  EXPECT_EQ(settings.Section("admin")["smtpHost"], "smtp.example");
  EXPECT_EQ(log.Count("holds admin.passwordHash"), 1);
  EXPECT_EQ(log.Count("holds admin.smtpPassword"), 1);
  EXPECT_EQ(log.Count("user.json:1: malformed JSON"), 1);
  EXPECT_EQ(TempFolder::Read(user), R"({"admin": {"smtpHost": )");
  // No password set: the panel stays closed.
  EXPECT_FALSE(settings.VerifyAdminPassword(""));
}

TEST(AdminPassword, OnlyTheRightPasswordMatchesItsHash) {
  const std::optional<std::string> hash = AdminPassword::Hash("s3cret kiosk");
  ASSERT_TRUE(hash);
  // Searching backwards from position 0 can match at the start only, which makes this a prefix
  // test.
  EXPECT_EQ(hash->rfind("$argon2id$", 0), 0u);
  EXPECT_EQ(hash->find("s3cret"), std::string::npos);
  EXPECT_NE(*AdminPassword::Hash("s3cret kiosk"), *hash);  // salted
  EXPECT_TRUE(AdminPassword::Verify("s3cret kiosk", *hash));
  // Near misses: one letter in another case, a trailing space, nothing at all, and a correct
  // beginning.
  for (const char* wrong : {"s3cret kiosK", "s3cret kiosk ", "", "s3cret"})
    EXPECT_FALSE(AdminPassword::Verify(wrong, *hash));
  // A stored value that is not a hash must simply fail to match, whether it is empty, the password
  // itself in plain text, or 500 dollar signs.
  EXPECT_FALSE(AdminPassword::Verify("s3cret kiosk", ""));
  EXPECT_FALSE(AdminPassword::Verify("s3cret kiosk", "s3cret kiosk"));
  EXPECT_FALSE(AdminPassword::Verify("x", std::string(500, '$')));
}

TEST(AdminPassword, StoringTheHashKeepsTheOtherSettingsAndOnlyTheOwnerCanReadTheFile) {
  TempFolder folder;
  const auto file = folder.Write("dashwell/settings.json", R"({"online": {"serverAddress": "https://x/"},
                                                              "admin": {"smtpPassword": "keep"}})");
  ::chmod(file.c_str(), 0644);
  const std::string hash = *AdminPassword::Hash("open sesame");
  std::string error;
  ASSERT_TRUE(AdminPassword::Store(file, hash, error)) << error;
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The file started out as 0644, so 0600 proves that Store tightened the mode rather than keeping
  // it. The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const std::string text = TempFolder::Read(file);
  EXPECT_EQ(text.find("open sesame"), std::string::npos);
  ScopedEnv noEnv(DeploymentSettings::kSmtpPasswordVariable, nullptr);
  // The defaults are an empty object, so everything read below must come from the file Store
  // rewrote, including the two settings that were there before.
  DeploymentSettings settings(folder.Write("defaults.json", "{}"), file);
  EXPECT_TRUE(settings.VerifyAdminPassword("open sesame"));
  EXPECT_FALSE(settings.VerifyAdminPassword("open sesame!"));
  EXPECT_EQ(settings.smtpPassword(), "keep");
  EXPECT_EQ(settings.Section("online")["serverAddress"], "https://x/");

  // A new file (and its folder) is made owner-only; a malformed one is left alone.
  const auto fresh = folder / "new/dashwell/settings.json";
  // Neither the folder nor its parent exists yet, so Store has to create the whole path.
  ASSERT_TRUE(AdminPassword::Store(fresh, hash, error)) << error;
  ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(fresh.parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  const auto broken = folder.Write("broken/settings.json", "{not json");
  LogCapture log;
  // Overwriting a file that cannot be parsed would discard whatever its owner had in it, so Store
  // reports an error and leaves the bytes alone.
  EXPECT_FALSE(AdminPassword::Store(broken, hash, error));
  EXPECT_NE(error.find("is not a settings file"), std::string::npos);
  EXPECT_EQ(TempFolder::Read(broken), "{not json");
}

TEST(StoragePaths, SavesGoToTheUsersDataFolderPerEditionUnlessAFolderIsGiven) {
  // A null pointer stands for an unset variable. The first four fields are the input, the last two
  // the expected folders.
  struct Case {
    const char* xdgData;
    const char* xdgConfig;
    const char* home;
    const char* dataDir;
    const char* saveFolder;
    const char* configFolder;
  };
  // In order: both XDG variables set; neither set, falling back to the folders under HOME;
  // relative XDG paths, which are ignored as if unset; an explicit data folder, which is used
  // without the edition appended and does not move the settings; and no variables at all, which
  // gives empty paths.
  const Case cases[] = {
      {"/x/data", "/x/config", "/home/p", "", "/x/data/dashwell/kiosk", "/x/config/dashwell"},
      {nullptr, nullptr, "/home/p", "", "/home/p/.local/share/dashwell/kiosk", "/home/p/.config/dashwell"},
      {"relative/data", "relative", "/home/p", "", "/home/p/.local/share/dashwell/kiosk", "/home/p/.config/dashwell"},
      {"/x/data", nullptr, "/home/p", "/saves/here", "/saves/here", "/home/p/.config/dashwell"},
      {nullptr, nullptr, nullptr, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdgData ? c.xdgData : "-") + " " + (c.home ? c.home : "-"));
    // All three variables are set or removed in every round, so no case inherits a value from the
    // one before.
    ScopedEnv data("XDG_DATA_HOME", c.xdgData), config("XDG_CONFIG_HOME", c.xdgConfig), home("HOME", c.home);
    EXPECT_EQ(StoragePaths::SaveFolder("kiosk", c.dataDir), std::filesystem::path(c.saveFolder));
    EXPECT_EQ(StoragePaths::ConfigFolder(), std::filesystem::path(c.configFolder));
  }
  ScopedEnv config("XDG_CONFIG_HOME", "/x/config");
  EXPECT_EQ(StoragePaths::SettingsFile(), std::filesystem::path("/x/config/dashwell/settings.json"));
  EXPECT_EQ(StoragePaths::SaveFile("/x/data/dashwell/web"), std::filesystem::path("/x/data/dashwell/web/save.sqlite3"));
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

// A warning needs both conditions, a secret in the file and read permission beyond the owner; the
// last two rows each lack one of them.
TEST(DeploymentSettings, AUsersFileWithASecretThatOthersCanReadIsWarnedAbout) {
  struct Row {
    const char* story;
    const char* admin;
    std::filesystem::perms mode;
    bool warned;
  };
  using P = std::filesystem::perms;
  const Row rows[] = {
      {"an SMTP password readable by everyone", R"({"smtpPassword": "hunter2"})",
       P::owner_read | P::owner_write | P::group_read | P::others_read, true},
      {"a password hash readable by the group", R"({"passwordHash": "$argon2id$x"})",
       P::owner_read | P::owner_write | P::group_read, true},
      {"a secret readable by its owner only", R"({"smtpPassword": "hunter2"})", P::owner_read | P::owner_write, false},
      {"no secret, readable by everyone", R"({"smtpHost": "mail.local"})",
       P::owner_read | P::owner_write | P::group_read | P::others_read, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.story);
    TempFolder folder;
    const auto defaults = folder.Write("data/settings.json", kDefaults);
    const auto user = folder.Write("config/settings.json", std::string(R"({"admin": )") + row.admin + "}");
    // Sets the exact mode whatever the umask gave the new file, and does so before the constructor
    // below looks at it.
    std::filesystem::permissions(user, row.mode);
    LogCapture log;
    DeploymentSettings settings(defaults, user);
    EXPECT_EQ(log.Count("can be read by other users"), row.warned ? 1 : 0);
    EXPECT_EQ(log.Count("hunter2"), 0) << "the secret itself reached the log";
  }
}

// A parser error usually quotes the text around the fault, and in these files that text is the
// password.
TEST(DeploymentSettings, AMalformedSettingsFileNeverQuotesItsSecretsInTheLog) {
  const char* files[] = {
      R"({"admin": {"smtpPassword": "hunter2)",            // cut inside the secret
      R"({"admin": {"smtpPassword": "hunter2" "x": 1}})",  // a comma missing after it
      R"({"admin": {"smtpPassword": hunter2}})",           // the secret without its quotes
  };
  for (const char* text : files) {
    SCOPED_TRACE(text);
    TempFolder folder;
    const auto defaults = folder.Write("data/settings.json", kDefaults);
    const auto user = folder.Write("config/settings.json", text);
    LogCapture log;
    DeploymentSettings settings(defaults, user);
    EXPECT_EQ(log.Count("malformed JSON"), 1);
    // Looks for "hunter" without its last character, so a quotation that was cut short inside the
    // secret is caught too.
    EXPECT_EQ(log.Count("hunter"), 0) << log.lines().back();
  }
}

}  // namespace
}  // namespace dw::test
