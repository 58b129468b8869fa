#include "platform/system/open_url.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace platform {
namespace {

std::string Lower(std::string_view text) {
  std::string result(text);
  for (auto& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// scheme = letter *( letter / digit / "+" / "-" / "." ), before the first ":".
std::string_view SchemeOf(std::string_view url) {
  auto colon = url.find(':');
  if (colon == 0 || colon == std::string_view::npos) return {};
  auto scheme = url.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return {};
  for (char c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
  }
  return scheme;
}

}  // namespace

Result<Process> OpenUrl(std::string_view url, const OpenUrlOptions& options) {
  for (char c : url) {
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F) {
      return Error{fmt::format("Cannot open the URL {:?}: it must be percent-encoded", url)};
    }
  }
  auto scheme = Lower(SchemeOf(url));
  if (scheme.empty() || url.size() == scheme.size() + 1) {
    return Error{fmt::format("Cannot open the URL {:?}: it has no scheme and address", url)};
  }
  bool allowed = scheme == "http" || scheme == "https" ||
                 std::any_of(options.customSchemes.begin(), options.customSchemes.end(),
                             [&](const std::string& custom) { return Lower(custom) == scheme; });
  if (!allowed) {
    return Error{
        fmt::format("Cannot open the URL {:?}: the scheme \"{}\" is not allowed", url, scheme)};
  }
  auto started =
      Process::Start({.arguments = {options.opener, std::string(url)}, .detached = true});
  if (!started) {
    return Error{fmt::format("Cannot open the URL {:?}: {}", url, started.ErrorMessage())};
  }
  return started;
}

}  // namespace platform
