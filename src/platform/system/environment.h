// The environment the game was started with, read by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The variable's value; nothing when it is not set (an empty value is still a value).
std::optional<std::string> EnvironmentVariable(std::string_view name);

}  // namespace platform
