// Hands a web address or a deep link to the desktop, which opens it in the player's browser or
// in the application that owns its scheme.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/result.h"
#include "platform/process/process.h"

namespace platform {

struct OpenUrlOptions {
  /// Schemes besides http and https that may be opened, without the colon ("myapp").
  std::vector<std::string> customSchemes{};
  /// The desktop's opener, given the URL as its one argument.
  std::string opener = "xdg-open";
};

/// Starts the opener on `url` without a shell. Refused when the URL is not percent-encoded text
/// (blanks, control characters, non-ASCII) or its scheme is not allowed; fails when the opener
/// cannot be started, such as on a system without one. The opener runs detached: dropping the
/// returned handle neither waits for it nor kills it.
Result<Process> OpenUrl(std::string_view url, const OpenUrlOptions& options = {});

}  // namespace platform
