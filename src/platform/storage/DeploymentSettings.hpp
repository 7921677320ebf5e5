#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Services.hpp"

namespace dw {

/// The deployment's settings (the online service's address, the kiosk's administration settings): the
/// defaults shipped in data/settings/settings.json, overridden member by member by the user's settings file
/// ($XDG_CONFIG_HOME/dashwell/settings.json). Secrets, the admin password's hash and the SMTP password, are
/// taken only from the user's file or the environment, are kept apart from the sections, and never logged.
class DeploymentSettings {
  // First, so it is provided before its members are built and until they are gone.
  ProvidedService<DeploymentSettings> provided_{*this};

 public:
  /// Reads both files; a missing user file is normal, a malformed one is logged and ignored (and left alone).
  DeploymentSettings(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile);

  /// A section ("online", "admin") without its secrets; an empty object when there is none.
  [[nodiscard]] const Json& Section(std::string_view name) const;
  /// A section read into a record through its Fields list (members it does not know are ignored).
  template <class T>
  [[nodiscard]] T Read(std::string_view section) const;

  /// The admin password's Argon2id hash; empty when none is set (the admin panel then stays closed).
  [[nodiscard]] const std::string& adminPasswordHash() const { return adminPasswordHash_; }
  /// Checks a typed password against the stored hash (constant time).
  [[nodiscard]] bool VerifyAdminPassword(std::string_view password) const;
  /// $DASHWELL_SMTP_PASSWORD when set, else the user's file's admin.smtpPassword; empty when neither has one.
  [[nodiscard]] std::string smtpPassword() const;
  [[nodiscard]] const std::filesystem::path& userFile() const { return userFile_; }

  /// The environment variable that can carry the SMTP password.
  static constexpr const char* kSmtpPasswordVariable = "DASHWELL_SMTP_PASSWORD";

 private:
  Json settings_ = Json::object();
  std::filesystem::path userFile_;
  std::string adminPasswordHash_;
  std::string smtpPassword_;
};

template <class T>
T DeploymentSettings::Read(std::string_view section) const {
  T value{};
  FieldContext context("settings section '" + std::string(section) + "'");
  context.reportUnknown = false;
  ReadValue(Section(section), value, context);
  return value;
}

}  // namespace dw
