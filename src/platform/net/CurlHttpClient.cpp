/*
 * Runs HTTP requests side by side on one thread, without blocking, through a single libcurl multi
 * handle. Send checks the URL, sets up an easy handle inside a heap-allocated Transfer and queues
 * it; Poll lets curl work, and curl's callbacks fill that Transfer's response until Poll hands it
 * to the caller's exchange and frees the handles. A refused request gets no handle and waits in
 * refused_, so it too ends in Poll. Nothing here takes a lock, so Send, Poll and destruction
 * belong on the same thread.
 */
#include "CurlHttpClient.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/engine/Log.hpp"

namespace dw {
namespace {

void StartCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Strips the CRLF that curl leaves on a header line, and spaces at both ends; text of nothing but
// these gives an empty string.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

/// The URL's scheme and host; false when it does not parse.
bool SchemeAndHost(const std::string& url, std::string& scheme, std::string& host) {
  // With flags 0 curl does not guess a scheme, so "example.com/x" fails here. The strings
  // curl_url_get hands out belong to the caller and go back through curl_free.
  CURLU* parsed = curl_url();
  bool ok = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  char* part = nullptr;
  if (ok && curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
    scheme = part;
    curl_free(part);
  } else {
    ok = false;
  }
  if (ok && curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
    host = part;
    curl_free(part);
  } else {
    ok = false;
  }
  curl_url_cleanup(parsed);
  return ok;
}

}  // namespace

/// One easy handle with everything it points at, kept until the transfer ends or is abandoned.
struct CurlHttpClient::Transfer {
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  curl_slist* headers = nullptr;
  // Weak, so that the transfer itself never keeps the request wanted: Poll takes an expired
  // pointer as the sign to give up.
  std::weak_ptr<HttpExchange> exchange;
  HttpResponse response;
  std::size_t maxReplyBytes = 0;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};

  // Called by curl for each piece of the body. The size is checked before appending, so the body
  // never grows past the limit: with 4194304 allowed and 4194000 held, a piece of 500 is refused,
  // while one of 304 still fits. The flag lets Poll name the real cause instead of curl's write
  // error.
  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    if (transfer.response.body.size() + bytes > transfer.maxReplyBytes) {
      transfer.tooLarge = true;
      return 0;  // ends the transfer with a write error
    }
    transfer.response.body.append(data, bytes);
    return bytes;
  }
  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::string line(data, size * count);
    // A status line starts a reply (an interim 100 Continue comes before the real one): keep the last reply's.
    if (line.rfind("HTTP/", 0) == 0) {
      transfer.response.headers.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string::npos) {
      // Splits at the first colon only, so a value such as a time keeps its own colons. The blank
      // line that ends the headers has none and is skipped.
      transfer.response.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    return size * count;
  }
};

CurlHttpClient::CurlHttpClient(Options options) : options_(std::move(options)) {
  StartCurl();
  multi_ = curl_multi_init();
  // All requests of this client share one cookie jar (in memory): a cookie set by one reply goes with the next.
  CURLSH* share = curl_share_init();
  // No lock callbacks are set on the share, which holds only while all its handles run on one
  // thread.
  curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  cookies_ = share;
}

// Every easy handle must be closed first: curl will not free a share that is still in use.
// Exchanges still open are not finished, so their holders keep seeing done() as false.
CurlHttpClient::~CurlHttpClient() {
  for (auto& transfer : transfers_) Close(*transfer);
  transfers_.clear();
  curl_share_cleanup(static_cast<CURLSH*>(cookies_));
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Takes the handle out of the multi before freeing it, and frees the form and header list only
// after the handle that points at them. The null handle marks the entry for removal at the end of
// Poll.
void CurlHttpClient::Close(Transfer& transfer) {
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
  curl_easy_cleanup(transfer.easy);
  curl_mime_free(transfer.mime);
  curl_slist_free_all(transfer.headers);
  transfer.easy = nullptr;
}

std::shared_ptr<HttpExchange> CurlHttpClient::Send(HttpRequest request) {
  auto exchange = std::make_shared<HttpExchange>();
  // Queues the reason instead of finishing the exchange here, so that a refusal reaches the caller
  // the same way as a network failure.
  auto refuse = [&](std::string why) {
    HttpResponse response;
    response.error = std::move(why);
    refused_.emplace_back(exchange, std::move(response));
    return exchange;
  };
  std::string scheme, host;
  if (!SchemeAndHost(request.url, scheme, host)) return refuse("not a URL: " + request.url);
  if (scheme != "https" && !(scheme == "http" && IsLoopbackUrl(request.url)))
    return refuse("only HTTPS is used to reach " + host + " (plain HTTP only to this machine)");

  auto transfer = std::make_unique<Transfer>();
  transfer->exchange = exchange;
  transfer->maxReplyBytes = options_.maxReplyBytes;
  CURL* easy = curl_easy_init();
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // The check above covers only the URL given, and a redirect could lead elsewhere. A 3xx reply is
  // therefore returned as it is, with its status and headers.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caFile.c_str());
  // curl_easy_setopt is variadic and reads these options as long, hence the casts.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SHARE, static_cast<CURLSH*>(cookies_));
  curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
  // Curl keeps this address and the callback pointers below. They stay valid when transfers_
  // grows, because the vector moves the unique_ptr and not the Transfer.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  // "Name:" would remove the header; "Name;" sends it with an empty value.
  for (const auto& [name, value] : request.headers)
    transfer->headers =
        curl_slist_append(transfer->headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
  // A form is never announced as "Expect: 100-continue": the reply would wait a second on some servers.
  if (!request.form.empty()) transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  if (!request.form.empty()) {
    transfer->mime = curl_mime_init(easy);
    for (const FormField& field : request.form) {
      curl_mimepart* part = curl_mime_addpart(transfer->mime);
      curl_mime_name(part, field.name.c_str());
      curl_mime_data(part, field.value.data(), field.value.size());
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->mime);
  }
  // Other methods, such as PUT, only replace the request's verb; a form, if there is one, is still
  // the body.
  if (request.method != "GET" && request.method != "POST")
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  else if (request.method == "POST" && request.form.empty())
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  transfers_.push_back(std::move(transfer));
  return exchange;
}

// Refusals go first, before the early return, since they can be waiting when no transfer is open.
void CurlHttpClient::Poll() {
  for (auto& [exchange, response] : refused_) {
    Log::Warning("http: ", response.error);
    exchange->Finish(std::move(response));
  }
  refused_.clear();
  if (transfers_.empty()) return;

  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const auto& transfer) { return transfer->easy == message->easy_handle; });
    if (it == transfers_.end()) continue;
    Transfer& transfer = **it;
    HttpResponse& response = transfer.response;
    // CURLE_OK means a reply came, whatever its status: a 404 also counts as replied.
    if (message->data.result == CURLE_OK) {
      response.replied = true;
      curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
      // The size limit comes first because curl would only report a write error; then curl's
      // detailed text, and its general one when the buffer is empty.
      response.error = transfer.tooLarge
                           ? "the reply is larger than " + std::to_string(options_.maxReplyBytes) + " bytes"
                       : transfer.error[0] ? transfer.error
                                           : curl_easy_strerror(message->data.result);
      response.offline =
          message->data.result == CURLE_COULDNT_RESOLVE_HOST || message->data.result == CURLE_COULDNT_RESOLVE_PROXY;
      // A transfer can fail halfway, so the partial reply is thrown away and a failure carries no
      // headers or body.
      response.headers.clear();
      response.body.clear();
    }
    if (std::shared_ptr<HttpExchange> exchange = transfer.exchange.lock()) exchange->Finish(std::move(response));
    // Must come after the last use of message, which curl invalidates once the handle leaves the
    // multi.
    Close(transfer);
  }
  // Closed transfers and those nobody waits for any more are dropped; an abandoned one is cut off here.
  for (auto& transfer : transfers_)
    if (transfer->easy && transfer->exchange.expired()) Close(*transfer);
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->easy == nullptr; });
}

bool IsLoopbackUrl(const std::string& url) {
  std::string scheme, host;
  if (!SchemeAndHost(url, scheme, host)) return false;
  if (host == "localhost") return true;
  // curl returns an IPv6 host in brackets, which inet_pton does not take: "[::1]" becomes "::1".
  if (host.size() > 2 && host.front() == '[') host = host.substr(1, host.size() - 2);
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace dw
