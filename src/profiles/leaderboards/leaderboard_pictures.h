// Where the players' pictures of the leaderboards come from: the cache folder on disk, or a
// download. An address from another player is trusted for nothing: only the platform's own
// addresses and HTTP or HTTPS are fetched, with a cap on bytes and on pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "platform/image/image.h"

namespace Zentri::Leaderboards {

inline constexpr std::size_t kMaxPictureBytes = 2u << 20;
inline constexpr platform::ImageLimits kPictureLimits{
    .maxWidth = 1024, .maxHeight = 1024, .maxPixels = 1024 * 1024};

/// The same number for the same address in every run (FNV-1a, 32 bits, read as signed).
std::int32_t PictureHash(const std::string& address);
/// The cache folder's file of that address.
std::filesystem::path PictureFile(const std::filesystem::path& cacheFolder,
                                  const std::string& address);
/// The picture kept on disk for that file, when it holds one.
std::optional<platform::Image> ReadCachedPicture(const std::filesystem::path& file);
/// Keeps the picture as PNG under that file; false when it could not be written.
bool WriteCachedPicture(const std::filesystem::path& file, const platform::Image& picture);

/// Whether an address may be downloaded from the web at all.
bool IsWebAddress(const std::string& address);

/// Fetches the picture of an address into `out` (left empty when none arrives): a web address
/// over HTTP, any other through the online service, which refuses what it does not know.
engine::Routine DownloadPicture(std::string address, std::optional<platform::Image>& out);

}  // namespace Zentri::Leaderboards
