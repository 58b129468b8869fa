#include <cstdio>

#include "app/options.h"
#include "core/constants/constants.h"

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
  return 0;
}
