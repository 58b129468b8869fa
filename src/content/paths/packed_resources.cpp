/*
 * Reads packed resources by adding the extension of their kind to the given path and asking the
 * packed reader for the result. A resource that does not exist gives nothing quietly, while one
 * that exists but fails to read is also logged.
 */
#include "content/paths/packed_resources.h"

#include "core/tools/data_folders.h"
#include "platform/log/log.h"

namespace Zentri::WorkoutDefinition {

namespace {

constexpr std::string_view kText = ".txt";

std::optional<std::string> Read(std::string_view resource, std::string_view extension) {
  const auto reader = Tools::DataFolders::PackedReader();
  const auto relative = std::string(resource) + std::string(extension);
  if (!reader.Exists(relative)) return std::nullopt;
  auto content = reader.Read(relative);
  if (!content) {
    platform::Log::Error("The packed resource {} cannot be read: {}", relative,
                         content.ErrorMessage());
    return std::nullopt;
  }
  return std::move(*content);
}

}  // namespace

std::optional<std::string> PackedResources::ReadText(std::string_view resource) {
  return Read(resource, kText);
}

std::optional<std::string> PackedResources::ReadAudio(std::string_view resource) {
  return Read(resource, ".ogg");
}

std::optional<std::string> PackedResources::ReadBytes(std::string_view resource) {
  return Read(resource, ".bytes");
}

bool PackedResources::TextExists(std::string_view resource) {
  return Tools::DataFolders::PackedReader().Exists(std::string(resource) + std::string(kText));
}

// A folder that cannot be listed gives an empty result, and a text that cannot be read is left
// out, so the result may be shorter than the folder.
std::vector<std::string> PackedResources::TextsIn(std::string_view folder) {
  std::string trimmed(folder);
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  const auto reader = Tools::DataFolders::PackedReader();
  auto listed = reader.List(trimmed);
  std::vector<std::string> texts;
  if (!listed) return texts;
  for (const auto& relative : *listed) {
    // ReadText adds ".txt" itself, so the ending is cut off first: "a/b.txt" is asked for as
    // "a/b".
    if (!relative.ends_with(kText)) continue;
    if (auto text = ReadText(std::string_view(relative).substr(0, relative.size() - kText.size())))
      texts.push_back(std::move(*text));
  }
  return texts;
}

}  // namespace Zentri::WorkoutDefinition
