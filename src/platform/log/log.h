// The one log of the process: plain sentences on standard error, and hooks that see every line
// from every thread (the remote error log and the driver's error count listen here).
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace platform {

enum class LogType { Log, Warning, Error, Exception };

class Log {
 public:
  using Hook = std::function<void(LogType type, std::string_view message, std::string_view stack)>;
  using HookId = int;

  template <class... A>
  static void Info(fmt::format_string<A...> format, A&&... args) {
    WriteFormatted(LogType::Log, format, fmt::make_format_args(args...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> format, A&&... args) {
    WriteFormatted(LogType::Warning, format, fmt::make_format_args(args...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> format, A&&... args) {
    WriteFormatted(LogType::Error, format, fmt::make_format_args(args...));
  }
  /// Logs a caught exception with where it was caught, e.g. "Update of Cue".
  static void Exception(const std::exception_ptr& error, std::string_view where);

  static void Write(LogType type, std::string_view message);
  /// Formats into a buffer the thread keeps, so that a line takes no heap storage of its own.
  static void WriteFormatted(LogType type, fmt::string_view format, fmt::format_args args);

  /// Hooks run on the thread that logged, in the order they were added. A hook must not log.
  static HookId AddHook(Hook hook);
  static void RemoveHook(HookId id);
};

}  // namespace platform
