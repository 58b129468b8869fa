/*
 * Collects stamped lines in one string between StartLog and StopLog and writes them in a single
 * step at the end. isLogging gates the path: until StartLog has found the debug-log switch on, Log
 * and StopLog return at once. Nothing reaches the disk before StopLog, so a trace that is never
 * stopped is lost.
 */
#include "services/logs/player_log.h"

#include <fmt/format.h>

#include "core/constants/constants.h"
#include "core/tools/data_folders.h"
#include "core/tools/system_time.h"
#include "engine/core/world.h"
#include "platform/files/file_system.h"
#include "platform/files/path_in_folder.h"
#include "platform/log/log.h"

namespace Zentri {

void PlayerLog::Start() {
  instance = this;
  isLogging = false;
}

void PlayerLog::OnDestroy() {
  // Another log may have taken the slot since; only its present owner empties it.
  if (*instance == this) instance = nullptr;
}

void PlayerLog::StartLog(std::string_view userName, std::string_view headsetKind) {
  if (!*Constants::instance || !(*Constants::instance)->writeDebugLog) return;
  // Must come before the two Log calls, which would otherwise drop their lines.
  isLogging = true;
  logData.clear();
  Log(userName);
  Log(headsetKind);
}

void PlayerLog::Log(std::string_view message) {
  if (!isLogging) return;
  const double seconds = engine::World::Current().GetClock().Now();
  logData += fmt::format("{:.7g} - {}\n", seconds, message);
}

void PlayerLog::StopLog() {
  if (!isLogging) return;
  isLogging = false;
  // Named by the minute the trace ends: of two ending at 09:05, the second replaces the first.
  const auto name = FileName(Tools::SystemTime::Now());
  // Each collected line becomes a line of the file; the text's final line feed leaves one more,
  // empty line.
  const std::string text = logData + "\n";
  logData.clear();
  auto path = platform::PathInFolder(Tools::DataFolders::Writable(), name);
  if (!path) {
    platform::Log::Error("The session log {} could not be written: {}", name, path.ErrorMessage());
    return;
  }
  if (auto written = platform::WriteFileAtomic(*path, text); !written) {
    platform::Log::Error("The session log could not be written: {}", written.ErrorMessage());
  }
}

std::string PlayerLog::FileName(engine::Clock::WallTime time) {
  const std::tm local = Tools::SystemTime::Local(time);
  return fmt::format("{:04}{:02}{:02}T{:02}{:02}.log", local.tm_year + 1900, local.tm_mon + 1,
                     local.tm_mday, local.tm_hour, local.tm_min);
}

}  // namespace Zentri
