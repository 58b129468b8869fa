// What an HTTP request asks for and what its answer holds. Requests are plain data; HttpClient
// sends them.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpHeader {
  std::string name;
  std::string value;
};

using HttpFormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  /// http or https; file only with `allowLocalFile`. Redirects go to http or https only.
  std::string url;
  std::vector<HttpHeader> headers;
  /// A POST sends either form fields (URL-encoded, in this order) or a raw body, not both.
  HttpFormFields form;
  std::string body;
  std::string contentType;  // of the raw body
  bool allowLocalFile = false;
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds timeout{30'000};  // the whole exchange, from sending to the last byte
  std::size_t maxResponseBytes = 32u << 20;   // a longer answer is abandoned as a failure

  static HttpRequest Get(std::string url);
  static HttpRequest PostForm(std::string url, HttpFormFields form);
  static HttpRequest PostBody(std::string url, std::string body, std::string contentType);
  /// A file:// read through the same path as any request (a caller's own local file).
  static HttpRequest ReadLocalFile(std::string url);
};

struct HttpResponse {
  /// The HTTP status of the last answer (after redirects); 200 for a local file that was read.
  int status = 0;
  std::string body;
  std::vector<HttpHeader> headers;  // of the last answer, in the order received
  /// Why the exchange failed (no answer, cut short, too long, cancelled); empty when it did not.
  std::string error;

  /// The value of the last header of that name, case aside; empty when there is none.
  std::string_view Header(std::string_view name) const;
  bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
  /// What went wrong, for the log: the exchange's error, else "HTTP" and the status.
  std::string Failure() const { return error.empty() ? "HTTP " + std::to_string(status) : error; }
  /// The body as bytes, for decoders (a picture, a sound).
  std::span<const std::uint8_t> BodyBytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
  }
};

/// Fields as application/x-www-form-urlencoded: letters, digits and `*-._` stay, a blank becomes
/// `+`, every other byte `%XX`.
std::string EncodeForm(const HttpFormFields& fields);

}  // namespace platform
