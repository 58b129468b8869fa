// The flow of a survival script, one step per line: "L:" and "R:" lines show a message on the left
// or right, "LV+" raises the survival level, ":name" is a label, "*name" jumps to the label of
// that name, and any other line is a segment step, a segment key and an intensity ("S03 2").
// A script loops by ending with a jump back to a label; every script must end in a jump.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zentri::Kordo {

/// The script's lines, split at line feeds. The empty piece after a final line feed is no line.
std::vector<std::string> ScriptLines(std::string_view script);

/// Where a step of the script lands.
struct ScriptStep {
  /// The step's line; on an error, the line the script stopped on.
  int line = 0;
  /// Why the script cannot go on; empty when it can.
  std::string error;
};

/// The step after line `from`: the next line, through any jump to its label and past every label
/// line. Stepping past the last line, jumping to a label the script lacks, and labels and jumps
/// that go round without reaching a step are errors, so a broken script can never hang.
ScriptStep NextScriptStep(std::span<const std::string> lines, int from);

}  // namespace Zentri::Kordo
