// The command line of `kordo` and `kordo-drive`: the home folder, headset or window, and the
// settings and switches given with --set.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kordo {

enum class DisplayMode { Auto, Headset, Desktop };

struct SetOption {
  std::string name;
  std::optional<std::string> value;  // "--set name" alone turns a switch on
};

struct Options {
  std::filesystem::path home;
  DisplayMode display = DisplayMode::Auto;
  std::vector<SetOption> sets;
  double pace = 0;  // kordo-drive: times real time; 0 runs as fast as it can
};

struct ParseResult {
  std::optional<Options> options;  // none when the program should exit
  int exitCode = 0;
  std::string message;  // help text, or the error
};

/// What `--help` lists under --set: each setting and switch with its meaning.
struct SetHelp {
  std::string name;
  std::string meaning;
};

/// `program` names the tool in the help; `withPace` adds --pace (the driver).
ParseResult ParseOptions(int argc, const char* const* argv, const std::string& program,
                         const std::vector<SetHelp>& known, bool withPace);

/// For a result without options: prints the help to standard output or the error to standard
/// error, and gives the program's exit code.
int PrintParseMessage(const ParseResult& result);

/// $XDG_DATA_HOME/kordo, else ~/.local/share/kordo.
std::filesystem::path DefaultHome();

}  // namespace kordo
