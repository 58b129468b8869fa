/*
 * Runs HTTP transfers through libcurl's multi interface and reports their results from the pumping
 * call. Send checks a request, sets up a libcurl handle and puts the exchange in the active list.
 * Pump advances the transfers; Finish turns an ended one into a result and moves it to the ready
 * list, which Pump then empties while running the callbacks. An exchange is shared between the
 * client's lists and the caller's handle, so either side may go first. Its owner pointer is set
 * while it sits in a list and null afterwards, which tells a handle whether cancelling must still
 * reach the client.
 */
#include "platform/http/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "platform/log/log.h"

namespace platform {

// The shared state of one request: written by the client as the transfer goes, read through the
// handle. Everything here is touched on the pumping thread only.
struct HttpExchange {
  HttpState state = HttpState::Pending;
  HttpResponse response;
  HttpClient::Completion onComplete;
  HttpClient::Impl* owner = nullptr;  // while the client still has to hand it out

  // Null until the transfer is set up and again after Release.
  CURL* easy = nullptr;
  // libcurl does not copy this list, so it must outlive the easy handle's use of it.
  curl_slist* headerList = nullptr;
  std::string url;
  std::string postBody;  // libcurl reads it in place while sending
  std::size_t maxBytes = 0;
  // libcurl reports a refused write only as a general write error, so OnBody leaves the real cause
  // here for Finish.
  bool tooLarge = false;
  bool localFile = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

// Runs inside curl_multi_perform for each piece of the body. With 90 bytes held and a limit of
// 100, a piece of 10 is kept, while a piece of 11 is refused whole.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* target) {
  auto& exchange = *static_cast<HttpExchange*>(target);
  const auto bytes = size * count;
  if (exchange.response.body.size() + bytes > exchange.maxBytes) {
    exchange.tooLarge = true;
    return 0;  // any other count than `bytes` makes libcurl abandon the transfer
  }
  exchange.response.body.append(data, bytes);
  return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* target) {
  auto& exchange = *static_cast<HttpExchange*>(target);
  const auto bytes = size * count;
  std::string_view line(data, bytes);
  // A status line opens a new answer (after a redirect or an interim 100): only the last counts.
  if (line.starts_with("HTTP/")) {
    exchange.response.headers.clear();
    return bytes;
  }
  // The split is at the first colon, so "X-Time: 10:30\r\n" gives "X-Time" and "10:30". The blank
  // line that ends the headers has no colon and is passed over, but its bytes still count as
  // taken, or libcurl would abort.
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return bytes;
  auto trim = [](std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) {
      text.remove_suffix(1);
    }
    return text;
  };
  exchange.response.headers.push_back(
      {std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1)))});
  return bytes;
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != text.npos;
}

// Why a request cannot be sent as it stands; empty when it can.
std::string Refusal(const HttpRequest& request) {
  if (request.url.empty()) return "No address was given.";
  if (HasLineBreak(request.url)) return "The address holds a line break.";
  if (!request.form.empty() && !request.body.empty()) {
    return "A request sends either form fields or a body, not both.";
  }
  if (request.method == HttpMethod::Get && (!request.form.empty() || !request.body.empty())) {
    return "A GET request sends no form fields or body.";
  }
  for (const auto& header : request.headers) {
    // Send joins name and value into one line of text. A colon in the name would move the split
    // between them, and a line break would start another header line.
    if (header.name.empty() || header.name.find(':') != std::string::npos ||
        HasLineBreak(header.name) || HasLineBreak(header.value)) {
      return fmt::format("The header \"{}\" is not well formed.", header.name);
    }
  }
  if (HasLineBreak(request.contentType)) return "The content type holds a line break.";
  return {};
}

// Clients may be built on several threads, and libcurl's global setup must be complete before the
// first handle is made.
void InitialiseOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::vector<std::shared_ptr<HttpExchange>> active;  // being transferred
  std::vector<std::shared_ptr<HttpExchange>> ready;   // finished, waiting for Pump to hand out

  // Detaches the transfer first and frees what it reads afterwards, since libcurl may use the
  // header list and the body until the easy handle is gone. A second call finds nulls and does
  // nothing.
  static void Release(HttpExchange& exchange, CURLM* multi) {
    if (exchange.easy != nullptr) {
      curl_multi_remove_handle(multi, exchange.easy);
      curl_easy_cleanup(exchange.easy);
      exchange.easy = nullptr;
    }
    curl_slist_free_all(exchange.headerList);
    exchange.headerList = nullptr;
    exchange.postBody.clear();
  }

  static void Erase(std::vector<std::shared_ptr<HttpExchange>>& list, const HttpExchange* which) {
    std::erase_if(list, [which](const auto& item) { return item.get() == which; });
  }

  // Only a pending request turns into a failure here; one that is already finished keeps its
  // result and merely leaves the ready list. The caller must hold its own reference, because the
  // erasing below can drop the client's last one.
  void Cancel(HttpExchange& exchange) {
    if (exchange.state == HttpState::Pending) {
      Release(exchange, multi);
      exchange.state = HttpState::Failed;
      exchange.response = {};
      exchange.response.error = fmt::format("The request to {} was cancelled.", exchange.url);
    }
    exchange.owner = nullptr;
    Erase(active, &exchange);
    Erase(ready, &exchange);
  }

  void Finish(CURL* easy, CURLcode result) {
    void* privateData = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &privateData);
    auto* exchange = static_cast<HttpExchange*>(privateData);
    const auto found = std::find_if(active.begin(), active.end(), [exchange](const auto& item) {
      return item.get() == exchange;
    });
    // The exchange is not dereferenced until it has been found among the active ones.
    if (found == active.end()) return;
    auto& response = exchange->response;
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      exchange->state = HttpState::Done;
      // A file transfer has no status line and reports 0, which becomes 200. Any HTTP status is
      // kept, so a 404 still ends as Done.
      response.status = exchange->localFile && status == 0 ? 200 : static_cast<int>(status);
    } else {
      std::string detail;
      // The size limit is tested first because the error buffer would only speak of a failed
      // write. libcurl's general text for the code is the last resort, used when the buffer is
      // empty.
      if (exchange->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        detail = fmt::format("the answer is larger than {} bytes", exchange->maxBytes);
      } else if (exchange->errorBuffer[0] != '\0') {
        detail = exchange->errorBuffer;
      } else {
        detail = curl_easy_strerror(result);
      }
      while (!detail.empty() && (detail.back() == '.' || detail.back() == '\n')) detail.pop_back();
      exchange->state = HttpState::Failed;
      // Drops any partial body and headers, so a failed response carries nothing but its error.
      response = {};
      response.error = fmt::format("The request to {} failed: {}.", exchange->url, detail);
    }
    Release(*exchange, multi);
    ready.push_back(std::move(*found));
    active.erase(found);
  }
};

HttpHandle::~HttpHandle() {
  Cancel();
}

// The old request is cancelled before its pointer is replaced; otherwise it would run on with no
// handle to stop it. The moved-from handle is left empty, so its destructor cancels nothing.
HttpHandle& HttpHandle::operator=(HttpHandle&& other) noexcept {
  if (this != &other) {
    Cancel();
    exchange_ = std::move(other.exchange_);
  }
  return *this;
}

HttpState HttpHandle::State() const {
  return exchange_ ? exchange_->state : HttpState::Failed;
}

const HttpResponse& HttpHandle::Response() const {
  static const HttpResponse kNone{
      .status = 0, .body = {}, .headers = {}, .error = "No request was made."};
  return exchange_ ? exchange_->response : kNone;
}

void HttpHandle::Cancel() {
  if (!exchange_) return;
  // Even a request already handed to Pump loses its callback: the caller no longer wants it.
  exchange_->onComplete = nullptr;
  if (exchange_->owner != nullptr) exchange_->owner->Cancel(*exchange_);
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  InitialiseOnce();
  impl_->multi = curl_multi_init();
}

// Easy handles are removed before the multi handle is cleaned up. Results already in the ready
// list stay readable, but their callbacks are dropped.
HttpClient::~HttpClient() {
  for (auto& exchange : impl_->active) {
    Impl::Release(*exchange, impl_->multi);
    exchange->state = HttpState::Failed;
    exchange->response = {};
    exchange->response.error =
        fmt::format("The request to {} ended with its client.", exchange->url);
  }
  for (auto* list : {&impl_->active, &impl_->ready}) {
    for (auto& exchange : *list) {
      // A handle that outlives the client would otherwise call Cancel on a destroyed Impl.
      exchange->owner = nullptr;
      exchange->onComplete = nullptr;
    }
  }
  curl_multi_cleanup(impl_->multi);
}

HttpHandle HttpClient::Send(HttpRequest request, Completion onComplete) {
  // libcurl keeps raw pointers to this object, so it needs a fixed address: the lists hold shared
  // pointers, and their growth does not move it.
  auto exchange = std::make_shared<HttpExchange>();
  exchange->onComplete = std::move(onComplete);
  exchange->owner = impl_.get();
  exchange->url = request.url;
  exchange->maxBytes = request.maxResponseBytes;
  exchange->localFile = request.allowLocalFile;

  // Even an immediate failure goes through the ready list, so its callback runs from a later Pump
  // and not inside Send, before the caller has the handle.
  auto failAtOnce = [&](std::string error) {
    exchange->state = HttpState::Failed;
    exchange->response.error = std::move(error);
    impl_->ready.push_back(exchange);
    return HttpHandle(exchange);
  };
  if (auto refusal = Refusal(request); !refusal.empty()) return failAtOnce(std::move(refusal));
  CURL* easy = curl_easy_init();
  if (easy == nullptr) return failAtOnce("The HTTP library could not start a request.");
  exchange->easy = easy;

  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, exchange.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, exchange->errorBuffer);
  // Keeps libcurl from using signals for timeouts, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR,
                   request.allowLocalFile ? "http,https,file" : "http,https");
  // Set apart from the list above so that a redirect cannot lead to a local file, even when the
  // request itself may read one.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // libcurl takes 0 as "use the default" here and as "no limit" for the total time below, so zero
  // and negative values become 1 ms.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(std::max<std::int64_t>(1, request.connectTimeout.count())));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                   static_cast<long>(std::max<std::int64_t>(1, request.timeout.count())));
  // Stops early when the declared length is over the limit; OnBody catches answers that declare
  // none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(request.maxResponseBytes));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Kordo");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, exchange.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, exchange.get());

  auto addHeader = [&](const std::string& line) {
    exchange->headerList = curl_slist_append(exchange->headerList, line.c_str());
  };
  for (const auto& header : request.headers) addHeader(header.name + ": " + header.value);
  if (request.method == HttpMethod::Post) {
    if (!request.form.empty()) {
      exchange->postBody = EncodeForm(request.form);
      addHeader("Content-Type: application/x-www-form-urlencoded");
    } else {
      exchange->postBody = std::move(request.body);
      if (!request.contentType.empty()) addHeader("Content-Type: " + request.contentType);
    }
    // The whole body goes in one piece with its length, without waiting for a go-ahead.
    addHeader("Expect:");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, exchange->postBody.data());
    // The explicit length lets a body hold zero bytes; without it libcurl would stop at the first
    // one.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(exchange->postBody.size()));
  }
  // Set after the last append, since the list's head is null until the first header is added.
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, exchange->headerList);

  if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
    Impl::Release(*exchange, impl_->multi);
    return failAtOnce("The HTTP library could not take the request.");
  }
  impl_->active.push_back(exchange);
  return HttpHandle(exchange);
}

void HttpClient::Pump() {
  if (!impl_->active.empty()) {
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
      // Finish removes the easy handle, which invalidates the message, so both values are passed
      // on first and the message is not touched again.
      if (message->msg == CURLMSG_DONE) impl_->Finish(message->easy_handle, message->data.result);
    }
  }
  if (impl_->ready.empty()) return;
  // From here on only the batch is touched, so a callback may send, cancel, or even end the
  // client.
  auto batch = std::move(impl_->ready);
  // A moved-from vector has no guaranteed content, and callbacks may add to this one through Send;
  // such entries wait for the next Pump.
  impl_->ready.clear();
  // All owners are cleared before the first callback runs, so cancelling a later member of the
  // batch only removes its callback, which the loop below then skips.
  for (auto& exchange : batch) exchange->owner = nullptr;
  for (auto& exchange : batch) {
    // Moved to a local so that a callback which cancels or destroys its own handle does not
    // destroy the function while it runs.
    auto onComplete = std::move(exchange->onComplete);
    exchange->onComplete = nullptr;
    if (!onComplete) continue;
    try {
      onComplete(exchange->state, exchange->response);
    } catch (...) {
      Log::Exception(std::current_exception(), "an HTTP completion callback");
    }
  }
}

int HttpClient::InFlight() const {
  return static_cast<int>(impl_->active.size() + impl_->ready.size());
}

}  // namespace platform
