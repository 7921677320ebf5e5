#include "AdminPasswordCommand.hpp"

#include <termios.h>
#include <unistd.h>

#include <string>

#include "platform/storage/AdminPassword.hpp"

namespace dw {
namespace {
// One line without its line end (LF or CRLF); false when the input had nothing left. The line is a secret:
// when it outgrows its buffer it moves to a larger one and the old one is wiped, so no copy is left behind in
// freed memory.
bool ReadLine(std::FILE* in, std::string& line) {
  AdminPassword::Wipe(line);
  line.clear();
  line.reserve(256);
  bool any = false;
  for (int c; (c = std::fgetc(in)) != EOF;) {
    any = true;
    if (c == '\n') break;
    if (line.size() == line.capacity()) {
      std::string larger;
      larger.reserve(line.capacity() * 2);
      larger = line;
      AdminPassword::Wipe(line);
      line.swap(larger);
    }
    line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

// Asks on the terminal with echo off; the terminal is put back however the read ends.
bool AskQuietly(std::FILE* in, const char* prompt, std::string& answer) {
  std::fputs(prompt, stderr);
  std::fflush(stderr);
  const int fd = fileno(in);
  termios saved{};
  const bool quiet = tcgetattr(fd, &saved) == 0;
  if (quiet) {
    termios silent = saved;
    silent.c_lflag &= static_cast<tcflag_t>(~ECHO);
    // Enter is still echoed, so the next prompt starts on its own line.
    silent.c_lflag |= ECHONL;
    // TCSAFLUSH also drops input typed before echo went off.
    tcsetattr(fd, TCSAFLUSH, &silent);
  }
  const bool read = ReadLine(in, answer);
  if (quiet) tcsetattr(fd, TCSAFLUSH, &saved);
  return read;
}
}  // namespace

int RunSetAdminPassword(std::FILE* in, const std::filesystem::path& settingsFile) {
  std::string password, again;
  if (isatty(fileno(in))) {
    if (!AskQuietly(in, "New administration password: ", password) || !AskQuietly(in, "Repeat it: ", again)) {
      std::fputs("dashwell: no password was given; nothing changed\n", stderr);
      return 1;
    }
    const bool same = password == again;
    AdminPassword::Wipe(again);
    if (!same) {
      AdminPassword::Wipe(password);
      std::fputs("dashwell: the two passwords differ; nothing changed\n", stderr);
      return 1;
    }
  } else {
    ReadLine(in, password);
  }
  if (password.empty()) {
    std::fputs("dashwell: the password is empty; nothing changed\n", stderr);
    return 1;
  }
  const std::optional<std::string> hash = AdminPassword::Hash(password);
  AdminPassword::Wipe(password);
  if (!hash) {
    std::fputs("dashwell: the password could not be hashed; nothing changed\n", stderr);
    return 1;
  }
  std::string error;
  if (!AdminPassword::Store(settingsFile, *hash, error)) {
    std::fprintf(stderr, "dashwell: %s; nothing changed\n", error.c_str());
    return 1;
  }
  std::printf("The administration password is set (its hash is in %s).\n", settingsFile.string().c_str());
  return 0;
}

}  // namespace dw
