#include "platform/system/device_id.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <string_view>

#include "platform/digest/digest.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace platform {
namespace {

// Mixed into the digest so that our id cannot be matched with another program's digest of the
// same machine id.
constexpr std::string_view kSalt = "kordo-device-id:";
constexpr std::string_view kStoredName = "device-id";

// A machine id is 32 hexadecimal digits and a line break.
std::string ReadId(const std::filesystem::path& path) {
  auto text = ReadFile(path, 256);
  if (!text) return {};
  std::string id = *text;
  while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
  bool hex = std::all_of(id.begin(), id.end(),
                         [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
  bool blank = std::all_of(id.begin(), id.end(), [](char c) { return c == '0'; });
  return id.size() == 32 && hex && !blank ? id : std::string();
}

std::string RandomId() {
  std::array<std::uint8_t, 16> bytes{};
  if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    std::random_device device;
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(device());
  }
  return ToHex(bytes);
}

}  // namespace

std::string DeviceId(const std::filesystem::path& stateFolder,
                     const std::filesystem::path& machineIdFile) {
  auto id = ReadId(machineIdFile);
  if (id.empty()) {
    auto stored = stateFolder / kStoredName;
    id = ReadId(stored);
    if (id.empty()) {
      id = RandomId();
      auto kept = CreateFolders(stateFolder);
      if (kept) kept = WriteFileAtomic(stored, id + "\n");
      if (!kept) Log::Warning("The device id holds for this run only: {}", kept.ErrorMessage());
    }
  }
  return Sha1Hex(std::string(kSalt) + id);
}

}  // namespace platform
