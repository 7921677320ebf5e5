#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

/// The administration password, kept only as an Argon2id hash (libsodium's password-hash string).
struct AdminPassword {
  /// The hash of `password`; nullopt if hashing failed (out of memory).
  static std::optional<std::string> Hash(std::string_view password);
  /// Whether `password` matches `hash`, compared in constant time; false for an empty or malformed hash.
  static bool Verify(std::string_view password, const std::string& hash);
  /// Writes `hash` as admin.passwordHash into the user's settings file, keeping its other settings. The file
  /// is replaced in one step and readable by its owner only. False, with the reason in `error`, when the
  /// existing file cannot be read (it is then left as it is) or the new one cannot be written.
  static bool Store(const std::filesystem::path& settingsFile, const std::string& hash, std::string& error);
  /// Overwrites a password held in memory, in a way the compiler does not remove.
  static void Wipe(std::string& password);
};

}  // namespace dw
