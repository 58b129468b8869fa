/*
 * Splits a script into lines and finds, from a given line, the next one that is a step, so a
 * caller needs to keep only a line index between calls.
 */
#include "content/legacy/survival_script.h"

#include <algorithm>

namespace Zentri::Kordo {

std::vector<std::string> ScriptLines(std::string_view script) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= script.size()) {
    const auto end = script.find('\n', start);
    if (end == std::string_view::npos) {
      if (start < script.size()) lines.emplace_back(script.substr(start));
      break;
    }
    lines.emplace_back(script.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

ScriptStep NextScriptStep(std::span<const std::string> lines, int from) {
  const int count = static_cast<int>(lines.size());
  int at = from;
  // Each label passed costs one round; more rounds than lines means they never reach a step.
  for (int rounds = 0; rounds <= count; ++rounds) {
    if (at + 1 >= count) {
      return {std::max(at, 0), "the script runs past its last line: it must end with a jump"};
    }
    ++at;
    if (lines[at].starts_with('*')) {
      std::string label = lines[at];
      // The jump is turned into the label line it must equal in full: "*loop" finds ":loop", but
      // not ":loop " with a trailing blank.
      std::ranges::replace(label, '*', ':');
      const auto found = std::ranges::find(lines, label);
      if (found == lines.end()) {
        return {at, "the script jumps to the label \"" + label + "\", which it does not have"};
      }
      // This is the label's own line, so the check below fails and the next round moves on to the
      // line after it.
      at = static_cast<int>(found - lines.begin());
    }
    if (!lines[at].starts_with(':')) return {at, {}};
  }
  return {at, "the script's labels and jumps go round without reaching a step"};
}

}  // namespace Zentri::Kordo
