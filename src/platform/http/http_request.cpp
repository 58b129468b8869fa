/*
 * Builds request values for the common cases, looks up answer headers and encodes form fields as
 * text. The builders only fill in fields and check nothing; EncodeForm writes names and values
 * through one escaping routine, so separators inside them cannot be mistaken for real ones.
 */
#include "platform/http/http_request.h"

#include <cctype>

namespace platform {
namespace {

void AppendEscaped(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    // Bytes above 127 may be negative as char, which isalnum does not accept and which would spoil
    // the shift below.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '*' || c == '-' || c == '.' || c == '_') {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High half first: '/' is 0x2F, giving 2 and 15, so "%2F".
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return request;
}

HttpRequest HttpRequest::PostForm(std::string url, HttpFormFields form) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.form = std::move(form);
  return request;
}

HttpRequest HttpRequest::PostBody(std::string url, std::string body, std::string contentType) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.body = std::move(body);
  request.contentType = std::move(contentType);
  return request;
}

HttpRequest HttpRequest::ReadLocalFile(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  request.allowLocalFile = true;
  return request;
}

// Searches from the back so that the last duplicate wins. The view points into this response and
// lasts only while its headers stay unchanged.
std::string_view HttpResponse::Header(std::string_view name) const {
  for (auto it = headers.rbegin(); it != headers.rend(); ++it) {
    if (SameName(it->name, name)) return it->value;
  }
  return {};
}

std::string EncodeForm(const HttpFormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // After one field the text holds at least "=", even if name and value are empty. Fields (a, "1
    // 2") and (b, "") give "a=1+2&b=".
    if (!out.empty()) out += '&';
    AppendEscaped(out, name);
    out += '=';
    AppendEscaped(out, value);
  }
  return out;
}

}  // namespace platform
