// Opens arbitrary bytes as a package, lists it and reads every entry. Whatever the bytes, the
// store raises or answers; it must not crash, hang, read out of bounds or allocate without limit.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/pagestore/tovrel.h"

namespace {

const std::filesystem::path& Scratch() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kordo-fuzz-" + std::to_string(getpid()) + ".vtl");
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream file(Scratch(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    Tabrix::IO::Tovrel store(Scratch(), Tabrix::IO::FileAccess::Read);
    std::vector<Tabrix::IO::EntryInfo> entries;
    try {
      entries = store.ListFiles();
    } catch (const std::exception&) {
    }
    for (const auto& entry : entries) {
      std::ostringstream out;
      try {
        if (!store.Read(entry.ID, out)) continue;
      } catch (const std::exception&) {
      }
    }
  } catch (const std::exception&) {
  }
  return 0;
}
