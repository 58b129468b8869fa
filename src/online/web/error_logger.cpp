/*
 * Turns log lines into error reports. A log hook keeps the newest lines under a mutex, and an
 * error or exception copies them all into a queue of reports. Update takes that queue and starts
 * one routine for each report, which posts it as JSON. The queue is what parts the threads: the
 * hook runs wherever a line is logged, while the HTTP client is used from Update and the routines
 * it starts.
 */
#include "online/web/error_logger.h"

#include <nlohmann/json.hpp>

#include <fmt/chrono.h>

#include "core/constants/constants.h"
#include "core/tools/system_time.h"
#include "platform/http/http_client.h"

namespace Zentri {

namespace {

const char* LogTypeName(platform::LogType type) {
  switch (type) {
    case platform::LogType::Log:
      return "Log";
    case platform::LogType::Warning:
      return "Warning";
    case platform::LogType::Error:
      return "Error";
    case platform::LogType::Exception:
      return "Exception";
  }
  // Reached only by a value outside the enum.
  return "Log";
}

}  // namespace

std::string ErrorReportJson(const std::string& bundleId, const std::string& timeStamp,
                            const std::string& version,
                            const std::vector<ErrorLogger::StoredLogEntry>& entries) {
  // The ordered type writes the fields as they are added here; the plain one would sort them by
  // name.
  nlohmann::ordered_json report;
  report["bundleId"] = bundleId;
  report["timeStamp"] = timeStamp;
  report["platform"] = "Quest";
  report["version"] = version;
  report["entries"] = nlohmann::ordered_json::array();
  for (const auto& entry : entries) {
    // Each inner brace is a text and a value, so the library builds an object from them and not an
    // array of arrays.
    report["entries"].push_back(
        {{"logString", entry.logString},
         {"stackTrace", entry.stackTrace.empty() ? "None" : entry.stackTrace},
         {"type", entry.type}});
  }
  // Text from any source is sent as it came; bytes that are not UTF-8 are replaced.
  return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

ErrorLogger::ErrorLogger() : http_(std::make_unique<platform::HttpClient>()) {}

ErrorLogger::~ErrorLogger() {
  // The hook's lambda holds this object's address, so it must not outlive it.
  if (hook_ >= 0) platform::Log::RemoveHook(hook_);
}

void ErrorLogger::OnEnable() {
  // A second hook would store each line twice, and the first one's id would be lost and could not
  // be removed.
  if (loggingEndpoint.empty() || hook_ >= 0) return;
  hook_ =
      platform::Log::AddHook([this](platform::LogType type, std::string_view message,
                                    std::string_view stack) { HandleLog(type, message, stack); });
}

void ErrorLogger::OnDisable() {
  if (hook_ >= 0) platform::Log::RemoveHook(hook_);
  hook_ = -1;
}

void ErrorLogger::HandleLog(platform::LogType type, std::string_view message,
                            std::string_view stack) {
  // Nothing below may log: the line would come back to this method on the same thread and lock the
  // mutex a second time.
  std::lock_guard lock(mutex_);
  storedLogEntries_.push_front({std::string(message), std::string(stack), LogTypeName(type)});
  if (storedLogEntries_.size() > kKept) storedLogEntries_.pop_back();
  if (type != platform::LogType::Error && type != platform::LogType::Exception) return;
  // The kept lines are copied and not cleared, so two errors in a row give two reports that share
  // lines. An error after 25 other lines sends 20 entries: itself first, then the 19 before it.
  reports_.emplace_back(storedLogEntries_.begin(), storedLogEntries_.end());
}

std::vector<ErrorLogger::StoredLogEntry> ErrorLogger::StoredEntries() const {
  std::lock_guard lock(mutex_);
  return {storedLogEntries_.begin(), storedLogEntries_.end()};
}

void ErrorLogger::Update() {
  http_->Pump();
  std::vector<std::vector<StoredLogEntry>> reports;
  {
    std::lock_guard lock(mutex_);
    // Only the swap needs the lock; threads that log do not wait while the reports are sent.
    reports.swap(reports_);
  }
  // While the room service is unreachable the network is taken to be down: the report is
  // dropped, and its lines go out with the next one.
  auto* constants = *Constants::instance;
  // Without a Constants object the network counts as up.
  if (constants && constants->networkDisconnected) return;
  for (auto& report : reports) StartRoutine(SendLogsToServer(std::move(report)));
}

engine::Routine ErrorLogger::SendLogsToServer(std::vector<StoredLogEntry> entries) {
  // Whole seconds leave %S no fraction to print: 12.9 seconds past the minute is written as 12.
  const auto stamp = fmt::format(
      "{:%Y-%m-%d %H:%M:%S}Z", std::chrono::floor<std::chrono::seconds>(Tools::SystemTime::Now()));
  auto request = platform::HttpRequest::PostBody(
      loggingEndpoint, ErrorReportJson(bundleId, stamp, VersionControl::Version(), entries),
      "application/json");
  auto handle = http_->Send(std::move(request));
  co_await engine::Until([&handle] { return !handle.IsPending(); });
  const auto& response = handle.Response();
  if (!response.IsSuccess()) {
    // Info queues no report. Logged as an error, each failed post would cause the next one.
    platform::Log::Info("{}: {}", response.Failure(), response.body);
  }
}

}  // namespace Zentri
