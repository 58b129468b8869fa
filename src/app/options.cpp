/*
 * Turns the command line into Options, or into a message and an exit code when the program should
 * stop. The same list of known names feeds the help text and the check of each --set name. Values
 * are passed on unchecked, since ApplySets judges them later against the settings and switches.
 */
#include "app/options.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "vr/input/desktop_body_keys.h"

namespace kordo {

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives /data/kordo; with
// neither variable the folder is .local/share/kordo under the current one.
std::filesystem::path DefaultHome() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return std::filesystem::path(data) / "kordo";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "kordo";
}

ParseResult ParseOptions(int argc, const char* const* argv, const std::string& program,
                         const std::vector<SetHelp>& known, bool withPace) {
  CLI::App app{withPace ? "Plays the real game on the virtual clock, one command a line on "
                          "standard input."
                        : "Kordo, a fitness boxing game: punch, block and dodge to the beat.",
               program};
  Options options;
  std::string home;
  std::vector<std::string> sets;
  bool headset = false;
  bool desktop = false;
  app.add_option("--home", home, "folder of settings.json and the game's data")->option_text("DIR");
  if (!withPace) {
    app.add_flag("--headset", headset, "play in the headset; fail when there is none");
    app.add_flag("--desktop", desktop, "play in a window, even with a headset");
  } else {
    app.add_option("--pace", options.pace, "run at N times real time (default: flat out)")
        ->option_text("N");
  }
  app.add_option("--set", sets, "set a setting, or turn on a switch (see below)")
      ->option_text("NAME[=VALUE]");

  std::string footer = "Settings and switches for --set:\n";
  for (const auto& k : known) footer += fmt::format("  {:<28} {}\n", k.name, k.meaning);
  if (!withPace) {
    footer +=
        "\nIn a window: the mouse aims the laser and the left button pulls the trigger, dragging\n"
        "with the right button looks around, the wheel is the thumbstick, Esc is Back.\n"
        "With the gloves on, these keys move the body:\n";
    for (const auto& key : Zentri::DesktopBodyKeys()) {
      footer += fmt::format("  {:<6} {}\n", key.key, key.english);
    }
  }
  app.footer(footer);

  // CallForHelp derives from ParseError, so it must be caught first; otherwise --help would end as
  // an error with code 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, app.help()};
  } catch (const CLI::ParseError& e) {
    return {std::nullopt, 2, fmt::format("{}: {}", program, e.what())};
  }
  if (headset && desktop) {
    return {std::nullopt, 2,
            fmt::format("{}: --headset and --desktop exclude each other", program)};
  }
  options.display = headset   ? DisplayMode::Headset
                    : desktop ? DisplayMode::Desktop
                              : DisplayMode::Auto;
  // An empty --home counts as not given and falls back to the default folder.
  options.home = home.empty() ? DefaultHome() : std::filesystem::path(home);
  for (const auto& s : sets) {
    SetOption set;
    // The split is at the first '=', so "a=b=c" gives the name "a" and the value "b=c". Without
    // '=' the whole text is the name and the value stays unset, which differs from "a=", whose
    // value is an empty text.
    const auto eq = s.find('=');
    set.name = s.substr(0, eq);
    if (eq != std::string::npos) set.value = s.substr(eq + 1);
    // Stopping here means a mistyped name is reported before the settings file is read or created.
    const bool isKnown = std::any_of(known.begin(), known.end(),
                                     [&](const SetHelp& k) { return k.name == set.name; });
    if (!isKnown) {
      return {std::nullopt, 2,
              fmt::format("{}: unknown setting '{}' (see {} --help)", program, set.name, program)};
    }
    options.sets.push_back(std::move(set));
  }
  return {std::move(options), 0, {}};
}

int PrintParseMessage(const ParseResult& result) {
  std::FILE* out = result.exitCode == 0 ? stdout : stderr;
  std::fprintf(out, "%s\n", result.message.c_str());
  return result.exitCode;
}

}  // namespace kordo
