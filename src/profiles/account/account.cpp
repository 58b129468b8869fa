/*
 * Makes random identifiers and uses them for new accounts and the profiles appended to them.
 */
#include "profiles/account/account.h"

#include <array>
#include <cstdint>
#include <random>

#include <fmt/format.h>

namespace Zentri::Profiles {

std::string NewGuid() {
  // Identities must differ between runs and machines, so they come from the system's entropy and
  // not from the world's seeded numbers.
  static thread_local std::mt19937_64 engine{[] {
    // Each thread seeds its own engine on first use, so calls need no lock.
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }()};
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    // One 64-bit draw fills eight bytes, lowest first; two draws fill all sixteen.
    const auto word = engine();
    for (std::size_t b = 0; b < 8; ++b) bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
  }
  // Only the top bits change: 0xff becomes 0x4f here and 0xbf below.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // the standard variant
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += fmt::format("{:02x}", bytes[i]);
  }
  return text;
}

Account::Account() : accountId(NewGuid()) {}

Profile& Account::CreateProfile(const std::string& profileName, const std::string& defaultLocale) {
  Profile profile(defaultLocale);
  profile.accountId = accountId;
  profile.profileId = NewGuid();
  profile.profileName = profileName;
  // The reference lasts only until the list next changes, since growing the vector may move every
  // profile.
  return profiles.emplace_back(std::move(profile));
}

Profile* Account::FindProfile(const std::string& profileId) {
  for (auto& profile : profiles) {
    if (profile.profileId == profileId) return &profile;
  }
  return nullptr;
}

}  // namespace Zentri::Profiles
