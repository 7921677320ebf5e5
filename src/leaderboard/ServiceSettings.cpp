/*
 * Fills the settings from a JSON file and the environment, and checks whether the result can be
 * served. ReadFile passes each member through one SectionReader, which leaves a value alone when
 * its member is absent and keeps the first error, so a single test at the end is enough. Check
 * works on the finished values and therefore belongs after the last source has been read.
 */
#include "ServiceSettings.hpp"

#include <arpa/inet.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace leaderboard {
namespace {

using Json = nlohmann::json;

/// Reads one member when present; records a type error once.
class SectionReader {
 public:
  SectionReader(const Json& root, std::string& error) : root_(root), error_(error) {}

  template <class T>
  void Read(const char* section, const char* name, T& value) {
    const Json* member = Find(section, name);
    if (!member) return;
    try {
      // get throws before the assignment, so a member of the wrong type leaves the old value in
      // place.
      value = member->get<T>();
    } catch (const Json::exception&) {
      Fail(section, name);
    }
  }
  void Read(const char* section, const char* name, std::filesystem::path& value) {
    std::string text = value.string();
    Read(section, name, text);
    value = text;
  }
  // Reads through a signed number so that -1 is seen as negative and refused, instead of wrapping
  // round to a huge count.
  void ReadCount(const char* section, const char* name, std::size_t& value) {
    int64_t number = static_cast<int64_t>(value);
    Read(section, name, number);
    if (number < 0)
      Fail(section, name);
    else
      value = static_cast<std::size_t>(number);
  }
  [[nodiscard]] bool ok() const { return error_.empty(); }

 private:
  const Json* Find(const char* section, const char* name) {
    const Json* scope = &root_;
    // A null section means that the member stands at the top level of the file.
    if (section) {
      auto it = root_.find(section);
      if (it == root_.end()) return nullptr;
      if (!it->is_object()) {
        Fail(section, nullptr);
        return nullptr;
      }
      scope = &*it;
    }
    auto it = scope->find(name);
    return it == scope->end() ? nullptr : &*it;
  }
  void Fail(const char* section, const char* name) {
    // Reading goes on after an error, so later failures must not replace the first message.
    if (!error_.empty()) return;
    error_ = std::string("member '") + (section ? section : "") + (section && name ? "." : "") + (name ? name : "") +
             "' has the wrong type";
  }
  const Json& root_;
  std::string& error_;
};

}  // namespace

std::vector<std::string> ServiceSettings::GameLevels() {
  std::vector<std::string> levels;
  for (const char* name :
       {"City", "Mountain", "Country", "Lake", "Work", "House", "Store", "Orvane", "Lutte", "IndoorSports"}) {
    // Each name yields two levels, such as LevelCity and LevelCityEndless, so ten names give
    // twenty entries.
    levels.push_back(std::string("Level") + name);
    levels.push_back(std::string("Level") + name + "Endless");
  }
  return levels;
}

bool ServiceSettings::ReadFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  // The false argument turns exceptions off: bad JSON comes back as a discarded value, which the
  // next test catches.
  Json root = Json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = file.string() + " is not a JSON object of settings";
    return false;
  }
  // The reader takes any text in its error string as a failure, so it gets a fresh one rather than
  // the caller's, which may already hold a message.
  std::string problem;
  SectionReader reader(root, problem);
  reader.Read("listen", "address", address);
  reader.Read("listen", "port", port);
  reader.Read("listen", "threads", threads);
  reader.Read("tls", "certificate", certificateFile);
  reader.Read("tls", "key", keyFile);
  reader.Read("storage", "sqlite", sqliteFile);
  reader.Read("storage", "postgres", postgres);
  reader.ReadCount("limits", "bodyBytes", maxBodyBytes);
  reader.ReadCount("limits", "pseudoLength", maxPseudoLength);
  reader.ReadCount("limits", "emailLength", maxEmailLength);
  reader.ReadCount("limits", "birthDateLength", maxBirthDateLength);
  reader.ReadCount("limits", "teamLength", maxTeamLength);
  reader.Read("limits", "maxScore", maxScore);
  reader.Read("limits", "listRows", listRows);
  reader.Read("rateLimit", "submissionsPerMinute", submissionsPerMinute);
  reader.Read("rateLimit", "burst", submissionBurst);
  reader.Read("rateLimit", "behindProxy", behindProxy);
  // A list in the file replaces the default levels as a whole; it is not added to them.
  reader.Read(nullptr, "levels", levels);
  reader.Read(nullptr, "accessLog", accessLog);
  reader.Read(nullptr, "csrfSecret", csrfSecret);
  if (!reader.ok()) {
    error = file.string() + ": " + problem;
    return false;
  }
  return true;
}

void ServiceSettings::ReadEnvironment() {
  // A variable that is set but empty counts as unset, so it cannot wipe out a value from the file.
  if (const char* value = std::getenv("DASHWELL_LEADERBOARD_POSTGRES"); value && *value) postgres = value;
  if (const char* value = std::getenv("DASHWELL_LEADERBOARD_CSRF_SECRET"); value && *value) csrfSecret = value;
}

// The result is read from the message, so the caller must pass error in empty. Only the first
// problem found is reported.
bool ServiceSettings::Check(std::string& error) const {
  if (port < 0 || port > 65535)
    error = "the port must be 0 to 65535";
  else if (threads < 1 || threads > 1024)
    error = "listen.threads must be 1 to 1024";
  else if (certificateFile.empty() != keyFile.empty())
    error = "a certificate needs its key, and a key its certificate";
  else if (!tls() && !IsLoopbackAddress(address))
    error =
        "plain HTTP is served only on a loopback address (127.0.0.1, ::1 or localhost); give tls.certificate and "
        "tls.key to listen on " +
        address;
  else if (maxBodyBytes < 256)
    error = "limits.bodyBytes must be at least 256";
  else if (maxScore < 0)
    error = "limits.maxScore must not be negative";
  else if (listRows < 1)
    error = "limits.listRows must be at least 1";
  else if (submissionsPerMinute < 0 || submissionBurst < 1)
    error = "rateLimit needs submissionsPerMinute >= 0, burst >= 1";
  else if (levels.empty())
    error = "no level names are accepted (levels is empty)";
  return error.empty();
}

bool IsLoopbackAddress(const std::string& address) {
  // Other host names are not looked up; they fail both address parsers below and count as not
  // loopback.
  if (address == "localhost") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, address.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, address.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

}  // namespace leaderboard
