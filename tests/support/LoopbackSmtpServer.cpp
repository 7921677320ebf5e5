/*
 * Starts a Python mail server as a child process and reads back what it leaves on disk. The
 * constructor makes a temporary folder and a certificate, forks, and waits for the child to print
 * its port on a pipe. A failed step stores a message and returns early, leaving the port unset.
 * The server and the test program then share the folder: the readers parse its files afresh on
 * every call. The destructor stops the child before deleting the folder.
 */
#include "LoopbackSmtpServer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace dw::test {
namespace {

// Debian's own Python, where python3-aiosmtpd is installed (another python3 may come first on the PATH).
std::string SystemPython() { return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3"; }

std::string Quote(const std::string& text) { return "'" + text + "'"; }

// Reads one line from `fd` within `seconds`; empty when none came.
std::string ReadLine(int fd, double seconds) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    // Waits at most 100 ms at a time, so the deadline is checked again even when nothing arrives.
    if (poll(&ready, 1, 100) <= 0) continue;
    char c = 0;
    // End of file lands here: a child that died early ends the wait at once instead of using up
    // the full time.
    if (read(fd, &c, 1) != 1) break;
    if (c == '\n') return line;
    line += c;
  }
  // A partial line without its newline is dropped and counts as no answer.
  return {};
}

}  // namespace

LoopbackSmtpServer::LoopbackSmtpServer(const Setup& setup) {
  // mkdtemp writes the chosen name over the X's, so it needs a mutable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "dashwell-smtp-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    problem_ = "cannot make a temporary folder";
    return;
  }
  // Set only once the folder exists, so the destructor never removes one that was not made.
  folder_ = pattern;
  const std::string certificate = (folder_ / "certificate.pem").string();
  const std::string key = (folder_ / "key.pem").string();
  const std::string openssl =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=localhost "
      "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " +
      Quote(key) + " -out " + Quote(certificate) + " >/dev/null 2>&1";
  if (std::system(openssl.c_str()) != 0) {
    problem_ = "openssl could not make a test certificate (scripts/install-deps installs openssl)";
    return;
  }

  std::vector<std::string> args = {SystemPython(),
                                   DASHWELL_TEST_SUPPORT_DIR "/smtp_server.py",
                                   folder_.string(),
                                   "--tls",
                                   setup.tls,
                                   "--cert",
                                   certificate,
                                   "--key",
                                   key};
  if (!setup.user.empty()) args.insert(args.end(), {"--user", setup.user, "--password", setup.password});
  for (const std::string& refused : setup.refusedRecipients) args.insert(args.end(), {"--refuse-rcpt", refused});
  if (setup.silent) args.emplace_back("--silent");

  int out[2];
  if (pipe(out) != 0) {
    problem_ = "cannot make a pipe";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    // The server goes with the test program, even one that crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(out[1], STDOUT_FILENO);
    // What the server says of itself (warnings, the failed handshakes the tests cause) stays in its folder.
    const int log = open((folder_ / "server.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (log >= 0) dup2(log, STDERR_FILENO);
    // Standard output now holds its own copy of the write end, so both original descriptors can
    // go.
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when exec fails; _exit avoids running the exit handlers copied from the test
    // program.
    _exit(127);
  }
  // While the parent held this write end, the child's death would not show as end of file.
  close(out[1]);
  const std::string ready = ReadLine(out[0], 20.0);
  close(out[0]);
  if (ready.rfind("READY ", 0) != 0) {
    problem_ = "the loopback mail server did not start (" + SystemPython() +
               " tests/support/smtp_server.py needs python3-aiosmtpd, which scripts/install-deps installs)";
    return;
  }
  // Skips the six characters of "READY ", so "READY 2525" gives 2525.
  port_ = std::stoi(ready.substr(6));
}

LoopbackSmtpServer::~LoopbackSmtpServer() {
  // Stays -1 when nothing was forked, and kill(-1) would signal every process it may reach.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    // Reaps the child, so it can no longer write into the folder removed next.
    waitpid(pid_, &status, 0);
  }
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

std::string LoopbackSmtpServer::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<nlohmann::json> LoopbackSmtpServer::Mails() const {
  std::vector<nlohmann::json> mails;
  // Files count from 1, and the first missing number ends the list.
  for (int i = 1; std::filesystem::exists(folder_ / ("mail-" + std::to_string(i) + ".json")); ++i)
    mails.push_back(nlohmann::json::parse(ReadFile(folder_ / ("mail-" + std::to_string(i) + ".json"))));
  return mails;
}

std::string LoopbackSmtpServer::RawMail(std::size_t index) const {
  // The index counts from 0: RawMail(0) reads mail-1.eml.
  return ReadFile(folder_ / ("mail-" + std::to_string(index + 1) + ".eml"));
}

std::vector<nlohmann::json> LoopbackSmtpServer::Logins() const {
  std::vector<nlohmann::json> logins;
  std::ifstream in(folder_ / "logins.jsonl");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) logins.push_back(nlohmann::json::parse(line));
  return logins;
}

}  // namespace dw::test
