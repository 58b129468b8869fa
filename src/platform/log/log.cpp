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

void Log::Write(LogType type, std::string message) {
  std::lock_guard lock(Mutex());
  std::fprintf(stderr, "%s%s\n", Prefix(type), message.c_str());
  for (const auto& entry : Hooks()) entry.hook(type, message, {});
}

void Log::Exception(const std::exception_ptr& error, std::string_view where) {
  std::string what = "unknown exception";
  try {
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
