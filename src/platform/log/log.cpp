/*
 * Formats log lines, prints them to standard error and passes them to the hooks. WriteFormatted
 * and Exception both end in Write, which holds one mutex while it prints and calls the hooks, so
 * lines from several threads stay whole and in one order. AddHook and RemoveHook take the same
 * non-recursive mutex, so a hook that calls back into the log deadlocks.
 */
#include "platform/log/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace platform {
namespace {

struct HookEntry {
  Log::HookId id;
  Log::Hook hook;
};

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<HookEntry>& Hooks() {
  static std::vector<HookEntry> hooks;
  return hooks;
}

// Read and raised only under Mutex, like the hook list.
int nextHookId = 1;

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Log:
      return "";
    case LogType::Warning:
      return "warning: ";
    case LogType::Error:
      return "error: ";
    case LogType::Exception:
      return "exception: ";
  }
  return "";
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
  std::lock_guard lock(Mutex());
  // The precision bounds the print, since a string_view need not end in NUL.
  std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
  for (const auto& entry : Hooks()) entry.hook(type, message, {});
}

void Log::WriteFormatted(LogType type, fmt::string_view format, fmt::format_args args) {
  thread_local fmt::memory_buffer line;
  thread_local bool formatting = false;
  // A value whose formatting logs gets a line of its own.
  if (formatting) {
    Write(type, fmt::vformat(format, args));
    return;
  }
  formatting = true;
  line.clear();
  try {
    fmt::vformat_to(fmt::appender(line), format, args);
  } catch (...) {
    // Left true, the flag would send this thread's later lines down the nested path, past the kept
    // buffer.
    formatting = false;
    throw;
  }
  formatting = false;
  Write(type, std::string_view(line.data(), line.size()));
}

void Log::Exception(const std::exception_ptr& error, std::string_view where) {
  std::string what = "unknown exception";
  try {
    // A null pointer skips the rethrow and leaves "unknown exception", as does a thrown value that
    // is not a std::exception.
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Write(LogType::Exception, fmt::format("{} in {}", what, where));
}

Log::HookId Log::AddHook(Hook hook) {
  std::lock_guard lock(Mutex());
  Hooks().push_back({nextHookId, std::move(hook)});
  return nextHookId++;
}

void Log::RemoveHook(HookId id) {
  std::lock_guard lock(Mutex());
  std::erase_if(Hooks(), [id](const HookEntry& e) { return e.id == id; });
}

}  // namespace platform
