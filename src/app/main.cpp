#include <cstdio>
#include <filesystem>

#include "app/options.h"
#include "core/constants/constants.h"
#include "core/tools/data_folders.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

int main(int argc, char** argv) {
  std::vector<kordo::SetHelp> known;
  for (const auto& s : Zentri::Constants::Switches()) {
    known.push_back({std::string(s.name), std::string(s.help)});
  }
  const auto parsed = kordo::ParseOptions(argc, argv, "kordo", known, false);
  if (!parsed.options) {
    std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    std::fputs("\n", parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  // The writable data folder lies in the home; the built content lies in share/kordo/ beside bin/.
  const auto& home = parsed.options->home;
  std::error_code ignored;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  Tools::DataFolders::Set(home / "data", program.parent_path().parent_path() / "share" / "kordo");
  if (auto made = platform::CreateFolders(Tools::DataFolders::Writable()); !made) {
    platform::Log::Error("{}", made.ErrorMessage());
    return 1;
  }
  return 0;
}
