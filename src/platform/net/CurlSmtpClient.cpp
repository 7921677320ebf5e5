/*
 * Sends each mail with a blocking libcurl call on a thread of its own. Send copies everything into
 * a Job and, if the settings pass the checks, starts a worker that builds the MIME message, talks
 * to the server and writes the outcome. The worker sets the Job's finished flag last; Poll looks
 * for that flag, joins the thread and calls the completion on the polling thread. A mail that
 * fails the checks becomes a finished Job without a thread, so it is reported along the same path.
 * The shared stopping flag lets the destructor break off running sends before it joins them.
 */
#include "CurlSmtpClient.hpp"

#include <curl/curl.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

namespace dw {
namespace {

void StartCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A host name or an address, nothing that could turn the URL into another one.
bool IsPlainHost(const std::string& host) {
  // 253 characters is the longest a DNS name can be in text form.
  if (host.empty() || host.size() > 253) return false;
  for (const char c : host) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ':';
    if (!ok) return false;
  }
  return true;
}

std::string ServerUrl(const SmtpAccount& account) {
  const bool ipv6 = account.host.find(':') != std::string::npos;
  const std::string host = ipv6 ? "[" + account.host + "]" : account.host;
  return std::string(account.security == SmtpSecurity::ImplicitTls ? "smtps://" : "smtp://") + host + ":" +
         std::to_string(account.port);
}

std::string Where(const SmtpAccount& account) { return account.host + ":" + std::to_string(account.port); }

// A header value on one line: line breaks in a setting would start headers of their own.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

// Turns each three bytes into four digits of six bits: "Man" is 0x4D616E, digits 19, 22, 5 and 46,
// so "TWFu". One or two bytes left over are padded with "=": "M" gives "TQ==" and "Ma" gives
// "TWE=".
std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for input shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts matter for UTF-8: where char is signed, a byte from 0x80 up would be sign-extended
    // and overwrite the bits of its neighbours.
    const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += {kDigits[(n >> 18) & 63], kDigits[(n >> 12) & 63], kDigits[(n >> 6) & 63], kDigits[n & 63]};
  }
  if (i + 1 == bytes.size()) {
    const unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    out += {kDigits[(n >> 18) & 63], kDigits[(n >> 12) & 63], '=', '='};
  } else if (i + 2 == bytes.size()) {
    const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    out += {kDigits[(n >> 18) & 63], kDigits[(n >> 12) & 63], kDigits[(n >> 6) & 63], '='};
  }
  return out;
}

// A subject with letters beyond ASCII travels as an encoded word, which every mail reader decodes.
std::string SubjectHeader(const std::string& subject) {
  const std::string line = OneLine(subject);
  // One byte beyond ASCII is enough to encode the whole line: "Café" becomes
  // "=?UTF-8?B?Q2Fmw6k=?=".
  for (const char c : line)
    if (static_cast<unsigned char>(c) >= 0x80) return "Subject: =?UTF-8?B?" + Base64(line) + "?=";
  return "Subject: " + line;
}

// The date in the mail's own form, "Sun, 03 Jan 2027 02:24:06 +0000", whatever the program's locale.
std::string DateHeader() {
  static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // Several workers may be here at once, and plain gmtime would share one static result between
  // them.
  gmtime_r(&now, &utc);
  char text[64];
  // tm_year counts from 1900, so 127 is printed as 2027; tm_wday and tm_mon start at 0 and index
  // the tables directly.
  std::snprintf(text, sizeof text, "Date: %s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

std::string MessageIdHeader(const std::string& from) {
  std::random_device random;
  char id[40];
  std::snprintf(id, sizeof id, "%08x%08x", random(), random());
  const std::size_t at = from.find('@');
  return "Message-ID: <" + std::string(id) + "@" + (at == std::string::npos ? "dashwell" : from.substr(at + 1)) + ">";
}

// What a failed send means, in words staff can act on. libcurl's own text names the server's reply, never the
// password.
std::string Explain(CURLcode code, const char* detail, const SmtpAccount& account, const MailMessage& message) {
  // detail is curl's error buffer, or null when the failure came before curl ran; a null or empty
  // one falls back to curl's general text for the code.
  const std::string where = Where(account);
  const std::string why = detail && *detail ? std::string(detail) : std::string(curl_easy_strerror(code));
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return "the mail server " + account.host + " could not be found (check the server's name and the network)";
    case CURLE_COULDNT_CONNECT:
      return "the mail server " + where + " could not be reached (is it running, is the port right?)";
    case CURLE_OPERATION_TIMEDOUT: return "the mail server " + where + " did not answer in time";
    case CURLE_USE_SSL_FAILED:
      return "the mail server " + where +
             " offers no encrypted connection (STARTTLS), so nothing was sent to it: the account's password never "
             "goes out in clear";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
      return "the mail server " + where + "'s certificate could not be verified (" + why + ")";
    case CURLE_SSL_CONNECT_ERROR:
      return "the encrypted connection to the mail server " + where + " failed (" + why + ")";
    case CURLE_LOGIN_DENIED:
      return "the mail server " + where + " refused the login of " + account.userName +
             " (check the account's name and password)";
    case CURLE_READ_ERROR: return "the attachment " + message.attachment.string() + " could not be read";
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
      // These codes cover many failures, so the start of curl's text tells which command the
      // server turned down. Should that wording differ, the general message below still applies.
      if (why.rfind("RCPT failed", 0) == 0)
        return "the mail server refused the recipient " + message.to + " (" + why + ")";
      if (why.rfind("MAIL failed", 0) == 0)
        return "the mail server refused the sender " + message.from + " (" + why + ")";
      return "the mail server " + where + " did not take the mail (" + why + ")";
    default: return "the mail could not be sent through " + where + " (" + why + ")";
  }
}

// Why a send cannot even start; empty when it can.
std::string Refusal(const SmtpAccount& account, const MailMessage& message) {
  if (account.host.empty()) return "no mail server is set";
  if (!IsPlainHost(account.host)) return "the mail server's name '" + account.host + "' is not a host name";
  if (account.port < 1 || account.port > 65535)
    return "the mail server's port " + std::to_string(account.port) + " is not a port";
  if (!IsPlainMailAddress(message.from)) return "the sender '" + message.from + "' is not one e-mail address";
  if (!IsPlainMailAddress(message.to)) return "the recipient '" + message.to + "' is not one e-mail address";
  return {};
}

}  // namespace

/// One send: what it sends, its thread and its outcome, handed over once `finished` is set.
struct CurlSmtpClient::Job {
  SmtpAccount account;
  MailMessage message;
  Completion done;
  MailOutcome outcome;
  // Set after the outcome is complete. The atomic store makes those earlier writes visible to the
  // thread that reads true, so outcome needs no lock but must not be read before.
  std::atomic<bool> finished{false};
  // Has to be joined before the Job is destroyed: destroying a joinable std::thread ends the
  // program.
  std::thread worker;

  void Run(const Options& options, const std::atomic<bool>& stopping);
};

// Runs on the worker thread and leaves its result in outcome, also on the early returns; the
// caller sets finished afterwards. The options are the thread's own copy, while stopping belongs
// to the client, which must outlive the thread.
void CurlSmtpClient::Job::Run(const Options& options, const std::atomic<bool>& stopping) {
  std::string attachment;
  if (!message.attachment.empty()) {
    std::ifstream file(message.attachment, std::ios::binary);
    if (!file) {
      outcome.error = Explain(CURLE_READ_ERROR, nullptr, account, message);
      return;
    }
    // The whole file is in memory before the connection opens, so the file may change or vanish
    // during the send.
    attachment.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
      outcome.error = Explain(CURLE_READ_ERROR, nullptr, account, message);
      return;
    }
  }

  CURL* easy = curl_easy_init();
  if (!easy) {
    outcome.error = "the mail client could not start";
    return;
  }
  char detail[CURL_ERROR_SIZE] = {};
  const std::string url = ServerUrl(account);
  const std::string from = "<" + message.from + ">";
  // This envelope address decides where the mail is delivered; the To header below is only what
  // the reader sees. curl_slist_append copies the string, so a temporary will do.
  curl_slist* recipients = curl_slist_append(nullptr, ("<" + message.to + ">").c_str());
  curl_slist* headers = nullptr;
  for (const std::string& header : {DateHeader(), "From: <" + message.from + ">", "To: <" + message.to + ">",
                                    SubjectHeader(message.subject), MessageIdHeader(message.from)})
    headers = curl_slist_append(headers, header.c_str());

  curl_mime* mime = curl_mime_init(easy);
  curl_mimepart* text = curl_mime_addpart(mime);
  curl_mime_data(text, message.body.data(), message.body.size());
  curl_mime_type(text, "text/plain; charset=utf-8");
  // Keeps the body in short ASCII lines whatever the text holds: "é" travels as "=C3=A9".
  curl_mime_encoder(text, "quoted-printable");
  if (!message.attachment.empty()) {
    curl_mimepart* file = curl_mime_addpart(mime);
    curl_mime_data(file, attachment.data(), attachment.size());
    // Only the last part of the path goes out: "/tmp/reports/day.pdf" is named "day.pdf".
    curl_mime_filename(file, message.attachment.filename().string().c_str());
    curl_mime_type(file, message.attachmentType.c_str());
    curl_mime_encoder(file, "base64");
  }

  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, detail);
  // Without this curl may use signals for its timeouts, which does not work reliably in a program
  // with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Nothing is said in clear but the greeting and the upgrade: a server that cannot upgrade gets no login.
  curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!account.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, account.caFile.c_str());
  // An account without a user name sends without logging in.
  if (!account.userName.empty()) {
    curl_easy_setopt(easy, CURLOPT_USERNAME, account.userName.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, account.password.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  // The game shutting down ends a send at once instead of waiting for the server.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &stopping);
  // A nonzero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which is handled below. The
  // unary plus turns the lambda into a plain function pointer, as the variadic curl_easy_setopt
  // needs.
  curl_easy_setopt(
      easy, CURLOPT_XFERINFOFUNCTION, +[](void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
      });

  // Blocks until the mail is taken, fails, times out or is stopped. curl holds pointers to detail,
  // the lists and the MIME tree, so they are freed only afterwards.
  const CURLcode code = curl_easy_perform(easy);
  if (code == CURLE_OK) {
    outcome.sent = true;
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    outcome.cancelled = true;
    outcome.error = "the game closed before the mail was sent";
  } else {
    outcome.error = Explain(code, detail, account, message);
  }
  curl_mime_free(mime);
  curl_slist_free_all(headers);
  curl_slist_free_all(recipients);
  curl_easy_cleanup(easy);
}

// The global setup is done here, before the client can start any worker that uses curl.
CurlSmtpClient::CurlSmtpClient(Options options) : options_(options) { StartCurl(); }

// The flag must be set before the joins, or each would wait until its send ended or timed out. The
// threads use stopping_ and their Jobs, so they have to be gone before the members are destroyed.
CurlSmtpClient::~CurlSmtpClient() {
  stopping_ = true;
  for (const std::unique_ptr<Job>& job : jobs_)
    if (job->worker.joinable()) job->worker.join();
}

void CurlSmtpClient::Send(SmtpAccount account, MailMessage message, Completion done) {
  auto job = std::make_unique<Job>();
  job->account = std::move(account);
  job->message = std::move(message);
  job->message.subject = OneLine(job->message.subject);
  job->done = std::move(done);
  if (std::string refused = Refusal(job->account, job->message); !refused.empty()) {
    // Finished without a thread: the next Poll reports the refusal, so the completion never runs
    // inside Send.
    job->outcome.cancelled = true;
    job->outcome.error = std::move(refused);
    job->finished = true;
  } else {
    // The reference stays good after the push_back below, which moves the pointer and leaves the
    // Job where it is on the heap.
    Job& running = *job;
    running.worker = std::thread([&running, options = options_, &stopping = stopping_] {
      running.Run(options, stopping);
      running.finished = true;
    });
  }
  jobs_.push_back(std::move(job));
}

void CurlSmtpClient::Poll() {
  std::vector<std::unique_ptr<Job>> ended;
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if ((*it)->finished) {
      ended.push_back(std::move(*it));
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
  // A completion may start the next send: the list is settled before any runs.
  for (const std::unique_ptr<Job>& job : ended) {
    // The worker has nothing left to do after setting finished, so this join is short. Refused
    // jobs have no thread to join.
    if (job->worker.joinable()) job->worker.join();
    if (job->done) job->done(job->outcome);
  }
}

}  // namespace dw
