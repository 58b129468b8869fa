// HTTP requests that never hold up a frame. The game calls Pump once per frame; transfers advance
// without blocking, and every result, and every completion callback, reaches the caller on the
// thread that pumps. One client serves one thread. Requests do not hold a virtual clock still:
// they advance only when pumped, and a server that hangs must not stop the game's time.
#pragma once

#include <functional>
#include <memory>

#include "platform/http/http_request.h"

namespace platform {

enum class HttpState { Pending, Done, Failed };

struct HttpExchange;

/// Owns one request: destroying or cancelling it while pending stops the transfer at once, and
/// its callback is then never run. A default handle holds no request and reads as failed.
class [[nodiscard]] HttpHandle {
 public:
  HttpHandle() = default;
  ~HttpHandle();
  HttpHandle(HttpHandle&& other) noexcept = default;
  HttpHandle& operator=(HttpHandle&& other) noexcept;
  HttpHandle(const HttpHandle&) = delete;
  HttpHandle& operator=(const HttpHandle&) = delete;

  /// Done means an answer arrived, whatever its status; Failed means none did (see error).
  HttpState State() const;
  bool IsPending() const { return State() == HttpState::Pending; }
  /// Complete once the state is no longer pending.
  const HttpResponse& Response() const;
  void Cancel();

 private:
  friend class HttpClient;
  explicit HttpHandle(std::shared_ptr<HttpExchange> exchange) : exchange_(std::move(exchange)) {}

  std::shared_ptr<HttpExchange> exchange_;
};

class HttpClient {
 public:
  using Completion = std::function<void(HttpState state, const HttpResponse& response)>;

  HttpClient();
  /// Requests still in flight end as failed; their handles stay safe to read.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// Starts the request. A request that cannot be sent (no address, a form and a body at once, a
  /// line break in a header) fails at once and sends nothing. `onComplete` runs from Pump, once.
  HttpHandle Send(HttpRequest request, Completion onComplete = {});

  /// Advances every transfer without waiting, then hands out what has finished. Completion
  /// callbacks run here; one that throws is logged and the others still run.
  void Pump();

  /// Requests sent and not yet handed out by Pump.
  int InFlight() const;

 private:
  friend struct HttpExchange;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
