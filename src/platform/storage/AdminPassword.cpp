/*
 * Hashes and checks an administration password with libsodium, and writes the hash into a JSON
 * settings file. Hashing and checking both need libsodium initialised and report failure when it
 * is not. Storing reads the whole existing file, changes one member and replaces the file through
 * a temporary one, so a failure before the final rename leaves the old settings in place.
 */
#include "AdminPassword.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

#include "Database.hpp"
#include "platform/assets/Resources.hpp"

namespace dw {
namespace {
// sodium_init returns 0 the first time, 1 when already initialised and -1 on failure, so 0 and 1
// both count as ready. The static keeps the first answer for the whole run.
bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}
}  // namespace

std::optional<std::string> AdminPassword::Hash(std::string_view password) {
  if (!SodiumReady()) return std::nullopt;
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return std::nullopt;
  return std::string(hash);
}

bool AdminPassword::Verify(std::string_view password, const std::string& hash) {
  if (!SodiumReady() || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void AdminPassword::Wipe(std::string& password) {
  // The bytes are zeroed before clear, which on its own resets the length and can leave the
  // characters in the buffer.
  if (!password.empty()) sodium_memzero(password.data(), password.size());
  password.clear();
}

bool AdminPassword::Store(const std::filesystem::path& settingsFile, const std::string& hash, std::string& error) {
  if (settingsFile.empty()) {
    error = "there is no configuration folder (HOME is not set)";
    return false;
  }
  Json settings = Json::object();
  std::error_code ec;
  if (std::filesystem::exists(settingsFile, ec)) {
    std::string text;
    if (!ReadFileText(settingsFile, text, error)) {
      error = settingsFile.string() + " " + error;
      return false;
    }
    std::optional<Json> existing = ParseJsonText(text, settingsFile.string());
    if (!existing || !existing->is_object()) {
      error = settingsFile.string() + " is not a settings file (an object of sections); fix or remove it first";
      return false;
    }
    settings = std::move(*existing);
  }
  // Indexing a missing member creates it as null, so a missing admin section and one of the wrong
  // type both end up as a new object here.
  if (!settings["admin"].is_object()) settings["admin"] = Json::object();
  settings["admin"]["passwordHash"] = hash;

  if (!EnsureFolder(settingsFile.parent_path(), error)) return false;
  const std::string temporary = settingsFile.string() + ".new";
  ::unlink(temporary.c_str());
  // O_EXCL insists on a new file, so the 0600 mode takes effect; an existing file would keep the
  // permissions it had.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot write " + temporary + ": " + std::strerror(errno);
    return false;
  }
  // The data is flushed before the rename, so the settings name does not come to point at contents
  // that have yet to reach the disk.
  const bool written = WriteAll(fd, settings.dump(2) + "\n") && ::fsync(fd) == 0;
  ::close(fd);
  if (!written || ::rename(temporary.c_str(), settingsFile.c_str()) != 0) {
    error = "cannot write " + settingsFile.string() + ": " + std::strerror(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace dw
