/*
 * Fetches leaderboard pictures and keeps them as PNG files named after a hash of their address.
 * DownloadPicture hands its result back through `out` and doesn't touch the cache, so reading and
 * writing cached files is up to its caller. Bytes from the web and from the cache go through the
 * same size and decoding limits.
 */
#include "profiles/leaderboards/leaderboard_pictures.h"

#include <memory>

#include "engine/core/statics.h"
#include "platform/files/file_system.h"
#include "platform/http/http_client.h"
#include "platform/image/png.h"
#include "platform/log/log.h"
#include "profiles/leaderboards/online_link.h"

namespace Zentri::Leaderboards {

namespace {

/// One client for every picture of the run, made on the first download.
engine::Static<std::shared_ptr<platform::HttpClient>> http;

std::optional<platform::Image> Decoded(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxPictureBytes) return std::nullopt;
  auto decoded = platform::DecodeImage(bytes, kPictureLimits);
  if (!decoded) return std::nullopt;
  return std::move(decoded.image);
}

}  // namespace

std::int32_t PictureHash(const std::string& address) {
  // This is 32-bit FNV-1a. Unsigned arithmetic lets the multiplication wrap, and the signed result
  // can put a minus sign in the file name. With a changed hash, pictures already cached would no
  // longer be found.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : address) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

std::filesystem::path PictureFile(const std::filesystem::path& cacheFolder,
                                  const std::string& address) {
  return cacheFolder / (std::to_string(PictureHash(address)) + ".png");
}

std::optional<platform::Image> ReadCachedPicture(const std::filesystem::path& file) {
  if (!platform::Exists(file)) return std::nullopt;
  auto bytes = platform::ReadFile(file, kMaxPictureBytes);
  if (!bytes) return std::nullopt;
  const auto& text = *bytes;
  return Decoded({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool WriteCachedPicture(const std::filesystem::path& file, const platform::Image& picture) {
  auto encoded = platform::EncodePng(picture);
  if (!encoded) return false;
  return static_cast<bool>(platform::WriteFileAtomic(
      file, {reinterpret_cast<const char*>(encoded.bytes.data()), encoded.bytes.size()}));
}

bool IsWebAddress(const std::string& address) {
  return address.starts_with("https://") || address.starts_with("http://");
}

// The address is taken by value because the routine can outlive the caller's string; `out` is a
// reference and must stay valid until the routine ends. It stays empty when the download fails.
engine::Routine DownloadPicture(std::string address, std::optional<platform::Image>& out) {
  out.reset();
  if (IsWebAddress(address)) {
    if (!*http) http = std::make_shared<platform::HttpClient>();
    // This copy keeps the client alive while the routine waits, and the wait itself pumps it.
    auto client = *http;
    auto request = platform::HttpRequest::Get(address);
    request.maxResponseBytes = kMaxPictureBytes;
    auto handle = client->Send(std::move(request));
    co_await engine::Until([&] {
      client->Pump();
      return !handle.IsPending();
    });
    const auto& response = handle.Response();
    if (response.IsSuccess()) out = Decoded(response.BodyBytes());
    co_return;
  }
  auto* service = Profiles::OnlineLink::Service();
  if (!service) co_return;
  // Shared with the callback, which may answer after this routine has ended.
  auto answer = std::make_shared<std::optional<platform::OnlineResult<platform::UserPicture>>>();
  service->GetPicture(address, [answer](const auto& picture) { *answer = picture; });
  co_await engine::Until([answer] { return answer->has_value(); });
  const auto& picture = (*answer)->value;
  // These pixels arrive raw and skip the decoder, so the limits are applied here. The buffer must
  // hold exactly four bytes per pixel: 64 by 64 needs 16384.
  const auto fits = platform::CheckImageSize(picture.width, picture.height, kPictureLimits);
  if ((*answer)->Ok() && fits.empty() &&
      picture.rgba.size() == static_cast<std::size_t>(picture.width) * picture.height * 4) {
    out = platform::Image{picture.width, picture.height, picture.rgba};
  }
}

}  // namespace Zentri::Leaderboards
