/*
 * Turns slash-separated relative names into paths under one root folder and reads, tests or lists
 * what is there. Exists, Read and List all go through Resolve first, so its part-by-part check
 * holds for each of them. Resolve looks at the text alone; whether something exists at the path
 * shows in the file helpers called afterwards.
 */
#include "platform/files/packed_data.h"

#include <fmt/format.h>

#include "platform/files/path_in_folder.h"

namespace platform {

Result<std::filesystem::path> PackedData::Resolve(std::string_view relative) const {
  if (root_.empty()) {
    return Error{fmt::format("Cannot find {}: the packed data has no root folder", relative)};
  }
  auto path = root_;
  std::string_view rest = relative;
  // For "GameData/a.vtl" the first turn takes "GameData" and leaves "a.vtl", and the second finds
  // no slash and stops. A leading or doubled slash yields an empty part, which CheckFileName
  // refuses. An empty relative skips the loop and gives the root.
  while (!rest.empty()) {
    auto end = rest.find('/');
    auto part = rest.substr(0, end);
    auto reason = CheckFileName(part);
    if (!reason.empty()) {
      return Error{
          fmt::format("The packed data path \"{}\" is refused: a part is not a plain name ({})",
                      relative, reason)};
    }
    path /= std::filesystem::path(part);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
    // Without this, "GameData/" would end the loop quietly and be accepted as "GameData".
    if (rest.empty()) {
      return Error{
          fmt::format("The packed data path \"{}\" is refused: it ends in \"/\"", relative)};
    }
  }
  return path;
}

bool PackedData::Exists(std::string_view relative) const {
  auto path = Resolve(relative);
  // The result must be tested before it is dereferenced, since a refused path holds no value.
  return path && !relative.empty() && IsFile(*path);
}

Result<std::string> PackedData::Read(std::string_view relative, std::uintmax_t maxBytes) const {
  auto path = Resolve(relative);
  if (!path) return Error{path.ErrorMessage()};
  return ReadFile(*path, maxBytes);
}

Result<std::vector<std::string>> PackedData::List(std::string_view relative,
                                                  const ListOptions& options) const {
  auto folder = Resolve(relative);
  if (!folder) return Error{folder.ErrorMessage()};
  auto entries = ListFolder(*folder, options);
  if (!entries) return Error{entries.ErrorMessage()};
  std::vector<std::string> result;
  // Puts the caller's folder back in front, so listing "GameData" gives "GameData/a.vtl", the form
  // Read and Exists take. Names in the root get no prefix.
  std::string prefix = relative.empty() ? std::string() : std::string(relative) + "/";
  for (const auto& entry : *entries) result.push_back(prefix + entry.filename().string());
  return result;
}

}  // namespace platform
