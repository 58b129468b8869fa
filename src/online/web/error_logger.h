// Keeps the 20 newest lines of the game's log, from every thread, and on each error or
// exception posts them, newest first, as one JSON report to the error-log endpoint. Nothing is
// stored on the device. With no endpoint set it listens to nothing and sends nothing.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "platform/log/log.h"

namespace platform {
class HttpClient;
}

namespace Zentri {

class ErrorLogger : public engine::Component {
 public:
  static constexpr std::size_t kKept = 20;

  struct StoredLogEntry {
    std::string logString;
    std::string stackTrace;
    std::string type;
    bool operator==(const StoredLogEntry&) const = default;
  };

  std::string loggingEndpoint;
  /// The application's package identifier, sent with every report.
  std::string bundleId = "kordo";

  ErrorLogger();
  ~ErrorLogger() override;

  /// Called on whichever thread logged: keeps the line and, for an error or an exception,
  /// queues a report of the lines kept for the main thread to send.
  void HandleLog(platform::LogType type, std::string_view message, std::string_view stack);
  /// The lines kept, newest first.
  std::vector<StoredLogEntry> StoredEntries() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine SendLogsToServer(std::vector<StoredLogEntry> entries);

  mutable std::mutex mutex_;
  std::deque<StoredLogEntry> storedLogEntries_;
  std::vector<std::vector<StoredLogEntry>> reports_;
  platform::Log::HookId hook_ = -1;
  std::unique_ptr<platform::HttpClient> http_;
};

/// A report as the error-log service reads it; `timeStamp` as "yyyy-MM-dd HH:mm:ssZ".
std::string ErrorReportJson(const std::string& bundleId, const std::string& timeStamp,
                            const std::string& version,
                            const std::vector<ErrorLogger::StoredLogEntry>& entries);

}  // namespace Zentri
