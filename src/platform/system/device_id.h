// A stable identity of this machine for analytics, that says nothing about the machine itself.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

inline constexpr const char* kMachineIdFile = "/etc/machine-id";

/// 40 lower-case hexadecimal digits: a digest of the system's machine id, never the id itself.
/// Without one, a digest of a random id made once and kept in `stateFolder`; when it cannot be
/// kept there, the id holds for this run only and a warning is logged.
std::string DeviceId(const std::filesystem::path& stateFolder,
                     const std::filesystem::path& machineIdFile = kMachineIdFile);

}  // namespace platform
