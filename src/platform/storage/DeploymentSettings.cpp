#include "DeploymentSettings.hpp"

#include <cstdlib>
#include <system_error>

#include "AdminPassword.hpp"
#include "platform/engine/Log.hpp"

namespace dw {
namespace {
// Gives nullopt for a missing, unreadable, malformed or non-object file alike, so the caller
// simply skips it; required only decides whether a missing file is logged.
std::optional<Json> ReadSettingsFile(const std::filesystem::path& file, bool required) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    if (required) Log::Error("settings: ", file.string(), " is missing; built-in empty settings are used");
    return std::nullopt;
  }
  std::string text, error;
  if (!ReadFileText(file, text, error)) {
    Log::Error("settings: ", file.string(), " ", error, "; it is ignored");
    return std::nullopt;
  }
  std::optional<Json> json = ParseJsonText(text, file.string());
  if (json && !json->is_object()) {
    Log::Error("settings: ", file.string(), " must hold an object of sections; it is ignored");
    return std::nullopt;
  }
  return json;
}

// Takes a secret out of the admin section so that it never travels with the settings.
std::string TakeSecret(Json& settings, const char* name) {
  auto admin = settings.find("admin");
  if (admin == settings.end() || !admin->is_object()) return {};
  auto it = admin->find(name);
  if (it == admin->end()) return {};
  std::string value = it->is_string() ? it->get<std::string>() : std::string();
  admin->erase(it);
  return value;
}
// The user's file holds a secret: anyone else who can read it can read the SMTP password, or try passwords
// against the hash at leisure. The game still runs (the file is the staff's), but says how to close it.
void WarnIfOthersCanRead(const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::perms perms = std::filesystem::status(file, ec).permissions();
  if (ec) return;
  using P = std::filesystem::perms;
  if ((perms & (P::group_read | P::others_read)) == P::none) return;
  Log::Warning("settings: ", file.string(), " holds a secret and can be read by other users of this computer; ",
               "make it readable by its owner only (chmod 600 ", file.string(), ")");
}
}  // namespace

DeploymentSettings::DeploymentSettings(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile)
    : userFile_(userFile) {
  if (std::optional<Json> defaults = ReadSettingsFile(defaultsFile, true)) {
    settings_ = std::move(*defaults);
    // Shipped files are public: a secret found there is not used.
    for (const char* secret : {"passwordHash", "smtpPassword"})
      if (!TakeSecret(settings_, secret).empty())
        Log::Warning("settings: ", defaultsFile.string(), " holds admin.", secret,
                     ", which is only read from the user's settings file; it is ignored");
  }
  if (userFile.empty()) return;
  if (std::optional<Json> user = ReadSettingsFile(userFile, false)) {
    adminPasswordHash_ = TakeSecret(*user, "passwordHash");
    smtpPassword_ = TakeSecret(*user, "smtpPassword");
    if (!adminPasswordHash_.empty() || !smtpPassword_.empty()) WarnIfOthersCanRead(userFile);
    settings_.merge_patch(*user);
  }
}

const Json& DeploymentSettings::Section(std::string_view name) const {
  // The result is a reference, so the empty answer needs an object that outlives the call.
  static const Json kEmpty = Json::object();
  auto it = settings_.find(std::string(name));
  return it != settings_.end() && it->is_object() ? *it : kEmpty;
}

bool DeploymentSettings::VerifyAdminPassword(std::string_view password) const {
  if (adminPasswordHash_.empty()) {
    Log::Warning("admin: no administration password is set (run dashwell --set-admin-password)");
    return false;
  }
  return AdminPassword::Verify(password, adminPasswordHash_);
}

std::string DeploymentSettings::smtpPassword() const {
  // A variable that is set but empty counts as not set, and the user's file then decides.
  if (const char* value = std::getenv(kSmtpPasswordVariable); value && *value) return value;
  return smtpPassword_;
}

}  // namespace dw
