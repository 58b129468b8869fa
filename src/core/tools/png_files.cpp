/*
 * Moves pictures between PNG files and engine textures. Loading reads the whole file, decodes it
 * and hands the caller a new texture; saving encodes in memory and then replaces the file in one
 * write.
 */
#include "core/tools/png_files.h"

#include <span>

#include "platform/files/file_system.h"
#include "platform/image/png.h"
#include "platform/log/log.h"

std::unique_ptr<engine::Texture> Util::LoadPNG(const std::string& filePath) {
  // A missing file returns null without a log line, whereas an unreadable or undecodable one is
  // logged as a warning.
  if (!platform::IsFile(filePath)) return nullptr;
  auto bytes = platform::ReadFile(filePath);
  if (!bytes) {
    platform::Log::Warning("The picture {} cannot be read: {}", filePath, bytes.ErrorMessage());
    return nullptr;
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  auto decoded = platform::DecodePng(std::span(data, bytes->size()));
  if (!decoded) {
    platform::Log::Warning("The picture {} is no PNG: {}", filePath, decoded.error);
    return nullptr;
  }
  auto texture = std::make_unique<engine::Texture>(decoded.image.width, decoded.image.height);
  texture->pixels = std::move(decoded.image.rgba);
  // Comes after the pixels are in place, so that the change it reports is the complete picture.
  texture->MarkChanged();
  return texture;
}

platform::Status Util::SavePNG(const std::string& filename, const engine::Texture& image) {
  // Both RGBA8 variants pass; any other format is refused before the file is touched.
  if (image.Format() != engine::TextureFormat::RGBA8 &&
      image.Format() != engine::TextureFormat::RGBA8Linear) {
    return platform::Error{"Only RGBA8 pictures can be saved as PNG: " + filename};
  }
  platform::Image picture{image.Width(), image.Height(), image.pixels};
  auto encoded = platform::EncodePng(picture);
  // Returning here leaves an existing file as it was, since nothing has been written yet.
  if (!encoded) return platform::Error{encoded.error + ": " + filename};
  const auto* chars = reinterpret_cast<const char*>(encoded.bytes.data());
  return platform::WriteFileAtomic(filename, std::string_view(chars, encoded.bytes.size()));
}
