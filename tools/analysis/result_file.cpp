/*
 * Writes the text in an inner scope, so the stream is closed before the rename, and reports
 * failure of either step as false with a message in `error`.
 */
#include "result_file.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace analysis {

bool WriteResultFile(const std::filesystem::path& path, const std::string& text,
                     std::string& error) {
  const auto partial = path.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    // Brings a failed buffered write into the stream's state before it is tested.
    out.flush();
    if (!out) {
      error = "cannot write " + partial;
      std::remove(partial.c_str());
      return false;
    }
  }
  std::error_code failed;
  std::filesystem::rename(partial, path, failed);
  if (failed) {
    error = "cannot write " + path.string() + ": " + failed.message();
    std::remove(partial.c_str());
    return false;
  }
  return true;
}

}  // namespace analysis
