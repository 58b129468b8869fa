/*
 * Computes SHA-1 and MD5 through one OpenSSL routine and CRC-32 through zlib, and turns raw digest
 * bytes into text. No state is kept between calls.
 */
#include "platform/digest/digest.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

// N must be the length that type produces, 20 for SHA-1 and 16 for MD5; the length check throws
// otherwise. The context is freed on that path too.
template <std::size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* type, std::string_view bytes) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  &EVP_MD_CTX_free);
  std::array<std::uint8_t, N> out{};
  unsigned length = 0;
  // These fail only when memory runs out or the library is broken; neither is an input error.
  if (!context || EVP_DigestInit_ex(context.get(), type, nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), out.data(), &length) != 1 || length != N) {
    throw std::runtime_error("The digest library failed");
  }
  return out;
}

}  // namespace

Sha1Digest Sha1(std::string_view bytes) {
  return Digest<20>(EVP_sha1(), bytes);
}

Md5Digest Md5(std::string_view bytes) {
  return Digest<16>(EVP_md5(), bytes);
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (auto byte : bytes) {
    // High half first: 0x3A gives "3a".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

std::uint32_t Crc32(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most 4 GiB at a time.
  while (!bytes.empty()) {
    // Each pass carries the running value on, so the pieces give the same result as one call: 2.5
    // GiB takes three passes. Empty input skips the loop and gives 0.
    auto chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1u << 30));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), chunk);
    bytes.remove_prefix(chunk);
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace platform
