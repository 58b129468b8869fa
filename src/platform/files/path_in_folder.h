// The one way a name that came from outside the game (a file, a peer, the keyboard) becomes a
// path: it must name an entry directly inside the given folder and nothing else.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/result.h"

namespace platform {

/// The longest name, in bytes, that file systems accept for one entry.
inline constexpr std::size_t kMaxFileNameBytes = 255;

/// `folder / name`, or why the name is refused: empty, "." or "..", a "/" or "\\", a NUL or
/// other control character, text that is not UTF-8, or longer than kMaxFileNameBytes.
Result<std::filesystem::path> PathInFolder(const std::filesystem::path& folder,
                                           std::string_view name);

/// The reason PathInFolder would refuse `name`, or empty when it is fit.
std::string_view CheckFileName(std::string_view name);

/// The name of a file without its folder and extension; either separator counts, and a name
/// that only starts with a dot keeps it (".hidden").
std::string FileStem(std::string_view path);

}  // namespace platform
