// How the stand-in tools hand over their results: written beside the target and renamed over it,
// so that a reader never sees half a result, and a failed write leaves nothing.
#pragma once

#include <filesystem>
#include <string>

namespace analysis {

bool WriteResultFile(const std::filesystem::path& path, const std::string& text,
                     std::string& error);

}  // namespace analysis
