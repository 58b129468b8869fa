#include "platform/system/system_language.h"

#include <algorithm>
#include <cctype>

#include "platform/system/environment.h"

namespace platform {
namespace {

bool All(std::string_view text, int (*test)(int)) {
  return std::all_of(text.begin(), text.end(),
                     [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

// Two letters ("BR"), or three digits for a wider area ("419", Latin America).
bool IsRegion(std::string_view text) {
  return (text.size() == 2 && All(text, std::isalpha)) ||
         (text.size() == 3 && All(text, std::isdigit));
}

std::string Cased(std::string_view text, int (*change)(int)) {
  std::string result(text);
  for (auto& c : result) c = static_cast<char>(change(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace

SystemLanguage ParseLocaleName(std::string_view name) {
  const SystemLanguage english{"en", ""};
  // language[_region][.codeset][@modifier]
  name = name.substr(0, name.find_first_of(".@"));
  auto separator = name.find_first_of("_-");
  auto language = name.substr(0, separator);
  auto region =
      separator == std::string_view::npos ? std::string_view() : name.substr(separator + 1);
  if (language.size() < 2 || language.size() > 3 || !All(language, std::isalpha)) return english;
  if (!IsRegion(region)) region = {};
  return {Cased(language, std::tolower), Cased(region, std::toupper)};
}

SystemLanguage CurrentSystemLanguage() {
  for (auto variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    auto value = EnvironmentVariable(variable);
    if (value && !value->empty()) return ParseLocaleName(*value);
  }
  return ParseLocaleName("");
}

}  // namespace platform
